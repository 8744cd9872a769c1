#pragma once
// An item lying in a location scene or close-up that goes into the inventory when the player
// presses it with an empty hand. It shows the take cursor, glints in the casual game mode, keeps in
// the scene's profile values that it was taken ("Inventory_" + its id), and stays gone, with its
// companion, when the scene is built again.

#include "objects/AnimSprite.h"
#include "objects/LeftClickListener.h"

#include <string>

namespace Zuvo {

class PickUpObject : public AnimSprite, public LeftClickListener {
public:
    static constexpr int kRestoreTimer = 0;

    // The glint context: empty in a scene, the close-up's id in a close-up.
    PickUpObject(ZuvoScene* scene, std::u16string glintContext);

    // The glint point withdrawn or registered again (the scene's hide and show call them).
    void DisableGlint();
    void EnableGlint();

    void OnAddedToScene() override;
    void OnTimer(int timerId) override;
    void Remove() override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;
    void OnLeftButtonDown(BaseGameObj* object, float x, float y) override;

    // The scene bool that is true once the item was taken.
    std::u16string TakenKey() const;

private:
    void RegisterGlintPoint();
    void WithdrawGlintPoint();

    std::u16string glintContext_;
    bool glintLess_ = false;
};

} // namespace Zuvo
