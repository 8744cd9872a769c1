// The strategy guide: its file read into the contents and chapters, the book pages made of them,
// and the book itself over a scene (pages, links, arrows, screenshots, the page kept in the profile).

#include "app/ProfileVariables.h"
#include "app/UserAccounts.h"
#include "menus/guide/StrategicGuideMenu.h"
#include "menus/guide/StrategyGuide.h"
#include "resources/XMLParser.h"
#include "tests/menus/MenuTestSupport.h"

#include <string>

namespace {

using Zuvo::StrategicGuideMenu;
using Zuvo::StrategyGuide;

// Parses an in-memory XML text as a guide file. The open is checked with EXPECT, not ASSERT, so
// ReadStrategyGuide still runs and returns a guide even when the bytes fail to open.
StrategyGuide Read(const std::string& xml)
{
    Zuvo::XMLParser parser;
    EXPECT_TRUE(parser.OpenBytes(xml.data(), xml.size(), u"guide.xml"));
    return Zuvo::ReadStrategyGuide(parser);
}

// The sample covers each case the reader is tested on: two headings in the contents, a chapter of
// two pages whose first holds an image with source and position plus a bare image, an unknown
// element inside a chapter, and an element outside both toc and guide.
constexpr char kGuide[] = R"(<xml>
  <toc><h2>Contents</h2><ul><li>One</li><li>Two</li></ul><h2>Index</h2><ul><li>Three</li></ul></toc>
  <guide>
    <chapter><h2>First</h2>
      <page><img src="a.png" position="3"/><img/><ul><li>Go left</li><li>Take the key</li></ul></page>
      <page><ul><li>Open the door</li></ul></page>
    </chapter>
    <chapter><h2>Second</h2><page><ul><li>Done</li></ul></page><unknown><li>skipped</li></unknown></chapter>
  </guide>
  <other><h2>ignored</h2></other>
</xml>)";

TEST(StrategyGuideFile, ReadsContentsChaptersPagesImagesAndLines)
{
    const StrategyGuide guide = Read(kGuide);
    // A second heading replaces the title and adds an empty page; the entries stay on the first.
    EXPECT_EQ(guide.contents.title, u"Index");
    ASSERT_EQ(guide.contents.pages.size(), 2u);
    EXPECT_EQ(guide.contents.pages[0].lines, (std::vector<std::u16string>{u"One", u"Two", u"Three"}));
    EXPECT_TRUE(guide.contents.pages[1].lines.empty());

    // The heading inside the other element must not add a chapter, so only the two chapters of
    // guide count.
    ASSERT_EQ(guide.chapters.size(), 2u);
    EXPECT_EQ(guide.chapters[0].title, u"First");
    ASSERT_EQ(guide.chapters[0].pages.size(), 2u);
    const Zuvo::GuidePage& first = guide.chapters[0].pages[0];
    ASSERT_EQ(first.images.size(), 2u);
    EXPECT_EQ(first.images[0].source, u"a.png");
    EXPECT_EQ(first.images[0].position, 3);
    // An img with neither src nor position reads as the placeholder source "wrong file path" with
    // position -1.
    EXPECT_EQ(first.images[1].source, u"wrong file path");
    EXPECT_EQ(first.images[1].position, -1);
    EXPECT_EQ(first.lines, (std::vector<std::u16string>{u"Go left", u"Take the key"}));
    EXPECT_EQ(guide.chapters[0].pages[1].lines, std::vector<std::u16string>{u"Open the door"});
    EXPECT_EQ(guide.chapters[1].title, u"Second");
    // at(0) throws on a missing page instead of reading past the end; the item inside the unknown
    // element must not join the page's lines.
    EXPECT_EQ(guide.chapters[1].pages.at(0).lines, std::vector<std::u16string>{u"Done"});
}

TEST(StrategyGuideFile, EntriesBeforeAnyHeadingAndAMissingFileAreHandled)
{
    // Entries that come before any heading still get a page of their own, under an empty title.
    const StrategyGuide guide = Read("<xml><toc><ul><li>Early</li></ul></toc></xml>");
    EXPECT_EQ(guide.contents.title, u"");
    ASSERT_EQ(guide.contents.pages.size(), 1u);
    EXPECT_EQ(guide.contents.pages[0].lines, std::vector<std::u16string>{u"Early"});

    // After a failed load, GetStrategyGuide returns a guide with no chapters and no contents
    // pages.
    EXPECT_FALSE(Zuvo::LoadStrategyGuide(u"no/such/guide.xml"));
    EXPECT_TRUE(Zuvo::GetStrategyGuide().chapters.empty());
    EXPECT_TRUE(Zuvo::GetStrategyGuide().contents.pages.empty());
}

