/*
 * The game's application class. The constructor picks a logical screen from the desktop size, sets
 * up the window and the particle library; Init seeds random numbers, loads tables, profiles and
 * resources and creates the splash. The start then runs by callbacks: the splash calls
 * OnSplashFinished, whose fade-out calls StartIntro, which swaps the splash for the scene manager
 * and plays the intro movie, and OnMovieFinished shows the loading scene. SwitchScreen builds the
 * next screen by screenMode; sound calls go to sound_, and the cursor methods keep
 * customCursorsOn_ in step with the cursor chosen.
 */
#include "app/TolvarenApp.h"

#include "app/CrtRandom.h"
#include "app/Folders.h"
#include "app/KInput.h"
#include "app/LoadingScene.h"
#include "app/MessageBoxBatch.h"
#include "app/MovieWidget.h"
#include "app/ProfileVariables.h"
#include "app/Random.h"
#include "app/SplashShowerWidget.h"
#include "app/TextTools.h"
#include "app/UserAccounts.h"
#include "app/WidgetManager.h"
#include "gfx/ZuvoImage.h"
#include "gfx/text/MultilineLayout.h"
#include "hud/hints/GamesLeftUnfinished.h"
#include "hud/hints/StoryWays.h"
#include "hud/inventory/InventoryItemImages.h"
#include "locations/StoryWayTable.h"
#include "audio/MusicManager.h"
#include "menus/AchievementsScene.h"
#include "menus/CreditsScene.h"
#include "menus/MainMenuScene.h"
#include "menus/guide/StrategyGuide.h"
#include "objects/MP_Device_WRAP.h"
#include "objects/MP_Platform_ZUVO.h"
#include "objects/ReciprocalTable.h"
#include "objects/VertexAnimationManager.h"
#include "particlekit/MP_Manager.h"
#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "resources/Profile.h"
#include "resources/ResourceManager.h"
#include "resources/ZuvoProperties.h"
#include "scene/GameLeftUnfinished.h"
#include "scene/HoGameScene.h"
#include "scene/ParticleBatch.h"
#include "scene/SceneManager.h"
#include "scene/ShadowSceneWidget.h"

#include <ctime>

