// Quoted texts: the one writer of a double-quoted literal with backslash escapes, shared by the ini files, the
// list text form and the JSON answers of the Steam stand-in, so that all three escape a text the same way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// How a quoted text spells the bytes that cannot stand in it as they are. Both write a quote, a backslash, a
// newline, a carriage return and a tab as \" \\ \n \r \t.
enum class QuoteStyle {
    // The ini files: every other control byte and DEL as \xHH; every other byte kept, so that any text, valid
    // UTF-8 or not, reads back byte for byte.
    Ini,
    // JSON: \b and \f, every other control byte as \u00hh; a byte that starts no valid UTF-8 sequence becomes
    // U+FFFD, so that the literal is always valid JSON.
    Json,
};

// Appends `text` to `out` as one quoted literal, quotes included.
void appendQuotedText(std::string& out, std::string_view text, QuoteStyle style);
std::string quotedText(std::string_view text, QuoteStyle style);

// Length of the valid UTF-8 sequence that starts at text[at], or 0 if the bytes there are not one (overlong
// forms, encoded surrogates and code points past U+10FFFF are invalid).
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

} // namespace eng
