// Every text the game lays out in a panel or a dialog stays inside it, with a margin from its border: the
// popups of the menus, the yes/no dialogs, the achievements' descriptions, the result screen, the tip and boss
// dialogs and the time paradox's dialog. The headless engine measures text with the same letters the window
// draws, so what fits here fits on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/art/letters.hpp"
#include "platform/engine/registry.hpp"
#include "tests/menus/menu_popup_fixture.hpp"
#include "play/tip_dialog.hpp"
#include "results/achievement_toast.hpp"
#include "tests/results/result_fixture.hpp"

namespace {

struct Box {
    double l = 0, t = 0, r = 0, b = 0;
    bool contains(double x, double y) const { return x >= l && x <= r && y >= t && y <= b; }
    bool holds(const Box& in, double margin) const {
        return in.l >= l + margin && in.r <= r - margin && in.t >= t + margin && in.b <= b - margin;
    }
};

std::ostream& operator<<(std::ostream& o, const Box& b) {
    return o << "(" << b.l << ", " << b.t << ")-(" << b.r << ", " << b.b << ")";
}

// Records, for one frame, where the panels were drawn and where each text's letters are.
struct PanelsAndTexts : eng::Renderer {
    std::set<int> panelSprites;
    std::vector<Box> panels;
    struct Text {
        std::string text;
        Box ink;
    };
    std::vector<Text> texts;

    void beginFrame(int, bool) override {
        panels.clear();
        texts.clear();
    }
    void drawSprite(int sprite, int, double x, double y, double xs, double ys, double, int, double) override {
        const eng::SpriteInfo* s = registry_->sprite(sprite);
        if (!panelSprites.count(sprite) || !s) return;
        // The panels are painted 4 pixels in from their picture's edges.
        panels.push_back({x + (4 - s->xorigin) * xs, y + (4 - s->yorigin) * ys, x + (s->width - 4 - s->xorigin) * xs,
                          y + (s->height - 4 - s->yorigin) * ys});
    }
    void drawSpriteStretched(int sprite, int, double x, double y, double w, double h, int, double) override {
        if (panelSprites.count(sprite)) panels.push_back({x, y, x + w, y + h});
    }
    void drawText(double x, double y, const std::vector<std::string>& lines, const eng::TextStyle& st) override {
        const eng::FontInfo* f = registry_->font(st.font);
        const double size = f ? f->size : 16;
        const art::LetterStyle letters = art::textStyle(size, f && f->bold);
        const double step = st.separation > 0 ? st.separation : lineHeight(st.font), lineH = lineHeight(st.font);
        const double ink = letters.height + letters.stroke, n = static_cast<double>(lines.size());
        double oy = st.valign == eng::VAlign::Middle ? -step * n / 2 : st.valign == eng::VAlign::Bottom ? -step * n : 0;
        std::string all;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            all += (i ? "#" : "") + lines[i];
            if (lines[i].find_first_not_of(' ') == std::string::npos) continue;
            const double w = lineWidth(st.font, lines[i]);
            const double ox = st.halign == eng::HAlign::Center ? -w / 2 : st.halign == eng::HAlign::Right ? -w : 0;
            const double ly = oy + step * static_cast<double>(i) + (lineH - ink) / 2;
            Box b{x + ox * st.xscale, y + ly * st.yscale, x + (ox + w) * st.xscale, y + (ly + ink) * st.yscale};
            texts.push_back({lines[i], b});
        }
    }
};

constexpr double kMargin = 16; // from a panel's outer edge: its border (8 px at most) and 8 px of room

// Every text whose first letter lies on a drawn panel lies wholly inside it, the margin kept; returns how many
// texts were checked.
int expectTextsFit(const PanelsAndTexts& drawn, const std::string& where, double margin = kMargin) {
    int checked = 0;
    for (const auto& text : drawn.texts) {
        const auto panel = std::find_if(drawn.panels.rbegin(), drawn.panels.rend(),
                                        [&](const Box& p) { return p.contains(text.ink.l, text.ink.t); });
        if (panel == drawn.panels.rend()) continue;
        ++checked;
        EXPECT_TRUE(panel->holds(text.ink, margin))
            << where << ": \"" << text.text << "\" at " << text.ink << " in the panel " << *panel;
    }
    return checked;
}

// A menu room with one popup made in it, drawn once it has grown.
struct PopupCase {
    const char* name;
    int room;
    const char* object;
    std::vector<const char*> panels;
    int newWorld = 0; // the news the new-world popup tells: 1 a new world, 5 the game won
};

