#pragma once
// The level editor's painters: its toolbar, HUD, start-menu buttons, skies and background pictures, and the save dialog.
void registerEditorArt();
void registerEditorBackgroundArt();
void registerSaveDialogArt();
