/*
 * A scene sprite the player clicks to take into the inventory. While it lies in a HoGameScene it
 * holds a glint point, which glintLess_ can switch off. A zero-second timer after it joins the
 * scene reads the "taken" scene flag: a taken object is hidden along with its companion, and an
 * untaken one gets its glint back. A press with an empty hand fades the sprite out and adds the
 * matching item. It then sets the flag, so a rebuilt scene hides the object again.
 */
#include "scene/PickUpObject.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "hud/inventory/InventoryItemKeys.h"
#include "hud/inventory/InventoryPanel.h"
#include "objects/EmptyMouseListener.h"
#include "scene/GlintsDistribute.h"
#include "scene/KeySceneBase.h"
#include "scene/SceneScreen.h"

namespace Zuvo {
namespace {

constexpr float kTakeFadeSeconds = 0.25f;

} // namespace

PickUpObject::PickUpObject(ZuvoScene* scene, std::u16string glintContext)
    : AnimSprite(scene), glintContext_(std::move(glintContext))
{
    // If no listener is set after this call, the shared empty listener is installed instead.
    SetMouseListener(this);
    if (!mouseListener)
        SetMouseListener(EmptyMouseListener::Instance());
    SetHoverPriority(true);
}

std::u16string PickUpObject::TakenKey() const
{
    // For an id "Key" the flag is "Inventory_Key"; it is read by the restore timer and set on a
    // press.
    return u"Inventory_" + id;
}

void PickUpObject::RegisterGlintPoint()
{
    if (auto* game = dynamic_cast<HoGameScene*>(scene))
        game->GetGlints()->AddGlintPoint(this, glintContext_, x, y);
}

void PickUpObject::WithdrawGlintPoint()
{
    if (auto* game = dynamic_cast<HoGameScene*>(scene))
        game->GetGlints()->RemoveGlintPoint(this);
}

void PickUpObject::DisableGlint()
{
    if (!dynamic_cast<HoGameScene*>(scene))
        return;
    WithdrawGlintPoint();
    // Makes the restore timer skip registering this glint until EnableGlint clears it.
    glintLess_ = true;
}

void PickUpObject::EnableGlint()
{
    if (!dynamic_cast<HoGameScene*>(scene))
        return;
    RegisterGlintPoint();
    glintLess_ = false;
}

void PickUpObject::OnAddedToScene()
{
    RegisterGlintPoint();
    // The id is known by the next update.
    SetTimer(0.0f, kRestoreTimer);
}

void PickUpObject::OnTimer(int timerId)
{
    if (timerId != kRestoreTimer)
        return;
    // Untaken: only the glint needs restoring, unless it was switched off.
    if (!GetSceneBool(TakenKey(), false)) {
        if (!glintLess_)
            RegisterGlintPoint();
        return;
    }
    // Already taken on an earlier visit: the object becomes invisible and deaf to the mouse, and
    // its companion from the scene description is hidden too.
    WithdrawGlintPoint();
    EnableMouse(false);
    SetVisible(false);
    if (auto* described = dynamic_cast<XmlScene*>(scene))
        if (BaseGameObj* companion = described->FindCompanionObject(GetId()))
            companion->SetVisible(false);
}

void PickUpObject::Remove()
{
    AnimSprite::Remove();
    WithdrawGlintPoint();
}

void PickUpObject::OnMouseEnter(BaseGameObj*)
{
    scene->ChangeCursor(u"ANIM_CURSOR_TAKE", kCursorOffsetX, kCursorOffsetY);
}

void PickUpObject::OnMouseLeave(BaseGameObj*)
{
    scene->ChangeCursor(u"ANIM_CURSOR_ARROW", kCursorOffsetX, kCursorOffsetY);
}

void PickUpObject::OnLeftButtonDown(BaseGameObj*, float, float)
{
    auto* location = dynamic_cast<KeySceneBase*>(scene);
    // With an item in the hand the press does nothing.
    if (location && !location->IsHandEmpty())
        return;
    // Deaf to the mouse at once, so a further press during the fade cannot take the item twice.
    EnableMouse(false);
    FadeTo(0, kTakeFadeSeconds, 0);
    const std::string objectId = GetId();
    if (auto* described = dynamic_cast<XmlScene*>(scene))
        if (BaseGameObj* companion = described->FindCompanionObject(objectId))
            companion->FadeTo(0, kTakeFadeSeconds, 0);
    scene->ChangeCursor(u"ANIM_CURSOR_ARROW", kCursorOffsetX, kCursorOffsetY);
    const std::u16string item = ObjectNameToItemName(objectId);
    if (InventoryPanel* inventory = InventoryPanel::GetInstance())
        inventory->AddItem(item, x, y, width, height, false);
    // Stored in the scene flags, so the restore timer hides this object when the scene is built
    // again.
    SetSceneBool(TakenKey(), true);
    if (location)
        location->OnItemTaken(this, item);
    WithdrawGlintPoint();
}

} // namespace Zuvo