TEST(PanelTextFit, ThePopupsAndDialogsKeepTheirTextsInside) {
    const PopupCase cases[] = {
        {"the help", rooMenuMain, "objScreenHelp", {"sprScreenHelpDesktop"}},
        {"the locked bonus world", rooMenuLevelWorldBonus, "objScreenBonusInfo1", {"sprScreenNewWorld"}},
        {"a new world", rooMenuLevelsWorld2, "objScreenNewWorld", {"sprScreenNewWorld"}, 1},
        {"the game unbeaten", rooMenuLevelsWorld1, "objScreenNewWorld", {"sprScreenNewWorld"}, 5},
        {"the speedrunner tip", rooMenuLevelWorldBonus, "objScreenTipSpeedrunner", {"sprScreenWarningEraseData"}},
        {"erasing the data", rooMenuSettings, "objScreenWarningEraseData", {"sprScreenWarningEraseData"}},
        {"leaving the editor", rooLE_Small, "objScreenWarningEraseData", {"sprScreenWarningEraseData"}},
        {"the rating", rooMenuLevelsWorld1, "objScreenWarningEraseData", {"sprScreenWarningEraseData"}},
        {"deleting a level", rooMenuLevelWorldCustom, "objScreenWarningEraseData", {"sprScreenWarningEraseData"}},
        {"the data erased", rooMenuSettings, "objScreenDataErased", {"sprScreenEraseAnswer"}},
        {"no data found", rooMenuSettings, "objScreenDataNotFound", {"sprScreenEraseAnswer"}},
    };
    for (const PopupCase& c : cases) {
        popuptest::MenuRoom t;
        t.startIn(c.room);
        Global& g = t.global();
        g.newWorldUnlocked = c.newWorld;
        g.gameCompleted = c.newWorld == 5 ? 1 : 0;
        g.customLevelToDelete = (g.steamUserdataPath / (g.customLevelsPrefix + "my castle.ini")).string();
        const eng::Registry& reg = t.game.game->registry;
        PanelsAndTexts drawn;
        for (const char* p : c.panels) drawn.panelSprites.insert(reg.spriteNumber(p));
        t.world().instanceCreate(512, 384, reg.objectNumber(c.object));
        t.runFrames(40);
        t.world().setRenderer(&drawn);
        t.runFrames(1);
        t.world().setRenderer(nullptr);
        EXPECT_GT(expectTextsFit(drawn, c.name), 0) << c.name << ": no text was drawn on its panel";
    }
}

// The achievements screen's description panel, with each achievement's title and description shown.
TEST(PanelTextFit, EveryAchievementsDescriptionStaysInItsPanel) {
    resulttest::ResultGame t;
    t.startIn(rooMenuMain);
    t.world().roomGoto(rooMenuAchievements);
    t.runTo(t.world().frame() + 60);
    PanelsAndTexts drawn;
    drawn.panelSprites.insert(sprScreenNewWorld);
    const eng::Registry& reg = t.game->registry;
    for (int object = objBtnAchBSoD; object <= objBtnAchCompletionist; ++object) {
        eng::Instance* button = t.world().first(object);
        ASSERT_NE(button, nullptr) << reg.object(object)->name;
        t.world().setMousePosition(button->x, button->y);
        t.world().input.mouseDown(eng::MouseButton::Left);
        t.runTo(t.world().frame() + 1);
        t.world().input.mouseUp(eng::MouseButton::Left);
        t.world().setRenderer(&drawn);
        t.runTo(t.world().frame() + 1);
        t.world().setRenderer(nullptr);
        EXPECT_GE(expectTextsFit(drawn, reg.object(object)->name), 2) << reg.object(object)->name;
    }
}

} // namespace

