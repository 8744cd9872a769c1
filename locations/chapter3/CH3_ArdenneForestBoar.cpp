// The angry boar: once the acorns lie at its tree, a cut-scene without text frames the video of the
// boar tearing the tree down; it plays again on every visit until it has run to its end or been
// skipped. Its closing clears the road to the lake and the chest.

#include "locations/chapter3/CH3_ArdenneForest.h"

#include "app/ProfileVariables.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "locations/chapter1/StoryVideo.h"
#include "locations/chapter3/CH3_ArdenneForestKeys.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"

#include <vector>

namespace Zuvo {
namespace {

constexpr char kArdenneForestBoarMovie[] = "MOV_ANGRY_BOAR";
constexpr char16_t kBoarMusic[] = u"Res/Sounds/Music/angry_boar.ogg";
constexpr char16_t kAmbientAfterBoar[] = u"Res/Sounds/Music/ambients/sick_town_amb.ogg";
// The one line stands until the video's end finishes it, or a click skips it.
constexpr float kArdenneForestBoarLineSeconds = 1000.0f;
constexpr float kArdenneForestBoarMovieFadeOut = 0.2f;

} // namespace

void CH3_ArdenneForest::StartBoarCutScene()
{
    const std::vector<MonologLine> lines{MonologLine(u"", kArdenneForestBoarLineSeconds, -1.0f, true, -1.0f)};
    monolog_ = new CutSceneMonolog(this, kCutSceneGui, kBoarCutScene, lines, this, false, false, true, true, false,
                                   true);
}

void CH3_ArdenneForest::OnMonologBegin(int id)
{
    KeySceneBase::OnMonologBegin(id);
    if (id != kBoarCutScene)
        return;
    PlayMovie(kArdenneForestBoarMovie, 0.0f);
    PlayAmbient(this, kBoarMusic, true);
}

void CH3_ArdenneForest::OnMovieFinished(MovieObj* movie)
{
    if (monolog_ && GetObjectId(movie) == kArdenneForestBoarMovie)
        monolog_->Finish();
}

void CH3_ArdenneForest::OnMonologClosing(int id)
{
    using namespace ardenneforest;
    if (id != kBoarCutScene)
        return;
    monolog_ = nullptr;
    SetSceneBool(kBoarGone, true);
    EndStoryVideo(*this, kArdenneForestBoarMovie, kArdenneForestBoarMovieFadeOut);
    ApplyBoarState(0.0f);
    ApplyHiveState(false);
    StopAmbient();
    PlayAmbient(this, kAmbientAfterBoar, true);
}

} // namespace Zuvo
