// The captain speaks: his lines with their voices, the talking head of each line (the other one
// waits off the screen), the letter he brings out during his first talk, and what the end of each
// talk leads to: the note offered, or the letter used up and the smell let out.

#include "locations/chapter1/CH1_CaptainRoom.h"

#include "app/ProfileVariables.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CharactersEmotionVoice.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "hud/smell/SmellCatcher.h"
#include "locations/chapter1/CH1_CaptainRoomKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"

#include <vector>

namespace Zuvo {
namespace {

constexpr float kCaptainRoomCaptainLineDuration = 10000.0f;
constexpr int kCaptainNote = 12;
constexpr float kCaptainRoomCaptainStepFade = 0.3f;
// Talks whose lines move a talking head, and talks after which the mouths close.
constexpr int kLastHeadTalk = 3;
constexpr int kLastMouthTalk = 4;

// Each line: its cue (seconds from its start), its voice-over, the head that says it and the name of
// the head's voice files.
struct CaptainLine {
    const char16_t* key;
    float cue;
    const char16_t* voiceOver;
    bool front;
    const char* voiceName;
};
constexpr CaptainLine kCaptainRoomCaptainLines[] = {
    {u"TT_C1_CAPITAN_ROOM_CAP_1", 8.0f, u"Res/Sounds/voices/cap_1_1.ogg", true, "capitan_1"},
    {u"TT_C1_CAPITAN_ROOM_CAP_2", 8.8f, u"Res/Sounds/voices/cap_1_2.ogg", false, "capitan_2"},
    {u"TT_C1_CAPITAN_ROOM_CAP_3", 4.2f, u"Res/Sounds/voices/cap_1_idle.ogg", true, "capitan_3"},
    {u"TT_C1_CAPITAN_ROOM_CAP_4", 8.8f, u"Res/Sounds/voices/cap_1_take_letter.ogg", true, "capitan_4"},
};
// The line during which he brings out the letter on the first visit.
constexpr const char16_t* kLetterLine = kCaptainRoomCaptainLines[2].key;

const CaptainLine* FindCaptainLine(const std::u16string& key)
{
    for (const CaptainLine& line : kCaptainRoomCaptainLines)
        if (key == line.key)
            return &line;
    return nullptr;
}

} // namespace

void CH1_CaptainRoom::StartTalk(int id, std::initializer_list<const char16_t*> lineKeys)
{
    std::vector<MonologLine> lines;
    for (const char16_t* key : lineKeys) {
        const CaptainLine* line = FindCaptainLine(key);
        lines.emplace_back(key, kCaptainRoomCaptainLineDuration, line ? line->cue : -1.0f, true, -1.0f);
    }
    talk_ = new CutSceneMonolog(this, kCutSceneGui, id, lines, this, false, false, true, true, true, true);
    // The panel takes the clicks that hurry and end the lines.
    talk_->GetBottomBar()->SetId("CAPTAIN_MONOLOG_PANEL");
}

void CH1_CaptainRoom::PlaceHeads(bool frontSpeaks)
{
    const float front = frontSpeaks ? 1.0f : -1.0f;
    if (BaseGameObj* head = FindObject(kFrontHead))
        head->SetPos(front * frontHeadX_, front * frontHeadY_);
    if (BaseGameObj* head = FindObject(kSideHead))
        head->SetPos(-front * sideHeadX_, -front * sideHeadY_);
}

void CH1_CaptainRoom::BringOutLetter()
{
    if (BaseGameObj* cover = FindObject("CH1-CaptainRoom_zapl1_f")) {
        cover->KillAllTimers();
        cover->SetAlpha(255);
    }
    if (BaseGameObj* head = FindObject(kFrontHead))
        head->SetAlpha(0);
    if (VertexAnimObj* letter = FindVertexAnimObj("CAPTAIN_LETER1_VAO"))
        letter->AddMarker(VertexAnimObj::kSpecialMarkerId, nullptr);
    PlayVertexAnimation("CAPTAIN_LETER1_VAO", 0.0f);
}

void CH1_CaptainRoom::OnLineBegin(int id, int)
{
    using namespace cabin;
    if (!talk_)
        return;
    const std::u16string key = talk_->GetCurrentLineText();
    const CaptainLine* line = FindCaptainLine(key);
    if (!line)
        return;
    PlayVoiceOver(line->voiceOver);
    if (id >= kFirstTalk && id <= kLastHeadTalk && frontVoice_ && sideVoice_) {
        (line->front ? frontVoice_ : sideVoice_)->Start(line->voiceName);
        PlaceHeads(line->front);
    }
    if (key == kLetterLine && CaptainStep() == kFirstVisit)
        BringOutLetter();
}

void CH1_CaptainRoom::OnLineEnd(int, int)
{
    StopVoiceOver();
}

void CH1_CaptainRoom::OnMonologClosing(int id)
{
    using namespace cabin;
    StopVoiceOver();
    if (id >= kFirstTalk && id <= kLastMouthTalk) {
        for (CharactersEmotionVoice* voice : {frontVoice_, sideVoice_})
            if (voice)
                voice->HideMouthFrames();
    }
    if (id == kFirstTalk && CaptainStep() == kFirstVisit) {
        CompleteHint(kFirstTalkObjective);
        SetSceneInt(kCapState, kLetterOffered);
        ApplyCaptainState(kCaptainRoomCaptainStepFade);
        JournalSystem::AddNote(kCaptainNote, this, true);
    } else if (id == kLetterTalk) {
        InventoryPanel* inventory = GetInventory();
        inventory->ShowHeldItem(kHeldItemFade);
        inventory->ConsumeHeldItem();
        CompleteHint(kLetterObjective);
        SetSceneInt(kCapState, kAnswered);
        ApplyCaptainState(kCaptainRoomCaptainStepFade);
        if (SmellCatcher* catcher = GetSmellCatcher())
            catcher->SetSmellPresent();
        EnableCatcher(kCabinSmell.sourceCatcher);
        if (MagicParticleEffect_ext* particles = FindParticleEffect(kCabinSmell.particles))
            particles->Start();
    }
}

void CH1_CaptainRoom::OnMonologEnd(int id)
{
    KeySceneBase::OnMonologEnd(id);
    if (id == kFirstTalk || id == kLetterTalk)
        talk_ = nullptr;
}

} // namespace Zuvo