// The bosses' speeches as their levels' replays meet them, and the result screen that ends each of those levels.
TEST(PanelTextFit, TheBossesSpeechesAndTheResultScreenStayInTheirPanels) {
    for (const char* room : {"rooW1_Boss", "rooW1_BossPre", "rooW2_Boss", "rooW3_Boss"}) {
        resulttest::ResultGame t;
        t.playReplay(room);
        PanelsAndTexts drawn;
        drawn.panelSprites = {sprDiagInfoBox, sprScreenWin};
        int speeches = 0, results = 0;
        long buttonsAt = -1; // the frame the result screen's buttons came, which then grow for a while
        std::string lastSpeech;
        while (t.world().frame() < 3000 && results == 0) {
            t.world().setRenderer(&drawn);
            t.runTo(t.world().frame() + 1);
            t.world().setRenderer(nullptr);
            const auto* dialog = t.world().first<ObjDiagInfo>();
            if (dialog && dialog->sprite_index == sprDiagInfoBox && dialog->mymessage != lastSpeech) {
                lastSpeech = dialog->mymessage;
                speeches += expectTextsFit(drawn, std::string(room) + " speech") > 0;
            }
            if (buttonsAt < 0 && t.world().exists(objBtnNextLevel)) buttonsAt = t.world().frame();
            if (buttonsAt >= 0 && t.world().frame() == buttonsAt + 40) // the three lines and the keys' letters
                results += expectTextsFit(drawn, std::string(room) + " result screen") >= 6;
        }
        EXPECT_GT(speeches, 0) << room << ": no speech was seen";
        if (std::string(room) != "rooW1_BossPre") {
            EXPECT_EQ(results, 1) << room << ": no result screen was seen";
        }
    }
}

// The toast of an achievement won with the game (its label and title inside its banner) and the news of the game
// won, which come together: the toast at rest stays clear of the news' panel.
TEST(PanelTextFit, TheAchievementToastKeepsItsTextsAndStaysClearOfTheNews) {
    popuptest::MenuRoom t;
    t.startIn(rooMenuLevelsWorld3);
    Global& g = t.global();
    g.gameCompleted = 1;
    g.newWorldUnlocked = 5;
    t.world().instanceCreate(512, 384, objScreenNewWorld);
    showAchievementToast(*t.game.game, "vuzud azuvizov", sprAchPicChiliColumbus);
    t.runFrames(40); // the toast has slid down and rests
    PanelsAndTexts drawn;
    drawn.panelSprites = {sprDiagAchievement, sprScreenNewWorld};
    t.world().setRenderer(&drawn);
    t.runFrames(1);
    t.world().setRenderer(nullptr);
    ASSERT_EQ(drawn.panels.size(), 2u);
    EXPECT_GE(expectTextsFit(drawn, "the toast and the news"), 5);
    const Box& a = drawn.panels[0];
    const Box& b = drawn.panels[1];
    EXPECT_TRUE(a.b < b.t || b.b < a.t || a.r < b.l || b.r < a.l) << "the panels " << a << " and " << b << " overlap";
}

// A level grid of won levels: every tile's number and best time stand inside the tile, the pulsing level-30
// tile's time included.
TEST(PanelTextFit, EveryLevelTilesNumberAndTimeStandInsideIt) {
    popuptest::MenuRoom t;
    std::string score = "[SCORE]\n", open = "[LEVELS]\n";
    for (int level = 1; level <= 30; ++level) {
        const std::string key = "W1_Level" + std::to_string(level);
        score += key + "=" + std::to_string(level % 4) + "\n" + key + "_Time=" + std::to_string(60 + level) + "\n";
        open += key + "=1\n";
    }
    std::ofstream(t.saveFile()) << score << open;
    t.game.game->startInRoom(rooMenuLevelsWorld1);
    t.runFrames(120); // the tiles have popped in
    PanelsAndTexts drawn;
    drawn.panelSprites = {sprBtnChooseLevel};
    t.world().setRenderer(&drawn);
    t.runFrames(1);
    t.world().setRenderer(nullptr);
    EXPECT_EQ(drawn.panels.size(), 30u);
    // The tiles' own rim is thin: the letters keep 2 pixels from the tile's edge.
    EXPECT_EQ(expectTextsFit(drawn, "world 1's grid", 2), 60) << "a number and a time on every tile";
}

// In a new game only level 30 is open, and its tile pulses: its time stays on its face as the face shrinks.
TEST(PanelTextFit, ThePulsingTilesTimeStaysOnItsFace) {
    popuptest::MenuRoom t;
    t.game.game->startInRoom(rooMenuLevelsWorld1);
    t.runFrames(60);
    PanelsAndTexts drawn;
    drawn.panelSprites = {sprBtnChooseLevel};
    int checked = 0;
    for (int f = 0; f < 180; ++f) { // more than one pulse
        t.world().setRenderer(&drawn);
        t.runFrames(1);
        t.world().setRenderer(nullptr);
        checked += expectTextsFit(drawn, "the pulsing level-30 tile", 2);
    }
    EXPECT_EQ(checked, 2 * 180);
}
