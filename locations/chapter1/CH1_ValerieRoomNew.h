#pragma once
// Valerie's room: the pillow, the lamp's rope cut with the knife, the flowers' smell, the table with
// its note, the casket opened with the perfume, its letter, the blue jewel, the seal and the recipe,
// the noble patent behind glass opened with three jewels and the solvent elixir, and the cylinder.
// The note read and the cylinder taken are the two facts the rest of the chapter waits for. Its look
// is rebuilt from its profile keys at every visit; it keeps no state of its own.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CH1_ValerieRoomNew : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH1-ValerieRoomNew";
    static constexpr const char* kTableCloseUp = "CH1-ValerieRoom-TableCU";
    static constexpr const char* kNoteCloseUp = "CH1-ValerieRoom-TableCUnoteInTable";
    static constexpr const char* kLetterCloseUp = "CH1-ValerieRoom-TableCUnoteInCasket";
    static constexpr const char* kRecipeCloseUp = "CH1-ValerieRoom-TableCUrecipe";
    static constexpr const char* kPatentCloseUp = "CH1-ValerieRoom-NoblesPatentCU";
    // The mixing device's recipe that the recipe on the table unlocks.
    static constexpr int kRecipe = 1;

    CH1_ValerieRoomNew(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnMovieFinished(MovieObj* movie) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyPillowState();
    void ApplyRopeState(float fade);
    void ApplyRoomTableState(float fade, bool announce);
    void ApplyRecipeState();
    void ApplyPatentState(float fade, bool announce);
    // All three jewels sit in the patent's frame.
    static bool AllJewelsInserted();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

private:
    // Note read and cylinder taken, in either order: the street's way on opens for the hints, and
    // the map's next travel goes to the house, where the smoke waits.
    static void OnRoomDoneStep();
    void OnPatentCatcher(const std::u16string& held);
    void TakeRecipe();
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }
};

} // namespace Zuvo
