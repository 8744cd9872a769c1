#pragma once
// A recursive critical section guarding the state that several threads share (the caches, the
// sound layer, each video), and the scoped guard that enters and leaves it.

#include "app/KObjectBase.h"

#include <mutex>

class KSysLock : public KObjectBase {
public:
    KSysLock() = default;
    KSysLock(const KSysLock&) = delete;
    KSysLock& operator=(const KSysLock&) = delete;

    // The owning thread may enter again; it must leave as often as it entered.
    void enter();
    void leave();
    // Enters only when no other thread holds the lock.
    bool tryEnter();

private:
    std::recursive_mutex mutex_;
};

// Enters the lock for its own lifetime; made on no lock it does nothing.
class KSysLockGuard {
public:
    explicit KSysLockGuard(KSysLock* lock);
    ~KSysLockGuard();
    KSysLockGuard(const KSysLockGuard&) = delete;
    KSysLockGuard& operator=(const KSysLockGuard&) = delete;

private:
    KSysLock* lock_;
};
