/*
 * Result codes are signed 32-bit numbers whose sign alone tells failure from success, and FAILED
 * and SUCCEEDED test only that sign. Most state enumerations start at 1, and those that end in a
 * _COUNT_ entry place it one past the last state, so a table indexed straight by state needs
 * _COUNT_ slots with slot 0 unused. Flag constants are single bits meant to be combined with OR.
 * The records give every member a default, so a value-initialised record is zero, empty or the
 * first listed choice.
 */
#pragma once
// The result codes, enumerations and records that our Direct3D 9 and Direct3D 8 layers share. The
// names are the ones the engine's Direct3D back ends were written against; the numbers are our own
// (a colour format's number is what a back end logs, so those are kept small and consecutive).

#include "platform/win32/Win32Types.h"

#include <cstdint>

namespace platform::d3d {

using HRESULT = int32_t;
using ULONG = uint32_t;
using INT = int32_t;
using D3DCOLOR = uint32_t;

constexpr HRESULT S_OK = 0;
// S_FALSE is 1, not negative, so SUCCEEDED holds for it as well; telling it from S_OK takes a
// comparison with the value.
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT D3D_OK = 0;

// ORs the code into a base whose high bit is set, so every code made here is negative and FAILED
// holds; code 1 gives 0x88990001. A code below 0x10000 stays clear of the base's bits.
constexpr HRESULT makeD3DError(uint32_t code)
{
    return static_cast<HRESULT>(0x88990000u | code);
}
constexpr HRESULT D3DERR_INVALIDCALL = makeD3DError(1);
constexpr HRESULT D3DERR_NOTAVAILABLE = makeD3DError(2);
constexpr HRESULT D3DERR_OUTOFVIDEOMEMORY = makeD3DError(3);
constexpr HRESULT D3DERR_DEVICELOST = makeD3DError(4);
constexpr HRESULT D3DERR_DEVICENOTRESET = makeD3DError(5);
constexpr HRESULT D3DERR_DRIVERINTERNALERROR = makeD3DError(6);
constexpr HRESULT D3DERR_NOTFOUND = makeD3DError(7);
// Its high bit is set too, so FAILED treats it like the D3DERR codes.
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);

constexpr bool FAILED(HRESULT result)
{
    return result < 0;
}
constexpr bool SUCCEEDED(HRESULT result)
{
    return result >= 0;
}

// Colour formats run from 20 to 26 and depth formats from 40 to 45, with a gap between the groups;
// 0 is the format a default record carries.
enum D3DFORMAT : int32_t {
    D3DFMT_UNKNOWN = 0,
    D3DFMT_R8G8B8 = 20,
    D3DFMT_A8R8G8B8 = 21,
    D3DFMT_X8R8G8B8 = 22,
    D3DFMT_R5G6B5 = 23,
    D3DFMT_X1R5G5B5 = 24,
    D3DFMT_A1R5G5B5 = 25,
    D3DFMT_A4R4G4B4 = 26,
    D3DFMT_D16 = 40,
    D3DFMT_D15S1 = 41,
    D3DFMT_D24X8 = 42,
    D3DFMT_D32 = 43,
    D3DFMT_D24S8 = 44,
    D3DFMT_D24X4S4 = 45,
};

enum D3DPOOL : int32_t {
    D3DPOOL_DEFAULT = 0,
    D3DPOOL_MANAGED = 1,
    D3DPOOL_SYSTEMMEM = 2,
};

enum D3DRESOURCETYPE : int32_t {
    D3DRTYPE_SURFACE = 1,
    D3DRTYPE_TEXTURE = 2,
    D3DRTYPE_VERTEXBUFFER = 3,
};

enum D3DDEVTYPE : int32_t {
    D3DDEVTYPE_HAL = 1,
    D3DDEVTYPE_REF = 2,
};

enum D3DMULTISAMPLE_TYPE : int32_t {
    D3DMULTISAMPLE_NONE = 0,
};

enum D3DSWAPEFFECT : int32_t {
    D3DSWAPEFFECT_DISCARD = 1,
    D3DSWAPEFFECT_FLIP = 2,
    D3DSWAPEFFECT_COPY = 3,
    D3DSWAPEFFECT_COPY_VSYNC = 4,
};

enum D3DBACKBUFFER_TYPE : int32_t {
    D3DBACKBUFFER_TYPE_MONO = 0,
};

