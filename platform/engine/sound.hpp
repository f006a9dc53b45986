#pragma once
// Sound state. Whether a sound is playing is part of the game's logic (a sound is not started again while
// it plays), so it is decided here from each sound's length in frames, the same with or without a sound
// device; the backend only makes it audible.
#include <string>
#include <vector>

namespace eng {

class Registry;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(int sound, bool loop) = 0;
    virtual void stop(int sound) = 0;
    virtual void stopAll() = 0;
    virtual void setMasterVolume(double volume) = 0;
};

class Sound {
public:
    explicit Sound(const Registry& registry) : registry_(registry) {}
    void setBackend(AudioBackend* backend) { backend_ = backend; }

    void play(int sound);  // once
    void loop(int sound);  // until stopped
    void stop(int sound);  // every playing copy of it
    void stopAll();
    bool isPlaying(int sound) const;
    void setMasterVolume(double volume);
    double masterVolume() const { return volume_; }

    // One frame passes: sounds that have played their length end.
    void tick();

    // Every start, as "play N" / "loop N", for tests; cleared by the test when it likes.
    std::vector<std::string> log;
    int playingCount() const { return static_cast<int>(playing_.size()); }

private:
    struct Playing {
        int sound;
        int framesLeft; // -1 for a loop
    };
    void start(int sound, bool loop);

    const Registry& registry_;
    AudioBackend* backend_ = nullptr;
    std::vector<Playing> playing_;
    double volume_ = 1;
};

} // namespace eng
