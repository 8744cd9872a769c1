// The credits: the credit-text form split into title and columns, and the screen's blocks, scroll
// and exit.

#include "menus/CreditText.h"
#include "menus/CreditsScene.h"
#include "objects/TextML.h"
#include "scene/ShadowSceneWidget.h"
#include "objects/VertexAnimationManager.h"
#include "tests/menus/MenuTestSupport.h"

namespace {

using Zuvo::CreditText;

struct SplitCase {
    const char16_t* text;
    const char16_t* title;
    const char16_t* left;
    const char16_t* right;
};

TEST(CreditText, SplitsTitleAndColumns)
{
    const SplitCase cases[] = {
        {u"Art|Scenes Milo_Grant\nItems Nora\n", u"Art", u"Scenes\nItems\n", u"Milo Grant\nNora\n"},
        // Without "|": no title, the whole text is the body.
        {u"Alone Name\n", u"", u"Alone\n", u"Name\n"},
        // A line without a blank fills the left column only; the right gets an empty line.
        {u"T|Solo\nA B\n", u"T", u"Solo\nA\n", u"\nB\n"},
        // The last line without a line feed is not shown.
        {u"T|A B\nC D", u"T", u"A\n", u"B\n"},
        // An empty body shows nothing.
        {u"Title|", u"Title", u"", u""},
        // Underscores are blanks inside a column; the first real blank splits; further ones go.
        {u"T|Lead_Artist Ann_Lee  Smith\n", u"T", u"Lead Artist\n", u"Ann LeeSmith\n"},
        // With several "|" the title is between the last two and the body after the last.
        {u"a|b|Title|X Y\n", u"Title", u"X\n", u"Y\n"},
        {u"|Lead|\nBody\n", u"Lead", u"\nBody\n", u"\n\n"},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)).c_str());
        const CreditText credit = Zuvo::SplitCreditText(c.text);
        EXPECT_EQ(credit.title, c.title);
        EXPECT_EQ(credit.left, c.left);
        EXPECT_EQ(credit.right, c.right);
    }
    EXPECT_TRUE(Zuvo::SplitCreditText(u"Title|").IsEmpty());
    EXPECT_TRUE(Zuvo::SplitCreditText(u"Title|no line feed").IsEmpty());
    EXPECT_FALSE(Zuvo::SplitCreditText(u"|\n").IsEmpty());
}

class CreditsSceneTest : public menutest::MenuFixture {
protected:
    CreditsSceneTest() { animations.LoadAllGroups(); }
    void TearDown() override { EXPECT_TRUE(Boxes().empty()) << Boxes().front(); }
    Zuvo::CreditsScene* Open()
    {
        auto* credits = Show(new Zuvo::CreditsScene(&app));
        app.steps(5);
        return credits;
    }

    // The plants' animation, as start-up registers it.
    Zuvo::VertexAnimationManager animations;
};

TEST_F(CreditsSceneTest, BlocksAndLogosStandInTheColumnAndScrollUp)
{
    Zuvo::CreditsScene* credits = Open();
    EXPECT_EQ(credits->GetBlocks().size(), 23u);
    EXPECT_EQ(credits->GetLogos().size(), 6u);
    const auto* last = credits->GetBlocks().back();
    EXPECT_EQ(last->GetEntry(), 79);
    const float startY = last->y;
    EXPECT_NEAR(startY - credits->GetScroll()->y, 6278.0f, 0.5f);
    ASSERT_NE(last->GetTitle(), nullptr);
    EXPECT_EQ(last->GetTitle()->GetText(), u"Narrative designer");
    EXPECT_EQ(last->GetLeftColumn()->GetText(), u"Cyril North\n");
    EXPECT_EQ(last->GetRightColumn()->GetText(), u"\n");
    // The two columns stand either side of the middle, below the title.
    const auto* programmers = credits->GetBlocks()[6];
    EXPECT_EQ(programmers->GetEntry(), 60);
    EXPECT_EQ(programmers->GetLeftColumn()->GetText(), u"Engine\nGame\nTools\n");
    EXPECT_FLOAT_EQ(programmers->GetLeftColumn()->x - programmers->x, 315 - 640);
    EXPECT_FLOAT_EQ(programmers->GetRightColumn()->x - programmers->x, 965 - 640);
    EXPECT_GT(programmers->GetLeftColumn()->y, programmers->GetTitle()->y + 28);

    app.steps(100); // one second at 0.6 units per 1/100 s
    EXPECT_NEAR(startY - last->y, 60.0f, 2.0f);
    EXPECT_EQ(credits->GetLogos().front()->parent, credits->GetScroll());
}

TEST_F(CreditsSceneTest, TheExitButtonEndsTheCreditsAFewTenthsLater)
{
    Zuvo::CreditsScene* credits = Open();
    Click(credits, credits->GetExitButton());
    app.steps(20);
    EXPECT_NE(app.screenMode, Zuvo::TolvarenApp::kModeMainMenu);
    app.steps(20);
    EXPECT_EQ(app.screenMode, Zuvo::TolvarenApp::kModeMainMenu);
    EXPECT_TRUE(app.fadeNextScreen);
    EXPECT_EQ(credits->GetGuiLayerCount(), 3);
}

} // namespace
