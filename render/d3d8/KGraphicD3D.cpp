/*
 * Compiles the shared picture code once for Direct3D 8; construction links each picture into its
 * list, destruction unlinks it.
 */
#include "render/d3d8/KGraphicD3D.h"

#include "render/d3d8/KWindowD3D.h"
#include "render/d3d/KGraphicD3DCommonImpl.h"

template class KGraphicD3DCommon<D3D8Api>;

KGraphicD3D::KGraphicD3D()
{
    KList<KGraphicD3D>::instance().link(this);
}

KGraphicD3D::~KGraphicD3D()
{
    KList<KGraphicD3D>::instance().unlink(this);
}