// The book over a plain scene, on the sample guide: contents, a chapter of two pages (the first with
// two screenshots) and a chapter of one page.
class StrategicGuideMenuTest : public menutest::MenuFixture {
protected:
    // Loads the shipped guide rather than kGuide and adds a user, because the book keeps its page
    // in the profile. Two steps let the new scene settle before any book opens.
    StrategicGuideMenuTest()
    {
        EXPECT_TRUE(Zuvo::LoadStrategyGuide(u"Res/guide/guide.xml"));
        EXPECT_TRUE(Zuvo::AddUser(u"Reader"));
        scene = AddScene();
        app.steps(2);
    }
    // Clears the current user so the next test starts with none selected.
    ~StrategicGuideMenuTest() override { Zuvo::CurrentUserIndex = -1; }

    // The book attaches to the scene on construction and is not deleted here. Thirty steps let its
    // opening finish before the checks.
    StrategicGuideMenu* Open()
    {
        auto* book = new StrategicGuideMenu(scene);
        app.steps(30);
        return book;
    }
    // Every text link now in the scene; the tests read these as the lines of the page shown.
    std::vector<StrategicGuideMenu::TextHyperLink*> Lines() const
    {
        return menutest::ObjectsOf<StrategicGuideMenu::TextHyperLink>(*scene);
    }

    Zuvo::XmlScene* scene = nullptr;
};

TEST_F(StrategicGuideMenuTest, TheBookIsTheContentsThenEveryPageOfEveryChapter)
{
    // BuildBook works from the loaded guide without opening the menu. It gives one contents page
    // first, then each page of each chapter, and every chapter page carries its chapter's title.
    const std::vector<StrategicGuideMenu::BookPage> book = StrategicGuideMenu::BuildBook();
    ASSERT_EQ(book.size(), 4u);
    EXPECT_EQ(book[0].title, u"Contents");
    EXPECT_EQ(book[0].lines.size(), 2u);
    EXPECT_EQ(book[1].title, u"Chapter 1: The street");
    EXPECT_EQ(book[1].pictures, (std::vector<std::u16string>{u"street1.png", u"street2.png"}));
    EXPECT_EQ(book[2].title, u"Chapter 1: The street");
    EXPECT_TRUE(book[2].pictures.empty());
    EXPECT_EQ(book[3].title, u"Chapter 2: The workshop");
}

TEST_F(StrategicGuideMenuTest, ContentsEntriesAreLinksToTheirChaptersAndOtherLinesAreNot)
{
    StrategicGuideMenu* book = Open();
    // Opening the book pauses the scene beneath it.
    EXPECT_TRUE(scene->IsPaused());
    EXPECT_EQ(book->GetCurrentPage(), 0);
    const auto contents = Lines();
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[0]->GetText(), u"Chapter 1: The street");
    // A link's target is an index into the book, so chapter 1 starts at 1, right after the
    // contents page.
    EXPECT_EQ(contents[0]->GetTargetPage(), 1);
    // The second chapter starts after the two pages of the first.
    EXPECT_EQ(contents[1]->GetTargetPage(), 3);

    Click(scene, contents[1]);
    app.steps(30);
    EXPECT_EQ(book->GetCurrentPage(), 3);
    // Moving to a page stores its index in the global SG_PAGE, which a later opening reads back.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"SG_PAGE", -1), 3);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->GetText(), u"> Search the workbench for the lost tools.");
    // Ordinary lines are TextHyperLink objects too, but target -1 marks them as leading to no
    // page.
    EXPECT_EQ(lines[0]->GetTargetPage(), -1);
}

TEST_F(StrategicGuideMenuTest, ArrowsStopAtTheEndsAndTheContentsButtonGoesBack)
{
    StrategicGuideMenu* book = Open();
    // On page 0 only the right arrow shows. After three right clicks the book is on page 3, its
    // last, where the right arrow is hidden and takes no mouse input.
    EXPECT_FALSE(book->GetLeftArrow()->visible);
    EXPECT_TRUE(book->GetRightArrow()->visible);
    for (int expected = 1; expected <= 3; ++expected) {
        Click(scene, book->GetRightArrow());
        app.steps(30);
        EXPECT_EQ(book->GetCurrentPage(), expected);
    }
    EXPECT_FALSE(book->GetRightArrow()->visible);
    EXPECT_FALSE(book->GetRightArrow()->IsMouseEnabled());
    EXPECT_TRUE(book->GetLeftArrow()->visible);
    Click(scene, book->GetLeftArrow());
    app.steps(30);
    EXPECT_EQ(book->GetCurrentPage(), 2);
    // The contents button returns to page 0 from an inner page.
    Click(scene, book->GetContentsButton());
    app.steps(30);
    EXPECT_EQ(book->GetCurrentPage(), 0);
}

