#pragma once
// The game's test of whether a game that the story must win was begun and left before it was won,
// which the application hands to the hint system (hud/hints/GamesLeftUnfinished.h): a mini-game
// stored as being played, a hidden-object scene with a list drawn and not completed, each read as
// the game takes it back from the profile when it is entered again. Not begun and won alike are
// not left unfinished, nor is any other scene.

#include <string>

namespace Zuvo {

bool StoredGameLeftUnfinished(const std::u16string& game);

} // namespace Zuvo
