#pragma once
// The batch over Direct3D 9 (KBatchD3DCommon), listed in KList<KBatchD3D9>.

#include "render/d3d9/D3D9Api.h"
#include "render/d3d/KBatchD3DCommon.h"

class KBatchD3D9 : public KBatchD3DCommon<D3D9Api> {
public:
    KBatchD3D9();
    ~KBatchD3D9() override;
    KBatchD3D9(const KBatchD3D9&) = delete;
    KBatchD3D9& operator=(const KBatchD3D9&) = delete;
};
