#pragma once
// The painters of the penguins, squids, rolling giants and their western dress.
void registerPenguinArt();
void registerSquidArt();
void registerGiantArt();
