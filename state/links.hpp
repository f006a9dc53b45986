#pragma once
// Web addresses of the build: the game's store pages and the maker's pages. They are settings of a release, kept
// in one place; the game only chooses among them by system.
#include <string_view>

namespace links {
inline constexpr std::string_view kRateGooglePlay = "https://tarnivo.example/store/android";
inline constexpr std::string_view kRateAppStore = "https://tarnivo.example/store/ios";
inline constexpr std::string_view kRateMacAppStore = "https://tarnivo.example/store/macos";
inline constexpr std::string_view kRateWindowsStore = "https://tarnivo.example/store/windows8";
inline constexpr std::string_view kRateWindowsPhoneStore = "https://tarnivo.example/store/windowsphone";
inline constexpr std::string_view kContact = "https://tarnivo.example/contact";
inline constexpr std::string_view kPrivacy = "https://tarnivo.example/privacy";
// What global.rateLink holds on a system without a known rating page; the rate prompt then opens nothing.
inline constexpr std::string_view kRateLinkUnknown = "not determined";
} // namespace links
