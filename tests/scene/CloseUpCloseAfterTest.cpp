// Closing a close-up after a delay: it leaves the location's stack at once, so the location no
// longer names it, stays on screen until its timer closes it, and closes once.

#include "scene/CloseUpLoaderBase.h"
#include "scene/KeySceneBase.h"
#include "tests/scene/SceneTestSupport.h"

#include <algorithm>
#include <memory>

namespace {

using scenetest::Journal;
using Zuvo::CloseUpLoaderBase;

class RecordingLocation : public Zuvo::KeySceneBase {
public:
    RecordingLocation(Zuvo::ZuvoAppBase* app, Journal& heard) : KeySceneBase(app, "", false), heard_(heard) {}
    void OnCloseUpClosed(const std::string& closeUpId) override { heard_.push_back("closed " + closeUpId); }

private:
    Journal& heard_;
};

class CloseUpCloseAfterTest : public scenetest::SceneFixture {
protected:
    CloseUpLoaderBase* Open(const std::string& id)
    {
        auto* closeUp = new CloseUpLoaderBase(location.get());
        closeUp->Build(id, 3, 0, false, "square");
        location->FlushQueues();
        return closeUp;
    }
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            location->Update();
    }

    Journal heard;
    std::unique_ptr<RecordingLocation> location = std::make_unique<RecordingLocation>(&app, heard);
};

TEST_F(CloseUpCloseAfterTest, TheLocationForgetsTheCloseUpAtOnceAndItClosesWhenItsTimerFires)
{
    CloseUpLoaderBase* hand = Open("HandCU");
    CloseUpLoaderBase* door = Open("DoorCU");
    EXPECT_EQ(location->GetOpenCloseUpId(), "DoorCU");

    CloseUpLoaderBase::CloseAfter(door, 0.3f);
    EXPECT_EQ(location->GetOpenCloseUpId(), "HandCU");
    EXPECT_EQ(location->GetOpenCloseUps(), (std::vector<CloseUpLoaderBase*>{hand}));
    Steps(29);
    EXPECT_FALSE(door->IsClosing());
    EXPECT_TRUE(heard.empty());
    Steps(2);
    EXPECT_TRUE(door->IsClosing());
    EXPECT_EQ(heard, (Journal{"closed DoorCU"}));

    // Closing again pops nothing more and tells nobody.
    CloseUpLoaderBase::Close(door);
    EXPECT_EQ(location->GetOpenCloseUps(), (std::vector<CloseUpLoaderBase*>{hand}));
    EXPECT_EQ(heard, (Journal{"closed DoorCU"}));
    // Deleted 0.28 s after the close began.
    Steps(30);
    const auto& objects = location->GetSceneObjects();
    EXPECT_EQ(std::find(objects.begin(), objects.end(), door), objects.end());
    EXPECT_NE(std::find(objects.begin(), objects.end(), hand), objects.end());
}

TEST_F(CloseUpCloseAfterTest, WithNoDelayTheCloseUpClosesOnItsNextUpdate)
{
    CloseUpLoaderBase* hand = Open("HandCU");
    CloseUpLoaderBase::CloseAfter(hand, 0.0f);
    EXPECT_EQ(location->GetOpenCloseUpId(), "");
    EXPECT_FALSE(hand->IsClosing());
    Steps(1);
    EXPECT_TRUE(hand->IsClosing());
    EXPECT_EQ(heard, (Journal{"closed HandCU"}));
}

} // namespace

// A close-up closed beneath the one opened from it (a book that takes its diary's place) leaves the
// stack itself: the one on top stays the current close-up, and the stack never holds the closed one,
// which is deleted once its fade has ended.
TEST_F(CloseUpCloseAfterTest, ACloseUpClosedBeneathAnotherLeavesTheStackItselfAndTheOneOnTopStays)
{
    CloseUpLoaderBase* diary = Open("DiaryCU");
    CloseUpLoaderBase* book = Open("DiaryCUbook");
    CloseUpLoaderBase::Close(diary);
    EXPECT_EQ(location->GetOpenCloseUps(), (std::vector<CloseUpLoaderBase*>{book}));
    EXPECT_EQ(location->GetOpenCloseUpId(), "DiaryCUbook");
    EXPECT_EQ(location->GetCurrentCloseUp(), book);
    Steps(30);
    EXPECT_EQ(location->GetOpenCloseUps(), (std::vector<CloseUpLoaderBase*>{book}));
    CloseUpLoaderBase::Close(book);
    EXPECT_TRUE(location->GetOpenCloseUps().empty());
    EXPECT_EQ(location->GetOpenCloseUpId(), "");
}
