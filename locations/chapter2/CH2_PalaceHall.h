#pragma once
// The palace hall: the blue picture that hides a safe with a three-latch dial, the old cannon that is
// oiled, turned, loaded and lit to break the barred library door, and the royal edict for the
// journal. Its look is rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class AnimSprite;
class CutSceneMonolog;

class CH2_PalaceHall : public KeySceneBase {
public:
    class Handle;
    class FakeDragObj;

    static constexpr const char* kSceneKey = "CH2-PalaceHall";
    static constexpr const char* kSafeCloseUp = "CH2-PalaceHall-SafeCU";
    static constexpr const char* kCannonCloseUp = "CH2-PalaceHall-CannonCU";
    static constexpr const char* kEdictCloseUp = "CH2-PalaceHall-RoyalEdictCU";
    static constexpr int kShotMonolog = 0;
    static constexpr int kSafeOpenTimer = 0;

    CH2_PalaceHall(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    BaseGameObj* CreateCloseUpObject(const std::string& id, const ObjectDescription& description) override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnTimer(int timerId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;

    // ---- The shot's cut-scene ----
    void OnMovieFinished(MovieObj* movie) override;
    void OnMonologBegin(int id) override;
    void OnMonologClosing(int id) override;
    void OnMonologEnd(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplySafeState(float fade, bool announce);
    void ApplyCannonState(float fade, bool announce);
    void ApplyEdictState(bool announce);

    // ---- The safe dial ----
    // A press on the handle: the latch it aims at is fixed now, and the drag begins.
    void BeginDialTurn(Handle* handle, float x, float y);
    // The grind of the dial follows its speed: on while it turns, fading out while it rests.
    void SetDialGrinding(bool grinding);
    // The glow brightens as the dial nears the angle.
    void ShowDialNearness(float targetDegrees, float degrees);
    // The dial was let go at the angle: the current latch opens when the angle is close to its number.
    void ReleaseDial(float degrees);
    int GetLatchAtPress() const { return latchAtPress_; }
    // The latches open so far. A number the dial never leaves (a damaged save: all open with the safe
    // still shut, or none of its latches) would stop the dial for good; it reads as none open.
    static int OpenLatches();
    Handle* GetDialHandle() const { return handle_; }
    FakeDragObj* GetDialDrag() const { return dialDrag_; }

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

private:
    void OnSafeCatcher(const std::u16string& held);
    void OnCannonItems(const std::u16string& held);
    void OnTurnCannon(const std::u16string& held);
    void PrepareSafeCloseUp(CloseUpLoaderBase& safe);
    void PrepareCannonCloseUp(CloseUpLoaderBase& cannon);
    void FireCannon();
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    CutSceneMonolog* shot_ = nullptr;    // removes itself when done
    FakeDragObj* dialDrag_ = nullptr;    // owned by the scene
    Handle* handle_ = nullptr;           // owned by the safe close-up
    AnimSprite* glow_ = nullptr;         // owned by the safe close-up
    int latchAtPress_ = 0;
    bool grinding_ = false;
};

} // namespace Zuvo
