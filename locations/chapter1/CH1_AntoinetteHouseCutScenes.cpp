// The two cut-scenes of Antoinette's house: the video of the kidnapping that the first visit plays full
// screen, and the comic in the diary, two clicked lines with their voices and animations, whose end
// opens the diary again.

#include "locations/chapter1/CH1_AntoinetteHouse.h"

#include "app/ProfileVariables.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/CH1_AntoinetteHouseKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "locations/chapter1/StoryVideo.h"
#include "objects/MovieObj.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/MotionCatcher.h"

#include <vector>

namespace Zuvo {
namespace {

constexpr char kAntoinetteHouseCutScenesMovie[] = "ANTOINETTE_MOV";
constexpr char16_t kVideoSound[] = u"Res/Sounds/Sfx/ch1-antoinette-house/antuan.ogg";
// The comic's lines wait for clicks.
constexpr float kAntoinetteHouseCutScenesLineSeconds = 1000.0f;
constexpr float kAntoinetteHouseCutScenesMovieFade = 0.25f;
// The number of seconds before the movie is let go, just under the fade's 0.25 s.
constexpr float kMovieRelease = 0.24f;
constexpr int kKidnappingNote = 27;

constexpr char16_t kFirstComicLine[] = u"BB_CH1_ANTOINETTEHOUSE_FIRST_COMIX_TEXT";
constexpr char16_t kSecondComicLine[] = u"BB_CH1_ANTOINETTEHOUSE_SECOND_COMIX_TEXT";
constexpr char kLibrary[] = "ComicLibrary_VAO";
constexpr char kMusketeer[] = "ComicMusketeer_VAO";
constexpr int kComicLayer = 1;
// The number of pixels the library animation moves left when the first comic line begins.
constexpr float kLibraryShift = 70.0f;
constexpr float kComicFade = 0.25f;
constexpr float kAntoinetteHouseCutScenesDiaryStepFade = 0.5f;
// Where the diary's opener is pressed again when the comic is over.
constexpr float kDiaryPressX = 338.82f;
constexpr float kDiaryPressY = 508.0f;

} // namespace

void CH1_AntoinetteHouse::StartVideoCutScene()
{
    // Kept in cutScene_ so the line callbacks and the movie's end can reach it; OnMonologEnd
    // clears it.
    cutScene_ = StartStoryVideoCutScene(*this, kVideoCutScene, true);
}

void CH1_AntoinetteHouse::StartComicCutScene()
{
    const std::vector<MonologLine> lines{MonologLine(kFirstComicLine, kAntoinetteHouseCutScenesLineSeconds, -1.0f, true, -1.0f),
                                         MonologLine(kSecondComicLine, kAntoinetteHouseCutScenesLineSeconds, -1.0f, true, -1.0f)};
    cutScene_ = new CutSceneMonolog(this, kCutSceneGui, kComicCutScene, lines, this, false, false, true, true, true,
                                    true);
    // The panel takes the clicks that hurry and end the lines.
    cutScene_->GetBottomBar()->SetId("ANTOINETTE_COMIC_PANEL");
}

void CH1_AntoinetteHouse::OnLineBegin(int id, int line)
{
    // Does nothing once cutScene_ has been cleared at the end of a cut-scene.
    if (!cutScene_)
        return;
    // Voices are chosen by the line's text key rather than by cut-scene id and line index.
    const std::u16string key = cutScene_->GetCurrentLineText();
    if (key == kFirstComicLine)
        PlayVoiceOver(u"Res/Sounds/voices/MC_2.ogg");
    else if (key == kSecondComicLine)
        PlayVoiceOver(u"Res/Sounds/voices/MC_2-2.ogg");
    // Only the video's first line starts the movie and its sound; the comic passes every line's
    // key on.
    if (id == kVideoCutScene && line == 0)
        OnVideoLineBegin();
    else if (id == kComicCutScene)
        OnComicLineBegin(key);
}

void CH1_AntoinetteHouse::OnLineEnd(int, int)
{
    // Stops the voice at the end of every line, in both cut-scenes.
    StopVoiceOver();
}

void CH1_AntoinetteHouse::OnVideoLineBegin()
{
    PlayStoryVideo(*this, kAntoinetteHouseCutScenesMovie);
    PlayAmbient(this, kVideoSound, true);
}

void CH1_AntoinetteHouse::OnComicLineBegin(const std::u16string& lineKey)
{
    if (lineKey == kFirstComicLine) {
        // On the first line the library is raised to the comic layer and shifted 70 px left before
        // it plays. On the second line it is hidden and the musketeer plays in its place.
        if (VertexAnimObj* library = FindVertexAnimObj(kLibrary)) {
            library->SetLayer(kComicLayer);
            library->SetPos(library->x - kLibraryShift, library->y);
        }
        PlayVertexAnimation(kLibrary, 0.0f);
    } else if (lineKey == kSecondComicLine) {
        if (VertexAnimObj* musketeer = FindVertexAnimObj(kMusketeer))
            musketeer->SetLayer(kComicLayer);
        HideObject(kLibrary, 0.0f, 0.0f);
        PlayVertexAnimation(kMusketeer, 0.0f);
    }
}

void CH1_AntoinetteHouse::OnMovieFinished(MovieObj* movie)
{
    // Only the video's own movie ends the cut-scene; any other movie is ignored.
    if (GetObjectId(movie) != kAntoinetteHouseCutScenesMovie)
        return;
    // Finish is skipped when cutScene_ is already cleared, but the movie fades out either way.
    if (cutScene_)
        cutScene_->Finish();
    movie->FadeTo(0, kAntoinetteHouseCutScenesMovieFade, 0);
}

void CH1_AntoinetteHouse::FadeOutVideo()
{
    // Called for the video both when its monolog is closing and when it ends.
    if (MovieObj* movie = FindMovieObj(kAntoinetteHouseCutScenesMovie)) {
        movie->FadeTo(0, kAntoinetteHouseCutScenesMovieFade, 0);
        movie->ReleaseMovie(kMovieRelease);
    }
}

void CH1_AntoinetteHouse::OnMonologClosing(int id)
{
    if (id != kVideoCutScene)
        return;
    hideObjects = false;
    FadeOutVideo();
}

void CH1_AntoinetteHouse::OnMonologEnd(int id)
{
    using namespace antoinette;
    // The base handler runs first, for both cut-scenes.
    KeySceneBase::OnMonologEnd(id);
    if (id == kVideoCutScene) {
        cutScene_ = nullptr;
        PlayAmbient(this, kAmbient, true);
        FadeOutVideo();
        // kFirstLoad turns false only here, so a visit whose video never ended plays it again on
        // the next load, even though the fair square is already emptied.
        SetSceneBool(kFirstLoad, false);
        JournalSystem::AddNote(kKidnappingNote, this, true);
    } else if (id == kComicCutScene) {
        cutScene_ = nullptr;
        // Counts the readings; the room's comic patch is hidden once the count reaches 1.
        SetSceneInt(kComicReadings, GetSceneInt(kComicReadings, 0) + 1);
        // The press goes through the catcher's own left-button handler at kDiaryPressX and
        // kDiaryPressY, as a player's click would.
        if (MotionCatcher* diary = FindMotionCatcher("CATCHER_DIARY_CU"))
            diary->OnLeftButtonDown(diary, kDiaryPressX, kDiaryPressY);
        HideObject(kLibrary, kComicFade, 0.0f);
        HideObject(kMusketeer, kComicFade, 0.0f);
        // kComicRead is what unlocks the diary-page step in ApplyDiaryState.
        SetSceneBool(kComicRead, true);
        ApplyDiaryState(kAntoinetteHouseCutScenesDiaryStepFade);
    }
}

} // namespace Zuvo
