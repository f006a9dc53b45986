/*
 * Turns ini text into sections held in memory and back into text. parse cuts the text into lines,
 * and parseLine files each pair under the current section. Entries sit in vectors, which keep the
 * order, while hash maps from folded names to vector indexes serve the lookups. Names from callers
 * pass through the same cleaning and folding as names from the text, so both meet at one map key.
 * Values stay in their text form until a read decodes them. setValue and the two delete methods
 * raise modified_, which close checks and a successful save clears.
 */
#include "platform/data/ini_file.hpp"

#include "platform/data/files.hpp"
#include "platform/data/number_text.hpp"
#include "platform/data/quoted_text.hpp"

#include <algorithm>
#include <optional>

namespace eng {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result is a view into the caller's text and lives no longer than that text.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The lookup form of a name: ASCII letters in lower case, everything else as it is.
std::string folded(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// A name the text layout can hold, so that what is written reads back under the same name.
std::string cleanName(std::string_view name, char forbidden) {
    // Trimming takes only spaces and tabs, so a line break at either end is not cut off but turned
    // into an underscore: "a\n" becomes "a_".
    std::string out(trimmed(name));
    for (char& c : out) {
        if (c == '\n' || c == '\r' || c == forbidden) c = '_';
    }
    return out;
}

std::string cleanSectionName(std::string_view name) {
    return cleanName(name, ']');
}

std::string cleanKeyName(std::string_view name) {
    std::string out = cleanName(name, '=');
    // At the start of a line these characters would make parseLine take the pair for a comment or
    // a header, so "#1" is stored as "_1". An empty name stays empty.
    if (!out.empty() && (out.front() == ';' || out.front() == '#' || out.front() == '[')) out.front() = '_';
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// True if the whole value is one quoted text: an opening quote, escapes skipping one character each, and the
// closing quote as its last character.
bool isQuotedText(std::string_view value) {
    if (value.size() < 2 || value.front() != '"') return false;
    for (std::size_t i = 1; i < value.size(); ++i) {
        if (value[i] == '\\') {
            // Steps over the escaped character, so the last quote of "a\" does not close the text
            // and the value counts as raw.
            ++i;
        } else if (value[i] == '"') {
            return i == value.size() - 1;
        }
    }
    return false;
}

// Expects a value that isQuotedText accepted: the first and last characters are dropped without a
// look, and substr would throw on an empty value.
std::string unquoted(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    std::string_view body = value.substr(1, value.size() - 2);
    for (std::size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (c != '\\' || i + 1 >= body.size()) {
            out += c;
            continue;
        }
        char escape = body[++i];
        switch (escape) {
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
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
        case 'x': {
            // Both digits are looked up before either is consumed, with -1 for a position past the
            // end. \x41 gives 4 * 16 + 1 = 65, the letter A. For \x4g only the \x is emitted here,
            // and the loop then copies 4g as ordinary characters.
            int high = i + 1 < body.size() ? hexDigit(body[i + 1]) : -1;
            int low = i + 2 < body.size() ? hexDigit(body[i + 2]) : -1;
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
            } else {
                out += "\\x";
            }
            break;
        }
        default: // not one of ours: a hand edit such as a Windows path, kept as typed
            out += '\\';
            out += escape;
        }
    }
    return out;
}

std::string decodedValue(std::string_view value) {
    return isQuotedText(value) ? unquoted(value) : std::string(value);
}

std::string quoted(std::string_view text) { return quotedText(text, QuoteStyle::Ini); }

} // namespace

IniFile IniFile::open(const std::filesystem::path& path, std::size_t maxBytes) {
    IniFile file;
    file.path_ = path;
    // The smaller limit wins, so a caller can tighten the cap but not raise it. Parsing does not
    // touch modified_, so a freshly opened file has no unsaved changes.
    if (std::optional<std::string> text = files::readText(path, std::min(maxBytes, kMaxFileBytes))) {
        file.parse(*text);
    }
    return file;
}

IniFile IniFile::fromText(std::string_view text) {
    IniFile file;
    file.parse(text);
    return file;
}

void IniFile::parse(std::string_view text) {
    if (text.size() > kMaxFileBytes) return;
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());

