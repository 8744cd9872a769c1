/*
 * Puts one step's pieces up and takes them down, holding the only pointers to them as well as the
 * raised target and the deafened hint button; a step_ of -1 means nothing is up. Show always
 * starts with Close, so a previous step's pieces go and that step is disabled before the new
 * pieces are built.
 */
#include "hud/tutorial/TutorialStepPieces.h"

#include "hud/tutorial/TutorialArrow.h"
#include "hud/tutorial/TutorialInfoDlg.h"
#include "hud/tutorial/TutorialReCover.h"

namespace Zuvo {

void TutorialStepPieces::Show(ZuvoScene* scene, const TutorialStepLayout& layout, BaseGameObj* target,
                              BaseGameObj* hintButton)
{
    Close();
    step_ = layout.step;
    hintButton_ = hintButton;
    if (hintButton_)
        hintButton_->EnableMouse(false);
    // Only objects of the drawing layers are ordered by their layer value.
    target_ = target && target->guiLayer == 0 ? target : nullptr;
    if (target_) {
        targetOldLayer_ = target_->layer;
        target_->SetLayer(layout.targetLayer);
    }
    cover_ = new Tutorial::TutorialReCover(scene, layout.coverGui, layout.coverLayer);
    for (const TutorialArrowPlace& place : layout.arrows)
        arrows_.push_back(new Tutorial::TutorialArrow(scene, place.tipOffset, place.guiLayer, place.layer, place.fromX,
                                                      place.fromY, place.toX, place.toY));
    dialog_ = new Tutorial::TutorialInfoDlg(scene, layout.dialogX, layout.dialogY, layout.bodyKey, kCaptionKey,
                                            layout.dialogGui, layout.dialogLayer);
}

namespace {

// Every piece of a step: the cover, the arrows and the text box.
std::vector<BaseGameObj*> PiecesOf(Tutorial::TutorialReCover* cover, const std::vector<Tutorial::TutorialArrow*>& arrows,
                                   Tutorial::TutorialInfoDlg* dialog)
{
    std::vector<BaseGameObj*> pieces{cover, dialog};
    pieces.insert(pieces.end(), arrows.begin(), arrows.end());
    return pieces;
}

} // namespace

void TutorialStepPieces::FadeIn(float seconds)
{
    if (!IsUp())
        return;
    for (BaseGameObj* piece : PiecesOf(cover_, arrows_, dialog_)) {
        // Alpha 0 first, so the fade starts from nothing even on pieces already showing.
        piece->SetAlpha(0);
        piece->FadeTo(255, seconds, 0);
    }
}

void TutorialStepPieces::Close(float fadeSeconds)
{
    if (!IsUp())
        return;
    if (hintButton_)
        hintButton_->EnableMouse(true);
    if (target_)
        target_->SetLayer(targetOldLayer_);
    // A closed step never opens again through ShowStep in this save slot, whichever way it closed.
    Tutorial::DisableStep(step_);
    for (BaseGameObj* piece : PiecesOf(cover_, arrows_, dialog_)) {
        if (fadeSeconds > 0.0f) {
            piece->FadeTo(0, fadeSeconds, 0);
            piece->RemoveAfter(fadeSeconds);
        } else {
            piece->Remove();
        }
    }
    // The pointers are dropped at once, even while the pieces still fade, so IsUp turns false and
    // a new Show builds fresh pieces beside the fading ones.
    arrows_.clear();
    cover_ = nullptr;
    dialog_ = nullptr;
    target_ = nullptr;
    hintButton_ = nullptr;
    step_ = -1;
}

} // namespace Zuvo
