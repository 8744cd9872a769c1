// The developer hint viewer as a location keeps it up to date, in the real game's street on the
// sample data: the viewer hears of every close-up that opens or closes, and is refreshed by a hint
// that found something, not by one that found nothing.

#include "app/TextTools.h"
#include "hud/devtools/HintCheatViewBase.h"
#include "scene/KeySceneBase.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WalkthroughRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hintviewerhookstest {

// Notes the close-up it is told of and each refresh, which asks it for its objectives.
class RecordingViewer : public Zuvo::HintCheatViewBase {
public:
    explicit RecordingViewer(Zuvo::ZuvoScene* scene) : HintCheatViewBase(scene) { scene->AddToRender(this, 3); }

    void GetLastHint(Zuvo::HintObjInfo& last) override { last.id = -1; }
    void GetHints(std::vector<Zuvo::HintObjInfo>&) override { refreshedWith.push_back(openCloseUpId); }
    void StyleLabel(Zuvo::Text*) override {}
    Zuvo::FPoint GetPointTowards(const std::u16string&) override { return {}; }

    // The open close-up at each refresh.
    std::vector<std::u16string> refreshedWith;
};

class HintViewerHooksTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harness.StartError().empty()) << harness.StartError(); }

    std::string RunScript(const std::string& script)
    {
        return testsupport::RunScriptSteps(harness, script, output.str(), "viewer.walk");
    }

    testsupport::GameHarness harness{testsupport::ProgramDir(), 1};
    testsupport::TempDir output;
};

TEST_F(HintViewerHooksTest, TheStreetTellsItsViewerOfCloseUpsAndRefreshesItAfterAFoundHint)
{
    ASSERT_EQ(RunScript("go CH1-StreetNew\nwait 2\nclick TT_NO\nwait 1\n"), "");
    auto* street = dynamic_cast<Zuvo::KeySceneBase*>(harness.CurrentScene());
    ASSERT_NE(street, nullptr);
    auto* viewer = new RecordingViewer(street);
    street->SetHintViewer(viewer);

    ASSERT_EQ(RunScript("click CATCHER_CLOSEUP_DOOR\nwait 1\n"), "");
    const std::u16string door = Zuvo::WidenString(street->GetOpenCloseUpId());
    ASSERT_FALSE(door.empty());
    EXPECT_EQ(viewer->refreshedWith, (std::vector<std::u16string>{door}));
    // Without Gaston's key nothing in the door's close-up is to be done: the hint finds nothing.
    ASSERT_EQ(RunScript("wait 35\nclick HINT_BUTTON\nwait 1\nexpect remark TT_HINT_CLOSE_UP_NONE\n"), "");
    EXPECT_EQ(viewer->refreshedWith.size(), 1u);
    // A click on the veil beside the close-up closes it.
    ASSERT_EQ(RunScript("click CH1-Street_mg-patch_f\nwait 1\n"), "");
    EXPECT_EQ(viewer->refreshedWith, (std::vector<std::u16string>{door, u""}));

    // In the street Gaston is to give the key.
    ASSERT_EQ(RunScript("click HINT_BUTTON\nwait 2\nexpect hint CATHCER_CHARACTER\n"), "");
    EXPECT_EQ(viewer->refreshedWith, (std::vector<std::u16string>{door, u"", u""}));
}

} // namespace hintviewerhookstest
