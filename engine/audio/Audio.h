// The process's audio backend. Silent until the app opens the device (UseDevice), so tests and
// headless runs never touch a sound card; a machine without one stays silent and prints no error.
// Main thread only.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

class Audio {
public:
    static AudioBackend& Backend();
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Opens the sound device through SDL_mixer; stays on (or returns to) the silent backend when that
    // fails. Returns whether a device is in use.
    static bool UseDevice();
    // Back to a fresh silent backend (tests between scenes).
    static void UseSilent();
    // The silent backend in use, or null when a device plays.
    static SilentAudioBackend* Silent();
};

}  // namespace engine
