#pragma once
// The pictures and sounds of the enemies: the garden gnome in every state, its flame, the enemy reverser.
void registerEnemyArt();
