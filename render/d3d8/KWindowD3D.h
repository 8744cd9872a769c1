#pragma once
// The window over Direct3D 8: the game window and the Direct3D 8 device behind it (KWindowD3DCommon).

#include "render/d3d8/D3D8Api.h"
#include "render/d3d/KWindowD3DCommon.h"

class KWindowD3D : public KWindowD3DCommon<D3D8Api> {
public:
    explicit KWindowD3D(bool depthBufferWanted = true) : KWindowD3DCommon<D3D8Api>(depthBufferWanted) {}
};
