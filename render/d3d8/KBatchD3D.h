#pragma once
// The batch over Direct3D 8 (KBatchD3DCommon), listed in KList<KBatchD3D>.

#include "render/d3d8/D3D8Api.h"
#include "render/d3d/KBatchD3DCommon.h"

class KBatchD3D : public KBatchD3DCommon<D3D8Api> {
public:
    KBatchD3D();
    ~KBatchD3D() override;
    KBatchD3D(const KBatchD3D&) = delete;
    KBatchD3D& operator=(const KBatchD3D&) = delete;
};
