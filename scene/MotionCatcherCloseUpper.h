#pragma once
// A click zone that opens a close-up over its scene.
//
// Stand-in until the scene services build the close-up openers: it keeps what the opener needs and
// opens nothing when pressed.

#include "scene/MotionCatcher.h"

namespace Zuvo {

class MotionCatcherCloseUpper : public MotionCatcher {
public:
    // A sparkling catcher with the zoom cursor.
    MotionCatcherCloseUpper(ZuvoScene* scene, const std::u16string& glintContext, const std::u16string& closeUpId,
                            MotionCatcherEventListener* listener, const std::string& id, int type, float arrowAngle,
                            bool noFrame, const std::string& frameType)
        : MotionCatcher(scene, glintContext, listener, id, type, arrowAngle, true), closeUpId(closeUpId),
          noFrame(noFrame), frameType(frameType)
    {
        cursorKind = kCursorZoom;
    }

    std::u16string closeUpId;
    bool noFrame;
    // "square", "circleBig", "circleMiddle" or "circleSmall".
    std::string frameType;
};

} // namespace Zuvo