    // Stays null until a header or a pair creates a section, so a text of comments alone yields no
    // sections.
    Section* current = nullptr;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.size() <= kMaxLineBytes) parseLine(line, current);
        start = end + 1;
        // CR followed by LF is one line break: in "a\r\nb" end is 1 and start moves to 3, past
        // both characters.
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
    }
}

void IniFile::parseLine(std::string_view line, Section*& current) {
    line = trimmed(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') return;
    if (line.front() == '[') {
        std::size_t close = line.find(']');
        // current is left alone, so pairs after such a line go on into the section before it.
        if (close == std::string_view::npos) return;
        // Text after the bracket is dropped: "[A] x" opens A. Adding a section can move the others
        // in memory, so current must be replaced by the returned reference and no older Section
        // pointer may be used afterwards.
        current = &sectionForWrite(cleanSectionName(line.substr(1, close - 1)));
        return;
    }
    // The first "=" splits the line, so "a=b=c" gives the key a and the value b=c.
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    if (current == nullptr) current = &sectionForWrite("");
    std::string key = cleanKeyName(line.substr(0, equals));
    std::string lookup = folded(key);
    if (current->keyIndex.count(lookup) != 0) return; // the first one wins
    // The size is taken before push_back, which makes it the index the new entry is about to get.
    current->keyIndex.emplace(std::move(lookup), current->entries.size());
    current->entries.push_back(Entry{std::move(key), std::string(trimmed(line.substr(equals + 1)))});
}

// Expects a name that cleanSectionName has already treated; only the folding is done here. The
// pointer holds until sections_ changes.
const IniFile::Section* IniFile::findSection(std::string_view cleanName) const {
    auto it = sectionIndex_.find(folded(cleanName));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

// Finds the section or creates it. The reference holds only until a section is added or removed.
// Creating one leaves modified_ alone, which suits parse; setValue raises the flag itself when it
// adds the first key.
IniFile::Section& IniFile::sectionForWrite(std::string_view cleanName) {
    std::string lookup = folded(cleanName);
    if (auto it = sectionIndex_.find(lookup); it != sectionIndex_.end()) return sections_[it->second];
    if (cleanName.empty()) {
        // The unnamed section has no header, so it can only stand before every other section.
        sections_.insert(sections_.begin(), Section{std::string(), {}, {}});
        // The insert at the front moves every other section up by one, so all stored indexes are
        // out of date.
        rebuildSectionIndex();
        return sections_.front();
    }
    sectionIndex_.emplace(std::move(lookup), sections_.size());
    sections_.push_back(Section{std::string(cleanName), {}, {}});
    return sections_.back();
}

void IniFile::rebuildSectionIndex() {
    sectionIndex_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i)
        sectionIndex_.emplace(folded(sections_[i].name), i);
}

// Takes names as the caller spelled them and cleans both. Returns null for a missing section as
// well as a missing key, and the pointer holds only until the entries or sections change.
const IniFile::Entry* IniFile::findEntry(std::string_view section, std::string_view key) const {
    const Section* found = findSection(cleanSectionName(section));
    if (found == nullptr) return nullptr;
    auto it = found->keyIndex.find(folded(cleanKeyName(key)));
    return it == found->keyIndex.end() ? nullptr : &found->entries[it->second];
}

bool IniFile::sectionExists(std::string_view section) const {
    return findSection(cleanSectionName(section)) != nullptr;
}

bool IniFile::keyExists(std::string_view section, std::string_view key) const {
    return findEntry(section, key) != nullptr;
}

double IniFile::readReal(std::string_view section, std::string_view key, double fallback) const {
    const Entry* entry = findEntry(section, key);
    if (entry == nullptr) return fallback;
    // The check must come before unquoted, which strips two characters blindly. A quoted "5" and a
    // raw 5 both give 5, while a value like abc gives no number and so the fallback.
    std::optional<double> number =
        isQuotedText(entry->value) ? parseNumber(unquoted(entry->value)) : parseNumber(entry->value);
    return number.value_or(fallback);
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view fallback) const {
    const Entry* entry = findEntry(section, key);
    return entry == nullptr ? std::string(fallback) : decodedValue(entry->value);
}

// The value must already be in its text form, since toText writes it out unchanged. An existing
// entry keeps its position and the spelling of its key.
void IniFile::setValue(std::string_view section, std::string_view key, std::string value) {
    Section& target = sectionForWrite(cleanSectionName(section));
    std::string name = cleanKeyName(key);
    std::string lookup = folded(name);
    if (auto it = target.keyIndex.find(lookup); it != target.keyIndex.end()) {
        Entry& entry = target.entries[it->second];
        // Writing what is already there leaves modified_ as it was, so close need not rewrite the
        // file. The comparison is between texts: writing 1 over a stored 1.0 counts as a change.
        if (entry.value != value) {
            entry.value = std::move(value);
            modified_ = true;
        }
        return;
    }
    target.keyIndex.emplace(std::move(lookup), target.entries.size());
    target.entries.push_back(Entry{std::move(name), std::move(value)});
    modified_ = true;
}

void IniFile::writeReal(std::string_view section, std::string_view key, double value) {
    setValue(section, key, formatNumber(value));
}

// The quotes are added even to plain text, because parseLine trims raw values and would lose
// blanks at the ends.
void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    setValue(section, key, quoted(value));
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
    auto sectionIt = sectionIndex_.find(folded(cleanSectionName(section)));
    if (sectionIt == sectionIndex_.end()) return;
    Section& target = sections_[sectionIt->second];
    auto keyIt = target.keyIndex.find(folded(cleanKeyName(key)));
    if (keyIt == target.keyIndex.end()) return;
    target.entries.erase(target.entries.begin() + static_cast<std::ptrdiff_t>(keyIt->second));
    // Entries behind the erased one have moved down by one, so the index is built again from the
    // vector: with three keys, deleting index 1 turns 2 into 1. A section that loses its last key
    // remains, as an empty one.
    target.keyIndex.clear();
    for (std::size_t i = 0; i < target.entries.size(); ++i)
        target.keyIndex.emplace(folded(target.entries[i].key), i);
    modified_ = true;
}

