#pragma once
// The medical tent on the embankment in the bonus chapter: an armour crate that the medal opens, with
// the pistol inside; a table with the lemon, a piece of the mermaid, the medical reports and, once
// they are read, the healing elixir's recipe; the mint smell; and the ways into the dummy mini-game
// and the hidden-object scene, whose results the tent shows. Its look is rebuilt from its profile
// keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CE_MedicalTent : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CE-MedicalTent";
    static constexpr const char* kCrateCloseUp = "CE-MedicalTent-ArmorCrateCU";
    static constexpr const char* kTableCloseUp = "CE-MedicalTent-TableCU";
    static constexpr const char* kNoteCloseUp = "CE-MedicalTent-TableNoteCU";
    // Ends the crate's opening once the medal has gone into its lock.
    static constexpr int kCrateOpensTimer = 0;

    CE_MedicalTent(ZuvoAppBase* app, std::string backScene);

    void OnTimer(int timerId) override;
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;

private:
    // ---- Looks, each from the profile keys, without fade ----
    void UpdateScene();
    void UpdateArmorCrateCloseUp();
    void UpdateTableCloseUp();
    // The dummy mini-game's and the hidden-object scene's results, read on entry.
    void ShowGameResults();

    void OnSmell(const std::u16string& held);
    void OnMedalLock(const std::u16string& held);
    void OnTakeRecipe(const std::u16string& held);
};

} // namespace Zuvo
