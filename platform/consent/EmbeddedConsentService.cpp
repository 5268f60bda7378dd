/*
 * Decides whether a consent form is due, has a presenter show it and keeps the answer in memory
 * and on disk. RequestConsentInfoUpdate sets the status, and LoadAndShowConsentFormIfRequired acts
 * on it, so the update has to come first: while the status is Unknown no form appears. Both report
 * through the main-thread queue. Their shared data sits in one State behind a mutex, which is
 * released before a presenter or callback runs.
 */
#include "platform/consent/EmbeddedConsentService.h"

#include "engine/core/SafeJson.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "platform/core/FileUtil.h"

#include <nlohmann/json.hpp>

namespace platform {

using json = nlohmann::json;

// Held by shared_ptr because posted work and a form still waiting for its answer capture it; they
// may finish after the service itself is gone.
struct EmbeddedConsentService::State {
  PlatformSettings settings;
  mutable std::mutex mutex;
  ConsentStatus status = ConsentStatus::Unknown;
  bool underAge = false;
  bool showing = false;
  std::optional<bool> accepted;
  std::optional<ConsentFormError> nextUpdateError;
  Presenter presenter;

  std::filesystem::path File() const { return settings.dataDir / "consent.json"; }
};

EmbeddedConsentService::EmbeddedConsentService(PlatformSettings settings) : state_(std::make_shared<State>()) {
  state_->settings = std::move(settings);
  if (auto text = files::ReadFile(state_->File())) {
    json stored = engine::SafeJson::TryParse(*text);
    // Anything but a boolean under "accepted" counts as no answer, so a damaged file leads to a
    // new form. The status stays Unknown until an update, even when an answer was loaded.
    if (stored.is_object() && stored.contains("accepted") && stored["accepted"].is_boolean()) {
      state_->accepted = stored["accepted"].get<bool>();
    }
  }
  const bool autoAccept = state_->settings.consentAutoAccept;
  state_->presenter = [autoAccept](std::function<void(bool)> answer) { answer(autoAccept); };
}

void EmbeddedConsentService::SetPresenter(Presenter presenter) {
  std::lock_guard lock(state_->mutex);
  if (presenter) state_->presenter = std::move(presenter);
}

void EmbeddedConsentService::FailNextUpdate(ConsentFormError error) {
  std::lock_guard lock(state_->mutex);
  state_->nextUpdateError = std::move(error);
}

ConsentStatus EmbeddedConsentService::Status() const {
  std::lock_guard lock(state_->mutex);
  return state_->status;
}

bool EmbeddedConsentService::TaggedUnderAge() const {
  std::lock_guard lock(state_->mutex);
  return state_->underAge;
}

std::optional<bool> EmbeddedConsentService::Accepted() const {
  std::lock_guard lock(state_->mutex);
  return state_->accepted;
}

void EmbeddedConsentService::RequestConsentInfoUpdate(ConsentRequestParameters parameters, Callback onUpdated) {
  std::optional<ConsentFormError> error;
  {
    std::lock_guard lock(state_->mutex);
    // Taking the error out makes it fail a single update. A failed update leaves the tag and the
    // status as they were.
    error = std::exchange(state_->nextUpdateError, std::nullopt);
    if (!error) {
      state_->underAge = parameters.tagForUnderAgeOfConsent;
      if (!state_->settings.consentRequired) {
        state_->status = ConsentStatus::NotRequired;
      } else {
        // This tests whether an answer exists, not what it was: a stored refusal also gives
        // Obtained and is not asked again.
        state_->status = state_->accepted ? ConsentStatus::Obtained : ConsentStatus::Required;
      }
    }
  }
  engine::MainThreadQueue::Post([onUpdated = std::move(onUpdated), error] {
    if (onUpdated) onUpdated(error);
  });
}

void EmbeddedConsentService::LoadAndShowConsentFormIfRequired(Callback onDismissed) {
  engine::MainThreadQueue::Post([state = state_, onDismissed = std::move(onDismissed)]() mutable {
    Presenter presenter;
    {
      std::lock_guard lock(state->mutex);
      // With no form due, or one already on the screen, the caller is told at once, without an
      // error, and no second form opens.
      if (state->status != ConsentStatus::Required || state->showing) {
        presenter = nullptr;
      } else {
        state->showing = true;
        presenter = state->presenter;
      }
    }
    if (!presenter) {
      if (onDismissed) onDismissed(std::nullopt);
      return;
    }
    // The answer may come later (a popup); it is taken once.
    auto answered = std::make_shared<bool>(false);
    // Called without the lock because the default presenter answers before it returns, and the
    // answer locks the same mutex.
    presenter([state, answered, onDismissed](bool accepted) {
      if (std::exchange(*answered, true)) return;
      {
        std::lock_guard lock(state->mutex);
        state->showing = false;
        state->accepted = accepted;
        state->status = ConsentStatus::Obtained;
      }
      // The answer already counts in memory, so a failed save costs only a warning; the next start
      // then finds no new answer on disk.
      try {
        files::WriteFileAtomically(state->File(), json{{"accepted", accepted}}.dump());
      } catch (const std::exception& e) {
        engine::Log::Warning("consent answer not saved: {}", e.what());
      }
      engine::MainThreadQueue::Post([onDismissed] {
        if (onDismissed) onDismissed(std::nullopt);
      });
    });
  });
}

}  // namespace platform
