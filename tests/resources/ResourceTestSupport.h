#pragma once
// Shared by the resource-manager tests: every test runs with the fixture folder as the program
// folder (the working directory), the null sound device, recorded message boxes, and a sound host
// that hands the manager its sound and music managers.

#include "audio/MusicManager.h"
#include "audio/SoundHost.h"
#include "audio/SoundManager.h"
#include "platform/MessageBoxService.h"
#include "tests/support/WorkingFolder.h"
#include "tests/support/TestPaths.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace resourcetest {

// The fixture folder (or another) becomes the working directory, the program folder, for the
// object's lifetime.
class FixtureFolder : public testsupport::WorkingFolder {
public:
    explicit FixtureFolder(const std::filesystem::path& folder = testsupport::TestDataDir()) : WorkingFolder(folder) {}
};

class TestSoundHost : public Zuvo::SoundHost {
public:
    TestSoundHost();
    ~TestSoundHost() override;

    Zuvo::MusicManager* GetMusicManager() const override { return music.get(); }
    Zuvo::SoundManager* GetSoundManager() const override { return sounds.get(); }
    bool IsActive() const override { return true; }
    bool IsFocusLost() const override { return false; }
    int GetMusicVolume() const override { return 85; }
    void OnMusicStreamEnded(int) override {}

    std::unique_ptr<Zuvo::MusicManager> music;
    std::unique_ptr<Zuvo::SoundManager> sounds;
};

// The message boxes recorded since the last call, which clears them.
std::vector<platform::RecordedMessageBox> TakeBoxes();

} // namespace resourcetest
