#pragma once
// Weather drops. Time runs backwards, so drops rise from below and fly up and to the right (in the forward story
// room the rain falls). Each drop is removed 30 frames after it has left the top of the view or of the room.
// Snow and acid drops are kinds of objRainDrop, so that every count of rain drops (the spawner's cap
// global.maxrain) counts every kind of drop.
#include "state/game_object.hpp"

struct ObjRainDrop : GameObject {
    static constexpr int object = objRainDrop;
    using GameObject::GameObject;

    void create();
    void outsideView();
    void outsideRoom();
    void alarm0(); // removes itself
    void draw();   // a streak along its way (a flake for snow), bigger than its shape so that it reads

  protected:
    virtual int streakSprite() const { return sprWeatherRain; }
    // Whether this drop falls, as the rain of the forward story room does.
    virtual bool falls() const;
    void leaveWhen(bool gone);
};

struct ObjSnowDrop : ObjRainDrop {
    static constexpr int object = objSnowDrop;
    using ObjRainDrop::ObjRainDrop;

    void create();

  protected:
    int streakSprite() const override { return sprWeatherSnow; }
};

struct ObjAcidDrop : ObjRainDrop {
    static constexpr int object = objAcidDrop;
    using ObjRainDrop::ObjRainDrop;

    void create();

protected:
    bool falls() const override { return false; }
    int streakSprite() const override { return sprWeatherAcid; }
};

// The drops of every kind in the room.
int weatherDropCount(const eng::World& world);
