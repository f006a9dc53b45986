/*
 * Converts a list of numbers and strings to a one-line JSON array and back. Writing is a single
 * pass that leaves the text of each entry to formatNumber or appendQuotedText. Reading is a
 * recursive-descent parser without the recursion, as entries cannot nest: parse calls parseArray,
 * which calls parseValue for each entry, and that hands over to the string or number method. These
 * methods share one position, pos_, that moves through the text, and one error text, error_. The
 * first failure ends the whole read, and parse then empties the values gathered so far.
 */
#include "platform/data/list_text.hpp"

#include "platform/data/number_text.hpp"
#include "platform/data/quoted_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>

namespace eng {

namespace {

// Expects a code point up to 0x10FFFF that is no surrogate, which parseUnicodeEscape ensures. Each
// following byte carries six bits: 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}


// Serves one text once, since pos_ and error_ are not reset. It keeps only a view, so the text
// must outlive the parser.
class ListParser {
  public:
    ListParser(std::string_view text, std::size_t maxEntries) : text_(text), maxEntries_(maxEntries) {}

    ListReadResult parse() {
        ListReadResult result;
        skipSpace();
        if (atEnd()) {
            result.ok = true;
            return result;
        }
        if (!parseArray(result.values)) {
            // parseArray appends straight into the result, so entries read before the fault have
            // to be removed here.
            result.values.clear();
            result.error = error_;
            return result;
        }
        skipSpace();
        if (!atEnd()) {
            result.values.clear();
            result.error = "text after the end of the list at " + std::to_string(pos_);
            return result;
        }
        result.ok = true;
        return result;
    }

  private:
    bool atEnd() const { return pos_ >= text_.size(); }
    // The zero at the end lets callers compare the next character without a bounds check. A zero
    // byte in the text looks the same, so where the difference matters atEnd must be asked.
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    // Reports the current pos_, so callers place it on the offending character first. Returning
    // false lets a bool method fail in one statement; methods that return an optional call it and
    // then return nullopt.
    bool fail(std::string_view what) {
        error_ = std::string(what) + " at " + std::to_string(pos_);
        return false;
    }

    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++pos_;
    }

    bool parseArray(std::vector<ListValue>& values) {
        if (peek() != '[') return fail("the list does not start with [");
        ++pos_;
        skipSpace();
        // The empty list is settled before the loop, because inside the loop a closing bracket
        // where an entry is due is a fault: "[1,]" fails with "missing entry".
        if (peek() == ']') {
            ++pos_;
            return true;
        }
        while (true) {
            skipSpace();
            // Checked before the entry is read: with a limit of 2, "[1,2]" passes and a third
            // entry fails before any of it is parsed.
            if (values.size() >= maxEntries_) return fail("too many entries");
            if (!parseValue(values)) return false;
            skipSpace();
            if (atEnd()) return fail("unterminated list");
            char next = text_[pos_++];
            if (next == ']') return true;
            if (next != ',') {
                // Steps back so that the error names the position of the unexpected character, not
                // the one after it.
                --pos_;
                return fail("expected , or ]");
            }
        }
    }

    bool parseValue(std::vector<ListValue>& values) {
        char c = peek();
        if (atEnd()) return fail("unterminated list");
        if (c == '"') {
            std::string text;
            if (!parseString(text)) return false;
            values.emplace_back(std::move(text));
            return true;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            std::optional<double> number = parseJsonNumber();
            if (!number) return false;
            values.emplace_back(*number);
            return true;
        }
        if (c == '[' || c == '{') return fail("nested arrays and objects are not allowed");
        if (c == ']' || c == ',') return fail("missing entry");
        return fail("entries must be strings or numbers");
    }

