/*
 * Builds the music page and runs its player. The constructor lays out the background, one
 * MusicTrack row per kCeMusicRows entry running down the page, the four player buttons and the
 * save button. Every way of choosing a piece ends in OnTrackClicked, because previous, next and
 * play fake a left click on a row through PressRow. That method leaves one row selected, fades out
 * the game streams and starts the row's stream. Saving reads the same selection index, so a row's
 * place in tracks_ also picks its file name in kCeMusicRows, and OnClose hands the music back to
 * the menu theme.
 */
#include "menus/extras/CeMusic.h"

#include "app/Ease.h"
#include "app/TolvarenApp.h"
#include "audio/MusicManager.h"
#include "menus/AttachInPlace.h"
#include "menus/dialogs/InfoDlg.h"
#include "menus/extras/ExtrasCopy.h"
#include "objects/EmptyMouseListener.h"
#include "objects/MouseButtons.h"
#include "objects/Text.h"
#include "scene/ZuvoScene.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace Zuvo {
namespace {

// Streams faded whenever the page switches or stops music; the range covers every stream the rows
// use (4 to 14).
constexpr int kFirstGameStream = 3;
constexpr int kLastGameStream = 14;
constexpr float kSwitchFadeSpeed = 5.0f;
constexpr float kStopFadeSpeed = 1.0f;
constexpr float kPlayFadeIn = 1.0f;
constexpr float kThemeFadeIn = 5.0f;
// Each row is placed 35 units from the one before, at 89 degrees, so the list runs almost straight
// down with a slight drift to the right (see AddTrack).
constexpr float kRowStep = 35.0f;
constexpr float kRowDegrees = 89.0f;
constexpr float kLightSeconds = 0.2f;
// How long a player button ignores the mouse after a press.
constexpr float kButtonRestSeconds = 0.3f;
// Length of each half of the save button's blink.
constexpr float kSaveBlinkSeconds = 0.25f;
constexpr int kRestTimer = 0;
constexpr int kCeMusicMessageGui = 3;
// Row text colours: the normal one, and the one a selected row takes.
const Color kNormalColour{158, 124, 106, 255};
const Color kSelectedColour{206, 195, 111, 255};

struct Row {
    const char16_t* textKey;
    int stream;
    const char16_t* savedAs; // the name belongs to the row, not to its stream
};
// A row's index in tracks_ is used to look up its savedAs here, so rows must be added in this
// order for saving to pick the right file. Row 0 plays stream 12, the same stream as kMenuTheme.
constexpr Row kCeMusicRows[] = {
    {u"ce-track1", 12, u"MainTheme.mp3"},  {u"ce-track2", 13, u"MiniGameTheme.mp3"},
    {u"ce-track3", 14, u"HiddenTheme.mp3"}, {u"ce-track4", 4, u"GameTheme1.mp3"},
    {u"ce-track5", 5, u"GameTheme2.mp3"},   {u"ce-track6", 6, u"GameTheme3.mp3"},
    {u"ce-track7", 7, u"GameTheme4.mp3"},   {u"ce-track8", 8, u"GameTheme5.mp3"},
    {u"ce-track9", 9, u"GameTheme6.mp3"},   {u"ce-track10", 10, u"GameTheme7.mp3"},
    {u"ce-track11", 11, u"GameTheme8.mp3"},
};

// Extra pictures laid over the background, given as centre and size like the background's 640,
// 384, 1280, 768.
struct Patch {
    const char16_t* picture;
    float x, y, width, height;
};
constexpr Patch kPatches[] = {
    {u"IMAGE_ceMusic_vao-1-temporary-patch_f", 149, 327, 130, 372},
    {u"IMAGE_ceMusic_vao-2-temporary-patch_f", 839, 291, 114, 356},
    {u"IMAGE_ceMusic_vao-3-temporary-patch_f", 1020, 219, 520, 438},
    {u"IMAGE_ceMusic_vao-4-temporary-patch_f", 212, 318, 424, 636},
    {u"IMAGE_ceMusic_just-patch_f", 886, 145, 120, 194},
};

// The scene's application, cast to TolvarenApp for its music calls; the cast assumes the scene's
// application is a TolvarenApp.
TolvarenApp* CeMusicGame(ZuvoScene* scene)
{
    return static_cast<TolvarenApp*>(scene->GetApplication());
}

} // namespace

