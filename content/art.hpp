#pragma once
// The painters of this folder's sprites.
void registerContentArt();
