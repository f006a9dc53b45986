#pragma once
// objLE_DummyPlayer, the player-start marker: a still picture of the hero in the level's start form, which the
// user drags to where the hero shall start. Every level holds one; it cannot be deleted. In a custom play room it
// turns into the hero at once. In the editor rooms it also carries the camera: pan with the middle button or
// Ctrl held, zoom in half steps with the wheel or Ctrl and +/-, and F centres the view on it.
#include "state/game_object.hpp"

struct ObjLE_DummyPlayer : GameObject {
    static constexpr int object = objLE_DummyPlayer;
    using GameObject::GameObject;

    int myParent = objPlayer;            // the start form's object
    eng::InstanceId myParentCreated = 6; // the hero of a running playtest; 6 for none
    double zoom = 1;                     // the view is 1024 x 768 times this
    double xPreviousMouse = 0;           // the mouse of the previous step, in view units
    double yPreviousMouse = 0;
    std::string mySteamName = "-100";

    // The save and the publish (level_save.cpp). A publish keeps the name, the files and the grid setting it
    // started with, whatever happens in the editor while its steps run.
    std::string snapshot;      // the preview picture's file name
    double tempGrid = 1;       // the grid setting before the preview
    std::string publishName;   // the level's name
    std::string publishSteam;  // the Steam name, cleaned for file names
    std::string publishFile;   // the level file's name: prefix + Steam name + "_" + name + ".ini"

    void create();
    void destroy();
    void alarm0();  // the playtest's hero poll, every 6 frames (playtest.cpp)
    void alarm1();  // the rebuild from the temp save after a failure in a playtest
    void alarm2();  // the playtest's temp save, 3 frames after it starts
    void alarm4();  // the playtest's weather
    void alarm3();  // a save
    void alarm5();  // the start form changed in the settings panel
    void alarm6();  // "level successfully saved!"
    void alarm7();  // a save and publish: the write
    void alarm9();  // the publish's preview picture
    void alarm11(); // the publish's preview to the cloud, the grid and pointer back
    void alarm10(); // the Workshop item
    void leftPressed();
    void leftHeld();
    void leftReleased();
    void step();
    void endStep();
    void keyPressed(int key);
    void wheelUp();
    void wheelDown();

    // The start form of customPlayerPowerup: its object, picture and frame.
    void takeStartForm();
    void zoomBy(double step);
    void centreView();
};

// In an editor room, a new form of the hero becomes the marker's current hero (before the old form goes), so that
// the marker's watch over the playtest always sees the hero who is running.
void handHeroToMarker(eng::World& w, const eng::Instance& hero);

// The hero's start object for a start power-up (-100 none, 1 fireball, 2 roll, 3 hammer).
int startFormObject(double powerup);
