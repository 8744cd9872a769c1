#pragma once
// A push button drawn in a mini-game's scene description (a reset button, a numbered lever, a tool
// of the mixing device): the work cursor while the pointer is over it, a short blink on release,
// and the press, entering and leaving reported to the owner with the id the element's name ends in.

#include "objects/ObjMouseListener.h"
#include "objects/Sprite.h"

#include <string>

namespace Zuvo {

class MgToolButtonListener;
struct ObjectDescription;

class MgToolButton : public Sprite, public ObjMouseListener {
public:
    static constexpr float kCursorHotSpotX = 28.0f;
    static constexpr float kCursorHotSpotY = 29.0f;

    // The id is the number the last `digits` characters of the name begin with (0 when they begin
    // with none), or -1 when digits is 0 or the name is shorter than that.
    MgToolButton(const std::string& name, ZuvoScene* scene, MgToolButtonListener* listener,
                 const ObjectDescription& description, int digits);

    using BaseGameObj::SetId;
    void SetId(int newId) { buttonId_ = newId; }
    int GetButtonId() const { return buttonId_; }
    // The blink's length in seconds; each half takes half of it.
    void SetPressTime(float seconds) { pressTime_ = seconds; }
    // Faded in while the button blinks out.
    void SetLinkedObject(BaseGameObj* object) { linked_ = object; }
    // For good: the mouse is ignored from now on.
    void Disable() { enabled_ = false; }
    bool IsPressed() const { return pressed_; }

    void OnTimer(int timerId) override;
    void OnMouseUp(BaseGameObj* object, float mx, float my, int button, int clickCount) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;

    static int IdFromName(const std::string& name, int digits);

private:
    bool Reacts() const { return enabled_ && !pressed_; }

    MgToolButtonListener* listener_; // not owned
    int buttonId_;
    float pressTime_ = 1.0f;
    BaseGameObj* linked_ = nullptr; // not owned
    bool pressed_ = false;
    bool enabled_ = true;
};

} // namespace Zuvo
