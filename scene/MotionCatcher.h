#pragma once
// An invisible interactive zone of a scene or close-up: a click zone, or a zone where the player
// drags along an arrow to pull, scrub or turn. It sets the scene's cursor while the pointer is over
// it and reports its action under its id to the scene's MotionCatcherEventListener.
//
// Stand-in until the scene services build the catchers: a click zone that changes the cursor and
// reports each left press as a successful action; the gestures, their arrows and the sparkles come
// with the real class.

#include "objects/BaseGameObj.h"
#include "objects/LeftClickListener.h"

#include <string>

namespace Zuvo {

class MotionCatcherEventListener;

class MotionCatcher : public BaseGameObj, public LeftClickListener {
public:
    // Gesture types.
    static constexpr int kShortPull = 0;
    static constexpr int kClickZone = 1;
    static constexpr int kScrub = 2;
    static constexpr int kShortTurn = 3;
    static constexpr int kLongTurn = 4;
    // Cursor kinds.
    static constexpr int kCursorZoom = 0;
    static constexpr int kCursorWalk = 1;
    static constexpr int kCursorArrowWork = 2;
    static constexpr int kCursorWork = 3;
    static constexpr int kCursorTake = 4;
    static constexpr int kCursorBack = 5;
    static constexpr int kCursorTalk = 6;

    // A null listener leaves the actions to OnClickAction.
    MotionCatcher(ZuvoScene* scene, const std::u16string& glintContext, MotionCatcherEventListener* listener,
                  const std::string& id, int type, float arrowAngle, bool sparkle);

    // The action when there is no listener.
    virtual void OnClickAction(bool success) {}
    // The cursor of the kind ("ANIM_CURSOR_..."); stores its hot-spot offset.
    virtual std::string GetCursorName();

    void Disable(bool deactivate);
    void Enable();
    void EnableHoverCursor() { hoverCursor = true; }
    void DisableHoverCursor() { hoverCursor = false; }

    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;
    void OnLeftButtonDown(BaseGameObj* object, float x, float y) override;

    std::u16string glintContext;
    bool sparkle;
    bool hoverCursor = true;
    // Switched off: the catcher ignores the mouse.
    bool catcherDisabled = false;
    float arrowAngle;
    std::u16string leaveCursor = u"ANIM_CURSOR_ARROW";
    MotionCatcherEventListener* listener; // not owned
    // Chooses the sparkle particle of a teleport.
    bool indoor = false;
    std::string catcherId;
    // Reports through the close-up operations of the listener.
    bool inCloseUp = false;
    bool particleSparkle = false;
    float cursorOffsetX = 28.0f;
    float cursorOffsetY = 29.0f;
    // Scene keys of a transit in the hint system's scene graph.
    std::u16string transitFrom;
    std::u16string transitTo;
    // In the catcher's local coordinates (-1..1).
    float glintX = 0.0f;
    float glintY = 0.0f;
    // Digit of the walk cursor, numeric-keypad layout.
    int walkDirection = 2;
    const int type;
    int cursorKind;
    bool blockMouse = false;
};

} // namespace Zuvo
