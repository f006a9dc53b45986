// Numbers as text for the game's files: written in the shortest form that reads back to exactly the same value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Whole numbers below 1e15 print as plain digits ("1", "-100", "1000000"); other finite values in the shortest
// form that round-trips exactly ("0.35", "0.3333333333333333", "1e+20"). Non-finite values print as "inf",
// "-inf" or "nan", which no number reader here accepts, so a reader falls back to its default.
std::string formatNumber(double value);

// A finite number written in decimal, with optional spaces or tabs around it and an optional sign; nullopt for
// anything else (words, hexadecimal, "1e999", "nan", trailing text).
std::optional<double> parseNumber(std::string_view text);

} // namespace eng
