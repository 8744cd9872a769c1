#pragma once
// How a top-level screen of the menus hands over to the next one: the application is told the next
// screen (with its fade), input stops, and a fade-out closes the screen.

namespace Zuvo {

class TolvarenApp;
class ZuvoScene;

void LeaveScreen(ZuvoScene* screen, TolvarenApp* app, int screenMode);

} // namespace Zuvo
