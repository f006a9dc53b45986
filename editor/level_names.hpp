#pragma once
// Level names as the player types them and as they become file names. A name is lower case, at most 23
// characters, and holds nothing that a file name cannot hold; the same cleaning runs again, character by
// character, wherever a file name is built, and the path it gives must lie in its folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace level_names {

inline constexpr std::size_t kMaxNameChars = 23;

// Drops the characters a file name cannot hold: slash, backslash, colon, asterisk, question mark, double quote,
// less-than, greater-than, vertical bar and the control characters. Everything else, letters of any language
// among it, stays as typed.
std::string dropForbidden(std::string_view text);
// The first `count` characters (not bytes) of UTF-8 text.
std::string firstChars(std::string_view text, std::size_t count);
// A to Z made a to z; other characters stay.
std::string lowerCase(std::string_view text);
// The name as the save dialog takes it: cleaned, lower case, cut to 23 characters.
std::string takeName(std::string_view typed);
// A name that shows as nothing: empty, or only spaces.
bool isBlank(std::string_view name);
// A Steam persona name as file names and the Workshop description carry it: lower case, cleaned.
std::string steamNameForFiles(std::string_view persona);
// folder / fileName, when the cleaned file name is the one given and the path lies directly in `folder`;
// nothing otherwise.
std::optional<std::filesystem::path> fileInFolder(const std::filesystem::path& folder, std::string_view fileName);

} // namespace level_names
