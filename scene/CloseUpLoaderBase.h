#pragma once
// A close-up: an enlarged view of a part of a location, opened over the location scene under a
// half-dark veil and kept on the location's stack of open close-ups until it closes. Closing pops it
// from the stack, fades it out and deletes it; a close-up can also leave the stack at once and close
// a little later, after an action inside it has played.
//
// Stand-in until the scene services build the close-ups: the veil, the stack and the closing; the
// close-up's own description, objects and frame come with them. The interface is the close-up's own.

#include "objects/Sprite.h"

#include <string>

namespace Zuvo {

class KeySceneBase;

class CloseUpLoaderBase : public Sprite {
public:
    // The close-up's own timer that closes it.
    static constexpr int kCloseTimer = -2000;

    explicit CloseUpLoaderBase(KeySceneBase* owner);

    // Called once right after construction: the veil comes up and the close-up becomes the scene's
    // open one.
    virtual void Build(const std::string& closeUpId, int layer, int gui, bool note, std::string frameType);
    void OnTimer(int timerId) override;

    // Leaves the scene's stack, fades out and deletes itself 0.28 s later; the scene hears of it.
    // Nothing more for a close-up that is closing already.
    static void Close(CloseUpLoaderBase* closeUp);
    // Leaves the scene's stack at once and closes after the delay on its own clock.
    static void CloseAfter(CloseUpLoaderBase* closeUp, float delay);
    // Once per close-up: the scene's last open close-up is dropped and the one below becomes open.
    static void PopFromScene(CloseUpLoaderBase* closeUp);

    const std::string& GetCloseUpId() const { return closeUpId_; }
    bool IsClosing() const { return closing_; }
    bool IsPopped() const { return popped_; }

private:
    KeySceneBase* owner_;
    std::string closeUpId_;
    bool closing_ = false;
    bool popped_ = false;
};

} // namespace Zuvo
