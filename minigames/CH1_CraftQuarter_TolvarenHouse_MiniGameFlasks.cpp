/*
 * Runs the pieces of the flask stage: the flasks, the drops a burst throws, the tube, the
 * background that carries a held drop, and the reset button. Pressing the tube takes a drop, the
 * background moves it with the pointer, and pressing an intact flask puts it in through
 * Kolba::AddDrop. A flask that reaches kBurst bursts and throws one Drop to each neighbour it
 * found, and the game counts them with DropThrown and DropLanded. When that count is back at zero,
 * the board is at rest and FlaskBoardAtRest unlocks input, saves the board and tests for the end.
 */
#include "minigames/CH1_CraftQuarter_TolvarenHouse_MiniGameFlasks.h"

#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "minigames/CH1_CraftQuarter_TolvarenHouse_MiniGameKeys.h"
#include "objects/MagicParticleEffect.h"

namespace Zuvo {
namespace {

using HouseGame = CH1_CraftQuarter_TolvarenHouse_MiniGame;
using Kolba = HouseGame::Kolba;

constexpr int kFlaskLayer = 15;
constexpr float kFlaskWidth = 42.0f;
constexpr float kFlaskHeight = 48.0f;
constexpr float kBrokenHeight = 30.0f;
// Indexed by a flask's level, 0 to kBurst; level 0 is an empty place, and the constructor gives it
// no picture.
constexpr const char16_t* kLevelImages[] = {
    u"",
    u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_empty-bottle_f",
    u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_bottle-01_f",
    u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_bottle-02_f",
    u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_bottle-03_f",
    u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_broken-bottle_f",
};
constexpr char16_t kDropImage[] = u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_drop_f";
constexpr char16_t kBurstEffect[] = u"CH1-CraftQuarter-TolvarenHouse-MiniGame2/BubleExploisen";
constexpr float kDropSpeed = 3.0f;
constexpr float kLiquidFade = 0.25f;

// These values index neighbours_, in the order its comment in the header gives.
enum Direction { kUp, kDown, kLeft, kRight };

// Builds a sprite that the scene renders and keeps, and hands back the pointer for the caller to
// change or remove later.
AnimSprite* AddFlaskPicture(HouseGame* game, const char16_t* image, float x, float y, float width, float height, int layer)
{
    auto* sprite = new AnimSprite(game);
    game->AddToRender(sprite, 0);
    sprite->SetImage(image, 0);
    sprite->SetPos(x, y);
    sprite->SetSize(width, height);
    sprite->SetLayer(layer);
    return sprite;
}

} // namespace

// ---- Flasks ----

HouseGame::Kolba::Kolba(HouseGame* game, int index, int level) : game_(game), level_(level), index_(index)
{
    sprite_ = new AnimSprite(game);
    game->AddToRender(sprite_, 0);
    // Each flask stays invisible until FadeIn.
    sprite_->SetAlpha(0);
    sprite_->SetSize(kFlaskWidth, kFlaskHeight);
    sprite_->SetLayer(kFlaskLayer);
    if (level >= 1 && level <= kBurst)
        sprite_->SetImage(kLevelImages[level], 0);
    if (level == kBurst)
        sprite_->SetSize(kFlaskWidth, kBrokenHeight);
    // Places are on a grid 78 wide and 87 high; index 7 is column 1, row 1, so x = 372 + 78 = 450
    // and y = 120 + 87 = 207.
    sprite_->SetPos(372.0f + 78.0f * static_cast<float>(index % kColumns),
                    120.0f + 87.0f * static_cast<float>(index / kColumns));
    sprite_->SetMouseListener(this);
    // A place without a flask is a gap in the rows.
    if (level == 0)
        sprite_->EnableMouse(false);
    sprite_->SetId(StrFormat("CRAFTHOUSE_FLASK_%d", index));
}

void HouseGame::Kolba::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    // A press does nothing unless the tube holds a drop.
    if (game_->GetTube()->IsHolding())
        AddDrop();
}

void HouseGame::Kolba::OnMouseEnter(BaseGameObj*)
{
    sprite_->SetGlow(true);
}

void HouseGame::Kolba::OnMouseLeave(BaseGameObj*)
{
    sprite_->SetGlow(false);
}

