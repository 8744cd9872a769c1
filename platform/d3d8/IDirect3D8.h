#pragma once
// The Direct3D 8 interface object of our layer: the adapter queries of platform/d3d and the
// creation of a Direct3D 8 device.

#include "platform/d3d/Direct3D.h"
#include "platform/d3d8/Direct3D8.h"

namespace platform::d3d8 {

class IDirect3D8 : public Direct3D {
public:
    IDirect3D8() = default;

    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviourFlags,
                         D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice8** out);
};

} // namespace platform::d3d8