CeMusic::CeMusic(ZuvoScene* owner, int gui) : CeContentDlgBase(owner, gui)
{
    AddPicture(u"IMAGE_ceMusic_background_f", 640, 384, 1280, 768);
    for (const Patch& patch : kPatches)
        AddPicture(patch.picture, patch.x, patch.y, patch.width, patch.height);
    // The exit button is detached, moved and resized, then attached to the page again at its new
    // position and size.
    auto* exit = new ExitBtn(this, u"IMAGE_ceMusic_reset-button-not-push_f", u"IMAGE_ceMusic_reset-button-light_f",
                             u"IMAGE_ceMusic_reset-button-base_f");
    exit->Detach();
    exit->SetPos(837, 653);
    exit->SetSize(144, 74);
    AttachInPlace(exit, this);
    // Position of the first row; AddTrack advances it after each row.
    cursor_ = {508, 213};
    for (const Row& row : kCeMusicRows)
        AddTrack(row.textKey, row.stream);
    // Which action a player button performs is decided in OnButton by comparing the pressed button
    // with these four fields.
    previous_ = new MusicBtn(this, gui, u"IMAGE_ceMusic_left-light_f", 423, 630, 42, 24);
    next_ = new MusicBtn(this, gui, u"IMAGE_ceMusic_right-light_f", 585, 623, 46, 24);
    stop_ = new MusicBtn(this, gui, u"IMAGE_ceMusic_stop-light_f", 476, 629, 28, 28);
    play_ = new MusicBtn(this, gui, u"IMAGE_ceMusic_play-light_f", 535, 625, 42, 26);
    save_ = new SaveTrackBtn(this, gui);
    save_->SetId("music_save");
    previous_->SetId("music_previous");
    next_->SetId("music_next");
    stop_->SetId("music_stop");
    play_->SetId("music_play");
}

void CeMusic::AddTrack(const std::u16string& textKey, int stream)
{
    // Ids follow creation order: size() is read before push_back, giving music_row_0 for the first
    // row up to music_row_10 for the eleventh.
    auto* track = new MusicTrack(scene, this, guiLayer, textKey, stream, cursor_.x, cursor_.y);
    track->SetId("music_row_" + std::to_string(tracks_.size()));
    AttachInPlace(track, this, FollowColour::AlphaOnly);
    tracks_.push_back(track);
    // 89 degrees gives cos ≈ 0.0175 and sin ≈ 0.9998, so each row moves about 0.6 right and 35.0
    // down. From (508, 213), the eleventh row lands near (514.1, 562.9).
    const float radians = kRowDegrees * std::numbers::pi_v<float> / 180.0f;
    cursor_.x += kRowStep * std::cos(radians);
    cursor_.y += kRowStep * std::sin(radians);
}

int CeMusic::GetSelectedIndex() const
{
    // OnTrackClicked keeps at most one row selected, so the first selected row is the only one.
    for (size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i]->IsSelected())
            return static_cast<int>(i);
    return -1;
}

void CeMusic::FadeOutGameMusic(float speed)
{
    // Nothing fades when the application has no music manager.
    if (MusicManager* music = CeMusicGame(scene)->GetMusicManager())
        for (int stream = kFirstGameStream; stream <= kLastGameStream; ++stream)
            music->FadeOutStream(stream, speed);
}

void CeMusic::OnTrackClicked(BaseGameObj* track)
{
    // Every row is cleared before the pressed one is marked, so at most one row stays selected. A
    // track that is not one of the rows leaves none selected and starts no music.
    MusicTrack* pressed = nullptr;
    for (MusicTrack* row : tracks_) {
        row->SetSelected(false);
        if (row == track)
            pressed = row;
    }
    if (!pressed)
        return;
    pressed->SetSelected(true);
    // Streams 3 to 14 fade fast, the pressed row's own stream among them, and then its stream is
    // started with kPlayFadeIn. Pressing the selected row again goes through the same steps.
    FadeOutGameMusic(kSwitchFadeSpeed);
    CeMusicGame(scene)->PlayMusic(pressed->GetChannel(), kPlayFadeIn, true, false);
}