enum D3DPRIMITIVETYPE : int32_t {
    D3DPT_POINTLIST = 1,
    D3DPT_LINELIST = 2,
    D3DPT_LINESTRIP = 3,
    D3DPT_TRIANGLELIST = 4,
    D3DPT_TRIANGLESTRIP = 5,
    D3DPT_TRIANGLEFAN = 6,
};

enum D3DTRANSFORMSTATETYPE : int32_t {
    D3DTS_VIEW = 1,
    D3DTS_PROJECTION = 2,
    D3DTS_WORLD = 3,
};

// D3DRS_ZENABLE is 1 and each later state is one more, up to D3DRS_NORMALIZENORMALS at 16, which
// puts D3DRS_COUNT_ at 17.
enum D3DRENDERSTATETYPE : int32_t {
    D3DRS_ZENABLE = 1,
    D3DRS_ZWRITEENABLE,
    D3DRS_ZFUNC,
    D3DRS_ALPHATESTENABLE,
    D3DRS_ALPHAREF,
    D3DRS_ALPHAFUNC,
    D3DRS_ALPHABLENDENABLE,
    D3DRS_SRCBLEND,
    D3DRS_DESTBLEND,
    D3DRS_CULLMODE,
    D3DRS_DITHERENABLE,
    D3DRS_SPECULARENABLE,
    D3DRS_LIGHTING,
    D3DRS_AMBIENT,
    D3DRS_COLORVERTEX,
    D3DRS_NORMALIZENORMALS,
    // Not a state but the table size; a state added before it moves it and every state after the
    // insertion up by one.
    D3DRS_COUNT_,
};

enum D3DZBUFFERTYPE : int32_t {
    D3DZB_FALSE = 0,
    D3DZB_TRUE = 1,
};

enum D3DBLEND : int32_t {
    D3DBLEND_ZERO = 1,
    D3DBLEND_ONE,
    D3DBLEND_SRCCOLOR,
    D3DBLEND_INVSRCCOLOR,
    D3DBLEND_SRCALPHA,
    D3DBLEND_INVSRCALPHA,
    D3DBLEND_DESTALPHA,
    D3DBLEND_INVDESTALPHA,
    D3DBLEND_DESTCOLOR,
    D3DBLEND_INVDESTCOLOR,
    D3DBLEND_SRCALPHASAT,
};

enum D3DCMPFUNC : int32_t {
    D3DCMP_NEVER = 1,
    D3DCMP_LESS,
    D3DCMP_EQUAL,
    D3DCMP_LESSEQUAL,
    D3DCMP_GREATER,
    D3DCMP_NOTEQUAL,
    D3DCMP_GREATEREQUAL,
    D3DCMP_ALWAYS,
};

enum D3DCULL : int32_t {
    D3DCULL_NONE = 1,
    D3DCULL_CW = 2,
    D3DCULL_CCW = 3,
};

// Texture-stage states. The sampling states from D3DTSS_ADDRESSU on are Direct3D 8's only;
// Direct3D 9 sets them through its sampler states (D3DSAMPLERSTATETYPE).
enum D3DTEXTURESTAGESTATETYPE : int32_t {
    D3DTSS_COLOROP = 1,
    D3DTSS_COLORARG1,
    D3DTSS_COLORARG2,
    D3DTSS_ALPHAOP,
    D3DTSS_ALPHAARG1,
    D3DTSS_ALPHAARG2,
    D3DTSS_TEXCOORDINDEX,
    // D3DTSS_COUNT_ is 8, after the seven stage states counted from 1.
    D3DTSS_COUNT_,
    // The sampling states start at 101, well past D3DTSS_COUNT_, so a table sized by D3DTSS_COUNT_
    // cannot be indexed with them.
    D3DTSS_ADDRESSU = 101,
    D3DTSS_ADDRESSV,
    D3DTSS_MAGFILTER,
    D3DTSS_MINFILTER,
    D3DTSS_MIPFILTER,
};

enum D3DSAMPLERSTATETYPE : int32_t {
    D3DSAMP_ADDRESSU = 1,
    D3DSAMP_ADDRESSV,
    D3DSAMP_MAGFILTER,
    D3DSAMP_MINFILTER,
    D3DSAMP_MIPFILTER,
    // D3DSAMP_COUNT_ is 6, one past D3DSAMP_MIPFILTER at 5.
    D3DSAMP_COUNT_,
};

