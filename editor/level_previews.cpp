/*
 * Finds the picture that goes with a level file and turns it into a sprite at run time. spriteFor
 * works out the path, looks it up in customLevelPreviews and reads the file only on a miss. A
 * failure is not stored, so a picture that turns up later is found by a later call.
 */
#include "editor/level_previews.hpp"

#include <fstream>

#include "platform/data/files.hpp"
#include "state/game.hpp"

namespace level_previews {

namespace {

constexpr int kFirstPreviewSprite = 9000; // above every painted sprite's number
constexpr int kLargestSide = 4096;

} // namespace

std::filesystem::path picturePath(const std::filesystem::path& workingFolder, const std::string& levelPath,
                                  const std::string& prefix) {
    const std::string stem = std::filesystem::path(levelPath).stem().string();
    if (stem.size() <= prefix.size() || stem.compare(0, prefix.size(), prefix) != 0) return {};
    std::string label = stem.substr(prefix.size());
    const std::size_t cut = label.find('_');
    if (cut == std::string::npos) return {};
    // Only the first underscore goes: with prefix "p_", "p_ann_my_cave.ini" has the label
    // "ann_my_cave" and gives "p_annmy_cave.png".
    label.erase(cut, 1);
    return workingFolder / (prefix + label + ".png");
}

std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& file) {
    if (!eng::files::canRead(file, 64u << 20)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(head, head + 8, kSignature) || !std::equal(head + 12, head + 16, "IHDR")) return std::nullopt;
    auto big = [&](int at) {
        return (long(head[at]) << 24) | (long(head[at + 1]) << 16) | (long(head[at + 2]) << 8) | long(head[at + 3]);
    };
    // The header stores both numbers with the high byte first: 00 00 02 80 is 640. Where long has
    // 32 bits, a set top bit gives a negative value, which the test for less than 1 refuses.
    const long w = big(16), h = big(20);
    if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide) return std::nullopt;
    return std::pair{int(w), int(h)};
}

int spriteFor(Game& game, const std::string& levelPath) {
    const std::filesystem::path picture =
        picturePath(game.world.dataFolder, levelPath, game.global.customLevelsPrefix);
    if (picture.empty()) return -1;
    auto& known = game.global.customLevelPreviews;
    if (auto it = known.find(picture.string()); it != known.end()) return it->second;
    const auto size = pngSize(picture);
    if (!size) return -1;
    eng::SpriteInfo info;
    // forget drops the path but leaves this counter alone, so a picture read again gets a new
    // sprite number.
    info.number = kFirstPreviewSprite + static_cast<int>(game.global.customLevelPreviewsMade++);
    info.name = "preview " + picture.filename().string();
    info.width = size->first;
    info.height = size->second;
    info.bboxRight = -1; // no mask: a picture to look at
    game.registry.addSprite(info);
    game.world.renderer().loadPicture(info.number, picture);
    known[picture.string()] = info.number;
    return info.number;
}

void forget(Game& game, const std::filesystem::path& picture) { game.global.customLevelPreviews.erase(picture.string()); }

} // namespace level_previews
