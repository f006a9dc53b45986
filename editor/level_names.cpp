/*
 * Cleans typed text into level names and builds paths from them, with functions that share no
 * state. takeName cleans before it cuts, so dropped characters use up none of the length.
 * fileInFolder runs the same cleaning as a test, so a caller has to clean the name beforehand.
 */
#include "editor/level_names.hpp"

#include <algorithm>

namespace level_names {

namespace {

bool forbidden(unsigned char c) {
    switch (c) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return true;
    default:
        // Bytes from 0x80 up pass, so UTF-8 characters stay whole; as a signed char they would be
        // negative and fall below 0x20.
        return c < 0x20 || c == 0x7f;
    }
}

// A byte that continues a UTF-8 character rather than starting one.
bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

} // namespace

std::string dropForbidden(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!forbidden(static_cast<unsigned char>(c))) out.push_back(c);
    return out;
}

std::string firstChars(std::string_view text, std::size_t count) {
    std::size_t chars = 0, end = 0;
    for (; end < text.size(); ++end) {
        if (continuation(static_cast<unsigned char>(text[end]))) continue;
        // Stopping at the next starting byte takes the last character's continuation bytes along:
        // with count 1, "éa" is cut at end 2, after both bytes of the é.
        if (chars == count) break;
        ++chars;
    }
    return std::string(text.substr(0, end));
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string takeName(std::string_view typed) {
    return firstChars(lowerCase(dropForbidden(typed)), kMaxNameChars);
}

bool isBlank(std::string_view name) {
    // all_of holds for an empty range, so "" counts as blank.
    return std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; });
}

std::string steamNameForFiles(std::string_view persona) {
    return lowerCase(dropForbidden(persona));
}

std::optional<std::filesystem::path> fileInFolder(const std::filesystem::path& folder, std::string_view fileName) {
    const std::string clean = dropForbidden(fileName);
    if (clean != fileName || clean.empty() || clean == "." || clean == "..") return std::nullopt;
    const std::filesystem::path path = folder / clean;
    // Compared with a trailing separator on both sides, so "levels" and "levels/" name one folder.
    if ((path.parent_path() / "").lexically_normal() != (folder / "").lexically_normal() || path.filename() != clean)
        return std::nullopt;
    return path;
}

} // namespace level_names
