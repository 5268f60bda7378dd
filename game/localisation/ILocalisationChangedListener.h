#pragma once
// Told after the current language's strings document was replaced.
class ILocalisationChangedListener {
 public:
  virtual ~ILocalisationChangedListener() = default;
  virtual void LocalisationChanged() = 0;
};
