#pragma once
// The scenes a player plays to win, as the walkthroughs judge them: the mini-games and the
// hidden-object scenes (not the mixing device, which no player wins), and whether the profile keeps
// one as won, as the game reads it back.

#include <string>

namespace Zuvo {
class HoGameScene;
} // namespace Zuvo

namespace testsupport {

// NotAGame: a location, the mixing device (X11 headers define None as a macro).
enum class GameKind { NotAGame, MiniGame, HiddenObject };

// The kind of game the scene is, by its class.
GameKind GameKindOf(const Zuvo::HoGameScene& scene);

// Won as the game stores it: a mini-game solved, or finished in a state of a game kept open (skipped,
// or played on to its end); a hidden-object scene's list completed.
bool IsGameWon(const std::string& key, GameKind kind);

// Begun as the profile keeps it, from the game's own keys: a mini-game past waiting for what starts
// it (an item to put in, a clue to find), a hidden-object scene with a list drawn.
bool IsGameBegun(const std::string& key, GameKind kind);

} // namespace testsupport
