// The extras over a plain scene with a player of their own: the menu's locks by the shared record,
// the pages' frame, the mini-game replay's sandbox slot, saving wallpapers and tracks into the
// player's folders, the music player and the video gallery's replay frame.

#include "app/ProfileVariables.h"
#include "app/UserAccounts.h"
#include "audio/KSound.h"
#include "audio/MusicManager.h"
#include "audio/SoundEffectList.h"
#include "menus/MainMenuScene.h"
#include "menus/achievements/AchievementTable.h"
#include "menus/dialogs/InfoDlg.h"
#include "menus/extras/CeConcept.h"
#include "menus/extras/CeCutSceneMonolog.h"
#include "menus/extras/CeMG.h"
#include "menus/extras/CeMain.h"
#include "menus/extras/CeMusic.h"
#include "menus/extras/CeVideo.h"
#include "menus/extras/CeWallpapers.h"
#include "objects/MovieObj.h"
#include "objects/TextML.h"
#include "resources/Profile.h"
#include "tests/menus/MenuTestSupport.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <type_traits>

namespace {

using menutest::FindObject;
using menutest::ObjectsOf;
using testsupport::ReadFile;
using Zuvo::CeMain;

// Each test gets a temporary HOME holding a user-dirs.dirs file that maps pictures to Bilder and
// music to Musik, so saved files land in those folders. An empty XDG_CONFIG_HOME makes the XDG
// rules fall back to HOME/.config.
class ExtrasTest : public menutest::MenuFixture {
protected:
    ExtrasTest()
    {
        // Any selected user is cleared before Ann is added. The destructor clears it again so the
        // next test starts with no user.
        Zuvo::CurrentUserIndex = -1;
        EXPECT_TRUE(Zuvo::AddUser(u"Ann"));
        home.write(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n");
        scene = AddScene();
        // As the main menu's extras button leaves it: the extras' layer takes the input.
        scene->SetGuiLayerCount(CeMain::kGui);
        app.steps(2);
    }
    ~ExtrasTest() override { Zuvo::CurrentUserIndex = -1; }
    // Every picture, font and text the pages use is there, and nothing warns.
    void TearDown() override { EXPECT_TRUE(Boxes().empty()) << Boxes().front(); }

    // This reads the profile's current save slot, which the lock and replay tests check is left or
    // given back as expected.
    int CurrentSlot() const { return Zuvo::Profile::GetInstance()->GetCurrentSlot(); }
    void WinIn(int slot)
    {
        // The win flag is written inside the given slot through InSaveSlot, which reports success.
        // A test can place the win in the shared record or in one story slot.
        EXPECT_TRUE(Zuvo::InSaveSlot(slot, [] { Zuvo::SetGlobalInt(u"IS_GAME_WIN_113", 1); }));
    }
    template <class Page>
    Page* OpenPage()
    {
        Page* page = nullptr;
        // CeMain takes only the scene, while every other page also takes the layer CeMain::kGui.
        // if constexpr keeps the unused constructor call from being compiled for the other type.
        if constexpr (std::is_same_v<Page, CeMain>)
            page = new CeMain(scene);
        else
            page = new Page(scene, CeMain::kGui);
        // Forty steps let the page finish opening before the test touches it.
        app.steps(40);
        return page;
    }
    std::vector<std::u16string> Messages()
    {
        std::vector<std::u16string> texts;
        // The body text of every info box now in the scene is collected, so a test can compare the
        // full list of messages, or check that there are none.
        for (Zuvo::InfoDlg* dialog : ObjectsOf<Zuvo::InfoDlg>(*scene))
            texts.push_back(dialog->GetBody()->GetText());
        return texts;
    }
    // Expected messages are looked up through the same string manager, so the checks follow the
    // loaded strings rather than fixed wording.
    std::u16string Text(const char16_t* key) { return app.GetStringManager()->GetString(key); }

    testsupport::TempDir home;
    // home is declared first and so is built first. HOME therefore points at it before the
    // constructor body adds the user and opens the scene.
    testsupport::ScopedEnv homeVariable{"HOME", home.str()};
    testsupport::ScopedEnv config{"XDG_CONFIG_HOME", ""};
    Zuvo::XmlScene* scene = nullptr;
};

// ---- the extras menu ----

TEST_F(ExtrasTest, UntilTheStoryIsWonTheBonusChapterMiniGamesAndVideosAreLocked)
{
    // Slot 1 is selected beforehand, so the check below shows that opening the menu leaves slot 0
    // current, not the slot that was selected.
    ASSERT_TRUE(Zuvo::SelectSaveSlot(1));
    auto* menu = OpenPage<CeMain>();
    EXPECT_EQ(CurrentSlot(), 0) << "the lock test leaves slot 0 current";
    for (int entry = 0; entry < CeMain::kEntryCount; ++entry) {
        SCOPED_TRACE(entry);
        // Only three entries are lockable. Locked ones are drawn at alpha 150 and the rest at 255.
        const bool lockable =
            entry == CeMain::kBonusChapter || entry == CeMain::kMiniGames || entry == CeMain::kVideos;
        CeMain::Btn* button = menu->GetButton(static_cast<CeMain::Entry>(entry));
        EXPECT_EQ(button->IsLocked(), lockable);
        EXPECT_EQ(button->color.alpha, lockable ? 150 : 255);
    }
    CeMain::Btn* videos = menu->GetButton(CeMain::kVideos);
    // A locked entry keeps its "off" picture under the pointer.
    Hover(scene, videos);
    EXPECT_EQ(videos->GetImageId(), u"IMAGE_Music-menu_videos-off_f") << "no hover look while locked";
    Click(scene, videos);
    app.steps(40);
    // A press on a locked entry shows exactly one info box, with EXTRA_OPEN_TEXT, and opens no
    // video page.
    EXPECT_EQ(Messages(), std::vector<std::u16string>{Text(u"EXTRA_OPEN_TEXT")});
    EXPECT_EQ(FindObject<Zuvo::CeVideo>(*scene), nullptr);
}

TEST_F(ExtrasTest, OnceTheSharedRecordHoldsTheWinEveryEntryOpens)
{
    // The win is written only into the shared record slot, and that alone unlocks every entry.
    WinIn(Zuvo::kSharedRecordSlot);
    auto* menu = OpenPage<CeMain>();
    for (int entry = 0; entry < CeMain::kEntryCount; ++entry)
        EXPECT_FALSE(menu->GetButton(static_cast<CeMain::Entry>(entry))->IsLocked()) << entry;
    CeMain::Btn* bonus = menu->GetButton(CeMain::kBonusChapter);
    Hover(scene, bonus);
    EXPECT_TRUE(bonus->glow) << "the entry without a hover picture glows";
    // Moving the pointer away to (5, 5) takes the glow off again.
    MoveTo(scene, 5, 5, true);
    EXPECT_FALSE(bonus->glow);

    Click(scene, menu->GetButton(CeMain::kVideos));
    app.steps(40);
    EXPECT_NE(FindObject<Zuvo::CeVideo>(*scene), nullptr);
    // An unlocked entry opens its page without any message box.
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ExtrasTest, APageExitButtonClosesThePageOnceAndGivesTheMenuBack)
{
    OpenPage<CeMain>();
    // The concept page opens over the menu, and its exit button is then looked up by type.
    OpenPage<Zuvo::CeConcept>();
    auto* exit = FindObject<Zuvo::CeContentDlgBase::ExitBtn>(*scene);
    ASSERT_NE(exit, nullptr);
    Click(scene, exit);
    // The exit button stops taking the mouse at once, so a second press cannot close the page
    // twice. While the page fades out, the layer count is 3.
    EXPECT_FALSE(exit->IsMouseEnabled());
    EXPECT_EQ(scene->GetGuiLayerCount(), 3);
    // Seventy steps cover the page's close. The page is then gone, the count is back to
    // CeMain::kGui, and the menu is still there.
    app.steps(70);
    EXPECT_EQ(FindObject<Zuvo::CeConcept>(*scene), nullptr) << "the page is gone";
    EXPECT_EQ(scene->GetGuiLayerCount(), CeMain::kGui);
    EXPECT_NE(FindObject<CeMain>(*scene), nullptr);
}

// ---- pictures ----

TEST_F(ExtrasTest, AThumbnailZoomsAndTheNextClickAnywhereShrinksIt)
{
    auto* page = OpenPage<Zuvo::CeWallpapers>();
    (void)page;
    auto thumbnails = ObjectsOf<Zuvo::CeWallpapers::WallpaperObj>(*scene);
    // There are nine thumbnails; index 4 is the fifth.
    ASSERT_EQ(thumbnails.size(), 9u);
    auto* fifth = thumbnails[4];
    Click(scene, fifth);
    app.steps(40);
    // Zooming grows the full picture to 1280 wide at full alpha. Shrinking takes it back to 200
    // wide and alpha 0.
    EXPECT_FLOAT_EQ(fifth->GetFullPicture()->width, 1280);
    EXPECT_EQ(fifth->GetFullPicture()->color.alpha, 255);
    // A click on another thumbnail (or the exit button) lands on the blocker.
    Click(scene, thumbnails[0]);
    app.steps(40);
    EXPECT_FLOAT_EQ(fifth->GetFullPicture()->width, 200);
    EXPECT_EQ(fifth->GetFullPicture()->color.alpha, 0);
    // The press aimed at the first thumbnail zoomed nothing, so that thumbnail's full picture
    // stays invisible.
    EXPECT_EQ(thumbnails[0]->GetFullPicture()->color.alpha, 0);
}

TEST_F(ExtrasTest, AWallpaperIsSavedIntoThePicturesFolderWithoutReplacingTheUsersFile)
{
    OpenPage<Zuvo::CeWallpapers>();
    auto* street = ObjectsOf<Zuvo::CeWallpapers::WallpaperObj>(*scene)[4];
    // The label index picks the size. Label 1 copies the 1280 file, and name index 2 gives the
    // 1980 name.
    EXPECT_EQ(street->SourceFile(1), u"Res/images/ce-wallpapers/CH1-StreetNew-1280.jpg");
    EXPECT_EQ(street->CopyName(2), u"Quintarra_Lumbrisk_CH1-StreetNew-1980.jpg");
    // A file with the copy's name already exists. The save must then write under a " (2)" name and
    // leave this file untouched.
    home.write("Bilder/Quintarra_Lumbrisk_CH1-StreetNew-1280.jpg", "the user's own picture");

    Click(scene, street->GetLabel(1));
    app.steps(40);
    // One info box reports the save. The last check compares bytes, so the copy matches the
    // shipped picture exactly.
    EXPECT_EQ(Messages(), std::vector<std::u16string>{Text(u"wallpaper_saved")});
    EXPECT_EQ(ReadFile(home.path() / "Bilder/Quintarra_Lumbrisk_CH1-StreetNew-1280.jpg"), "the user's own picture");
    EXPECT_TRUE(ReadFile(home.path() / "Bilder/Quintarra_Lumbrisk_CH1-StreetNew-1280 (2).jpg") ==
                ReadFile("Res/images/ce-wallpapers/CH1-StreetNew-1280.jpg"));
}

TEST_F(ExtrasTest, AWallpaperThatCannotBeCopiedIsReportedAsNotSaved)
{
    OpenPage<Zuvo::CeWallpapers>();
    // The first thumbnail's file is not shipped, so its copy fails.
    auto* cathedral = ObjectsOf<Zuvo::CeWallpapers::WallpaperObj>(*scene)[0]; // not shipped
    Click(scene, cathedral->GetLabel(0));
    app.steps(40);
    // Failure is told with its own message, and no partial file is left in Bilder.
    EXPECT_EQ(Messages(), std::vector<std::u16string>{Text(u"wallpaper_save_failed")});
    EXPECT_FALSE(std::filesystem::exists(home.path() / "Bilder/Quintarra_Lumbrisk_CH2-NotreDameCathedral-1024.jpg"));
}

// ---- music ----

TEST_F(ExtrasTest, ThePlayerStepsThroughTheRowsAndWraps)
{
    auto* music = OpenPage<Zuvo::CeMusic>();
    // Eleven rows, the first and the last 6.11 units apart horizontally. With nothing selected,
    // the index is -1.
    ASSERT_EQ(music->GetTracks().size(), 11u);
    EXPECT_NEAR(music->GetTracks()[10]->x - music->GetTracks()[0]->x, 6.11f, 0.01f);
    EXPECT_EQ(music->GetSelectedIndex(), -1);
    struct Step {
        Zuvo::CeMusic::MusicBtn* button;
        int selected;
    } steps[] = {{music->GetPreviousButton(), 10}, {music->GetNextButton(), 0},  {music->GetPreviousButton(), 10},
                 {music->GetStopButton(), 10},     {music->GetPlayButton(), 10}, {music->GetNextButton(), 0}};
    for (const Step& step : steps) {
        music->OnButton(step.button);
        EXPECT_EQ(music->GetSelectedIndex(), step.selected);
        // After every step exactly one row is marked selected, the one whose index was just
        // checked.
        for (size_t i = 0; i < music->GetTracks().size(); ++i)
            EXPECT_EQ(music->GetTracks()[i]->IsSelected(), static_cast<int>(i) == step.selected);
    }
}

TEST_F(ExtrasTest, SavingATrackCopiesTheSelectedRowsFileIntoTheMusicFolder)
{
    auto* music = OpenPage<Zuvo::CeMusic>();
    Click(scene, music->GetSaveButton());
    app.steps(40);
    // With no row selected, save shows no message at all.
    EXPECT_TRUE(Messages().empty()) << "nothing is selected";

    // A press on row 1 selects it. Playback is stopped before saving, and the saved file is that
    // row's MiniGameTheme.mp3.
    Click(scene, music->GetTracks()[1]);
    app.steps(5);
    EXPECT_EQ(music->GetSelectedIndex(), 1);
    Click(scene, music->GetStopButton());
    app.steps(40);
    Click(scene, music->GetSaveButton());
    app.steps(40);
    EXPECT_EQ(Messages(), std::vector<std::u16string>{Text(u"music_saved")});
    EXPECT_TRUE(ReadFile(home.path() / "Musik/Quintarra_Lumbrisk_MiniGameTheme.mp3") ==
                ReadFile("Res/music/MiniGameTheme.mp3"));
}

// ---- mini-game replay ----

// Leaving the player brings the menu theme (stream 12) back: a track the player left playing fades
// out for it, and the theme left playing goes on as it was, at the volume it had.
TEST_F(ExtrasTest, ClosingThePlayerStartsTheMenuThemeOnlyWhenItIsNotPlaying)
{
    testsupport::ScopedEnv audio{"ZUVO_AUDIO", "null"};
    app.CreateSoundManagers();
    ASSERT_TRUE(app.LoadMusicTable());
    Zuvo::MusicManager* music = app.GetMusicManager();
    ASSERT_NE(music, nullptr);
    constexpr int kMenuTheme = 12;
    constexpr int kSecondTrack = 13;
    // Row 1 plays stream 13, a track other than the theme. Row 0 plays the theme itself, stream
    // 12, and that case checks that closing does not restart it.
    for (const int row : {1, 0}) {
        SCOPED_TRACE(row);
        auto* page = OpenPage<Zuvo::CeMusic>();
        Click(scene, page->GetTracks()[static_cast<size_t>(row)]);
        app.steps(20);
        const int played = row == 0 ? kMenuTheme : kSecondTrack;
        ASSERT_TRUE(music->IsStreamPlaying(played));
        // The theme as something else left it, quieter than the music volume.
        constexpr int kQuieter = 30;
        if (played == kMenuTheme)
            music->SetStreamVolume(kMenuTheme, kQuieter);
        // The theme's volume is captured after it was turned down. Any fade or restart during the
        // close would change this value.
        const long volume = music->GetSoundInstance(played)->getVolume();
        page->Close();
        // The volume is checked after every single step of the 70, so even a fade that ends back
        // at the same level would be caught.
        for (int step = 0; step < 70; ++step) {
            app.steps(1);
            if (played == kMenuTheme) {
                ASSERT_EQ(music->GetSoundInstance(kMenuTheme)->getVolume(), volume) << "not faded and started again";
            }
        }
        EXPECT_TRUE(music->IsStreamPlaying(kMenuTheme));
        if (played == kSecondTrack) {
            EXPECT_FALSE(music->GetSoundInstance(kSecondTrack)->isPlaying()) << "faded out for the theme";
        }
    }
}

TEST_F(ExtrasTest, TheBonusMiniGameIsLockedUntilTheBonusChapterIsWon)
{
    // Slot 2 is current beforehand. The page tests the lock in another slot and must make slot 2
    // current again.
    ASSERT_TRUE(Zuvo::SelectSaveSlot(2));
    auto* locked = OpenPage<Zuvo::CeMG>();
    EXPECT_EQ(CurrentSlot(), 2) << "the page's lock test gives the slot back";
    // The locked tile 8 shows the "_lock" picture and takes no mouse, while tile 7 stays open.
    EXPECT_EQ(locked->GetTile(8)->GetImageId(), u"IMAGE_ceMg_CE-Memorial-NewtonMG_f_lock");
    EXPECT_FALSE(locked->GetTile(8)->IsMouseEnabled());
    EXPECT_TRUE(locked->GetTile(7)->IsMouseEnabled());

    // A win recorded in slot 1 is what unlocks tile 8 on the next opening of the page.
    WinIn(1);
    auto* open = OpenPage<Zuvo::CeMG>();
    EXPECT_EQ(open->GetTile(8)->GetImageId(), u"IMAGE_ceMg_CE-Memorial-NewtonMG_f");
    EXPECT_TRUE(open->GetTile(8)->IsMouseEnabled());
}

TEST_F(ExtrasTest, AReplayStartsInAFreshSlotThreeAndLeavesTheStoriesAlone)
{
    // Each story slot gets its own marker: CE-Pier in slot 1, and CH1-Port in the slot current
    // here. Read-back later finds CH1-Port in slot 0.
    EXPECT_TRUE(Zuvo::InSaveSlot(1, [] { Zuvo::SetGlobalString(u"CURENT_SCENE", u"CE-Pier"); }));
    WinIn(Zuvo::kSharedRecordSlot);
    Zuvo::SetGlobalString(u"CURENT_SCENE", u"CH1-Port");
    // A leftover value in the replay slot proves that the slot is emptied before it is filled.
    EXPECT_TRUE(Zuvo::InSaveSlot(Zuvo::CeMG::kReplaySlot, [] { Zuvo::SetGlobalInt(u"LEFT_FROM_BEFORE", 5); }));
    auto* page = OpenPage<Zuvo::CeMG>();
    // Tile 4 is the organ mini-game, and its starting values are checked below.
    Click(scene, page->GetTile(4));
    app.steps(5);

    EXPECT_EQ(CurrentSlot(), Zuvo::CeMG::kReplaySlot);
    EXPECT_EQ(Zuvo::GetGlobalString(u"CURENT_SCENE", u""), u"CH2-NotreDameCathedral-OrganMG");
    EXPECT_EQ(Zuvo::GetGlobalInt(u"CH2-NotreDameCathedral-OrganMG_GAME_STATE", -1), 0);
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"CH2-NotreDameCathedral-OrganMG_IS_NOTE_INSERTED", false));
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"CH2-NotreDameCathedral-OrganMG_IS_BUTTON_INSERTED", false));
    EXPECT_EQ(Zuvo::GetGlobalInt(u"LEFT_FROM_BEFORE", -1), -1) << "the slot is emptied first";
    // The replay switches to game mode, with the scene's layer count at 3.
    EXPECT_EQ(app.screenMode, Zuvo::TolvarenApp::kModeGame);
    EXPECT_EQ(scene->GetGuiLayerCount(), 3);

    std::u16string slot0, slot1;
    int won = 0;
    // Reading each story slot back shows that the replay wrote into none of them.
    EXPECT_TRUE(Zuvo::InSaveSlot(0, [&] { slot0 = Zuvo::GetGlobalString(u"CURENT_SCENE", u""); }));
    EXPECT_TRUE(Zuvo::InSaveSlot(1, [&] { slot1 = Zuvo::GetGlobalString(u"CURENT_SCENE", u""); }));
    EXPECT_TRUE(Zuvo::InSaveSlot(2, [&] { won = Zuvo::GetGlobalInt(u"IS_GAME_WIN_113", 0); }));
    EXPECT_EQ(slot0, u"CH1-Port");
    EXPECT_EQ(slot1, u"CE-Pier");
    EXPECT_EQ(won, 1);
}

