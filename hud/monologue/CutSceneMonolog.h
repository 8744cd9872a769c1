#pragma once
// A cut-scene monologue: the scene is framed by black bars (or, in the panel style, a panel fades
// in at the bottom) and the lines appear one after another on the lower bar, typed letter by
// letter, while the scene plays their voice-over. The player may hurry a line or skip the whole
// monologue. Scenes build it on the heap, follow it through CutSceneMonologListener and forget
// it: it removes itself and its parts when it is done.

#include "hud/CutSceneMonologListener.h"
#include "hud/monologue/MonologFrame.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

#include <string>
#include <vector>

namespace Zuvo {

class CutSceneMonolog : public MonologFrame {
public:
    static constexpr float kUntimedDuration = 100000.0f;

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
    std::u16string GetCurrentLineText() const { return CurrentLineKey(); }
    // Also brings the heads-up buttons back.
    void Skip() override;
    void Click();

    void UpdateEffects(float frame) override;

    SkipButton* GetSkipButton() const { return skipButton_; }

protected:
    void OnLineStarted(int line) override;
    bool ShowsSkipCaption() const override;
    void OnLineEnding(bool last) override;
    void OnClosed() override;

private:
    void Open(float seconds);
    // Slides the heads-up buttons out of the way, or back.
    void SlideHud(bool out);

    bool timed_;
    SkipButton* skipButton_ = nullptr; // owned by the scene
    bool skipRequested_ = false;
    bool spoken_ = false;
    bool hideHud_;
    bool duckMusic_;
    bool firstLineTold_ = false;
    bool panelStyle_;
    bool lockInventory_;
    bool hudOut_ = false;
};

} // namespace Zuvo
