// The services through which the game scenes drive their described objects, the back zone and
// the default answers of the scene's listener parts.

#include "app/KMiscTools.h"
#include "app/Random.h"
#include "app/TolvarenApp.h"
#include "hud/HoMsg.h"
#include "objects/EmptyMouseListener.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/MovieObj.h"
#include "objects/PartEffect.h"
#include "objects/VertexAnimObj.h"
#include "scene/GlintsDistribute.h"
#include "scene/HoGameScene.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/SceneObjectServices.h"

namespace Zuvo {
namespace {

constexpr char kHoSceneErrorCaption[] = "HoGameScene Error";
constexpr char kNoBackScene[] = "SCENE_NONE";
constexpr char kTeleportId[] = "CATHER_NONE";
constexpr int kDownDirection = 2;

constexpr const char16_t* kWrongItemRemarks[] = {u"bb_you_must_try_something_else", u"bb_this_wont_help",
                                                 u"bb_its_not_what_i_need"};

// Every lookup service reports a miss the same way: for id "door", PlayMovie shows a box captioned
// "HoGameScene Error" that reads "MovieObj: door not found!".
void ReportMissing(const std::string& what)
{
    KMiscTools::messageBox(kHoSceneErrorCaption, (what + " not found!").c_str());
}

} // namespace

void HoGameScene::CreateBackCatcher()
{
    // Without a back scene the call returns early, so no zone is built and any zone already held
    // stays as it is.
    if (backScene_.empty() || backScene_ == kNoBackScene)
        return;
    // A repeated call removes the earlier zone first, so the heads-up layer never holds two back
    // catchers.
    if (backCatcher_)
        backCatcher_->Remove();
    backCatcher_ = new MotionCatcherTeleport(this, u"", kDownDirection, backScene_, false, 0.0f, nullptr, kTeleportId,
                                             MotionCatcher::kClickZone, false);
    backCatcher_->SetCursorKind(MotionCatcher::kCursorBack);
    backCatcher_->SetId(kTeleportId);
    AddToRender(backCatcher_, kHudLayer);
    backCatcher_->Place(0, kBackZoneX, kBackZoneY, kBackZoneWidth, kBackZoneHeight);
    backCatcher_->SetHoverPriority(true);
    // The shared empty listener is set only when the teleport has no mouse listener of its own.
    if (!backCatcher_->mouseListener)
        backCatcher_->SetMouseListener(EmptyMouseListener::Instance());
}

void HoGameScene::HideObject(const std::string& id, float fade, float delay)
{
    // The companion is looked up by the same id and faded with the object, on the same fade and
    // delay.
    HideSceneObject(FindObject(id), FindCompanionObject(id), fade, delay);
}

void HoGameScene::ShowObject(const std::string& id, float fade, float delay)
{
    ShowSceneObject(FindObject(id), FindCompanionObject(id), 0, fade, delay);
}

MotionCatcher* HoGameScene::FindMotionCatcher(const std::string& id) const
{
    // Null both for an unknown id and for an object of another kind, so enabling or disabling such
    // an id does nothing and shows no box.
    return dynamic_cast<MotionCatcher*>(FindObject(id));
}

void HoGameScene::EnableCatcher(const std::string& id)
{
    if (MotionCatcher* catcher = FindMotionCatcher(id))
        catcher->Enable();
}

void HoGameScene::DisableCatcher(const std::string& id)
{
    if (MotionCatcher* catcher = FindMotionCatcher(id))
        catcher->Disable(true);
}

void HoGameScene::PlayMovie(const std::string& id, float fade)
{
    if (auto* movie = dynamic_cast<MovieObj*>(FindObject(id)))
        PlayMovieObject(*movie, fade);
    else
        ReportMissing("MovieObj: " + id);
}

float HoGameScene::PlayVertexAnimation(const std::string& id, float fade)
{
    if (auto* animation = dynamic_cast<VertexAnimObj*>(FindObject(id)))
        return PlayVertexAnimationObject(*animation, fade);
    ReportMissing("VertexAnimObj: " + id);
    // -1 lets a caller waiting on the returned seconds tell a failed lookup from a real play
    // length.
    return -1.0f;
}

void HoGameScene::ShowVertexAnimationFirstFrame(const std::string& id, float fade)
{
    if (auto* animation = dynamic_cast<VertexAnimObj*>(FindObject(id)))
        HoldVertexAnimationFrame(*animation, fade, false);
    else
        ReportMissing("VertexAnimObj: " + id);
}

// Same path as the first-frame service, but passes true so the final frame is held instead of the
// first.
void HoGameScene::ShowVertexAnimationLastFrame(const std::string& id, float fade)
{
    if (auto* animation = dynamic_cast<VertexAnimObj*>(FindObject(id)))
        HoldVertexAnimationFrame(*animation, fade, true);
    else
        ReportMissing("VertexAnimObj: " + id);
}

void HoGameScene::StartParticleEffect(const std::string& id, float seconds)
{
    if (MagicParticleEffect_ext* effect = FindParticleEffect(id))
        StartParticleEffectFor(*effect, seconds);
    else
        ReportMissing("MagicParticleEffect: " + id);
}

PartEffect* HoGameScene::CreatePartEffect(ZuvoScene* scene, float x, float y, float w, float h, int layer,
                                          void (*setUp)(PartEffect*))
{
    auto* effect = new PartEffect(scene);
    // The effect goes into render layer 0, while the requested layer is passed to Place.
    scene->AddToRender(effect, 0);
    effect->Place(layer, x, y, w, h);
    // The set-up function runs before Restart, so its settings already apply to the first run.
    if (setUp)
        setUp(effect);
    effect->Restart(false);
    return effect;
}

void HoGameScene::SayWrongItem()
{
    // The index is the random value modulo 3, one of the three remark keys; for example, a value
    // of 7 gives index 1, "bb_this_wont_help".
    ShowRemark(kWrongItemRemarks[RandomInt() % 3], 0.0f);
}

HintSystem* HoGameScene::GetHintSystem() const
{
    auto* game = dynamic_cast<TolvarenApp*>(app_);
    // Null when the application is not a TolvarenApp; otherwise a pointer to the hint store the
    // application holds.
    return game ? &game->hintSystem : nullptr;
}

void HoGameScene::OnMonologBegin(int)
{
    // glints_ is dereferenced without a check, so this callback and its end counterpart need a
    // scene whose glints exist.
    glints_->SetEnabled(false);
}

void HoGameScene::OnMonologEnd(int)
{
    glints_->SetEnabled(true);
}

} // namespace Zuvo
