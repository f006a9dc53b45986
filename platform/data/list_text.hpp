// The text form of a list of values, as a level file stores its placed objects (name, x, y, name, x, y ...).
//
// The form is a JSON array whose entries are strings and finite numbers only, on one line, without spaces:
//
//     ["objBlock1",64,128,"objLE_DummyPlayer",96.5,-32]
//
// Writing:
// - Numbers use the shortest text that reads back to exactly the same value (whole numbers below 1e15 as plain
//   digits). A non-finite number, which no position can be, is written as 0.
// - Strings are UTF-8 between double quotes; `"` and `\` are escaped as \" and \\, control characters as \n, \r,
//   \t, \b, \f or \u00XX. Bytes that are not valid UTF-8 are written as U+FFFD, so the text is always readable.
//
// Reading accepts exactly the JSON grammar for such an array (spaces, tabs and line breaks between tokens;
// escapes \" \\ \/ \b \f \n \r \t \uXXXX with surrogate pairs) and nothing else. Any fault rejects the whole text
// with a short reason and no values: an unterminated string, a bad escape or lone surrogate, a raw control
// character or invalid UTF-8 in a string, true/false/null, nested arrays or objects, a missing or extra comma,
// text after the closing bracket, a number out of range (1e999), or more than maxEntries entries.
// An empty text (or only spaces) is the empty list, as a level that holds no placed objects.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

using ListValue = std::variant<double, std::string>;

std::string writeList(const std::vector<ListValue>& values);

struct ListReadResult {
    bool ok = false;
    std::vector<ListValue> values;
    std::string error; // empty when ok
};

ListReadResult readList(std::string_view text, std::size_t maxEntries = 1'000'000);

} // namespace eng