namespace Zuvo {
namespace {

constexpr char16_t kVoiceVolumeKey[] = u"VoiceVolume";
constexpr char16_t kCustomCursorsKey[] = u"custom_cursors";
// The save slot of the bonus chapter, where monologues leave some music audible.
constexpr int kBonusChapterSlot = 1;

const char16_t* const kPreEndSymbolsPath = u"Res/resdb/preEndSymbols.xml";
const char16_t* const kStrategyGuidePath = u"Res/guide/guide.xml";
const char16_t* const kMapGroup = u"map";
const char16_t* const kInventoryItemsFolder = u"Res/images/InvItems/";
const char16_t* const kSceneVertexAnimationFolder = u"/VAO";
// What the particle library's manager is initialised with: the atlases' starting scale and the
// manager's own second value.
constexpr float kParticleAtlasStartingScale = 1.0f;
constexpr float kParticleSecondScale = 0.1f;

// The fades between the first screens, in milliseconds.
constexpr int kFadeDurationMs = 600;
constexpr int kFadeDelayMs = 100;
constexpr int kDimDurationMs = 400;
constexpr int kMenuMusic = 12;
const char16_t* const kIntroMovie = u"Res/video/p1.ogv";
constexpr int kIntroMusic = 3;
constexpr float kIntroEndWaitSeconds = 1.0f;
constexpr float kMusicFadeInSpeed = 0.3f;
constexpr float kMusicFadeOutSpeed = 0.3f;
const char16_t* const kCurrentSceneKey = u"CURENT_SCENE";
const char16_t* const kFirstScene = u"CH1-StreetNew";
const char16_t* const kNoCursorPicture = u"IMAGE_CURSOR_NONE";

} // namespace

TolvarenApp::TolvarenApp() : TolvarenApp(platform::QueryDesktopSize()) {}

TolvarenApp::TolvarenApp(platform::DesktopSize desktop)
{
    // sound_ calls this back each time, so it reads introPlaying as it stands at that moment.
    sound_.SetReplayHeld([this] { return introPlaying; });
    InitReciprocalTable();
    SetVersion(u"1.0");
    SetTitle(u"Quintarra: Lumbrisk Collector's Edition");
    SetSaveFolderName(u"Quintarra_Lumbrisk_ce");
    // The logical size, not the desktop's, is the window's size; wideScreen also decides how the
    // intro movie is framed.
    const LogicalScreen screen = ChooseLogicalScreen(desktop.width, desktop.height);
    wideScreen = screen.wide;
    SetSize(screen.width, screen.height);
    SetColorDepth(32);
    SetWaitForVSync(false);
    alphaTestReference_ = 1;
    // The particle device exists and is created before the manager is initialised with the
    // platform.
    particleDevice_ = std::make_unique<MP_Device_WRAP>(this);
    particleDevice_->Create();
    particlePlatform_ = std::make_unique<MP_Platform_ZUVO>();
    MP_Manager::GetInstance().Initialization(particlePlatform_.get(), kParticleAtlasStartingScale,
                                             kParticleSecondScale);
}

TolvarenApp::~TolvarenApp()
{
    // The destructor clears only the registrations that still point at this application's own
    // objects.
    if (GetInventoryStringTable() == GetStringManager())
        ForgetInventoryItemImages();
    ReleaseParticleBatch();
    delete vertexAnimationManager;
    if (&GetHintSceneRegistry() == &hintSceneRegistry)
        SetHintSceneRegistry(nullptr);
    SetStoryWays({});
    SetGameLeftUnfinishedTest(nullptr);
    // The kit's atlases are pictures of this application's window and go before it.
    MP_Manager::GetInstance().Destroy();
    // The manager is left without a platform only when the platform is still this one, since
    // particlePlatform_ is destroyed right after this body.
    if (MP_Manager::GetInstance().GetPlatform() == particlePlatform_.get())
        MP_Manager::GetInstance().Initialization(nullptr, kParticleAtlasStartingScale, kParticleSecondScale);
}

bool TolvarenApp::Init()
{
    // Both random generators get the same seed from the current time.
    const auto now = static_cast<unsigned>(std::time(nullptr));
    SeedRandom(now);
    CrtSrand(now);
    if (!ZuvoAppBase::Init())
        return false;

    // What the start finds wrong with the player's saves and the program's files comes as one box.
    const MessageBoxBatch problems;
    loadPreEndSymbols(kPreEndSymbolsPath);
    // Stays true until a startup user is really selected.
    noCurrentUser = true;
    damagedProfileDeleted = ValidateUserProfiles();
    noCurrentUser = !SelectStartupUser();
    // A music table that does not load leaves a notice about missing sound to be shown.
    noSoundNoticePending = !LoadMusicTable();
    LoadStrategyGuide(kStrategyGuidePath);
    LoadResources(u"");
    if (ResourceManager* resources = GetResourceManager())
        resources->LoadGroup(kMapGroup);
    // Registers the string manager with the images; the destructor forgets them only while it is
    // still that one.
    LoadInventoryItemImages(GetResourceManager(), kInventoryItemsFolder, GetStringManager());
    SetHintSceneRegistry(&hintSceneRegistry);
    SetStoryWays(StoryWayTable());
    SetGameLeftUnfinishedTest(StoredGameLeftUnfinished);
    hintSystem.LoadTable(HintSystem::kTablePath);

    vertexAnimationManager = new VertexAnimationManager();
    // Each scene folder adds its "/VAO" subfolder before all groups are loaded.
    for (const std::u16string& folder : GetSceneFolderPaths())
        vertexAnimationManager->AddSourceFolder(folder + kSceneVertexAnimationFolder);
    vertexAnimationManager->LoadAllGroups();

    // Created near the end of Init; the widget adds itself to the widget manager and starts the
    // splash.
    splashWidget = new SplashShowerWidget(this);
    CreateParticleBatch();
    return true;
}

void TolvarenApp::LostFocus()
{
    ZuvoApp::LostFocus();
    // The pause dimming gets its duration and delay from the fade constants and is updated once
    // right away.
    auto* dimming = new ShadowSceneWidget(ShadowSceneWidget::kPauseDimming, nullptr, nullptr, kDimDurationMs, kFadeDelayMs);
    dimming->Update();
}

void TolvarenApp::OnSplashFinished()
{
    // StartIntro runs as the fade-out's callback once it has closed.
    new ShadowSceneWidget(ShadowSceneWidget::kFadeOutAndClose, nullptr, &TolvarenApp::StartIntro, kFadeDurationMs,
                          kFadeDelayMs);
}

void TolvarenApp::StartIntro()
{
    // StartIntro works as a plain function: it finds the application through gApp and does nothing
    // when that is not a TolvarenApp.
    auto* game = dynamic_cast<TolvarenApp*>(gApp);
    if (!game)
        return;
    game->BuildSceneManager();

    ResourceManager* resources = game->GetResourceManager();
    // The arrow cursor gets the empty cursor picture and the cursor is hidden for the movie;
    // without a resource manager the picture is null.
    const SharedItemRef<ZuvoImage> noCursor = resources ? resources->GetImage(kNoCursorPicture) : SharedItemRef<ZuvoImage>();
    game->SetCursorImage(kCursorArrow, noCursor.Get());
    game->SetCursor(kCursorArrow);
    KInput::hideCursor();
    game->PlayMusic(kMenuMusic, kMusicFadeInSpeed, true, false);

    auto* intro = new MovieWidget(kIntroMovie, kIntroMusic, nullptr, game, kFadeDurationMs, kFadeDurationMs,
                                  kIntroEndWaitSeconds, false);
    // Set after the movie widget exists; the replay-hold callback and the movie listeners read and
    // clear it.
    game->introPlaying = true;
    intro->SetKeepMusic(true);
    intro->SetReferenceSpace(game->wideScreen);
    if (game->wideScreen)
        intro->SetFullFrame();
}

void TolvarenApp::BuildSceneManager()
{
    WidgetManager* manager = GetWidgetManager();
    // The splash is taken off the manager and deleted later rather than at once, and the pointer
    // is cleared so the next call finds no splash.
    if (splashWidget) {
        if (manager)
            manager->RemoveWidget(splashWidget);
        DeferDelete(splashWidget);
        splashWidget = nullptr;
    }
    sceneManager = new SceneManager();
    sceneManager->Resize(0, 0, 0, 0);
    if (manager)
        manager->AddWidget(sceneManager);
}

void TolvarenApp::OnMovieFinished()
{
    // Ends the hold on replaying, fades every music stream out, then shows the loading scene with
    // a fade-in.
    introPlaying = false;
    if (MusicManager* music = GetMusicManager())
        music->FadeOutAllStreams(kMusicFadeOutSpeed);
    ShowScreen(new LoadingScene(this));
    new ShadowSceneWidget(ShadowSceneWidget::kFadeIn, nullptr, nullptr, kFadeDurationMs, kFadeDelayMs);
}

void TolvarenApp::OnMovieEnding()
{
    new ShadowSceneWidget(ShadowSceneWidget::kFadeOutAndClose, nullptr, nullptr, kFadeDurationMs, kFadeDelayMs);
}

void TolvarenApp::FirstZuvoMovieListener::OnMovieFinished()
{
    // Unlike the application's own OnMovieFinished, this one closes the main menu instead of
    // showing the loading scene.
    if (app_->mainMenu)
        app_->mainMenu->SetClosing(true);
    app_->introPlaying = false;
    if (MusicManager* music = app_->GetMusicManager())
        music->FadeOutAllStreams(kMusicFadeOutSpeed);
}

void TolvarenApp::FirstZuvoMovieListener::OnMovieEnding()
{
    app_->OnMovieEnding();
}

void TolvarenApp::ShowScreen(Widget* screen)
{
    // Every screen covers the logical screen and takes the focus.
    screen->Resize(0, 0, GetWidth(), GetHeight());
    if (WidgetManager* manager = GetWidgetManager()) {
        manager->AddWidget(screen);
        manager->SetFocus(screen);
    }
}

void TolvarenApp::SwitchScreen(Widget* oldScreen)
{
    // The old game scene frees its resources before the next screen is built.
    if (auto* gameScene = dynamic_cast<HoGameScene*>(oldScreen))
        gameScene->UnloadSceneResources();
    switch (screenMode) {
    case kModeCurrentScene:
        if (sceneManager)
            sceneManager->LoadCurrentScene();
        break;
    case kModeMainMenu:
        ShowScreen(new MainMenuScene(this));
        break;
    case kModeGame:
        // The stored scene name, or "CH1-StreetNew" without one; a name that does not narrow
        // reaches ChangeScene as "".
        if (sceneManager)
            sceneManager->ChangeScene(NarrowString(GetGlobalString(kCurrentSceneKey, kFirstScene)), 0);
        // Afterwards the mode is the current scene, so the next switch reloads it instead of
        // changing scenes again.
        screenMode = kModeCurrentScene;
        break;
    case kModeCredits:
        ShowScreen(new CreditsScene(this));
        break;
    case kModeAchievements:
        ShowScreen(new AchievementsScene(this));
        break;
    default:
        break;
    }
    // fadeNextScreen serves one switch only and is cleared after its fade-in.
    if (fadeNextScreen) {
        new ShadowSceneWidget(ShadowSceneWidget::kFadeIn, nullptr, nullptr, kFadeDurationMs, kFadeDelayMs);
        fadeNextScreen = false;
    }
    // The old screen goes only after the new one is up, taken off the manager and deleted later.
    if (oldScreen) {
        if (WidgetManager* manager = GetWidgetManager())
            manager->RemoveWidget(oldScreen);
        DeferDelete(oldScreen);
    }
}

void TolvarenApp::SaveProgress()
{
    Profile::GetInstance()->Save();
}

void TolvarenApp::OnShutdown()
{
    // Progress is saved before the widgets are removed and the resources freed.
    SaveProgress();
    if (WidgetManager* manager = GetWidgetManager())
        manager->RemoveAllWidgets(true, false);
    // An empty group name frees the resources of every group.
    if (ResourceManager* resources = GetResourceManager())
        resources->UnloadGroup(u"");
}

// 1920 x 1080 (1.78) gives 1360 x 768, 1366 x 768 gives 1280 x 720, 1440 x 900 (1.6) gives 1280 x
// 768, 1280 x 1024 gives 1024 x 768. At 1700 x 1000 the ratio 1.7f fails the 1.7 test, so the
// width rule gives 1360 x 768.
LogicalScreen TolvarenApp::ChooseLogicalScreen(int desktopWidth, int desktopHeight)
{
    if (desktopWidth <= 0 || desktopHeight <= 0)
        return {1024, 768, false};
    // The ratio is single precision on purpose: 1.7f lies above the double 1.7.
    const float ratio = static_cast<float>(desktopWidth) / static_cast<float>(desktopHeight);
    if (ratio <= 1.4)
        return {1024, 768, false};
    if (ratio <= 1.7)
        return desktopWidth > 1280 ? LogicalScreen{1280, 768, true} : LogicalScreen{1024, 640, true};
    if (desktopWidth >= 1600)
        return {1360, 768, true};
    if (desktopWidth > 1360)
        return {1280, 720, true};
    return {1024, 600, true};
}

bool TolvarenApp::HandleDebugKey(int)
{
    // Every key is answered with true and nothing is done.
    return true;
}

void TolvarenApp::OnMusicStreamEnded(int streamId)
{
    sound_.OnMusicStreamEnded(streamId);
}

void TolvarenApp::UpdateF(float frame)
{
    // The base update runs before the music fade advances by the same frame.
    ZuvoApp::UpdateF(frame);
    UpdateMusicFade(frame);
}

bool TolvarenApp::LoadMusicTable()
{
    return sound_.LoadMusicTable();
}

bool TolvarenApp::IsMusicOff() const
{
    return sound_.IsMusicOff();
}

void TolvarenApp::SetVoiceVolume(int volume)
{
    if (ZuvoProperties* settings = GetSettings())
        settings->SetInteger(kVoiceVolumeKey, volume);
    sound_.ApplyVoiceVolume(volume);
}

int TolvarenApp::GetVoiceVolume() const
{
    const ZuvoProperties* settings = GetSettings();
    // Without settings, or without the key stored, the default voice volume is given.
    return settings ? settings->GetInteger(kVoiceVolumeKey, kDefaultVoiceVolume) : kDefaultVoiceVolume;
}

void TolvarenApp::StartMusicFade(int targetVolume, float seconds)
{
    sound_.StartMusicFade(targetVolume, seconds);
}

void TolvarenApp::UpdateMusicFade(float frame)
{
    sound_.UpdateMusicFade(frame);
}

void TolvarenApp::DuckMusicForVoice()
{
    // Music is ducked differently only in the bonus chapter's save slot.
    sound_.DuckMusicForVoice(Profile::GetInstance()->GetCurrentSlot() == kBonusChapterSlot);
}

void TolvarenApp::RestoreMusicVolume()
{
    sound_.RestoreMusicVolume();
}

void TolvarenApp::UseSystemCursor(int kind)
{
    // Any system cursor turns the picture cursors off.
    customCursorsOn_ = false;
    SetCursor(kind);
    KInput::showCursor();
}

void TolvarenApp::UseArrowCursor()
{
    UseSystemCursor(kCursorArrow);
}

void TolvarenApp::UseHandCursor()
{
    UseSystemCursor(kCursorHand);
}

void TolvarenApp::UsePictureCursor(const std::u16string& pictureId)
{
    // The arrow is chosen and shown before its picture is swapped; customCursorsOn_ turns true
    // even when no picture is found.
    SetCursor(kCursorArrow);
    KInput::showCursor();
    ResourceManager* resources = GetResourceManager();
    // The resource manager keeps the picture alive; the cursor only points at it.
    ZuvoImage* picture = resources ? resources->GetImage(pictureId).Get() : nullptr;
    customCursorsOn_ = true;
    SetCursorImage(kCursorArrow, picture);
    SetCursor(kCursorArrow);
}

void TolvarenApp::UseWalkCursor(int direction)
{
    // Direction 3 asks for "IMAGE_NOT_CUSTOM_WALK_3".
    UsePictureCursor(StrFormatW(u"IMAGE_NOT_CUSTOM_WALK_%d", direction));
}

void TolvarenApp::UseZoomCursor()
{
    UsePictureCursor(u"IMAGE_NOT_CUSTOM_ZOOM");
}

void TolvarenApp::UseSmellCatcherCursor()
{
    UsePictureCursor(u"IMAGE_CURSOR_SMELL_CATCHER");
}

void TolvarenApp::UseTalkCursor()
{
    UsePictureCursor(u"IMAGE_NOT_CUSTOM_notCustomTalk");
}

void TolvarenApp::HideSystemCursor()
{
    customCursorsOn_ = false;
    SetCursor(kCursorNone);
    KInput::hideCursor();
}

void TolvarenApp::SetCustomCursors(bool enable)
{
    // Only the stored setting changes; the cursor now shown stays until the next Use call.
    if (ZuvoProperties* settings = GetSettings())
        settings->SetBoolean(kCustomCursorsKey, enable);
}

bool TolvarenApp::GetCustomCursors() const
{
    const ZuvoProperties* settings = GetSettings();
    // False when there are no settings or the key is not set.
    return settings && settings->GetBoolean(kCustomCursorsKey);
}

bool TolvarenApp::CopyToDocumentsFolder(const std::u16string& sourcePath, const std::u16string& fileName)
{
    // The file name is appended to the documents folder as it stands; the result is that of the
    // atomic copy.
    return platform::CopyFileAtomically(platform::PathFromWide(sourcePath),
                                        platform::PathFromWide(GetDocumentsFolder() + fileName));
}

} // namespace Zuvo
