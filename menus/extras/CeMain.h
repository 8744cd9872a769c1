#pragma once
// The extras menu, a full-screen page over the main menu (which it hides) with the entries of the
// extras and an exit entry back to the menu.
//
// Stand-in until the extras are built: the page, its background and the exit entry; the other
// entries and their pages come with the extras. The interface is the menu's own.

#include "menus/HoverPictureButton.h"
#include "objects/BaseGameObj.h"

#include <string>

namespace Zuvo {

class CeMain : public BaseGameObj {
public:
    static constexpr int kGui = 1;

    // An entry of the menu.
    class Btn : public HoverPictureButton {
    public:
        Btn(CeMain* menu, int gui, const std::u16string& offPicture, const std::u16string& onPicture, float x,
            float y, float width, float height);

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;

    private:
        CeMain* menu_;
    };

    explicit CeMain(ZuvoScene* owner);

    virtual void OnButton(Btn* button);
    // The page fades out and goes; the scene takes input in the page's layer again afterwards.
    void Close();

    Btn* GetExitButton() const { return exit_; }

private:
    Btn* exit_ = nullptr; // owned by the scene
};

} // namespace Zuvo
