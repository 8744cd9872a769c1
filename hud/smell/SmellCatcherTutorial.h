#pragma once
// The one-time dialog that points at the casket when it first calls for attention in a save slot:
// modal, deaf for its first half second, then closed by a click anywhere.

#include "hud/tutorial/Tutorial.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

namespace Zuvo {

class SmellCatcherTutorial : public AnimSprite, public ObjMouseListener {
public:
    explicit SmellCatcherTutorial(ZuvoScene* scene);

    // Timer 0: the blocker takes clicks for the dialog from now on.
    void OnTimer(int timerId) override;
    // A left single click fades the dialog out and gives the scene its input back.
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    Tutorial::TutorialArrow* GetArrow() const { return arrow; }
    BaseGameObj* GetBlocker() const { return blocker; }

private:
    Tutorial::TutorialArrow* arrow = nullptr; // owned by the scene
    BaseGameObj* blocker = nullptr;           // owned by the scene
};

} // namespace Zuvo
