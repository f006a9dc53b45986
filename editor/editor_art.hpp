#pragma once
// The level editor's painters: its toolbar, HUD, start-menu buttons, skies and background pictures.
void registerEditorArt();
void registerEditorBackgroundArt();
