#pragma once
// Waiting for something another process does, looking again every 50 ms.

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

// True once the condition holds, false when it still does not after the time.
inline bool WaitUntil(std::chrono::milliseconds limit, const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

} // namespace testsupport
