#pragma once
// The particle library's drawing device: particle quads go through the application's window and
// pictures.
//
// Stand-in until the particle effects are built: it draws nothing.

namespace Zuvo {
class ZuvoAppBase;
}

class MP_Device_WRAP {
public:
    explicit MP_Device_WRAP(Zuvo::ZuvoAppBase* app) : app_(app) {}
    virtual ~MP_Device_WRAP() = default;
    MP_Device_WRAP(const MP_Device_WRAP&) = delete;
    MP_Device_WRAP& operator=(const MP_Device_WRAP&) = delete;

    virtual bool Create();
    bool IsCreated() const { return created_; }

private:
    Zuvo::ZuvoAppBase* app_;
    bool created_ = false;
};
