#pragma once
// A thread that starts running its function as soon as the object is made and is joined when the
// object is deleted. The function must end on its own before its owner deletes the object.

#include "app/KObjectBase.h"

#include <atomic>
#include <cstdint>
#include <thread>

class KSysThread : public KObjectBase {
public:
    // The function gets the argument and a second argument that is always null.
    using Function = void (*)(void* argument, void* secondArgument);

    KSysThread(Function function, void* argument);
    // Waits, without a time limit, for the function to return.
    ~KSysThread() override;
    KSysThread(const KSysThread&) = delete;
    KSysThread& operator=(const KSysThread&) = delete;

    // True once the function has returned; owners poll it for completion.
    bool isDone() const { return done_.load(std::memory_order_acquire) != 0; }

private:
    void run();

    Function function_;
    void* argument_;
    void* secondArgument_ = nullptr;
    std::atomic<int32_t> done_{0};
    // Last, so that the thread starts only after every field above is set.
    std::thread thread_;
};