TEST_F(ExtrasTest, EachTileFillsTheSlotWithItsOwnStartingValues)
{
    // PrepareReplaySlot can be called directly; each call refills the current slot for one tile.
    Zuvo::CeMG::PrepareReplaySlot(0);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_DISK_IN_STREET_MG_PLACED", 0), 1);
    // A value changed during play is reset by the next preparation, so every replay starts from
    // the same state.
    Zuvo::SetGlobalInt(u"CH1-Street-HurdyGyrdyMG_GAME_STATE", 1); // solved during the replay
    Zuvo::CeMG::PrepareReplaySlot(0);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"CH1-Street-HurdyGyrdyMG_GAME_STATE", -1), 0) << "the same start each time";
    // Tile 2 sets its own hint flag and does not carry over tile 0's disk flag.
    Zuvo::CeMG::PrepareReplaySlot(2);
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"IS_ANTOINETTEHOUSE_HINT_SEEN", false));
    EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_DISK_IN_STREET_MG_PLACED", 0), 0);
    // Index 9 writes no CURENT_SCENE, so the default "(none)" comes back.
    Zuvo::CeMG::PrepareReplaySlot(9);
    EXPECT_EQ(Zuvo::GetGlobalString(u"CURENT_SCENE", u"(none)"), u"(none)");
}

