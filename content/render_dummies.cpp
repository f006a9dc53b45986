#include "content/render_dummies.hpp"

namespace {
constexpr double kNearlyInvisible = 0.0001;
constexpr int kLifetime = 2;
} // namespace

void ObjDummyRenderFireball::create() {
    image_alpha = kNearlyInvisible;
    alarm[0] = kLifetime;
    // The fireball dummy's row has no picture of its own: it draws the fireball's, once the game has it.
    if (sprite_index < 0) sprite_index = game().registry.spriteNumber("sprPlayerBullet1");
}

void ObjDummyRenderFireball::alarm0() { instanceDestroy(); }

void makeRenderDummies(GameObject& self, int dummyObject) {
    eng::World& w = self.world();
    if (w.exists(dummyObject)) return;
    if (const eng::Instance* hero = w.first(objPlayer)) w.instanceCreate(hero->x, hero->y, dummyObject);
    if (const eng::Instance* form = w.first(objPlayerPowerup1)) w.instanceCreate(form->x, form->y, dummyObject);
}