    // Walks the JSON grammar by hand first, since from_chars alone would also take forms such as
    // "1." or "01". After a leading zero no further digit is consumed, so for "01" the 1 is left
    // over and parseArray reports "expected , or ]".
    std::optional<double> parseJsonNumber() {
        std::size_t start = pos_;
        // Consumes a run of digits and tells whether there was at least one, which the grammar
        // demands after a point or an exponent.
        auto digits = [&] {
            std::size_t first = pos_;
            while (!atEnd() && peek() >= '0' && peek() <= '9')
                ++pos_;
            return pos_ > first;
        };
        if (peek() == '-') ++pos_;
        if (peek() == '0') {
            ++pos_;
        } else if (!digits()) {
            fail("bad number");
            return std::nullopt;
        }
        if (peek() == '.') {
            ++pos_;
            if (!digits()) {
                fail("bad number");
                return std::nullopt;
            }
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            if (!digits()) {
                fail("bad number");
                return std::nullopt;
            }
        }
        double value = 0.0;
        auto [end, ec] = std::from_chars(text_.data() + start, text_.data() + pos_, value);
        // from_chars must use up exactly the characters the grammar accepted. On failure pos_
        // returns to the start of the number, so the error points there.
        if (ec != std::errc{} || end != text_.data() + pos_ || !std::isfinite(value)) {
            pos_ = start;
            fail("number out of range");
            return std::nullopt;
        }
        return value;
    }

    // pos_ never exceeds the text size, so the subtraction cannot wrap. pos_ moves only when all
    // four digits are good, and the caller sets the error text.
    std::optional<std::uint32_t> parseHex4() {
        if (text_.size() - pos_ < 4) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            char c = text_[pos_ + i];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return std::nullopt;
        }
        pos_ += 4;
        return value;
    }

    // After "\u": one code point, a surrogate pair counting as one.
    bool parseUnicodeEscape(std::string& out) {
        std::optional<std::uint32_t> unit = parseHex4();
        if (!unit) return fail("bad \\u escape");
        std::uint32_t codePoint = *unit;
        // A low surrogate may only follow a high one, so meeting it first is a fault.
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) return fail("lone surrogate in \\u escape");
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            if (text_.substr(pos_, 2) != "\\u") return fail("lone surrogate in \\u escape");
            pos_ += 2;
            std::optional<std::uint32_t> low = parseHex4();
            if (!low) return fail("bad \\u escape");
            if (*low < 0xDC00 || *low > 0xDFFF) return fail("lone surrogate in \\u escape");
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (*low - 0xDC00);
        }
        appendUtf8(out, codePoint);
        return true;
    }

    bool parseString(std::string& out) {
        ++pos_; // the opening quote
        while (true) {
            if (atEnd()) return fail("unterminated string");
            // The unsigned type matters: where char is signed, bytes from 0x80 up would be
            // negative and fall into the control character test below.
            unsigned char c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20) return fail("control character in string");
            if (c >= 0x80) {
                // A length of 0 means no valid sequence starts here. A valid one is copied whole,
                // so the loop never stops inside a character.
                std::size_t length = utf8SequenceLength(text_, pos_);
                if (length == 0) return fail("invalid UTF-8 in string");
                out.append(text_.substr(pos_, length));
                pos_ += length;
                continue;
            }
            // Moves past an ordinary character or the backslash; the tests above leave pos_ in
            // place so that their errors point at the byte itself.
            ++pos_;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (atEnd()) return fail("unterminated string");
            char escape = text_[pos_++];
            switch (escape) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u':
                if (!parseUnicodeEscape(out)) return false;
                break;
            default:
                // Puts pos_ back on the unknown escape letter for the error message.
                --pos_;
                return fail("bad escape in string");
            }
        }
    }

    std::string_view text_;
    std::size_t maxEntries_;
    std::size_t pos_ = 0;
    std::string error_;
};

} // namespace

std::string writeList(const std::vector<ListValue>& values) {
    std::string out;
    // A rough guess of twelve bytes per entry plus the brackets; longer entries just make the
    // string grow.
    out.reserve(values.size() * 12 + 2);
    out += '[';
    bool first = true;
    for (const ListValue& value : values) {
        if (!first) out += ',';
        first = false;
        if (const double* number = std::get_if<double>(&value)) {
            // A text such as inf would make readList reject the whole list, so the finite check
            // has to stay in front of formatNumber.
            out += std::isfinite(*number) ? formatNumber(*number) : "0";
        } else {
            appendQuotedText(out, std::get<std::string>(value), QuoteStyle::Json);
        }
    }
    out += ']';
    return out;
}

ListReadResult readList(std::string_view text, std::size_t maxEntries) {
    return ListParser(text, maxEntries).parse();
}

} // namespace eng
