#include "tests/resources/ResourceTestSupport.h"

#include "platform/PathResolver.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace resourcetest {
namespace {

class ResourceEnvironment : public ::testing::Environment {
public:
    ResourceEnvironment()
    {
        ::setenv("ZUVO_AUDIO", "null", 1);
        platform::MessageBoxService::setHeadless(true);
    }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ResourceEnvironment);

} // namespace

FixtureFolder::FixtureFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path())
{
    std::filesystem::current_path(folder);
    platform::ClearPathCache();
    platform::MessageBoxService::clearRecorded();
}

FixtureFolder::~FixtureFolder()
{
    std::filesystem::current_path(previous_);
    platform::ClearPathCache();
}

TestSoundHost::TestSoundHost()
{
    music = std::make_unique<Zuvo::MusicManager>();
    sounds = std::make_unique<Zuvo::SoundManager>();
    Zuvo::SetSoundHost(this);
}

TestSoundHost::~TestSoundHost()
{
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
