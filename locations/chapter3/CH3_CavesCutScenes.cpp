// The caves' cut-scenes and Valery's talks: the stranger's run and the explosion, each a video that
// ends its cut-scene; Valery's talk, after which she holds out her coins, and her word after them.
// Voices follow the lines' text keys.

#include "locations/chapter3/CH3_Caves.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "locations/chapter1/StoryVideo.h"
#include "locations/chapter3/CH3_CavesKeys.h"
#include "menus/AchievementsViewSistem.h"
#include "objects/MovieObj.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"

#include <vector>

namespace Zuvo {
namespace {

// The movies' ids. OnMovieFinished finishes the running cut-scene only when one of these two ends.
constexpr char kStrangerMovie[] = "MOV_STRANGER_RUNS";
constexpr char kExplosionMovie[] = "MOV_EXPLOSION";
constexpr char kStrangerSound[] = "ch3_caves/gaston_runs-01";
constexpr char kExplosionSound[] = "ch3_caves/vzriv_dveri.ogg";
constexpr char kCavesCutScenesTalk[] = "VAO_VALERY_TALK";
constexpr float kVideoFadeOut = 0.2f;
// A video's line stands until the video's end finishes it.
constexpr float kVideoLineSeconds = 1000.0f;
// After the coins, Valery's talking head goes out of sight while her word still shows.
constexpr float kAfterCoinsTalkSeconds = 5.0f;
constexpr int kValeryNote = 50;
constexpr int kCavesCutScenesStrangerNote = 52;
constexpr int kValeryAchievement = 13;

// A spoken line: its text key, how long it shows, and the voice played when the monologue reaches
// it.
struct CavesSpokenLine {
    const char16_t* key;
    float seconds;
    const char16_t* voice;
};
// Valery's talk in order, at 15, 11 and 5 seconds. The last key must stay equal to
// kLastValeryLine, which OnLineEnd matches to hold out the coin.
constexpr CavesSpokenLine kValeryLines[] = {
    {u"TT_CH3_CAVES_PERFUME_VALERY_PART1", 15.0f, u"Res/Sounds/voices/Valeri_1.ogg"},
    {u"TT_CH3_CAVES_PERFUME_VALERY_PART2", 11.0f, u"Res/Sounds/voices/Valeri_1-2.ogg"},
    {u"TT_CH3_CAVES_PERFUME_VALERY_PART3", 5.0f, u"Res/Sounds/voices/Valeri_1-3a.ogg"},
};
constexpr CavesSpokenLine kAfterCoinsLine{u"BB_CH3_CAVES_TALK_WOMEN", 5.0f, u"Res/Sounds/voices/Valeri_1-3b.ogg"};
constexpr char16_t kLastValeryLine[] = u"TT_CH3_CAVES_PERFUME_VALERY_PART3";

MonologLine CavesMonologLine(const CavesSpokenLine& line)
{
    return MonologLine(line.key, line.seconds, -1.0f, true, -1.0f);
}

// Returns a pointer into the tables above, so OnLineBegin can tell the after-coins line by its
// address. Keys found in neither table, such as the videos' lines, give null and so no voice.
const CavesSpokenLine* FindSpokenLine(const std::u16string& key)
{
    for (const CavesSpokenLine& line : kValeryLines)
        if (key == line.key)
            return &line;
    return key == kAfterCoinsLine.key ? &kAfterCoinsLine : nullptr;
}

} // namespace

// Builds the lines for the id and creates a new monologue in monolog_. Any id other than the first
// three gets Valery's word after the coins. For kValeryTalk, the three lines run 15 + 11 + 5 = 31
// seconds with talk set; the videos get a single line with talk cleared.
void CH3_Caves::StartMonolog(int id)
{
    std::vector<MonologLine> lines;
    bool talk = true;
    switch (id) {
    case kStrangerCutScene:
        lines.emplace_back(u"TT_CH3_CAVES_PERFUME_GASTONS_RUN", kVideoLineSeconds, -1.0f, true, -1.0f);
        talk = false;
        break;
    case kExplosionCutScene:
        lines.emplace_back(u"", kVideoLineSeconds, -1.0f, true, -1.0f);
        talk = false;
        break;
    case kValeryTalk:
        for (const CavesSpokenLine& line : kValeryLines)
            lines.push_back(CavesMonologLine(line));
        break;
    default:
        lines.push_back(CavesMonologLine(kAfterCoinsLine));
        break;
    }
    // The videos wait for their end and show the bars; Valery's talks run on their own, in the panel.
    monolog_ = new CutSceneMonolog(this, kCutSceneGui, id, lines, this, talk, talk, true, true, talk, true);
    if (talk)
        monolog_->GetBottomBar()->SetId("VALERY_MONOLOG_PANEL");
}

// A video starts when its monologue begins, not when the monologue is created. Valery's talks
// start nothing here; their voices come line by line.
void CH3_Caves::OnMonologBegin(int id)
{
    KeySceneBase::OnMonologBegin(id);
    if (id == kExplosionCutScene) {
        PlayMovie(kExplosionMovie, 0.0f);
        PlaySfx(kExplosionSound);
    } else if (id == kStrangerCutScene) {
        PlayStoryVideo(*this, kStrangerMovie);
        PlaySfx(kStrangerSound);
    }
}

// Finishing the monologue leads on to OnMonologClosing for its id.
void CH3_Caves::OnMovieFinished(MovieObj* movie)
{
    const std::string id = GetObjectId(movie);
    if (monolog_ && (id == kExplosionMovie || id == kStrangerMovie))
        monolog_->Finish();
}

// Writes each cut-scene's outcome. kDoorBlown must be set before UpdateDoor; otherwise UpdateDoor,
// seeing the fuse burnt and the door whole, would start the explosion again. After Valery's talk,
// UpdateValery finds the talk over but no coins asked, so she waits for the next click.
void CH3_Caves::OnMonologClosing(int id)
{
    using namespace caves;
    if (monolog_)
        monolog_->Finish();
    if (id == kValeryTalk) {
        SetSceneBool(kValeryTalkOver, true);
        JournalSystem::AddNote(kValeryNote, this, true);
        UpdateValery();
        if (AchievementsViewSistem* achievements = GetPopupView())
            achievements->Award(kValeryAchievement, AchievementsViewSistem::kMomentScene);
    } else if (id == kExplosionCutScene) {
        SetSceneBool(kDoorBlown, true);
        EndStoryVideo(*this, kExplosionMovie, kVideoFadeOut);
        StopSfx(kExplosionSound);
        UpdateDoor();
    } else if (id == kStrangerCutScene) {
        EndStoryVideo(*this, kStrangerMovie, kVideoFadeOut);
        SetSceneBool(kStrangerSeen, true);
        StopSfx(kStrangerSound);
        JournalSystem::AddNote(kCavesCutScenesStrangerNote, this, true);
    }
}

void CH3_Caves::OnMonologEnd(int id)
{
    KeySceneBase::OnMonologEnd(id);
    // The monologue removes itself now; a video ending later must not reach it.
    monolog_ = nullptr;
}

// Plays the voice of any line found in the tables. For Valery's three lines and her word after the
// coins, it also shows the talking head and restarts its animation from the start, so every line
// begins with it.
void CH3_Caves::OnLineBegin(int id, int)
{
    if (!monolog_)
        return;
    const std::u16string text = monolog_->GetCurrentLineText();
    const CavesSpokenLine* line = FindSpokenLine(text);
    if (line)
        PlayVoiceOver(line->voice);
    if ((id == kValeryTalk && line && line != &kAfterCoinsLine) || id == kValeryAfterCoins) {
        ShowObject(kCavesCutScenesTalk, 0.0f, 0.0f);
        if (VertexAnimObj* talking = FindVertexAnimObj(kCavesCutScenesTalk)) {
            talking->StopAnimation(true);
            talking->PlayAnimation(0.0f);
            if (id == kValeryAfterCoins)
                talking->FadeToDelayed(kAfterCoinsTalkSeconds, 0, 0.0f);
        }
    }
}

// At the end of Valery's last line the coin is held out, so the UpdateValery run at the talk's
// closing gives her the take cursor. Her word after the coins hides the talking head when it ends.
void CH3_Caves::OnLineEnd(int id, int)
{
    using namespace caves;
    if (id == kValeryAfterCoins) {
        HideObject(kCavesCutScenesTalk, 0.0f, 0.0f);
    } else if (id == kValeryTalk && monolog_ && monolog_->GetCurrentLineText() == kLastValeryLine) {
        SetSceneBool(kCoinHeldOut, true);
        HideObject("VAO_VALERY_HAND", 0.0f, 0.0f);
        ShowObject("VAO_VALERY_WITH_COIN", 0.0f, 0.0f);
    }
}

} // namespace Zuvo