void HouseGame::Kolba::FindNeighbours()
{
    const auto& flasks = game_->GetFlasks();
    // Checks up to count places, step apart, going outward from place from, and skips burst and
    // empty places; for index 13 going up (step -6, count 2) it checks 7 and then 1.
    const auto firstIntact = [&](int from, int step, int count) -> Kolba* {
        for (int i = 1; i <= count; ++i)
            if (Kolba* flask = flasks[static_cast<size_t>(from + step * i)].get(); flask->IsIntact())
                return flask;
        return nullptr;
    };
    const int row = index_ / kColumns;
    const int column = index_ % kColumns;
    const int rows = kCount / kColumns;
    // Each count is the number of places left to the edge of the row or column, so a scan never
    // leaves the array and never wraps into the next row.
    neighbours_[kUp] = firstIntact(index_, -kColumns, row);
    neighbours_[kDown] = firstIntact(index_, kColumns, rows - 1 - row);
    neighbours_[kLeft] = firstIntact(index_, -1, column);
    neighbours_[kRight] = firstIntact(index_, 1, kColumns - 1 - column);
}

bool HouseGame::Kolba::AddDrop()
{
    if (!IsIntact())
        return false;
    // Takes a drop from the tube only while one is held, so a drop thrown by a burst leaves the
    // tube's count as it is.
    game_->GetTube()->UseDrop();
    PlaySfx("ch1_craft_quarter/add_liquid");
    ++level_;
    // A flask at level 4 that gets a drop reaches 5, kBurst, and bursts instead of showing a
    // fuller picture.
    if (level_ < kBurst)
        sprite_->SetImage(kLevelImages[level_], 0);
    else
        Burst();
    // A burst has just put drops in flight, so the rest is left to the last drop that lands.
    if (game_->GetDropsInFlight() != 0)
        return false;
    game_->FlaskBoardAtRest();
    return true;
}

void HouseGame::Kolba::Burst()
{
    // Input stays locked while the chain runs; FlaskBoardAtRest unlocks it.
    game_->LockInput();
    // A flask that burst earlier in the chain is jumped over.
    FindNeighbours();
    StartBurstEffect();
    PlaySfx("ch1_craft_quarter/crash_bottle");
    sprite_->SetImage(kLevelImages[kBurst], 0);
    sprite_->SetSize(kFlaskWidth, kBrokenHeight);
    sprite_->EnableMouse(false);
    burst_ = true;
    // Edges and rows with no intact flask give null neighbours, which are skipped; each drop
    // thrown is counted so that the board is not taken to be at rest too soon.
    for (const Kolba* neighbour : neighbours_)
        if (neighbour) {
            new Drop(game_, this, neighbour);
            game_->DropThrown();
        }
}

void HouseGame::Kolba::StartBurstEffect()
{
    auto* effect = new MagicParticleEffect(game_, kBurstEffect);
    game_->AddToRender(effect, 0);
    effect->SetPos(sprite_->x, sprite_->y);
    effect->Start();
}

// Changes only the picture and the effect: level_ stays as it was, so IsIntact and the saved board
// do not change.
void HouseGame::Kolba::ShowBurst()
{
    if (!IsIntact())
        return;
    StartBurstEffect();
    sprite_->SetImage(kLevelImages[kBurst], 0);
    sprite_->SetSize(kFlaskWidth, kBrokenHeight);
}

void HouseGame::Kolba::FadeIn(float seconds)
{
    sprite_->FadeTo(255, seconds, 0);
}

void HouseGame::Kolba::RemoveFromScene()
{
    // Clears the listener before removing the sprite, so the removed picture no longer calls into
    // this flask.
    sprite_->SetMouseListener(nullptr);
    sprite_->Remove();
}

// Starts on the burst flask's sprite and flies to the target's sprite position.
HouseGame::Kolba::Drop::Drop(HouseGame* game, Kolba* source, const Kolba* target)
    : AnimSprite(game), game_(game), source_(source)
{
    game->AddToRender(this, 0);
    SetImage(kDropImage, 0);
    SetSize(16.0f, 21.0f);
    SetLayer(0);
    const AnimSprite* from = source->GetSprite();
    SetPos(from->x, from->y);
    MoveWithSpeed(kDropSpeed, true, target->GetSprite()->x, target->GetSprite()->y);
}

