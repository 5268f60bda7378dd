/*
 * Keeps the process's one audio backend in a function-local static that is never left null: it
 * starts silent, and SetBackend turns null into a silent backend. UseDevice installs the device
 * only after Open succeeds.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    return backend;
}

}  // namespace

AudioBackend& Audio::Backend() { return *Current(); }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
    // The old backend's sounds are stopped before the assignment destroys it.
    Current()->StopAll();
    Current() = std::move(backend);
}

bool Audio::UseDevice() {
    auto device = std::make_unique<SdlMixerAudioBackend>();
    if (!device->Open()) {
        Log::Info("No sound device: sounds are silent");
        UseSilent();
        return false;
    }
    SetBackend(std::move(device));
    return true;
}

void Audio::UseSilent() { SetBackend(std::make_unique<SilentAudioBackend>()); }

SilentAudioBackend* Audio::Silent() { return dynamic_cast<SilentAudioBackend*>(Current().get()); }

}  // namespace engine
