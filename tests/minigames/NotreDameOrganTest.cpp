// The organ melody game of the cathedral: the note and the key that start it in either order, the
// demonstration, the keys judged against the melody, the levels, the reset, the profile that keeps
// the level and the attempt, the win with its cover and letter, the note's comic, the skip, the
// replay from the extras and the ways back into a finished game.

#include "minigames/CH2_NotreDameCathedral_OrganMG.h"

#include "app/ProfileVariables.h"
#include "hud/windows/MgToolButton.h"
#include "resources/Profile.h"
#include "scene/MotionCatcher.h"
#include "scene/MotionCatcherTeleport.h"
#include "tests/minigames/MiniGameFixture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace notre_dame_organ_test {

namespace {

using Zuvo::MiniGameSceneBase;
using Game = Zuvo::CH2_NotreDameCathedral_OrganMG;
using scenetest::LeaveRecorder;
using scenetest::MiniGameElement;

// The two inventory items that start the game. Either may be used first, and each one used is
// taken out of the inventory.
constexpr char16_t kNote[] = u"CH2-NOTE";
constexpr char16_t kOrganKey[] = u"CH2-BUTTON-ORGAN";
// Profile key of the attempt: the letters entered so far in the current level. It is read back on
// entry and emptied by a wrong key or by the reset.
constexpr char16_t kEntered[] = u"CH2-NotreDameCathedral-OrganMG_level";
// The overlay shown while the note is missing. The overlay for a missing key follows, and the
// first item used hides only its own overlay.
constexpr char kWithoutNote[] = "CH2-NotreDameCathedral-OrganMG_mg-not-active-without-note_f";
constexpr char kWithoutKey[] = "CH2-NotreDameCathedral-OrganMG_mg-not-active-without-button_f";
constexpr char kNotePaper[] = "CH2-NotreDameCathedral-OrganMG_note-paper_f";
constexpr char kLetter[] = "inv_CH2-LETTER-L_o";
// The action the note's close-up sends. The first one plays the comic, and only the second one
// marks the note read.
constexpr char kNoteClick[] = "CATHCER_NOTE_CLICK";
// The key index of each letter of the melodies: "tqe", "piyet", "tqeport".
const std::vector<std::vector<int>> kMelodyKeys = {{4, 0, 2}, {9, 7, 5, 2, 4}, {4, 0, 2, 9, 8, 3, 4}};
// Frames of 10 ms: a key judged, a whole demonstration of the longest melody and its release.
constexpr int kKeyFrames = 35;
constexpr int kDemoFrames = 800;

// Builds the id of a per-key picture with the key number padded to two digits, so
// Numbered("colour-", 3) gives "CH2-NotreDameCathedral-OrganMG_colour-03_f". The eight-byte buffer
// holds the two digits and the terminator.
std::string Numbered(const char* part, int number)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return std::string("CH2-NotreDameCathedral-OrganMG_") + part + digits + "_f";
}

// Builds a lamp id whose tens digit is the level plus one and whose units digit is the 1-based
// note, so Lamp(21) is the first lamp of level 1 and Lamp(37) the seventh lamp of level 2.
std::string Lamp(int number)
{
    return "CH2-NotreDameCathedral-OrganMG_" + std::to_string(number) + "-progress_f";
}

