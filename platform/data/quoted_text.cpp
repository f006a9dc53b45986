/*
 * Turns arbitrary bytes into one double-quoted literal in a single pass from left to right. The
 * escapes common to both styles are tried first, then those of the style asked for. Only the JSON
 * style reads bytes from 0x80 up as UTF-8, measuring the sequence at each of them; the ini style
 * copies them one by one.
 */
#include "platform/data/quoted_text.hpp"

namespace eng {

std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    // A position past the end reads as 0, which is no continuation byte, so a sequence cut short
    // by the end gives 0. `at` itself must lie inside the text: past the end the lead byte would
    // read as 0 too and count as a one-byte character.
    auto byte = [&](std::size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    auto inRange = [](unsigned value, unsigned low, unsigned high) { return value >= low && value <= high; };
    unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    if (inRange(lead, 0xC2, 0xDF)) return inRange(byte(1), 0x80, 0xBF) ? 2 : 0;
    if (inRange(lead, 0xE0, 0xEF)) {
        // E0 9F BF would spell U+07FF in three bytes instead of two, and ED A0 80 the surrogate
        // U+D800.
        unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return inRange(byte(1), low, high) && inRange(byte(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (inRange(lead, 0xF0, 0xF4)) {
        // F0 8F BF BF would be an overlong U+FFFF, and F4 90 80 80 would be U+110000.
        unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return inRange(byte(1), low, high) && inRange(byte(2), 0x80, 0xBF) && inRange(byte(3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

void appendQuotedText(std::string& out, std::string_view text, QuoteStyle style) {
    static constexpr char kIniHex[] = "0123456789ABCDEF";
    static constexpr char kJsonHex[] = "0123456789abcdef";
    const bool json = style == QuoteStyle::Json;
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80 && json) {
            const std::size_t length = utf8SequenceLength(text, i);
            if (length == 0) {
                out += "\xEF\xBF\xBD"; // U+FFFD, the replacement character
                // Only the one byte is given up, so that a good character right after it survives:
                // E2 41 becomes U+FFFD and then "A".
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        ++i;
        switch (c) {
        case '"':
            out += "\\\"";
            continue;
        case '\\':
            out += "\\\\";
            continue;
        case '\n':
            out += "\\n";
            continue;
        case '\r':
            out += "\\r";
            continue;
        case '\t':
            out += "\\t";
            continue;
        default:
            break;
        }
        if (json && c == '\b') {
            out += "\\b";
        } else if (json && c == '\f') {
            out += "\\f";
        } else if (json && c < 0x20) {
            out += "\\u00";
            out += kJsonHex[c >> 4];
            out += kJsonHex[c & 0xF];
        } else if (!json && (c < 0x20 || c == 0x7F)) {
            out += "\\x";
            out += kIniHex[c >> 4];
            out += kIniHex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

std::string quotedText(std::string_view text, QuoteStyle style) {
    std::string out;
    appendQuotedText(out, text, style);
    return out;
}

} // namespace eng
