#pragma once
// The base of every scene in which the player carries items: the locations, the fallback scene,
// the mixing device and, through the mini-game frame, every mini-game. On top of the game scene it
// builds the inventory strip, whose held item follows the pointer, the optional hint button with
// the hint answers of key scenes, and the bottom back zone; it keeps the stack of open close-ups
// and shows the achievement pop-ups that wait for the first scene update without a window.

#include "gfx/FPoint.h"
#include "hud/inventory/InventoryPanelListener.h"
#include "scene/HoGameScene.h"

#include <string>
#include <vector>

namespace Zuvo {

class CloseUpLoaderBase;
class HintPanelBtn;
class InventoryPanel;

class KeySceneBase : public HoGameScene, public InventoryPanelListener {
public:
    // Objectives of the smell tasks: the main story's, and the bonus chapter's.
    static constexpr int kSmellObjectivesFirst = 139;
    static constexpr int kSmellObjectivesLast = 145;
    static constexpr int kBonusSmellObjectivesFirst = 146;
    static constexpr int kBonusSmellObjectivesLast = 148;

    KeySceneBase(ZuvoAppBase* app, std::string backScene, bool withHintButton);
    ~KeySceneBase() override;

    // A close-up of the scene has closed.
    virtual void OnCloseUpClosed(const std::string& closeUpId) {}
    // An item was picked up in the scene or one of its close-ups.
    virtual void OnItemTaken(BaseGameObj* object, const std::u16string& item) {}

    // Also tells the scene's developer hint viewer, when there is one.
    void SetOpenCloseUpId(const std::string& id);
    std::string GetOpenCloseUpId() const { return openCloseUpId_; }
    // The stack of open close-ups: the last one is the current close-up.
    void PushCloseUp(CloseUpLoaderBase* closeUp) { openCloseUps_.push_back(closeUp); }
    // Takes the close-up out of the stack, wherever it stands in it (one may close beneath the one
    // opened from it); the last one left is the current close-up.
    void PopCloseUp(const CloseUpLoaderBase* closeUp);
    const std::vector<CloseUpLoaderBase*>& GetOpenCloseUps() const { return openCloseUps_; }
    CloseUpLoaderBase* GetCurrentCloseUp() const { return openCloseUps_.empty() ? nullptr : openCloseUps_.back(); }

    // The hand holds nothing ("NOTHING").
    bool IsHandEmpty() const;
    bool IsSmellTaskOpen() const;
    void UpdateSmellCatcherBlink();
    InventoryPanel* GetInventory() const { return inventory_; }
    HintPanelBtn* GetHintButton() const { return hintButton_; }
    // Completes the hint objective of that number, when the scene has a hint system.
    void CompleteHint(int objective) const;

    bool OnHintButton(bool& handled, float point[2]) override;
    // Where the open close-up's own state decides the objective's next step (a diary whose pages
    // unlock one another), the spot of that step, in the close-up's units; false, the point
    // untouched, where the table's one point there stands.
    virtual bool FindCloseUpStep(int objective, const std::string& closeUpId, FPoint& point) const { return false; }
    void OnTick(double gameClock) override;
    void OnEveryTick(double runningClock) override;
    // The remark goes on a single press; the inventory hears of every pointer event after the scene.
    void MouseDown(int mx, int my, int button, int clickCount) override;
    void MouseMove(int mx, int my) override;
    void MouseDrag(int mx, int my) override;

protected:
    bool IsLocation() const override { return true; }
    void SetHintButton(HintPanelBtn* button) { hintButton_ = button; }

private:
    // The back zone shows the band above the closed strip; a strip pinned open would lie over that
    // band, so the zone then keeps a band as high just above the open strip.
    void KeepBackZoneClearOfStrip();

    std::string openCloseUpId_;
    // The walking direction of the last hint's way out; 0 when it stays in the scene.
    int hintCursor_ = 0;
    bool firstUpdate_ = true;
    bool backZoneAboveStrip_ = false;
    InventoryPanel* inventory_ = nullptr; // owned by the scene
    HintPanelBtn* hintButton_ = nullptr;  // owned by the scene
    std::vector<CloseUpLoaderBase*> openCloseUps_; // owned by the scene
};

} // namespace Zuvo