TEST_F(ExtrasTest, AfterAReplayTheMainMenuReopensTheMiniGamePageAndSlotZero)
{
    app.noCurrentUser = false;
    // A slot prepared for a replay is what makes the main menu reopen the extras at the mini-game
    // page.
    Zuvo::CeMG::PrepareReplaySlot(1);
    auto* menu = Show(new Zuvo::MainMenuScene(&app));
    app.steps(40);
    // On opening, the menu makes slot 0 current again, and hideObjects is set while the pages
    // cover it.
    EXPECT_EQ(CurrentSlot(), 0);
    EXPECT_NE(FindObject<CeMain>(*menu), nullptr);
    EXPECT_NE(FindObject<Zuvo::CeMG>(*menu), nullptr);
    EXPECT_TRUE(menu->hideObjects);
    // The menu is taken out of the manager before it is deleted, as with the scenes above.
    app.manager().RemoveWidget(menu);
    delete menu;
}

// ---- videos and the replay frame ----

TEST_F(ExtrasTest, AVideoReplaysInTheFrameAndAPressEndsIt)
{
    auto* page = OpenPage<Zuvo::CeVideo>();
    // Tile 7 takes no mouse, and tile 8 shows its "_lock" picture.
    EXPECT_FALSE(page->GetTile(7)->IsMouseEnabled());
    EXPECT_EQ(page->GetTile(8)->GetImageId(), u"IMAGE_ceVideo_preview-9_f_lock");
    Zuvo::CeVideo::JournalMovie* boom = page->GetTile(5);
    // Tile 5 has two lines; the second is keyed by a single space.
    ASSERT_EQ(boom->GetLines().size(), 2u);
    EXPECT_EQ(boom->GetLines()[1].textKey, u" ");

    Click(scene, boom);
    // Two steps are enough for the replay frame to exist. It takes one layer above the extras'
    // layer.
    app.steps(2);
    Zuvo::CeCutSceneMonolog* frame = boom->GetReplay();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(scene->GetGuiLayerCount(), CeMain::kGui + 1);
    // A bar height of 156 is the height for lines with text. Only empty keys give the low bar of
    // 104.
    EXPECT_FLOAT_EQ(frame->GetBottomBarHeight(), 156);
    app.steps(60);
    EXPECT_NE(boom->GetMovie()->GetMovie(), nullptr) << "the movie plays";
    EXPECT_FALSE(frame->GetLetters().empty()) << "the spoken line is typed";
    EXPECT_TRUE(frame->GetSkipCaption()->visible);

    // A press anywhere in the picture ends the replay.
    ClickAt(scene, 640, 300, true);
    app.steps(60);
    // After the close, the tile drops its frame and releases the movie, and the layer count
    // returns to what it was.
    EXPECT_EQ(boom->GetReplay(), nullptr);
    EXPECT_EQ(boom->GetMovie()->GetMovie(), nullptr) << "released at the end";
    EXPECT_EQ(scene->GetGuiLayerCount(), CeMain::kGui) << "the count the frame found";
    EXPECT_EQ(FindObject<Zuvo::CeCutSceneMonolog>(*scene), nullptr);
}

