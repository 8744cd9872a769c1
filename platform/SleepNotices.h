#pragma once
// When the machine is about to sleep and when it has woken up, as the session manager announces it
// on the system bus (logind's PrepareForSleep signal). Nothing here waits on the bus: the greeting
// and the subscription are sent without waiting for their answers, and each look only reads what has
// arrived. Without a bus (no daemon, no socket, a refusal) the source stays silent.

#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class SleepNotice { GoingToSleep, WokeUp };

class SleepNoticeSource {
public:
    virtual ~SleepNoticeSource() = default;
    // The notices that arrived since the last look, oldest first; never waits.
    virtual std::vector<SleepNotice> take() = 0;
};

// On the system bus: the address in DBUS_SYSTEM_BUS_ADDRESS, else the standard socket.
std::unique_ptr<SleepNoticeSource> OpenSystemSleepNotices();
// On the bus at the address (a D-Bus address such as "unix:path=/run/dbus/system_bus_socket").
std::unique_ptr<SleepNoticeSource> OpenSleepNotices(const std::string& busAddress);

} // namespace platform
