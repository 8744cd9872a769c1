// The session manager's sleep notices on a bus: silence where there is no bus, and on a bus of the
// test's own (a private message bus daemon) the notices of the machine going to sleep and waking up,
// in order, and nothing else the session manager says.

#include "platform/SleepNotices.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <dbus/dbus.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::SleepNotice;

constexpr char kSessionManager[] = "org.freedesktop.login1";
constexpr char kSessionManagerPath[] = "/org/freedesktop/login1";
constexpr char kSessionManagerInterface[] = "org.freedesktop.login1.Manager";
// How often a step that waits for the daemon looks again, and how many looks it takes at most.
constexpr auto kLookInterval = std::chrono::milliseconds(10);
constexpr int kMostLooks = 1000;

bool OnPath(const std::string& program)
{
    std::stringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && std::filesystem::exists(std::filesystem::path(folder) / program))
            return true;
    return false;
}

// A message bus daemon of the test's own, listening in the test's folder, that lets anyone own any
// name; ended with the object.
class PrivateBus {
public:
    explicit PrivateBus(const testsupport::TempDir& folder)
        : address_("unix:path=" + (folder.path() / "bus").string()),
          daemon_({{"dbus-daemon", "--nofork", "--nopidfile",
                    "--config-file=" + folder.write("bus.conf", Configuration()).string()},
                   {},
                   "",
                   (folder.path() / "daemon.log").string()})
        {
        }

    const std::string& address() const { return address_; }

    // A connection to it, greeted as a bus client, once the daemon listens; null when it never does
    // or refuses the greeting.
    DBusConnection* Connect() const
    {
        DBusConnection* connection = nullptr;
        for (int look = 0; look < kMostLooks && daemon_.started() && !connection; ++look) {
            connection = dbus_connection_open_private(address_.c_str(), nullptr);
            if (!connection)
                std::this_thread::sleep_for(kLookInterval);
        }
        if (!connection)
            return nullptr;
        dbus_connection_set_exit_on_disconnect(connection, false);
        if (dbus_bus_register(connection, nullptr))
            return connection;
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
        return nullptr;
    }

private:
    std::string Configuration() const
    {
        return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig>\n"
               "  <listen>" + address_ + "</listen>\n"
               "  <auth>EXTERNAL</auth>\n"
               "  <policy context=\"default\">\n"
               "    <allow send_destination=\"*\"/>\n"
               "    <allow receive_sender=\"*\"/>\n"
               "    <allow own=\"*\"/>\n"
               "  </policy>\n"
               "</busconfig>\n";
    }

    std::string address_;
    testsupport::ChildProcess daemon_;
};

// The session manager's side: a bus client that owns its name and sends its signals.
class SessionManager {
public:
    explicit SessionManager(DBusConnection* connection) : connection_(connection)
    {
        owned_ = dbus_bus_request_name(connection_, kSessionManager, DBUS_NAME_FLAG_DO_NOT_QUEUE, nullptr) ==
                 DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
    }
    ~SessionManager()
    {
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
    }
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    bool ownsItsName() const { return owned_; }
    void Say(const char* signal, bool value)
    {
        DBusMessage* message = dbus_message_new_signal(kSessionManagerPath, kSessionManagerInterface, signal);
        dbus_bool_t flag = value;
        dbus_message_append_args(message, DBUS_TYPE_BOOLEAN, &flag, DBUS_TYPE_INVALID);
        dbus_connection_send(connection_, message, nullptr);
        dbus_connection_flush(connection_);
        dbus_message_unref(message);
    }

private:
    DBusConnection* connection_;
    bool owned_ = false;
};

// Looks at the source until what it gave ends with the notices; everything it gave.
std::vector<SleepNotice> HearUntilEnding(platform::SleepNoticeSource& source, const std::vector<SleepNotice>& ending)
{
    std::vector<SleepNotice> heard;
    for (int look = 0; look < kMostLooks; ++look) {
        for (SleepNotice notice : source.take())
            heard.push_back(notice);
        if (heard.size() >= ending.size() && std::equal(ending.rbegin(), ending.rend(), heard.rbegin()))
            break;
        std::this_thread::sleep_for(kLookInterval);
    }
    return heard;
}

TEST(SleepNoticesTest, WithoutABusTheSourceIsSilent)
{
    testsupport::TempDir folder;
    std::unique_ptr<platform::SleepNoticeSource> source =
        platform::OpenSleepNotices("unix:path=" + (folder.path() / "no-bus").string());
    EXPECT_TRUE(source->take().empty());
    EXPECT_TRUE(source->take().empty());
}

TEST(SleepNoticesTest, TheSessionManagersSleepAndWakeUpArriveInOrderAndNothingElse)
{
    if (!OnPath("dbus-daemon"))
        GTEST_SKIP() << "no message bus daemon (Debian package dbus-daemon)";
    testsupport::TempDir folder;
    PrivateBus bus(folder);
    DBusConnection* connection = bus.Connect();
    ASSERT_NE(connection, nullptr) << testsupport::ReadFile(folder.path() / "daemon.log");
    SessionManager manager(connection);
    ASSERT_TRUE(manager.ownsItsName());
    std::unique_ptr<platform::SleepNoticeSource> source = platform::OpenSleepNotices(bus.address());

    // The source's subscription is not waited for: the session manager says it until it is heard.
    std::vector<SleepNotice> heard;
    for (int look = 0; look < kMostLooks && heard.empty(); ++look) {
        manager.Say("PrepareForSleep", true);
        std::this_thread::sleep_for(kLookInterval);
        heard = source->take();
    }
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard, std::vector<SleepNotice>(heard.size(), SleepNotice::GoingToSleep));

    // Then once each, in one sender's order: the shutdown notice is not the source's business.
    manager.Say("PrepareForShutdown", false);
    manager.Say("PrepareForSleep", false);
    manager.Say("PrepareForSleep", true);
    std::vector<SleepNotice> after = HearUntilEnding(*source, {SleepNotice::WokeUp, SleepNotice::GoingToSleep});
    // Repeats sent before the first was heard may still come first.
    while (!after.empty() && after.front() == SleepNotice::GoingToSleep)
        after.erase(after.begin());
    EXPECT_EQ(after, (std::vector<SleepNotice>{SleepNotice::WokeUp, SleepNotice::GoingToSleep}));
}

} // namespace