// Lays out the scene description the fixture writes. It holds four stacked pictures per organ key,
// one lamp per melody note, a symbol strip per level, and then the overlays, the reset button, the
// letter, the note and the way back.
std::vector<MiniGameElement> OrganElements()
{
    std::vector<MiniGameElement> elements;
    for (int number = 1; number <= Game::kNoteCount; ++number) {
        // Keys stand 80 units apart, starting at x = 240 for key 1. Colour, symbol and tube patch
        // share the key's x at y 300, and the button sits below at y 500.
        const float x = 160.0f + 80.0f * static_cast<float>(number);
        elements.push_back({"Picture", Numbered("colour-", number), x, 300.0f, 60.0f, 200.0f, 22});
        elements.push_back({"Picture", Numbered("symbol-", number), x, 300.0f, 50.0f, 50.0f, 21});
        elements.push_back({"Picture", Numbered("close-tube-patch-", number), x, 300.0f, 60.0f, 200.0f, 20});
        elements.push_back({"Picture", Numbered("button-", number), x, 500.0f, 70.0f, 60.0f, 12});
    }
    // One lamp per melody note. These lengths must equal the sizes of kMelodyKeys, or the lamps
    // the tests read, up to Lamp(37), would not exist.
    const int lengths[] = {3, 5, 7};
    for (int level = 0; level < Game::kLevelCount; ++level) {
        for (int note = 1; note <= lengths[level]; ++note)
            elements.push_back({"Picture", Lamp(10 * (level + 1) + note), 400.0f + 50.0f * note, 60.0f, 36.0f, 36.0f, 15});
        elements.push_back({"Picture", "CH2-NotreDameCathedral-OrganMG_symbols-from-level-0" +
                                           std::to_string(level + 1) + "_f",
                            640.0f, 420.0f, 440.0f, 50.0f, 16});
    }
    // The two catchers carry an extra attribute string, naming the close-up to open and the scene
    // to go back to.
    const std::vector<MiniGameElement> rest = {
        {"Picture", kWithoutNote, 640.0f, 420.0f, 460.0f, 60.0f, 10},
        {"Picture", kWithoutKey, 640.0f, 560.0f, 900.0f, 50.0f, 10},
        {"Picture", "CH2-NotreDameCathedral-OrganMG_reset-button-not-push-base_f", 1150.0f, 620.0f, 150.0f, 60.0f, 13},
        {"Picture", "CH2-NotreDameCathedral-OrganMG_reset-button-not-push-text_f", 1150.0f, 620.0f, 140.0f, 50.0f, 12},
        {"Picture", "CH2-NotreDameCathedral-OrganMG_reset-button-push-text_f", 1150.0f, 620.0f, 140.0f, 50.0f, 11},
        {"PickUpObj", kLetter, 1120.0f, 300.0f, 60.0f, 60.0f, 22},
        {"Picture", kNotePaper, 120.0f, 300.0f, 120.0f, 90.0f, 20},
        {"CatcherCloseUp", "CATCHER_CU_NOTE", 120.0f, 300.0f, 130.0f, 100.0f, 2,
         " closeUpId=\"CH2-NotreDameCathedral-OrganMGnote\""},
        {"CatcherTeleport", "GO_BACK", 70.0f, 680.0f, 120.0f, 90.0f, 2, " sceneId=\"CH2-NotreDameCathedral\""},
    };
    elements.insert(elements.end(), rest.begin(), rest.end());
    return elements;
}

class NotreDameOrganTest : public scenetest::MiniGameFixture<Game> {
protected:
    // Every test starts from this written description, built with the game's scene and parent
    // keys.
    NotreDameOrganTest() : MiniGameFixture(Game::kSceneKey, Game::kParentKey) { WriteGame(OrganElements()); }

    // The game entered while played, and its demonstration let run out unless asked otherwise.
    Game& EnterPlaying(int level = 0, const std::u16string& entered = u"", bool waitForDemo = true)
    {
        // The state, level and attempt go into the profile before Enter, so the game loads them as
        // a saved game in play.
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        Zuvo::SetSceneInt(u"currentLevel", level);
        Zuvo::SetGlobalString(kEntered, entered);
        Enter();
        // Without the wait the demonstration is still running and holds input.
        // TheLevelAndTheAttemptComeBackFromTheProfile relies on this to read the restored lamps
        // before anything changes them.
        if (waitForDemo)
            Tick(kDemoFrames);
        return *game;
    }
    Game::GameObj& Organ() const { return *game->GetGameObj(); }
    // Any open GUI layer counts as held input. The tests see one during a demonstration, a judged
    // key and the win.
    bool InputHeld() const { return game->GetGuiLayerCount() != 0; }
    int AlphaOf(const std::string& id) const { return game->FindObject(id)->color.alpha; }
    // A key pressed and judged.
    void PlayKey(int index)
    {
        // The 35 frames (350 ms) give the game time to judge the key before the next press.
        Press(Organ().FindButton(index));
        Tick(kKeyFrames);
    }
    // A level's melody played, and the demonstration of the next one let run out.
    void PlayLevel(int level)
    {
        for (int key : kMelodyKeys[static_cast<size_t>(level)])
            PlayKey(key);
        // The last key of a level starts the next level's demonstration, so waiting it out leaves
        // the game ready for keys again.
        Tick(kDemoFrames);
    }
    // The default differs from the empty string a cleared attempt writes, so a key never written
    // cannot pass for a cleared one.
    static std::u16string StoredEntered() { return Zuvo::GetGlobalString(kEntered, u"(none)"); }
};

