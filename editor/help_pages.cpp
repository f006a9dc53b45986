// The nine pages of the help window. Each text starts with empty lines that leave room for the headline; the
// Enemies, Backgrounds and Publishing pages keep further lines empty or indented where their pictures stand.
#include "editor/help_window.hpp"

namespace {

// Moves the Backgrounds page's steps to the right of the icons drawn at the start of their lines (no-break
// spaces: the text layout drops ordinary spaces at the start of a line).
#define STEP_INDENT "\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0"

// The menu and the pages are both built from this table. The Welcome row has to stay first,
// because byCode falls back to row 0. The codes 1020, 1050 and 1080 are compared literally in
// drawPagePictures, whose pictures stand at fixed fractions of the view, so adding or dropping a
// line in those texts moves the words away from their pictures. The divisors set the boxes about
// 1/24 of the view height apart: in a view 720 high, 12 gives 60, 8 gives 90 and 6 gives 120,
// against a box height of 28.8.
const help_pages::Page kPages[] = {
    {1005, objLE_Help_Page_Start, "Welcome", 12, sprLE_HelpHeadlineWelcome,
     "##"
     "Welcome to the level editor of Tarnivo!#"
     "#"
     "Here you build levels of your own: lay out the ground,#"
     "bring the enemies back to where the hero once beat them,#"
     "scatter coins and hazards, dress the world up and pick#"
     "the sky behind it all. Then play it through in reverse,#"
     "just like the hero's own adventure.#"
     "#"
     "Try a level at any moment with the play button, and save#"
     "it when you are happy with it.#"
     "#"
     "Pick a topic in the menu on the left to learn more."},
    {1010, objLE_Help_Page_Platforms, "Platforms", 8, sprLE_HelpHeadlinePlatforms,
     "##"
     "Platforms are plain solid ground: the hero runs on them#"
     "and enemies walk along them.#"
     "#"
     "Pick a platform in the palette at the bottom of the screen,#"
     "then click in the level to place it. Click again to place#"
     "more of the same.#"
     "#"
     "A right click empties your hand, so you stop placing.#"
     "Hold the right button over placed platforms to erase them.#"
     "#"
     "Rest the pointer on an item of the palette for a moment#"
     "to read what it is."},
    {1020, objLE_Help_Page_Enemies, "Enemies", 6, sprLE_HelpHeadlineEnemies,
     "##"
     "Enemies are placed just like platforms: pick one in the#"
     "palette and click in the level. A right click empties#"
     "your hand; a right click on a placed enemy removes it,#"
     "and you can drag a placed enemy to a new spot.#"
     "#"
     "Remember that the story runs backwards: an enemy lying#"
     "defeated comes back to life as the hero passes it.#"
     "#"
     "The first item of the enemies is the turn-around block:#"
     "###"
     "An enemy that walks into it turns and walks back, so it#"
     "keeps to its patrol, as in the picture below:#"
     "#######"
     "The turn-around block is invisible when the level is played."},
    {1030, objLE_Help_Page_Misc, "Misc", 4.8, sprLE_HelpHeadlineMisc,
     "##"
     "The misc category holds the items that change the game:#"
     "coins and ghost coins, masks, spikes and other hazards,#"
     "mushrooms that bounce the hero, oil, mud, fragile ice#"
     "and the signs that turn the hero around.#"
     "#"
     "Rest the pointer on an item of the palette to read what#"
     "it does in a level.#"
     "#"
     "They are placed like everything else: pick an item and#"
     "click in the level. A right click empties your hand, and#"
     "a right click on a placed item removes it."},
    {1040, objLE_Help_Page_Decals, "Decorations", 4, sprLE_HelpHeadlineDecorations,
     "##"
     "Decorations make a level look alive: logs and tree stumps,#"
     "bushes, treasure, bones, snowmen, snails and much more.#"
     "#"
     "They are only for the eye: the hero runs past them and#"
     "nothing in the game touches them.#"
     "#"
     "Place them like everything else: pick one and click in the#"
     "level. A right click empties your hand, and a right click#"
     "on a placed decoration removes it."},
    {1050, objLE_Help_Page_Backgrounds, "Backgrounds", 3.435, sprLE_HelpHeadlineBackgrounds,
     "##" STEP_INDENT "1. The colour icon: choose the colour of the#" STEP_INDENT
     "sky in the menu at the bottom of the screen.#"
     "#"
     "#" STEP_INDENT "2. The layer icons: each layer holds one#" STEP_INDENT
     "picture. Choose a layer, then click a picture#" STEP_INDENT
     "to put it on that layer. Later layers are#" STEP_INDENT
     "drawn over the earlier ones, so the far hills#" STEP_INDENT "belong on an early layer.#"
     "#"
     "#" STEP_INDENT "3. The remove icon takes the picture off the#" STEP_INDENT
     "chosen layer. It is grayed while the layer#" STEP_INDENT "holds no picture.#"
     "#"
     "With the up and down arrows at the right you move the#"
     "picture of the chosen layer up or down in the level."},
    {1060, objLE_Help_Page_Settings, "Settings", 3.008, sprLE_HelpHeadlineSettings,
     "##"
     "The settings button opens the settings of the whole level.#"
     "Every change there is kept at once. It has five areas:#"
     "#"
     "Weather: no weather, rain, snow or acid rain.#"
     "#"
     "Player: the power-up the hero starts the level with.#"
     "#"
     "Level complete message: the words the player reads on#"
     "winning. Click the field, type your message, then click#"
     "anywhere else to keep it. A \\# in it starts a new line.#"
     "#"
     "Level complete icon: the picture beside the message;#"
     "the arrows step through the icons.#"
     "#"
     "Music: the track the level plays. The play button beside#"
     "a track lets you listen to it first; press it again to stop."},
    {1070, objLE_Help_Page_Controls, "Controls", 2.67, sprLE_HelpHeadlineControls,
     "##"
     "Left button: place the item in your hand, or drag an item.#"
     "Right button: remove an item, or empty your hand.#"
     "Middle button or Ctrl, held: move the camera.#"
     "Mouse wheel, or Ctrl with + and -: zoom in and out.#"
     "#"
     "Space: start and stop a playtest.#"
     "Shift: switch the grid on and off.#"
     "F: bring the camera back to the player.#"
     "F1: open this help.#"
     "S: open the level settings.#"
     "Escape: leave the editor.#"
     "#"
     "Rest the pointer on a button for a moment: most buttons#"
     "show a tooltip, with their key in brackets."},
    {1080, objLE_Help_Page_Publishing, "Publishing", 2.4, sprLE_HelpHeadlinePublishing,
     "#######"
     "The save level button opens the save dialog above. Type a#"
     "name for your level into its field, then choose:#"
     "###"
     "Save: keeps the level on this computer under that name.#"
     "###"
     "Save and publish: saves the level and shares it on the#"
     "Steam Workshop. This needs you to be logged into Steam.#"
     "#"
     "Play a saved level from the custom levels of the world#"
     "select, and open it again to edit it through LOAD LEVEL#"
     "in the editor's start menu."},
};

#undef STEP_INDENT

} // namespace

