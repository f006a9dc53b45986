#pragma once
// PNG files of painted pictures: 8-bit RGBA, written with stored (uncompressed) deflate blocks, so that the
// headless build can save a picture with no image library. The files are large but every viewer reads them.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/art/canvas.hpp"

namespace art {

// The whole file: signature, header, the pixels, end.
std::string encodePng(const Canvas& canvas);

// The checksums the format asks for, exposed for tests.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);
std::uint32_t adler32(std::string_view bytes, std::uint32_t adler = 1);

} // namespace art
