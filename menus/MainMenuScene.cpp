/*
 * Builds and runs the main menu: the animated room, its entries, the player's name plate and the
 * notices that may greet the player. Presses reach OnButton from the entries after their press
 * delay. Each press either opens a dialog over the menu, whose answer comes back through
 * OnYesNoClosed, or leaves for another screen with a fade. Starting a game goes through OnTimer,
 * then the hard-mode choice on a first play, then PlayFirstVideo, which picks the main-story or
 * bonus video from the current save slot. The scene registers itself as the application's main
 * menu while it lives.
 */
#include "menus/MainMenuScene.h"

#include "app/MovieWidget.h"
#include "app/ProfileVariables.h"
#include "app/StringManager.h"
#include "app/TolvarenApp.h"
#include "app/UserAccounts.h"
#include "audio/MusicManager.h"
#include "hud/HardMode.h"
#include "menus/achievements/AchievementTable.h"
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/InfoDlg.h"
#include "menus/dialogs/ProfilesWindow.h"
#include "menus/dialogs/SettingsScene.h"
#include "menus/dialogs/UserNameDlg.h"
#include "menus/dialogs/YesNoDlg.h"
#include "menus/extras/CeMG.h"
#include "menus/extras/CeMain.h"
#include "objects/MagicParticleEffect.h"
#include "objects/TextML.h"
#include "resources/Profile.h"
#include "resources/ResourceManager.h"
#include "scene/AmbientSound.h"
#include "scene/CrossFadeLightMap.h"
#include "scene/SceneLightMap.h"
#include "scene/ShadowSceneWidget.h"

#include <vector>