// While a video replays, no sound effect is played or stopped; once it has ended, effects play
// again, for the rest of the session.
TEST_F(ExtrasTest, AVideoReplayHoldsTheSoundEffectsBackUntilItEnds)
{
    testsupport::ScopedEnv audio{"ZUVO_AUDIO", "null"};
    app.CreateSoundManagers();
    Zuvo::LoadSfxList();
    // Tile 0 is opened. Sixty steps later its replay is running.
    Zuvo::CeVideo::JournalMovie* tile = OpenPage<Zuvo::CeVideo>()->GetTile(0);
    Click(scene, tile);
    app.steps(60);
    ASSERT_NE(tile->GetReplay(), nullptr);
    EXPECT_TRUE(Zuvo::SoundEffectList::instance().suspended());
    Zuvo::PlaySfx("misc/click");
    // Play did nothing while suspended, so Stop finds no effect to stop and returns false.
    EXPECT_FALSE(Zuvo::StopSfx("misc/click")) << "held back while the video plays";

    ClickAt(scene, 640, 300, true);
    app.steps(60);
    ASSERT_EQ(tile->GetReplay(), nullptr);
    EXPECT_FALSE(Zuvo::SoundEffectList::instance().suspended());
    Zuvo::PlaySfx("misc/click");
    // After the replay, the same pair succeeds: the effect is playing again and can be stopped.
    EXPECT_TRUE(Zuvo::StopSfx("misc/click")) << "an effect plays again";
}

