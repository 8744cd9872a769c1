/*
 * Runs one rune stone's hit area over its picture in the door close-up. A single left click on a
 * stone with none selected enlarges it and makes it the scene's selected rune. A second click on
 * the same stone shrinks it back and clears the selection. A click on another stone asks the scene
 * to swap the two, locks each that lands in its home slot and arms the scene's rune check.
 * MoveToSlot either animates stone, hit area and symbol on a raised layer, with OnMoveFinished
 * restoring the resting layer, or places them at once. Save and Load keep each stone's slot and
 * whole-number positions in scene integers keyed by its index.
 */
#include "locations/bonus/CE_AbbeyRuneStone.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "locations/bonus/CE_AbbeyKeys.h"
#include "objects/AnimSprite.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/SceneScreen.h"

namespace Zuvo {
namespace {

// Scene GUI group that every stone's hit area joins in the constructor.
constexpr int kAbbeyRuneStoneSceneGui = 0;
constexpr int kHitLayer = 1;
// Resting layer of a stone's picture, recorded as homeLayer_ and put back after each animated
// move.
constexpr int kStoneLayer = 5;
// Layers of the door close-up's description; a moving stone is drawn above the others.
constexpr int kMovingLayer = 1;
// Button code that OnMouseDown accepts; any other button is ignored.
constexpr int kAbbeyRuneStoneLeftButton = 0;
// Length of the pick resize; input is blocked for exactly this long.
constexpr float kPickSeconds = 0.3f;
// A picked stone grows by this factor, e.g. a 100 x 80 picture becomes 120 x 96.
constexpr float kPickedScale = 1.2f;
constexpr float kSwapSeconds = 0.5f;

// Drops the fraction toward zero, e.g. 12.7 gives 12 and -3.9 gives -3, so saved positions lose
// less than one unit.
int Truncated(float value)
{
    return static_cast<int>(value);
}

} // namespace

CE_Abbey::GameObj::GameObj(CE_Abbey* scene, AnimSprite* stone, int index, int homeSlot, int slot,
                           AnimSprite* symbol)
    : BaseGameObj(scene), scene_(scene), index_(index), homeSlot_(homeSlot), slot_(slot), stone_(stone),
      symbol_(symbol)
{
    // The picture's size and position after this call become the home geometry that later resizes
    // return to.
    CloseUpLoaderBase::SetContentLayer(stone_, kStoneLayer);
    homeLayer_ = kStoneLayer;
    homeWidth_ = stone_->width;
    homeHeight_ = stone_->height;
    homeX_ = stone_->x;
    homeY_ = stone_->y;
    AddToScene(kAbbeyRuneStoneSceneGui);
    // The hit area covers the picture's own rectangle on the hit layer.
    Place(kHitLayer, homeX_, homeY_, homeWidth_, homeHeight_);
    SetMouseListener(this);
    SetHoverPriority(true);
}

FPoint CE_Abbey::GameObj::GetSymbolPlace() const
{
    // A stone without a symbol reports the origin; its Save then writes zeros for the symbol.
    return symbol_ ? FPoint{symbol_->x, symbol_->y} : FPoint{0.0f, 0.0f};
}

void CE_Abbey::GameObj::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // Double clicks are ignored as well, so a fast double tap does not pick and drop a stone.
    if (button != kAbbeyRuneStoneLeftButton || clickCount != 1)
        return;
    GameObj* selected = scene_->GetSelectedRune();
    if (!selected) {
        // With nothing selected, this stone grows and becomes the selection.
        Pick(kPickedScale * homeWidth_, kPickedScale * homeHeight_, this);
    } else if (selected == this) {
        // Clicking the selected stone again shrinks it back to home size and clears the selection.
        Pick(homeWidth_, homeHeight_, nullptr);
    } else {
        PlaySfx("CE_Abbey/move_rune");
        // Input stays blocked until the rune check has run.
        scene_->SetGuiLayerCount(1);
        scene_->SwapRunes(this, selected, kSwapSeconds);
        // Each of the two stones is locked only if its slot now equals its home slot.
        LockIfHome();
        selected->LockIfHome();
        // The selection is cleared before the check is armed, so the next click starts a new pick.
        scene_->SetSelectedRune(nullptr);
        scene_->ArmRuneCheck();
    }
}

