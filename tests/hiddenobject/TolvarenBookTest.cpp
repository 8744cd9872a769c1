// The recipe book of the mixing device: one page per known recipe in index order, the front page
// white above grey ones, a click on it sending it to the back of the stack; a single page only
// answers with a remark, and without a known recipe the book does not open.

#include "tests/hiddenobject/TolvarenBoxFixture.h"

#include "objects/AnimSprite.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::AnimSprite;
using Zuvo::TolvarenBox;

// The book is opened in mixing mode, whose first visit leaves the input alone.
class TolvarenBookTest : public devicetest::TolvarenBoxFixture {
protected:
    // OpenBook clicks the device's close-up catcher, flushes the queues so the close-up is built,
    // and runs 0.01 s. The fixture's Run turns that into lround(0.01 × 100) = 1 step.
    void OpenBook()
    {
        Zuvo::MotionCatcher* opener = device->FindMotionCatcher("CATCHER_CLOSEUP_NOTE");
        // An ASSERT here leaves only OpenBook, so the tests check GetCurrentCloseUp again
        // themselves.
        ASSERT_NE(opener, nullptr);
        opener->OnClickAction(true);
        device->FlushQueues();
        Run(0.01f);
    }
    // Recipes are counted from zero, but page ids from one with two digits: recipe 4 gives
    // "TOLVAREN-BOX-Recept_recept-05".
    AnimSprite* Page(int recipe) const
    {
        const std::string id = Zuvo::StrFormat("TOLVAREN-BOX-Recept_recept-%.2d", recipe + 1);
        return device->GetCurrentCloseUp()->FindAnimSprite(id);
    }
    Zuvo::BaseGameObj* Line(int number) const
    {
        return device->GetCurrentCloseUp()->FindObject("TEXT_" + std::to_string(number) + "_f");
    }
    // The id is sent exactly as the book's description spells it, "CATHCER_NEXT_PAGE".
    void ClickPage() { device->OnCloseUpCatcherAction("CATHCER_NEXT_PAGE", true); }
    std::vector<AnimSprite*> Pages(std::initializer_list<int> recipes) const
    {
        std::vector<AnimSprite*> pages;
        for (int recipe : recipes)
            pages.push_back(Page(recipe));
        return pages;
    }
    // Stack copies the device's page order at this moment, with the front page first.
    std::vector<AnimSprite*> Stack() const { return {device->GetBookPages().begin(), device->GetBookPages().end()}; }
};

TEST_F(TolvarenBookTest, ThreeTurnsBringTheFirstPageBackOnTop)
{
    // The recipes are found out of order so that the sorted stack proves the book orders pages by
    // index.
    for (int recipe : {4, 1, 6})
        FindRecipe(recipe);
    Load(true);
    OpenBook();
    ASSERT_NE(device->GetCurrentCloseUp(), nullptr);
    EXPECT_EQ(Stack(), Pages({1, 4, 6})) << "index order";
    EXPECT_EQ(Page(0)->color.alpha, 0) << "an unknown recipe's page is not shown";
    // Depth keys nest: the front page's lines lie above that page, and the page lies above the
    // lines of the page behind it.
    EXPECT_GT(Line(32)->depthKey, Page(1)->depthKey) << "the front page's lines over it";
    EXPECT_GT(Page(1)->depthKey, Line(17)->depthKey) << "the front page over the next page's lines";
    EXPECT_EQ(Line(32)->parent, Page(1));
    EXPECT_EQ(Line(1)->parent, nullptr);

    // Each click sends the front page to the back: {1,4,6} becomes {4,6,1}, then {6,1,4}, then
    // {1,4,6} again.
    const std::vector<std::vector<AnimSprite*>> expected = {Pages({4, 6, 1}), Pages({6, 1, 4}), Pages({1, 4, 6})};
    for (const std::vector<AnimSprite*>& stack : expected) {
        ClickPage();
        // The stack is already reordered at the click, while a GUI layer blocks further clicks
        // until the turn ends.
        EXPECT_EQ(device->GetGuiLayerCount(), 1) << "no clicks during a turn";
        EXPECT_EQ(Stack(), stack);
        Run(0.5f);
        EXPECT_EQ(device->GetGuiLayerCount(), 1);
        // 0.5 s plus 0.51 s gives 50 + 51 = 101 steps of 10 ms, just past the one-second turn.
        Run(0.51f);
        EXPECT_EQ(device->GetGuiLayerCount(), 0) << "the turn takes one second";
        const AnimSprite* front = stack.front();
        EXPECT_EQ(front->color.red, 255);
        EXPECT_EQ(stack.back()->color.red, 150) << "pages below are grey";
        const Zuvo::MotionCatcher* next = device->GetCurrentCloseUp()->FindMotionCatcher("CATHCER_NEXT_PAGE");
        EXPECT_FLOAT_EQ(next->x, front->x) << "the page catcher covers the top page";
        EXPECT_FLOAT_EQ(next->y, front->y);
    }
    // 330 is the y given to every page in the book's description, so the turned page has returned
    // to its place.
    EXPECT_NEAR(Page(4)->y, 330.0f, 1.0f) << "a turned page is back in its place";

    // Closing the book close-up empties the device's page list.
    device->OnCloseUpClosed(TolvarenBox::kBookCloseUp);
    EXPECT_TRUE(device->GetBookPages().empty());
}

// With one page a click locks nothing and leaves the stack and the white front page as they were.
TEST_F(TolvarenBookTest, ASinglePageOnlyAnswers)
{
    FindRecipe(2);
    Load(true);
    OpenBook();
    ASSERT_EQ(Stack(), Pages({2}));
    EXPECT_EQ(Page(2)->color.red, 255);
    ClickPage();
    EXPECT_EQ(device->GetGuiLayerCount(), 0);
    EXPECT_EQ(Stack(), Pages({2}));
}

TEST_F(TolvarenBookTest, WithoutAKnownRecipeTheBookCannotBeOpened)
{
    // Load() without an argument gives locked mode, and no recipe is found yet.
    Load();
    EXPECT_TRUE(device->FindMotionCatcher("CATCHER_CLOSEUP_NOTE")->IsDisabled());
    EXPECT_TRUE(device->FindMotionCatcher("CATHCER_CLICK_OPEN_NOTE")->IsDisabled()) << "the belt is always open";
    FindRecipe(0);
    // Each Load builds a new device, so the recipe found in between enables the book catcher.
    Load();
    EXPECT_FALSE(device->FindMotionCatcher("CATCHER_CLOSEUP_NOTE")->IsDisabled());
}

} // namespace
