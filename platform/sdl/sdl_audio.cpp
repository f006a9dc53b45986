/*
 * Opens SDL's mixer and turns sound numbers into effects on mixing channels and one streamed music
 * track. Prepared sounds come either complete in one load or through a preparer that update drains
 * call by call; both ways end in loadOne, which fills the slot for a number and marks it as in.
 * play uses that slot, fetches a missing effect at once, or notes a missing track in waiting_ for
 * update to start later. If the device cannot be opened, open_ stays false and the object keeps
 * its volume but plays nothing.
 */
#include "platform/sdl/sdl_audio.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {
constexpr int kChannels = 32;
constexpr double kMusicGain = 0.8; // the music sits a little under the effects
} // namespace

SdlAudio::SdlAudio(std::function<void(const std::string&)> tell) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (tell) tell(std::string("No sound: the audio system could not start (") + SDL_GetError() + ").");
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        if (tell) tell(std::string("No sound device could be opened (") + Mix_GetError() + "); the game runs silently.");
        // Undone here because open_ stays false, which makes the destructor skip its own shutdown.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    const char* d = SDL_GetCurrentAudioDriver();
    driver_ = d ? d : "";
    Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback stops before the chunks and tracks it reads from are freed, and they are freed
    // before the mixer closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Loaded& l : sounds_) {
        if (l.chunk) Mix_FreeChunk(l.chunk);
        if (l.music) Mix_FreeMusic(l.music);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::loadOne(art::PreparedSound& p) {
    // The first sound for a number wins: a second one would replace a chunk or track that may be
    // playing.
    if (p.number < 0 || isIn(p.number)) return;
    if (static_cast<int>(sounds_.size()) <= p.number) sounds_.resize(p.number + 1);
    if (static_cast<int>(in_.size()) <= p.number) in_.resize(p.number + 1);
    // Marked before the load is tried. A sound that fails to load keeps null pointers, is not
    // tried again, and play passes over it.
    in_[p.number] = true;
    Loaded& l = sounds_[p.number];
    if (p.music) {
        if (!p.file.empty()) {
            l.music = Mix_LoadMUS(p.file.c_str());
        } else if (!p.wav.empty()) {
            // The music streams from these bytes, so they move into the slot first and stay there
            // as long as the track does.
            l.bytes = std::move(p.wav);
            l.music = Mix_LoadMUS_RW(SDL_RWFromConstMem(l.bytes.data(), static_cast<int>(l.bytes.size())), 1);
        }
    } else if (!p.wav.empty()) {
        // The chunk gets its own decoded copy, so the source bytes can be dropped right after.
        l.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(p.wav.data(), static_cast<int>(p.wav.size())), 1);
        p.wav = std::string();
    }
}

void SdlAudio::load(art::PreparedSounds prepared) {
    if (!open_) return;
    for (art::PreparedSound& p : prepared.sounds)
        loadOne(p);
    tracksRendered_ = prepared.tracksRendered;
    problems_ = std::move(prepared.problems);
    setMasterVolume(volume_);
}

void SdlAudio::load(std::unique_ptr<art::SoundPreparer> preparing) {
    if (!open_) return; // silent: nothing to make
    preparing_ = std::move(preparing);
    update();
}

bool SdlAudio::update() {
    if (!preparing_) return true;
    bool all = false;
    for (std::size_t i : preparing_->takeReady(all))
        loadOne(preparing_->at(i));
    // Checked before the early return below, so a track starts once its own sound is in, while
    // others may still be in the making.
    if (waiting_.sound >= 0 && isIn(waiting_.sound)) {
        const WaitingTrack w = waiting_;
        waiting_ = {};
        startTrack(w.sound, w.loop, std::chrono::duration<double>(std::chrono::steady_clock::now() - w.asked).count());
    }
    if (!all) return false;
    art::PreparedSounds done = preparing_->finish();
    preparing_.reset();
    tracksRendered_ = done.tracksRendered;
    problems_ = std::move(done.problems);
    return true;
}

void SdlAudio::finishLoading() {
    if (!preparing_) return;
    preparing_->waitAll();
    update();
}

void SdlAudio::startTrack(int sound, bool loop, double fromSeconds) {
    Loaded& l = sounds_[sound];
    if (!l.music) return;
    // Started late, it is heard from where the game has reached in it.
    if (fromSeconds > 0.05) {
        const double length = Mix_MusicDuration(l.music);
        // With a track of 10 seconds asked for 23 seconds ago, a looping one starts at 3 and one
        // that plays once is already over. A length that is not positive is unknown and leaves the
        // position as it is.
        if (length > 0 && loop) fromSeconds = std::fmod(fromSeconds, length);
        if (length > 0 && !loop && fromSeconds >= length) return;
        // If the track cannot start at that position, it is played from its beginning below.
        if (Mix_FadeInMusicPos(l.music, loop ? -1 : 1, 0, fromSeconds) == 0) {
            currentMusic_ = sound;
            return;
        }
    }
    if (Mix_PlayMusic(l.music, loop ? -1 : 1) == 0) currentMusic_ = sound;
}

void SdlAudio::play(int sound, bool loop) {
    if (!open_ || sound < 0) return;
    if (preparing_ && !isIn(sound)) {
        const int index = preparing_->indexOf(sound);
        if (index < 0) return;
        if (preparing_->isMusic(index)) {
            // One track at a time: the one playing stops now, the new one is heard when it is rendered.
            Mix_HaltMusic();
            currentMusic_ = -1;
            // Replaces an earlier waiting track, so the latest request is the one heard.
            waiting_ = {sound, loop, std::chrono::steady_clock::now()};
            preparing_->prefer(index);
            return;
        }
        loadOne(preparing_->need(index));
        setMasterVolume(volume_);
    }
    if (sound >= static_cast<int>(sounds_.size())) return;
    Loaded& l = sounds_[sound];
    if (l.music) {
        // One track streams at a time: a new one takes over.
        waiting_ = {};
        startTrack(sound, loop, 0);
    } else if (l.chunk) {
        // Here the count is of repeats, so 0 plays once, where music takes 1. With all channels
        // busy the effect is dropped.
        Mix_PlayChannel(-1, l.chunk, loop ? -1 : 0);
    }
}

void SdlAudio::stop(int sound) {
    if (!open_ || sound < 0) return;
    // A waiting track may have no slot yet, so it is cancelled before the size check.
    if (waiting_.sound == sound) waiting_ = {};
    if (sound >= static_cast<int>(sounds_.size())) return;
    Loaded& l = sounds_[sound];
    if (l.music && currentMusic_ == sound) {
        Mix_HaltMusic();
        currentMusic_ = -1;
    }
    if (l.chunk)
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == l.chunk) Mix_HaltChannel(ch);
}

void SdlAudio::stopAll() {
    waiting_ = {};
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    currentMusic_ = -1;
}

void SdlAudio::setMasterVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (!open_) return;
    Mix_Volume(-1, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
    // At volume 0.5, with a maximum of 128, effects get 64 and music 51.
    Mix_VolumeMusic(static_cast<int>(std::lround(volume_ * kMusicGain * MIX_MAX_VOLUME)));
}

int SdlAudio::effectsPlaying() const { return open_ ? Mix_Playing(-1) : 0; }

} // namespace desktop
