/*
 * Runs the heads-up journal book. The constructor places the button, an unattached back picture
 * and a LightMap, then lets OnNotesChanged decide whether the light runs. Once notes exist, a
 * single left click stops the light, replays the book's animation and arms a timer that builds the
 * Journal after the animation's duration.
 */
#include "hud/journal/JournalBtn.h"

#include "app/ProfileVariables.h"
#include "hud/journal/AttachHere.h"
#include "hud/journal/Journal.h"
#include "objects/MouseButtons.h"
#include "scene/ZuvoScene.h"

#include <cmath>

namespace Zuvo {
namespace {

constexpr float kJournalButtonWidth = 168.0f;
constexpr float kJournalButtonHeight = 146.0f;
constexpr int kSlideEasing = 0;
constexpr int kJournalGui = 1;
constexpr float kJournalFade = 0.3f;
constexpr char16_t kBookAnimation[] = u"ANIM_GAME_SCENE_LEFT";

} // namespace

// ---- LightMap ----

JournalBtn::LightMap::LightMap(ZuvoScene* scene, const std::u16string& lightId, uint8_t low, uint8_t high,
                               float speed)
    : AnimSprite(scene), phaseKey_(lightId + u"_SIN_ALPHA"), phase_(GetGlobalFloat(phaseKey_, 0.0f)), low_(low),
      high_(high), speed_(speed)
{
    // Alpha is applied at once for the saved phase. Because stopped_ starts true, the light shows
    // 0 until Start.
    ApplyAlpha();
}

void JournalBtn::LightMap::UpdateEffects(float frame)
{
    AnimSprite::UpdateEffects(frame);
    // The phase is saved on every update, so the next scene's light continues the pulse.
    phase_ += frame * speed_;
    SetGlobalFloat(phaseKey_, phase_);
    ApplyAlpha();
}

void JournalBtn::LightMap::ApplyAlpha()
{
    // The absolute sine moves alpha between low and high: with 0 and 255, phase π/2 gives 255 and
    // phase 0 gives 0.
    const float alpha = stopped_ ? 0.0f : low_ + std::fabs(std::sin(phase_)) * (high_ - low_);
    SetColor(color.red, color.green, color.blue, static_cast<int>(alpha));
}

// ---- the button ----

JournalBtn::JournalBtn(ZuvoScene* scene) : GhostItem(scene)
{
    SetId("journal_button");
    JournalSystem::AddListener(this);
    AddToScene(ZuvoScene::kHudLayer);
    PlayAnimation(kBookAnimation, true);
    // playing is cleared right after, so the book stands still until a click plays the animation
    // again.
    playing = false;
    Place(layer, kRestX, kRestY, kJournalButtonWidth, kJournalButtonHeight);
    SetHoverPriority(true);

    bookBack_ = new AnimSprite(scene);
    bookBack_->AddToScene(ZuvoScene::kHudLayer);
    bookBack_->SetImage(u"IMAGE_BOOK_BACK", 0);
    bookBack_->Place(0, 218, 680, 240, 176);

    light_ = new LightMap(scene, u"JOURNALLM1", 0, 255, 0.02f);
    light_->AddToScene(ZuvoScene::kHudLayer);
    light_->SetImage(u"IMAGE_BOOK_LM", 0);
    light_->Place(0, 231, 649, 104, 94);

    // The back picture inherits nothing and stays when the button is removed. The light follows
    // the button's rotation and colour and goes with it.
    AttachHere(bookBack_, this, Inherit{}, false);
    AttachHere(light_, this, Inherit{.rotation = true, .colour = true}, true);
    OnNotesChanged();
}

void JournalBtn::BringToFront()
{
    scene->BringToFront(this);
    scene->BringToFront(light_);
}

void JournalBtn::SlideOut()
{
    MoveTo(kSlideEasing, kSlideSeconds, kRestX, kHiddenY);
}

void JournalBtn::SlideIn()
{
    MoveTo(kSlideEasing, kSlideSeconds, kRestX, kRestY);
}

void JournalBtn::OnTimer(int timerId)
{
    if (timerId != kOpenTimer)
        return;
    scene->SetGuiLayerCount(0);
    new Journal(scene, kJournalGui, kJournalFade);
}

void JournalBtn::OnRemovedFromScene()
{
    JournalSystem::RemoveListener(this);
}

JournalBtn::~JournalBtn()
{
    JournalSystem::RemoveListener(this);
}

void JournalBtn::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != kMouseLeftButton || clickCount != 1 || JournalSystem::GetAddedNotesCount() <= 0)
        return;
    light_->Stop();
    scene->SetGuiLayerCount(kJournalGui);
    PlayAnimation(GetAnimationId(), true);
    SetTimer(duration, kOpenTimer);
}

void JournalBtn::OnNotesChanged()
{
    // The light runs while any added note is still new and stops once none is.
    const int count = JournalSystem::GetAddedNotesCount();
    for (int position = 0; position < count; ++position) {
        if (JournalSystem::GetNoteState(JournalSystem::GetNoteByAddIndex(position)) == JournalSystem::kNew) {
            light_->Start();
            return;
        }
    }
    light_->Stop();
}

} // namespace Zuvo
