// Jaque Frois speaks: his five talks, each line with its voice and the poses it starts, and at the
// line's cue (or the talk's closing) what he has been handed is taken and written down.

#include "locations/chapter2/CH2_JaqueFroisWorkshop.h"

#include "app/ProfileVariables.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "locations/chapter2/CH2_JaqueFroisWorkshopKeys.h"
#include "scene/AmbientSound.h"

#include <array>
#include <vector>

namespace Zuvo {
namespace {

constexpr float kJaqueFroisWorkshopJaqueLineSeconds = 10000.0f;
constexpr float kJaqueFroisWorkshopJaqueTextDelay = 1.0f;
constexpr int kJaqueFroisWorkshopJaqueFirstTalkNote = 39;
constexpr char kTalkingHead[] = "TalkIdle";

// A part of Jaque shown at a line's start, played from its first frame or left as it stands.
struct Pose {
    const char* id;
    bool played;
};

// What Jaque has been handed once a line's cue comes, and the objective that completes.
struct Received {
    const char16_t* flag;
    int objective;
};
constexpr Received kSuit{jaque::kSuitHandedOver, 383};
constexpr Received kTicket{jaque::kTicketHandedOver, 384};

struct JaqueLine {
    int monolog;
    const char16_t* key;
    float cue;
    const char16_t* voice;
    // At the start, before the talking head: every other part hidden, or only this one; then the poses.
    bool hidesJaque;
    const char* hidden;
    std::array<Pose, 2> poses;
    // At the cue, besides the talking head.
    const char* hiddenAtCue;
    std::array<Received, 2> received;
};

constexpr JaqueLine kJaqueFroisWorkshopJaqueLines[] = {
    {CH2_JaqueFroisWorkshop::kFirstTalk, u"CH2_JAQUE_FROIS_WORKSHOP_JACK_SPEAK_1", 5.7f,
     u"Res/Sounds/voices/CH2-JaqueFroisWorkshop/Frua_1.ogg", false, nullptr, {}, nullptr, {}},
    {CH2_JaqueFroisWorkshop::kSchemeTalk, u"CH2_JAQUE_FROIS_WORKSHOP_JACK_SPEAK_2_A", 16.0f,
     u"Res/Sounds/voices/CH2-JaqueFroisWorkshop/Frua_2_a.ogg", false, "HandIdle", {{{"TakeLock", true}}}, "TalkLock",
     {}},
    {CH2_JaqueFroisWorkshop::kSchemeTalk, u"CH2_JAQUE_FROIS_WORKSHOP_JACK_SPEAK_2_B", 13.8f,
     u"Res/Sounds/voices/CH2-JaqueFroisWorkshop/Frua_2_b.ogg", false, nullptr, {}, nullptr, {}},
    {CH2_JaqueFroisWorkshop::kSuitFirstTalk, u"CH2_JAQUE_FROIS_WORKSHOP_JACK_NEED_TICKET", 3.8f,
     u"Res/Sounds/voices/CH2-JaqueFroisWorkshop/Frua_4.ogg", true, nullptr, {{{"SuitHand1", false}, {"SuitHand2", false}}},
     nullptr, {{kSuit}}},
    {CH2_JaqueFroisWorkshop::kTicketFirstTalk, u"CH2_JAQUE_FROIS_WORKSHOP_JACK_NEED_SUIT", 3.8f,
     u"Res/Sounds/voices/CH2-JaqueFroisWorkshop/Frua_3.ogg", true, nullptr, {{{"TicketHand", true}}}, nullptr,
     {{kTicket}}},
    {CH2_JaqueFroisWorkshop::kKeyTalk, u"CH2_JAQUE_FROIS_WORKSHOP_JACK_KEY", 12.25f,
     u"Res/Sounds/voices/CH2-JaqueFroisWorkshop/Frua_5.ogg", true, nullptr, {{{"GiveKey1", true}, {"GiveKey2", true}}},
     nullptr, {{kSuit, kTicket}}},
};

// The line of that talk whose text is the key; null for any other pairing.
const JaqueLine* FindJaqueLine(int monolog, const std::u16string& key)
{
    for (const JaqueLine& line : kJaqueFroisWorkshopJaqueLines)
        if (line.monolog == monolog && key == line.key)
            return &line;
    return nullptr;
}

} // namespace

void CH2_JaqueFroisWorkshop::StartTalk(int id)
{
    std::vector<MonologLine> lines;
    for (const JaqueLine& line : kJaqueFroisWorkshopJaqueLines)
        if (line.monolog == id)
            lines.emplace_back(line.key, kJaqueFroisWorkshopJaqueLineSeconds, line.cue, true, kJaqueFroisWorkshopJaqueTextDelay);
    monolog_ = new CutSceneMonolog(this, kCutSceneGui, id, lines, this, false, false, true, true, true, true);
    // The panel takes the clicks that hurry and end the lines.
    monolog_->GetBottomBar()->SetId("JAQUE_MONOLOG_PANEL");
}

void CH2_JaqueFroisWorkshop::OnLineBegin(int id, int)
{
    const JaqueLine* line = monolog_ ? FindJaqueLine(id, monolog_->GetCurrentLineText()) : nullptr;
    if (!line)
        return;
    if (line->hidesJaque)
        HideJaque();
    if (line->hidden)
        HideObject(line->hidden, 0.0f, 0.0f);
    for (const Pose& pose : line->poses) {
        if (!pose.id)
            continue;
        ShowObject(pose.id, 0.0f, 0.0f);
        if (pose.played)
            PlayVertexAnimation(pose.id, 0.0f);
    }
    ShowObject(kTalkingHead, 0.0f, 0.0f);
    PlayVertexAnimation(kTalkingHead, 0.0f);
    PlayVoiceOver(line->voice);
}

void CH2_JaqueFroisWorkshop::OnLineCue(int id, int)
{
    StopVoiceOver();
    const JaqueLine* line = monolog_ ? FindJaqueLine(id, monolog_->GetCurrentLineText()) : nullptr;
    if (!line)
        return;
    HideObject(kTalkingHead, 0.0f, 0.0f);
    if (line->hiddenAtCue)
        HideObject(line->hiddenAtCue, 0.0f, 0.0f);
    if (!line->received[0].flag)
        return;
    for (const Received& item : line->received)
        if (item.flag)
            SetSceneBool(item.flag, true);
    ApplyJaqueState();
    for (const Received& item : line->received)
        if (item.flag)
            CompleteHint(item.objective);
    TakeHandedItem();
}

void CH2_JaqueFroisWorkshop::OnMonologClosing(int id)
{
    using namespace jaque;
    if (id == kFirstTalk) {
        SetSceneBool(kFirstTalkOver, true);
        ApplyJaqueState();
        JournalSystem::AddNote(kJaqueFroisWorkshopJaqueFirstTalkNote, this, true);
        CompleteHint(380);
    } else if (id == kSchemeTalk) {
        TakeHandedItem();
        SetSceneBool(kSchemeHandedOver, true);
        ApplyJaqueState();
        CompleteHint(381);
    }
}

void CH2_JaqueFroisWorkshop::OnMonologEnd(int id)
{
    KeySceneBase::OnMonologEnd(id);
    // The monologue removes itself now.
    monolog_ = nullptr;
}

} // namespace Zuvo
