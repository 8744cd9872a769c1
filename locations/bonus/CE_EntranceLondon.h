#pragma once
// The London street where the bonus chapter opens: a town struck by sickness, with a suitcase, a
// muddy roadway, a medicine chest, a coach and a medical dummy, each a close-up of item puzzles, a
// newspaper of two pages in the suitcase, smell 7, and the way on to the embankment that opens once
// the player wears the mask. Its look is rebuilt from its profile keys at every visit.

#include "locations/bonus/CE_EntranceLondonKeys.h"
#include "objects/ObjActionListener.h"
#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CE_EntranceLondon : public KeySceneBase, public ObjActionListener {
public:
    static constexpr const char* kSceneKey = "CE-EntranceLondon";
    static constexpr const char* kSuitcaseCloseUp = "CE-EntranceLondon-SuitcaseCU";
    static constexpr const char* kNewspaperCloseUp = "CE-EntranceLondon-SuitcaseCUnewspaper";
    static constexpr const char* kRoadwayCloseUp = "CE-EntranceLondon-RoadwayCU";
    static constexpr const char* kMedicineChestCloseUp = "CE-EntranceLondon-MedicineChestCU";
    static constexpr const char* kCoachCloseUp = "CE-EntranceLondon-CoachCU";
    static constexpr const char* kDummyCloseUp = "DummyCU";
    // The mask cut-scene is the entrance's only monologue.
    static constexpr int kMaskCutScene = 0;
    enum Timer {
        kSuitcaseOpenTimer = 0,
        kMedicineChestOpenTimer = 1,
        kDrawerOpenTimer = 2,
        kLeverPulledTimer = 3,
    };

    CE_EntranceLondon(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnTimer(int timerId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;

    // ---- The mask cut-scene ----
    void OnMovieFinished(MovieObj* movie) override;
    void OnMonologClosing(int id) override;

    // ---- A newspaper page has slid out or back ----
    void OnMoveFinished(BaseGameObj* page) override;

    // ---- Story elements, each shown from its profile keys ----
    void UpdateSuitcase(float fade, bool opened);
    void UpdateRoadway(float fade, bool opened);
    void UpdateMedicineChest(float fade, bool opened);
    void UpdateCoach(float fade, bool opened);
    void UpdateDummy(float fade, bool opened);
    void UpdateWay();
    void UpdateSmell();
    void UpdatePageOrder();
    // The newspaper's page in front, 1 or 2.
    static int FrontPage();

    bool AreCoachItemsTaken() const;
    bool AreDummyItemsTaken() const;

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    bool IsPageMoving() const { return pageMoving_; }

private:
    static bool Is(const london::StoryFlag& flag);
    // Sets the flag, completes its objective and plays its sound.
    void Set(const london::StoryFlag& flag);

    void OnWayInfo(const std::u16string& held);
    void StartMaskCutScene();
    void OnSuitcaseLock(const std::u16string& held);
    void OnRoadway(const std::u16string& held);
    void OnMedicineChest(const std::u16string& held);
    void OnCoachLock(const std::u16string& held);
    void OnDummyChest(const std::u16string& held);
    void OnDummyLever(const std::u16string& held);
    void OnDummyGrapes(const std::u16string& held);
    void PrepareNewspaper(CloseUpLoaderBase& newspaper);
    void TurnNewspaperPage();
    // The close-up is finished when its last item is taken: it closes at once.
    void CloseIfOpen(const char* closeUpId) const;

    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    CutSceneMonolog* maskCutScene_ = nullptr; // owned by the scene
    // Where the page that slides out returns to.
    float pageHomeX_ = 0.0f;
    float pageHomeY_ = 0.0f;
    bool pageMoving_ = false;
};

} // namespace Zuvo
