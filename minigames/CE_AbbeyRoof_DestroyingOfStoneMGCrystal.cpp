// One crystal of the abbey roof's beam game: its turns, its pictures, the beam it sends and the
// symbol that glows while light reaches it.

#include "minigames/CE_AbbeyRoof_DestroyingOfStoneMG.h"

#include "app/Ease.h"
#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "minigames/CE_AbbeyRoof_DestroyingOfStoneMGKeys.h"
#include "objects/AnimSprite.h"
#include "scene/SceneLightMap.h"

#include <string>

namespace Zuvo {

namespace {

// The click's turn length, passed both to the crystal's own turn and to the scene's beam update,
// so the pictures and beams change over the same 0.3 s.
constexpr float kAbbeyRoofDestroyingOfStoneCrystalTurnSeconds = 0.3f;
// The turn timer fires 0.2 s after the turn itself ends; with the 0.3 s turn the turning sprite's
// fade also ends at 0.5 s (0.3 + 0.1 linger + 0.1 fade).
constexpr float kTurnHoldSeconds = 0.5f;
// A turning sprite stays a moment after its turn before it fades over the still picture.
constexpr float kTurnSpriteLinger = 0.1f;
constexpr float kTurnSpriteFade = 0.1f;
// The symbols of the crystals a reset leaves and reaches change faster than the crystal turns.
constexpr float kSymbolShare = 0.6f;
// One hot spot serves both the work cursor on enter and the arrow cursor on leave.
constexpr float kAbbeyRoofDestroyingOfStoneCrystalCursorHotSpotX = 28.0f;
constexpr float kAbbeyRoofDestroyingOfStoneCrystalCursorHotSpotY = 29.0f;

// The object vanishes at once: its alpha drops to zero before the fade to zero starts, so the
// seconds bring no visible fade-out. A null object is ignored.
void FadeOut(BaseGameObj* object, float seconds)
{
    if (!object)
        return;
    object->SetAlpha(0);
    object->FadeTo(0, seconds, EaseLinear);
}

} // namespace

using GameObj = CE_AbbeyRoof_DestroyingOfStoneMG::GameObj;

GameObj::GameObj(CE_AbbeyRoof_DestroyingOfStoneMG* game, int crystalIndex, int initial)
    : BaseGameObj(game), index(crystalIndex), orientation(initial), initialOrientation(initial), scene(game)
{
    // Named after the crystal's number, for whoever looks for it from outside the scene.
    SetId("DestroyingOfStoneMG_crystal-" + std::to_string(index + 1));
    AddToScene(0);
    SetMouseListener(this);
    SetHoverPriority(true);
}

// Only a single press of button 0 turns; a press with a click count of 2 is ignored. The crystal
// turns before the beams update, so UpdateBeams reads the new orientation.
void GameObj::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != 0 || clickCount != 1)
        return;
    PlaySfx("CE_AbbeyRoof/click_crystal");
    Turn(kAbbeyRoofDestroyingOfStoneCrystalTurnSeconds);
    scene->UpdateBeams(kAbbeyRoofDestroyingOfStoneCrystalTurnSeconds);
    // The crystals take no clicks until the turn has been tested.
    scene->SetGuiLayerCount(1);
    scene->AddTimer(CE_AbbeyRoof_DestroyingOfStoneMG::kTurnTimer, kTurnHoldSeconds);
}

// Only the current orientation's picture glows; with no picture the cursor still changes.
void GameObj::OnMouseEnter(BaseGameObj*)
{
    if (AnimSprite* picture = pictures[orientation])
        picture->SetGlow(true);
    scene->ChangeCursor(u"ANIM_CURSOR_WORK", kAbbeyRoofDestroyingOfStoneCrystalCursorHotSpotX, kAbbeyRoofDestroyingOfStoneCrystalCursorHotSpotY);
}

void GameObj::OnMouseLeave(BaseGameObj*)
{
    if (AnimSprite* picture = pictures[orientation])
        picture->SetGlow(false);
    scene->ChangeCursor(u"ANIM_CURSOR_ARROW", kAbbeyRoofDestroyingOfStoneCrystalCursorHotSpotX, kAbbeyRoofDestroyingOfStoneCrystalCursorHotSpotY);
}

void GameObj::LightSymbol(bool on, float seconds)
{
    CE_AbbeyRoof_DestroyingOfStoneMG::SwitchLightMap(symbol, on || index == 0, seconds);
}

