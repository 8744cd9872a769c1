#include "platform/SleepNotices.h"

#include <dbus/dbus.h>

#include <cstdlib>

namespace platform {
namespace {

// The system bus where the environment names none (the D-Bus specification's default).
constexpr char kStandardSystemBus[] = "unix:path=/var/run/dbus/system_bus_socket";

// The bus itself, which takes a client's greeting and subscriptions; its name is its object's
// interface too.
constexpr char kBusName[] = "org.freedesktop.DBus";
constexpr char kBusPath[] = "/org/freedesktop/DBus";

// The session manager's signal: true before the machine sleeps, false once it woke up.
constexpr char kSleepInterface[] = "org.freedesktop.login1.Manager";
constexpr char kSleepSignal[] = "PrepareForSleep";
constexpr char kSleepRule[] = "type='signal',sender='org.freedesktop.login1',path='/org/freedesktop/login1',"
                              "interface='org.freedesktop.login1.Manager',member='PrepareForSleep'";

class SilentSleepNotices final : public SleepNoticeSource {
public:
    std::vector<SleepNotice> take() override { return {}; }
};

// A call to the bus itself, sent without waiting for its answer; false when it could not be queued.
bool sendToBus(DBusConnection* connection, const char* method, const char* argument)
{
    DBusMessage* call = dbus_message_new_method_call(kBusName, kBusPath, kBusName, method);
    if (!call)
        return false;
    bool queued = !argument || dbus_message_append_args(call, DBUS_TYPE_STRING, &argument, DBUS_TYPE_INVALID);
    queued = queued && dbus_connection_send(connection, call, nullptr);
    dbus_message_unref(call);
    return queued;
}

class BusSleepNotices final : public SleepNoticeSource {
public:
    explicit BusSleepNotices(DBusConnection* connection) : connection_(connection) {}
    ~BusSleepNotices() override
    {
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
    }
    BusSleepNotices(const BusSleepNotices&) = delete;
    BusSleepNotices& operator=(const BusSleepNotices&) = delete;

    std::vector<SleepNotice> take() override
    {
        std::vector<SleepNotice> notices;
        // Reads and writes what it can without waiting; the answers to our calls are dropped.
        dbus_connection_read_write(connection_, 0);
        while (DBusMessage* message = dbus_connection_pop_message(connection_)) {
            dbus_bool_t sleeping = false;
            if (dbus_message_is_signal(message, kSleepInterface, kSleepSignal) &&
                dbus_message_get_args(message, nullptr, DBUS_TYPE_BOOLEAN, &sleeping, DBUS_TYPE_INVALID))
                notices.push_back(sleeping ? SleepNotice::GoingToSleep : SleepNotice::WokeUp);
            dbus_message_unref(message);
        }
        return notices;
    }

private:
    DBusConnection* connection_;
};

} // namespace

std::unique_ptr<SleepNoticeSource> OpenSystemSleepNotices()
{
    const char* named = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    return OpenSleepNotices(named && *named ? named : kStandardSystemBus);
}

std::unique_ptr<SleepNoticeSource> OpenSleepNotices(const std::string& busAddress)
{
    // Only the socket is connected here; the handshake runs on in the looks that follow.
    DBusConnection* connection = dbus_connection_open_private(busAddress.c_str(), nullptr);
    if (!connection)
        return std::make_unique<SilentSleepNotices>();
    dbus_connection_set_exit_on_disconnect(connection, false);
    // A bus takes nothing from a client before its greeting; it handles one client's calls in order.
    if (!sendToBus(connection, "Hello", nullptr) || !sendToBus(connection, "AddMatch", kSleepRule)) {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
        return std::make_unique<SilentSleepNotices>();
    }
    return std::make_unique<BusSleepNotices>(connection);
}

} // namespace platform
