#include "platform/SingleInstance.h"

#include "platform/Clock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

constexpr char kRaiseMessage[] = "raise";
// The first start binds its socket right after taking the lock; a second start that comes within
// that moment retries for a while before giving up on the raise.
constexpr int kRaiseAttempts = 50;
constexpr uint32_t kRaiseRetryMs = 10;

// Keeps file and socket names short and free of the characters an instance name may hold.
uint64_t nameHash(const std::string& text)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string lockFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && runtime[0] == '/' ? runtime : "/tmp";
}

sockaddr_un abstractAddress(const std::string& name, socklen_t& length)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.data(), name.size());
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
    return address;
}

std::unique_ptr<SingleInstance>& processClaim()
{
    static std::unique_ptr<SingleInstance> claim;
    return claim;
}

} // namespace

SingleInstance::SingleInstance(const std::string& name, uint32_t userKey) : name_(name)
{
    char stem[64];
    std::snprintf(stem, sizeof stem, "zuvo-instance-%u-%016llx", userKey,
                  static_cast<unsigned long long>(nameHash(name)));
    lockPath_ = lockFolder() + "/" + stem + ".lock";
    // The socket is named after the lock: games that hold locks in other runtime folders (other
    // sessions of the user) each listen for their own later starts.
    char socketStem[96];
    std::snprintf(socketStem, sizeof socketStem, "%s-%016llx", stem, static_cast<unsigned long long>(nameHash(lockPath_)));
    socketName_ = std::string(1, '\0') + socketStem;

    lockFile_ = open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    struct stat status {};
    // A file that someone else made in a shared folder must not decide whether the game starts.
    if (lockFile_ >= 0 && (fstat(lockFile_, &status) != 0 || status.st_uid != geteuid())) {
        close(lockFile_);
        lockFile_ = -1;
    }
    if (lockFile_ < 0)
        return;
    if (flock(lockFile_, LOCK_EX | LOCK_NB) == 0) {
        listenForRaiseRequests();
        return;
    }
    if (errno == EWOULDBLOCK) {
        anotherIsRunning_ = true;
        sendRaiseRequest();
    }
    close(lockFile_);
    lockFile_ = -1;
}

SingleInstance::~SingleInstance()
{
    if (socket_ >= 0)
        close(socket_);
    if (lockFile_ >= 0)
        close(lockFile_);
}

void SingleInstance::listenForRaiseRequests()
{
    socket_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0)
        return;
    int on = 1;
    setsockopt(socket_, SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
    socklen_t length = 0;
    sockaddr_un address = abstractAddress(socketName_, length);
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        close(socket_);
        socket_ = -1;
    }
}

void SingleInstance::sendRaiseRequest() const
{
    int sender = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sender < 0)
        return;
    socklen_t length = 0;
    sockaddr_un address = abstractAddress(socketName_, length);
    for (int attempt = 0; attempt < kRaiseAttempts; ++attempt) {
        if (sendto(sender, kRaiseMessage, sizeof kRaiseMessage - 1, 0, reinterpret_cast<sockaddr*>(&address), length) >= 0
            || errno != ECONNREFUSED)
            break;
        CurrentClock().sleep(kRaiseRetryMs);
    }
    close(sender);
}

bool SingleInstance::pollRaiseRequest()
{
    if (socket_ < 0)
        return false;
    bool raise = false;
    for (;;) {
        char payload[sizeof kRaiseMessage];
        iovec part {payload, sizeof payload};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
        msghdr message {};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        ssize_t received = recvmsg(socket_, &message, MSG_DONTWAIT);
        if (received < 0)
            break;
        // Anyone on the machine can reach an abstract socket; only the same user may raise the window.
        const cmsghdr* header = CMSG_FIRSTHDR(&message);
        if (!header || header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_CREDENTIALS)
            continue;
        ucred sender {};
        std::memcpy(&sender, CMSG_DATA(header), sizeof sender);
        if (sender.uid == geteuid() && static_cast<size_t>(received) == sizeof kRaiseMessage - 1
            && std::memcmp(payload, kRaiseMessage, sizeof kRaiseMessage - 1) == 0)
            raise = true;
    }
    return raise;
}

uint32_t SingleInstance::CurrentUserKey()
{
    return static_cast<uint32_t>(geteuid());
}

bool SingleInstance::ClaimForProcess(const std::string& name)
{
    std::unique_ptr<SingleInstance>& claim = processClaim();
    if (claim && claim->name_ == name && !claim->anotherIsRunning_)
        return false;
    // The old claim goes first, so that a claim of the same name does not find this process.
    claim.reset();
    claim = std::make_unique<SingleInstance>(name, CurrentUserKey());
    return claim->anotherIsRunning_;
}

bool SingleInstance::takeRaiseRequest()
{
    std::unique_ptr<SingleInstance>& claim = processClaim();
    return claim && claim->pollRaiseRequest();
}

} // namespace platform
