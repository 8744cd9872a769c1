#pragma once
// The dress-up puzzle of the wardrobe: costume parts of five kinds hang on a rack. A click on a part
// puts it on the figure, a click on a worn part hangs its kind back. One part of every kind worn,
// and all five the right ones, wins the noble's suit; a wrong costume is taken off again. A reset
// button hangs everything back. The game opens once the postcard that shows the costume is given,
// and stays open after a win or skip until the suit has been handed over.

#include "minigames/common/StartItemDropArea.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <string>
#include <vector>

namespace Zuvo {

struct ObjectDescription;

class CH2_Wardrobe_CostumesMG : public MiniGameSceneBase {
public:
    static constexpr const char* kSceneKey = "CH2-Wardrobe-CostumesMG";
    static constexpr const char* kParentKey = "CH2-Wardrobe";

    enum Category { kHat = 0, kNeck = 1, kJacket = 2, kTrousers = 3, kShoes = 4, kCategoryCount = 5 };
    // A part on the figure carries its rack number plus this.
    static constexpr int kWornOffset = 10;

    // Scene timers.
    enum Timer {
        kWinTimer = 0,
        kLeaveTimer = 2,
        kUndressTimer = 3,
        kResetButtonBackTimer = 4,
        kResetDoneTimer = 5,
    };

    // One costume part, on the rack or on the figure.
    class CostumeParts : public AnimSprite, public ObjMouseListener {
    public:
        CostumeParts(const ObjectDescription& description, CH2_Wardrobe_CostumesMG* scene, int category, int number,
                     bool worn);

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        CH2_Wardrobe_CostumesMG* scene;
        int category;
        int number; // 1..6 on the rack, kWornOffset + the rack number on the figure
        bool active = false;
        bool worn;
    };

    class ResetButton : public AnimSprite, public ObjMouseListener {
    public:
        ResetButton(const ObjectDescription& description, CH2_Wardrobe_CostumesMG* game);

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

    private:
        CH2_Wardrobe_CostumesMG* game_;
    };

    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(CH2_Wardrobe_CostumesMG* game);

    protected:
        void OnStartItem() override;

    private:
        CH2_Wardrobe_CostumesMG* game_;
    };

    CH2_Wardrobe_CostumesMG(ZuvoAppBase* app, std::string parent);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTick(double gameClock) override;
    void OnTimer(int timerId) override;
    void Skip() override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnItemPresented(std::u16string key) override;

    // The right rack number of each kind.
    static int RightNumber(int category);
    // The part of the kind and number, rack or figure by its number; null when there is none.
    CostumeParts* FindPart(int category, int number) const;
    const std::vector<CostumeParts*>& GetParts() const { return parts; }
    int GetActiveCount() const { return activeCount; }
    bool IsResetPending() const { return resetPending; }

private:
    void TakeFromRack(CostumeParts* part);
    void TakeOff(CostumeParts* part);
    void PressReset(ResetButton* button);

    void SavePartsState() const;
    void RestorePartsState();
    void WearPart(int category, int wornNumber);
    void UpdateWornMouse();
    void SetPartsMouse(bool worn, bool on);
    void SetCategoryMouse(int category, bool worn, bool on);
    void HideWornCategory(int category);
    void HideAllWorn();
    void SetRackCompanion(int category, int number, float seconds, bool reset);
    void UpdatePostcardCatcher();
    void CheckCostume();
    void ResetCostume();
    void ShowResetButtonGroup(bool shown);
    // Once the costume is won nothing of it is taken apart any more.
    void HoldCostume();
    void GiveSuitOnce();
    // The first time the game is seen in the state whose flag this is.
    static bool FirstTimeSeen(const char16_t* flag);

    int activeCount = 0;
    bool resetPending = false;
    // The win is on its way: the dressed figure is no longer taken apart.
    bool winArmed = false;
    std::vector<CostumeParts*> parts;          // owned by the scene
    ResetButton* resetButton = nullptr;        // owned by the scene
    ResetButton* pressedResetButton = nullptr; // owned by the scene
};

} // namespace Zuvo