void IniFile::deleteSection(std::string_view section) {
    auto it = sectionIndex_.find(folded(cleanSectionName(section)));
    if (it == sectionIndex_.end()) return;
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(it->second));
    rebuildSectionIndex();
    modified_ = true;
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const Section& section : sections_)
        names.push_back(section.name);
    return names;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> names;
    if (const Section* found = findSection(cleanSectionName(section))) {
        names.reserve(found->entries.size());
        for (const Entry& entry : found->entries)
            names.push_back(entry.key);
    }
    return names;
}

std::string IniFile::toText() const {
    // Adds up the output length so that out need not grow: one byte for the possible leading line
    // break, four per section for the blank line, brackets and line end, two per entry for "=" and
    // its line end.
    std::size_t size = 1;
    for (const Section& section : sections_) {
        size += section.name.size() + 4;
        for (const Entry& entry : section.entries)
            size += entry.key.size() + entry.value.size() + 2;
    }
    std::string out;
    out.reserve(size);
    // A key of the unnamed section that starts like a byte-order mark must not be taken for one when read back.
    if (!sections_.empty() && sections_.front().name.empty() && !sections_.front().entries.empty() &&
        sections_.front().entries.front().key.starts_with(kByteOrderMark)) {
        // parse looks for the mark only at the very start, and it skips the empty line this
        // creates.
        out += '\n';
    }
    for (const Section& section : sections_) {
        if (!section.name.empty()) {
            if (!out.empty()) out += '\n';
            out += '[';
            out += section.name;
            out += "]\n";
        }
        for (const Entry& entry : section.entries) {
            out += entry.key;
            out += '=';
            out += entry.value;
            out += '\n';
        }
    }
    return out;
}

bool IniFile::save(std::string* error) {
    if (path_.empty()) {
        if (error != nullptr) *error = "this ini text is not bound to a file";
        return false;
    }
    if (!files::writeTextAtomic(path_, toText(), error)) return false;
    // Cleared only after the write succeeded, so after a failure a later close tries again.
    modified_ = false;
    return true;
}

bool IniFile::close(std::string* error) {
    // This comes before any look at path_, so an unchanged text that is bound to no file also
    // closes with true.
    if (!modified_) return true;
    return save(error);
}

} // namespace eng