void CeMusic::PressRow(int index)
{
    // Fakes a single left click at the row's own position, so the buttons take exactly the path of
    // a real click. The index must lie within tracks_.
    MusicTrack* row = tracks_[static_cast<size_t>(index)];
    row->OnMouseDown(row, row->x, row->y, kMouseLeftButton, 1);
}

void CeMusic::OnButton(MusicBtn* button)
{
    // With eleven rows, last is 10. With nothing selected (-1), previous gives -2 < 0 and presses
    // row 10, while next and play press row 0. With row 10 selected, next wraps to 0.
    const int last = static_cast<int>(tracks_.size()) - 1;
    const int selected = GetSelectedIndex();
    if (button == previous_)
        PressRow(selected - 1 < 0 ? last : selected - 1);
    else if (button == next_)
        PressRow(selected + 1 > last ? 0 : selected + 1);
    else if (button == stop_)
        FadeOutGameMusic(kStopFadeSpeed);
    else if (button == play_)
        PressRow(selected < 0 ? 0 : selected);
}

void CeMusic::SaveSelectedTrack()
{
    const int selected = GetSelectedIndex();
    // Without a selection, or for a row beyond the table, nothing is copied and no message
    // appears.
    if (selected < 0 || selected >= static_cast<int>(std::size(kCeMusicRows)))
        return;
    // For example, row 0 copies Res/music/MainTheme.mp3 into the music folder as kExtrasFilePrefix
    // followed by MainTheme.mp3.
    const std::u16string file = kCeMusicRows[selected].savedAs;
    const bool saved = !CopyExtraToUserFolder(u"Res/music/" + file, kExtrasFilePrefix + file, ExtrasFolder::Music).empty();
    // The message box opens either way and names success or failure.
    new InfoDlg(scene, kCeMusicMessageGui, 0, nullptr, u"music_caption_dlg",
                saved ? u"music_saved" : u"music_save_failed",
                u"TT_OK", false, false, false);
}

void CeMusic::OnClose()
{
    // If the menu theme is already playing (for example after choosing row 0, whose stream equals
    // kMenuTheme), it is left alone. Otherwise the game streams fade and the menu theme starts
    // with kThemeFadeIn.
    MusicManager* music = CeMusicGame(scene)->GetMusicManager();
    if (music && music->IsStreamPlaying(kMenuTheme))
        return;
    FadeOutGameMusic(kSwitchFadeSpeed);
    CeMusicGame(scene)->PlayMusic(kMenuTheme, kThemeFadeIn, true, false);
}

// ---- MusicTrack ----

CeMusic::MusicTrack::MusicTrack(ZuvoScene* owner, MusicTrackListener* listener, int gui, const std::u16string& textKey,
                                int stream, float x, float y)
    : AnimSprite(owner), listener_(listener), stream_(stream)
{
    // The clickable row is 250 by 45, while its text box is 310 by 62. ShrinkToFit is called only
    // after the font and text are set.
    Place(0, x, y, 250, 45);
    SetRotation(-1);
    AddToScene(gui);
    SetMouseListener(this);
    text_ = new Text(owner);
    text_->AddToScene(gui);
    text_->SetFont(u"FONT_VANI24", 24);
    text_->SetTextByKey(textKey);
    text_->SetColor(kNormalColour);
    text_->alignment = Text::kAlignCentre;
    text_->Place(0, x, y, 310, 62);
    AttachInPlace(text_, this, FollowColour::AlphaOnly);
    text_->ShrinkToFit();
    // Applies the normal colour through the same path a deselect takes.
    SetSelected(false);
}

void CeMusic::MusicTrack::SetSelected(bool select)
{
    selected_ = select;
    text_->SetColor(select ? kSelectedColour : kNormalColour);
    // A selected row never glows; the hover glow applies only to unselected rows.
    if (select)
        text_->SetGlow(false);
}

void CeMusic::MusicTrack::OnMouseEnter(BaseGameObj*)
{
    if (!selected_)
        text_->SetGlow(true);
}

void CeMusic::MusicTrack::OnMouseLeave(BaseGameObj*)
{
    if (!selected_)
        text_->SetGlow(false);
}

