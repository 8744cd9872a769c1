#pragma once
// Newton's tomb in the bonus chapter: a sarcophagus that the tomb-opening elixir unseals, holding
// Newton's book, the socket of the roof key, the apple and a crystal piece, and closed for good once
// they are taken; an alchemic station that takes the whole crystal and gives up its stone to the
// gloves; a tube that the latch opens, letting out the smell of inventions; a hidden place leading to
// the flint hidden-object scene; and, on the first visit, the video of the stolen stone. Its look is
// rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CE_NewtonTomb : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CE-NewtonTomb";
    static constexpr const char* kSarcophagusCloseUp = "CE-NewtonTomb-SarcophagusCU";
    static constexpr const char* kStationCloseUp = "CE-NewtonTomb-AlchemicStationCU";
    static constexpr const char* kTubeCloseUp = "CE-NewtonTomb-TubeCU";
    static constexpr const char* kNoteCloseUp = "CE-NewtonTomb-NewtonNoteCU";
    static constexpr int kCutSceneMonolog = 0;
    // Closes the tube's close-up once it has been seen open.
    static constexpr int kTubeShownTimer = 1;
    // Quiets the chapter's music under the cut-scene.
    static constexpr int kCutSceneMusicTimer = 3;

    CE_NewtonTomb(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnTimer(int timerId) override;
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnMovieFinished(MovieObj* movie) override;
    void OnMonologClosing(int id) override;
    void OnLineBegin(int id, int line) override;

private:
    // ---- Looks, each from the profile keys; opened: its close-up has just opened ----
    void UpdateSarcophagus(bool opened);
    void UpdateAlchemicStation(bool opened);
    void UpdateTube(bool opened);
    void UpdateNewtonNote(bool opened);
    void UpdateHiddenObject();

    void StartCutScene();

    void OnPourElixir(const std::u16string& held);
    void OnKeySocket(const std::u16string& held);
    void OnTakeRoofKey(const std::u16string& held);
    void OnStationCrystal(const std::u16string& held);
    void OnStationStone(const std::u16string& held);
    void OnTubeLatch(const std::u16string& held);
    void OnTakeBook();
    void OnSmell(const std::u16string& held);
    void OnHiddenPlace(const std::u16string& held);

    CutSceneMonolog* cutScene_ = nullptr; // owned by the scene
};

} // namespace Zuvo
