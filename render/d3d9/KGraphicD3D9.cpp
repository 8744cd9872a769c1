/*
 * Compiles the shared picture code once for Direct3D 9; construction links each picture into its
 * list, destruction unlinks it.
 */
#include "render/d3d9/KGraphicD3D9.h"

#include "render/d3d9/KWindowD3D9.h"
#include "render/d3d/KGraphicD3DCommonImpl.h"

template class KGraphicD3DCommon<D3D9Api>;

KGraphicD3D9::KGraphicD3D9()
{
    KList<KGraphicD3D9>::instance().link(this);
}

KGraphicD3D9::~KGraphicD3D9()
{
    KList<KGraphicD3D9>::instance().unlink(this);
}
