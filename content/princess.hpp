#pragma once
// objZevorodu, the princess of the story's two rescue scenes.
//
// In the prologue's last room (played forwards) the hero walks up to her: 380 px before her she speaks, then
// he answers, and from x 1544 on he carries her overhead out of the room, where the game congratulates the
// player and the credits follow. In the reverse rescue the same scene runs backwards: the hero starts with her
// overhead, she tells the player that the game now runs in reverse (at frame 18), and he sets her down where
// he once picked her up, at x 1544, lifting her again if he is pushed back right of it.
//
// `dialogue` counts the scene down: 3 before her line, 2 after it, 1 after the hero's; the congratulation
// takes it to 0, and the reverse message sets it to 0. The dialog reads it (CountsDialogue).
#include "platform/art/rig.hpp"
#include "play/tip_dialog.hpp"
#include "state/game_object.hpp"

struct ObjZevorodu : GameObject, CountsDialogue {
    static constexpr int object = objZevorodu;
    using GameObject::GameObject;

    void create();
    void step();
    void alarm0(); // the message that reverse play begins

  private:
    void carry(eng::Instance& hero, bool carried);
    void speak(const eng::Instance& hero);
};

// Where the hero picks her up in the forward scene and sets her down in the reverse one.
inline constexpr double kZevoroduCarryX = 1544;

// Her looks on the rig: a tomato-red gown with a leafy green collar, and a golden crown.
art::Look zevoroduLook();
void registerPrincessArt();