// All three beams are switched each time, the other orientations' to off. Example: orientation 2
// with on true lights beams[2] and darkens beams[0] and beams[1]; with on false all three go dark.
void GameObj::LightBeams(bool on, float seconds)
{
    using namespace stonegame;
    for (int k = 0; k < kOrientationCount; ++k)
        CE_AbbeyRoof_DestroyingOfStoneMG::SwitchLightMap(beams[k], on && k == orientation, seconds);
}

// Turning sprites pair with pictures by position, so the i-th sprite added plays the turn into
// orientation i. The loop runs over the sprites, so with none only the orientation changes.
void GameObj::SetOrientation(int newOrientation, float seconds, bool delayedPicture)
{
    orientation = newOrientation;
    for (int i = 0; i < static_cast<int>(turnSprites.size()); ++i) {
        AnimSprite* sprite = turnSprites[i];
        AnimSprite* picture = pictures[i];
        if (i != orientation) {
            sprite->SetAlpha(0);
            if (picture)
                picture->FadeTo(0, seconds, EaseLinear);
            continue;
        }
        // The new orientation's sprite plays its animation stretched over the turn, shows at once
        // and fades out afterwards.
        sprite->PlayAnimationForDuration(sprite->GetAnimationId(), seconds);
        sprite->SetAlpha(255);
        sprite->FadeToDelayed(seconds + kTurnSpriteLinger, 0, kTurnSpriteFade);
        if (!picture)
            continue;
        // Delayed: the picture waits out the whole turn, then fades in over half of it; a 0.3 s
        // turn shows it from 0.3 s, fully by 0.45 s. Otherwise it fades in during the turn.
        if (delayedPicture)
            picture->FadeToDelayed(seconds, 255, seconds / 2.0f);
        else
            picture->FadeTo(255, seconds, EaseLinear);
    }
}

void GameObj::Turn(float seconds)
{
    using namespace stonegame;
    // Cycles 0, 1, 2, then back to 0.
    SetOrientation((orientation + 1) % kOrientationCount, seconds, true);
}

// Target() depends on the orientation, so its first call dims the symbol of the crystal the old
// beam reached and its second lights the one the new beam reaches. Both symbols change over 0.6 of
// the turn: a 1 s reset changes them over 0.6 s.
void GameObj::TurnReaching(int newOrientation, float seconds)
{
    Target()->LightSymbol(false, kSymbolShare * seconds);
    SetOrientation(newOrientation, seconds, false);
    Target()->LightSymbol(true, kSymbolShare * seconds);
}

void GameObj::ResetToInitial(float seconds)
{
    TurnReaching(initialOrientation, seconds);
}

void GameObj::TurnToZero(float seconds)
{
    TurnReaching(0, seconds);
}

// Alpha goes to zero before each light is switched off, so beams and symbol vanish at once. The
// symbol is switched directly rather than through LightSymbol, so crystal 1's symbol goes dark
// too.
void GameObj::Darken(float seconds)
{
    using namespace stonegame;
    for (int k = 0; k < kOrientationCount; ++k) {
        FadeOut(pictures[k], seconds);
        if (beams[k])
            beams[k]->SetAlpha(0);
        CE_AbbeyRoof_DestroyingOfStoneMG::SwitchLightMap(beams[k], false, seconds);
    }
    if (symbol)
        symbol->SetAlpha(0);
    CE_AbbeyRoof_DestroyingOfStoneMG::SwitchLightMap(symbol, false, seconds);
}

// Each sprite added moves the click area onto its own rectangle, so the last one added sets it. A
// sprite on layer 29 puts the click area on 19.
void GameObj::AddTurnSprite(AnimSprite* sprite)
{
    using namespace stonegame;
    turnSprites.push_back(sprite);
    sprite->SetAlpha(0);
    SetPos(sprite->x, sprite->y);
    SetSize(sprite->width, sprite->height);
    SetLayer(sprite->layer - kClickAreaLayerOffset);
}

void GameObj::Save() const
{
    using namespace stonegame;
    // The key is "Obj-" with the index, e.g. "Obj-3" for index 3.
    SetSceneInt(OrientationKey(index), orientation);
}

void GameObj::Load()
{
    using namespace stonegame;
    // Only the three orientations are kept: a damaged value leaves the crystal as it stands.
    const int stored = GetSceneInt(OrientationKey(index), orientation);
    // The current orientation is the default, so a missing key keeps it; a stored 5 is out of
    // range and keeps it too. Zero seconds show the picture without a fade.
    SetOrientation(stored >= 0 && stored < kOrientationCount ? stored : orientation, 0.0f, false);
}

} // namespace Zuvo
