/*
 * Compiles the shared batch code once for Direct3D 9; each batch is linked into its list at
 * construction and unlinked at destruction.
 */
#include "render/d3d9/KBatchD3D9.h"

#include "render/d3d9/KGraphicD3D9.h"
#include "render/d3d9/KWindowD3D9.h"
#include "render/d3d/KBatchD3DCommonImpl.h"

template class KBatchD3DCommon<D3D9Api>;

KBatchD3D9::KBatchD3D9()
{
    KList<KBatchD3D9>::instance().link(this);
}

KBatchD3D9::~KBatchD3D9()
{
    KList<KBatchD3D9>::instance().unlink(this);
}
