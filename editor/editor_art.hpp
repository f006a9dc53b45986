#pragma once
#include <string>

#include "platform/art/canvas.hpp"

// The level editor's painters: its toolbar, HUD, start-menu buttons, skies and background pictures, the save
// dialog, the level settings panel and the help window.
void registerEditorArt();
void registerEditorBackgroundArt();
void registerSaveDialogArt();
void registerSettingsArt();
void registerHelpArt();

// White lettering with an outline, centred on (cx, cy), shrunk to fit `maxWidth`: the captions of the editor's
// dialogs and panels.
void paintEditorCaption(art::Canvas& c, const std::string& text, double cx, double cy, double height, double maxWidth);
