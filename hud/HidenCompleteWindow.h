#pragma once
// The window that closes a hidden-object scene with its found items, kept open across a save.
//
// Stand-in until the play interface builds the window: nothing is ever restored. The interface is
// the window's own.

namespace Zuvo {

class ZuvoScene;

class HidenCompleteWindow {
public:
    // Shows the window again over the scene when it was open as the game was left.
    static void RestoreIfOpen(ZuvoScene* scene, bool fromHiddenScene) {}
};

} // namespace Zuvo
