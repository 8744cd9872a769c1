#pragma once
// A click zone that opens a close-up over its location scene, with the frame the scene description
// names; a press while that close-up is already open does nothing. A held item stays in the hand.

#include "scene/MotionCatcher.h"

namespace Zuvo {

class KeySceneBase;

class MotionCatcherCloseUpper : public MotionCatcher {
public:
    MotionCatcherCloseUpper(ZuvoScene* scene, std::u16string glintContext, std::u16string closeUpId,
                            MotionCatcherEventListener* listener, std::string id, int type, float arrowAngle,
                            bool noFrame, std::string frameType);

    void OnClickAction(bool success) override;

    const std::u16string& GetCloseUpId() const { return closeUpId_; }
    bool HasNoFrame() const { return noFrame_; }
    const std::string& GetFrameType() const { return frameType_; }

private:
    bool IsCloseUpOpen(const KeySceneBase& location) const;

    std::u16string closeUpId_;
    bool noFrame_;
    std::string frameType_;
};

} // namespace Zuvo
