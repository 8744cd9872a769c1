#pragma once
// A cut-scene monologue: the scene is framed by black bars (or, in the panel style, a panel fades
// in at the bottom) and the lines appear one after another on the lower bar, typed letter by
// letter, while the scene plays their voice-over. The player may hurry a line or skip the whole
// monologue. Scenes build it on the heap, follow it through CutSceneMonologListener and forget
// it: it removes itself and its parts when it is done.

#include "hud/AnimSpriteExt_mount.h"
#include "hud/CutSceneMonologListener.h"
#include "hud/monologue/CreateObjectToVectorCallBack.h"
#include "hud/monologue/MonologLetters.h"
#include "locations/chapter1/MonologLine.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

#include <string>
#include <vector>

namespace Zuvo {

class CutSceneMonolog : public AnimSpriteExt_mount, public ObjMouseListener, public CreateObjectToVectorCallBack {
public:
    using Letter = MonologLetter;

    static constexpr int kNextLineTimer = 1;
    static constexpr int kLineEndTimer = 2;
    static constexpr int kTypeTimer = 0;
    static constexpr int kCueTimer = 800;
    static constexpr int kEndTimer = 801;
    static constexpr float kUntimedDuration = 100000.0f;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kLineGap = 0.3f;

    // The skip button of the bar style, at the top right of its layer's view.
    class SkipButton : public AnimSprite, public ObjMouseListener {
    public:
        SkipButton(ZuvoScene* scene, int gui, CutSceneMonolog* monolog, const std::u16string& imageId);
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override { SetGlow(true); }
        void OnMouseLeave(BaseGameObj* object) override { SetGlow(false); }

    private:
        CutSceneMonolog* monolog_;
    };

    // Shows itself at once on the GUI layer, which alone takes input while it runs. The listener may
    // be null. Untimed lines end only by a click or a skip.
    CutSceneMonolog(ZuvoScene* scene, int gui, int id, const std::vector<MonologLine>& lines,
                    CutSceneMonologListener* listener, bool instantOpen, bool timed, bool hideHud, bool duckMusic,
                    bool panelStyle, bool lockInventory);

    // Ends after the line on screen: that line is hurried and the later lines dropped.
    void Finish();
    // At the next frame while a line is on screen, the line is hurried as by a click.
    void RequestSkip() { skipRequested_ = true; }
    // The key of the current line; empty once no line is left.
    std::u16string GetCurrentLineText() const;
    // The skip caption shows at every line start, and every click skips the whole monologue.
    void ShowSkipText() { skipAllOnClick_ = true; }
    // Ends the monologue at once; nothing once it is closing.
    void SkipAll();
    void Click();

    void UpdateEffects(float frame) override;
    void OnTimerEvent(int timerId, const std::string& name) override;
    void OnTimer(int timerId) override;
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    // The letters of the lines.
    Text* CreateText(ZuvoScene* scene, const std::string& name) override;

    int GetId() const { return id_; }
    int GetCurrentLine() const { return static_cast<int>(currentLine_); }
    bool IsClosing() const { return closing_; }
    const std::vector<Letter*>& GetLetters() const { return letters_.Get(); }
    Text* GetSkipCaption() const { return skipCaption_; }
    SkipButton* GetSkipButton() const { return skipButton_; }
    AnimSprite* GetTopBar() const { return topBar_; }
    AnimSprite* GetBottomBar() const { return bottomBar_; }

private:
    void Open(float seconds);
    void StartLine();
    void TypeLine(size_t line);
    void SendCue();
    void EndLine();
    void Close();
    void End();
    // Slides the heads-up buttons out of the way, or back.
    void SlideHud(bool out);
    template <class Call>
    void Tell(Call call)
    {
        if (listener_)
            call(*listener_);
    }

    bool started_ = false;
    bool beginTold_ = false;
    bool timed_;
    Text* skipCaption_ = nullptr;      // owned by the scene
    SkipButton* skipButton_ = nullptr; // owned by the scene
    CutSceneMonologListener* listener_;
    std::vector<MonologLine> lines_;
    size_t currentLine_ = 0;
    int savedGuiLayerCount_ = 0;
    bool clickable_ = false;
    bool lineActive_ = false;
    Text* textTemplate_ = nullptr; // owned by the scene
    AnimSprite* topBar_ = nullptr;    // owned by the scene
    AnimSprite* bottomBar_ = nullptr; // owned by the scene
    bool cuePassed_ = false;
    int id_;
    MonologLetters letters_;
    bool skipRequested_ = false;
    bool spoken_ = false;
    bool skipAllOnClick_ = false;
    bool hideHud_;
    bool duckMusic_;
    bool firstLineTold_ = false;
    bool panelStyle_;
    bool lockInventory_;
    bool hudOut_ = false;
    bool closing_ = false;
};

} // namespace Zuvo
