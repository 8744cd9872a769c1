// The nun speaks: her three talks with their voices and her talking faces, and the first visit's
// video, which plays inside a cut-scene of its own while the embankment waits behind it.

#include "locations/bonus/CE_Embankment.h"

#include "app/ProfileVariables.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/bonus/CE_EmbankmentKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "locations/chapter1/StoryVideo.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"

#include <vector>

namespace Zuvo {
namespace {

constexpr int kEmbankmentNunFirstTalkNote = 60;
constexpr float kArrivalFadeOut = 0.5f;
// In the first talk the nun's mouth moves only for the first seconds of each line.
constexpr float kFirstTalkMouthSeconds = 14.0f;

struct NunLine {
    const char16_t* key;
    float seconds;
    const char16_t* voice;
};
constexpr NunLine kEmbankmentNunLines[] = {
    {u"TT_C1_EMBANKMENT_NUN_TALK1_1", 15.0f, u"Res/Sounds/voices/Mary_1.ogg"},
    {u"TT_C1_EMBANKMENT_NUN_TALK1_2", 15.0f, u"Res/Sounds/voices/Mary_1-2.ogg"},
    {u"TT_C1_EMBANKMENT_NUN_TALK2", 5.0f, u"Res/Sounds/voices/Mary_1-3.ogg"},
    {u"TT_C1_EMBANKMENT_NUN_CLEAN", 5.7f, u"Res/Sounds/voices/Mary_2.ogg"},
};

struct Talk {
    std::vector<const NunLine*> lines;
    // The first talk's lines wait for a click; the later ones pass by their own time.
    bool timed;
};

Talk TalkOf(CE_Embankment::CutScene talk)
{
    switch (talk) {
    case CE_Embankment::kFirstTalk:
        return {{&kEmbankmentNunLines[0], &kEmbankmentNunLines[1]}, false};
    case CE_Embankment::kSymbolTalk:
        return {{&kEmbankmentNunLines[2]}, true};
    default:
        return {{&kEmbankmentNunLines[3]}, true};
    }
}

const NunLine* FindNunLine(const std::u16string& key)
{
    for (const NunLine& line : kEmbankmentNunLines)
        if (key == line.key)
            return &line;
    return nullptr;
}

void RestartAnimation(VertexAnimObj* animation)
{
    if (animation)
        animation->PlayAnimation(0.0f);
}

void StopAndRewind(VertexAnimObj* animation)
{
    if (animation)
        animation->StopAnimation(true);
}

} // namespace

void CE_Embankment::StartArrivalVideo()
{
    cutScene_ = StartStoryVideoCutScene(*this, kArrivalVideo, false);
    cutSceneId_ = kArrivalVideo;
    hideObjects = true;
}

void CE_Embankment::StartNunTalk(CutScene talk)
{
    const Talk spoken = TalkOf(talk);
    std::vector<MonologLine> lines;
    for (const NunLine* line : spoken.lines)
        lines.emplace_back(line->key, line->seconds, -1.0f, true, -1.0f);
    cutScene_ = new CutSceneMonolog(this, kCutSceneGui, talk, lines, this, false, spoken.timed, true, true, true, true);
    cutSceneId_ = talk;
    // The panel takes the clicks that hurry and end the lines.
    cutScene_->GetBottomBar()->SetId("EMBANKMENT_MONOLOG_PANEL");
}

void CE_Embankment::OnMonologBegin(int id)
{
    KeySceneBase::OnMonologBegin(id);
    if (id != kArrivalVideo)
        return;
    PlayStoryVideo(*this, kArrivalMovie);
    PlayAmbient(this, u"Res/Sounds/Music/Monash.ogg", true);
}

void CE_Embankment::OnFirstLine(int id)
{
    if (id == kSymbolTalk)
        RestartAnimation(FindVertexAnimObj("NunTalk_VAO"));
    else if (id == kCleanWaterTalk)
        RestartAnimation(FindVertexAnimObj("NunTalk02_VAO"));
}

void CE_Embankment::OnLineBegin(int id, int)
{
    if (!cutScene_)
        return;
    if (const NunLine* line = FindNunLine(cutScene_->GetCurrentLineText()))
        PlayVoiceOver(line->voice);
    if (id == kFirstTalk) {
        RestartAnimation(FindVertexAnimObj("NunTalk_VAO"));
        AddTimer(kNunMouthTimer, kFirstTalkMouthSeconds);
    }
}

void CE_Embankment::OnLineEnd(int id, int)
{
    if (id == kFirstTalk) {
        StopAndRewind(FindVertexAnimObj("NunTalk_VAO"));
        KillTimer(kNunMouthTimer);
    }
}

void CE_Embankment::OnMonologClosing(int id)
{
    using namespace embankment;
    if (id == kArrivalVideo) {
        // Whether the video ran out or was skipped, the embankment comes back with its own sound.
        StopVoiceOver();
        PlayAmbient(this, kAmbient, true);
        EndStoryVideo(*this, kArrivalMovie, kArrivalFadeOut);
    } else if (id == kFirstTalk) {
        // The first talk's note comes back as new once she has finished.
        JournalSystem::ReAddNote(kEmbankmentNunFirstTalkNote, this);
        UpdateNun();
    } else if (id == kSymbolTalk) {
        StopAndRewind(FindVertexAnimObj("NunTalk_VAO"));
    } else if (id == kCleanWaterTalk) {
        StopAndRewind(FindVertexAnimObj("NunTalk02_VAO"));
    }
}

void CE_Embankment::OnMonologEnd(int id)
{
    KeySceneBase::OnMonologEnd(id);
    if (id == cutSceneId_) {
        cutScene_ = nullptr;
        cutSceneId_ = -1;
    }
}

} // namespace Zuvo
