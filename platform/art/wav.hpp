#pragma once
// WAV files of rendered sounds: 16-bit stereo PCM, the form every audio library reads.
#include <string>
#include <string_view>

#include "platform/art/synth.hpp"

namespace art {

// The whole file, header included.
std::string encodeWav(const SoundBuffer& sound);
// Reads a 16-bit PCM WAV (mono or stereo); false for anything else or a damaged file.
bool decodeWav(std::string_view bytes, SoundBuffer& out);
// The size encodeWav gives a sound of `frames` stereo frames.
std::size_t wavSize(int frames);

} // namespace art