void HouseGame::Kolba::Drop::OnMoveFinished()
{
    // A drop keeps only its source, so it finds its target as the source's neighbour whose sprite
    // is exactly where the flight ended.
    for (Kolba* neighbour : source_->GetNeighbours()) {
        if (!neighbour || neighbour->GetSprite()->x != x || neighbour->GetSprite()->y != y)
            continue;
        Remove();
        // Counted as landed before AddDrop, so that AddDrop's test of the drops in flight no
        // longer counts this drop.
        game_->DropLanded();
        // A drop that reaches a flask burst in the meantime is lost; the board may be at rest then.
        if (!neighbour->AddDrop() && game_->GetDropsInFlight() == 0)
            game_->FlaskBoardAtRest();
        return;
    }
}

// ---- Tube ----

HouseGame::Probirka::Probirka(HouseGame* game)
{
    back_ = AddFlaskPicture(game, u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_long-bottle_s", 867.0f, 301.0f, 46.0f, 288.0f,
                       kFlaskLayer);
    front_ = AddFlaskPicture(game, u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_long-bottle_f", 856.0f, 300.0f, 38.0f, 282.0f,
                        kFlaskLayer);
    // liquid_ runs from bottom (index 0, lowest on screen) to top (index 2).
    liquid_[2] = AddFlaskPicture(game, u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_water-level-01_f", 856.0f, 229.0f, 30.0f,
                            110.0f, kFlaskLayer);
    liquid_[1] = AddFlaskPicture(game, u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_water-level-02_f", 857.0f, 345.0f, 36.0f,
                            128.0f, kFlaskLayer);
    liquid_[0] = AddFlaskPicture(game, u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_water-level-03_f", 856.0f, 425.0f, 38.0f,
                            32.0f, kFlaskLayer);
    heldDrop_ = AddFlaskPicture(game, kDropImage, 856.0f, 229.0f, 32.0f, 42.0f, 0);
    // Every tube picture stays hidden until FadeIn; only the front answers the pointer.
    for (AnimSprite* sprite : {back_, front_, liquid_[0], liquid_[1], liquid_[2], heldDrop_})
        sprite->SetAlpha(0);
    front_->SetMouseListener(this);
    front_->SetId("CRAFTHOUSE_TUBE");
}

void HouseGame::Probirka::OnMouseDown(BaseGameObj*, float x, float y, int, int)
{
    TakeDrop(x, y);
}

void HouseGame::Probirka::TakeDrop(float x, float y)
{
    if (count_ == 0)
        return;
    // A second press while holding only moves the drop.
    if (!holding_) {
        // With 3 drops, SetCount(2) fades out the top level and sets the count to 2; the increment
        // puts it back to 3, so the held drop counts until UseDrop.
        SetCount(count_ - 1);
        // The drop in the hand still counts until it has gone into a flask.
        ++count_;
        heldDrop_->FadeTo(255, kLiquidFade, 0);
        holding_ = true;
    }
    heldDrop_->SetPos(x, y);
}

// Only fades out: every level picture at or above the new count goes, so with a count of 1 the
// middle and top fade while the bottom stays.
void HouseGame::Probirka::SetCount(int count)
{
    for (int level = 0; level < 3; ++level)
        if (count <= level)
            liquid_[level]->FadeTo(0, kLiquidFade, 0);
    count_ = count;
}

void HouseGame::Probirka::UseDrop()
{
    // A drop put in by a burst reaches here with no drop held and changes nothing.
    if (!holding_)
        return;
    --count_;
    holding_ = false;
    heldDrop_->FadeTo(0, kLiquidFade, 0);
}

void HouseGame::Probirka::MoveDrop(float x, float y)
{
    if (holding_)
        heldDrop_->SetPos(x, y);
}

// True hides the held drop and false shows it, as the background's enter and leave handlers use
// it.
void HouseGame::Probirka::ShowHeldDrop(bool hide)
{
    heldDrop_->SetAlpha(hide ? 0 : 255);
}

