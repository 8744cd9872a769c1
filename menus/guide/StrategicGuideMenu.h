#pragma once
// The strategy guide: a book of walkthrough pages opened over the main menu or a game scene, which
// it pauses until the book is closed. Page 0 lists the contents, whose entries jump to chapters;
// the other pages show a chapter's text lines and screenshots that enlarge on a click. The open
// page is kept in the profile ("SG_PAGE"), so the book reopens where it was left.

#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "objects/TextML.h"

#include <memory>
#include <string>
#include <vector>

namespace Zuvo {

class Text;
class ZuvoImage;

class StrategicGuideMenu : public AnimSprite, public ObjMouseListener {
public:
    static constexpr int kGui = 1;

    struct BookPage {
        std::u16string title;
        std::vector<std::u16string> lines;
        std::vector<std::u16string> pictures;
    };

    // A button picture with its caption.
    class GuideBtn : public AnimSprite {
    public:
        GuideBtn(StrategicGuideMenu* menu, const std::u16string& picture, float x, float y, float width, float height,
                 const std::u16string& caption, float captionX, float captionY, float captionWidth,
                 float captionHeight);
    };

    // One text line of a page; on the contents page a link to the first page of a chapter.
    class TextHyperLink : public TextML, public ObjMouseListener {
    public:
        TextHyperLink(StrategicGuideMenu* menu, int targetPage);

        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        int GetTargetPage() const { return target_; }

    private:
        StrategicGuideMenu* menu_;
        int target_;
    };

    // A screenshot of "Res/guide/screens/", in a picture of its own that goes with the sprite. A
    // click enlarges it; the next click anywhere (on its full-screen catcher) puts it back.
    class SpriteWithDeletingRes : public AnimSprite, public ObjMouseListener {
    public:
        SpriteWithDeletingRes(ZuvoScene* owner, const std::u16string& name, float x, float y);
        ~SpriteWithDeletingRes() override;

        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        bool HasPicture() const { return picture_ != nullptr; }
        BaseGameObj* GetCatcher() const { return catcher_; }

    private:
        std::unique_ptr<ZuvoImage> picture_;
        BaseGameObj* catcher_ = nullptr; // owned by the scene
        FPoint thumbnailPos_;
    };

    // Hover and press of the two arrows.
    class PageListener : public ObjMouseListener {
    public:
        explicit PageListener(StrategicGuideMenu* menu) : menu_(menu) {}
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    private:
        StrategicGuideMenu* menu_;
    };

    // Pauses the scene, takes its input into GUI layer 1 and shows the page kept in the profile.
    explicit StrategicGuideMenu(ZuvoScene* owner);

    // The book pages from the guide read at start-up: the contents, then every page of every chapter.
    static std::vector<BookPage> BuildBook();

    // Shows one page (an out-of-range page shows page 0) and keeps it in the profile.
    void GoToPage(int page);
    int GetCurrentPage() const { return current_; }
    int GetPageCount() const { return static_cast<int>(pages_.size()); }

    // The close and contents buttons.
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    GuideBtn* GetCloseButton() const { return closeButton_; }
    GuideBtn* GetContentsButton() const { return contentsButton_; }
    AnimSprite* GetLeftArrow() const { return leftArrow_; }
    AnimSprite* GetRightArrow() const { return rightArrow_; }
    const std::vector<BaseGameObj*>& GetPageObjects() const { return pageObjects_; }

private:
    void AddLine(const std::u16string& line, int index, float columnBottom);
    void ShowArrow(AnimSprite* arrow, bool show);

    std::vector<BaseGameObj*> pageObjects_; // owned by the scene
    std::vector<BookPage> pages_;
    PageListener pageListener_{this};
    AnimSprite* leftArrow_ = nullptr;       // owned by the scene
    AnimSprite* rightArrow_ = nullptr;      // owned by the scene
    int current_ = 0;
    GuideBtn* closeButton_ = nullptr;       // owned by the scene
    GuideBtn* contentsButton_ = nullptr;    // owned by the scene
    FPoint cursor_;
    bool closing_ = false;
};

} // namespace Zuvo
