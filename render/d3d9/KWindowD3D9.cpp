/*
 * Compiles the shared window code once for D3D9Api's Direct3D 9 types.
 */
#include "render/d3d9/KWindowD3D9.h"

#include "render/d3d9/KBatchD3D9.h"
#include "render/d3d9/KGraphicD3D9.h"
#include "render/d3d/KWindowD3DCommonImpl.h"

template class KWindowD3DCommon<D3D9Api>;
