#pragma once
// The painters of this folder's sprites.
void registerContentArt();
// The painters and sounds of the coins, pickups, switch, gates, lasers, splashes, treasures and signs.
void registerPickupArt();
// The painters of world 2's snow backdrop (its levels and its boss room share it).
void registerSnowBackdropArt();
void registerWesternBackdropArt();
// The painters of the level editor's decorations.
void registerDecorationArt();
