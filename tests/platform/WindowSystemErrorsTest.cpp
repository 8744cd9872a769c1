#include "platform/WindowSystemErrors.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/XServerRefusal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string>& toldRefusals()
{
    static std::vector<std::string> told;
    return told;
}

void noteRefusal(const char* text)
{
    toldRefusals().emplace_back(text);
}

// By default the X library answers a refused request by ending the process: the handlers must be in
// place of its own for this test to come back at all.
TEST(WindowSystemErrorsTest, ARefusedRequestIsToldAndTheProgramGoesOn)
{
    testsupport::UsePrivateDisplay();
    toldRefusals().clear();
    platform::InstallWindowSystemErrorHandlers();
    platform::SetWindowSystemErrorReports({&noteRefusal, nullptr});

    ASSERT_TRUE(testsupport::SendARequestTheServerRefuses());
    ASSERT_EQ(toldRefusals().size(), 1u);
    EXPECT_NE(toldRefusals()[0].find("X error: BadWindow"), std::string::npos) << toldRefusals()[0];
    EXPECT_NE(toldRefusals()[0].find("the game goes on"), std::string::npos) << toldRefusals()[0];

    // A window kept at a size the renderer's pictures do not fit is refused every frame: the log
    // tells the first few and says that more go untold.
    for (int request = 0; request < 20; ++request)
        ASSERT_TRUE(testsupport::SendARequestTheServerRefuses());
    EXPECT_LE(toldRefusals().size(), 11u);
    EXPECT_NE(toldRefusals().back().find("more requests refused"), std::string::npos) << toldRefusals().back();
    platform::SetWindowSystemErrorReports({});
}

} // namespace
