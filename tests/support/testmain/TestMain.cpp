// The main of every test program. No test may show a real message box: it would wait for a click that
// nobody gives. Every box is recorded instead, in the test program and in every program it starts,
// whichever test runs first or alone; a test that needs a real box for a program it starts says so
// for that program (ZUVO_HEADLESS, platform/MessageBoxService.h).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("ZUVO_HEADLESS", "1", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
