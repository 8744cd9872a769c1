#pragma once
// The saddle of the tannery, to be patched: once the leather seat is given, ten loose leather
// patches lie beside the saddle, each dragged onto its own place; one that comes close enough snaps
// in, one dropped elsewhere flies back home. The reset button sends every patch home. With all ten
// placed the game is solved and the player goes back to the tannery.

#include "minigames/common/StartItemDropArea.h"
#include "objects/AnimSprite.h"
#include "objects/BaseGameObj.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <array>
#include <string>

namespace Zuvo {

class CH3_Tannery_Saddle_MG_TEMP : public MiniGameSceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-Tannery-SaddleMG_Temp";
    static constexpr const char* kParentKey = "CH3-Tannery";
    static constexpr int kPatchCount = 10;

    enum Timer { kLeaveTimer = 1, kFinishTimer = 2, kGlowOffTimer = 3 };

    struct Point {
        float x;
        float y;
    };
    // Where a dropped patch and the reset send a patch's loose look, by patch key.
    static constexpr std::array<Point, kPatchCount> kHomes = {{
        {929.0f, 513.0f},
        {726.0f, 541.0f},
        {836.0f, 567.0f},
        {1060.0f, 523.0f},
        {299.0f, 565.0f},
        {403.0f, 586.0f},
        {405.0f, 516.0f},
        {571.0f, 565.0f},
        {242.0f, 497.0f},
        {538.0f, 523.0f},
    }};

    // The key of patch number n (1..10): patch 10 has key 0, patch 1 key 9.
    static constexpr int PatchKey(int number) { return (kPatchCount - number) % kPatchCount; }

    // A patch's look: the loose one the player drags (it takes the pointer), or the placed one on the
    // saddle, whose centre and size say where the loose one snaps in.
    class Zaplatka : public AnimSprite, public ObjMouseListener {
    public:
        Zaplatka(CH3_Tannery_Saddle_MG_TEMP* game, bool draggable);
        void SetKey(int patchKey) { key = patchKey; }
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

        int key = 0;

    private:
        CH3_Tannery_Saddle_MG_TEMP* game_;
    };

    // The invisible cover over the whole screen on the first GUI layer: while a patch is held the
    // input is held, so every drag and the release come here.
    class Background : public BaseGameObj, public ObjMouseListener {
    public:
        explicit Background(CH3_Tannery_Saddle_MG_TEMP* game);
        void OnMouseDrag(BaseGameObj* object, float x, float y) override;
        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    private:
        CH3_Tannery_Saddle_MG_TEMP* game_;
    };

    // The reset button, which answers only once a patch is placed.
    class Button : public AnimSprite, public ObjMouseListener {
    public:
        explicit Button(CH3_Tannery_Saddle_MG_TEMP* game);
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

    private:
        void ShowPushed(bool pushed) const;

        CH3_Tannery_Saddle_MG_TEMP* game_;
    };

    // Takes the leather seat, which brings the saddle and its patches into view.
    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(CH3_Tannery_Saddle_MG_TEMP* game);

    protected:
        void OnStartItem() override;

    private:
        CH3_Tannery_Saddle_MG_TEMP* game_;
    };

    CH3_Tannery_Saddle_MG_TEMP(ZuvoAppBase* app, std::string parent);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnObjectCreated(const std::string& id, BaseGameObj* object, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;

    // The pressed patch is written as placed.
    void SaveCurrentPatch() const;
    // Every patch home and loose again, the profile with it.
    void ResetPatches();
    // The patches placed on earlier visits shown placed; the count of them.
    int RestorePatches();
    void FinishGame();

    // For the tests' eyes.
    Zaplatka* GetLoosePatch(int patchKey) const { return loose_[patchKey]; }
    Zaplatka* GetPlacedPatch(int patchKey) const { return placed_[patchKey]; }
    Background* GetBackground() const { return background_; }
    Button* GetResetButton() const { return resetButton_; }
    int GetPlacedCount() const { return placedCount_; }

private:
    void PickUp(int patchKey);
    void DragTo(float x, float y);
    void Drop();
    bool IsOverPlace(const Zaplatka& patch) const;
    void SnapIn();
    void CountPlacedPatch();
    void SetLooseLooksAlpha(int alpha, float seconds) const;
    void SetResetLight(bool on) const;
    void HoldInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    std::array<Zaplatka*, kPatchCount> loose_{};  // owned by the scene, by patch key
    std::array<Zaplatka*, kPatchCount> placed_{}; // owned by the scene, by patch key
    Background* background_ = nullptr;            // owned by the scene
    Button* resetButton_ = nullptr;               // owned by the scene
    AnimSprite* basis_ = nullptr;                 // owned by the scene
    // The key of the last patch pressed on this visit; -1 before the first.
    int currentPatch_ = -1;
    // A patch is between its press and its release.
    bool patchHeld_ = false;
    // The held patch has reached its place during this drag.
    bool patchInPlace_ = false;
    int placedCount_ = 0;
};

} // namespace Zuvo
