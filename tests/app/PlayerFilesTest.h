#pragma once
// The players of a per-user folder of the test's own, made through the profile store and read back
// from disk by its reader, with the settings that remember the last player and the message boxes
// recorded instead of shown.

#include "app/SaveFailureNotice.h"
#include "app/UserAccounts.h"
#include "app/UserList.h"
#include "app/ZuvoAppBase.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "resources/Profile.h"
#include "resources/ZuvoProperties.h"
#include "tests/support/UserFolderSandbox.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace playerfiles {

// An application object that only holds the settings; its save-failure notice listens to every
// write of a player's file.
class SettingsApp : public Zuvo::ZuvoAppBase {
public:
    explicit SettingsApp(Zuvo::ZuvoProperties* settings) : store_(settings) {}
    Zuvo::ZuvoProperties* GetSettings() const override { return store_; }

private:
    Zuvo::ZuvoProperties* store_;
};

class PlayerFilesTest : public ::testing::Test {
protected:
    PlayerFilesTest() = default;
    // A per-user folder whose path is 'folderLength' characters long (UserFolderSandbox).
    explicit PlayerFilesTest(size_t folderLength) : sandbox_(folderLength) {}

    void SetUp() override
    {
        Zuvo::CurrentUserIndex = -1;
        platform::MessageBoxService::setHeadless(true);
        platform::MessageBoxService::clearRecorded();
    }
    void TearDown() override
    {
        Zuvo::CurrentUserIndex = -1;
        platform::MessageBoxService::clearRecorded();
    }

    // The boxes shown so far, "caption: text", in the order they came.
    static std::vector<std::string> boxes()
    {
        std::vector<std::string> texts;
        for (const platform::RecordedMessageBox& box : platform::MessageBoxService::recorded())
            texts.push_back(box.caption + ": " + box.text);
        return texts;
    }

    // Each row of a table starts on a folder without players, as a process starts: nothing told yet.
    void startRow()
    {
        std::filesystem::remove_all(sandbox_.path("users"));
        platform::ClearPathCache();
        profile().ResetForTests();
        Zuvo::CurrentUserIndex = -1;
        platform::MessageBoxService::clearRecorded();
        notice_.reset();
        notice_.emplace();
    }

    // The box that tells of a write of the file that failed for the reason.
    std::string progressNotSaved(const std::string& relative, const std::string& reason) const
    {
        return "Error: Progress cannot be saved to " + sandbox_.path(relative) + ": " + reason +
               ". The game goes on, but what is not saved is lost when it ends.";
    }

    // The players' names as the profiles window lists them.
    static std::vector<std::u16string> listedNames()
    {
        Zuvo::UserList list;
        list.Refresh();
        return list.Names();
    }

    Zuvo::Profile& profile() { return *Zuvo::Profile::GetInstance(); }
    int lastUserId() const { return settings_.GetInteger(u"LastUserId", -100); }
    bool exists(const std::string& relative) const { return std::filesystem::exists(sandbox_.path(relative)); }
    std::string file(const std::string& relative) const { return testsupport::ReadFile(sandbox_.path(relative)); }
    void write(const std::string& relative, const std::string& contents) const
    {
        std::filesystem::create_directories(std::filesystem::path(sandbox_.path(relative)).parent_path());
        std::ofstream(sandbox_.path(relative), std::ios::binary) << contents;
    }

    // Users named "U<i>", each with "Tag" = i in slot 0, saved so that the backup holds the same, and
    // "Tag" = 100 + i in slot 1, saved once (no backup).
    void makeUsers(int count)
    {
        for (int user = 0; user < count; ++user) {
            ASSERT_TRUE(profile().CreateUser(user, u"U" + platform::WideFromPath(std::to_string(user))));
            profile().SetInt(u"Tag", user);
            ASSERT_TRUE(profile().Save());
            ASSERT_TRUE(profile().Save());
            profile().SetCurrentSlot(1);
            profile().Clear();
            profile().SetInt(u"Tag", 100 + user);
            ASSERT_TRUE(profile().Save());
        }
        profile().SetCurrentUser(-1);
        profile().SetCurrentSlot(0);
    }

    // An integer of a profile file, read from disk; -1 when the file does not read, -2 when it has
    // no such entry.
    int valueOf(const std::string& relative, const std::u16string& key)
    {
        Zuvo::Profile& store = profile();
        const Zuvo::Profile::Values kept = store.GetValues();
        const int value =
            store.ReadProfileFile(platform::WideFromPath(sandbox_.path(relative))) ? store.GetInt(key, -2) : -1;
        store.Clear();
        for (const auto& [name, number] : kept.integers)
            store.SetInt(name, number);
        return value;
    }
    int tagOf(const std::string& relative) { return valueOf(relative, u"Tag"); }

    void damage(const std::string& relative)
    {
        std::string text = file(relative);
        write(relative, text.substr(0, text.size() / 2));
    }

    testsupport::UserFolderSandbox sandbox_;
    Zuvo::ZuvoProperties settings_;
    SettingsApp app_{&settings_};
    // A row's own notice of writes that failed (startRow); the application's listens until then.
    std::optional<Zuvo::SaveFailureNotice> notice_;
};

} // namespace playerfiles
