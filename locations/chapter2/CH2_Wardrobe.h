#pragma once
// The wardrobe behind the ceremony hall: the screen that hides the dead steward, whose coins, note and
// nightingale are taken from him (the note, opened the first time, tells its story as a four-page
// comic), the set dresser whose casket the sun opens for the towers, the scissors, and the way into
// the costumes mini-game. Its look is rebuilt from its profile keys at every visit; it keeps nothing
// of its own between visits.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CH2_Wardrobe : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH2-Wardrobe";
    static constexpr const char* kStewardCloseUp = "CH2-Wardrobe-DeadStewardCU";
    static constexpr const char* kNoteCloseUp = "CH2-Wardrobe-DeadStewardCUnote";
    static constexpr const char* kDresserCloseUp = "CH2-Wardrobe-SetDresserCU";
    static constexpr int kComicMonolog = 1;
    // The comic's lower panel, which a click advances.
    static constexpr const char* kComicPanel = "WARDROBE_COMIX_PANEL";
    // Runs the steward's update once the letter's close-up has gone, however it was closed: while the
    // letter lies over the steward, the steward's close-up cannot be reached to show the note read.
    static constexpr int kLetterTakenTimer = 1;
    static constexpr float kLetterTakenDelay = 0.05f;

    CH2_Wardrobe(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;

    // ---- The steward's comic ----
    void OnLineBegin(int id, int line) override;
    void OnLineEnd(int id, int line) override;
    void OnMonologEnd(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyCoverState(float fade);
    void ApplyStewardState(float fade);
    void ApplyDresserState(float fade);
    void ApplyCostumesState();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    CutSceneMonolog* GetMonolog() const { return monolog_; }

private:
    // The note's close-up has opened: the first time it tells the comic, later it is read.
    void OnNoteOpened();
    void StartComic();
    // The end of the comic opens the steward and his note again, as the player would.
    void ReopenNote();

    CutSceneMonolog* monolog_ = nullptr; // owned by the scene; removes itself when done
};

} // namespace Zuvo
