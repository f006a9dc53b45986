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
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Loaded& l : sounds_) {
        if (l.chunk) Mix_FreeChunk(l.chunk);
        if (l.music) Mix_FreeMusic(l.music);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::load(art::PreparedSounds prepared) {
    if (!open_) return;
    for (art::PreparedSound& p : prepared.sounds) {
        if (p.number < 0) continue;
        if (static_cast<int>(sounds_.size()) <= p.number) sounds_.resize(p.number + 1);
        Loaded& l = sounds_[p.number];
        if (p.music) {
            if (!p.file.empty()) {
                l.music = Mix_LoadMUS(p.file.c_str());
            } else if (!p.wav.empty()) {
                l.bytes = std::move(p.wav);
                l.music = Mix_LoadMUS_RW(SDL_RWFromConstMem(l.bytes.data(), static_cast<int>(l.bytes.size())), 1);
            }
        } else if (!p.wav.empty()) {
            l.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(p.wav.data(), static_cast<int>(p.wav.size())), 1);
        }
    }
    setMasterVolume(volume_);
}

void SdlAudio::play(int sound, bool loop) {
    if (!open_ || sound < 0 || sound >= static_cast<int>(sounds_.size())) return;
    Loaded& l = sounds_[sound];
    if (l.music) {
        // One track streams at a time: a new one takes over.
        if (Mix_PlayMusic(l.music, loop ? -1 : 1) == 0) currentMusic_ = sound;
    } else if (l.chunk) {
        Mix_PlayChannel(-1, l.chunk, loop ? -1 : 0);
    }
}

void SdlAudio::stop(int sound) {
    if (!open_ || sound < 0 || sound >= static_cast<int>(sounds_.size())) return;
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
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    currentMusic_ = -1;
}

void SdlAudio::setMasterVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (!open_) return;
    Mix_Volume(-1, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
    Mix_VolumeMusic(static_cast<int>(std::lround(volume_ * kMusicGain * MIX_MAX_VOLUME)));
}

int SdlAudio::effectsPlaying() const { return open_ ? Mix_Playing(-1) : 0; }

} // namespace desktop
