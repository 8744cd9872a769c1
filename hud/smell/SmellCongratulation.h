#pragma once
// The window that shows the bottle of a smell just caught, tinted in the smell's colour and named,
// or a recipe page that a location has handed over. It is modal, takes no click for its first half
// second, and when clicked away the bottle shrinks into the casket.

#include "objects/ObjMouseListener.h"
#include "objects/Sprite.h"

#include <vector>

namespace Zuvo {

class SmellCatcherLst;
class Text;

class SmellCongratulation : public Sprite, public ObjMouseListener {
public:
    // The recipe value of a caught smell; 0 to 9 name a recipe page.
    static constexpr int kSmellVariant = 10;

    // The darkening backdrop is the window itself; everything lies on GUI layer 1 and fades in.
    SmellCongratulation(ZuvoScene* scene, int smellId, SmellCatcherLst* listener, int recipe);

    // Timer 0: clicks are taken from now on; timer 1: the window has faded out and goes.
    void OnTimer(int timerId) override;
    // Any button closes the window once it takes clicks.
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    Sprite* GetPanel() const { return panel; }
    Sprite* GetFluid() const { return fluid; }
    Sprite* GetBottleTop() const { return bottleTop; }
    Text* GetTitle() const { return titleText; }
    Text* GetMessage() const { return messageText; }
    Text* GetName() const { return nameText; }
    BaseGameObj* GetBlocker() const { return blocker; }
    bool IsClosing() const { return closing; }

private:
    // The window's parts over the backdrop, in drawing order.
    std::vector<BaseGameObj*> Parts() const;
    Sprite* AddPicture(const std::u16string& image, float w, float h);
    Text* AddText(float y, float kerning, const std::u16string& key);

    Sprite* panel = nullptr; // parts: owned by the scene
    Sprite* fluid = nullptr;
    Sprite* bottleTop = nullptr;
    Text* titleText = nullptr;
    Text* messageText = nullptr;
    Text* nameText = nullptr;
    BaseGameObj* blocker = nullptr;
    bool closing = false;
    int savedGuiLayerCount = 0;
    SmellCatcherLst* listener; // not owned
};

} // namespace Zuvo
