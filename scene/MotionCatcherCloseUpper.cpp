/*
 * Opens a close-up when this click zone is pressed, and refuses while that close-up is already
 * open. The constructor turns on sparkle and switches the cursor to the zoom kind. On a press,
 * OnClickAction checks the location's list of open close-ups. It then lets the inventory claim the
 * press if an item is held, and tells a HoGameScene that the close-up is opening. Only then does
 * it build a new loader on this catcher's layers.
 */
#include "scene/MotionCatcherCloseUpper.h"

#include "app/TextTools.h"
#include "hud/inventory/InventoryPanel.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/KeySceneBase.h"

#include <algorithm>

namespace Zuvo {

MotionCatcherCloseUpper::MotionCatcherCloseUpper(ZuvoScene* scene, std::u16string glintContext,
                                                 std::u16string closeUpId, MotionCatcherEventListener* listener,
                                                 std::string id, int type, float arrowAngle, bool noFrame,
                                                 std::string frameType)
    : MotionCatcher(scene, std::move(glintContext), listener, std::move(id), type, arrowAngle, true),
      closeUpId_(std::move(closeUpId)),
      noFrame_(noFrame),
      frameType_(std::move(frameType))
{
    SetCursorKind(kCursorZoom);
}

bool MotionCatcherCloseUpper::IsCloseUpOpen(const KeySceneBase& location) const
{
    // The stored id is a wide string, while open close-ups report narrow ids, so it is narrowed
    // once before the scan.
    const std::string id = NarrowString(closeUpId_);
    const auto& open = location.GetOpenCloseUps();
    return std::any_of(open.begin(), open.end(),
                       [&id](const CloseUpLoaderBase* closeUp) { return closeUp->GetCloseUpId() == id; });
}

void MotionCatcherCloseUpper::OnClickAction(bool)
{
    // Null when the scene is not a KeySceneBase. In that case the HoGameScene notice below can
    // still go out, but no close-up is built.
    auto* location = dynamic_cast<KeySceneBase*>(scene);
    // A second press while the close-up is open or still coming up would stack a copy of it, whose
    // veil then swallows the next click after the first one closes.
    if (location && IsCloseUpOpen(*location))
        return;
    if (location && !location->IsHandEmpty())
        location->GetInventory()->ClaimClick();
    if (auto* game = dynamic_cast<HoGameScene*>(scene))
        game->OnCloseUpOpening(closeUpId_);
    if (!location)
        return;
    // The loader is not stored by this catcher; Build places it on this catcher's layer and
    // guiLayer, with the frame choice given at construction.
    auto* closeUp = new CloseUpLoaderBase(location);
    closeUp->Build(NarrowString(closeUpId_), layer, guiLayer, noFrame_, frameType_);
}

} // namespace Zuvo