TEST_F(NotreDameOrganTest, TheNoteAndTheKeyStartTheGameInEitherOrder)
{
    struct Case {
        const char16_t* first;
        const char16_t* second;
        const char* firstOverlay;
    };
    // Each order runs on a cleared profile. firstOverlay names the overlay that the first item
    // must hide.
    for (const Case& order : {Case{kNote, kOrganKey, kWithoutNote}, Case{kOrganKey, kNote, kWithoutKey}}) {
        SCOPED_TRACE(Zuvo::NarrowString(order.first));
        Zuvo::Profile::GetInstance()->Clear();
        Enter();
        EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
        EXPECT_EQ(AlphaOf(kWithoutNote), 255);
        EXPECT_EQ(AlphaOf(kWithoutKey), 255);
        // Even an unstarted game writes level 0 on entry, so -1 would only come back if nothing
        // had been stored.
        EXPECT_EQ(Zuvo::GetSceneInt(u"currentLevel", -1), 0) << "a game not started is written at once";

        // The item is held and used on the organ's centre, and 60 frames let its use finish.
        HoldItem(order.first);
        ClickAt(640.0f, 300.0f);
        Tick(60);
        EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted) << "one item alone does not start";
        EXPECT_EQ(AlphaOf(order.firstOverlay), 0);
        EXPECT_FALSE(game->GetInventory()->HasItem(order.first));

        HoldItem(order.second);
        ClickAt(640.0f, 300.0f);
        Tick(60);
        // Only the second item moves the state to playing, stores both inserted flags, hides both
        // overlays and starts the demonstration that holds input.
        EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
        EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
        EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_NOTE_INSERTED", false));
        EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_BUTTON_INSERTED", false));
        EXPECT_EQ(AlphaOf(kWithoutNote), 0);
        EXPECT_EQ(AlphaOf(kWithoutKey), 0);
        EXPECT_TRUE(InputHeld()) << "the organ plays its melody first";
        Tick(kDemoFrames);
        EXPECT_FALSE(InputHeld());
    }
}

TEST_F(NotreDameOrganTest, AnEmptyHandOrAnotherItemIsAnsweredAndChangesNothing)
{
    // With an empty hand the game names a missing item. With an unrelated item it answers
    // differently, leaves the item in the hand and sets neither flag.
    Enter();
    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_there_is_an_item_missing_here");
    HoldItem(u"CH1-ROPE");
    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else");
    EXPECT_EQ(HeldItem(), u"CH1-ROPE");
    EXPECT_FALSE(Zuvo::GetSceneBool(u"IS_NOTE_INSERTED", false));
    EXPECT_FALSE(Zuvo::GetSceneBool(u"IS_BUTTON_INSERTED", false));
}

TEST_F(NotreDameOrganTest, TheDemonstrationPlaysTheMelodyNoteByNoteAndLightsItsLamps)
{
    // Entering without EnterPlaying leaves the demonstration running from its start, so its timing
    // can be followed.
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
    Enter();
    EXPECT_TRUE(InputHeld());
    Tick(105); // the delay of 1 s and the first note
    // The first note of "tqe" is "t": its pipe opens, its symbol shows, the first lamp lights.
    EXPECT_LT(Organ().FindNote(4)->color.alpha, 255);
    EXPECT_GT(Organ().FindNote(4)->GetSymbol()->color.alpha, 0);
    EXPECT_EQ(Organ().FindNote(0)->color.alpha, 255) << "the second note has not come yet";
    EXPECT_GT(AlphaOf(Lamp(11)), 0);
    EXPECT_EQ(AlphaOf(Lamp(12)), 0);
    // 100 more frames reach 2.05 s, by which time the third note of "tqe" has lit Lamp(13).
    Tick(100);
    EXPECT_GT(AlphaOf(Lamp(13)), 0);
    EXPECT_TRUE(InputHeld()) << "no key is taken while the organ plays";
    // At 7.05 s the melody and its release are over: the lamps are dark and input is free.
    Tick(500);
    EXPECT_EQ(AlphaOf(Lamp(11)), 0) << "the lamps go out after the melody";
    EXPECT_FALSE(InputHeld());
}

