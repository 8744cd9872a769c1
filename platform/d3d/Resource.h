#pragma once
// The reference-counted root of every object a device of our Direct3D layers hands out. A resource
// holds a reference on its device, so the device outlives it; its bytes count against the adapter's
// video memory unless it lives in system memory.

#include "platform/d3d/D3DTypes.h"

#include <cstdint>

namespace platform::d3d {

class Device;

class Resource {
public:
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    virtual ULONG AddRef();
    virtual ULONG Release();

    D3DPOOL pool() const { return pool_; }
    uint64_t bytes() const { return bytes_; }
    bool standalone() const { return standalone_; }
    Device& device() const { return device_; }

protected:
    // A standalone resource holds a reference on its device and its bytes count against the video
    // memory (the device checked that they fit); the parts of another object (the levels of a
    // texture, the device's own back buffer) do neither.
    Resource(Device& device, D3DPOOL pool, uint64_t bytes, bool standalone);
    virtual ~Resource();

    Device& device_;

private:
    D3DPOOL pool_;
    uint64_t bytes_;
    bool standalone_;
    ULONG references_ = 1;
};

} // namespace platform::d3d
