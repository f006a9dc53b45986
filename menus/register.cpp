// Binds this folder's objects to their rows: one line an object that has behaviour of its own.
#include "menus/checkboxes.hpp"
#include "menus/headlines.hpp"
#include "menus/popup_art.hpp"
#include "menus/popups.hpp"
#include "menus/button_base.hpp"
#include "menus/backdrop.hpp"
#include "menus/level_buttons.hpp"
#include "menus/menu_art.hpp"
#include "menus/nav_buttons.hpp"
#include "menus/world_tiles.hpp"
#include "menus/vk_mask_jump.hpp"
#include "menus/yes_no.hpp"
#include "state/registration.hpp"

// Each call pairs a struct with an object id and that id's own name as text. Keep the two spelled
// alike: world_tiles.cpp asks for several of these objects by the text, for example
// "objScreenNewWorld" in the bonus menu's click tests.
void registerMenuObjects(eng::Registry& registry) {
    eng::bindObject<ObjVKMaskJump>(registry, objVKMaskJump, "objVKMaskJump");
    eng::bindObject<ObjBtnParent>(registry, objBtnParent, "objBtnParent");
    eng::bindObject<ObjBtnChkParent>(registry, objBtnChkParent, "objBtnChkParent");
    // Every level button is this one struct: the buttons differ only by their row of the level table.
    eng::bindObject<ObjBtnChooseLevelParent>(registry, objBtnChooseLevelParent, "objBtnChooseLevelParent");
    registerMenuArt();
    eng::bindObject<ObjMenuBackdrop>(registry, objMenuBackdrop, "objMenuBackdrop");
    eng::bindObject<ObjMenuGridTitle>(registry, objMenuGridTitle, "objMenuGridTitle");
    // The main menu's fade buttons differ only by their room.
    eng::bindObject<ObjBtnPlay>(registry, objBtnPlay, "objBtnPlay");
    eng::bindObject<ObjBtnHelp>(registry, objBtnHelp, "objBtnHelp");
    // The id is an argument of its own because one struct may serve several objects: these four
    // lines name the same struct and differ only in id and text.
    eng::bindObject<ObjMenuFadeButton>(registry, objBtnSettings, "objBtnSettings");
    eng::bindObject<ObjMenuFadeButton>(registry, objBtnAchievements, "objBtnAchievements");
    eng::bindObject<ObjMenuFadeButton>(registry, objBtnInfo, "objBtnInfo");
    eng::bindObject<ObjMenuFadeButton>(registry, objBtnLevelEditor, "objBtnLevelEditor");
    eng::bindObject<ObjBtnExitGame>(registry, objBtnExitGame, "objBtnExitGame");
    eng::bindObject<ObjBtnBack>(registry, objBtnBack, "objBtnBack");
    eng::bindObject<ObjBtnBackCredits>(registry, objBtnBackCredits, "objBtnBackCredits");
    eng::bindObject<ObjBtnEndComic>(registry, objBtnEndComic, "objBtnEndComic");
    eng::bindObject<ObjBtnSocial>(registry, objBtnSocialWebsite, "objBtnSocialWebsite");
    eng::bindObject<ObjBtnSocial>(registry, objBtnSocialFacebook, "objBtnSocialFacebook");
    eng::bindObject<ObjBtnSocial>(registry, objBtnSocialTwitter, "objBtnSocialTwitter");
    eng::bindObject<ObjBtnSocial>(registry, objBtnSocialYoutube, "objBtnSocialYoutube");
    // World tiles: worlds 1 to 3 are their parent's struct (they differ only by their row).
    eng::bindObject<ObjBtnChooseWorldParent>(registry, objBtnChooseWorldParent, "objBtnChooseWorldParent");
    // Has its own struct because create, alarm0 and leftPressed differ from the parent tile's;
    // step, draw and animationEnd are inherited.
    eng::bindObject<ObjBtnChooseWorld5>(registry, objBtnChooseWorld5, "objBtnChooseWorld5");
    // Derives from world 5's tile but empties alarm0, so that of the two tiles in the bonus menu
    // only world 5's opens the locked notice.
    eng::bindObject<ObjBtnChooseWorldSpeedrunner1>(registry, objBtnChooseWorldSpeedrunner1,
                                                   "objBtnChooseWorldSpeedrunner1");
    // ObjBtnWorldLink's own object constant names objBtnBonusWorlds alone, yet the struct is bound
    // to two ids. At run time object_index tells the two tiles apart, for their table row and for
    // the pulse.
    eng::bindObject<ObjBtnWorldLink>(registry, objBtnBonusWorlds, "objBtnBonusWorlds");
    eng::bindObject<ObjBtnWorldLink>(registry, objBtnChooseCustom, "objBtnChooseCustom");
    registerPopupArt();
    eng::bindObject<ObjScreenNewWorld>(registry, objScreenNewWorld, "objScreenNewWorld");
    eng::bindObject<ObjScreenHelp>(registry, objScreenHelp, "objScreenHelp");
    // ObjBtnChooseWorld5::alarm0 looks this object up by its text and opens no notice when the
    // lookup gives a negative id.
    eng::bindObject<ObjScreenBonusInfo1>(registry, objScreenBonusInfo1, "objScreenBonusInfo1");
    // In the bonus menu this popup creates objBtnOk and objBtnChkAlternative itself once its grow
    // animation ends, so it depends on both of those bindings too.
    eng::bindObject<ObjScreenTipSpeedrunner>(registry, objScreenTipSpeedrunner, "objScreenTipSpeedrunner");
    // Creating either of the two erase answers destroys the yes/no dialog with its Yes and No
    // buttons, and adds an objBtnOk if none exists.
    eng::bindObject<ObjScreenDataErased>(registry, objScreenDataErased, "objScreenDataErased");
    eng::bindObject<ObjScreenDataNotFound>(registry, objScreenDataNotFound, "objScreenDataNotFound");
    // One OK serves the two erase answers and the speedrunner tip; it starts a run only if a tip
    // existed when it was pressed.
    eng::bindObject<ObjBtnOk>(registry, objBtnOk, "objBtnOk");
    eng::bindObject<ObjScreenWarningEraseData>(registry, objScreenWarningEraseData, "objScreenWarningEraseData");
    eng::bindObject<ObjBtnYes>(registry, objBtnYes, "objBtnYes");
    eng::bindObject<ObjBtnNo>(registry, objBtnNo, "objBtnNo");
    eng::bindObject<ObjHeadline1>(registry, objHeadline1, "objHeadline1");
    eng::bindObject<ObjHeadlineOptions>(registry, objHeadlineOptions, "objHeadlineOptions");
    eng::bindObject<ObjHeadlineAchievements>(registry, objHeadlineAchievements, "objHeadlineAchievements");
    eng::bindObject<ObjBtnChkFullscreen>(registry, objBtnChkFullscreen, "objBtnChkFullscreen");
    eng::bindObject<ObjBtnChkTips>(registry, objBtnChkTips, "objBtnChkTips");
    eng::bindObject<ObjBtnChkGamepad>(registry, objBtnChkGamepad, "objBtnChkGamepad");
    eng::bindObject<ObjBtnChkMusic>(registry, objBtnChkMusic, "objBtnChkMusic");
    eng::bindObject<ObjBtnChkSounds>(registry, objBtnChkSounds, "objBtnChkSounds");
    eng::bindObject<ObjEraseData>(registry, objEraseData, "objEraseData");
    eng::bindObject<ObjBtnChkAlternative>(registry, objBtnChkAlternative, "objBtnChkAlternative");
}
