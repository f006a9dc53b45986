#pragma once
// Sound on the desktop through SDL_mixer. The engine decides what is playing (by each sound's length in frames,
// the same with or without a device); this backend only makes it heard: effects as chunks on mixing channels,
// the music tracks streamed from their cached files, one at a time. Without an audio device the game runs
// silently and says so once. The sounds may still be being made when the game starts (see SoundPreparer): an
// effect played before it is ready is made at once; a track asked for before it is rendered is heard once it
// is, from where the game has reached in it by then.
#include <SDL2/SDL_mixer.h>

#include <chrono>
#include <functional>
#include <memory>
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
    // Takes the sounds as they are made ready.
    void load(std::unique_ptr<art::SoundPreparer> preparing);
    // Takes in the sounds made ready since the last call and starts a track that was waiting for its own; once a
    // frame. True once every sound is in.
    bool update();
    // Waits for every sound to be made and takes them in.
    void finishLoading();
    bool preparing() const { return preparing_ != nullptr; }
    // Once every sound is in: the music tracks this start rendered, and what could not be kept in the cache.
    int tracksRendered() const { return tracksRendered_; }
    const std::vector<std::string>& problems() const { return problems_; }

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

    void loadOne(art::PreparedSound& p);
    bool isIn(int sound) const { return sound < static_cast<int>(in_.size()) && in_[sound]; }
    void startTrack(int sound, bool loop, double fromSeconds);

    bool open_ = false;
    std::unique_ptr<art::SoundPreparer> preparing_;
    std::vector<bool> in_; // by number: loaded from what was prepared
    struct WaitingTrack {
        int sound = -1;
        bool loop = false;
        std::chrono::steady_clock::time_point asked;
    } waiting_;
    int tracksRendered_ = 0;
    std::vector<std::string> problems_;
    std::string driver_;
    std::vector<Loaded> sounds_; // by number
    int currentMusic_ = -1;
    double volume_ = 1;
};

} // namespace desktop
