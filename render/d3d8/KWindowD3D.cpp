/*
 * Compiles the shared window code once for D3D8Api's Direct3D 8 types.
 */
#include "render/d3d8/KWindowD3D.h"

#include "render/d3d8/KBatchD3D.h"
#include "render/d3d8/KGraphicD3D.h"
#include "render/d3d/KWindowD3DCommonImpl.h"

template class KWindowD3DCommon<D3D8Api>;