enum D3DTEXTUREOP : int32_t {
    D3DTOP_DISABLE = 1,
    D3DTOP_SELECTARG1,
    D3DTOP_SELECTARG2,
    D3DTOP_MODULATE,
    D3DTOP_ADD,
};

// Texture arguments.
constexpr uint32_t D3DTA_DIFFUSE = 0;
constexpr uint32_t D3DTA_CURRENT = 1;
constexpr uint32_t D3DTA_TEXTURE = 2;

enum D3DTEXTUREFILTERTYPE : int32_t {
    D3DTEXF_NONE = 0,
    D3DTEXF_POINT = 1,
    D3DTEXF_LINEAR = 2,
};

enum D3DTEXTUREADDRESS : int32_t {
    D3DTADDRESS_WRAP = 1,
    D3DTADDRESS_MIRROR = 2,
    D3DTADDRESS_CLAMP = 3,
};

enum D3DLIGHTTYPE : int32_t {
    D3DLIGHT_POINT = 1,
    // The value 2 is not used here; directional lights are 3.
    D3DLIGHT_DIRECTIONAL = 3,
};

// Flexible vertex formats: the parts a vertex holds, in this order in memory.
constexpr uint32_t D3DFVF_XYZ = 0x001;
constexpr uint32_t D3DFVF_XYZRHW = 0x002;
constexpr uint32_t D3DFVF_NORMAL = 0x004;
constexpr uint32_t D3DFVF_DIFFUSE = 0x008;
// The number of texture-coordinate sets sits in bits 8 to 11: (fvf & D3DFVF_TEXCOUNT_MASK) >>
// D3DFVF_TEXCOUNT_SHIFT yields it, so D3DFVF_XYZ | D3DFVF_TEX2, which is 0x201, yields 2.
constexpr uint32_t D3DFVF_TEXCOUNT_SHIFT = 8;
constexpr uint32_t D3DFVF_TEXCOUNT_MASK = 0xF00;
// D3DFVF_TEX1 is 0x100 and D3DFVF_TEX2 is 0x200; they are counts held in one field, not separate
// bits, so OR-ing them together gives 0x300, a count of 3.
constexpr uint32_t D3DFVF_TEX1 = 1u << D3DFVF_TEXCOUNT_SHIFT;
constexpr uint32_t D3DFVF_TEX2 = 2u << D3DFVF_TEXCOUNT_SHIFT;

// Usage flags.
constexpr uint32_t D3DUSAGE_RENDERTARGET = 0x01;
constexpr uint32_t D3DUSAGE_DEPTHSTENCIL = 0x02;
constexpr uint32_t D3DUSAGE_DYNAMIC = 0x04;
constexpr uint32_t D3DUSAGE_WRITEONLY = 0x08;

// Lock flags.
constexpr uint32_t D3DLOCK_READONLY = 0x01;
// Each lock flag is its own bit, so flags combine by OR, D3DLOCK_DISCARD | D3DLOCK_NOOVERWRITE
// giving 0x06.
constexpr uint32_t D3DLOCK_DISCARD = 0x02;
constexpr uint32_t D3DLOCK_NOOVERWRITE = 0x04;
constexpr uint32_t D3DLOCK_NO_DIRTY_UPDATE = 0x08;

// Clear flags.
constexpr uint32_t D3DCLEAR_TARGET = 0x1;
constexpr uint32_t D3DCLEAR_ZBUFFER = 0x2;
constexpr uint32_t D3DCLEAR_STENCIL = 0x4;

// Device-creation behaviour flags.
constexpr uint32_t D3DCREATE_SOFTWARE_VERTEXPROCESSING = 0x1;
constexpr uint32_t D3DCREATE_HARDWARE_VERTEXPROCESSING = 0x2;

// Presentation.
constexpr uint32_t D3DPRESENT_INTERVAL_DEFAULT = 0;
constexpr uint32_t D3DPRESENT_INTERVAL_ONE = 1;
// Only the high bit is set, so it cannot be mistaken for an interval count such as 0 or 1.
constexpr uint32_t D3DPRESENT_INTERVAL_IMMEDIATE = 0x80000000u;
constexpr uint32_t D3DPRESENTFLAG_LOCKABLE_BACKBUFFER = 0x1;

constexpr uint32_t D3DADAPTER_DEFAULT = 0;