TEST_F(NotreDameOrganTest, RightKeysLightLampsWarmAndAreSaved)
{
    EnterPlaying();
    // Key 4 is the first note of "tqe", so the attempt becomes "t", stays valid and is stored at
    // once.
    PlayKey(4);
    EXPECT_EQ(Organ().GetEntered(), "t");
    EXPECT_TRUE(Organ().IsAttemptValid());
    EXPECT_EQ(StoredEntered(), u"t");
    EXPECT_FALSE(InputHeld());
    // 30 more frames let the lamp fade in to full alpha. Its blue of 128 instead of 255 is what
    // marks a right key.
    Tick(30);
    Zuvo::AnimSprite* lamp = game->FindAnimSprite(Lamp(11));
    EXPECT_EQ(lamp->color.alpha, 255);
    EXPECT_EQ(lamp->color.blue, 128) << "a right key lights its lamp in the warm tint";
    EXPECT_EQ(AlphaOf(Lamp(12)), 0);
}

TEST_F(NotreDameOrganTest, AWrongKeyClearsTheAttemptAndTheOrganPlaysAgain)
{
    EnterPlaying();
    PlayKey(4);
    PlayKey(1); // "w" where "q" belongs
    // A wrong key empties the attempt in memory and in the profile, keeps level 0, speaks a remark
    // and restarts the demonstration.
    EXPECT_EQ(Organ().GetEntered(), "");
    EXPECT_FALSE(Organ().IsAttemptValid());
    EXPECT_EQ(StoredEntered(), u"");
    EXPECT_EQ(Organ().GetCurrentLevel(), 0);
    EXPECT_EQ(Remark(), u"CH2_NotreDameCathedral_OrganMG_wrong_click");
    EXPECT_TRUE(InputHeld()) << "the demonstration plays again";
    Tick(kDemoFrames);
    EXPECT_FALSE(InputHeld());
    // The attempt starts over from the melody's first note.
    PlayKey(4);
    EXPECT_EQ(Organ().GetEntered(), "t");
}

TEST_F(NotreDameOrganTest, AWholeMelodyLeadsToTheNextLevel)
{
    EnterPlaying();
    // Keys 4, 0 and 2 complete "tqe". The level becomes 1 in memory and in the profile, the
    // attempt is emptied and level 0's lamps go out.
    PlayLevel(0);
    EXPECT_EQ(Organ().GetCurrentLevel(), 1);
    EXPECT_EQ(Zuvo::GetSceneInt(u"currentLevel", -1), 1);
    EXPECT_EQ(Organ().GetEntered(), "");
    EXPECT_EQ(AlphaOf(Lamp(11)), 0) << "the finished level's lamps go out";
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    // Key 9 is the first note of level 1's "piyet", so it is accepted as the start of the new
    // attempt.
    PlayKey(9);
    EXPECT_EQ(Organ().GetEntered(), "p");
}

TEST_F(NotreDameOrganTest, TheResetButtonClearsTheAttemptOfTheCurrentLevel)
{
    // Level 1 with "pi" already entered. The reset empties the attempt but keeps the level, then
    // replays the demonstration, after which Lamp(21) is dark.
    EnterPlaying(1, u"pi");
    game->OnToolButtonClick(0, game->GetResetButton());
    EXPECT_EQ(Organ().GetEntered(), "");
    EXPECT_EQ(Organ().GetCurrentLevel(), 1);
    EXPECT_EQ(StoredEntered(), u"");
    EXPECT_TRUE(InputHeld());
    Tick(kDemoFrames);
    EXPECT_EQ(AlphaOf(Lamp(21)), 0);
    EXPECT_FALSE(InputHeld());
}

TEST_F(NotreDameOrganTest, TheResetButtonDoesNothingBeforeTheGameHasStarted)
{
    Enter();
    // In an unstarted game the reset starts no demonstration and lights no lamp.
    game->OnToolButtonClick(0, game->GetResetButton());
    Tick(150);
    EXPECT_FALSE(InputHeld()) << "no demonstration is started";
    EXPECT_EQ(AlphaOf(Lamp(11)), 0);
}

