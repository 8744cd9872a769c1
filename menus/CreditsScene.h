#pragma once
// The credits: a candle-lit room over which the blocks of credit text and the logos roll upwards
// for 105 seconds; then, or 0.3 s after the exit button, the main menu comes back.

#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/XmlScene.h"

#include <vector>

namespace Zuvo {

class TextML;
class TolvarenApp;

class CreditsScene : public XmlScene {
public:
    static constexpr float kRunSeconds = 105.0f;
    static constexpr int kEndTimer = 1;
    static constexpr int kLeaveTimer = 2;
    static constexpr int kScrollTimer = 3;

    // One block of credit text from the string table: its title over two columns.
    class TitleCloud : public BaseGameObj {
    public:
        TitleCloud(ZuvoScene* owner, int entry, const std::u16string& textKey, float titleScale);

        int GetEntry() const { return entry_; }
        TextML* GetTitle() const { return title_; }
        TextML* GetLeftColumn() const { return left_; }
        TextML* GetRightColumn() const { return right_; }

    private:
        int entry_;
        TextML* title_ = nullptr; // owned by the scene
        TextML* left_ = nullptr;  // owned by the scene
        TextML* right_ = nullptr; // owned by the scene
    };

    class ExitBtn : public AnimSprite, public ObjMouseListener {
    public:
        explicit ExitBtn(CreditsScene* owner);

        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    private:
        CreditsScene* owner_;
        bool pressed_ = false;
        AnimSprite* notPressed_ = nullptr; // owned by the scene
        AnimSprite* light_ = nullptr;      // owned by the scene
    };

    explicit CreditsScene(TolvarenApp* app);

    void OnTimer(int timerId) override;

    // The entry's y in the unscrolled column; 0 for a number without one.
    static float EntryY(int entry);

    BaseGameObj* GetScroll() const { return scroll_; }
    const std::vector<TitleCloud*>& GetBlocks() const { return blocks_; }
    const std::vector<AnimSprite*>& GetLogos() const { return logos_; }
    ExitBtn* GetExitButton() const { return exit_; }

private:
    void AddLogo(int entry, const char16_t* picture, float width, float height);

    TolvarenApp* game_;
    BaseGameObj* scroll_ = nullptr;     // owned by the scene
    std::vector<TitleCloud*> blocks_;   // owned by the scene
    std::vector<AnimSprite*> logos_;    // owned by the scene
    ExitBtn* exit_ = nullptr;           // owned by the scene
};

} // namespace Zuvo
