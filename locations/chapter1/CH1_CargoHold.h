#pragma once
// The ship's cargo hold: the barrel on which the sealing wax, the seal, the patent and its ribbon
// are laid and then sealed with the two draggable tools, the sealed patent that becomes the noble's
// patent, the algae smell, the hold's hidden-object scene, the treasure map and the clip. Its look
// is rebuilt from its profile keys at every visit.

#include "scene/DreamInteractiveObjListener.h"
#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class AnimSprite;
class DreamInteractiveObjExt;

class CH1_CargoHold : public KeySceneBase, public DreamInteractiveObjListener {
public:
    static constexpr const char* kSceneKey = "CH1-CargoHold";
    static constexpr const char* kBarrelCloseUp = "CH1-CargoHold-BarrelCU";
    static constexpr const char* kPatentCloseUp = "CH1-CargoHold-BarrelCUnoblesPatent";

    CH1_CargoHold(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;

    // ---- The wax and the seal carried over the barrel ----
    void OnPickedUp(DreamInteractiveObj* item) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;
    void OnReturnedHome(DreamInteractiveObj* item) override;
    void OnReturnStarted(DreamInteractiveObj* item) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyBarrelState(float fade, bool announce);
    // The barrel's state follows from its four things once the set of a step is complete.
    static void UpdateBarrelState();
    void ApplySmellState();
    void ApplyHiddenObjectState();

    static int GetWaxState();
    static void SetWaxState(int state);
    static int GetSealState();
    static void SetSealState(int state);
    static int GetPatentState();
    static void SetPatentState(int state);
    static int GetBarrelState();
    static void SetBarrelState(int state);

    AnimSprite* GetCandle() const { return candle_; }
    AnimSprite* GetCloseUpCandle() const { return candleCU_; }
    DreamInteractiveObjExt* GetSealItem() const { return sealItem_; }
    DreamInteractiveObjExt* GetWaxItem() const { return waxItem_; }
    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

private:
    void OnBarrelAction(const std::u16string& held);
    void TakeNoblesPatent();
    // Laying one of the four things: its sound, its objective, the barrel's state, the item used up.
    void LayOnBarrel(const char* sound, int objective);
    // The tools of the barrel close-up, made anew at each opening, and gone at its closing.
    void MakeTools(CloseUpLoaderBase& barrel);
    void RemoveTools();
    // The barrel close-up's look in one state; the tools exist while it is open.
    void ShowGathering(CloseUpLoaderBase& barrel, float fade);
    void ShowReadyToSeal(CloseUpLoaderBase& barrel, float fade);
    void ShowSealed(CloseUpLoaderBase& barrel, float fade);
    void LockInput() { SetGuiLayerCount(1); }
    void UnlockInput() { SetGuiLayerCount(0); }

    AnimSprite* candle_ = nullptr;               // owned by the scene
    AnimSprite* candleCU_ = nullptr;             // owned by the scene
    DreamInteractiveObjExt* sealItem_ = nullptr; // owned by the scene, while the barrel close-up is open
    DreamInteractiveObjExt* waxItem_ = nullptr;  // owned by the scene, while the barrel close-up is open
};

} // namespace Zuvo
