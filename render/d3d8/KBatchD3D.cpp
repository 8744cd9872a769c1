/*
 * Instantiates the shared batch template for Direct3D 8, and keeps each batch linked in KList's
 * instance from construction to destruction.
 */
#include "render/d3d8/KBatchD3D.h"

#include "render/d3d8/KGraphicD3D.h"
#include "render/d3d8/KWindowD3D.h"
#include "render/d3d/KBatchD3DCommonImpl.h"

template class KBatchD3DCommon<D3D8Api>;

KBatchD3D::KBatchD3D()
{
    KList<KBatchD3D>::instance().link(this);
}

KBatchD3D::~KBatchD3D()
{
    KList<KBatchD3D>::instance().unlink(this);
}
