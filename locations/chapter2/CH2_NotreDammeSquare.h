#pragma once
// The square in front of Notre-Dame: the doctor's bag that the caduceus opens for its ear trumpet,
// the statue that takes the rosary and then gives off a smell, the grimoire that swallows a chicken
// and gives up its towers, the way into the hidden-object scene, and the cathedral's door, which
// opens under the pointer. Its look is rebuilt from its profile keys at every visit; it keeps nothing
// of its own between visits.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class VaoDoors;

class CH2_NotreDammeSquare : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH2-NotreDammeSquare";
    static constexpr const char* kBagCloseUp = "CH2-NotreDammeSquare-DoctorBagCU";
    static constexpr const char* kStatueCloseUp = "CH2-NotreDammeSquare-StatueCU";
    static constexpr const char* kGrimoireCloseUp = "CH2-NotreDammeSquare-GrimoireCU";
    // The scene's timers.
    enum Timer {
        kPaperBurntTimer = 1,
        kGrimoireOpenTimer = 2,
    };

    CH2_NotreDammeSquare(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnTimer(int timerId) override;

    // ---- Story elements, each shown from its profile keys ----
    // What the square itself shows of the bag, the statue, the book and the hidden-object scene.
    void ApplySquareState();
    void ApplyBagState(float fade, bool announce);
    void ApplyStatueState(float fade, bool announce);
    void ApplyGrimoireState(float fade, bool announce);
    void ApplySmellState();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    VaoDoors* GetDoor() const { return door_; }

private:
    void OnBagCatcher(CloseUpLoaderBase& bag, const std::string& id, const std::u16string& held);
    void OnStatueCatcher(CloseUpLoaderBase& statue, const std::u16string& held);
    void OnGrimoireCatcher(CloseUpLoaderBase& grimoire, const std::string& id, const std::u16string& held);

    VaoDoors* door_ = nullptr; // owned by the scene
};

} // namespace Zuvo
