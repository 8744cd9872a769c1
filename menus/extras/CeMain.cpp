/*
 * Builds the top extras menu at layer kGui. It stops the ambient sound, draws the background, and
 * makes seven Btn entries from kCeMainEntries, with ids from kEntryIds in the same order. Lockable
 * entries stay locked unless the shared record slot holds a win. Locked entries are dimmed and
 * show a message when clicked. Unlocked ones call OnButton. OnButton opens a subpage on the same
 * layer, exits, or starts the bonus chapter through the main menu's play button.
 */
#include "menus/extras/CeMain.h"

#include "app/Ease.h"
#include "app/ProfileVariables.h"
#include "app/UserAccounts.h"
#include "audio/SoundEffectList.h"
#include "menus/AttachInPlace.h"
#include "menus/MainMenuScene.h"
#include "menus/achievements/AchievementTable.h"
#include "menus/dialogs/InfoDlg.h"
#include "menus/extras/CeConcept.h"
#include "menus/extras/CeMG.h"
#include "menus/extras/CeMusic.h"
#include "menus/extras/CeVideo.h"
#include "menus/extras/CeWallpapers.h"
#include "objects/MouseButtons.h"
#include "scene/AmbientSound.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kMenuBackSeconds = 0.6f;
// Out of 255, so locked entries show at about three-fifths opacity.
constexpr int kLockedAlpha = 150;
constexpr int kCeMainMessageGui = 3;
constexpr int kCeMainMainStorySlot = 0;
constexpr int kCeMainBonusChapterSlot = 1;
const char16_t* const kMenuAmbience = u"Res/Sounds/Music/Main_Menu_amb.ogg";
const char16_t* const kWonKey = u"IS_GAME_WIN_113";

struct EntryLook {
    const char16_t* off;
    const char16_t* on;
    bool lockable;
    float x, y, width, height;
};
// In the order of CeMain::Entry.
const char* const kEntryIds[] = {"extras_bonus",    "extras_wallpapers", "extras_music", "extras_sketches",
                                 "extras_minigames", "extras_videos",    "extras_exit"};
// Three entries are lockable: bonus chapter, mini-games and videos. The bonus entry has no hover
// picture, so hovering makes it glow instead.
constexpr EntryLook kCeMainEntries[] = {
    {u"IMAGE_Music-menu_text-play-bonus-chapter_f", u"", true, 641, 135, 148, 64},
    {u"IMAGE_Music-menu_wallpapers-off_f", u"IMAGE_Music-menu_wallpapers-on_f", false, 647, 253, 186, 48},
    {u"IMAGE_Music-menu_music-off_f", u"IMAGE_Music-menu_music-on_f", false, 648, 308, 98, 32},
    {u"IMAGE_Music-menu_sketches-off_f", u"IMAGE_Music-menu_sketches-on_f", false, 649, 371, 196, 46},
    {u"IMAGE_Music-menu_mini-game-off_f", u"IMAGE_Music-menu_mini-game-on_f", true, 648, 429, 190, 44},
    {u"IMAGE_Music-menu_videos-off_f", u"IMAGE_Music-menu_videos-on_f", true, 647, 477, 108, 38},
    {u"IMAGE_Music-menu_exit-off_f", u"IMAGE_Music-menu_exit-on_f", false, 648, 538, 68, 32},
};

} // namespace

CeMain::CeMain(ZuvoScene* owner) : CeContentDlgBase(owner, kGui)
{
    StopAmbient();
    AddPicture(u"IMAGE_Music-menu_background_f", 640, 384, 1280, 768);
    for (int entry = 0; entry < kEntryCount; ++entry) {
        const EntryLook& look = kCeMainEntries[entry];
        buttons_[static_cast<size_t>(entry)] =
            new Btn(this, guiLayer, look.off, look.on, look.lockable, look.x, look.y, look.width, look.height);
        buttons_[static_cast<size_t>(entry)]->SetId(kEntryIds[entry]);
    }
}

