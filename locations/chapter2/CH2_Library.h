#pragma once
// The palace library: the book of Molière with its bookmark and the note told as a four-page comic,
// the glass case with the history of Paris and the letter E, the model of Versailles that takes the
// pair of towers and gives the card-box opener, and the shelves behind which the book mini-game
// waits. Its look is rebuilt from its profile keys at every visit; it keeps nothing of its own
// between visits.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CH2_Library : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH2-Library";
    static constexpr const char* kBookCloseUp = "CH2-Library-MoliereBookCU";
    static constexpr const char* kCaseCloseUp = "CH2-Library-ParisHistoryCU";
    static constexpr const char* kStoryCloseUp = "CH2-Library-ParisHistoryCUstory";
    static constexpr const char* kModelCloseUp = "CH2-Library-VersaillesModelCU";
    static constexpr int kComicMonolog = 0;
    // The model's grate, and where it rests once the towers stand in the model.
    static constexpr const char* kGrate = "CH2-Library-VersaillesModelCU_grate-programmer-animation_f";
    static constexpr float kGrateAsideX = 664.0f;
    static constexpr float kGrateAsideY = 345.0f;
    // The gaps in the model where the towers go.
    static constexpr const char* kTowerGaps[] = {"CH2-Library-VersaillesModelCU_without-tower-01_f",
                                                 "CH2-Library-VersaillesModelCU_without-tower-02_f"};
    // The model's state rebuilt once the grate has slid aside for the towers.
    static constexpr int kTowersInTimer = 0;

    CH2_Library(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnTimer(int timerId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;

    // ---- The note's comic ----
    void OnLineBegin(int id, int line) override;
    void OnLineEnd(int id, int line) override;
    void OnMonologEnd(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyBookState(float fade, bool announce);
    void ApplyCaseState(float fade, bool announce);
    void ApplyModelState(float fade, bool announce);
    void ApplyBookGamePassage();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    CutSceneMonolog* GetMonolog() const { return monolog_; }

private:
    void OnModelClick(const std::u16string& held);
    void StartComic();
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    CutSceneMonolog* monolog_ = nullptr; // owned by the scene; removes itself when done
};

} // namespace Zuvo
