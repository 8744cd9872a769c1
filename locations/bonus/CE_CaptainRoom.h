#pragma once
// The cabin of the ship's captain in the bonus chapter. She trades: her first speech ends with a gold
// nugget in her hand, and once her ill monkey has eaten from the fruit basket her second speech ends
// with the mermaid; between the two she reminds the player of the monkey. On the table lie a letter,
// a box that the Neptune statue opens with a recipe inside, a brush and a part of a coat of arms; the
// harpoon lies in the cabin. Its look is rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CE_CaptainRoom : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CE-CaptainRoom";
    static constexpr const char* kTableCloseUp = "CE-FemaleCaptainCabin-TableCU";
    static constexpr const char* kLetterCloseUp = "CE-FemaleCaptainCabin-TableCUletter";
    static constexpr const char* kRecipeCloseUp = "CE-FemaleCaptainCabin-TableCUReceipt";
    static constexpr const char* kMonkeyCloseUp = "CE-FemaleCaptainCabin-MonkeyCU";
    // The captain's speeches, by their monologue ids.
    enum Speech { kGoldSpeech = 0, kMermaidSpeech = 1, kReminderSpeech = 2 };
    enum Timer {
        kMonkeyEatenTimer = 0,
        kMonkeyJuiceTimer = 1,
        kBoxOpensTimer = 2,
        kRemarkTimer = 3,
        kSpeakingEndsTimer = 4,
    };

    CE_CaptainRoom(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnTimer(int timerId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemPresented(std::u16string key) override;

    // ---- The captain's speeches ----
    void OnFirstLine(int id) override;
    void OnMonologClosing(int id) override;
    void OnMonologEnd(int id) override;

    // ---- Looks, each from the profile keys; inCloseUp: the element's close-up, when it is the open one ----
    void UpdateTable(bool inCloseUp);
    void UpdateMonkey(bool inCloseUp);
    void UpdateCaptain();
    // Once the brush, the coat-of-arms part and the recipe are all taken, the table is done with.
    void CheckTableDone();

    // The speech built last; null before the first. The scene owns it and it removes itself at its end.
    CutSceneMonolog* GetSpeech() const { return speech_; }

private:
    void OnCaptain(const std::u16string& held);
    void OnTakeGold();
    void OnTakeMermaid();
    void OnNeptune(const std::u16string& held);
    void OnFruits(const std::u16string& held);
    // A remark that the remark timer takes away again.
    void Remark(const char16_t* key);
    void WrongItemRemark(const char16_t* key);
    void SayWrongItemBriefly();
    // The statue stands on the box; the box opens a moment later, the cabin deaf meanwhile.
    void StartBoxOpening();

    void StartSpeech(Speech speech);
    // The second speech follows a well monkey, but only once the gold of the first has been taken and
    // has landed in the strip (its presentation would take the speech's input away).
    void StartMermaidSpeechWhenDue();
    void StopSpeaking();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

    CutSceneMonolog* speech_ = nullptr; // owned by the scene
};

} // namespace Zuvo
