#pragma once
// Sound on the desktop through SDL_mixer. The engine decides what is playing (by each sound's length in frames,
// the same with or without a device); this backend only makes it heard: effects as chunks on mixing channels,
// the music tracks streamed from their cached files, one at a time. Without an audio device the game runs
// silently and says so once.
#include <SDL2/SDL_mixer.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/art/sound_cache.hpp"
#include "platform/engine/sound.hpp"

namespace desktop {

class SdlAudio : public eng::AudioBackend {
public:
    // Opens the device; `tell` receives the one message about a missing device.
    explicit SdlAudio(std::function<void(const std::string&)> tell);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool audible() const { return open_; }
    const std::string& driver() const { return driver_; }
    // Takes the prepared sounds (see sound_cache.hpp); loads effects into memory and opens the tracks.
    void load(art::PreparedSounds sounds);

    void play(int sound, bool loop) override;
    void stop(int sound) override;
    void stopAll() override;
    void setMasterVolume(double volume) override;

    // For tests: the track now streaming (-1 for none) and the channels playing an effect.
    int currentMusic() const { return currentMusic_; }
    int effectsPlaying() const;

private:
    struct Loaded {
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
        std::string bytes; // a track kept in memory when it could not be cached
    };

    bool open_ = false;
    std::string driver_;
    std::vector<Loaded> sounds_; // by number
    int currentMusic_ = -1;
    double volume_ = 1;
};

} // namespace desktop
