#include "app/KSysThread.h"

#include "platform/CrashSignals.h"

KSysThread::KSysThread(Function function, void* argument)
    : function_(function), argument_(argument), thread_(&KSysThread::run, this)
{
}

KSysThread::~KSysThread()
{
    if (thread_.joinable())
        thread_.join();
}

void KSysThread::run()
{
    // A stack overflow in this thread is then reported like one in the main thread.
    platform::ThreadCrashStack crashStack;
    function_(argument_, secondArgument_);
    done_.store(1, std::memory_order_release);
}
