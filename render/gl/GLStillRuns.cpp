/*
 * Decides how much of a held sequence matches one seen before. Runs compare by binding and the raw
 * bytes of their corners, sharedRuns counts the matching runs at the front, and the surround is
 * read from the device record.
 */
#include "render/gl/GLStillRuns.h"

#include "render/gl/GLDeviceRecord.h"

#include <cstring>

bool GLStillRun::operator==(const GLStillRun& other) const
{
    // The empty check keeps memcmp from being handed the data pointers of empty vectors, which may
    // be null.
    return binding == other.binding && corners.size() == other.corners.size() &&
        (corners.empty() ||
            std::memcmp(corners.data(), other.corners.data(), corners.size() * sizeof(KHeldCorner)) == 0);
}

bool stillBinding(const GLTexturedBinding& binding)
{
    return binding.contents != 0;
}

size_t sharedRuns(std::span<const GLStillRun> a, std::span<const GLStillRun> b)
{
    size_t shared = 0;
    while (shared < a.size() && shared < b.size() && a[shared] == b[shared])
        ++shared;
    return shared;
}

GLStillSurround GLStillSurround::read()
{
    GLStillSurround surround;
    auto& state = surround.state;
    state[0] = GLDeviceRecord::enabled(GL_ALPHA_TEST);
    state[1] = static_cast<GLint>(GLDeviceRecord::alphaFunction());
    surround.alphaReference = GLDeviceRecord::alphaReference();
    state[2] = GLDeviceRecord::enabled(GL_LIGHTING);
    return surround;
}
