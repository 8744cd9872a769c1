// The lair's monologues: Gaston's voice over Tolvaren's movie on the first visit, Antoinette's plea
// while she sits bound, the sisters' talk in which Valerie holds out the pistol, and Voss's voice
// over the reunion movie after the release. What each line shows and what each closing leaves.

#include "locations/chapter3/CH3_LairTolvaren.h"

#include "app/ProfileVariables.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "locations/chapter1/StoryVideo.h"
#include "locations/chapter3/CH3_LairTolvarenKeys.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"

#include <utility>
#include <vector>

namespace Zuvo {
namespace {

constexpr float kLairTolvarenMonologsLineSeconds = 1000.0f;
constexpr float kLairTolvarenMonologsMovieFade = 0.5f;
constexpr int kLairTolvarenMonologsTalkNote = 54;
constexpr int kReunionNote = 55;
constexpr char kTolvarenMovie[] = "TOLVAREN_MOVIE";
constexpr char kReunionMovie[] = "VOSS_MOVIE";

// A monologue's lines and manner: clicked through on the bottom panel, or timed with a skip button.
struct LairMonologShape {
    std::vector<std::pair<const char16_t*, bool>> lines;
    bool timed;
    bool bottomPanel;
    bool skipCaption;
};
const LairMonologShape kLairTolvarenMonologsShapes[] = {
    {{{u"TT_CH3_LAIR_GASTON", false}}, false, true, true},
    {{{u"TT_CH3_LAIR_TOLVAREN_ANTOINETTE_BEFORE_RELEASE", false}}, false, true, true},
    {{{u"TT_CH3_LAIR_TOLVAREN_ANTOINETTE_SPEECH1", true},
      {u"TT_CH3_LAIR_TOLVAREN_ANTOINETTE_SPEECH2", true},
      {u"TT_CH3_LAIR_TOLVAREN_VALERY", true}},
     false,
     true,
     false},
    // The one line lasts until the reunion movie's end asks it to skip.
    {{{u"", true}}, true, false, false},
};

// The voice-overs of the sisters' talk, by line.
constexpr const char16_t* kTalkVoices[] = {
    u"Res/Sounds/voices/CH3_LairTolvaren/Antoinette_2.ogg",
    u"Res/Sounds/voices/CH3_LairTolvaren/Antoinette_2-2.ogg",
    u"Res/Sounds/voices/CH3_LairTolvaren/Valeri_2.ogg",
};
constexpr int kPistolLine = 2;

} // namespace

void CH3_LairTolvaren::StartMonolog(Monolog id)
{
    const LairMonologShape& shape = kLairTolvarenMonologsShapes[id];
    std::vector<MonologLine> lines;
    for (const auto& [key, clickable] : shape.lines)
        lines.emplace_back(key, kLairTolvarenMonologsLineSeconds, -1.0f, clickable, -1.0f);
    monolog_ = new CutSceneMonolog(this, kCutSceneGui, id, lines, this, false, shape.timed, true, true,
                                   shape.bottomPanel, true);
    // The panel takes the clicks that hurry and end the lines.
    monolog_->GetBottomBar()->SetId("LAIR_MONOLOG_PANEL");
    if (shape.skipCaption)
        monolog_->ShowSkipText();
}

void CH3_LairTolvaren::StartFirstVisitMovie()
{
    using namespace lair;
    // Only the movie on its GUI layer shows until the monologue over it closes.
    hideObjects = true;
    if (MovieObj* movie = FindMovieObj(kTolvarenMovie)) {
        RemoveFromRender(movie);
        AddToRender(movie, 1);
    }
    SetSceneBool(kTolvarenMovieStarted, true);
    StartMonolog(kTolvarenMovieTalk);
}

void CH3_LairTolvaren::OnLineBegin(int id, int line)
{
    using namespace lair;
    switch (id) {
    case kTolvarenMovieTalk:
        PlayStoryVideo(*this, kTolvarenMovie);
        PlayVoiceOver(u"Res/Sounds/voices/CH3_LairTolvaren/Gaston_2.ogg");
        break;
    case kPlea:
        PlayVoiceOver(u"Res/Sounds/voices/CH3_LairTolvaren/Antoinette_1.ogg");
        PlayVertexAnimation("AntunaettaGovorit", 0.0f);
        break;
    case kSistersTalk:
        if (line < 0 || line > kPistolLine)
            break;
        PlayVoiceOver(kTalkVoices[line]);
        if (line < kPistolLine) {
            PlayVertexAnimation("Govorit", 0.0f);
            break;
        }
        HideObject("PrijatayaRukaWithPistol", 0.0f, 0.0f);
        HideObject("Govorit", 0.0f, 0.0f);
        PlayVertexAnimation("Razgovor", 0.0f);
        PlayVertexAnimation("RukaDaiotPistolIdle", 0.0f);
        SetSceneBool(kPistolHeldOut, true);
        break;
    case kReunionMovieTalk:
        SetGlobalInt(kSistersReunited, 1);
        DisableCatcher("CATCHER_CLICK_COLBA");
        DisableCatcher("CATCHER_CLICK_WINDOW");
        PlayStoryVideo(*this, kReunionMovie);
        PlayVoiceOver(u"Res/Sounds/voices/CH3_LairTolvaren/Ch3_Voss2.ogg");
        break;
    default:
        break;
    }
}

void CH3_LairTolvaren::OnLineEnd(int id, int line)
{
    using namespace lair;
    if (id != kSistersTalk)
        return;
    StopVoiceOver();
    if (line < kPistolLine) {
        HideObject("Govorit", 0.0f, 0.0f);
    } else if (line == kPistolLine) {
        HideObject("Razgovor", 0.0f, 0.0f);
        SetGlobalInt(kSistersTalked, 1);
    }
}

void CH3_LairTolvaren::OnMonologClosing(int id)
{
    using namespace lair;
    switch (id) {
    case kTolvarenMovieTalk:
        HideObject("CH3-LairTolvaren_broken-pot-patch_f", 0.0f, 0.0f);
        HideObject("CH3-LairTolvaren_pot_f", 0.0f, 0.0f);
        EndStoryVideo(*this, kTolvarenMovie, kLairTolvarenMonologsMovieFade);
        SetGlobalInt(kTolvarenMoviePlayed, 1);
        StopVoiceOver();
        break;
    case kPlea:
        HideObject("AntunaettaGovorit", 0.0f, 0.0f);
        SetGlobalInt(kPleaClosed, 1);
        break;
    case kSistersTalk:
        JournalSystem::AddNote(kLairTolvarenMonologsTalkNote, this, true);
        break;
    case kReunionMovieTalk:
        DisableCatcher("CATCHER_CLICK_ANTOINETTE");
        EnableCatcher("CATCHER_CLICK_VALERIE");
        EndStoryVideo(*this, kReunionMovie, kLairTolvarenMonologsMovieFade);
        StopVoiceOver();
        HideObject("AntunaettaGovorit", 0.0f, 0.0f);
        HideObject("AntunaettaSidit", 0.0f, 0.0f);
        for (const char* pose : {"PrijatayaRukaWithPistol", "StoiachaAntunaettaIdle", "ValeryIdle"})
            PlayVertexAnimation(pose, 0.0f);
        JournalSystem::AddNote(kReunionNote, this, true);
        break;
    default:
        break;
    }
}

void CH3_LairTolvaren::OnMonologEnd(int id)
{
    KeySceneBase::OnMonologEnd(id);
    monolog_ = nullptr;
}

} // namespace Zuvo
