#include "locations/chapter1/StoryVideo.h"

#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/MonologLine.h"
#include "objects/MovieObj.h"
#include "scene/HoGameScene.h"

#include <vector>

namespace Zuvo {
namespace {

constexpr int kCutSceneGui = 2;
constexpr int kMovieGui = 1;
constexpr float kLineSeconds = 1000.0f;

} // namespace

CutSceneMonolog* StartStoryVideoCutScene(HoGameScene& scene, int monologId, bool showAtOnce)
{
    const std::vector<MonologLine> lines{MonologLine(u"", kLineSeconds, -1.0f, false, -1.0f)};
    auto* cutScene =
        new CutSceneMonolog(&scene, kCutSceneGui, monologId, lines, &scene, showAtOnce, true, true, true, false, true);
    cutScene->ShowSkipText();
    return cutScene;
}

void PlayStoryVideo(HoGameScene& scene, const char* movieId)
{
    scene.hideObjects = true;
    if (MovieObj* movie = scene.FindMovieObj(movieId)) {
        scene.RemoveFromRender(movie);
        scene.AddToRender(movie, kMovieGui);
    }
    scene.PlayMovie(movieId, 0.0f);
}

} // namespace Zuvo
