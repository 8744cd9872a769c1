#pragma once
// A vertex buffer of a device of our Direct3D layers. Its bytes live in memory; draws read them from
// there, so a lock only hands out the memory.

#include "platform/d3d/D3DTypes.h"
#include "platform/d3d/Resource.h"

#include <cstdint>
#include <vector>

namespace platform::d3d {

class VertexBuffer : public Resource {
public:
    VertexBuffer(Device& device, UINT length, DWORD usage, DWORD fvf, D3DPOOL pool);
    ~VertexBuffer() override;

    HRESULT Lock(UINT offset, UINT size, void** out, DWORD flags);
    HRESULT Unlock();

    const uint8_t* data() const { return bytes_.data(); }
    UINT length() const { return static_cast<UINT>(bytes_.size()); }
    bool locked() const { return locked_; }

private:
    // The usage and vertex format a caller gives change nothing: draws take their layout from the
    // device's current format, and the bytes stay in memory whatever the usage.
    std::vector<uint8_t> bytes_;
    bool locked_ = false;
};

} // namespace platform::d3d
