#pragma once
// Painters of the popups, the yes/no dialog, the settings' check-boxes and the menu headlines.
void registerPopupArt();