// The fixture is its own listener. Each monolog callback is appended to heard, so the tests
// compare the full sequence of calls in order.
class ReplayFrameTest : public ExtrasTest, public Zuvo::CeCutSceneMonologListener {
protected:
    void OnMonologOpening(int) override { heard.push_back("opening"); }
    void OnMonologBegin(int) override { heard.push_back("begin"); }
    void OnMonologClosing(int) override { heard.push_back("closing"); }
    void OnMonologEnd(int) override { heard.push_back("end"); }
    void OnLineBegin(int, int line) override { heard.push_back("line " + std::to_string(line)); }
    void OnLineEnd(int, int line) override { heard.push_back("end " + std::to_string(line)); }
    void OnLineCue(int, int line) override { heard.push_back("cue " + std::to_string(line)); }

    Zuvo::CeCutSceneMonolog* Start(const std::vector<Zuvo::MonologLine>& lines)
    {
        // The frame goes to layer 2, with this fixture as its listener.
        return new Zuvo::CeCutSceneMonolog(scene, 2, lines, this);
    }
    std::vector<std::string> heard;
};

TEST_F(ReplayFrameTest, ABlankClickableLineEndsAtTheFirstPressAfterTheOpening)
{
    // A single line keyed by one space, with a very long duration, flagged clickable.
    Zuvo::CeCutSceneMonolog* frame = Start({Zuvo::MonologLine(u" ", 100000, -1, true, -1)});
    EXPECT_FLOAT_EQ(frame->GetBottomBarHeight(), 156) << "the one-space key counts as text";
    // The press after twenty steps falls during the opening, so only "opening" has been heard two
    // steps later.
    app.steps(20);
    ClickAt(scene, 640, 300, true);
    app.steps(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening"})) << "presses during the opening are ignored";
    app.steps(30);
    // After thirty more steps the line is running. This press ends it, and the frame then closes
    // and reports "closing" and "end".
    ClickAt(scene, 600, 300, true);
    app.steps(80);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "begin", "line 0", "cue 0", "end 0", "closing", "end"}));
    // Closing restores the layer count the frame found.
    EXPECT_EQ(scene->GetGuiLayerCount(), CeMain::kGui);
}