namespace Zuvo {
namespace {

constexpr char16_t kMainMenuSceneWonKey[] = u"IS_GAME_WIN_113";
constexpr char16_t kBonusNoticeKey[] = u"IS_GAME_WIN_113_COLLECTOR";
constexpr char16_t kFirstPlayKey[] = u"IS_FIRST_PLAY_CLICK";
constexpr char16_t kCurrentSceneKey[] = u"CURENT_SCENE";
constexpr char16_t kBonusFirstScene[] = u"CE-EntranceLondon";
constexpr char16_t kMainMenuSceneExtrasGroup[] = u"ce-main";

// The save slots this menu tells apart; the shared record lives in kSharedRecordSlot.
constexpr int kMainMenuSceneMainStorySlot = 0;
constexpr int kMainMenuSceneBonusChapterSlot = 1;
constexpr int kReplaySlot = 3;

constexpr int kMainMenuSceneMenuTheme = 12;
constexpr float kMainMenuSceneMusicFadeSpeed = 0.3f;
constexpr float kVideoMusicFadeSpeed = 0.6f;
const char16_t* const kMenuAmbience = u"Res/Sounds/Music/ambients_ch1/menu.ogg";

// The same values LeaveScreen uses, since LeaveTo repeats its steps.
constexpr int kMainMenuSceneLeavingGuiCount = 3;
constexpr int kMainMenuSceneFadeDurationMs = 600;
constexpr int kMainMenuSceneFadeDelayMs = 100;
constexpr float kMainMenuSceneExtrasFadeSeconds = 0.3f;
constexpr float kParkDelay = 0.8f;
constexpr int kMainMenuSceneNoticeGui = 1;
constexpr int kCorruptNoticeGui = 3;
constexpr int kReplayQuestionGui = 3;
constexpr int kFirstPlayerGui = 1;
constexpr int kNoticeId = 0;

// The player's name on its plate: at most this size, shrinking to fit down to the smallest.
constexpr float kNameLargest = 44.0f;
constexpr float kNameSmallest = 20.0f;
// Shrinking steps: a name too wide at 44 tries 43.5, then 43 and so on, stopping at 20 even if it
// is still too wide.
constexpr float kNameStep = 0.5f;

// The effects of the menu; the steam starts as if it had been rising for a while.
struct Effect {
    const char16_t* name;
    int layer;
    float headStart;
};
constexpr Effect kEffects[] = {
    {u"MainMenu/MeinMenuBackSteam", 16, 5.0f},
    {u"MainMenu/MeinMenuBoatle", 3, 0.0f},
    {u"MainMenu/MeinMenuFire", 3, 0.0f},
    {u"MainMenu/MeinMenuMicroDust", 2, 0.0f},
};
constexpr int kLoopingEffect = 1;

struct Picture {
    const char16_t* image;
    float x, y, width, height;
    int layer;
};

// A story video: its file, its sound, its voice and its subtitles (string key, start and end ms).
struct StoryVideo {
    const char16_t* movie;
    const char16_t* ambience;
    const char16_t* voice;
    struct Line {
        const char16_t* key;
        float startMs, endMs;
    };
    Line lines[3];
};
// Subtitle times are in milliseconds: the first main-story line shows from 200 to 8000.
const StoryVideo kMainStoryVideo = {u"Res/video/video2.ogv",
                                    u"Res/Sounds/voices/video2.ogg",
                                    u"Res/Sounds/voices/MC_1.ogg",
                                    {{u"FIRST_VIDEO0", 200, 8000}, {u"FIRST_VIDEO1", 8000, 13000},
                                     {u"FIRST_VIDEO2", 13000, 19000}}};
const StoryVideo kBonusChapterVideo = {u"Res/video/cevideo2.ogv",
                                       u"Res/Sounds/Music/cevideo2.ogg",
                                       u"Res/Sounds/voices/MC_10.ogg",
                                       {{u"ce_start_1", 200, 10000}, {u"ce_start_2", 10000, 20000},
                                        {u"ce_start_3", 20000, 30000}}};
constexpr float kVideoFadeMs = 600.0f;
constexpr float kVideoEndWaitSeconds = 1.0f;

// Reads the won flag from another slot; returns 0 when the slot could not be made current, since
// won is then left untouched.
int WonInSlot(int slot)
{
    int won = 0;
    InSaveSlot(slot, [&] { won = GetGlobalInt(kMainMenuSceneWonKey, 0); });
    return won;
}

} // namespace

MainMenuScene::MainMenuScene(TolvarenApp* app) : XmlScene(app), game_(app)
{
    popupsEnabled_ = true;
    kind5Allowed_ = true;

    // The menu ambience starts, and theme 12 fades in while the streams already playing fade out.
    PlayAmbient(this, kMenuAmbience, true);
    if (MusicManager* music = app->GetMusicManager())
        music->FadeOutAllStreams(kMainMenuSceneMusicFadeSpeed);
    app->PlayMusic(kMainMenuSceneMenuTheme, kMainMenuSceneMusicFadeSpeed, true, false);

    // Registered with the application; the destructor clears this only if no newer menu has
    // replaced it.
    game_->mainMenu = this;
    ChangeCursor(u"ANIM_CURSOR_ARROW", 28.0f, 29.0f);
    customCursorVisible = true;

    BuildPictures();
    BuildButtons();
    // With no player yet, the name dialog opens on the first timer pass, and noticeShown_ holds
    // back the profile notices until a name is made.
    if (game_->noCurrentUser) {
        AddTimer(kFirstPlayerTimer, 0.0f);
        noticeShown_ = true;
    }
    BuildPlayerName();

    // A menu opened in the replay slot goes straight to the extras, with the room hidden and input
    // held.
    if (Profile::GetInstance()->GetCurrentSlot() == kReplaySlot) {
        if (ResourceManager* resources = app->GetResourceManager())
            resources->LoadGroup(kMainMenuSceneExtrasGroup);
        SetGuiLayerCount(1);
        hideObjects = true;
        app->StartFadeIn(kMainMenuSceneExtrasFadeSeconds, nullptr);
        new CeMain(this);
        new CeMG(this, CeMain::kGui);
    }
    extra_ = new ExtraBtn(this);
    guide_ = new StrategicGuideBtn(this);
    // Named as the text entries are, by their label (the guide's is a picture).
    extra_->SetId("MAIN_MENU_EXTRA_BTN");
    guide_->SetId("STRATEGIC_GUIDE");
    // The collector notices read the current slot, so they must run before the main-story slot is
    // selected below.
    ShowCollectorNotices();
    SelectSaveSlot(kMainMenuSceneMainStorySlot);
    // The name and any pending notice are set only after the main-story slot is current.
    OnProfileChanged();
}

MainMenuScene::~MainMenuScene()
{
    if (ResourceManager* resources = game_->GetResourceManager())
        resources->UnloadGroup(kMainMenuSceneExtrasGroup);
    // Compared first so that a newer main menu that took the pointer is not unset.
    if (game_->mainMenu == this)
        game_->mainMenu = nullptr;
}

void MainMenuScene::BuildPictures()
{
    const Picture pictures[] = {
        {u"IMAGE_mainmenu_back_f", 640, 384, 1280, 768, 31},
        {u"IMAGE_mainmenu_shadow-1_sma", 773, 315, 538, 630, 25},
        {u"IMAGE_mainmenu_shadow-2_sma", 844, 360, 484, 720, 25},
        {u"IMAGE_mainmenu_front_f", 640, 413, 1280, 710, 15},
        {u"IMAGE_mainmenu_logo_f", 676, 181, 494, 362, 7},
        {u"IMAGE_mainmenu_logo-shadow-1_sm", 674, 212, 396, 178, 7},
        {u"IMAGE_mainmenu_logo-shadow-2_sm", 674, 212, 396, 178, 7},
    };
    std::vector<Sprite*> made;
    for (const Picture& p : pictures)
        made.push_back(AddSpriteByName(p.image, p.x, p.y, p.width, p.height, p.layer, 0));
    // The indices follow the table rows: 1 and 2 are the room shadows, 5 and 6 the logo shadows,
    // so reordering rows changes what is cross-faded.
    made[1]->additive = true;
    made[2]->additive = true;
    auto* shadows = new CrossFadeLightMap(this, made[1], made[2], 50, 170, 50, 170, 3.0f, 4.0f);
    shadows->SetSineEasing();
    shadows->Start(true);
    auto* logoShadows = new CrossFadeLightMap(this, made[5], made[6], 0, 255, 0, 255, 2.0f, 2.1f);
    logoShadows->SetSineEasing();
    logoShadows->Start(true);

    auto* light = new SceneLightMap(this);
    light->SetImage(u"IMAGE_mainmenu_light_lm2", 0);
    light->Place(6, 380, 602, 694, 332);
    light->SetFlicker(50, 255, 1.5f, 0.6f);
    light->AddToScene(0);
}

void MainMenuScene::BuildButtons()
{
    options_ = new TextBtn(this, u"TT_OPTIONS", 423.174f, 492.986f, 190, 60, -11);
    options_->GetLabel()->SetColor(192, 159, 150, 255);
    credits_ = new TextBtn(this, u"TT_CREDITS", 444.573f, 597.526f, 190, 60, -12);
    credits_->GetLabel()->SetColor(16, 9, 17, 255);
    exit_ = new ImageBtn(this, u"TT_EXIT", u"IMAGE_mainmenu_exit-on_f", u"IMAGE_mainmenu_exit-down_f", 1027, 206, 92,
                         92, 0);
    // The exit label gets new offsets, and PlaceChild then applies them.
    exit_->GetLabel()->relX = -0.05f;
    exit_->GetLabel()->relY = -0.5f;
    BaseGameObj::PlaceChild(exit_, exit_->GetLabel());
    changePlayer_ = new ImageBtn(this, u"CHANGE_PLAYER_TEXT", u"IMAGE_mainmenu_change-user-on_f",
                                 u"IMAGE_mainmenu_change-user-down_f", 847, 485, 104, 104, 0);
    play_ = new ImageBtn(this, u"TT_PLAY", u"IMAGE_mainmenu_play-on_f", u"IMAGE_mainmenu_play-down_f", 284, 324, 140,
                         94, -11);
    achievements_ = new AchievementsBtn(this, u"TT_ACHIEVEMENTS", 257, 70, 238, 140);
    achievements_->GetLabel()->SetColor(16, 9, 17, 255);
}

void MainMenuScene::BuildPlayerName()
{
    playerName_ = new Text(this);
    playerName_->Place(0, 790.638f, 600.38f, 186, 60);
    playerName_->AddToScene(0);
    playerName_->SetFont(GetDialogFontName(), 27);
    playerName_->alignment = Text::kAlignCentre;
    playerName_->SetRotation(36);

    // The change-player label is shown on lines of its own under the button.
    Text* label = changePlayer_->GetLabel();
    // The change-player text is copied into a multi-line caption below the button, in the label's
    // colour, and the label is emptied so the text shows only once.
    auto* caption = new TextML(this);
    caption->Place(0, changePlayer_->x - 2, changePlayer_->y + 47, changePlayer_->width, 200);
    caption->AddToScene(0);
    caption->SetFont(GetDialogFontName(), 30);
    caption->alignment = Text::kAlignCentre;
    caption->lineSpacing = 0.6f;
    caption->SetColor(label->color);
    caption->SetText(label->GetText());
    label->SetText(u"");

    // The effects are started here too; only the back steam gets a 5-second head start.
    for (const Effect& effect : kEffects) {
        auto* particles = new MagicParticleEffect(this, effect.name);
        particles->SetLoopMode(kLoopingEffect);
        particles->SetLayer(effect.layer);
        particles->AddToScene(0);
        if (effect.headStart > 0.0f)
            particles->StartAtInterval1(effect.headStart);
    }
    AddSpriteByName(u"IMAGE_mainmenu_collectoredition_f", 679, 305, 196, 46, 0, 0);
}

void MainMenuScene::ShowCollectorNotices()
{
    switch (Profile::GetInstance()->GetCurrentSlot()) {
    case kMainMenuSceneMainStorySlot: {
        // Main story: the shared won flag is read before it is written, so the unlock notice
        // appears only the first time a win in this slot is seen.
        const int wonHere = GetGlobalInt(kMainMenuSceneWonKey, 0);
        const int wonBefore = WonInSlot(kSharedRecordSlot);
        if (wonHere != 1)
            return;
        // Written on each visit with a win, so later visits find wonBefore at 1.
        InSaveSlot(kSharedRecordSlot, [] { SetGlobalInt(kMainMenuSceneWonKey, 1); });
        if (wonBefore == 1)
            return;
        new InfoDlg(this, kMainMenuSceneNoticeGui, kNoticeId, nullptr, u"TT_COLLECTOR_OPEN_CAPTION",
                    u"TT_COLLECTOR_OPEN_TEXT", u"TT_OK", true, false, false);
        noticeShown_ = true;
        return;
    }
    case kMainMenuSceneBonusChapterSlot: {
        const int wonHere = GetGlobalInt(kMainMenuSceneWonKey, 0);
        int shownBefore = 0;
        InSaveSlot(kSharedRecordSlot, [&] { shownBefore = GetGlobalInt(kBonusNoticeKey, 0); });
        // Bonus chapter: its own shared flag, set before the notice opens, makes the completion
        // notice appear only once.
        if (wonHere != 1 || shownBefore == 1)
            return;
        InSaveSlot(kSharedRecordSlot, [] { SetGlobalInt(kBonusNoticeKey, 1); });
        new InfoDlg(this, kMainMenuSceneNoticeGui, kNoticeId, nullptr, u"TT_COLLECTOR_COMPLETE_CAPTION",
                    u"TT_COLLECTOR_COMPLETE_TEXT", u"TT_OK", true, false, false);
        noticeShown_ = true;
        return;
    }
    default:
        return;
    }
}

void MainMenuScene::OnProfileChanged()
{
    // With no player there is no name to show; OnNewPlayerName calls this again once a player is
    // added.
    if (game_->noCurrentUser)
        return;
    playerName_->SetText(GetCurrentUserName());
    playerName_->SetFontSize(kNameLargest);
    while (playerName_->GetDrawnWidth() > playerName_->width && playerName_->sizeY - kNameStep >= kNameSmallest)
        playerName_->SetFontSize(playerName_->sizeY - kNameStep);

    // At most one notice opens per call: the damaged-profile notice is checked before the no-sound
    // one, and each is skipped while another notice is already shown.
    if (game_->damagedProfileDeleted && !noticeShown_) {
        SetGuiLayerCount(0);
        // Cleared so that the damaged-profile notice is shown only once.
        game_->damagedProfileDeleted = false;
        new InfoDlg(this, kCorruptNoticeGui, kNoticeId, nullptr, u"CORRUPT_PROFILE_CAPTION", u"CORRUPT_PROFILE_TEXT",
                    u"TT_OK", true, false, false);
        noticeShown_ = true;
    } else if (game_->noSoundNoticePending && !noticeShown_) {
        SetGuiLayerCount(0);
        new InfoDlg(this, kMainMenuSceneNoticeGui, kNoticeId, nullptr, u"SMALL_NOSOUND_CAPTION", u"SMALL_NOSOUND_TEXT",
                    u"TT_OK", true, false, false);
        game_->noSoundNoticePending = false;
        noticeShown_ = true;
    }
}

void MainMenuScene::OnNewPlayerName(const std::u16string& name)
{
    if (!AddUser(name)) {
        // The game needs a player: the name is asked for again, once the player has read why it
        // could not be made (AddUser tells it).
        AddTimer(kFirstPlayerTimer, 0.0f);
        return;
    }
    game_->noCurrentUser = false;
    noticeShown_ = false;
    OnProfileChanged();
}

void MainMenuScene::LeaveTo(int screenMode)
{
    game_->screenMode = screenMode;
    game_->fadeNextScreen = true;
    SetGuiLayerCount(kMainMenuSceneLeavingGuiCount);
    new ShadowSceneWidget(ShadowSceneWidget::kFadeOutAndClose, this, nullptr, kMainMenuSceneFadeDurationMs,
                          kMainMenuSceneFadeDelayMs);
}

void MainMenuScene::OnButton(BaseGameObj* button)
{
    if (button == options_) {
        new SettingsScene(this, true, nullptr);
    } else if (button == exit_) {
        // The answer returns through OnYesNoClosed with kExitQuestion.
        new YesNoDlg(this, 1, kExitQuestion, this, u"TT_EXIT", u"TT_EXIT_CONFRM", u"TT_YES", u"TT_NO");
    } else if (button == credits_) {
        LeaveTo(TolvarenApp::kModeCredits);
    } else if (button == play_) {
        // A won profile is asked whether to replay; otherwise the start runs at once through the
        // timer handler.
        if (GetGlobalInt(kMainMenuSceneWonKey, 0) == 1)
            new YesNoDlg(this, kReplayQuestionGui, kReplayQuestion, this, u"TT_REPLAY_CAPTION", u"TT_REPLAY_TEXT",
                         u"TT_OK", u"TT_CANCEL");
        else
            OnTimer(kStartGameTimer);
    } else if (button == changePlayer_) {
        new ProfilesWindow(this, this);
    } else if (button == achievements_) {
        LeaveTo(TolvarenApp::kModeAchievements);
    }
}

void MainMenuScene::OnTimer(int timerId)
{
    switch (timerId) {
    case kStartGameTimer:
        // The mode is set before the branch, so both routes lead to the game screen.
        game_->screenMode = TolvarenApp::kModeGame;
        game_->fadeNextScreen = true;
        // A profile that has played before fades straight into the game; a first play asks for the
        // difficulty first, and OnHardModeChosen takes over.
        if (GetGlobalInt(kFirstPlayKey, 0) != 0) {
            SetGuiLayerCount(kMainMenuSceneLeavingGuiCount);
            new ShadowSceneWidget(ShadowSceneWidget::kFadeOutAndClose, this, nullptr, kMainMenuSceneFadeDurationMs,
                                  kMainMenuSceneFadeDelayMs);
        } else {
            new HardMode(this, this);
        }
        break;
    case kFirstPlayerTimer:
        new UserNameDlg(this, kFirstPlayerGui, nullptr, this);
        break;
    case kParkTimer:
        // Out of sight while the story video plays over it.
        Resize(-100, 0, 1, 1);
        break;
    default:
        break;
    }
}

void MainMenuScene::OnHardModeChosen()
{
    // The menu is moved off screen 0.8 s later, while the video covers it.
    AddTimer(kParkTimer, kParkDelay);
    // Marks the first play as done, so the next start skips the difficulty dialog.
    SetGlobalInt(kFirstPlayKey, 1);
    if (MusicManager* music = game_->GetMusicManager())
        music->FadeOutAllStreams(kVideoMusicFadeSpeed);
    PlayFirstVideo();
}

void MainMenuScene::PlayFirstVideo()
{
    // The current slot chooses both the route out and the video.
    const bool mainStory = Profile::GetInstance()->GetCurrentSlot() == kMainMenuSceneMainStorySlot;
    if (mainStory) {
        // Main story: a fade widget is created with no screen to close.
        new ShadowSceneWidget(ShadowSceneWidget::kFadeOutAndClose, nullptr, nullptr, kMainMenuSceneFadeDurationMs,
                              kMainMenuSceneFadeDelayMs);
    } else {
        // Bonus chapter: the saved current scene is set to the bonus chapter's first scene and the
        // game mode is recorded, with no fade widget.
        SetGlobalString(kCurrentSceneKey, kBonusFirstScene);
        SetGuiLayerCount(kMainMenuSceneLeavingGuiCount);
        game_->screenMode = TolvarenApp::kModeGame;
        game_->fadeNextScreen = true;
    }
    const StoryVideo& video = mainStory ? kMainStoryVideo : kBonusChapterVideo;
    std::vector<SubtitleLine> subtitles;
    StringManager* strings = game_->GetStringManager();
    for (const StoryVideo::Line& line : video.lines) {
        SubtitleLine subtitle;
        subtitle.startMs = line.startMs;
        subtitle.endMs = line.endMs;
        // Without a string manager the subtitles keep their times but show no text.
        subtitle.text = strings ? strings->GetString(line.key) : std::u16string();
        subtitles.push_back(subtitle);
    }
    auto* movie = new MovieWidget(video.movie, -1, &subtitles, &game_->introMovieListener, kVideoFadeMs, kVideoFadeMs,
                                  kVideoEndWaitSeconds, true);
    movie->SetKeepMusic(true);
    movie->SetReferenceSpace(game_->wideScreen);
    // The application is told the intro is playing; its intro listener was given to the movie
    // above.
    game_->introPlaying = true;
    PlayAmbient(this, video.ambience, true);
    PlayVoiceOver(video.voice);
}

void MainMenuScene::OnYesNoClosed(int dialogId, bool yes)
{
    if (!yes)
        return;
    if (dialogId == kExitQuestion) {
        game_->Quit();
    } else if (dialogId == kReplayQuestion) {
        // After the reset the play entry is handled again, which asks the replay question again
        // only if the won flag still reads 1.
        ResetCurrentProfile();
        OnButton(play_);
    }
}

} // namespace Zuvo
