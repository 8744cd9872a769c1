// The remark strip: timing of reveal and hide, replacement of a pending remark, the band's height,
// and the refusal of a wrong item by game mode.

#include "hud/HardMode.h"
#include "hud/HoMsg.h"
#include "objects/TextML.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::HoMsg;

// Builds one remark strip on the fixture's scene for each test. It is never deleted here; the last
// test shows that resetting the scene leaves HoMsg::GetInstance() null.
class HoMsgTest : public hudtest::HudFixture {
protected:
    HoMsgTest()
    {
        strip = new HoMsg(scene.get());
        // Flushed at once, so objects queued while the strip was built are in place before the
        // first step of game time.
        scene->FlushQueues();
    }
    // Alpha of the band behind the text. Timing checks compare it with 0 or HoMsg::kStripAlpha,
    // never with values in between.
    int StripAlpha() const { return strip->color.alpha; }
    int TextAlpha() const { return strip->GetText()->color.alpha; }
    // The string the text object currently holds. It is read before and after hiding, because
    // hiding keeps the string.
    std::u16string Shown() const { return strip->GetText()->GetText(); }

    HoMsg* strip;
};

TEST_F(HoMsgTest, ARemarkFadesInAtOnceOrAfterAPositiveDelay)
{
    // A zero delay and a negative delay both reveal at once. The second pass shows the same remark
    // again over the one that is already visible.
    for (float delay : {0.0f, -1.0f}) {
        Zuvo::ShowRemark(u"BB_ONE", delay);
        EXPECT_EQ(Shown(), u"One remark");
        // 0.35 s is 35 steps of 10 ms, enough for both fades to reach full alpha.
        Run(0.35f);
        EXPECT_EQ(StripAlpha(), HoMsg::kStripAlpha) << delay;
        EXPECT_EQ(TextAlpha(), HoMsg::kTextAlpha) << delay;
    }
    // Shown while visible, with a delay: the old text goes at once, the band stays.
    Zuvo::ShowRemark(u"BB_TWO", 2.0f);
    // With a delay, the visible text drops to 0 at the moment of the call, while the band keeps
    // its alpha.
    EXPECT_EQ(TextAlpha(), 0);
    EXPECT_EQ(StripAlpha(), HoMsg::kStripAlpha);
    // After 1.9 s of the 2 s delay the text is still hidden. After 2.35 s in all, the reveal and
    // its fade are done.
    Run(1.9f);
    EXPECT_EQ(TextAlpha(), 0);
    Run(0.45f);
    EXPECT_EQ(TextAlpha(), HoMsg::kTextAlpha);
    EXPECT_EQ(Shown(), u"Another remark");
}

TEST_F(HoMsgTest, ASecondRemarkCancelsTheFirstOnesPendingReveal)
{
    // The reveal pending at 1.0 s is replaced by one at 0.5 s.
    Zuvo::ShowRemark(u"BB_ONE", 1.0f);
    Zuvo::ShowRemark(u"BB_TWO", 0.5f);
    // At 0.45 s neither reveal has started. At 0.85 s the second one has finished fading in.
    Run(0.45f);
    EXPECT_EQ(TextAlpha(), 0);
    Run(0.4f);
    EXPECT_EQ(Shown(), u"Another remark");
    EXPECT_EQ(TextAlpha(), HoMsg::kTextAlpha);
    // This runs to 1.35 s, past the first remark's 1.0 s, and its text must not come back.
    Run(0.5f); // past the first one's moment: it never comes
    EXPECT_EQ(Shown(), u"Another remark");
}

