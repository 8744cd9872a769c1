// The library rebuilt from its profile keys: each row loads the library over a scene folder of its
// ids with some keys set, then checks which catchers take clicks and which pictures show, in the
// library and in the book's, the case's and the model's close-ups; then the book mini-game's
// passage, and the end of the note's comic in either order with the bookmark.

#include "app/ProfileVariables.h"
#include "locations/chapter2/CH2_Library.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace library_state_test {

namespace {

using Zuvo::CH2_Library;
using scenetest::LocationCloseUpStateRow;
using scenetest::LocationKeys;
using scenetest::LocationStateRow;

constexpr char kKey[] = "CH2-Library";
constexpr char kBook[] = "CH2-Library-MoliereBookCU";
// The note's close-up opens from inside the book's close-up, through
// CATCHER_CU_MOLIEREBOOK_CU_NOTES.
constexpr char kNote[] = "CH2-Library-MoliereBookCUnote";
constexpr char kCase[] = "CH2-Library-ParisHistoryCU";
constexpr char kModel[] = "CH2-Library-VersaillesModelCU";
// Both items are PickUpObj entries, the bookmark in the book and the letter in the case, whose
// pointer flag the pick-up test reads.
constexpr char kBookmark[] = "inv_CH2-BOOKMARK_o";
constexpr char kLetterE[] = "inv_CH2-LETTER-E_o";
// A UTF-16 constant because it serves as a profile key and also goes straight to SetGlobalInt in
// the passage test.
constexpr char16_t kGameState[] = u"CH2-Library-BookMG_GAME_STATE";
// At the 10 ms per frame of Tick, 200 frames make two seconds, after which the comic test checks
// what has closed.
constexpr int kTwoSecondsOfFrames = 200;

// The library's pictures that its keys hide.
constexpr const char* kClosedBook = "CH2-Library_close-book-patch_f";
constexpr const char* kBookmarkPatch = "CH2-Library_bookmark-patch_f";
constexpr const char* kNotePatch = "CH2-Library_note-paper-patch_f";
constexpr const char* kCover = "CH2-Library_close-cover-patch_f";
constexpr const char* kLetterPatch = "CH2-Library_letter-e-patch_f";
// The shore's towerless patch; the model close-up's tower gaps and grate ids come from
// CH2_Library's own constants.
constexpr const char* kModelWithoutTowers = "CH2-Library_close-castle-patch_f";
constexpr const char* kOpenerPatch = "CH2-Library_opener-card-box-patch_f";

// Writes the library's catchers and pictures and the book's, note's, case's and model's close-ups,
// so every load builds objects under the ids the tests name.
class LibraryStateTest : public scenetest::LocationStateFixture<CH2_Library> {
protected:
    LibraryStateTest() : LocationStateFixture(kKey, "CH2-PalaceHall")
    {
        // Static, so the c_str() pointers put into the element lists below stay valid past the
        // constructor.
        static const std::string book = scenetest::CloseUpOpener(kBook);
        static const std::string glassCase = scenetest::CloseUpOpener(kCase);
        static const std::string model = scenetest::CloseUpOpener(kModel);
        static const std::string note = scenetest::CloseUpOpener(kNote);
        std::vector<scenetest::LocationElement> library{
            {"CatcherClick", "CATCHER_BOOKS", ""},
            {"CatcherCloseUp", "CATCHER_CU_MOLIEREBOOK", book.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_PARISHISTORY", glassCase.c_str()},
            {"CatcherCloseUp", "CATCHER_CU_VERSAILLESMODEL", model.c_str()},
            {"CatcherTeleport", "CATHCER_TELEPORT_MG", " sceneId=\"CH2-Library-BookMG\""},
        };
        // Every key-driven library picture is written with no extra attributes.
        for (const char* picture :
             {kClosedBook, kBookmarkPatch, kNotePatch, kCover, kLetterPatch, kModelWithoutTowers, kOpenerPatch})
            library.push_back({"Picture", picture, ""});
        WriteLocation(library);
        // The book close-up holds both catchers, the note's close-up catcher, four pictures and
        // the bookmark, all of which the book rows and the comic test check.
        WriteCloseUp(kBook, {{"CatcherClick", "CATHCER_MOLIEREBOOK_CLICK", ""},
                             {"CatcherClick", "CATHCER_MOLIEREBOOK_CLICK_OPEN_COMIX", ""},
                             {"CatcherCloseUp", "CATCHER_CU_MOLIEREBOOK_CU_NOTES", note.c_str()},
                             {"Picture", "CH2-Library-MoliereBookCU_note-paper_f", ""},
                             {"Picture", "TEXT_1", ""},
                             {"Picture", "CH2-Library-MoliereBookCU_localization-patch_f", ""},
                             {"Picture", "CH2-Library-MoliereBookCU_close-book-patch_f", ""},
                             {"PickUpObj", kBookmark, ""}});
        WriteCloseUp(kNote, {{"Picture", "CH2-Library-MoliereBookCUnote_note_f", ""}});
        WriteCloseUp(kCase, {{"CatcherClick", "CATHCER_PARISHISTORY_CLICK", ""},
                             {"CatcherClick", "CATCHER_CU_PARISHISTORY_CU_NOTES", ""},
                             {"Picture", "CH2-Library-ParisHistoryCU_close-cover_f", ""},
                             {"PickUpObj", kLetterE, ""}});
        // The tower gaps and grate are written under the class's constants, so the location finds
        // them by the same ids the tests use.
        WriteCloseUp(kModel, {{"CatcherClick", "CATHCER_VERSAILLESMODEL_CU_CLICK", ""},
                              {"CatcherClick", "CATHCER_VERSAILLESMODEL_CU_ITEM_TAKE", ""},
                              {"Picture", CH2_Library::kTowerGaps[0], ""},
                              {"Picture", CH2_Library::kTowerGaps[1], ""},
                              {"Picture", CH2_Library::kGrate, ""}});
    }

    // Frames of 10 ms, as the frame loop runs them.
    void Tick(int frames)
    {
        // Each frame runs both updates, the second with a step of 1.0.
        for (int i = 0; i < frames; ++i) {
            location->Update();
            location->UpdateF(1.0f);
        }
        // The queues are flushed once, after the last frame, so queued actions have run before the
        // caller checks.
        location->FlushQueues();
    }

    // Reads whether an object in the open close-up takes the pointer; callers open a close-up
    // first.
    bool TakesThePointer(const char* id) const
    {
        const Zuvo::BaseGameObj* object = location->GetCurrentCloseUp()->FindObject(id);
        // A missing id is reported by name and then answers false.
        EXPECT_NE(object, nullptr) << id;
        return object && object->mouseEnabled;
    }
};

// The note read needs both the comic's flag and the read flag on an opened book; the half-set book
// row shows the comic's flag alone leaves the note paper shown.
const LocationKeys kBookOpened{{}, {u"isBookOpened"}, {}, {}};
const LocationKeys kNoteRead = With(kBookOpened, {{}, {u"isNoteInBookComixPlayed", u"isNoteInBookReaded"}, {}, {}});

// Rows follow the same six fields as the lake's. In the half-set row, the note read and the
// bookmark taken without isBookOpened still show the closed book and both patches, so the opened
// flag gates the other two. parisState and modelState step 0, 1, 2, and game state 1 shuts the
// mini-game's passage while 0 leaves it open.
const LocationStateRow kStates[] = {
    {"a first visit",
     {},
     {"CATCHER_BOOKS", "CATCHER_CU_MOLIEREBOOK", "CATCHER_CU_PARISHISTORY", "CATCHER_CU_VERSAILLESMODEL",
      "CATHCER_TELEPORT_MG"},
     {},
     {kClosedBook, kBookmarkPatch, kNotePatch, kCover, kLetterPatch, kModelWithoutTowers, kOpenerPatch},
     {}},
    {"the book open", kBookOpened, {"CATCHER_CU_MOLIEREBOOK"}, {}, {kBookmarkPatch, kNotePatch}, {kClosedBook}},
    {"the bookmark taken, the note unread",
     With(kBookOpened, {{}, {u"isItemInBookTaken"}, {}, {}}),
     {"CATCHER_CU_MOLIEREBOOK"},
     {},
     {kNotePatch},
     {kClosedBook, kBookmarkPatch}},
    {"the note read, the bookmark still in the book",
     kNoteRead,
     {"CATCHER_CU_MOLIEREBOOK"},
     {},
     {kBookmarkPatch},
     {kClosedBook, kNotePatch}},
    {"the book done with",
     With(kNoteRead, {{}, {u"isItemInBookTaken"}, {}, {}}),
     {},
     {"CATCHER_CU_MOLIEREBOOK"},
     {},
     {kClosedBook, kBookmarkPatch, kNotePatch}},
    {"half set: the note marked read in a book never opened",
     {{}, {u"isNoteInBookReaded", u"isItemInBookTaken"}, {}, {}},
     {"CATCHER_CU_MOLIEREBOOK"},
     {},
     {kClosedBook, kBookmarkPatch, kNotePatch},
     {}},
    {"the case open", {{{u"parisState", 1}}, {}, {}, {}}, {"CATCHER_CU_PARISHISTORY"}, {}, {kLetterPatch}, {kCover}},
    {"the letter E taken", {{{u"parisState", 2}}, {}, {}, {}}, {"CATCHER_CU_PARISHISTORY"}, {}, {}, {kCover, kLetterPatch}},
    {"the towers in", {{{u"modelState", 1}}, {}, {}, {}}, {"CATCHER_CU_VERSAILLESMODEL"}, {}, {kOpenerPatch},
     {kModelWithoutTowers}},
    {"the opener taken",
     {{{u"modelState", 2}}, {}, {}, {}},
     {},
     {"CATCHER_CU_VERSAILLESMODEL"},
     {},
     {kModelWithoutTowers, kOpenerPatch}},
    {"the book mini-game solved", {{}, {}, {{kGameState, 1}}, {}}, {"CATCHER_BOOKS"}, {"CATHCER_TELEPORT_MG"}, {}, {}},
    {"the book mini-game in play", {{}, {}, {{kGameState, 0}}, {}}, {"CATHCER_TELEPORT_MG"}, {}, {}, {}},
};

TEST_F(LibraryStateTest, EachLoadShowsTheLibraryAsItsKeysSay)
{
    ExpectRows(kStates);
}

TEST_F(LibraryStateTest, TheCloseUpsShowTheirStepsDoneAndToDo)
{
    const char* comic = "CATHCER_MOLIEREBOOK_CLICK_OPEN_COMIX";
    const char* openBook = "CATHCER_MOLIEREBOOK_CLICK";
    const char* noteOpener = "CATCHER_CU_MOLIEREBOOK_CU_NOTES";
    const char* cover = "CH2-Library-MoliereBookCU_close-book-patch_f";
    const char* title = "CH2-Library-MoliereBookCU_localization-patch_f";
    const char* notePaper = "CH2-Library-MoliereBookCU_note-paper_f";
    // In the half-set book row the comic catcher and the book catcher are off, yet the note paper
    // still shows and the cover stays hidden.
    const LocationCloseUpStateRow rows[] = {
        {"the book closed", {}, {}, kBook, {{openBook}, {comic, noteOpener}, {cover, title, notePaper, "TEXT_1"}, {}}},
        {"the book open", kBookOpened, {}, kBook, {{comic}, {openBook, noteOpener}, {notePaper, "TEXT_1"}, {cover, title}}},
        {"the note read", kNoteRead, {}, kBook, {{}, {comic, openBook, noteOpener}, {}, {notePaper, "TEXT_1", cover}}},
        {"half set: the comic seen, the note not marked read",
         With(kBookOpened, {{}, {u"isNoteInBookComixPlayed"}, {}, {}}),
         {},
         kBook,
         {{}, {comic, openBook}, {notePaper}, {cover}}},
        {"the case closed",
         {},
         {},
         kCase,
         {{"CATHCER_PARISHISTORY_CLICK"}, {"CATCHER_CU_PARISHISTORY_CU_NOTES"}, {"CH2-Library-ParisHistoryCU_close-cover_f"}, {}}},
        {"the case open",
         {{{u"parisState", 1}}, {}, {}, {}},
         {},
         kCase,
         {{"CATCHER_CU_PARISHISTORY_CU_NOTES"}, {"CATHCER_PARISHISTORY_CLICK"}, {}, {"CH2-Library-ParisHistoryCU_close-cover_f"}}},
        {"the towers missing",
         {},
         {},
         kModel,
         {{"CATHCER_VERSAILLESMODEL_CU_CLICK"}, {"CATHCER_VERSAILLESMODEL_CU_ITEM_TAKE"}, {CH2_Library::kTowerGaps[0], CH2_Library::kTowerGaps[1]}, {}}},
        {"the towers in",
         {{{u"modelState", 1}}, {}, {}, {}},
         {},
         kModel,
         {{"CATHCER_VERSAILLESMODEL_CU_ITEM_TAKE"}, {"CATHCER_VERSAILLESMODEL_CU_CLICK"}, {}, {CH2_Library::kTowerGaps[0], CH2_Library::kTowerGaps[1]}}},
    };
    ExpectCloseUpRows(rows);
}

// An item is offered only when its object's mouseEnabled is set, which depends on the book being
// opened or parisState reaching 1.
TEST_F(LibraryStateTest, ThePickUpsWaitUntilTheBookAndTheCaseAreOpen)
{
    struct Case {
        const char* name;
        LocationKeys keys;
        const char* closeUp;
        const char* item;
        bool offered;
    };
    const Case cases[] = {
        {"the bookmark in the closed book", {}, kBook, kBookmark, false},
        {"the bookmark in the open book", kBookOpened, kBook, kBookmark, true},
        {"the letter behind the glass", {}, kCase, kLetterE, false},
        {"the letter in the open case", {{{u"parisState", 1}}, {}, {}, {}}, kCase, kLetterE, true},
    };
    // Each case writes its own keys and reloads, so no case inherits the last one's state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteKeys(c.keys);
        Load();
        Open(c.closeUp);
        EXPECT_EQ(TakesThePointer(c.item), c.offered);
    }
}

TEST_F(LibraryStateTest, TheGrateStandsAsideOnceTheTowersAreIn)
{
    WriteKeys({});
    Load();
    const Zuvo::BaseGameObj* grate = Open(kModel)->FindObject(CH2_Library::kGrate);
    ASSERT_NE(grate, nullptr);
    // Before the towers the grate sits somewhere other than the aside position; one differing
    // coordinate is enough.
    EXPECT_FALSE(grate->x == CH2_Library::kGrateAsideX && grate->y == CH2_Library::kGrateAsideY);

    // modelState 1, the towers in, moves the grate to exactly the aside coordinates at load.
    WriteKeys({{{u"modelState", 1}}, {}, {}, {}});
    Load();
    grate = Open(kModel)->FindObject(CH2_Library::kGrate);
    EXPECT_FLOAT_EQ(grate->x, CH2_Library::kGrateAsideX);
    EXPECT_FLOAT_EQ(grate->y, CH2_Library::kGrateAsideY);
}

// A close-up whose work is done closes as soon as it is opened, leaving no open close-up id.
TEST_F(LibraryStateTest, AFinishedBookOrModelClosesItsCloseUpAtOnce)
{
    struct Case {
        const char* name;
        LocationKeys keys;
        const char* closeUp;
    };
    const Case cases[] = {
        {"the book done with", With(kNoteRead, {{}, {u"isItemInBookTaken"}, {}, {}}), kBook},
        {"the opener taken", {{{u"modelState", 2}}, {}, {}, {}}, kModel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteKeys(c.keys);
        Load();
        Open(c.closeUp);
        EXPECT_EQ(location->GetOpenCloseUpId(), "");
    }
}

TEST_F(LibraryStateTest, TheBookGamesOtherEndStatesLeaveThePassageAsItWas)
{
    // A load with the game state at 1 closes the passage and logs the win.
    WriteKeys({{}, {}, {{kGameState, 1}}, {}});
    Load();
    EXPECT_FALSE(Enabled("CATHCER_TELEPORT_MG"));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"CH2-Library-BookMG_log_GAME_WIN", false));
    // States 3 and 4 are applied through ApplyBookGamePassage without a reload, and each leaves
    // the passage shut.
    for (int state : {3, 4}) {
        Zuvo::SetGlobalInt(kGameState, state);
        location->ApplyBookGamePassage();
        EXPECT_FALSE(Enabled("CATHCER_TELEPORT_MG")) << state;
    }
    // Back at 0 the same call opens the passage, so of the states tried here only 0 leaves it
    // open.
    Zuvo::SetGlobalInt(kGameState, 0);
    location->ApplyBookGamePassage();
    EXPECT_TRUE(Enabled("CATHCER_TELEPORT_MG"));
}

