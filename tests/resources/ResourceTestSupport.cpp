/*
 * Puts the whole test binary on the null sound device and gives tests a sound host that owns its
 * music and sound managers and is registered as the global host while it lives.
 */
#include "tests/resources/ResourceTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace resourcetest {
namespace {

class ResourceEnvironment : public ::testing::Environment {
public:
    ResourceEnvironment()
    {
        ::setenv("ZUVO_AUDIO", "null", 1);
    }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ResourceEnvironment);

} // namespace

TestSoundHost::TestSoundHost()
{
    music = std::make_unique<Zuvo::MusicManager>();
    sounds = std::make_unique<Zuvo::SoundManager>();
    Zuvo::SetSoundHost(this);
}

TestSoundHost::~TestSoundHost()
{
    // Unregistered before the managers are destroyed, so the global host never hands out a
    // destroyed manager.
    Zuvo::SetSoundHost(nullptr);
    sounds.reset();
    music.reset();
}

std::vector<platform::RecordedMessageBox> TakeBoxes()
{
    std::vector<platform::RecordedMessageBox> boxes = platform::MessageBoxService::recorded();
    platform::MessageBoxService::clearRecorded();
    return boxes;
}

} // namespace resourcetest
