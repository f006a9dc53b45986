#pragma once
// The settings' check-boxes, the erase-data button and the speedrunner tip's "don't show again" box. Every
// change is written to the save file's SETTINGS at once. The mute button is the pause bar's (play/pause_bar.hpp).
#include <string>

#include "menus/button_base.hpp"

// Writes one key of SETTINGS at once (open, write, close); a first failed write is told to the player.
void writeSetting(GameObject& self, const char* key, double value);

// A check-box of one setting: shows its global, flips it on a click unless the yes/no dialog or an erase answer
// is up, writes its key, then runs the box's own effect.
struct SettingCheckBox : ObjBtnChkParent {
    using ObjBtnChkParent::ObjBtnChkParent;

    struct Setting {
        double Global::*value;
        const char* key;
        const char* label;
    };
    virtual Setting setting() const = 0;
    virtual void afterToggle(bool /*on*/) {}
    // Whether a click changes the setting here (the full-screen box needs a window it can switch).
    virtual bool clickChanges() const { return true; }

    void create();
    void leftPressed();
    void draw();
};

struct ObjBtnChkFullscreen : SettingCheckBox {
    static constexpr int object = objBtnChkFullscreen;
    using SettingCheckBox::SettingCheckBox;
    Setting setting() const override { return {&Global::fullScreen, "FULLSCREEN", "fullscreen"}; }
    void afterToggle(bool on) override;
    bool clickChanges() const override;
    void create();
    void alarm0(); // follows a change of the window made elsewhere
};

struct ObjBtnChkTips : SettingCheckBox {
    static constexpr int object = objBtnChkTips;
    using SettingCheckBox::SettingCheckBox;
    Setting setting() const override { return {&Global::tooltips, "TOOLTIPS", "tool tips"}; }
};

struct ObjBtnChkGamepad : SettingCheckBox {
    static constexpr int object = objBtnChkGamepad;
    using SettingCheckBox::SettingCheckBox;
    Setting setting() const override { return {&Global::gamepadAuto, "GAMEPADAUTO", "auto connect gamepad"}; }
    void afterToggle(bool on) override;
    void create();
};

struct ObjBtnChkMusic : SettingCheckBox {
    static constexpr int object = objBtnChkMusic;
    using SettingCheckBox::SettingCheckBox;
    Setting setting() const override { return {&Global::musicOn, "MUSIC", "music"}; }
    void afterToggle(bool on) override;
};

struct ObjBtnChkSounds : SettingCheckBox {
    static constexpr int object = objBtnChkSounds;
    using SettingCheckBox::SettingCheckBox;
    Setting setting() const override { return {&Global::soundsOn, "SOUND", "sounds"}; }
};

// objEraseData: asks, through the yes/no dialog, whether to erase all saved data.
struct ObjEraseData : ObjBtnParent {
    static constexpr int object = objEraseData;
    using ObjBtnParent::ObjBtnParent;
    void create();
    void leftPressed();
};

// objBtnChkAlternative: "don't show again" on the speedrunner tip; always shows the current setting.
struct ObjBtnChkAlternative : GameObject {
    static constexpr int object = objBtnChkAlternative;
    using GameObject::GameObject;

    std::string myname;
    double myValue = 0;

    void create();
    void leftPressed();
    void draw();
};