// The comic's end reads the note and shows it in its own close-up for a moment; the book closes for
// good only when the bookmark is gone too, whichever came first.
TEST_F(LibraryStateTest, TheComicsEndClosesTheBookOnlyAfterTheBookmark)
{
    struct Case {
        const char* name;
        LocationKeys keys;
        const char* openAfter;
        bool bookReachable;
    };
    // With the bookmark still present the book close-up stays open and reachable; with it already
    // taken, the comic's end closes everything and the book catcher goes off.
    const Case cases[] = {
        {"the bookmark still in the book", kBookOpened, kBook, true},
        {"the bookmark taken first", With(kBookOpened, {{}, {u"isItemInBookTaken"}, {}, {}}), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteKeys(c.keys);
        Load();
        Open(kBook);
        // The comic's end is driven directly through OnMonologEnd with the class's comic id, then
        // the queues are flushed.
        location->OnMonologEnd(CH2_Library::kComicMonolog);
        location->FlushQueues();
        EXPECT_TRUE(Zuvo::GetSceneBool(u"isNoteInBookReaded", false));
        EXPECT_TRUE(Zuvo::GetSceneBool(u"isNoteInBookComixPlayed", false));
        // The comic's end also sets the journal entry to 1.
        EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_36", 0), 1);
        // The note's close-up opened over the book and already left the stack, to close shortly.
        EXPECT_EQ(location->GetOpenCloseUpId(), c.openAfter);
        EXPECT_EQ(Enabled("CATCHER_CU_MOLIEREBOOK"), c.bookReachable);
        // Two seconds of frames give the note's close-up time to close.
        Tick(kTwoSecondsOfFrames);
        EXPECT_FALSE(Shown(kNotePatch));
        // One close-up, the book, stays open only when the bookmark is still to be taken;
        // otherwise none remain.
        EXPECT_EQ(location->GetOpenCloseUps().size(), c.bookReachable ? 1u : 0u);
        if (c.bookReachable) {
            // The bookmark stays takeable in the book still open after the comic.
            EXPECT_TRUE(TakesThePointer(kBookmark));
        }
    }
}

} // namespace

} // namespace library_state_test