TEST_F(HoMsgTest, HideComesAfterAThirdOfASecondUnlessARemarkCancelsIt)
{
    Zuvo::ShowRemark(u"BB_ONE");
    Run(0.4f);
    // The remark has been fully shown for 0.4 s before the hide.
    Zuvo::HideRemark();
    // 0.2 s after the hide the band is still full. By 0.45 s the delay has passed and the fade-out
    // has ended.
    Run(0.2f);
    EXPECT_EQ(StripAlpha(), HoMsg::kStripAlpha);
    Run(0.25f);
    EXPECT_EQ(StripAlpha(), 0);
    EXPECT_EQ(TextAlpha(), 0);
    EXPECT_EQ(Shown(), u"One remark") << "the text keeps its string";

    Zuvo::ShowRemark(u"BB_ONE");
    Run(0.4f);
    Zuvo::HideRemark();
    // The new remark arrives 0.1 s into the hide delay, so the hide never runs and both alphas end
    // full after 1 s.
    Run(0.1f);
    Zuvo::ShowRemark(u"BB_TWO");
    Run(1.0f);
    EXPECT_EQ(StripAlpha(), HoMsg::kStripAlpha);
    EXPECT_EQ(TextAlpha(), HoMsg::kTextAlpha);
}

TEST_F(HoMsgTest, TheBandGrowsDownwardsWithTheText)
{
    Zuvo::ShowRemark(u"BB_ONE");
    // The band is the text height plus 10.
    const float height = strip->GetText()->GetTextHeight() + 10.0f;
    EXPECT_FLOAT_EQ(strip->height, height);
    // With y at half the height, the band's top edge sits at 0, so a taller text pushes only the
    // lower edge down.
    EXPECT_FLOAT_EQ(strip->y, height / 2);
    EXPECT_FLOAT_EQ(strip->y - strip->height / 2, 0.0f);
}

TEST_F(HoMsgTest, AWrongItemIsRefusedInTheCallersWordsOnlyInCasualMode)
{
    // Keys that ShowWrongItemRemark draws from outside casual mode.
    const std::set<std::u16string> generic = {u"NO_CASUAL_WRONG_ITEM2", u"CLICK_HINT_WRONG_ITEM3",
                                              u"NO_CASUAL_WRONG_ITEM4"};
    // The pool for ShowWrongItemRemarkVaried, four NO_CASUAL keys and one CLICK_HINT key,
    // overlapping the generic pool.
    const std::set<std::u16string> varied = {u"NO_CASUAL_WRONG_ITEM1", u"NO_CASUAL_WRONG_ITEM2",
                                             u"NO_CASUAL_WRONG_ITEM3", u"NO_CASUAL_WRONG_ITEM4",
                                             u"CLICK_HINT_WRONG_ITEM1"};
    // In casual mode both calls show the caller's own key.
    Zuvo::SetHardMode(Zuvo::kCasualMode);
    Zuvo::ShowWrongItemRemark(u"BB_ONE");
    EXPECT_EQ(strip->GetText()->textKey, u"BB_ONE");
    Zuvo::ShowWrongItemRemarkVaried(u"BB_TWO");
    EXPECT_EQ(strip->GetText()->textKey, u"BB_TWO");
    for (int mode : {Zuvo::kAdvancedMode, Zuvo::kHardcoreMode}) {
        Zuvo::SetHardMode(mode);
        std::set<std::u16string> seen;
        std::set<std::u16string> seenVaried;
        // The sets must equal the pools exactly, so the 60 draws per mode must reach every key of
        // each pool and no key outside it.
        for (int i = 0; i < 60; ++i) {
            Zuvo::ShowWrongItemRemark(u"BB_ONE");
            seen.insert(strip->GetText()->textKey);
            Zuvo::ShowWrongItemRemarkVaried(u"BB_ONE");
            seenVaried.insert(strip->GetText()->textKey);
        }
        EXPECT_EQ(seen, generic) << mode;
        EXPECT_EQ(seenVaried, varied) << mode;
    }
}

TEST_F(HoMsgTest, WithoutAStripTheFunctionsDoNothing)
{
    // Destroying the scene removes the strip. The calls below must then return without touching
    // anything.
    scene.reset();
    EXPECT_EQ(HoMsg::GetInstance(), nullptr);
    Zuvo::ShowRemark(u"BB_ONE");
    Zuvo::HideRemark();
}

} // namespace
