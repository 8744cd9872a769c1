/*
 * Drops the capabilities that let a process pass over file access rights, and keeps a folder's
 * rights lowered for a scope. GiveUpAccessOverride reads and writes the thread's capability sets
 * through raw capget and capset calls. TakenRights gives the owner every right back when it ends.
 */
#include "tests/support/AccessRights.h"

#include <cerrno>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace testsupport {
namespace {

constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

} // namespace

int GiveUpAccessOverride()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return errno;
    // A caller holding none of the three, such as a plain user, gets 0 without touching the
    // bounding set, because changing that set needs CAP_SETPCAP.
    bool held = false;
    for (const int power : kOverrides)
        held = held || (data[CAP_TO_INDEX(power)].permitted & CAP_TO_MASK(power)) != 0;
    if (!held)
        return 0;
    for (const int power : kOverrides) {
        // Out of the bounding set, or a program started later would have it back.
        if (::prctl(PR_CAPBSET_DROP, power, 0, 0, 0) != 0)
            return errno;
        data[CAP_TO_INDEX(power)].effective &= ~CAP_TO_MASK(power);
        data[CAP_TO_INDEX(power)].permitted &= ~CAP_TO_MASK(power);
        data[CAP_TO_INDEX(power)].inheritable &= ~CAP_TO_MASK(power);
    }
    // One capset writes all three sets, and only after every bounding drop has succeeded. A failed
    // drop returns its errno with the thread's sets unchanged.
    return ::syscall(SYS_capset, &header, data) == 0 ? 0 : errno;
}

TakenRights::TakenRights(std::filesystem::path folder, std::filesystem::perms left) : folder_(std::move(folder))
{
    std::filesystem::create_directories(folder_);
    std::filesystem::permissions(folder_, left);
}

TakenRights::~TakenRights()
{
    // The error_code overload keeps the destructor from throwing, for instance when the folder is
    // already gone.
    std::error_code ignored;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
}

} // namespace testsupport
