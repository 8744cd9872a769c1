#pragma once
// What a mini-game tool button tells its owning scene, each time with the button's id.

namespace Zuvo {

class MgToolButton;

class MgToolButtonListener {
public:
    virtual ~MgToolButtonListener() = default;
    virtual void OnToolButtonClick(int buttonId, MgToolButton* button) = 0;
    virtual void OnToolButtonEnter(int buttonId, MgToolButton* button) = 0;
    virtual void OnToolButtonLeave(int buttonId, MgToolButton* button) = 0;
};

} // namespace Zuvo
