#pragma once
// The deck of the ship at the pier in the bonus chapter: a bell whose clapper, once fitted and rung,
// opens the captain's cabin; a wheel to unscrew and take; a tarpaulin whose ropes the scalpel cuts to
// bare the hidden-object scene; bananas that the pier's harpoon pins and the scalpel cuts down; and the
// sea-salt smell. Its look is rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class VaoDoors;

class CE_DeckShip : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CE-DeckShip";
    static constexpr const char* kWheelCloseUp = "CE-DeckShip-ControlWheelCU";
    static constexpr const char* kBellCloseUp = "CE-DeckShip-KeyCU";
    static constexpr const char* kTarpaulinCloseUp = "CE-DeckShip-Ho-OpenCU";
    // The scalpel passes three bundles of rope, three pieces each.
    static constexpr int kRopeMarkers[] = {-210, -220, -230};

    CE_DeckShip(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;

    // ---- Looks, each from the profile keys, without fade ----
    void UpdateDeck();
    void UpdateWheelCloseUp();
    void UpdateKeyCloseUp();

    VaoDoors* GetCabinDoor() const { return cabinDoor_; }

private:
    void OnBananaRope(const std::u16string& held);
    void OnSmell(const std::u16string& held);
    void OnUnscrew(const std::u16string& held);
    void OnTakeWheel(const std::u16string& held);
    void OnClapper(const std::u16string& held);
    void OnRingBell(const std::u16string& held);
    void OnTarpaulinRopes(const std::u16string& held);
    // One of the scalpel's two cuts is done: the first gives it back, the second uses it up.
    void CountScalpelCut();

    VaoDoors* cabinDoor_ = nullptr; // owned by the scene
};

} // namespace Zuvo
