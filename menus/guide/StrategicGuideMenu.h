#pragma once
// The strategy guide: a book of walkthrough pages opened over the main menu or a game scene, which
// it pauses until the book is closed.
//
// Stand-in until the strategy guide is built: the book's cover and its close button; the pages,
// arrows, contents and screenshots come with it. The interface is the book's own.

#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

namespace Zuvo {

class StrategicGuideMenu : public AnimSprite, public ObjMouseListener {
public:
    static constexpr int kGui = 1;

    // Pauses the scene and takes its input into GUI layer 1.
    explicit StrategicGuideMenu(ZuvoScene* owner);

    // The close button.
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    AnimSprite* GetCloseButton() const { return closeButton_; }

private:
    AnimSprite* closeButton_ = nullptr; // owned by the scene
    bool closing_ = false;
};

} // namespace Zuvo
