/*
 * Plays the escape's ending. On load it starts the ambience and builds a two-line cut-scene
 * monologue. The monologue's start moves the final movie onto its own layer and plays it. The
 * movie's end finishes the monologue, and the monologue's closing fades the movie out and goes to
 * the credits. A solved state also holds input with one layer and starts the leave timer, whose
 * firing presses the back catcher.
 */
#include "minigames/CH3_IslandEscape_MG_fake.h"

#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/MonologLine.h"
#include "menus/dialogs/GamePauseMenu.h"
#include "minigames/CH3_IslandEscape_MGKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"

#include <vector>

namespace Zuvo {
namespace {

constexpr int kIslandEscapeFakeMonologGui = 2;
constexpr int kIslandEscapeFakeMovieGui = 1;
constexpr float kIslandEscapeFakeFirstLineSeconds = 8.0f;
constexpr float kMovieFadeSeconds = 0.27f;
constexpr int kLeavingInput = 1;
constexpr float kIslandEscapeFakeLeaveDelay = 0.2f;

} // namespace

CH3_IslandEscape_MG_fake::CH3_IslandEscape_MG_fake(ZuvoAppBase* app, std::string parentLocation)
    : MiniGameSceneBase(app, std::move(parentLocation), false)
{
}

void CH3_IslandEscape_MG_fake::OnSceneLoaded()
{
    using namespace IslandEscape;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    const std::vector<MonologLine> lines{MonologLine(kFinalLine1, kIslandEscapeFakeFirstLineSeconds, -1.0f, false, -1.0f),
                                         MonologLine(kFinalLine2, kLastLineSeconds, -1.0f, false, -1.0f)};
    monolog_ = new CutSceneMonolog(this, kIslandEscapeFakeMonologGui, kMonolog, lines, this, true, true, true, true, false, true);
    monolog_->ShowSkipText();
    if (GetGameState() == kSolved) {
        // One layer held keeps clicks away while the scene waits to leave.
        SetGuiLayerCount(kLeavingInput);
        AddTimer(kLeaveTimer, kIslandEscapeFakeLeaveDelay);
    } else if (GetGameState() == kNotStarted) {
        // Only a scene that has not started is moved to playing; any other state is left as it is.
        SetGameState(kPlaying);
    }
}

void CH3_IslandEscape_MG_fake::OnTimer(int timerId)
{
    if (timerId == kLeaveTimer)
        PressBackCatcher(*this);
}

void CH3_IslandEscape_MG_fake::OnMonologBegin(int id)
{
    using namespace IslandEscape;
    MiniGameSceneBase::OnMonologBegin(id);
    if (id != kMonolog)
        return;
    if (MovieObj* movie = FindMovieObj(kFinalMovie)) {
        // Taken out and added again so the movie draws on gui layer 1, apart from the monologue's
        // layer 2.
        RemoveFromRender(movie);
        AddToRender(movie, kIslandEscapeFakeMovieGui);
    }
    PlayMovie(kFinalMovie, 0.0f);
}

void CH3_IslandEscape_MG_fake::OnMovieFinished(MovieObj* movie)
{
    using namespace IslandEscape;
    if (monolog_ && movie && movie->GetId() == kFinalMovie)
        monolog_->Finish();
}

void CH3_IslandEscape_MG_fake::OnMonologClosing(int id)
{
    using namespace IslandEscape;
    MiniGameSceneBase::OnMonologClosing(id);
    if (id != kMonolog)
        return;
    // Cleared before the movie is released, so a movie end after this point no longer reaches the
    // removed monologue.
    monolog_ = nullptr;
    if (MovieObj* movie = FindMovieObj(kFinalMovie)) {
        // The fade and the release both take the same 0.27 seconds.
        movie->FadeTo(0, kMovieFadeSeconds, 0);
        movie->ReleaseMovie(kMovieFadeSeconds);
    }
    ExitGameToCredits(this);
}

} // namespace Zuvo
