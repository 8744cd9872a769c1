#pragma once
// The frame of every page of the extras: a full-screen object on a GUI layer that fades in, takes
// every click on its area (so nothing beneath gets one), carries the page's pictures attached to
// it, and fades out and removes itself with them when closed.

#include "objects/AnimSprite.h"
#include "objects/BaseGameObj.h"
#include "objects/ObjMouseListener.h"

#include <string>

namespace Zuvo {

class CeContentDlgBase : public BaseGameObj {
public:
    static constexpr float kFadeSeconds = 0.3f;

    // The page's close button: its pictures for normal, hover and pressed. A press cannot be
    // repeated: the button's mouse stays off until the page is gone.
    class ExitBtn : public AnimSprite, public ObjMouseListener {
    public:
        ExitBtn(CeContentDlgBase* page, const std::u16string& normal, const std::u16string& hover,
                const std::u16string& pressed);

        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnTimer(int timerId) override;

    private:
        CeContentDlgBase* page_;
        std::u16string normal_;
        std::u16string hover_;
        std::u16string pressed_;
    };

    CeContentDlgBase(ZuvoScene* owner, int gui);

    // A picture on the page's GUI layer, centred at the point, attached to the page.
    AnimSprite* AddPicture(const std::u16string& picture, float x, float y, float width, float height);
    // Input stops at once, the page fades out and goes; the page's layer takes input 0.4 s later.
    void Close();
    // Called first by Close.
    virtual void OnClose() {}

protected:
    // Whether the bonus chapter's slot records the bonus story as won; its tiles unlock with it.
    static bool IsBonusChapterWon();
};

} // namespace Zuvo
