#pragma once
// The craft quarter: the hide the knife cuts into a belt, the glasses beside it, the van opened with
// the treble clef and its hidden-object scene played twice, the pottery workshop's silver bust, the
// plague-doctor mask put together on the workbench, the quarter's smell, the perfume maker's house
// with its mini-game and workshop door, and the explosion that later shuts the way back. Its look is
// rebuilt from its profile keys at every visit.

#include "scene/DreamInteractiveObjListener.h"
#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;
class DreamInteractiveObjExt;
class VaoDoors;

class CH1_CraftQuarterNew : public KeySceneBase, public DreamInteractiveObjListener {
public:
    static constexpr const char* kSceneKey = "CH1-CraftQuarterNew";
    static constexpr const char* kBackScene = "CH1-FairSquareNew";
    static constexpr const char* kSkinCloseUp = "CH1-CraftQuarter-SkinCU";
    static constexpr const char* kVanCloseUp = "CH1-CraftQuarter-VanCU";
    static constexpr const char* kPotteryCloseUp = "CH1-CraftQuarter-PotteryWorkshopCU";
    static constexpr const char* kPotteryNoteCloseUp = "CH1-CraftQuarter-PotteryWorkshopCUnote";
    static constexpr const char* kMaskCloseUp = "CH1-CraftQuarter-MaskCU";
    static constexpr int kBoomMonolog = 0;
    static constexpr int kVanTutorialStep = 7;

    class TutorialListener;

    CH1_CraftQuarterNew(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnMovieFinished(MovieObj* movie) override;
    void OnUsedOnTarget(DreamInteractiveObj* item) override;

    // ---- The explosion ----
    void OnMonologBegin(int id) override;
    void OnMonologClosing(int id) override;
    void OnMonologEnd(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplySkinState(float fade, bool announce);
    void ApplyVanState();
    void ApplyPotteryState(float fade);
    // The workbench in the scene and, when its close-up is open, in the close-up; with announce the
    // close-up's draggable glasses, frame and belt are made.
    void ApplyMaskState(float fade, bool announce);
    // Opens the van's tutorial step while the way into the van is open and the step not done.
    void ShowVanTutorialStep();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    DreamInteractiveObjExt* GetGlassesDraggable() const { return glasses_; }
    DreamInteractiveObjExt* GetFrameDraggable() const { return frame_; }
    DreamInteractiveObjExt* GetBeltDraggable() const { return belt_; }
    DreamInteractiveObjExt* GetBrushDraggable() const { return brush_; }
    TutorialListener* GetTutorialListener() const { return tutorialListener_; }

private:
    void OnMaskCatcherAction(const std::string& id);
    // True when the drop was one of the mask's draggables.
    bool OnMaskItemDropped(DreamInteractiveObj* item);
    void OnPotteryCatcherAction(const std::string& id, CloseUpLoaderBase& closeUp);
    // One component into the mould's slot: taken when held, named as missing otherwise; true when
    // the hand held it.
    bool InsertComponent(const char16_t* item, const char16_t* usedKey, int objective, const char* sound);
    void StartPaintPatches();
    void StartExplosion();
    void ApplyWorkshopDoor();
    void CreateMaskDraggables(CloseUpLoaderBase& closeUp);
    void RemoveMaskDraggables();
    void CloseWhenSkinDone();
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    DreamInteractiveObjExt* glasses_ = nullptr; // owned by the scene
    DreamInteractiveObjExt* frame_ = nullptr;   // owned by the scene
    DreamInteractiveObjExt* belt_ = nullptr;    // owned by the scene
    DreamInteractiveObjExt* brush_ = nullptr;   // owned by the scene
    CutSceneMonolog* monolog_ = nullptr;        // owned by the scene; it removes itself at its end
    TutorialListener* tutorialListener_;        // owned by the scene
    VaoDoors* workshopDoor_ = nullptr;          // owned by the scene
};

} // namespace Zuvo