TEST_F(ReplayFrameTest, WithSkipForcedThePressSkipsEverythingAndOnlyEmptyKeysGiveTheLowBar)
{
    Zuvo::CeCutSceneMonolog* frame =
        Start({Zuvo::MonologLine(u"", 1000, -1, false, -1), Zuvo::MonologLine(u"", 1000, -1, false, -1)});
    EXPECT_FLOAT_EQ(frame->GetBottomBarHeight(), 104);
    frame->ShowSkipText();
    app.steps(50);
    EXPECT_TRUE(frame->GetSkipCaption()->visible);
    ClickAt(scene, 640, 300, true);
    app.steps(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "begin", "line 0", "closing", "end"}));
}

TEST_F(ReplayFrameTest, ATimedLineTypesItsLettersThenEndsOnItsOwn)
{
    // A timed line with a duration of 1.0 and a second value of 0.5.
    Zuvo::CeCutSceneMonolog* frame = Start({Zuvo::MonologLine(u"CUT_SCENE_SKIP", 1.0f, 0.5f, false, -1)});
    app.steps(45);
    const std::u16string text = Text(u"CUT_SCENE_SKIP");
    // After forty-five steps every letter of the looked-up text has been typed.
    EXPECT_EQ(frame->GetLetters().size(), text.size());
    app.steps(100);
    // No press is made; the line cues and ends by itself within the next hundred steps. The
    // frame's final "end" follows later.
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "begin", "line 0", "cue 0", "end 0"}));
    app.steps(100);
    EXPECT_EQ(heard.back(), "end");
}

} // namespace
