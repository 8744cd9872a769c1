/*
 * Answers the questions of SystemInfo.h from Linux calls: uname, the calling thread's affinity,
 * the process CPU-time clock and the /proc/self/exe link, each giving an empty or zero value when
 * its call fails.
 */
#include "platform/SystemInfo.h"

#include <sched.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include <vector>

namespace platform {

SystemName QuerySystemName()
{
    struct utsname names {};
    if (::uname(&names) != 0)
        return {};
    return {names.sysname, names.release, names.machine};
}

uint64_t CurrentThreadCpuMask()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0)
        return 0;
    uint64_t mask = 0;
    // Processors numbered 64 and up cannot fit in the mask and are left out.
    for (int cpu = 0; cpu < 64; ++cpu)
        if (CPU_ISSET(cpu, &set))
            mask |= uint64_t{1} << cpu;
    return mask;
}

double ProcessorMillisecondsUsed()
{
    timespec used{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

std::string ExecutablePath()
{
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return {};
        // readlink adds no terminator and fills the whole buffer when the path is longer, so only
        // a length below the size proves the path whole; the buffer grows from 256 to 512, 1024
        // and so on until it fits.
        if (static_cast<size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace platform
