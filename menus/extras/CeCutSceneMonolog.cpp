/*
 * Shows cut-scene replays for the extras on MonologFrame. The constructor ducks the music and
 * makes the frame its own mouse listener. It moves the measuring text out of view and puts a
 * pulsing skip caption in the view's bottom-right corner. Then it tells listeners of the opening,
 * slides the bars in, and times the first line for when the slide ends. Skip swaps in an empty
 * mouse listener. OnClosed removes the frame, restores the music, and then tells of the end.
 */
#include "menus/extras/CeCutSceneMonolog.h"

#include "app/TolvarenApp.h"
#include "menus/AttachInPlace.h"
#include "menus/extras/CeCutSceneMonologListener.h"
#include "objects/EmptyMouseListener.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kCaptionHeight = 50.0f;
constexpr float kOwnFontSize = -1.0f;
constexpr MonologLetters::Layout kLayout{950.0f, kOwnFontSize, 0.5f};

// The one-space key counts as text here, though it shows none.
float BottomBarHeight(const std::vector<MonologLine>& lines)
{
    // Any line with a non-empty key gives the 156 high text bar; no lines, or only empty keys,
    // give 104.
    for (const MonologLine& line : lines)
        if (!line.textKey.empty())
            return CeCutSceneMonolog::kTextBarHeight;
    return CeCutSceneMonolog::kBareBarHeight;
}

TolvarenApp* CeCutSceneMonologGame(ZuvoScene* scene)
{
    // The cast has no check, so the scene's application must be a TolvarenApp.
    return static_cast<TolvarenApp*>(scene->GetApplication());
}

} // namespace

CeCutSceneMonolog::CeCutSceneMonolog(ZuvoScene* owner, int gui, const std::vector<MonologLine>& lines,
                                     CeCutSceneMonologListener* listener)
    : MonologFrame(owner, gui, kId, lines, listener, kOwnFontSize, BottomBarHeight(lines), kLayout)
{
    CeCutSceneMonologGame(owner)->DuckMusicForVoice();
    SetId("replay_frame");
    SetMouseListener(this);

    Text* measure = GetMeasuringText();
    // The x is 640 - 64000 = -63360, far outside the view, so the measuring text is never seen.
    measure->Place(0, 640 - 50 * 1280, 384, 1280, 40);
    // FollowColour::None keeps the measuring text's colour and alpha separate from the frame's.
    AttachInPlace(measure, this, FollowColour::None);

    // The caption's box touches the bottom-right corner of its layer's view.
    Text* caption = GetSkipCaption();
    // The width is read before placing. For a width of 200 with a view centre of 640 and
    // half-width of 640, x is 1180, so the box spans 1080 to 1280.
    const float captionWidth = caption->GetDrawnWidth();
    // Layer 0 and every other layer use different cameras, chosen by gui != 0.
    const SceneCamera& view = owner->GetCamera(gui != 0);
    caption->Place(0, view.centreX + view.halfReferenceWidth - captionWidth / 2,
                   view.centreY + view.halfReferenceHeight - kCaptionHeight / 2, captionWidth, kCaptionHeight);
    caption->StartPulse(100, 255, 0.4f, 0);

    Tell([](MonologListener& l) { l.OnMonologOpening(kId); });
    SlideBarsIn(kSlideSeconds);
    // The first line starts when the bars have finished sliding in.
    SetTimer(kSlideSeconds, kNextLineTimer);
}

void CeCutSceneMonolog::Skip()
{
    // A second skip during the close does nothing.
    if (IsClosing())
        return;
    SetMouseListener(EmptyMouseListener::Instance());
    MonologFrame::Skip();
}

void CeCutSceneMonolog::OnClosed()
{
    // The frame is gone and the music restored before the listeners hear that the monologue ended.
    RemoveFrame();
    CeCutSceneMonologGame(scene)->RestoreMusicVolume();
    Tell([](MonologListener& l) { l.OnMonologEnd(kId); });
}

} // namespace Zuvo
