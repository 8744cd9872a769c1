#pragma once
// The window over Direct3D 9: the game window and the Direct3D 9 device behind it (KWindowD3DCommon).

#include "render/d3d9/D3D9Api.h"
#include "render/d3d/KWindowD3DCommon.h"

class KWindowD3D9 : public KWindowD3DCommon<D3D9Api> {
public:
    explicit KWindowD3D9(bool depthBufferWanted = true) : KWindowD3DCommon<D3D9Api>(depthBufferWanted) {}
};
