/*
 * Converts between float stereo samples and the bytes of a WAV file, written and read one byte at
 * a time so that the machine's byte order does not matter. Encoding writes a fixed 44-byte header
 * and then the samples; decoding walks the chunks until it meets the sound data.
 */
#include "platform/art/wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace art {

namespace {

void put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
std::uint32_t get32(std::string_view s, std::size_t at) {
    std::uint32_t v = 0;
    // The cast to unsigned char keeps bytes of 0x80 and above from being sign-extended over the
    // others.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}
std::uint16_t get16(std::string_view s, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8));
}

} // namespace

std::size_t wavSize(int frames) { return 44 + static_cast<std::size_t>(std::max(0, frames)) * 4; }

std::string encodeWav(const SoundBuffer& sound) {
    // The header's sizes come from frames() but the loop below writes every sample, so samples
    // must hold exactly two values per frame.
    std::uint32_t data = static_cast<std::uint32_t>(sound.frames()) * 4;
    std::string s;
    s.reserve(wavSize(sound.frames()));
    s += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    put32(s, 36 + data);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1); // PCM
    put16(s, 2);
    put32(s, static_cast<std::uint32_t>(sound.rate));
    put32(s, static_cast<std::uint32_t>(sound.rate) * 4);
    put16(s, 4);
    put16(s, 16);
    s += "data";
    put32(s, data);
    for (float v : sound.samples) {
        long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        put16(s, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    return s;
}

bool decodeWav(std::string_view b, SoundBuffer& out) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return false;
    std::size_t at = 12;
    int channels = 0, bits = 0, rate = 0;
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        std::uint32_t size = get32(b, at + 4);
        std::size_t body = at + 8;
        // Subtracting cannot wrap, because the loop condition ensures body <= b.size().
        if (size > b.size() - body) return false;
        if (id == "fmt ") {
            if (size < 16 || get16(b, body) != 1) return false;
            channels = get16(b, body + 2);
            rate = static_cast<int>(get32(b, body + 4));
            bits = get16(b, body + 14);
        } else if (id == "data") {
            // A data chunk ahead of the format chunk fails here, as bits is still 0. Until this
            // check passes, out is untouched.
            if (bits != 16 || (channels != 1 && channels != 2) || rate <= 0) return false;
            std::size_t count = size / 2;
            out.rate = rate;
            out.samples.clear();
            out.samples.reserve(count / channels * 2);
            for (std::size_t i = 0; i + (channels - 1) < count; i += channels) {
                float l = static_cast<std::int16_t>(get16(b, body + i * 2)) / 32768.0f;
                float r = channels == 2 ? static_cast<std::int16_t>(get16(b, body + i * 2 + 2)) / 32768.0f : l;
                out.samples.push_back(l);
                out.samples.push_back(r);
            }
            return true;
        }
        // Chunks are padded to an even length: a size of 5 advances by 6.
        at = body + size + (size & 1);
    }
    return false;
}

} // namespace art
