/*
 * Forwards to a recursive mutex; the guard enters on construction and leaves on destruction, and
 * only when it was given a lock.
 */
#include "app/KSysLock.h"

void KSysLock::enter()
{
    mutex_.lock();
}

void KSysLock::leave()
{
    mutex_.unlock();
}

bool KSysLock::tryEnter()
{
    return mutex_.try_lock();
}

KSysLockGuard::KSysLockGuard(KSysLock* lock) : lock_(lock)
{
    if (lock_)
        lock_->enter();
}

KSysLockGuard::~KSysLockGuard()
{
    if (lock_)
        lock_->leave();
}
