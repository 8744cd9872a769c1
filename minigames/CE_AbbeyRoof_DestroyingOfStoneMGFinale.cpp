// The abbey roof's ending: the stone bursts in the final movie between the monologue's bars, and the
// game leaves for the credits.

#include "minigames/CE_AbbeyRoof_DestroyingOfStoneMG.h"

#include "app/ZuvoAppBase.h"
#include "audio/MusicManager.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/MonologLine.h"
#include "menus/dialogs/GamePauseMenu.h"
#include "minigames/CE_AbbeyRoof_DestroyingOfStoneMGKeys.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"

#include <vector>

namespace Zuvo {

namespace {

// The final monologue is made with this id; the begin and line handlers act only on it, and the
// end handler clears its pointer only for it.
constexpr int kFinalMonologId = 0;
constexpr int kAbbeyRoofDestroyingOfStoneFinaleMonologGui = 2;
// Above the monologue's bars.
constexpr int kAbbeyRoofDestroyingOfStoneFinaleMovieGui = 1;
// The movie's one line lasts longer than the movie, which ends it.
constexpr float kMovieLineSeconds = 1000.0f;
constexpr char16_t kFinalMusic[] = u"Res/Sounds/Music/Finall.ogg";
// Streams 3 to 14 inclusive, twelve in all, fade out as the cutscene starts.
constexpr int kFirstFadedStream = 3;
constexpr int kLastFadedStream = 14;
constexpr float kMusicFadeSpeed = 0.3f;

} // namespace

// The crystals stop taking the mouse before the monologue starts. Its single line has no text, so
// only its bars and the movie show.
void CE_AbbeyRoof_DestroyingOfStoneMG::StartFinalCutScene()
{
    for (GameObj* crystal : crystals)
        crystal->EnableMouse(false);
    SetGuiLayerCount(0);
    hideObjects = true;
    const std::vector<MonologLine> lines{MonologLine(u"", kMovieLineSeconds, -1.0f, true, -1.0f)};
    finalMonolog =
        new CutSceneMonolog(this, kAbbeyRoofDestroyingOfStoneFinaleMonologGui, kFinalMonologId, lines, this, true, true, true, true, false, true);
    if (MusicManager* music = GetApplication()->GetMusicManager())
        for (int stream = kFirstFadedStream; stream <= kLastFadedStream; ++stream)
            music->FadeOutStream(stream, kMusicFadeSpeed);
}

// Taking the movie out of render and adding it again on gui layer 1 puts it above the bars before
// it plays from the start, with the final music looping.
void CE_AbbeyRoof_DestroyingOfStoneMG::OnMonologBegin(int id)
{
    using namespace stonegame;
    HoGameScene::OnMonologBegin(id);
    if (id != kFinalMonologId)
        return;
    if (BaseGameObj* movie = FindObject(kFinalMovie)) {
        RemoveFromRender(movie);
        AddToRender(movie, kAbbeyRoofDestroyingOfStoneFinaleMovieGui);
    }
    PlayMovie(kFinalMovie, 0.0f);
    PlayAmbient(this, kFinalMusic, true);
}

// The movie's end, not the line's 1000 s, finishes the monologue.
void CE_AbbeyRoof_DestroyingOfStoneMG::OnMovieFinished(MovieObj* movie)
{
    using namespace stonegame;
    if (movie->GetId() != kFinalMovie)
        return;
    hideObjects = true;
    if (finalMonolog)
        finalMonolog->Finish();
    HideObject(kFinalMovie, 0.0f, 0.0f);
}

void CE_AbbeyRoof_DestroyingOfStoneMG::OnLineEnd(int id, int line)
{
    if (id != kFinalMonologId || line != 0)
        return;
    hideObjects = true;
    SetGuiLayerCount(3);
    ExitGameToCredits(this);
}

// The pointer is cleared so that a later movie end does not call Finish on the monologue that
// removed itself. The gui layer count goes back to 1 whatever the id.
void CE_AbbeyRoof_DestroyingOfStoneMG::OnMonologEnd(int id)
{
    HoGameScene::OnMonologEnd(id);
    if (id == kFinalMonologId)
        finalMonolog = nullptr; // it has removed itself
    SetGuiLayerCount(1);
}

} // namespace Zuvo
