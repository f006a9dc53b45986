#pragma once
// The preview pictures of published levels: a publish leaves a screenshot of the level beside the level file's
// name (prefix + Steam name + level name + ".png" in the working folder, where the level file is prefix + Steam
// name + "_" + level name + ".ini"), and the custom-level browser shows it beside the selected row.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

struct Game;

namespace level_previews {

// The preview picture of a level file, or an empty path when its name is not that of a published level.
std::filesystem::path picturePath(const std::filesystem::path& workingFolder, const std::string& levelPath,
                                  const std::string& prefix);
// Width and height from a PNG file's header; nothing when the file is no PNG, or a picture too large to show.
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& file);
// The sprite that draws the level's preview (made once, the first time it is asked for), or -1 when it has none.
int spriteFor(Game& game, const std::string& levelPath);
// Forgets a picture written anew, so that the next ask reads it again.
void forget(Game& game, const std::filesystem::path& picture);

} // namespace level_previews
