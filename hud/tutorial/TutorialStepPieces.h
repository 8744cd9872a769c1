#pragma once
// What a scene's tutorial hook puts up while one of its steps is open, the same for every step: the
// hint button goes deaf, the step's target is raised above a cover that swallows every other click,
// arrows run from the text box to the target, and the text box explains; when the step closes the
// hook takes it all down again and the step is disabled for good in the save slot.

#include "hud/tutorial/Tutorial.h"

#include <string>
#include <vector>

namespace Zuvo {

class BaseGameObj;
class ZuvoScene;

// A pair gui/layer names the GUI layer (0: the scene's drawing layers) and the layer value.
struct TutorialArrowPlace {
    float fromX;
    float fromY;
    float toX;
    float toY;
    int guiLayer;
    int layer;
    float tipOffset = 0.0f;
};

struct TutorialStepLayout {
    int step;
    int coverGui;
    int coverLayer;
    float dialogX;
    float dialogY;
    int dialogGui;
    int dialogLayer;
    std::u16string bodyKey;
    std::vector<TutorialArrowPlace> arrows;
    // The drawing layer the target is raised to, above the cover.
    int targetLayer = 0;
};

class TutorialStepPieces {
public:
    static constexpr const char16_t* kCaptionKey = u"TT_TUTORIAL_DLG_CAPTION";

    // Puts the step's pieces up in the scene. The target (a scene object, may be null) is raised while
    // the step is open; the hint button (may be null) takes no clicks meanwhile.
    void Show(ZuvoScene* scene, const TutorialStepLayout& layout, BaseGameObj* target, BaseGameObj* hintButton);
    // Takes the pieces down, gives the target its layer and the hint button its clicks back, and
    // disables the step. Nothing when nothing is up. With a fade the pieces fade out first and go
    // when it has ended.
    void Close(float fadeSeconds = 0.0f);
    // The pieces fade in from nothing.
    void FadeIn(float seconds);
    // The target went with its close-up: the close keeps its hands off it.
    void ForgetTarget() { target_ = nullptr; }
    BaseGameObj* GetTarget() const { return target_; }
    bool IsUp() const { return step_ >= 0; }

    Tutorial::TutorialInfoDlg* GetDialog() const { return dialog_; }
    Tutorial::TutorialReCover* GetCover() const { return cover_; }
    const std::vector<Tutorial::TutorialArrow*>& GetArrows() const { return arrows_; }

private:
    int step_ = -1;
    Tutorial::TutorialInfoDlg* dialog_ = nullptr; // pieces: owned by the scene
    Tutorial::TutorialReCover* cover_ = nullptr;
    std::vector<Tutorial::TutorialArrow*> arrows_;
    BaseGameObj* target_ = nullptr;     // not owned
    BaseGameObj* hintButton_ = nullptr; // not owned
    int targetOldLayer_ = 0;
};

} // namespace Zuvo
