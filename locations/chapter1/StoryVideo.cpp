/*
 * Builds the one-line cut-scene for a story video, and moves the movie onto a GUI layer while it
 * plays. The short form builds a line with empty text that lasts kStoryVideoLineSeconds. Both
 * forms give the scene to the cut-scene twice, as owner and as listener, and turn on its skip
 * caption. PlayStoryVideo sets the scene's hideObjects flag and EndStoryVideo clears it, so the
 * two are called as a pair around the video.
 */
#include "locations/chapter1/StoryVideo.h"

#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "objects/MovieObj.h"
#include "scene/HoGameScene.h"

#include <vector>

namespace Zuvo {
namespace {

// The GUI layer the movie is moved to, so it still shows while hideObjects keeps the scene's
// objects out of sight.
constexpr int kStoryVideoMovieGui = 1;

} // namespace

CutSceneMonolog* StartStoryVideoCutScene(HoGameScene& scene, int monologId, bool instantOpen)
{
    return StartStoryVideoCutScene(scene, monologId, instantOpen,
                                   MonologLine(u"", kStoryVideoLineSeconds, -1.0f, false, -1.0f));
}

CutSceneMonolog* StartStoryVideoCutScene(HoGameScene& scene, int monologId, bool instantOpen,
                                         const MonologLine& line)
{
    const std::vector<MonologLine> lines{line};
    auto* cutScene =
        new CutSceneMonolog(&scene, kCutSceneGui, monologId, lines, &scene, instantOpen, true, true, true, false, true);
    cutScene->ShowSkipText();
    return cutScene;
}

void PlayStoryVideo(HoGameScene& scene, const char* movieId)
{
    scene.hideObjects = true;
    // If the scene has no movie of that id, nothing is moved, but PlayMovie is still called with
    // the id.
    if (MovieObj* movie = scene.FindMovieObj(movieId)) {
        scene.RemoveFromRender(movie);
        scene.AddToRender(movie, kStoryVideoMovieGui);
    }
    scene.PlayMovie(movieId, 0.0f);
}

void EndStoryVideo(HoGameScene& scene, const char* movieId, float fadeOut)
{
    scene.hideObjects = false;
    if (MovieObj* movie = scene.FindMovieObj(movieId)) {
        movie->FadeTo(0, fadeOut, 0);
        movie->ReleaseMovie(fadeOut);
    }
}

} // namespace Zuvo
