/*
 * Turns a canvas into the bytes of a PNG file in memory. encodePng flattens the pixels into rows,
 * wraps them in a zlib stream of stored blocks closed by an Adler-32, and writes header, data and
 * end chunks through putChunk, which adds each chunk's length and CRC.
 */
#include "platform/art/png.hpp"

#include <algorithm>
#include <array>

namespace art {

namespace {

const std::array<std::uint32_t, 256>& crcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void putBig32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The length counts the data alone, while the CRC covers the four type letters as well, so the two
// are joined before the checksum is taken.
void putChunk(std::string& out, const char* type, std::string_view data) {
    putBig32(out, static_cast<std::uint32_t>(data.size()));
    std::string typed(type, 4);
    typed.append(data);
    out += typed;
    putBig32(out, crc32(typed));
}

} // namespace

// Inverting on entry and on exit lets a result be passed back in as `crc` to continue over the
// next piece of data.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc) {
    const auto& t = crcTable();
    crc = ~crc;
    for (unsigned char b : bytes) crc = t[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t adler32(std::string_view bytes, std::uint32_t adler) {
    std::uint32_t a = adler & 0xFFFF, b = adler >> 16;
    for (unsigned char c : bytes) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::string encodePng(const Canvas& canvas) {
    const int w = canvas.width(), h = canvas.height();
    // The raw scanlines: each starts with filter type 0 (none).
    std::string raw;
    raw.reserve(static_cast<std::size_t>(h) * (static_cast<std::size_t>(w) * 4 + 1));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        for (int x = 0; x < w; ++x) {
            Color c = canvas.pixel(x, y);
            raw.push_back(static_cast<char>(c.r));
            raw.push_back(static_cast<char>(c.g));
            raw.push_back(static_cast<char>(c.b));
            raw.push_back(static_cast<char>(c.a));
        }
    }
    // A zlib stream of stored blocks of at most 65535 bytes each.
    std::string z;
    z.push_back(0x78);
    z.push_back(0x01);
    std::size_t at = 0;
    // 70000 bytes make blocks of 65535 and 4465, the second marked last. The test at the end of
    // the loop gives even empty data the one final block a stream needs.
    do {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        // A stored block repeats its length with all bits inverted, low byte first.
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>((~n >> 8) & 0xFF));
        z.append(raw, at, n);
        at += n;
    } while (at < raw.size());
    putBig32(z, adler32(raw));

    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    putBig32(header, static_cast<std::uint32_t>(w));
    putBig32(header, static_cast<std::uint32_t>(h));
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, no filter set, no interlace
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", z);
    putChunk(out, "IEND", {});
    return out;
}

} // namespace art
