#pragma once
// The level editor's painters: its toolbar, HUD, start-menu buttons, skies and background pictures, the save
// dialog, the level settings panel and the help window.
void registerEditorArt();
void registerEditorBackgroundArt();
void registerSaveDialogArt();
void registerSettingsArt();
void registerHelpArt();
