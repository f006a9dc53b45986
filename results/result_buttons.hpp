#pragma once
// The result screens' buttons besides Menu (btn_menu.hpp): Retry plays the room again, Next goes on to the next
// level; the custom trio does the same for the custom levels (Next plays the next level file of the browser's
// list, Menu returns to the browser). Each is made hidden and grows in with its screen; its key and gamepad
// button work from its creation on, a click on Retry or Menu only from 5 frames after it (so that the click
// that won the level cannot press it).
//
//   Retry  R  right shoulder      Menu  M  left trigger      Next  Z  right trigger, right mouse button
#include <string>

#include "menus/button_base.hpp"

// What the result buttons share: the key hint under their picture. The button base puts their own picture back
// when the grow-in ends.
struct ResultButton : ObjBtnParent {
    using ObjBtnParent::ObjBtnParent;

    void draw();

  protected:
    // Made hidden and still; `clickDelay` frames before a click can press it (0: at once).
    void setUp(int sprite, int clickDelay);
    // The key hint's letter and its gamepad label.
    virtual const char* hintKey() const = 0;
    virtual const char* hintPad() const = 0;
    // Keyboard shortcuts exist on the desktop systems and the Windows 8 store build.
    bool hasKeyboard() const;
    bool keyOrPad(int key, int padButton, bool padAllowed) const;
};

// Retry, of either screen.
struct RetryButton : ResultButton {
    using ResultButton::ResultButton;

    bool screenSeen = false; // its screen has been up: the button goes once it has closed

    void create();
    void step();
    void endStep();
    void alarm0(); // the click area switches on
    void leftPressed();

  protected:
    virtual int screen() const = 0; // the screen that it closes and without which it goes
    const char* hintKey() const override { return "R"; }
    const char* hintPad() const override { return "RB"; }
};

struct ObjBtnRetry : RetryButton {
    static constexpr int object = objBtnRetry;
    using RetryButton::RetryButton;

  protected:
    int screen() const override { return objScreenWin; }
};

struct ObjBtnRetryCustom : RetryButton {
    static constexpr int object = objBtnRetryCustom;
    using RetryButton::RetryButton;

  protected:
    int screen() const override { return objScreenWinCustom; }
};

struct ObjBtnMenuCustom : ResultButton {
    static constexpr int object = objBtnMenuCustom;
    using ResultButton::ResultButton;

    void create();
    void step();
    void endStep();
    void alarm0();
    void leftPressed();

  protected:
    void press(bool byClick);
    const char* hintKey() const override { return "M"; }
    const char* hintPad() const override { return "LT"; }
};

struct ObjBtnNextLevel : ResultButton {
    static constexpr int object = objBtnNextLevel;
    using ResultButton::ResultButton;

    void create();
    void step();
    void leftPressed();

  protected:
    void press();
    const char* hintKey() const override { return "Z"; }
    const char* hintPad() const override { return "RT"; }
};

struct ObjBtnNextLevelCustom : ResultButton {
    static constexpr int object = objBtnNextLevelCustom;
    using ResultButton::ResultButton;

    std::string levelname; // the level file that Next opens

    void create();
    void step();
    void leftPressed();

  protected:
    void press();
    const char* hintKey() const override { return "Z"; }
    const char* hintPad() const override { return "RT"; }
};

// Clears what the custom-level browser keeps of its list, as leaving to the browser does.
void clearCustomPlaylist(Global& global);

void registerResultButtons(eng::Registry& registry);
