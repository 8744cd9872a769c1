/*
 * Tests of the scene and global variable helpers over the profile singleton. A scene variable is
 * stored under the current scene key, an underscore, then its name, in the same per-type maps that
 * the global helpers use. A read that falls back to its default adds no entry. TearDown empties
 * the scene key, because it is set through free functions, outlives each fixture and would prefix
 * the next test's names.
 */
#include "app/ProfileVariables.h"

#include "resources/Profile.h"
#include "tests/support/UserFolderSandbox.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Zuvo;

namespace {

class ProfileVariablesTest : public ::testing::Test {
protected:
    void TearDown() override { SetCurrentSceneKey(""); }

    const Profile::Values& values() { return Profile::GetInstance()->GetValues(); }

    testsupport::UserFolderSandbox sandbox_;
};

TEST_F(ProfileVariablesTest, SceneKeysPrefixTheSceneName)
{
    // With an empty key the underscore is still added, so "isBookOpened" is stored as
    // "_isBookOpened".
    SetCurrentSceneKey("");
    SetSceneBool(u"isBookOpened", true);
    EXPECT_TRUE(values().booleans.count(u"_isBookOpened"));

    SetCurrentSceneKey("CH1-StreetNew");
    EXPECT_EQ(GetCurrentSceneKey(), u"CH1-StreetNew");
    SetSceneBool(u"isBookOpened", true);
    EXPECT_TRUE(GetGlobalBool(u"CH1-StreetNew_isBookOpened", false));
    // Scene and global helpers share one map, so clearing the full prefixed name is what the scene
    // read sees; its default of true is not used.
    SetGlobalBool(u"CH1-StreetNew_isBookOpened", false);
    EXPECT_FALSE(GetSceneBool(u"isBookOpened", true));

    // A leading underscore in the name is kept, giving two: "CH1-StreetNew" + "_" + "_x".
    SetSceneInt(u"_x", 1);
    EXPECT_EQ(GetGlobalInt(u"CH1-StreetNew__x", 0), 1);

    // The narrow byte 0xE8 comes back as U+00E8, so the key is widened byte by byte rather than
    // decoded as UTF-8.
    SetCurrentSceneKey("Sc\xE8ne");
    EXPECT_EQ(GetCurrentSceneKey(), u"Sc\u00E8ne");
    SetSceneFloat(u"f", 2.5f);
    EXPECT_EQ(values().floats.at(u"Sc\u00E8ne_f"), 2.5);
    EXPECT_EQ(GetSceneFloat(u"f", 0), 2.5f);
}

TEST_F(ProfileVariablesTest, TypesAreSeparateAndReadingCreatesNothing)
{
    SetCurrentSceneKey("S");
    SetSceneInt(u"x", 5);
    EXPECT_FALSE(GetSceneBool(u"x", false));
    EXPECT_EQ(GetSceneInt(u"absent", -1), -1);
    EXPECT_EQ(GetSceneInt(u"absent", 7), 7);
    EXPECT_EQ(GetGlobalString(u"absent", u"d"), u"d");
    // The single integer is the "x" set above; the three absent reads added nothing to any map.
    EXPECT_EQ(values().integers.size(), 1u);
    EXPECT_TRUE(values().booleans.empty());
    EXPECT_TRUE(values().strings.empty());

    ProfileSetInt(u"HARD_MODE", 3);
    EXPECT_EQ(ProfileGetInt(u"HARD_MODE"), 3);
    EXPECT_EQ(ProfileGetInt(u"missing"), 0);
    SetGlobalString(u"CURENT_SCENE", u"CH1-StreetNew");
    EXPECT_EQ(GetGlobalString(u"CURENT_SCENE", u""), u"CH1-StreetNew");
}

TEST_F(ProfileVariablesTest, FloatsComeBackBitForBit)
{
    for (float value : {0.1f, -1.0e-30f, 3.4028235e38f, 1.17549435e-38f, 1.0e-45f}) {
        SetGlobalFloat(u"f", value);
        float back = GetGlobalFloat(u"f", 0);
        // memcmp compares the bits, so any change fails even where == would call two values equal;
        // the values include the largest float, the smallest normal and the smallest subnormal.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << value;
    }
}

} // namespace
