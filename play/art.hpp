#pragma once
// Registers the painters of this folder's sprites.
void registerPlayArt();
