#pragma once
// The picture over Direct3D 8 (KGraphicD3DCommon), listed in KList<KGraphicD3D>.

#include "render/d3d8/D3D8Api.h"
#include "render/d3d/KGraphicD3DCommon.h"

class KGraphicD3D : public KGraphicD3DCommon<D3D8Api> {
public:
    KGraphicD3D();
    ~KGraphicD3D() override;
    KGraphicD3D(const KGraphicD3D&) = delete;
    KGraphicD3D& operator=(const KGraphicD3D&) = delete;
};
