#pragma once
// What kind of system the game runs on, and the display. The engine reports a Linux desktop with the real
// display here; tests set any kind and size, so that every branch of the game's rules can be run.
#include <string_view>

namespace eng {

enum class SystemKind { Windows, MacOS, Linux, IOS, Android, WindowsPhone, Windows8Store, WebBrowser };
enum class DeviceClass { Desktop, Phone, Tablet };

struct SystemInfo {
    SystemKind kind = SystemKind::Linux;
    DeviceClass device = DeviceClass::Desktop;
    int displayWidth = 1920;
    int displayHeight = 1080;

    // Windows, macOS and Linux: the drawn pointer, right click, key hints, the 1024 x 768 view.
    bool isDesktop() const {
        return kind == SystemKind::Windows || kind == SystemKind::MacOS || kind == SystemKind::Linux;
    }
    bool inBrowser() const { return kind == SystemKind::WebBrowser; }
};

std::string_view systemKindName(SystemKind kind);
bool parseSystemKind(std::string_view text, SystemKind& out); // "linux", "windows", "ios", ...

} // namespace eng