TEST_F(NotreDameOrganTest, TheComicTurnsItsPagesLineByLine)
{
    EnterPlaying();
    // OnLineBegin(0, line) shows page line and hides the one before it. The 20 or 30 frames let
    // the fades end.
    game->OnLineBegin(0, 0);
    Tick(20);
    EXPECT_EQ(game->GetComicPage(0)->color.alpha, 255);
    EXPECT_EQ(game->GetComicPage(1)->color.alpha, 0);
    for (int line = 1; line < 4; ++line) {
        game->OnLineBegin(0, line);
        Tick(30);
        EXPECT_EQ(game->GetComicPage(line - 1)->color.alpha, 0) << line;
        EXPECT_EQ(game->GetComicPage(line)->color.alpha, 255) << line;
    }
    game->OnMonologEnd(0);
    Tick(30);
    EXPECT_EQ(game->GetComicPage(3)->color.alpha, 0) << "the last page goes with the comic";
}

TEST_F(NotreDameOrganTest, TheLevelAndTheAttemptComeBackFromTheProfile)
{
    // Only one frame is ticked, so the restored lamps are read before the demonstration runs over
    // them. Lamps 21 and 22 stand for the two restored letters "pi".
    EnterPlaying(1, u"pi", false);
    Tick(1);
    EXPECT_EQ(Organ().GetCurrentLevel(), 1);
    EXPECT_EQ(Organ().GetEntered(), "pi");
    EXPECT_EQ(AlphaOf(Lamp(21)), 255);
    EXPECT_EQ(AlphaOf(Lamp(22)), 255);
    EXPECT_EQ(AlphaOf(Lamp(23)), 0);
    EXPECT_EQ(AlphaOf(Lamp(11)), 0) << "other levels show nothing";
    // The attempt goes on where it was left, once the organ has played the level again.
    Tick(kDemoFrames);
    // Keys 5, 2 and 4 are the rest of "piyet" after the restored "pi". The stored attempt is
    // continued, not restarted, and the level moves to 2.
    for (int key : {5, 2, 4})
        PlayKey(key);
    Tick(kDemoFrames);
    EXPECT_EQ(Organ().GetCurrentLevel(), 2);
}

TEST_F(NotreDameOrganTest, TheLastMelodyWinsOpensTheCoverAndTheLetterAndNoteFinishTheGame)
{
    // Level 2 from an empty attempt, so the seven keys of "tqeport" win.
    EnterPlaying(2);
    const LeaveRecorder& leave = RecordLeaving();
    for (int key : kMelodyKeys[2])
        PlayKey(key);
    // The win stores the full melody, disables the keys, the reset button and the letter, and
    // holds input.
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kFinishedOpen);
    EXPECT_EQ(StoredEntered(), u"tqeport");
    EXPECT_FALSE(Organ().FindButton(0)->IsMouseEnabled());
    EXPECT_FALSE(game->GetResetButton()->IsMouseEnabled());
    EXPECT_FALSE(game->FindObject(kLetter)->IsMouseEnabled()) << "the letter waits behind its cover";
    EXPECT_TRUE(InputHeld());
    // The cover opens five seconds after the win, which came within the last key's frames.
    Tick(440);
    EXPECT_FALSE(game->FindObject(kLetter)->IsMouseEnabled()) << "the cover is still shut at 4.75 s at most";
    // 80 more frames make at least 5.2 s since the win, so the cover is open and both the letter
    // and the note take the mouse.
    Tick(80);
    EXPECT_TRUE(game->FindObject(kLetter)->IsMouseEnabled());
    EXPECT_TRUE(game->FindMotionCatcher("CATCHER_CU_NOTE")->IsMouseEnabled());
    Tick(300);
    EXPECT_FALSE(InputHeld()) << "the input comes back once the cover is open";

    // The note is clicked twice. The first click only plays the comic, and the second marks the
    // note read and disables its catcher.
    game->OnCloseUpCatcherAction(kNoteClick, true);
    EXPECT_NE(game->GetComic(), nullptr) << "the first click plays the comic";
    EXPECT_FALSE(Zuvo::GetSceneBool(u"IS_NOTE_READED", false));
    game->OnCloseUpCatcherAction(kNoteClick, true);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_NOTE_READED", false));
    EXPECT_FALSE(game->FindMotionCatcher("CATCHER_CU_NOTE")->IsMouseEnabled());
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kFinishedOpen) << "the letter is still to be taken";

    // With the note read, taking the letter makes the game solved and stores it. The leave follows
    // within 110 frames, not at once.
    game->OnItemTaken(game->FindObject(kLetter), u"CH2-LETTER-L");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(leave.count, 0);
    Tick(110);
    EXPECT_EQ(leave.count, 1);
}

