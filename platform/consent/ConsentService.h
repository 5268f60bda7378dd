#pragma once
// The user-consent SDK as the start-up consent task uses it: update the consent information (with
// the under-age tag), then load and show the consent form if one is required. Callbacks run on the
// main thread (posted through the main-thread queue), with no error or with a form error.
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

struct ConsentFormError {
  int errorCode = 0;
  std::string message;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

class ConsentService {
 public:
  using Callback = std::function<void(const std::optional<ConsentFormError>&)>;

  virtual ~ConsentService() = default;
  virtual void RequestConsentInfoUpdate(ConsentRequestParameters parameters, Callback onUpdated) = 0;
  virtual void LoadAndShowConsentFormIfRequired(Callback onDismissed) = 0;
  virtual ConsentStatus Status() const = 0;
  // The player's answer to the form: true when accepted; none before an answer.
  virtual std::optional<bool> Accepted() const = 0;
};

}  // namespace platform
