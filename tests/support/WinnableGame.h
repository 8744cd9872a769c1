#pragma once
// The scenes a player plays to win, as the walkthroughs judge them: the mini-games and the
// hidden-object scenes (not the mixing device, which no player wins), and whether the profile keeps
// one as won, as the game reads it back.

#include <string>

namespace Zuvo {
class HoGameScene;
} // namespace Zuvo

namespace testsupport {

// NoGame: a location or the mixing device. (Not "None": X11 defines that name as a macro, and a
// source that includes Xlib may share this header's unity batch.)
enum class GameKind { NoGame, MiniGame, HiddenObject };

// The kind of game the scene is, by its class.
GameKind GameKindOf(const Zuvo::HoGameScene& scene);

// Won as the game stores it: a mini-game solved, or finished in a state of a game kept open (skipped,
// or played on to its end); a hidden-object scene's list completed.
bool IsGameWon(const std::string& key, GameKind kind);

} // namespace testsupport
