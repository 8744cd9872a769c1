#pragma once
// Keeps one running copy of the game per user: the first start holds a lock named after the user
// and the instance name; a later start finds it, asks it to come to the front and ends.

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class SingleInstance {
public:
    // Claims the instance name for the user key. When another holder exists, it is sent a raise
    // request and this object holds nothing.
    SingleInstance(const std::string& name, uint32_t userKey);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another process (or object) held the claim. A lock that cannot be made at all
    // does not count: the game then runs unguarded rather than not at all.
    bool anotherIsRunning() const { return anotherIsRunning_; }
    // True once for all raise requests that arrived since the last call; only the holder gets any.
    bool pollRaiseRequest();
    const std::string& lockPath() const { return lockPath_; }

    // The key of the user running the process (the user id).
    static uint32_t CurrentUserKey();

    // The process's own claim for the current user, kept until the process ends; a claim of
    // another name replaces it. Returns whether another process holds the name.
    static bool ClaimForProcess(const std::string& name);
    // Polled by the window each frame: true once for the raise requests sent to the process's claim.
    static bool takeRaiseRequest();

private:
    void listenForRaiseRequests();
    void sendRaiseRequest() const;

    std::string name_;
    std::string lockPath_;
    // Abstract socket address, beginning with its NUL byte.
    std::string socketName_;
    int lockFile_ = -1;
    int socket_ = -1;
    bool anotherIsRunning_ = false;
};

} // namespace platform
