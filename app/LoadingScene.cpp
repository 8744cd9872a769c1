/*
 * Builds the loading screen in its constructor: the music, the sprites, a Progress box animated
 * over three seconds, two timers and a full-screen click catcher. On each effect update the
 * Progress box clips the loading stick to its own rectangle and sets the ghost's alpha from its
 * width. The timers and the catcher all end in OnTimer. The load timer parses the second manifest
 * and loads the main menu group, the ready timer swaps the loading text for the pulsing prompt,
 * and the close id sets the main menu mode and closes the scene.
 */
#include "app/LoadingScene.h"

#include "app/MessageBoxBatch.h"
#include "app/TolvarenApp.h"
#include "audio/MusicManager.h"
#include "objects/Sprite.h"
#include "resources/ResourceManager.h"

namespace Zuvo {
namespace {

constexpr int kLoadingMusic = 12;
constexpr float kMusicFadeSpeed = 0.3f;
constexpr float kLoadDelay = 0.8f;
constexpr float kBarSeconds = 3.0f;
constexpr int kLinearEasing = 0;
// The bar's full width and its centre at the start and the end of the three seconds.
constexpr float kStickWidth = 652.0f;
// The box starts at width 0, centred on the stick's left end (672 - 652 / 2 = 346), and ends
// centred on the stick, so its left edge stays at 346 while it grows.
constexpr float kProgressStartX = 346.0f;
constexpr float kProgressEndX = 672.0f;
constexpr float kReferenceHeight = 768.0f;
constexpr uint8_t kPulseLow = 150;
constexpr uint8_t kPulseHigh = 255;
constexpr float kPulseFrequency = 0.3f;
constexpr int kMainMenuMode = 1;
// The click catcher's name, by which the walkthroughs click it.
constexpr char kClickAnywhereId[] = "LOADING_CLICK_ANYWHERE";

} // namespace

LoadingScene::LoadingScene(ZuvoAppBase* app) : XmlScene(app)
{
    if (MusicManager* music = app->GetMusicManager())
        music->FadeOutAllStreams(kMusicFadeSpeed);
    // Only a ZuvoApp plays the loading music; other apps only get the fade-out.
    if (auto* game = dynamic_cast<ZuvoApp*>(app))
        game->PlayMusic(kLoadingMusic, kMusicFadeSpeed, true, false);
    ChangeCursor(u"ANIM_CURSOR_ARROW", 28, 29);
    customCursorVisible = true;

    AddSpriteByName(u"IMAGE_MenuLoading_background_f", 640, 384, 1280, 768, 30, 0);
    loadingStick_ = AddSpriteByName(u"IMAGE_MenuLoading_loading-stick_f", 672, 711, 652, 30, 15, 0);
    AddSpriteByName(u"IMAGE_MenuLoading_collectors-edition-text_f", 672, 352, 220, 12, 28, 0);
    ghost_ = AddSpriteByName(u"IMAGE_MenuLoading_gaston-chost_f", 765, 578, 798, 380, 20, 0);
    loadingText_ = AddSpriteByName(u"IMAGE_MenuLoading_loading-text_f", 676, 712, 78, 26, 15, 0);
    clickAnywhereText_ = AddSpriteByName(u"IMAGE_MenuLoading_click-anywhere-to-continue-text_f", 682, 713, 272, 26, 12, 0);
    // In front of the loading text at the same place: it waits hidden until the bar is full.
    clickAnywhereText_->SetVisible(false);

    progress_ = new Progress(this);
    progress_->SetPos(kProgressStartX, kReferenceHeight / 2);
    progress_->SetSize(0, kReferenceHeight);
    progress_->ResizeTo(kBarSeconds, kLinearEasing, kStickWidth, kReferenceHeight);
    progress_->MoveTo(kLinearEasing, kBarSeconds, kProgressEndX, kReferenceHeight / 2);
    progress_->AddToScene(0);
    // Applies the clip and the alpha once at width 0, so the stick and the ghost start hidden.
    progress_->UpdateEffects(0);

    AddTimer(kLoadTimer, kLoadDelay);
    // The ready timer matches the bar's duration, so the prompt appears as the bar fills.
    AddTimer(kReadyTimer, kBarSeconds);

    auto* cover = new ReCover(this);
    cover->SetId(kClickAnywhereId);
    cover->Place(0, 640, 384, 1280, 768);
    // The catcher receives its own mouse events.
    cover->SetMouseListener(cover);
    cover->SetHoverPriority(true);
    cover->AddToScene(0);

    SetGuiLayerCount(1);
}

void LoadingScene::Progress::UpdateEffects(float frame)
{
    AnimSprite::UpdateEffects(frame);
    // The stick shows only where the growing box covers it: from its left end to the box's right edge.
    owner_->loadingStick_->SetClipRect(x, y, width, height);
    // Example: halfway, at 1.5 s, the width is 326, so the alpha is 326 / 652 * 255 = 127.5, cut
    // to 127; at the full 652 it reaches 255.
    owner_->ghost_->SetAlpha(static_cast<uint8_t>(width / kStickWidth * 255));
}

void LoadingScene::ReCover::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // Only a press of button 0 with a click count of 1 counts; a press with any other count is
    // ignored.
    if (button == 0 && clickCount == 1)
        owner_->OnTimer(kCloseTimer);
}

void LoadingScene::OnTimer(int timerId)
{
    switch (timerId) {
    case kLoadTimer:
        if (ResourceManager* resources = app_->GetResourceManager()) {
            // Boxes raised while parsing and loading are gathered and shown as one when this batch
            // leaves scope at the end of the block.
            const MessageBoxBatch problems;
            if (!resources->ParseResourcesFile(u"Res/resdb/resources2.xml"))
                resources->ShowErrorBox();
            resources->LoadGroup(u"mainmenu");
        }
        break;
    case kReadyTimer:
        SetGuiLayerCount(0);
        clickAnywhereText_->SetVisible(true);
        clickAnywhereText_->StartPulse(kPulseLow, kPulseHigh, kPulseFrequency, 0);
        loadingText_->SetVisible(false);
        break;
    case kCloseTimer:
        // Only a TolvarenApp gets the next mode and the fade; the scene closes either way.
        if (auto* game = dynamic_cast<TolvarenApp*>(app_)) {
            game->screenMode = kMainMenuMode;
            game->fadeNextScreen = true;
        }
        SetClosing(true);
        break;
    default:
        break;
    }
}

} // namespace Zuvo