// Capability bits.
constexpr uint32_t D3DPTEXTURECAPS_SQUAREONLY = 0x1;
// Each capability bit belongs to its own D3DCAPS field, so the same value 0x1 names different
// capabilities in TextureCaps, AlphaCmpCaps and VertexProcessingCaps.
constexpr uint32_t D3DPCMPCAPS_GREATEREQUAL = 0x1;
constexpr uint32_t D3DVTXPCAPS_TEXGEN = 0x1;
constexpr uint32_t D3DVTXPCAPS_DIRECTIONALLIGHTS = 0x2;
constexpr uint32_t D3DVTXPCAPS_POSITIONALLIGHTS = 0x4;

// Each part is cut to its low 8 bits and placed with alpha highest: (255, 0x12, 0x34, 0x56) gives
// 0xFF123456, and a part of 256 becomes 0.
constexpr D3DCOLOR D3DCOLOR_ARGB(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
{
    return ((a & 0xFF) << 24) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}

struct D3DDISPLAYMODE {
    UINT Width = 0;
    UINT Height = 0;
    UINT RefreshRate = 0;
    D3DFORMAT Format = D3DFMT_UNKNOWN;
};

struct D3DSURFACE_DESC {
    D3DFORMAT Format = D3DFMT_UNKNOWN;
    D3DRESOURCETYPE Type = D3DRTYPE_SURFACE;
    DWORD Usage = 0;
    D3DPOOL Pool = D3DPOOL_DEFAULT;
    D3DMULTISAMPLE_TYPE MultiSampleType = D3DMULTISAMPLE_NONE;
    UINT Width = 0;
    UINT Height = 0;
};

struct D3DLOCKED_RECT {
    INT Pitch = 0;
    void* pBits = nullptr;
};

// MinZ defaults to 0 and MaxZ to 1, so a default viewport spans the full depth range even though
// its size is 0 by 0.
struct D3DVIEWPORT {
    DWORD X = 0;
    DWORD Y = 0;
    DWORD Width = 0;
    DWORD Height = 0;
    float MinZ = 0.0f;
    float MaxZ = 1.0f;
};

// All sixteen entries start at zero, not the identity, so a default matrix sends every point to
// the origin.
struct D3DMATRIX {
    float m[4][4] = {};
};

struct D3DCOLORVALUE {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

struct D3DVECTOR {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// A default light is a point light with every colour, vector and factor zero.
struct D3DLIGHT {
    D3DLIGHTTYPE Type = D3DLIGHT_POINT;
    D3DCOLORVALUE Diffuse;
    D3DCOLORVALUE Specular;
    D3DCOLORVALUE Ambient;
    D3DVECTOR Position;
    D3DVECTOR Direction;
    float Range = 0.0f;
    float Falloff = 0.0f;
    float Attenuation0 = 0.0f;
    float Attenuation1 = 0.0f;
    float Attenuation2 = 0.0f;
    float Theta = 0.0f;
    float Phi = 0.0f;
};

struct D3DMATERIAL {
    D3DCOLORVALUE Diffuse;
    D3DCOLORVALUE Ambient;
    D3DCOLORVALUE Specular;
    D3DCOLORVALUE Emissive;
    float Power = 0.0f;
};

// Every capability field starts at 0, so a default record reports no capabilities and no texture
// size.
struct D3DCAPS {
    D3DDEVTYPE DeviceType = D3DDEVTYPE_HAL;
    UINT AdapterOrdinal = 0;
    DWORD TextureCaps = 0;
    DWORD AlphaCmpCaps = 0;
    DWORD VertexProcessingCaps = 0;
    DWORD MaxTextureWidth = 0;
    DWORD MaxTextureHeight = 0;
    DWORD MaxActiveLights = 0;
    DWORD MaxSimultaneousTextures = 0;
};

struct D3DADAPTER_IDENTIFIER {
    // Zero-filled, so a name never written reads as an empty C string.
    char Driver[512] = {};
    char Description[512] = {};
    DWORD VendorId = 0;
    DWORD DeviceId = 0;
    DWORD SubSysId = 0;
};

struct D3DDEVICE_CREATION_PARAMETERS {
    UINT AdapterOrdinal = 0;
    D3DDEVTYPE DeviceType = D3DDEVTYPE_HAL;
    // Null until a window is given.
    HWND hFocusWindow = nullptr;
    DWORD BehaviorFlags = 0;
};

// Bits per pixel of a colour or depth format; 0 for an unknown one.
int FormatBits(D3DFORMAT format);
bool IsDepthFormat(D3DFORMAT format);
bool HasStencil(D3DFORMAT format);

} // namespace platform::d3d