void CeMain::OnClose()
{
    // Locked entries do not follow the menu's colour, so they must fade out themselves along with
    // the page.
    for (Btn* button : buttons_)
        if (button->IsLocked())
            button->FadeTo(0, kFadeSeconds, EaseLinear);
}

void CeMain::OnButton(Btn* button)
{
    // Close gives the menu's layer count back at 0.4 s, and then this call sets it to 0 at 0.6 s.
    if (button == buttons_[kExit]) {
        scene->hideObjects = false;
        Close();
        PlayAmbient(scene, kMenuAmbience, true);
        scene->SetGuiLayerCountLater(0, kMenuBackSeconds);
    } else if (button == buttons_[kWallpapers]) {
        // Each subpage shares the menu's layer and covers the whole screen, so it takes every
        // click until it closes.
        new CeWallpapers(scene, guiLayer);
    } else if (button == buttons_[kSketches]) {
        new CeConcept(scene, guiLayer);
    } else if (button == buttons_[kMusic]) {
        new CeMusic(scene, guiLayer);
    } else if (button == buttons_[kVideos]) {
        new CeVideo(scene, guiLayer);
    } else if (button == buttons_[kMiniGames]) {
        new CeMG(scene, guiLayer);
    } else if (button == buttons_[kBonusChapter]) {
        // Slot 1 is selected in all cases, but the play button is pressed only when the scene is a
        // MainMenuScene.
        SelectSaveSlot(kCeMainBonusChapterSlot);
        if (auto* menu = dynamic_cast<MainMenuScene*>(scene))
            menu->OnButton(menu->GetPlayButton());
    }
}

// ---- Btn ----

CeMain::Btn::Btn(CeMain* menu, int gui, const std::u16string& offPicture, const std::u16string& onPicture,
                 bool lockable, float x, float y, float width, float height)
    : AnimSprite(menu->GetScene()), menu_(menu), off_(offPicture), on_(onPicture)
{
    SetImage(off_, 0);
    Place(0, x, y, width, height);
    AddToScene(gui);
    SetMouseListener(this);
    if (lockable) {
        // The win is read from the shared record slot. Afterwards slot 0 is selected, whatever was
        // selected before, and only a value of exactly 1 unlocks the entry.
        SelectSaveSlot(kSharedRecordSlot);
        locked_ = GetGlobalInt(kWonKey, 0) != 1;
        SelectSaveSlot(kCeMainMainStorySlot);
    }
    if (!locked_) {
        AttachInPlace(this, menu);
        return;
    }
    // A locked entry keeps its own faded alpha instead of the menu's, fading in and out with it.
    AttachInPlace(this, menu, FollowColour::None);
    // The entry starts invisible and fades to 150 over the same 0.3 s as the page.
    SetAlpha(0);
    FadeTo(kLockedAlpha, kFadeSeconds, EaseLinear);
}

void CeMain::Btn::OnMouseEnter(BaseGameObj*)
{
    if (!locked_) {
        if (on_.empty())
            SetGlow(true);
        else
            SetImage(on_, 0);
    }
    // The cursor sound plays for locked entries too.
    PlaySfx("misc/cursor");
}

void CeMain::Btn::OnMouseLeave(BaseGameObj*)
{
    // Glow and picture are both reset, whichever of them the hover changed.
    SetGlow(false);
    SetImage(off_, 0);
}

void CeMain::Btn::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != kMouseLeftButton || clickCount != 1)
        return;
    PlaySfx("misc/click");
    SetGlow(false);
    SetImage(off_, 0);
    // A locked entry opens a message on layer 3 with id 0 and no listener, instead of the menu's
    // action.
    if (locked_)
        new InfoDlg(scene, kCeMainMessageGui, 0, nullptr, u"EXTRA_OPEN_CAPTION", u"EXTRA_OPEN_TEXT", u"TT_OK", true,
                    false,
                    false);
    else
        menu_->OnButton(this);
}

} // namespace Zuvo
