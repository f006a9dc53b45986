#include "platform/services/screenshot_service.hpp"

#include <string>
#include <system_error>

namespace eng {

namespace {

// Keeps the picture inside its folder whatever the stem holds.
std::string cleanStem(std::string_view stem) {
    std::string clean;
    for (char c : stem) {
        const bool leavesFolder = c == '/' || c == '\\' || c == ':';
        const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        if (!leavesFolder && !control) clean += c;
    }
    if (clean.empty() || clean.find_first_not_of('.') == std::string::npos) return "screenshot";
    return clean;
}

enum class Place { Free, Taken, Unknown };

// Taken also when it is a dangling link: writing through it would land somewhere else. Unknown when the folder
// cannot be looked into (no access). A missing folder, or a file where the folder should be, leaves the name free:
// the save that follows fails and overwrites nothing.
Place placeOf(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return Place::Free;
    if (error) return Place::Unknown;
    return Place::Taken;
}

} // namespace

std::filesystem::path freeScreenshotPath(const std::filesystem::path& folder, std::string_view stem) {
    const std::string name = cleanStem(stem);
    auto candidate = folder / (name + ".png");
    constexpr int kMostCandidates = 1'000'000;
    for (int n = 2; n <= kMostCandidates; ++n) {
        const Place place = placeOf(candidate);
        if (place == Place::Free) return candidate;
        if (place == Place::Unknown) return {};
        candidate = folder / (name + "_" + std::to_string(n) + ".png");
    }
    return {};
}

} // namespace eng