void HouseGame::Probirka::FadeIn(float seconds)
{
    back_->FadeTo(255, seconds, 0);
    front_->FadeTo(255, seconds, 0);
    // Shows only the levels below count_, the same rule SetCount keeps when it fades.
    for (int level = 0; level < 3; ++level)
        if (count_ > level)
            liquid_[level]->FadeTo(255, seconds, 0);
    if (holding_)
        heldDrop_->FadeTo(255, seconds, 0);
}

void HouseGame::Probirka::RemoveFromScene()
{
    front_->SetMouseListener(nullptr);
    for (AnimSprite* sprite : {back_, front_, liquid_[0], liquid_[1], liquid_[2], heldDrop_})
        sprite->Remove();
}

// ---- Background ----

HouseGame::SecondGameBg::SecondGameBg(HouseGame* game) : BaseGameObj(game), game_(game)
{
    game->AddToRender(this, 0);
    // Covers the whole 1280 by 645 play area, centred, so it sees pointer moves everywhere on the
    // board.
    SetPos(640.0f, 300.0f);
    SetSize(1280.0f, 645.0f);
    SetLayer(0);
    SetMouseListener(this);
}

void HouseGame::SecondGameBg::OnMouseMove(BaseGameObj*, float x, float y)
{
    // The tube ignores moves while it holds no drop.
    game_->GetTube()->MoveDrop(x, y);
}

void HouseGame::SecondGameBg::OnMouseDrag(BaseGameObj* object, float x, float y)
{
    OnMouseMove(object, x, y);
}

void HouseGame::SecondGameBg::OnMouseEnter(BaseGameObj*)
{
    // The held drop is shown only while the pointer is over the board.
    if (game_->GetTube()->IsHolding())
        game_->GetTube()->ShowHeldDrop(false);
}

void HouseGame::SecondGameBg::OnMouseLeave(BaseGameObj*)
{
    if (game_->GetTube()->IsHolding())
        game_->GetTube()->ShowHeldDrop(true);
}

// ---- Reset button ----

HouseGame::ResetSecondGameButton::ResetSecondGameButton(HouseGame* game) : game_(game)
{
    plate_ = AddFlaskPicture(game, u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_reset-button-not-push_f", 975.0f, 547.0f,
                        146.0f, 116.0f, 0);
    label_ = AddFlaskPicture(game, u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_reset-button-not-push-text_f", 974.0f, 543.0f,
                        60.0f, 24.0f, 0);
    light_ = AddFlaskPicture(game, u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_reset-button-light_f", 976.0f, 543.0f, 104.0f,
                        68.0f, 0);
    pressedLabel_ = AddFlaskPicture(game, u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_reset-button-base-text_f", 974.0f,
                               543.0f, 54.0f, 20.0f, 0);
    // The light and the pressed label show only while a press is held on the button.
    light_->SetAlpha(0);
    pressedLabel_->SetAlpha(0);
    plate_->SetMouseListener(this);
    plate_->SetHoverPriority(true);
    plate_->SetId("CRAFTHOUSE_FLASK_RESET");
}

void HouseGame::ResetSecondGameButton::Light(bool on)
{
    light_->SetAlpha(on ? 255 : 0);
    pressedLabel_->SetAlpha(on ? 255 : 0);
}

void HouseGame::ResetSecondGameButton::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    pressed_ = true;
    Light(true);
}

void HouseGame::ResetSecondGameButton::OnMouseUp(BaseGameObj*, float, float, int, int)
{
    if (!pressed_)
        return;
    // The reset itself comes later, through the scene's flask reset timer.
    game_->AddTimer(crafthouse::kFlaskResetTimer, 0.25f);
    Light(false);
    pressed_ = false;
}

void HouseGame::ResetSecondGameButton::OnMouseEnter(BaseGameObj*)
{
    for (AnimSprite* sprite : {plate_, label_, light_, pressedLabel_})
        sprite->SetGlow(true);
}

void HouseGame::ResetSecondGameButton::OnMouseLeave(BaseGameObj*)
{
    for (AnimSprite* sprite : {plate_, label_, light_, pressedLabel_})
        sprite->SetGlow(false);
    // A press dragged off the button is dropped.
    if (pressed_) {
        Light(false);
        pressed_ = false;
    }
}

} // namespace Zuvo