TEST_F(NotreDameOrganTest, SkipShowsTheLastMelodySolvedAndWaitsForTheReward)
{
    EnterPlaying();
    const LeaveRecorder& leave = RecordLeaving();
    PlayKey(4);
    // The skip comes mid-attempt, after one key of level 0.
    game->Skip();
    Tick(20);
    // The last melody's lamps turn to the warm tint, before its silent replay runs over them.
    for (int lamp = 31; lamp <= 37; ++lamp) {
        EXPECT_GT(game->FindAnimSprite(Lamp(lamp))->color.alpha, 0) << lamp;
        EXPECT_LT(game->FindAnimSprite(Lamp(lamp))->color.blue, 255) << lamp;
    }
    // 100 frames after the skip, the game stands finished open on level 2 with "tqeport" in memory
    // and in the profile, as if the last melody had been played.
    Tick(80);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kFinishedOpen);
    EXPECT_EQ(Organ().GetCurrentLevel(), 2);
    EXPECT_EQ(Organ().GetEntered(), "tqeport");
    EXPECT_EQ(StoredEntered(), u"tqeport");
    EXPECT_EQ(Zuvo::GetSceneInt(u"currentLevel", -1), 2);
    EXPECT_FALSE(Organ().FindButton(4)->IsMouseEnabled());
    EXPECT_EQ(leave.count, 0) << "a kept-open game waits for its reward";
    // The cover opens five seconds after the skip.
    Tick(380);
    EXPECT_FALSE(game->FindObject(kLetter)->IsMouseEnabled()) << "the cover is still shut at 4.8 s";
    // 420 more frames reach 9 s. The cover is open, input is free and the game still waits in
    // finished open.
    Tick(420);
    EXPECT_TRUE(game->FindObject(kLetter)->IsMouseEnabled());
    EXPECT_FALSE(InputHeld());
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kFinishedOpen);
}

TEST_F(NotreDameOrganTest, AReplayFromTheExtrasLeavesAtTheWin)
{
    // In the replay slot the win leaves at once. "tqepor" needs only the final key 4 to become
    // "tqeport".
    Zuvo::Profile::GetInstance()->SetCurrentSlot(Zuvo::HoGameScene::kReplaySlot);
    EnterPlaying(2, u"tqepor");
    const LeaveRecorder& leave = RecordLeaving();
    PlayKey(4);
    // The leave comes within the winning key's 35 frames, with no cover or reward step.
    EXPECT_EQ(leave.count, 1);
}

TEST_F(NotreDameOrganTest, AFinishedGameShowsWhatIsLeftToTakeAndLeavesOnceSolved)
{
    struct Case {
        bool itemTaken;
        bool noteRead;
    };
    // Three saved finished-open states: nothing taken, only the letter taken, and only the note
    // read. Each runs on a cleared profile.
    for (const Case& left : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(std::to_string(left.itemTaken) + std::to_string(left.noteRead));
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kFinishedOpen);
        Zuvo::SetSceneInt(u"currentLevel", 2);
        Zuvo::SetGlobalString(kEntered, u"tqeport");
        Zuvo::SetSceneBool(u"IS_ITEM_TAKEN", left.itemTaken);
        Zuvo::SetSceneBool(u"IS_NOTE_READED", left.noteRead);
        Enter();
        // After 10 frames the letter and the note are offered only if still to be taken. The last
        // lamp stays lit and the keys stay disabled.
        Tick(10);
        EXPECT_EQ(game->FindObject(kLetter)->IsMouseEnabled(), !left.itemTaken);
        EXPECT_EQ(AlphaOf(kLetter) > 0, !left.itemTaken) << "a letter taken is not offered again";
        EXPECT_EQ(game->FindMotionCatcher("CATCHER_CU_NOTE")->IsMouseEnabled(), !left.noteRead);
        EXPECT_EQ(AlphaOf(kNotePaper) > 0, !left.noteRead);
        EXPECT_EQ(AlphaOf(Lamp(37)), 255);
        EXPECT_FALSE(Organ().FindButton(0)->IsMouseEnabled());
    }

    // Once stored as solved, the game entered again is expected to leave, holding input while it
    // does.
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kSolved);
    ExpectEnteredGameLeaves(25, [&] {
        EXPECT_TRUE(InputHeld());
    });
}

} // namespace

} // namespace notre_dame_organ_test
