#pragma once
// The picture over Direct3D 9 (KGraphicD3DCommon), listed in KList<KGraphicD3D9>.

#include "render/d3d9/D3D9Api.h"
#include "render/d3d/KGraphicD3DCommon.h"

class KGraphicD3D9 : public KGraphicD3DCommon<D3D9Api> {
public:
    KGraphicD3D9();
    ~KGraphicD3D9() override;
    KGraphicD3D9(const KGraphicD3D9&) = delete;
    KGraphicD3D9& operator=(const KGraphicD3D9&) = delete;
};
