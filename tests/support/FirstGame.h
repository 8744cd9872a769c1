#pragma once
// The first steps of a fresh installation's game on the sample data, as a player takes them on the
// private X server: from the loading screen to the first player's name, and from the main menu's
// Play into the story of a new game.

#include "tests/support/SampleScreens.h"

#include <string>

namespace testsupport {

// From the loading screen, whose bar fills in three seconds before a click leaves it, to the window
// that asks for the first player's name over the darkened menu: the picture of it, of size 0 when it
// did not come after ten clicks.
WindowPicture ClickOnToTheNameEntry(ScreenWatch& watch, const std::string& window);
// Gives the game's window the focus, types the name and presses Return; false when that failed.
bool TypeTheName(const std::string& window, const std::string& name);
// From the main menu's Play through the game-mode window, casual chosen and closed, into the
// story; false when no mode window came.
bool StartANewGame(ScreenWatch& watch, const std::string& window);

} // namespace testsupport
