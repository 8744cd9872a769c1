// The boxes of one piece of work shown as one: a single box as it came, several as one "Error" box
// that lists each text once in the order they came, nested batches shown by the outermost, and
// no batch open: every box at once.

#include "app/KMiscTools.h"
#include "app/MessageBoxBatch.h"
#include "platform/MessageBoxService.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Shown = std::vector<std::pair<std::string, std::string>>;

class MessageBoxBatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::MessageBoxService::clearRecorded();
    }
    void TearDown() override { platform::MessageBoxService::clearRecorded(); }

    static Shown shown()
    {
        Shown boxes;
        for (const platform::RecordedMessageBox& box : platform::MessageBoxService::recorded())
            boxes.emplace_back(box.caption, box.text);
        return boxes;
    }
};

TEST_F(MessageBoxBatchTest, SeveralBoxesBecomeOneListAndTheOuterBatchShowsIt)
{
    {
        const Zuvo::MessageBoxBatch outer;
        KMiscTools::messageBox("ResourceManager Error", "the manifest is cut short");
        {
            const Zuvo::MessageBoxBatch inner;
            KMiscTools::messageBoxW(u"Error!!!", u"Image - [A] - not found!!!");
        }
        EXPECT_TRUE(shown().empty()) << "an inner batch waits for the outer one";
        KMiscTools::messageBox("Error!!!", "Image - [B] - not found!!!");
        KMiscTools::messageBoxW(u"Error!!!", u"Image - [A] - not found!!!");
        EXPECT_TRUE(shown().empty());
    }
    EXPECT_EQ(shown(), (Shown{{"Error", "the manifest is cut short\nImage - [A] - not found!!!\nImage - [B] - not found!!!"}}));
}

TEST_F(MessageBoxBatchTest, OneBoxIsShownAsItCameAndWithoutABatchEveryBoxAtOnce)
{
    {
        const Zuvo::MessageBoxBatch batch;
        KMiscTools::messageBox("Warning", "once");
        KMiscTools::messageBox("Warning", "once");
    }
    EXPECT_EQ(shown(), (Shown{{"Warning", "once"}}));
    { const Zuvo::MessageBoxBatch empty; }
    KMiscTools::messageBox("Warning", "twice");
    KMiscTools::messageBox("Warning", "twice");
    EXPECT_EQ(shown(), (Shown{{"Warning", "once"}, {"Warning", "twice"}, {"Warning", "twice"}}));
}

} // namespace
