/*
 * Keeps the simulated adapter, the counters and pending reset failures as process-wide state, and
 * forwards loss and reset permission to every live device.
 */
#include "platform/d3d/Simulation.h"

#include "platform/d3d/Device.h"

namespace platform::d3d {
namespace {

int resetFailures = 0;

} // namespace

AdapterProfile& Simulation::adapter()
{
    static AdapterProfile profile;
    return profile;
}

void Simulation::restoreDefaults()
{
    adapter() = AdapterProfile{};
    resetFailures = 0;
    counters() = DeviceCounters{};
}

void Simulation::loseDevices()
{
    for (Device* device : Device::liveDevices())
        device->simulateLoss();
}

void Simulation::allowReset()
{
    for (Device* device : Device::liveDevices())
        device->simulateResetAllowed();
}

void Simulation::failResets(int count)
{
    resetFailures = count;
}

int Simulation::pendingResetFailures()
{
    return resetFailures;
}

bool Simulation::consumeResetFailure()
{
    // A zero or negative count set through failResets means no reset fails.
    if (resetFailures <= 0)
        return false;
    --resetFailures;
    return true;
}

DeviceCounters& Simulation::counters()
{
    static DeviceCounters values;
    return values;
}

} // namespace platform::d3d