void CE_Abbey::GameObj::Pick(float width, float height, GameObj* selected)
{
    PlaySfx("CE_Abbey/click_rune");
    // Input is blocked now and released after the resize time, so no second click lands during the
    // animation.
    scene_->SetGuiLayerCount(1);
    scene_->SetGuiLayerCountLater(0, kPickSeconds);
    // The selection is recorded at once, not when the resize ends.
    stone_->ResizeTo(kPickSeconds, 0, width, height);
    scene_->SetSelectedRune(selected);
}

void CE_Abbey::GameObj::OnMouseEnter(BaseGameObj*)
{
    scene_->ChangeCursor(u"ANIM_CURSOR_WORK", kCursorOffsetX, kCursorOffsetY);
    stone_->SetGlow(true);
}

void CE_Abbey::GameObj::OnMouseLeave(BaseGameObj*)
{
    scene_->ChangeCursor(u"ANIM_CURSOR_ARROW", kCursorOffsetX, kCursorOffsetY);
    stone_->SetGlow(false);
}

void CE_Abbey::GameObj::MoveToSlot(int k, float seconds, FPoint place, FPoint symbolPlace)
{
    // The slot changes at once even for an animated move, so IsHome already reports the
    // destination.
    slot_ = k;
    // Zero or negative seconds, such as Load's -1, take the instant branch below.
    if (seconds > 0.0f) {
        // OnMoveFinished puts the picture back on homeLayer_ once the move ends.
        CloseUpLoaderBase::SetContentLayer(stone_, kMovingLayer);
        MoveTo(0, seconds, place.x, place.y);
        stone_->MoveTo(0, seconds, place.x, place.y);
        // A picked stone also shrinks back to home size while it travels.
        stone_->ResizeTo(seconds, 0, homeWidth_, homeHeight_);
        if (symbol_)
            symbol_->MoveTo(0, seconds, symbolPlace.x, symbolPlace.y);
        return;
    }
    // The instant branch leaves the layer and the size as they are.
    stone_->SetPos(place);
    if (symbol_)
        symbol_->SetPos(symbolPlace);
    SetPos(place);
}

void CE_Abbey::GameObj::OnMoveFinished()
{
    CloseUpLoaderBase::SetContentLayer(stone_, homeLayer_);
}

void CE_Abbey::GameObj::LockIfHome()
{
    if (!IsHome())
        return;
    // A stone at home stops taking clicks and keeps its glow on as a mark.
    EnableMouse(false);
    stone_->SetGlow(true);
}

void CE_Abbey::GameObj::SetTakesClicks(bool takes)
{
    EnableMouse(takes);
    // Hover priority follows the click state, so a stone without clicks does not win hovers.
    SetHoverPriority(takes);
}

void CE_Abbey::GameObj::Save() const
{
    using namespace abbey;
    const FPoint symbolPlace = GetSymbolPlace();
    // Every key is formatted with the stone's index, so each stone keeps its own five values.
    SetSceneInt(StrFormatW(kRuneSlot, index_), slot_);
    // x and y are the hit area's position, which MoveToSlot keeps equal to the picture's.
    SetSceneInt(StrFormatW(kRuneX, index_), Truncated(x));
    SetSceneInt(StrFormatW(kRuneY, index_), Truncated(y));
    SetSceneInt(StrFormatW(kRuneSymbolX, index_), Truncated(symbolPlace.x));
    SetSceneInt(StrFormatW(kRuneSymbolY, index_), Truncated(symbolPlace.y));
}

void CE_Abbey::GameObj::Load()
{
    using namespace abbey;
    const FPoint symbolPlace = GetSymbolPlace();
    // The current values serve as defaults, so with nothing saved the stone stays where it is.
    const int slot = GetSceneInt(StrFormatW(kRuneSlot, index_), slot_);
    const FPoint place{static_cast<float>(GetSceneInt(StrFormatW(kRuneX, index_), Truncated(x))),
                       static_cast<float>(GetSceneInt(StrFormatW(kRuneY, index_), Truncated(y)))};
    const FPoint savedSymbol{
        static_cast<float>(GetSceneInt(StrFormatW(kRuneSymbolX, index_), Truncated(symbolPlace.x))),
        static_cast<float>(GetSceneInt(StrFormatW(kRuneSymbolY, index_), Truncated(symbolPlace.y)))};
    // A negative time places everything at once.
    MoveToSlot(slot, -1.0f, place, savedSymbol);
    // A stone saved in its home slot is locked again after loading.
    LockIfHome();
}

} // namespace Zuvo
