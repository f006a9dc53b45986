#pragma once
// The pictures of the menus' buttons, tiles and backdrops (menu_art.cpp).
void registerMenuArt();
