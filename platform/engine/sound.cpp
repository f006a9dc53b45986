/*
 * Keeps the list of playing sounds in frames and passes each change on to the backend, if there is
 * one. tick must run once a frame, since it alone ends a sound that is not stopped.
 */
#include "platform/engine/sound.hpp"

#include <algorithm>

#include "platform/engine/registry.hpp"

namespace eng {

void Sound::start(int sound, bool looping) {
    const SoundInfo* info = registry_.sound(sound);
    if (!info) return;
    // At least one frame, so that a sound of length 0 still counts as playing until the next tick.
    playing_.push_back({sound, looping ? -1 : std::max(1, info->lengthFrames)});
    log.push_back((looping ? "loop " : "play ") + std::to_string(sound));
    // Bounds the log: entry 10001 drops the oldest 5000 and leaves 5001.
    if (log.size() > 10000) log.erase(log.begin(), log.begin() + 5000);
    if (backend_) backend_->play(sound, looping);
}

void Sound::play(int sound) { start(sound, false); }
void Sound::loop(int sound) { start(sound, true); }

void Sound::stop(int sound) {
    std::erase_if(playing_, [sound](const Playing& p) { return p.sound == sound; });
    if (backend_) backend_->stop(sound);
}

void Sound::stopAll() {
    playing_.clear();
    if (backend_) backend_->stopAll();
}

bool Sound::isPlaying(int sound) const {
    return std::any_of(playing_.begin(), playing_.end(), [sound](const Playing& p) { return p.sound == sound; });
}

void Sound::setMasterVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (backend_) backend_->setMasterVolume(volume_);
}

void Sound::tick() {
    for (Playing& p : playing_)
        if (p.framesLeft > 0) --p.framesLeft;
    // Loops stay at -1 and are passed over.
    std::erase_if(playing_, [](const Playing& p) { return p.framesLeft == 0; });
}

} // namespace eng
