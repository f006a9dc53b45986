#pragma once
// Registers the painters of the result screens' pictures.
void registerResultArt();
