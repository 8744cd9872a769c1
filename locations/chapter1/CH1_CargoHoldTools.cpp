// The sealing wax and the seal that the player drags over the barrel's close-up: made at each
// opening over their places, melting the wax and stamping it, and changing their pictures as they
// are carried and fly home.

#include "locations/chapter1/CH1_CargoHold.h"

#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/hints/HintSystem.h"
#include "locations/chapter1/CH1_CargoHoldKeys.h"
#include "objects/AnimSprite.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/DreamInteractiveObjExt.h"

namespace Zuvo {
namespace {

// Fade time for a tool that is hidden once it has been used on its target.
constexpr float kToolFade = 0.25f;
constexpr int kStampObjective = 106;
constexpr int kMeltObjective = 107;

// The tool takes the picture of a close-up sprite.
void TakePicture(DreamInteractiveObj& tool, const CloseUpLoaderBase& barrel, const char* spriteId)
{
    // A missing object, or one that is not a Sprite, leaves the tool's picture as it was.
    if (const auto* sprite = dynamic_cast<const Sprite*>(barrel.FindObject(spriteId)))
        tool.SetImage(sprite->GetImageId(), 0);
}

} // namespace

// Runs at each opening of the barrel close-up, and removes the old tools first so a reopening does
// not leave two pairs. The seal drops on CATCHER_PATENT and the wax on CATCHER_WAX. The shadow,
// melt and stamp objects are made deaf to the mouse so they do not take the pointer from the
// tools.
void CH1_CargoHold::MakeTools(CloseUpLoaderBase& barrel)
{
    using namespace hold;
    RemoveTools();
    BaseGameObj* patent = barrel.FindObject("CATCHER_PATENT");
    sealItem_ = new DreamInteractiveObjExt(barrel.FindObject(kSealHome), this, patent, this);
    if (BaseGameObj* flying = barrel.FindObject(kSealFlying))
        sealItem_->AttachHiddenObject(flying);
    waxItem_ = new DreamInteractiveObjExt(barrel.FindObject(kWaxHome), this, barrel.FindObject("CATCHER_WAX"), this);
    BaseGameObj* shadow = barrel.FindObject(kWaxShadow);
    if (shadow)
        shadow->EnableMouse(false);
    for (const char* animation : kMeltAnimations)
        if (BaseGameObj* melt = barrel.FindObject(animation))
            melt->EnableMouse(false);
    if (BaseGameObj* stamp = barrel.FindObject(kImpressAnimation))
        stamp->EnableMouse(false);
    if (shadow)
        waxItem_->SetCompanionObject(shadow);
}

// A tool goes with the cover that follows the pointer while it is carried.
void CH1_CargoHold::RemoveTools()
{
    // Loops over pointers to the members so each one can be cleared; a cleared member makes the
    // later null checks skip that tool.
    for (DreamInteractiveObjExt** tool : {&sealItem_, &waxItem_}) {
        if (!*tool)
            continue;
        (*tool)->GetCover()->Remove();
        (*tool)->Remove();
        *tool = nullptr;
    }
}

// Only the wax changes when picked up: it takes the stick's picture and size, and the close-up's
// stick is hidden so that only one stick is seen.
void CH1_CargoHold::OnPickedUp(DreamInteractiveObj* item)
{
    using namespace hold;
    CloseUpLoaderBase* barrel = OpenCloseUp(kBarrelCloseUp);
    if (item != waxItem_ || !barrel)
        return;
    TakePicture(*item, *barrel, kWaxStick);
    barrel->HideObject(kWaxStick, 0.0f);
    item->SetSize(kWaxStickWidth, kWaxStickHeight);
}

void CH1_CargoHold::OnUsedOnTarget(DreamInteractiveObj* item)
{
    using namespace hold;
    CloseUpLoaderBase* barrel = OpenCloseUp(kBarrelCloseUp);
    HintSystem* hints = GetHintSystem();
    // The seal stamps only on melted wax. It marks the seal used and the patent sealed, and
    // UpdateBarrelState then gives kSealed because the wax is already kUsed. On wax that is only
    // laid, the player is told and the seal flies home; on any other wax step nothing happens.
    if (item == sealItem_) {
        const int wax = GetWaxState();
        if (wax == kUsed && barrel) {
            LockInput();
            PlaySfx("ch1_cargo_hold/stamp");
            if (hints)
                hints->Complete(kStampObjective);
            barrel->PlayVertexAnimation(kImpressAnimation, 0.0f);
            if (VertexAnimObj* stamp = barrel->FindVertexAnimObj(kImpressAnimation))
                stamp->AddMarker(kImpressMarker, nullptr);
            item->Hide(kToolFade);
            SetSealState(kUsed);
            SetPatentState(kPatentSealed);
            UpdateBarrelState();
        } else if (wax == kLaid) {
            ShowWrongItemRemark(u"BB_CH1_CARGOHOLD_BARREL_CU_TRY_USING_SEAL_BEFORE_WAX", 0.0f);
            item->ReturnHome();
        }
    } else if (item == waxItem_ && barrel) {
        // Every melt animation plays at once; the barrel step is not recomputed here.
        LockInput();
        PlaySfx("ch1_cargo_hold/wax_melt");
        if (hints)
            hints->Complete(kMeltObjective);
        for (const char* animation : kMeltAnimations)
            barrel->PlayVertexAnimation(animation, 0.0f);
        item->Hide(kToolFade);
        SetWaxState(kUsed);
    }
}

void CH1_CargoHold::OnReturnStarted(DreamInteractiveObj* item)
{
    using namespace hold;
    CloseUpLoaderBase* barrel = OpenCloseUp(kBarrelCloseUp);
    if (!barrel)
        return;
    // While flying home, the seal shows its flying picture and the wax shows the stick, as when
    // carried.
    if (item == sealItem_) {
        TakePicture(*item, *barrel, kSealFlying);
    } else if (item == waxItem_) {
        barrel->HideObject(kWaxStick, 0.0f);
        item->SetSize(kWaxStickWidth, kWaxStickHeight);
        TakePicture(*item, *barrel, kWaxStick);
    }
}

void CH1_CargoHold::OnReturnedHome(DreamInteractiveObj* item)
{
    using namespace hold;
    CloseUpLoaderBase* barrel = OpenCloseUp(kBarrelCloseUp);
    // The home pictures and the wax's home size come back, and the close-up's stick, hidden while
    // the wax was carried, shows again.
    if (item == sealItem_ && barrel) {
        TakePicture(*item, *barrel, kSealHome);
    } else if (item == waxItem_ && barrel) {
        TakePicture(*item, *barrel, kWaxHome);
        item->SetSize(kWaxHomeWidth, kWaxHomeHeight);
        barrel->ShowObject(kWaxStick, 0.0f);
    }
}

} // namespace Zuvo
