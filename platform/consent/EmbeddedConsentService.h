#pragma once
// The embedded consent service. Whether a form is due comes from the "consentRequired" setting and
// from the answer stored in the data folder ("consent.json": once answered, no form again). The form
// itself is shown by a presenter: a windowed game plugs in `ConsentFormPopup::Presenter()` with
// SetPresenter; without one (headless runs) the default presenter answers at once with the
// "consentAutoAccept" setting.
// Tests can make the next information update fail.
//
// Concurrency: calls from the main thread; the presenter and every callback run on the main thread
// (posted, so they run at the next MainThreadQueue::Drain).
#include "platform/consent/ConsentService.h"
#include "platform/core/PlatformSettings.h"

#include <memory>
#include <mutex>

namespace platform {

class EmbeddedConsentService final : public ConsentService {
 public:
  // Shows the form and calls `answer` once with the user's choice (true: accepted).
  using Presenter = std::function<void(std::function<void(bool accepted)> answer)>;

  explicit EmbeddedConsentService(PlatformSettings settings);

  void RequestConsentInfoUpdate(ConsentRequestParameters parameters, Callback onUpdated) override;
  void LoadAndShowConsentFormIfRequired(Callback onDismissed) override;
  ConsentStatus Status() const override;

  void SetPresenter(Presenter presenter);
  void FailNextUpdate(ConsentFormError error);
  // The under-age tag of the last information update; the stored answer (none before one).
  bool TaggedUnderAge() const;
  std::optional<bool> Accepted() const override;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace platform
