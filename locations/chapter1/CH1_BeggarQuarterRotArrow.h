#pragma once
// One hand of the town clock in the beggars' quarter's clock close-up. Pressed, it follows the pointer
// about the clock's centre: a full-screen capture zone on GUI layer 1 takes the drag and the release
// while the rest of the scene is locked. Its angle is saved at each release, and the scene then checks
// whether both hands show the solution.

#include "locations/chapter1/CH1_BeggarQuarter.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

#include <string>

namespace Zuvo {

struct ObjectDescription;

class CH1_BeggarQuarter::RotArrow : public AnimSprite, public ObjMouseListener {
public:
    // A hand counts as placed closer than this cosine of its angle to its target (about 23.56 degrees).
    static constexpr float kPlacedCosine = 11.0f / 12.0f;

    RotArrow(CH1_BeggarQuarter* owner, const ObjectDescription& description);

    // The hand's angle saved under its id, 0 when none was saved.
    static float SavedAngle(const std::string& handId);
    static void SaveAngle(const std::string& handId, float degrees);
    // Turns the object about a scene point, whatever its angle was.
    static void TurnAbout(BaseGameObj& hand, FPoint pivot, float degrees);
    // The angle at which a hand turning about a point points at a scene point: 0 straight up,
    // clockwise; 180 for the point itself.
    static float AngleTowards(FPoint pivot, float px, float py);

    // The hand turns about the point, at its saved angle.
    void SetPivot(FPoint point);
    void SetTargetAngle(float degrees) { targetAngle_ = degrees; }
    // Turns onto the target the short way over the seconds.
    void RotateToTarget(float seconds);
    bool IsAtTarget() const;
    bool IsDragging() const { return dragging_; }
    BaseGameObj* GetCaptureZone() const { return captureZone_; }

    // The capture zone goes with the hand.
    void Remove() override;

    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseDrag(BaseGameObj* object, float x, float y) override;
    void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;

private:
    CH1_BeggarQuarter* owner_;
    FPoint pivot_;
    BaseGameObj* captureZone_; // owned by the scene
    bool dragging_ = false;
    float targetAngle_ = 0.0f;
    float lastAngle_ = 0.0f;
};

} // namespace Zuvo
