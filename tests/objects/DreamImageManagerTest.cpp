// The counted image table shared by particle atlases and vertex-animation textures, and the
// reciprocal-square-root table built at start-up.

#include "gfx/ZuvoImage.h"
#include "objects/DreamImageManager.h"
#include "objects/ReciprocalTable.h"
#include "tests/scene/SceneTestSupport.h"
#include "tests/support/TempDir.h"

#include <bit>
#include <cmath>
#include <filesystem>

using scenetest::SceneFixture;
using Zuvo::DreamImageManager;

namespace {

class DreamImageManagerTest : public SceneFixture {};

TEST_F(DreamImageManagerTest, GetsCountAndTheLastReleaseDeletes)
{
    Zuvo::ZuvoImage* first = DreamImageManager::GetImage(&app, "res/sheet.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetWidth(), 48);
    EXPECT_EQ(DreamImageManager::GetImage(&app, "res/sheet.png"), first);
    EXPECT_EQ(DreamImageManager::GetReferenceCount("res/sheet.png"), 2);
    EXPECT_TRUE(DreamImageManager::ReleaseImage("res/sheet.png"));
    EXPECT_EQ(DreamImageManager::GetReferenceCount("res/sheet.png"), 1);
    EXPECT_TRUE(DreamImageManager::ReleaseImage("res/sheet.png"));
    EXPECT_EQ(DreamImageManager::GetReferenceCount("res/sheet.png"), 0);
    EXPECT_FALSE(DreamImageManager::ReleaseImage("res/sheet.png"));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(DreamImageManagerTest, LanguagePlaceholdersVanish)
{
    ASSERT_NE(DreamImageManager::GetImage(&app, "res/($lg)sheet($l).png"), nullptr);
    EXPECT_EQ(DreamImageManager::GetReferenceCount("res/sheet.png"), 1);
    // A release names the path as it is held.
    EXPECT_FALSE(DreamImageManager::ReleaseImage("res/($lg)sheet($l).png"));
    EXPECT_TRUE(DreamImageManager::ReleaseImage("res/sheet.png"));
}

TEST_F(DreamImageManagerTest, AMissingImageIsReportedAndStandsForTheDefaultTexture)
{
    testsupport::TempDir root;
    std::filesystem::create_directories(root.path() / "Res/images/Particles");
    std::filesystem::copy_file(scenetest::SceneDataFolder() / "res/arrow.png",
                               root.path() / "Res/images/Particles/default_part.png");
    testsupport::WorkingFolder there{root.path()};

    Zuvo::ZuvoImage* fallback = DreamImageManager::GetImage(&app, "nowhere.png");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->GetWidth(), 32); // the arrow
    EXPECT_EQ(DreamImageManager::GetImage(&app, "elsewhere.png"), fallback);
    EXPECT_EQ(DreamImageManager::GetReferenceCount(DreamImageManager::kDefaultTexture), 2);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"DreamImageManager Error: Image: nowhere.png not found!",
                                                 "DreamImageManager Error: Image: elsewhere.png not found!"}));
    // Releasing by the asked path gives the reference back to the default entry.
    EXPECT_TRUE(DreamImageManager::ReleaseImage("nowhere.png"));
    EXPECT_EQ(DreamImageManager::GetReferenceCount(DreamImageManager::kDefaultTexture), 1);
    EXPECT_FALSE(DreamImageManager::ReleaseImage("nowhere.png"));
    EXPECT_TRUE(DreamImageManager::ReleaseImage("elsewhere.png"));
    EXPECT_EQ(DreamImageManager::GetReferenceCount(DreamImageManager::kDefaultTexture), 0);

    // Without the default texture there is nothing to stand in.
    std::filesystem::remove(root.path() / "Res/images/Particles/default_part.png");
    EXPECT_EQ(DreamImageManager::GetImage(&app, "nowhere.png"), nullptr);
    EXPECT_FALSE(DreamImageManager::ReleaseImage("nowhere.png"));
}

// How the table is read: the low exponent bit and the top eight mantissa bits of x pick the entry,
// which gives the mantissa of 1 / sqrt(x); the exponent comes from x's exponent.
float FastReciprocalSqrt(float x)
{
    const uint32_t bits = std::bit_cast<uint32_t>(x);
    const uint32_t exponent = bits >> 23;
    const uint32_t entry = Zuvo::GetReciprocalTable()[(bits >> 15) & 0x1FF];
    return std::bit_cast<float>(((190 - (exponent + 1) / 2) << 23) | entry);
}

TEST(ReciprocalTableTest, GivesReciprocalSquareRootsToEightBits)
{
    Zuvo::InitReciprocalTable();
    ASSERT_TRUE(Zuvo::IsReciprocalTableBuilt());
    EXPECT_EQ(Zuvo::GetReciprocalTable()[256], 0x7F8000u); // 1.0: just under 1 rather than 0
    for (float x : {1.0f, 0.25f, 0.5f, 2.0f, 3.0f, 10.0f, 0.001f, 12345.6f, 1.999f, 4.0f, 7e-20f}) {
        const float expected = 1.0f / std::sqrt(x);
        EXPECT_NEAR(FastReciprocalSqrt(x) / expected, 1.0f, 0.005f) << "x = " << x;
    }
    Zuvo::InitReciprocalTable(); // once built, left alone
    EXPECT_EQ(Zuvo::GetReciprocalTable()[256], 0x7F8000u);
}

} // namespace
