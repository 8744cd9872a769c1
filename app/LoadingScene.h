#pragma once
// The screen after the intro movie: it plays the loading music, loads the second manifest and the
// main menu's resources 0.8 s after it opens, fills a loading bar over three seconds while a ghost
// fades in, and then waits for a left click anywhere, which switches to the main menu.

#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/XmlScene.h"

namespace Zuvo {

class Sprite;

class LoadingScene : public XmlScene {
public:
    // Timer ids: the loading, the end of the bar, and the click that closes the screen.
    static constexpr int kLoadTimer = 0;
    static constexpr int kReadyTimer = 1;
    static constexpr int kCloseTimer = 2;

    // Reveals the loading stick from its left end and fades the ghost in as it grows.
    class Progress : public AnimSprite {
    public:
        explicit Progress(LoadingScene* owner) : AnimSprite(owner), owner_(owner) {}
        void UpdateEffects(float frame) override;

    private:
        LoadingScene* owner_;
    };

    // An invisible catcher over the whole screen: a single left click closes the loading screen.
    class ReCover : public BaseGameObj, public ObjMouseListener {
    public:
        explicit ReCover(LoadingScene* owner) : BaseGameObj(owner), owner_(owner) {}
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    private:
        LoadingScene* owner_;
    };

    explicit LoadingScene(ZuvoAppBase* app);

    void OnTimer(int timerId) override;

    Sprite* GetLoadingStick() const { return loadingStick_; }
    Sprite* GetLoadingText() const { return loadingText_; }
    Sprite* GetClickAnywhereText() const { return clickAnywhereText_; }
    Sprite* GetGhost() const { return ghost_; }
    Progress* GetProgress() const { return progress_; }

private:
    Sprite* loadingStick_ = nullptr;
    Sprite* loadingText_ = nullptr;
    Sprite* clickAnywhereText_ = nullptr;
    Sprite* ghost_ = nullptr;
    Progress* progress_ = nullptr;
};

} // namespace Zuvo