void CeMusic::MusicTrack::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // Only a single left click selects a row; the second click of a double click (clickCount 2) is
    // ignored.
    if (button == kMouseLeftButton && clickCount == 1)
        listener_->OnTrackClicked(this);
}

// ---- MusicBtn ----

CeMusic::MusicBtn::MusicBtn(CeMusic* page, int gui, const std::u16string& light, float x, float y, float width,
                            float height)
    : AnimSprite(page->GetScene()), page_(page)
{
    SetImage(light, 0);
    Place(0, x, y, width, height);
    AddToScene(gui);
    SetMouseListener(this);
    AttachInPlace(this, page, FollowColour::None);
    // Starts fully transparent, so the light shows only while the button is hovered.
    SetAlpha(0);
}

void CeMusic::MusicBtn::OnMouseEnter(BaseGameObj*)
{
    FadeTo(255, kLightSeconds, EaseLinear);
}

void CeMusic::MusicBtn::OnMouseLeave(BaseGameObj*)
{
    // While the button rests after a press its mouse is switched off, and the light is not faded
    // out during that time.
    if (IsMouseEnabled())
        FadeTo(0, kLightSeconds, EaseLinear);
}

void CeMusic::MusicBtn::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != kMouseLeftButton || clickCount != 1)
        return;
    // The mouse is switched off before the action and back on by OnTimer after kButtonRestSeconds,
    // so clicks within those 0.3 seconds do nothing.
    EnableMouse(false);
    SetTimer(kButtonRestSeconds, kRestTimer);
    page_->OnButton(this);
}

void CeMusic::MusicBtn::OnTimer(int timerId)
{
    if (timerId == kRestTimer)
        EnableMouse(true);
}

// ---- SaveTrackBtn ----

CeMusic::SaveTrackBtn::SaveTrackBtn(CeMusic* page, int gui) : AnimSprite(page->GetScene()), page_(page)
{
    // Places each of the three stacked pictures at the same 242 by 80 spot.
    const auto makePicture = [&](AnimSprite* sprite, const char16_t* picture, float y, FollowColour colour) {
        sprite->SetImage(picture, 0);
        sprite->Place(0, 515, y, 242, 80);
        sprite->AddToScene(gui);
        AttachInPlace(sprite, page, colour);
    };
    // The base picture goes at the bottom, the raised picture over it, and the light picture (this
    // object) on top. Base and raised follow the page's colour fully; the light follows none, so
    // its hover fade stays its own.
    base_ = new AnimSprite(scene);
    makePicture(base_, u"IMAGE_ceMusic_save-button-base_f", 699, FollowColour::All);
    // Base and raised get the shared EmptyMouseListener instance rather than this object. Only the
    // light picture, which also takes hover priority, uses this class's handlers.
    base_->SetMouseListener(EmptyMouseListener::Instance());
    raised_ = new AnimSprite(scene);
    makePicture(raised_, u"IMAGE_ceMusic_save-button-not-push_f", 699, FollowColour::All);
    raised_->SetMouseListener(EmptyMouseListener::Instance());
    makePicture(this, u"IMAGE_ceMusic_save-button-light_f", 698, FollowColour::None);
    SetAlpha(0);
    SetMouseListener(this);
    SetHoverPriority(true);
}

void CeMusic::SaveTrackBtn::OnMouseEnter(BaseGameObj*)
{
    FadeTo(255, kLightSeconds, EaseLinear);
}

void CeMusic::SaveTrackBtn::OnMouseLeave(BaseGameObj*)
{
    FadeTo(0, kLightSeconds, EaseLinear);
}

void CeMusic::SaveTrackBtn::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != kMouseLeftButton || clickCount != 1)
        return;
    // The raised picture fades out over 0.25 s, uncovering the base, then after a 0.25 s delay
    // fades back in over 0.25 s. The save itself runs at once, not after the blink.
    raised_->FadeTo(0, kSaveBlinkSeconds, EaseLinear);
    raised_->FadeToDelayed(kSaveBlinkSeconds, 255, kSaveBlinkSeconds);
    page_->SaveSelectedTrack();
}

} // namespace Zuvo
