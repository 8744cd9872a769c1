/*
 * Counts the process's threads as the entries of /proc/self/task, and polls that count every 5 ms
 * until it matches or the time runs out.
 */
#include "tests/support/ThreadCount.h"

#include <filesystem>
#include <thread>

namespace testsupport {

int ThreadCount()
{
    int count = 0;
    std::error_code error;
    // An error opening or stepping the listing ends the loop, leaving the count of entries seen so
    // far.
    for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end; it.increment(error))
        ++count;
    return count;
}

int WaitForThreadCount(int expected, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    int count = ThreadCount();
    while (count != expected && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        count = ThreadCount();
    }
    return count;
}

} // namespace testsupport
