// The application tests that bring the sound device up get the null device, whatever audio the
// machine has; it follows the program clock, so a stepped clock drives the sounds too.

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class NullAudioEnvironment : public ::testing::Environment {
public:
    NullAudioEnvironment() { ::setenv("ZUVO_AUDIO", "null", 1); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new NullAudioEnvironment);

} // namespace