TEST_F(StrategicGuideMenuTest, TextBesideScreenshotsIsNarrowAndFullWidthWithoutThem)
{
    StrategicGuideMenu* book = Open();
    // GoToPage jumps without a click; five steps are enough for the layout checks.
    book->GoToPage(1);
    app.steps(5);
    auto shots = menutest::ObjectsOf<StrategicGuideMenu::SpriteWithDeletingRes>(*scene);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_TRUE(shots[0]->HasPicture());
    // The two screenshots stack 96 units apart.
    EXPECT_NEAR(shots[1]->y - shots[0]->y, 96.0f, 0.01f);
    // Lines beside screenshots are narrowed to 500.805. Page 2 has no screenshots, so its lines
    // take the full 700.665.
    for (auto* line : Lines())
        EXPECT_NEAR(line->width, 500.805f, 0.01f) << "beside the screenshots";

    book->GoToPage(2);
    app.steps(5);
    EXPECT_TRUE(menutest::ObjectsOf<StrategicGuideMenu::SpriteWithDeletingRes>(*scene).empty());
    for (auto* line : Lines())
        EXPECT_NEAR(line->width, 700.665f, 0.01f);
}

TEST_F(StrategicGuideMenuTest, AScreenshotEnlargesAndAClickAnywhereShrinksIt)
{
    StrategicGuideMenu* book = Open();
    book->GoToPage(1);
    app.steps(30);
    // front() is the first of page 1's two screenshots, and its thumbnail place is kept for the
    // return.
    auto* shot = menutest::ObjectsOf<StrategicGuideMenu::SpriteWithDeletingRes>(*scene).front();
    const Zuvo::FPoint thumbnail{shot->x, shot->y};
    Click(scene, shot);
    app.steps(40);
    // Enlarged, the shot sits at x 640 with width 640, and its catcher takes clicks. A click
    // anywhere, here at (100, 700), returns it to its thumbnail place and width 153.6 and switches
    // the catcher off.
    EXPECT_FLOAT_EQ(shot->x, 640);
    EXPECT_FLOAT_EQ(shot->width, 640);
    EXPECT_TRUE(shot->GetCatcher()->IsMouseEnabled());
    ClickAt(scene, 100, 700, true);
    app.steps(40);
    EXPECT_FLOAT_EQ(shot->x, thumbnail.x);
    EXPECT_FLOAT_EQ(shot->y, thumbnail.y);
    EXPECT_NEAR(shot->width, 153.6f, 0.01f);
    EXPECT_FALSE(shot->GetCatcher()->IsMouseEnabled());
}

TEST_F(StrategicGuideMenuTest, ClosingAndOpeningAgainShowsThePageThatWasOpenAndAStalePageShowsTheContents)
{
    StrategicGuideMenu* book = Open();
    book->GoToPage(2);
    // No steps run between GoToPage(2) and the close, so page 2 must already be stored when the
    // close happens.
    Click(scene, book->GetCloseButton());
    app.steps(60);
    // After closing, the scene runs again, has no GUI layer left, and no book object remains in
    // it.
    EXPECT_FALSE(scene->IsPaused());
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
    EXPECT_EQ(menutest::FindObject<StrategicGuideMenu>(*scene), nullptr);
    // A new book opens on the stored page, 2.
    EXPECT_EQ(Open()->GetCurrentPage(), 2);

    // A page the book no longer has (a guide that shrank since).
    Zuvo::SetGlobalInt(u"SG_PAGE", 40);
    // A stored page past the book's last falls back to the contents, page 0.
    EXPECT_EQ(Open()->GetCurrentPage(), 0);
}

TEST_F(StrategicGuideMenuTest, ScreenshotNamesCannotLeaveTheirFolder)
{
    // A name with parent steps, an absolute path and a file that does not exist each give a sprite
    // with no picture that takes no mouse input.
    for (const char16_t* name : {u"../../Res/guide/screens/street1.png", u"/etc/passwd", u"missing.png"}) {
        auto* shot = new StrategicGuideMenu::SpriteWithDeletingRes(scene, name, 100, 100);
        EXPECT_FALSE(shot->HasPicture());
        EXPECT_FALSE(shot->IsMouseEnabled());
    }
}

} // namespace
