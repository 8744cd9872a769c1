#include "render/gl/GLStillRuns.h"

#include <cstring>

bool GLStillRun::operator==(const GLStillRun& other) const
{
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
    state[0] = glIsEnabled(GL_ALPHA_TEST);
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &state[1]);
    glGetFloatv(GL_ALPHA_TEST_REF, &surround.alphaReference);
    state[2] = glIsEnabled(GL_LIGHTING);
    state[3] = glIsEnabled(GL_FOG);
    GLboolean mask[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    for (int i = 0; i < 4; ++i)
        state[4 + i] = mask[i];
    return surround;
}
