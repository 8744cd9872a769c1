#pragma once
// An event query of our Direct3D 9 layer: issued at the end of the commands sent so far, it reports
// completion once the OpenGL fence placed there has been passed.

#include "platform/d3d/D3DTypes.h"
#include "platform/d3d/Resource.h"

#include <GL/gl.h>
#include <GL/glext.h>

namespace platform::d3d {

constexpr DWORD D3DISSUE_END = 0x1;
constexpr DWORD D3DGETDATA_FLUSH = 0x1;

class Query : public Resource {
public:
    explicit Query(Device& device);
    ~Query() override;

    HRESULT Issue(DWORD flags);
    // S_OK when the commands before the issue are done, S_FALSE while they are not.
    HRESULT GetData(void* data, DWORD size, DWORD flags);

private:
    GLsync fence_ = nullptr;
};

} // namespace platform::d3d
