#pragma once
// The Direct3D 9 interface object of our layer: the adapter queries of platform/d3d and the
// creation of a Direct3D 9 device.

#include "platform/d3d/Direct3D.h"
#include "platform/d3d9/Direct3D9.h"

namespace platform::d3d9 {

class IDirect3D9 : public Direct3D {
public:
    IDirect3D9() = default;

    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviourFlags,
                         D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** out);
};

} // namespace platform::d3d9
