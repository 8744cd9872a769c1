// The captain speaks: her first speech, which ends with the gold in her hand, the reminder of her ill
// monkey, and her second speech, which ends with the mermaid; each one line that waits for the player,
// with its voice and her speaking animation for the voice's length.

#include "locations/bonus/CE_CaptainRoom.h"

#include "app/ProfileVariables.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/bonus/CE_CaptainRoomKeys.h"
#include "locations/chapter1/MonologLine.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"

#include <iterator>
#include <vector>

namespace Zuvo {
namespace {

constexpr int kSpeechGui = 2;
// A line stands until the player ends it.
constexpr float kCaptainRoomCaptainLineSeconds = 1000.0f;
constexpr float kSpeakingFade = 0.25f;

constexpr int kGoldNote = 64;
constexpr int kMonkeyObjective = 427;
constexpr int kCaptainObjective = 428;

constexpr char kSpeaking[] = "vao_captain_speak";

struct SpeechText {
    const char16_t* key;
    const char16_t* voice;
    // How long her mouth moves: the voice's length.
    float speakingSeconds;
};

// By monologue id.
constexpr SpeechText kSpeeches[] = {
    {u"CE_femaleCaptainCabin-CaptainSpeach1", u"Res/Sounds/voices/CE_CaptainRoom/Captain_1.ogg", 22.0f},
    {u"CE_femaleCaptainCabin-CaptainSpeach2", u"Res/Sounds/voices/CE_CaptainRoom/Captain_2.ogg", 9.0f},
    {u"CE_femaleCaptainCabin-CaptainSpeachRepeat", u"Res/Sounds/voices/CE_CaptainRoom/Captain_monkey.ogg", 5.5f},
};

const SpeechText* FindSpeech(int id)
{
    return id >= 0 && id < static_cast<int>(std::size(kSpeeches)) ? &kSpeeches[id] : nullptr;
}

} // namespace

void CE_CaptainRoom::StartSpeech(Speech speech)
{
    const std::vector<MonologLine> lines{{kSpeeches[speech].key, kCaptainRoomCaptainLineSeconds, -1.0f, true, -1.0f}};
    speech_ = new CutSceneMonolog(this, kSpeechGui, speech, lines, this, true, true, true, true, true, true);
    speech_->ShowSkipText();
    // The panel takes the clicks that hurry and end the line.
    speech_->GetBottomBar()->SetId("CAPTAIN_MONOLOG_PANEL");
}

void CE_CaptainRoom::StartMermaidSpeechWhenDue()
{
    using namespace captainroom;
    if (!GetSceneBool(kMonkeyHappy, false) || !GetSceneBool(kGoldTaken, false) ||
        GetSceneBool(kMermaidOffered, false))
        return;
    DisableCatcher("CATCHER_CAPTAIN");
    StartSpeech(kMermaidSpeech);
}

void CE_CaptainRoom::OnItemPresented(std::u16string key)
{
    // A monkey fed before the gold was taken is thanked for once the gold is in the strip.
    if (key == u"CE-GOLD-NUGGET")
        StartMermaidSpeechWhenDue();
}

void CE_CaptainRoom::StopSpeaking()
{
    if (VertexAnimObj* speaking = FindVertexAnimObj(kSpeaking)) {
        speaking->StopAnimation(false);
        speaking->FadeTo(0, kSpeakingFade, 0);
    }
}

void CE_CaptainRoom::OnFirstLine(int id)
{
    const SpeechText* speech = FindSpeech(id);
    if (!speech)
        return;
    if (id == kMermaidSpeech)
        CompleteHint(kMonkeyObjective);
    PlayVertexAnimation(kSpeaking, 0.0f);
    if (id == kGoldSpeech)
        if (VertexAnimObj* speaking = FindVertexAnimObj(kSpeaking))
            speaking->looped = true;
    PlayVoiceOver(speech->voice);
    // A speech cut short leaves its timer behind; it must not stop the next speech's mouth early.
    KillTimerNow(kSpeakingEndsTimer);
    AddTimer(kSpeakingEndsTimer, speech->speakingSeconds);
}

void CE_CaptainRoom::OnMonologClosing(int id)
{
    if (!FindSpeech(id))
        return;
    StopVoiceOver();
    StopSpeaking();
    if (id == kGoldSpeech)
        CompleteHint(kCaptainObjective);
}

void CE_CaptainRoom::OnMonologEnd(int id)
{
    using namespace captainroom;
    KeySceneBase::OnMonologEnd(id);
    speech_ = nullptr;
    if (id == kGoldSpeech) {
        SetSceneBool(kGoldOffered, true);
        JournalSystem::AddNote(kGoldNote, this, true);
        UpdateCaptain();
    } else if (id == kMermaidSpeech) {
        SetSceneBool(kMermaidOffered, true);
        UpdateCaptain();
    }
}

} // namespace Zuvo
