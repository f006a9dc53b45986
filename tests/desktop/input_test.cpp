// SDL's events reaching the game: keys and typed text, the mouse through the letterbox, the window's own keys
// (full screen, the screenshot key), a gamepad plugged in and out, and the browser's refusal of anything but a
// web address.
#include "platform/sdl/input_map.hpp"
#include "platform/sdl/sdl_services.hpp"
#include "tests/desktop/desktop_support.hpp"

namespace {

// Only the type, keycode and modifiers are filled in, so tests built on this exercise mapping by
// keycode, not by scancode.
SDL_Event keyEvent(Uint32 type, SDL_Keycode k, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    return e;
}

// The events are handed straight to the feeder, so this test needs neither SDL_Init nor a display.
// What the feeder collects is read after beginFrame, once for each batch of events.
TEST(DesktopInput, KeysMouseAndTheWindowsOwnKeys) {
    eng::Input input;
    desktop::InputFeeder feeder(input);
    int toggles = 0, screenshots = 0;
    feeder.onToggleFullScreen = [&] { ++toggles; };
    feeder.onScreenshotKey = [&] { ++screenshots; };
    // The height decides the scale: 1080 / 768 = 1.40625, so the picture is 1024 * 1.40625 = 1440
    // wide and (1920 - 1440) / 2 = 240 remains on each side.
    desktop::Letterbox box = desktop::fitPicture(1920, 1080, 1024, 768); // bars of 240 on the sides

    feeder.handle(keyEvent(SDL_KEYDOWN, SDLK_z), box);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 240 + 720, motion.motion.y = 540; // the middle of the picture
    feeder.handle(motion, box);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    // The pointer was last moved to the middle of the picture, so the port position of 0, 0
    // expected below must come from the click event itself.
    click.button.x = 240, click.button.y = 0;
    feeder.handle(click, box);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    feeder.handle(wheel, box);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "Olé");
    feeder.handle(text, box);
    input.beginFrame();
    // SDLK_z is the lower-case character, 122, while the game's code is the capital's, 90. Without
    // the mapping, Z would arrive as 122, which is the game's F11.
    EXPECT_TRUE(input.keyPressed(90));
    EXPECT_TRUE(input.mousePressed(eng::MouseButton::Left));
    EXPECT_NEAR(input.portX(), 0, 1e-9) << "the click at the picture's left edge";
    EXPECT_NEAR(input.portY(), 0, 1e-9);
    EXPECT_TRUE(input.wheelUp());
    EXPECT_EQ(input.keyboardString, "Olé");

    feeder.handle(keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), box);
    feeder.handle(keyEvent(SDL_KEYDOWN, SDLK_F11), box);
    feeder.handle(keyEvent(SDL_KEYDOWN, SDLK_F12), box);
    input.beginFrame();
    // Alt+Enter and F11 each toggle once, which makes two.
    EXPECT_EQ(toggles, 2);
    EXPECT_EQ(screenshots, 1);
    EXPECT_FALSE(input.keyPressed(13)) << "Alt+Enter belongs to the window, not to a dialog";
    EXPECT_TRUE(input.keyPressed(122)) << "F11 still reaches the game";
}

class DesktopGamepad : public desktoptest::SdlTest {};

TEST_F(DesktopGamepad, APadPluggedInAndOutMapsToTheGamesButtonsAndSticks) {
    // The result is a device index, negative on failure. This needs the game controller subsystem
    // that the fixture's SetUp starts.
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0 || !SDL_IsGameController(index)) GTEST_SKIP() << "no virtual pad: " << SDL_GetError();
    eng::Input input;
    desktop::InputFeeder feeder(input);
    desktop::Letterbox box;
    SDL_Event e;
    // The update turns the pad's current state into events and the loop hands them on, so a change
    // to the virtual pad reaches the feeder only after a pump, and the checks on input follow a
    // beginFrame as well.
    auto pump = [&] {
        SDL_GameControllerUpdate();
        while (SDL_PollEvent(&e)) feeder.handle(e, box);
    };
    pump();
    ASSERT_EQ(feeder.padsConnected(), 1);
    input.beginFrame();
    EXPECT_TRUE(input.gamepadConnected(0));

    // The test opens its own handle because the virtual setters take a joystick, not an index; it
    // is closed again before the pad is detached.
    SDL_Joystick* joy = SDL_JoystickOpen(index);
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    pump();
    input.beginFrame();
    EXPECT_TRUE(input.gamepadPressed(0, eng::gp::Face1));
    // The tolerance allows for either divisor: -32768 / 32767 is about -1.00003.
    EXPECT_NEAR(input.gamepadAxisValue(0, eng::gp::AxisLH), -1, 1e-3);
    EXPECT_TRUE(input.gamepadPressed(0, eng::gp::TriggerR)) << "a trigger pulled past half-way is a button";

    SDL_JoystickClose(joy);
    SDL_JoystickDetachVirtual(index);
    pump();
    input.beginFrame();
    EXPECT_EQ(feeder.padsConnected(), 0);
    EXPECT_FALSE(input.gamepadConnected(0));
}

// Only addresses that must be refused are tried, so a passing run opens no browser. The last one
// has an accepted scheme but contains a line break, so looking at the scheme alone is not enough.
TEST(DesktopBrowser, OpensOnlyWebAddresses) {
    desktop::SdlBrowser browser;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "", "https://a.example/\nx"})
        EXPECT_FALSE(browser.openUrl(bad)) << bad;
}

} // namespace
