// The counted picture table shared by vertex-animation textures and particle atlases: counting,
// the language placeholders, and the default picture in place of a missing one.

#include "gfx/KImage.h"
#include "gfx/ZuvoImage.h"
#include "objects/DreamImageManager.h"
#include "platform/MessageBoxService.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/objects/VertexAnimationTestFiles.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkingFolder.h"

#include <gtest/gtest.h>

#include <string>

using Zuvo::DreamImageManager;

namespace {

class DreamImageManagerTest : public testing::Test {
protected:
    DreamImageManagerTest()
    {
        platform::MessageBoxService::setHeadless(true);
        platform::MessageBoxService::clearRecorded();
    }
    ~DreamImageManagerTest() override { platform::MessageBoxService::clearRecorded(); }

    // A picture of the width, so that a test can tell pictures apart.
    void ShipPicture(const std::string& relative, int width)
    {
        vaotest::WritePicture(root, relative, width, 1, KImage::pixel(1, 2, 3, 255));
    }

    testsupport::TempDir root;
    testsupport::WorkingFolder folder{root.path()};
    gfxtest::RecordingRenderer renderer;
};

TEST_F(DreamImageManagerTest, APictureLivesFromItsFirstRequestToItsLastRelease)
{
    ShipPicture("Res/textures/leaf.png", 3);
    Zuvo::ZuvoImage* first = DreamImageManager::GetImage("Res/textures/leaf.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetWidth(), 3);
    EXPECT_EQ(DreamImageManager::GetImage("Res/textures/leaf.png"), first);
    EXPECT_TRUE(DreamImageManager::ReleaseImage("Res/textures/leaf.png"));
    EXPECT_TRUE(DreamImageManager::ReleaseImage("Res/textures/leaf.png"));
    EXPECT_FALSE(DreamImageManager::ReleaseImage("Res/textures/leaf.png")) << "deleted with its last release";
    EXPECT_FALSE(DreamImageManager::ReleaseImage("Res/textures/never.png"));
    EXPECT_TRUE(platform::MessageBoxService::recorded().empty());
}

TEST_F(DreamImageManagerTest, LanguagePlaceholdersVanishInRequestsAndReleasesAlike)
{
    ShipPicture("Res/textures/sign.png", 4);
    Zuvo::ZuvoImage* sign = DreamImageManager::GetImage("Res/textures/sign($lg)($l).png");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->GetWidth(), 4);
    EXPECT_EQ(DreamImageManager::GetImage("Res/textures/sign.png"), sign);
    EXPECT_TRUE(DreamImageManager::ReleaseImage("Res/textures/sign($l).png"));
    EXPECT_TRUE(DreamImageManager::ReleaseImage("Res/textures/sign.png"));
    EXPECT_FALSE(DreamImageManager::ReleaseImage("Res/textures/sign.png"));
}

TEST_F(DreamImageManagerTest, AMissingPictureIsReportedAndTheDefaultOneServesInItsPlaceUntilReleased)
{
    Zuvo::ZuvoImage* none = DreamImageManager::GetImage("Res/textures/gone.png");
    EXPECT_EQ(none, nullptr) << "without the default picture there is nothing to give";
    ShipPicture(DreamImageManager::kDefaultImagePath, 5);
    Zuvo::ZuvoImage* fallback = DreamImageManager::GetImage("Res/textures/gone.png");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->GetWidth(), 5);
    EXPECT_EQ(DreamImageManager::GetImage(DreamImageManager::kDefaultImagePath), fallback);
    const auto boxes = platform::MessageBoxService::recorded();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].caption, "DreamImageManager Error");
    EXPECT_EQ(boxes[1].text, "Image: Res/textures/gone.png not found!");
    // The release of the missing path reaches the default picture's count.
    EXPECT_TRUE(DreamImageManager::ReleaseImage("Res/textures/gone.png"));
    EXPECT_FALSE(DreamImageManager::ReleaseImage("Res/textures/gone.png"));
    EXPECT_TRUE(DreamImageManager::ReleaseImage(DreamImageManager::kDefaultImagePath));
    EXPECT_FALSE(DreamImageManager::ReleaseImage(DreamImageManager::kDefaultImagePath));
}

} // namespace
