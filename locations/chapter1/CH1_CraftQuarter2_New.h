#pragma once
// The second craft street: the mailbox where the love note is posted and the love letter taken, the
// tannery door that opens once its ring handle is fitted, the glassblower's oven that turns moulds
// and raw glass into the Neptune figurines, and the rats before the racetrack that the anti-rat
// potion drives away. Its look is rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class VaoDoors;

class CH1_CraftQuarter2_New : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH1-CraftQuarter2-New";
    static constexpr const char* kMailboxCloseUp = "CH1-CraftQuarter2-MailboxCU";
    static constexpr const char* kTanneryDoorCloseUp = "CH1-CraftQuarter2-TanneryDoorCU";
    static constexpr const char* kOvenCloseUp = "CH1-CraftQurter2-GlassblowerCU";
    static constexpr const char* kRacetrackCloseUp = "CH1-CraftQurter2-RacetrackEntranceCU";

    // The oven's steps: the moulds going in, their glow settling, the poured glass counted in.
    enum Timer { kMouldsGlowTimer = 0, kMouldsSettledTimer = 1, kGlassPouredTimer = 2 };

    CH1_CraftQuarter2_New(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnTimer(int timerId) override;
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnMovieFinished(MovieObj* movie) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyMailboxState(float fade, bool announce);
    void ApplyTanneryDoorState(float fade);
    void ApplyGlassblowerState(float fade, bool announce);
    void ApplyRacetrackState();

    VaoDoors* GetDoor() const { return door_; }

private:
    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }
    // Every picture of the glass in the oven, at once.
    static void HideOvenPictures(CloseUpLoaderBase* oven);
    // The item held for an action comes back into view and is used up.
    void UseUpHeldItem();

    void OnMailboxAction(CloseUpLoaderBase* closeUp, const std::string& id, const std::u16string& held);
    void OnTanneryDoorAction(CloseUpLoaderBase* closeUp, const std::u16string& held);
    void OnOvenAction(CloseUpLoaderBase* closeUp, const std::string& id, const std::u16string& held);
    void OnRatsAction(CloseUpLoaderBase* closeUp, const std::u16string& held);

    VaoDoors* door_ = nullptr; // owned by the scene
};

} // namespace Zuvo