namespace help_pages {

// The loops that create, bind and destroy the menu entries run up to this number, as does the
// search in HelpMenuEntry::create, so a further row is picked up by all of them without a change
// there. The array's size is known at compile time; the cast turns the unsigned result into the
// int those loops count with.
int count() {
    return static_cast<int>(std::size(kPages));
}
// The index must lie between 0 and count() - 1. It counts rows and is not a page code: at(5) is
// the Backgrounds page, whose code is 1050. The reference points into constant data with static
// storage, so a caller may keep it instead of copying the page.
const Page& at(int index) {
    return kPages[index];
}

const Page& byCode(double code) {
    // The window keeps its page code as a double, and the int codes convert to double exactly, so
    // plain equality is enough: 1050.0 finds the sixth row, while 1050.5 or NaN finds none. The
    // search stops at the first match, so the codes have to be unique; a second row with a code
    // already in use would get its own menu entry, but a press on it would show the first row's
    // page.
    for (const Page& p : kPages)
        if (p.code == code) return p;
    // Giving back a real row lets callers use the result without a test: alarm1 copies its text
    // and headline and looks up its entry. A code such as 1090 would thus show the Welcome text,
    // but currentPage would keep 1090, which differs from the Welcome entry's 1005, so
    // drawSelector would mark nothing.
    return kPages[0];
}

} // namespace help_pages
