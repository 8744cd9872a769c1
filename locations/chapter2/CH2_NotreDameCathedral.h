#pragma once
// The inside of Notre-Dame, behind its square: the fresco whose plaster the spatula scrapes off a
// ring, the silver paint, the corpse with its letter, the incense that the smell catcher takes, and
// the organ, whose game's results the cathedral shows. Its look is rebuilt from its profile keys and
// the organ game's keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CH2_NotreDameCathedral : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH2-NotreDameCathedral";
    static constexpr const char* kFrescoCloseUp = "CH2-NotreDameCathedral-FrescoCU";
    static constexpr const char* kCorpseCloseUp = "CH2-NotreDameCathedral-CorpseCU";
    static constexpr const char* kLetterCloseUp = "CH2-NotreDameCathedral-CorpseCUletter";

    CH2_NotreDameCathedral(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;

    // ---- Story elements, each shown from its profile keys ----
    // The scraping flag is set only by the spatula's stroke, whose animation uncovers the fresco.
    void ApplyFrescoState(bool announce, bool scraping = false);
    void ApplyCorpseState(bool announce);
    void ApplyLetterState(bool announce);
    // The organ game's results as the organ shows them.
    void ApplyOrganState();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

private:
    // The spatula's strokes as they play: the scene deaf until they are over, each stroke's markers
    // heard. Or, on a later look, the fresco already uncovered.
    void FollowScraping(CloseUpLoaderBase& fresco);
    static void ShowFrescoScraped(const CloseUpLoaderBase& fresco);
};

} // namespace Zuvo
