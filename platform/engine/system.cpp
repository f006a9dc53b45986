/*
 * Maps each system kind to its lowercase name and back by scanning one shared table, so a name
 * given by one direction is understood by the other.
 */
#include "platform/engine/system.hpp"

#include <array>
#include <utility>

namespace eng {

namespace {
constexpr std::array<std::pair<SystemKind, std::string_view>, 8> kNames{{
    {SystemKind::Windows, "windows"},
    {SystemKind::MacOS, "macos"},
    {SystemKind::Linux, "linux"},
    {SystemKind::IOS, "ios"},
    {SystemKind::Android, "android"},
    {SystemKind::WindowsPhone, "windowsphone"},
    {SystemKind::Windows8Store, "windows8"},
    {SystemKind::WebBrowser, "browser"},
}};
} // namespace

std::string_view systemKindName(SystemKind kind) {
    for (auto& [k, name] : kNames)
        if (k == kind) return name;
    return "linux";
}

// The match is exact and case-sensitive; `out` keeps its value when no name fits.
bool parseSystemKind(std::string_view text, SystemKind& out) {
    for (auto& [k, name] : kNames)
        if (name == text) {
            out = k;
            return true;
        }
    return false;
}

} // namespace eng
