#pragma once
// The street in front of the abbey in the bonus chapter: two stone lions at the entrance whose
// missing parts open the column door to the abbey, a raven that lights the column with the lens in
// it, a censer that gives off smell 1 once filled with myrrh and lit, a donation box that opens for
// the monk figurine and a memorial plaque with a clover; on the first visit, Gaston's video. Its look
// is rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;
class VaoDoors;

class CE_AbbeyStreet : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CE-AbbeyStreet";
    static constexpr const char* kCenserCloseUp = "CE-AbbeyStreet-CenserCU";
    static constexpr const char* kColumnCloseUp = "CE-AbbeyStreet-ColumnCU";
    static constexpr const char* kDonationBoxCloseUp = "CE-AbbeyStreet-DonatatioBoxCU";
    static constexpr const char* kLeftLionCloseUp = "CE-AbbeyStreet-EntranceCU";
    static constexpr const char* kRightLionCloseUp = "CE-AbbeyStreet-EntrancePawCU";
    static constexpr const char* kPlaqueCloseUp = "CE-AbbeyStreet-MemorialPlaqueCU";
    static constexpr const char* kRavenCloseUp = "CE-AbbeyStreet-Raven";
    // The Gaston video is the street's only cut-scene.
    static constexpr int kGastonCutScene = 0;
    // The flint strikes three times while the censer is lit: a shower of sparks at each.
    static constexpr int kFlintSparkMarkers[] = {-210, -220, -230};
    enum Timer {
        kColumnLightsTimer = 0,
        kRavenSettledTimer = 1,
    };

    CE_AbbeyStreet(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnTimer(int timerId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;

    // ---- The Gaston cut-scene ----
    void OnLineBegin(int id, int line) override;
    void OnMovieFinished(MovieObj* movie) override;
    void OnMonologClosing(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    void UpdateSmellAndDoor();
    void UpdateCenser(float fade, bool opened);
    void UpdateColumn(float fade, bool opened);
    void UpdateDonationBox(float fade, bool opened);
    void UpdateLeftLion(float fade, bool opened);
    void UpdateRightLion(float fade, bool opened);
    void UpdatePlaque(float fade, bool opened);
    void UpdateRaven(float fade, bool opened);

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    VaoDoors* GetColumnDoor() const { return columnDoor_; }

private:
    void StartGastonCutScene();
    void OnCenser(const std::u16string& held);
    void OnDonationBox(const std::u16string& held);
    void OnLeftLion(const std::u16string& held);
    void OnRightLion(const std::u16string& held);
    void OnPlaque(const std::u16string& held);
    void OnClover(const std::u16string& held);
    void OnRaven(const std::u16string& held);
    void OnSmell(const std::u16string& held);
    // The action that completes the second lion opens the column door.
    void OpenDoorIfBothLions();

    CutSceneMonolog* gastonCutScene_ = nullptr; // owned by the scene; null once it has closed
    VaoDoors* columnDoor_ = nullptr;            // owned by the scene
};

} // namespace Zuvo
