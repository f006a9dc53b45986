/*
 * Converts between doubles and text with to_chars and from_chars, which ignore the locale, so the
 * decimal separator is a point on every machine.
 */
#include "platform/data/number_text.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace eng {

std::string formatNumber(double value) {
    char buffer[64];
    constexpr double kPlainDigitsLimit = 1e15;
    std::to_chars_result result{};
    // Without the fixed format, to_chars picks the shorter form and turns 100000 into 1e+05.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < kPlainDigitsLimit) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    }
    if (result.ec != std::errc{}) return "nan";
    return std::string(buffer, result.ptr);
}

std::optional<double> parseNumber(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    // from_chars takes no leading plus, so it is removed here; the next test keeps "+-5" from
    // passing as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "5px" gives no number.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace eng
