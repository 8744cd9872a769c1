#pragma once
// The pier of the bonus chapter: a fruit machine that frees an orange for a token, a chest that two
// roses open, a shoal where the lift net finds a bell tongue, a boat with a box to prise open and the
// entry to the boat game, after which the boat sails off and opens the way to the abbey street, a
// ladder that a pistol shot lowers to the ship deck, a whaling gun whose harpoon pins the deck's
// bananas, a bridge that collapses in a video at the first step forward, and the iodine smell. Its
// look is rebuilt from its profile keys at every visit and after every step.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CE_Pier : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CE-Pier";
    static constexpr const char* kFruitMachineCloseUp = "CE-Pier-FrutiMachine";
    static constexpr const char* kChestCloseUp = "CE-Pier-ChestCU";
    static constexpr const char* kNoteCloseUp = "CE-Pier-ChestCU-note";
    static constexpr const char* kBoatCloseUp = "CE-Pier-boatCU";
    static constexpr const char* kLadderCloseUp = "CE-Pier-LadderCU";
    static constexpr const char* kShoalCloseUp = "CE-Pier-ShoalCU";
    static constexpr const char* kWhalingGunCloseUp = "CE-Pier-WhalingGunCU";
    static constexpr const char* kBridgeMovie = "Backmost";
    static constexpr int kBridgeCutScene = 0;
    static constexpr int kChestOpensTimer = 1;
    // The track point of the pistol's animation where the shot hits the mechanism.
    static constexpr int kShotMarker = -210;
    // Where the boat game's hint points while the tarpaulin is off: in the boat's close-up, or at the
    // boat on the pier.
    static constexpr float kBoatHintInCloseUp[2] = {329.41f, 290.0f};
    static constexpr float kBoatHintOnPier[2] = {495.06f, 359.0f};

    CE_Pier(ZuvoAppBase* app, std::string backScene);

    // Whether the way into the boat's game is open (its code holds it, not an exit zone). Read with
    // this scene's key current.
    static bool BoatWayOpen();

    // ---- The location ----
    void OnTimer(int timerId) override;
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    bool OnHintButton(bool& handled, float point[2]) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnMovieFinished(MovieObj* movie) override;

    // ---- The bridge's collapse ----
    void OnMonologBegin(int id) override;
    void OnMonologClosing(int id) override;

    // ---- Areas, each shown from its profile keys, in the scene and in its close-up when open ----
    void RefreshFruitMachine(float fade);
    void RefreshChest(float fade);
    void RefreshBoat(float fade);
    void RefreshLadder(float fade);
    void RefreshShoal();
    void RefreshWhalingGun(float fade);
    void RefreshBridge(float fade);

    // The bridge's cut-scene while it runs; null before it and once it has closed.
    CutSceneMonolog* GetBridgeCutScene() const { return bridgeCutScene_; }

private:
    void TakeBoatGameResult();
    void OnFlower(const std::u16string& held);
    void StartBridgeCutScene();

    void OnCoin(const std::u16string& held);
    void OnTakeOrange(const std::u16string& held);
    void OnLiftNet(const std::u16string& held);
    void OnChestLock(const std::u16string& held);
    void InsertRose(const char16_t* key, int objective, const char* closeUpRose, bool otherRoseIn);
    void OnTakePaw(const std::u16string& held);
    void OnOpenBox(const std::u16string& held);
    void OnPistol(const std::u16string& held);
    void OnWhalingGunLoad(const std::u16string& held);
    void LoadWhalingGun(const char16_t* key, int objective, const char* sound);
    void OnFireGun(const std::u16string& held);
    // The pistol's shot has hit the mechanism: the ladder comes down, once.
    void LowerLadder();
    // An animation of the open close-up plays the item's use; the item waits, out of sight, in the hand.
    void PlayItemUse(const char* animation, const char* sound);
    // The item's use has played: the hand shows again and the input comes back shortly after.
    void EndItemUse();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

    CutSceneMonolog* bridgeCutScene_ = nullptr; // owned by the scene
};

} // namespace Zuvo
