#pragma once
// Version, system-dependent values, the object-name map and the save-problem notice.
#include "state/links.hpp"

#include <array>
#include <map>
#include <string>

struct PlatformState {
    std::string versionNumber = "1.0.12"; // shown by the help screen
    int tipOverlaySprite = 574;           // over the power-up tips: 574 (empty) on desktops, 516 (touch hint) elsewhere

    // The store page that the rate prompt opens, chosen by system (applySystemDefaults), and its sources.
    std::string rateLink{links::kRateLinkUnknown};
    std::string rateLinkGooglePlay{links::kRateGooglePlay};
    std::string rateLinkAppstore{links::kRateAppStore};
    std::string rateLinkMacAppstore{links::kRateMacAppStore};
    std::string rateLinkWindowsStore{links::kRateWindowsStore};
    std::string rateLinkWindowsPhoneStore{links::kRateWindowsPhoneStore};

    // Object name to object number, for every object below 16384; turns names in level files back into objects.
    // Filled once at start-up (buildObjectNameMap) and never changed.
    std::map<std::string, int> ds_obj_name;

    // Handles of the Windows 8 app-bar elements: [0] mute, [1] play, [2] pause; 0 for none.
    std::array<int, 3> win8Appbar{0, 0, 0};

    // Set once the player has been told that progress cannot be saved, so that the message shows once a run.
    bool saveProblemReported = false;
};
