#pragma once
// The Windows 8 store's system services that the game uses: the settings charm, the search, the app bar and
// the live tile with its badge. They exist only on that system; everywhere else the null service takes them.
#include "platform/services/answer_queue.hpp"

#include <string>
#include <vector>

namespace eng {

// One app-bar element, as the app bar takes it.
struct AppBarElement {
    std::string kind;    // "button"
    std::string icon;    // "mute", "play", "pause"
    std::string label;   // "Mute/Unmute Music"
    std::string section; // "global" or "selection"
    std::string tooltip; // "Toggle the music on or off"
    std::string action;  // the game's name of what a press runs ("scrMuteUnmute"), handed back on a press
};

// The live tile's content.
struct LiveTile {
    std::string templateName;  // "tileWideImageAndText01"
    std::string tag;           // "wide1"
    std::string text;          // the tile's text
    std::string image;         // the image address ("ms-appx:///" + file name)
    double expirySeconds = 10; // the tile falls back to its default this long after it was sent
};

// A press on an app-bar element arrives as an answer of type "win8_appbar": reals "handle", strings "action".
class Win8StoreService : public AnswerSource {
  public:
    // Adds an entry to the settings charm that opens `link` in the browser when chosen. At game start.
    virtual void addCharmEntry(const std::string& label, const std::string& link) = 0;
    // Switches the system search on with these suggestions (game start), or off (the first room after it).
    virtual void enableSearch(const std::vector<std::string>& suggestions) = 0;
    virtual void disableSearch() = 0;
    // Switches the app bar on; done once per room before its elements are added.
    virtual void enableAppBar() = 0;
    // Adds an element to the app bar and returns its handle (from 1; 0 where there is no app bar).
    virtual int appBarAdd(const AppBarElement& element) = 0;
    // Removes an element by handle; a handle already removed, or unknown, changes nothing.
    virtual void appBarRemove(int handle) = 0;
    // Sends the live tile (sent again every few frames while a room runs, so that it stays up).
    virtual void liveTileUpdate(const LiveTile& tile) = 0;
    // Sets the tile's badge ("paused"), or clears it.
    virtual void setBadge(const std::string& badge) = 0;
    virtual void clearBadge() = 0;
};

} // namespace eng
