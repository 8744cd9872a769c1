/*
 * Implements a Direct3D-style device on top of a WGL OpenGL context. Callers set render, stage,
 * sampler, transform, light and material state, which is only stored until draw turns a vertex
 * batch into OpenGL client arrays, applies that state and draws into a framebuffer object whose
 * colour attachment is the current render target's texture; Present then blits the back buffer
 * texture into the window and swaps. Video memory is counted in memoryUsed_ against the budget
 * from Simulation::adapter(), and default-pool resources are tracked so reset refuses while any
 * remain. A focus-driven Operational/Lost/NeedsReset state gates presenting, clearing and drawing.
 * initialize must succeed before other calls, draws need BeginScene, and GL work is preceded by
 * makeCurrent because several devices can be live at once.
 */
#include "platform/d3d/Device.h"

#include "platform/d3d/Direct3D.h"
#include "platform/d3d/GLFormats.h"
#include "platform/d3d/Query.h"
#include "platform/d3d/Simulation.h"
#include "platform/d3d/Surface.h"
#include "platform/d3d/Texture.h"
#include "platform/d3d/VertexBuffer.h"
#include "platform/win32/Win32Api.h"
#include "platform/win32/Wgl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::d3d {
namespace {

using namespace platform::win32;

// Enabled lights beyond this count are skipped in applyLighting; fixed-function OpenGL guarantees
// eight light units, GL_LIGHT0 to GL_LIGHT7, and units are handed out from zero.
constexpr int kMaxGLLights = 8;

// A function-local static is built on first use, so devices constructed during static
// initialisation still find it; the constructor inserts each device and the destructor erases it,
// and liveDevices exposes the set read-only.
std::set<Device*>& registry()
{
    static std::set<Device*> devices;
    return devices;
}

// Sets the diagonal to one; setDefaultState uses the result for the world, view and projection
// transforms.
D3DMATRIX identity()
{
    D3DMATRIX matrix;
    for (int i = 0; i < 4; ++i)
        matrix.m[i][i] = 1.0f;
    return matrix;
}

// a x b for row vectors: a applies first.
D3DMATRIX multiply(const D3DMATRIX& a, const D3DMATRIX& b)
{
    // Entry [row][column] is the dot product of a's row with b's column; with row vectors, v*(a*b)
    // equals (v*a)*b, so multiply(world_, view_) in draw yields world followed by view.
    D3DMATRIX out;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.m[row][k] * b.m[k][column];
            out.m[row][column] = sum;
        }
    return out;
}

// Any blend value not listed here, including unknown ones, maps to GL_ONE rather than failing, so
// a stray render state still draws.
GLenum blendFactor(DWORD value)
{
    switch (value) {
    case D3DBLEND_ZERO:
        return GL_ZERO;
    case D3DBLEND_ONE:
        return GL_ONE;
    case D3DBLEND_SRCCOLOR:
        return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR:
        return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA:
        return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA:
        return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTALPHA:
        return GL_DST_ALPHA;
    case D3DBLEND_INVDESTALPHA:
        return GL_ONE_MINUS_DST_ALPHA;
    case D3DBLEND_DESTCOLOR:
        return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR:
        return GL_ONE_MINUS_DST_COLOR;
    case D3DBLEND_SRCALPHASAT:
        return GL_SRC_ALPHA_SATURATE;
    default:
        return GL_ONE;
    }
}

// D3DCMP_ALWAYS and any value not listed both fall to GL_ALWAYS; used for both the alpha test and
// the depth test.
GLenum compareFunction(DWORD value)
{
    switch (value) {
    case D3DCMP_NEVER:
        return GL_NEVER;
    case D3DCMP_LESS:
        return GL_LESS;
    case D3DCMP_EQUAL:
        return GL_EQUAL;
    case D3DCMP_LESSEQUAL:
        return GL_LEQUAL;
    case D3DCMP_GREATER:
        return GL_GREATER;
    case D3DCMP_NOTEQUAL:
        return GL_NOTEQUAL;
    case D3DCMP_GREATEREQUAL:
        return GL_GEQUAL;
    default:
        return GL_ALWAYS;
    }
}

// The default covers D3DPT_TRIANGLEFAN; draw rejects types outside POINTLIST..TRIANGLEFAN before
// this is called, so no other value reaches it from there.
GLenum primitiveMode(D3DPRIMITIVETYPE type)
{
    switch (type) {
    case D3DPT_POINTLIST:
        return GL_POINTS;
    case D3DPT_LINELIST:
        return GL_LINES;
    case D3DPT_LINESTRIP:
        return GL_LINE_STRIP;
    case D3DPT_TRIANGLELIST:
        return GL_TRIANGLES;
    case D3DPT_TRIANGLESTRIP:
        return GL_TRIANGLE_STRIP;
    default:
        return GL_TRIANGLE_FAN;
    }
}

// Vertices consumed by a primitive count: 4 triangles as a list need 12, as a strip or fan 6; 3
// lines as a strip need 4. An unknown type gives 0, which draw treats as nothing to draw and
// DrawPrimitive's bounds check as zero bytes.
UINT vertexCount(D3DPRIMITIVETYPE type, UINT primitives)
{
    switch (type) {
    case D3DPT_POINTLIST:
        return primitives;
    case D3DPT_LINELIST:
        return primitives * 2;
    case D3DPT_LINESTRIP:
        return primitives + 1;
    case D3DPT_TRIANGLELIST:
        return primitives * 3;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN:
        return primitives + 2;
    default:
        return 0;
    }
}

// Only texture and diffuse have their own sources; D3DTA_CURRENT and anything else becomes
// GL_PREVIOUS, the previous unit's output, which OpenGL defines as the primary colour on unit 0.
GLenum textureArgument(DWORD argument)
{
    switch (argument) {
    case D3DTA_TEXTURE:
        return GL_TEXTURE;
    case D3DTA_DIFFUSE:
        return GL_PRIMARY_COLOR;
    default:
        return GL_PREVIOUS;
    }
}

// One combiner of a texture unit (colour or alpha) set from a stage's operation and arguments.
void combine(GLenum modeName, GLenum source0, GLenum source1, GLenum operandValue, DWORD operation, DWORD argument1,
             DWORD argument2)
{
    // mode starts as GL_REPLACE with source 0 as argument 1, so SELECTARG1 and any operation not
    // listed replace with argument 1; SELECTARG2 replaces with argument 2, and DISABLE replaces
    // with the previous result, passing it through unchanged.
    GLenum mode = GL_REPLACE;
    GLenum first = textureArgument(argument1);
    switch (operation) {
    case D3DTOP_SELECTARG2:
        first = textureArgument(argument2);
        break;
    case D3DTOP_MODULATE:
        mode = GL_MODULATE;
        break;
    case D3DTOP_ADD:
        mode = GL_ADD;
        break;
    case D3DTOP_DISABLE:
        first = GL_PREVIOUS;
        break;
    default:
        break;
    }
    // Source 1 is set to argument 2 even for replace modes, where OpenGL ignores it; both operands
    // take the same value, so arguments are always used as plain colour or plain alpha.
    glTexEnvi(GL_TEXTURE_ENV, modeName, static_cast<GLint>(mode));
    glTexEnvi(GL_TEXTURE_ENV, source0, static_cast<GLint>(first));
    glTexEnvi(GL_TEXTURE_ENV, source1, static_cast<GLint>(textureArgument(argument2)));
    // The operand names follow the combiner being set, so the same helper serves both the RGB and
    // the alpha combiner.
    const GLenum operand0 = modeName == GL_COMBINE_RGB ? GL_OPERAND0_RGB : GL_OPERAND0_ALPHA;
    const GLenum operand1 = modeName == GL_COMBINE_RGB ? GL_OPERAND1_RGB : GL_OPERAND1_ALPHA;
    glTexEnvi(GL_TEXTURE_ENV, operand0, static_cast<GLint>(operandValue));
    glTexEnvi(GL_TEXTURE_ENV, operand1, static_cast<GLint>(operandValue));
}

// WRAP and every value not listed become GL_REPEAT.
GLint addressMode(DWORD value)
{
    switch (value) {
    case D3DTADDRESS_MIRROR:
        return GL_MIRRORED_REPEAT;
    case D3DTADDRESS_CLAMP:
        return GL_CLAMP_TO_EDGE;
    default:
        return GL_REPEAT;
    }
}

// Only D3DTEXF_LINEAR counts as linear for minification. Example: MINFILTER LINEAR with MIPFILTER
// POINT gives GL_LINEAR_MIPMAP_NEAREST; with MIPFILTER NONE it gives plain GL_LINEAR, so only the
// top mip level is sampled.
GLint minifyFilter(DWORD minFilter, DWORD mipFilter)
{
    const bool linear = minFilter == D3DTEXF_LINEAR;
    if (mipFilter == D3DTEXF_POINT)
        return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    if (mipFilter == D3DTEXF_LINEAR)
        return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    return linear ? GL_LINEAR : GL_NEAREST;
}

// D3DCOLOR packs alpha, red, green, blue from the high byte down. Example: 0x80FF0000 gives red
// 1.0, green 0, blue 0, alpha 128/255, about 0.502.
void colourFloats(D3DCOLOR colour, float out[4])
{
    out[0] = static_cast<float>((colour >> 16) & 0xFF) / 255.0f;
    out[1] = static_cast<float>((colour >> 8) & 0xFF) / 255.0f;
    out[2] = static_cast<float>(colour & 0xFF) / 255.0f;
    out[3] = static_cast<float>(colour >> 24) / 255.0f;
}

// Material colours are set for both faces, since culling, not two-sided lighting, decides which
// faces are seen.
void setMaterialColour(GLenum name, const D3DCOLORVALUE& colour)
{
    const float values[4] = {colour.r, colour.g, colour.b, colour.a};
    glMaterialfv(GL_FRONT_AND_BACK, name, values);
}

// Vertex data arrives as bytes at any stride, so memcpy reads each float without relying on
// alignment or breaking aliasing rules.
float readFloat(const uint8_t* at)
{
    float value;
    std::memcpy(&value, at, sizeof(value));
    return value;
}

} // namespace

// The device holds a reference on its Direct3D owner for its whole life, released last in the
// destructor. No GL context exists yet; initialize creates it.
Device::Device(Direct3D& owner, D3DDEVTYPE type, HWND focus, DWORD behaviour)
    : owner_(owner), type_(type), focus_(focus), behaviour_(behaviour)
{
    owner_.AddRef();
    registry().insert(this);
}

// GL objects are deleted only when a context exists, after making it current, because GL deletions
// act on the current context. A nonzero samplers_[0] shows genSamplers ran. The context is
// destroyed next, then a changed display mode is restored, then the device unregisters and
// releases its owner.
Device::~Device()
{
    if (context_) {
        makeCurrent();
        destroyImplicitSurfaces();
        if (drawFramebuffer_)
            gl_.deleteFramebuffers(1, &drawFramebuffer_);
        if (readFramebuffer_)
            gl_.deleteFramebuffers(1, &readFramebuffer_);
        if (samplers_[0])
            gl_.deleteSamplers(kStages, samplers_.data());
    }
    destroyContext();
    if (displayModeChanged_)
        ChangeDisplaySettingsW(nullptr, 0);
    registry().erase(this);
    owner_.Release();
}

const std::set<Device*>& Device::liveDevices()
{
    return registry();
}

// COM-style reference count; the device starts at whatever count the header gives and Release
// deletes it at zero.
ULONG Device::AddRef()
{
    return ++references_;
}

// The count is copied to a local before a possible delete, because members cannot be read once the
// object is gone; a return of zero means the pointer must not be used again.
ULONG Device::Release()
{
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}

// Takes the focus window's DC, asks for a double-buffered 32-bit RGBA window format, creates a WGL
// context and makes it current, then loads GL entry points, which needs a current context. Any
// failure returns false with whatever was acquired left in deviceContext_ and context_ for
// destroyContext to release.
bool Device::createContext()
{
    deviceContext_ = GetDC(focus_);
    PIXELFORMATDESCRIPTOR wanted;
    wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    wanted.iPixelType = PFD_TYPE_RGBA;
    wanted.cColorBits = 32;
    const int format = ChoosePixelFormat(deviceContext_, &wanted);
    if (!format || !SetPixelFormat(deviceContext_, format, &wanted))
        return false;
    context_ = wglCreateContext(deviceContext_);
    if (!context_ || !wglMakeCurrent(deviceContext_, context_))
        return false;
    return gl_.load();
}

// Each handle is checked and then nulled, so calling this twice, or after a partial createContext,
// does nothing extra. The context is unbound first when it is current on this thread.
void Device::destroyContext()
{
    if (context_) {
        if (wglGetCurrentContext() == context_)
            wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context_);
        context_ = nullptr;
    }
    if (deviceContext_) {
        ReleaseDC(focus_, deviceContext_);
        deviceContext_ = nullptr;
    }
}

// Several devices may exist, so each entry point that issues GL calls switches to this device's
// context; the check avoids a wglMakeCurrent call when it is already current.
void Device::makeCurrent()
{
    if (context_ && wglGetCurrentContext() != context_)
        wglMakeCurrent(deviceContext_, context_);
}

// Windowed settings restore the desktop mode if this device changed it. Full screen requests the
// settings' size with 16 bits per pixel when FormatBits reports 16 for the format and 32 for every
// other format. CDS_FULLSCREEN makes the change temporary, and displayModeChanged_ records it so
// the destructor can undo it.
HRESULT Device::applyDisplayMode(const PresentSettings& settings)
{
    if (settings.windowed) {
        if (displayModeChanged_)
            ChangeDisplaySettingsW(nullptr, 0);
        displayModeChanged_ = false;
        return D3D_OK;
    }
    DEVMODEW mode;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL;
    mode.dmPelsWidth = settings.width;
    mode.dmPelsHeight = settings.height;
    mode.dmBitsPerPel = static_cast<DWORD>(FormatBits(settings.format) == 16 ? 16 : 32);
    if (ChangeDisplaySettingsW(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL)
        return D3DERR_NOTAVAILABLE;
    displayModeChanged_ = true;
    return D3D_OK;
}

// Sums width times height times bytes per pixel of the back buffer and auto depth surface.
// Example: 800x600 with 4-byte colour and 4-byte depth gives 1,920,000 bytes each, 3,840,000 in
// all. Creation adds and destruction subtracts this same sum, so memoryUsed_ stays balanced.
uint64_t Device::implicitBytes() const
{
    uint64_t bytes = 0;
    for (const Surface* surface : {backBuffer_, autoDepthStencil_})
        if (surface)
            bytes += static_cast<uint64_t>(surface->width()) * surface->height() *
                     GLFormatOf(surface->format()).bytesPerPixel;
    return bytes;
}

// Reads settings_, so the caller must store resolved settings first. The cost is worked out from
// the settings before any surface exists, so a budget failure creates nothing; on success the
// surfaces become the render target and depth buffer.
HRESULT Device::createImplicitSurfaces()
{
    const int width = static_cast<int>(settings_.width);
    const int height = static_cast<int>(settings_.height);
    // Computed in 64 bits so large sizes cannot wrap before the budget comparison.
    uint64_t bytes = static_cast<uint64_t>(width) * height * GLFormatOf(settings_.format).bytesPerPixel;
    if (settings_.autoDepthStencil)
        bytes += static_cast<uint64_t>(width) * height * GLFormatOf(settings_.depthFormat).bytesPerPixel;
    if (!memoryFits(D3DPOOL_DEFAULT, bytes))
        return D3DERR_OUTOFVIDEOMEMORY;
    const bool lockable = (settings_.flags & D3DPRESENTFLAG_LOCKABLE_BACKBUFFER) != 0;
    backBuffer_ = new Surface(*this, Surface::Kind::BackBuffer, settings_.format, width, height, false, lockable);
    if (settings_.autoDepthStencil)
        autoDepthStencil_ = new Surface(*this, Surface::Kind::DepthStencil, settings_.depthFormat, width, height,
                                        false, false);
    memoryUsed_ += implicitBytes();
    renderTarget_ = backBuffer_;
    depthStencil_ = autoDepthStencil_;
    // The cached attachment names describe the previous target, so clearing them makes the next
    // bindDrawFramebuffer attach and re-check completeness.
    attachedColour_ = attachedDepth_ = kNothingAttached;
    return D3D_OK;
}

// Only bindings that point at the implicit surfaces are cleared; a texture target or a separately
// created depth surface stays bound.
void Device::destroyImplicitSurfaces()
{
    // Must run before the deletes below, because implicitBytes reads the surfaces' sizes and
    // formats.
    memoryUsed_ -= implicitBytes();
    if (renderTarget_ == backBuffer_)
        renderTarget_ = nullptr;
    if (depthStencil_ == autoDepthStencil_)
        depthStencil_ = nullptr;
    delete backBuffer_;
    delete autoDepthStencil_;
    backBuffer_ = autoDepthStencil_ = nullptr;
    attachedColour_ = attachedDepth_ = kNothingAttached;
}

// Fills sizes and formats a caller may leave open, and refuses what the adapter does not offer.
static HRESULT resolveSettings(PresentSettings& settings, HWND focus)
{
    // Windowed zero sizes take the client rectangle of deviceWindow, or of the focus window when
    // none is given, and an unknown format takes the desktop format; full-screen sizes must be
    // given. Example: a windowed 0x0 request in a 1024x768 client becomes 1024x768.
    const AdapterProfile& profile = Simulation::adapter();
    if (settings.windowed) {
        RECT client;
        if (!GetClientRect(settings.deviceWindow ? settings.deviceWindow : focus, &client))
            return D3DERR_INVALIDCALL;
        if (settings.width == 0)
            settings.width = static_cast<UINT>(client.right - client.left);
        if (settings.height == 0)
            settings.height = static_cast<UINT>(client.bottom - client.top);
        if (settings.format == D3DFMT_UNKNOWN)
            settings.format = Direct3D::desktopFormat();
    }
    // Checks run against the profile from Simulation::adapter(): the display format must be
    // listed, and with an auto depth buffer its format must be listed too.
    if (settings.width == 0 || settings.height == 0 || !IsListed(profile.displayFormats, settings.format))
        return D3DERR_INVALIDCALL;
    if (settings.backBufferCount > 1 || settings.multiSample != D3DMULTISAMPLE_NONE)
        return D3DERR_INVALIDCALL;
    if (settings.autoDepthStencil && !IsListed(profile.depthFormats, settings.depthFormat))
        return D3DERR_INVALIDCALL;
    // A count of 0 or 1 passed the check above, and both are stored as 1, so settings_ always
    // records exactly one back buffer.
    settings.backBufferCount = 1;
    return D3D_OK;
}

// Only a HAL device on a live window with exactly one vertex-processing mode is accepted, and
// hardware processing also needs adapter support. Steps then run in order: resolve settings on a
// copy, create the context, set the display mode, store settings, build the implicit surfaces,
// generate GL objects and reset state. An early failure leaves the partial setup for the
// destructor to release.
HRESULT Device::initialize(const PresentSettings& requested)
{
    const DWORD processing =
        behaviour_ & (D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_SOFTWARE_VERTEXPROCESSING);
    // Example: behaviour with both the hardware and software bits, or with neither, is refused
    // before anything is created.
    if (type_ != D3DDEVTYPE_HAL || !IsWindow(focus_) || processing == 0 ||
        processing == (D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_SOFTWARE_VERTEXPROCESSING))
        return D3DERR_INVALIDCALL;
    if ((processing & D3DCREATE_HARDWARE_VERTEXPROCESSING) && !Simulation::adapter().hardwareDeviceCreation)
        return D3DERR_NOTAVAILABLE;
    // Resolution fills in sizes and formats, so it works on a copy and leaves the caller's
    // structure untouched.
    PresentSettings settings = requested;
    if (HRESULT result = resolveSettings(settings, focus_); FAILED(result))
        return result;
    if (!createContext())
        return D3DERR_NOTAVAILABLE;
    if (HRESULT result = applyDisplayMode(settings); FAILED(result))
        return result;
    // Stored before createImplicitSurfaces because that method reads settings_, not its argument.
    settings_ = settings;
    if (HRESULT result = createImplicitSurfaces(); FAILED(result))
        return result;
    // The framebuffer and sampler names need a current context, so they come after createContext;
    // the destructor uses them being nonzero to know they exist.
    gl_.genFramebuffers(1, &drawFramebuffer_);
    gl_.genFramebuffers(1, &readFramebuffer_);
    gl_.genSamplers(kStages, samplers_.data());
    setDefaultState();
    ++Simulation::counters().devicesCreated;
    return D3D_OK;
}

// Zeroes every render, stage and sampler state, then sets the non-zero defaults. Depth testing
// starts on only when an auto depth buffer exists. Used after initialize and after each successful
// reset, so bound textures, stream, transforms, lights, material and targets never survive a
// reset.
void Device::setDefaultState()
{
    renderStates_.fill(0);
    renderStates_[D3DRS_ZENABLE] = settings_.autoDepthStencil ? D3DZB_TRUE : D3DZB_FALSE;
    renderStates_[D3DRS_ZWRITEENABLE] = 1;
    renderStates_[D3DRS_ZFUNC] = D3DCMP_LESSEQUAL;
    renderStates_[D3DRS_ALPHAFUNC] = D3DCMP_ALWAYS;
    renderStates_[D3DRS_SRCBLEND] = D3DBLEND_ONE;
    renderStates_[D3DRS_DESTBLEND] = D3DBLEND_ZERO;
    renderStates_[D3DRS_CULLMODE] = D3DCULL_CCW;
    renderStates_[D3DRS_LIGHTING] = 1;
    renderStates_[D3DRS_COLORVERTEX] = 1;
    for (int stage = 0; stage < kStages; ++stage) {
        auto& states = stageStates_[stage];
        states.fill(0);
        // Stage 0 modulates its texture with the incoming colour and takes alpha from the texture;
        // every later stage starts disabled, and since applyTextureStages stops at the first
        // disabled stage, only stage 0 samples by default.
        states[D3DTSS_COLOROP] = stage == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
        states[D3DTSS_COLORARG1] = D3DTA_TEXTURE;
        states[D3DTSS_COLORARG2] = D3DTA_CURRENT;
        states[D3DTSS_ALPHAOP] = stage == 0 ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE;
        states[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
        states[D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
        states[D3DTSS_TEXCOORDINDEX] = static_cast<DWORD>(stage);
        auto& samplers = samplerStates_[stage];
        samplers.fill(0);
        samplers[D3DSAMP_ADDRESSU] = samplers[D3DSAMP_ADDRESSV] = D3DTADDRESS_WRAP;
        samplers[D3DSAMP_MAGFILTER] = samplers[D3DSAMP_MINFILTER] = D3DTEXF_POINT;
        samplers[D3DSAMP_MIPFILTER] = D3DTEXF_NONE;
    }
    textures_.fill(nullptr);
    stream_ = nullptr;
    streamOffset_ = streamStride_ = 0;
    fvf_ = 0;
    world_ = view_ = projection_ = identity();
    viewport_ = D3DVIEWPORT{0, 0, settings_.width, settings_.height, 0.0f, 1.0f};
    lights_.clear();
    material_ = D3DMATERIAL{};
    inScene_ = false;
    renderTarget_ = backBuffer_;
    depthStencil_ = autoDepthStencil_;
    // D3DPRESENT_INTERVAL_IMMEDIATE asks for interval 0, every other value for 1. The call is made
    // only when the value changes and only when the swap-interval entry point was loaded;
    // swapInterval_ caches what was last set.
    const int interval = settings_.interval == D3DPRESENT_INTERVAL_IMMEDIATE ? 0 : 1;
    if (interval != swapInterval_ && gl_.swapInterval) {
        makeCurrent();
        gl_.swapInterval(interval);
        swapInterval_ = interval;
    }
}

// Windowed devices are never lost through focus; full-screen devices follow the foreground window.
void Device::noticeFocus()
{
    if (settings_.windowed)
        return;
    // An exclusive full-screen device is lost while its window is not in the foreground; the device
    // only counts a window that has been there once, as focus arrives some time after creation.
    const bool foreground = GetForegroundWindow() == focus_;
    hadForeground_ = hadForeground_ || foreground;
    // Example: a full-screen device created behind another window has hadForeground_ false and
    // stays Operational; once its window has been in front and then leaves, it becomes Lost, and
    // when it returns it becomes NeedsReset. A loss from simulateLoss stays Lost until
    // simulateResetAllowed clears forcedLoss_.
    if (state_ == State::Operational && hadForeground_ && !foreground)
        state_ = State::Lost;
    else if (state_ == State::Lost && !forcedLoss_ && foreground)
        state_ = State::NeedsReset;
}

// Polls the foreground window first, so the code returned reflects the current focus rather than
// the last call's.
HRESULT Device::TestCooperativeLevel()
{
    noticeFocus();
    switch (state_) {
    case State::Lost:
        return D3DERR_DEVICELOST;
    case State::NeedsReset:
        return D3DERR_DEVICENOTRESET;
    default:
        return D3D_OK;
    }
}

// Forces the Lost state whatever the focus; forcedLoss_ keeps noticeFocus from moving it on to
// NeedsReset.
void Device::simulateLoss()
{
    state_ = State::Lost;
    forcedLoss_ = true;
}

// A Lost device moves straight to NeedsReset, whatever the focus; an Operational device is left as
// it is.
void Device::simulateResetAllowed()
{
    forcedLoss_ = false;
    if (state_ == State::Lost)
        state_ = State::NeedsReset;
}

// Counts the attempt before any check, so failed resets are counted too. A reset is refused while
// the device is Lost and ends any open scene. Every failure after that leaves NeedsReset, so the
// caller can release resources and try again.
HRESULT Device::reset(const PresentSettings& requested)
{
    ++Simulation::counters().resetsAttempted;
    noticeFocus();
    if (state_ == State::Lost)
        return D3DERR_DEVICELOST;
    makeCurrent();
    inScene_ = false;
    PresentSettings settings = requested;
    HRESULT result = resolveSettings(settings, focus_);
    // Example: one texture still in the default pool, or the caller still holding the back buffer
    // from getBackBuffer, makes the reset fail with D3DERR_INVALIDCALL.
    const bool resourcesLeft = !defaultPoolResources_.empty() ||
                               (backBuffer_ && backBuffer_->outsideReferences() > 0) ||
                               (autoDepthStencil_ && autoDepthStencil_->outsideReferences() > 0);
    // Short-circuiting means consumeResetFailure is asked only when the settings resolved and
    // nothing is left over, so an injected failure is used up only by a reset that would otherwise
    // have gone ahead.
    if (SUCCEEDED(result) && (resourcesLeft || Simulation::consumeResetFailure()))
        result = D3DERR_INVALIDCALL;
    if (SUCCEEDED(result))
        result = applyDisplayMode(settings);
    if (SUCCEEDED(result)) {
        // The old surfaces go before settings_ changes because destroyImplicitSurfaces subtracts
        // their own sizes; if creating the new ones fails, the device is left without implicit
        // surfaces until a later reset succeeds.
        destroyImplicitSurfaces();
        settings_ = settings;
        result = createImplicitSurfaces();
    }
    if (FAILED(result)) {
        state_ = State::NeedsReset;
        return result;
    }
    setDefaultState();
    state_ = State::Operational;
    forcedLoss_ = false;
    hadForeground_ = false;
    ++Simulation::counters().resetsSucceeded;
    return D3D_OK;
}

// Budget minus use, floored at zero and capped at the largest 32-bit value. Example: a 6 GiB
// budget with 1 GiB used leaves 5 GiB, reported as 0xFFFFFFFF.
UINT Device::GetAvailableTextureMem()
{
    const uint64_t budget = Simulation::adapter().videoMemoryBytes;
    const uint64_t left = memoryUsed_ >= budget ? 0 : budget - memoryUsed_;
    return static_cast<UINT>(std::min<uint64_t>(left, 0xFFFFFFFFu));
}

// Always asks the owner about the default adapter with this device's type.
HRESULT Device::GetDeviceCaps(D3DCAPS* out)
{
    return owner_.GetDeviceCaps(D3DADAPTER_DEFAULT, type_, out);
}

// The adapter ordinal is always the default one; type, window and behaviour flags are those given
// at construction.
HRESULT Device::GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS* out)
{
    if (!out)
        return D3DERR_INVALIDCALL;
    out->AdapterOrdinal = D3DADAPTER_DEFAULT;
    out->DeviceType = type_;
    out->hFocusWindow = focus_;
    out->BehaviorFlags = behaviour_;
    return D3D_OK;
}

bool Device::memoryFits(D3DPOOL pool, uint64_t bytes) const
{
    // Managed resources always find room: the driver would evict others for them.
    if (pool != D3DPOOL_DEFAULT)
        return true;
    // System-memory pools also pass above. Example: with a 64 MiB budget and 60 MiB used, an 8 MiB
    // default-pool request is refused while the same request in a managed pool succeeds.
    return memoryUsed_ + bytes <= Simulation::adapter().videoMemoryBytes;
}

// Every pool except system memory counts against memoryUsed_, but only default-pool resources
// enter the set that reset checks. resourceDestroyed must see the same pool() and bytes() values
// for the count to balance.
void Device::resourceCreated(Resource& resource)
{
    if (resource.pool() != D3DPOOL_SYSTEMMEM)
        memoryUsed_ += resource.bytes();
    if (resource.pool() == D3DPOOL_DEFAULT)
        defaultPoolResources_.insert(&resource);
}

void Device::resourceDestroyed(Resource& resource)
{
    if (resource.pool() != D3DPOOL_SYSTEMMEM)
        memoryUsed_ -= resource.bytes();
    // Erasing a resource that was never inserted does nothing, so this needs no pool check.
    defaultPoolResources_.erase(&resource);
}

// Clears every stage that binds this texture and the render target when it is one of the texture's
// levels, so no stored pointer outlives the texture. The colour cache is reset unconditionally so
// the next bind re-attaches.
void Device::unbindTexture(const Texture& texture)
{
    for (Texture*& bound : textures_)
        if (bound == &texture)
            bound = nullptr;
    if (renderTarget_ && renderTarget_->container() == &texture)
        renderTarget_ = nullptr;
    // A GL texture name freed with the texture can be handed out again, so a matching cached name
    // could otherwise skip a needed attach.
    attachedColour_ = kNothingAttached;
}

// Both attachment caches are reset for the same reason as in unbindTexture, even when neither
// binding pointed at the surface.
void Device::unbindSurface(const Surface& surface)
{
    if (renderTarget_ == &surface)
        renderTarget_ = nullptr;
    if (depthStencil_ == &surface)
        depthStencil_ = nullptr;
    attachedColour_ = attachedDepth_ = kNothingAttached;
}

// Only clears the stream; streamOffset_ and streamStride_ keep their values until the next
// setStreamSource.
void Device::unbindVertexBuffer(const VertexBuffer& buffer)
{
    if (stream_ == &buffer)
        stream_ = nullptr;
}

bool Device::operational() const
{
    return state_ == State::Operational;
}

// The rectangles, window override and region are ignored: the whole back buffer always goes to the
// whole client area of the focus window. GetClientRect gives left and top of zero, so right and
// bottom are the client width and height.
HRESULT Device::Present(const RECT*, const RECT*, HWND, const void*)
{
    noticeFocus();
    if (!operational())
        return D3DERR_DEVICELOST;
    makeCurrent();
    RECT client;
    if (!backBuffer_ || !GetClientRect(focus_, &client))
        return D3DERR_INVALIDCALL;
    // A window that another program destroyed shows nothing; the driver must not draw into it.
    if (!ShowsOnDisplay(deviceContext_))
        return D3D_OK;
    // The back buffer texture is attached to a separate read framebuffer and copied to the
    // window's default framebuffer 0.
    gl_.bindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
    gl_.framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, backBuffer_->glTexture(), 0);
    gl_.bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // glBlitFramebuffer honours the scissor test, so it is turned off so the whole client area is
    // written.
    glDisable(GL_SCISSOR_TEST);
    const int width = backBuffer_->width();
    const int height = backBuffer_->height();
    // Example: an 800x600 back buffer in an 800x600 client copies with GL_NEAREST; in a 1024x768
    // client it is stretched with GL_LINEAR.
    const bool sameSize = client.right == width && client.bottom == height;
    // The back buffer holds its top row first; the window's rows count from the bottom.
    gl_.blitFramebuffer(0, 0, width, height, 0, client.bottom, client.right, 0, GL_COLOR_BUFFER_BIT,
                        sameSize ? GL_NEAREST : GL_LINEAR);
    // Binds drawFramebuffer_ for both reading and drawing again, so later draws and clears go to
    // the render target rather than the window.
    gl_.bindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    SwapBuffers(deviceContext_);
    ++Simulation::counters().presents;
    return D3D_OK;
}

// Nested scenes are refused; draw requires inScene_, and reset clears it.
HRESULT Device::BeginScene()
{
    if (inScene_)
        return D3DERR_INVALIDCALL;
    inScene_ = true;
    return D3D_OK;
}

HRESULT Device::EndScene()
{
    if (!inScene_)
        return D3DERR_INVALIDCALL;
    inScene_ = false;
    return D3D_OK;
}

// Attachments are cached by GL name, so a draw with unchanged targets neither re-attaches nor
// re-queries completeness. Stencil is attached only when the depth format has stencil. Without a
// render target colour is 0 and the result is always false, so the draw or clear fails.
bool Device::bindDrawFramebuffer(bool withDepth)
{
    gl_.bindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    const GLuint colour = renderTarget_ ? renderTarget_->glTexture() : 0;
    // OpenGL draws only where all attachments are; a depth buffer smaller than the target would
    // cut off drawing that does not use it, so it is attached only when it is used.
    const GLuint depth = withDepth && depthStencil_ ? depthStencil_->glRenderbuffer() : 0;
    // Example: a draw with D3DRS_ZENABLE off asks for depth 0, which detaches the depth buffer;
    // the next depth-enabled draw attaches it again and re-checks completeness.
    if (colour != attachedColour_) {
        gl_.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        attachedColour_ = colour;
        framebufferChecked_ = false;
    }
    if (depth != attachedDepth_) {
        const bool stencil = depth && HasStencil(depthStencil_->format());
        gl_.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        gl_.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil ? depth : 0);
        attachedDepth_ = depth;
        framebufferChecked_ = false;
    }
    if (!framebufferChecked_) {
        // The completeness result is cached until an attachment changes; draw and Clear return
        // D3DERR_INVALIDCALL while it is false.
        framebufferComplete_ = colour != 0 && gl_.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        framebufferChecked_ = true;
    }
    return framebufferComplete_;
}

// Argument errors are reported even while the device is lost, while a lost device otherwise
// returns D3D_OK without clearing. The depth and stencil attachments are bound only when those
// buffers are cleared.
HRESULT Device::Clear(DWORD count, const RECT* rects, DWORD flags, D3DCOLOR colour, float z, DWORD stencil)
{
    if ((flags & D3DCLEAR_ZBUFFER) && !depthStencil_)
        return D3DERR_INVALIDCALL;
    if ((flags & D3DCLEAR_STENCIL) && !(depthStencil_ && HasStencil(depthStencil_->format())))
        return D3DERR_INVALIDCALL;
    if (count > 0 && !rects)
        return D3DERR_INVALIDCALL;
    // A lost device drops the clear but reports success.
    if (!operational())
        return D3D_OK;
    makeCurrent();
    if (!bindDrawFramebuffer((flags & (D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) != 0))
        return D3DERR_INVALIDCALL;
    float rgba[4];
    colourFloats(colour, rgba);
    glClearColor(rgba[0], rgba[1], rgba[2], rgba[3]);
    glClearDepth(z);
    glClearStencil(static_cast<GLint>(stencil));
    // glClear honours the colour, depth and stencil write masks, which applyRasterState may have
    // left off, so all are opened here; ~0u enables every stencil bit.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(~0u);
    GLbitfield bits = 0;
    if (flags & D3DCLEAR_TARGET) {
        bits |= GL_COLOR_BUFFER_BIT;
        ++Simulation::counters().targetClears;
    }
    if (flags & D3DCLEAR_ZBUFFER)
        bits |= GL_DEPTH_BUFFER_BIT;
    if (flags & D3DCLEAR_STENCIL)
        bits |= GL_STENCIL_BUFFER_BIT;
    // A clear reaches the viewport only, and within it the rectangles when some are given.
    const RECT viewport{static_cast<LONG>(viewport_.X), static_cast<LONG>(viewport_.Y),
                        static_cast<LONG>(viewport_.X + viewport_.Width),
                        static_cast<LONG>(viewport_.Y + viewport_.Height)};
    glEnable(GL_SCISSOR_TEST);
    // With no rectangles one pass clears the whole viewport. Example: viewport (0,0)-(800,600) and
    // rectangle (700,500)-(900,700) give a 100x100 scissor at (700,500); surfaces store their top
    // row first, so the rectangle's top is used directly as the scissor y.
    const DWORD areas = count > 0 ? count : 1;
    for (DWORD index = 0; index < areas; ++index) {
        RECT area = viewport;
        if (count > 0) {
            area.left = std::max(area.left, rects[index].left);
            area.top = std::max(area.top, rects[index].top);
            area.right = std::min(area.right, rects[index].right);
            area.bottom = std::min(area.bottom, rects[index].bottom);
        }
        // An empty intersection, such as a rectangle outside the viewport or a viewport of no
        // area, is skipped rather than cleared.
        if (area.right <= area.left || area.bottom <= area.top)
            continue;
        glScissor(area.left, area.top, area.right - area.left, area.bottom - area.top);
        glClear(bits);
    }
    glDisable(GL_SCISSOR_TEST);
    return D3D_OK;
}

// Only a viewport reaching past the target is refused. The back ends set a clip rectangle as the
// viewport whatever its size, so one of no area (a clip shrunk to nothing, as the loading bar's at
// its start) is taken, and nothing is drawn or cleared through it.
HRESULT Device::SetViewport(const D3DVIEWPORT* viewport)
{
    // Requires a render target to measure against; MinZ and MaxZ are stored unchecked.
    if (!viewport || !renderTarget_)
        return D3DERR_INVALIDCALL;
    // Sums are taken in 64 bits so they cannot wrap. Example: on an 800x600 target, X=700 with
    // Width=100 ends at 800 and is accepted; Width=101 is refused.
    const uint64_t right = static_cast<uint64_t>(viewport->X) + viewport->Width;
    const uint64_t bottom = static_cast<uint64_t>(viewport->Y) + viewport->Height;
    if (right > static_cast<uint64_t>(renderTarget_->width()) || bottom > static_cast<uint64_t>(renderTarget_->height()))
        return D3DERR_INVALIDCALL;
    viewport_ = *viewport;
    return D3D_OK;
}

HRESULT Device::GetViewport(D3DVIEWPORT* out)
{
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = viewport_;
    return D3D_OK;
}

// Only world, view and projection are kept; any other transform kind is refused, and draw reads
// these three at each call.
HRESULT Device::SetTransform(D3DTRANSFORMSTATETYPE kind, const D3DMATRIX* matrix)
{
    if (!matrix)
        return D3DERR_INVALIDCALL;
    switch (kind) {
    case D3DTS_WORLD:
        world_ = *matrix;
        return D3D_OK;
    case D3DTS_VIEW:
        view_ = *matrix;
        return D3D_OK;
    case D3DTS_PROJECTION:
        projection_ = *matrix;
        return D3D_OK;
    default:
        return D3DERR_INVALIDCALL;
    }
}

HRESULT Device::GetTransform(D3DTRANSFORMSTATETYPE kind, D3DMATRIX* out)
{
    if (!out)
        return D3DERR_INVALIDCALL;
    switch (kind) {
    case D3DTS_WORLD:
        *out = world_;
        return D3D_OK;
    case D3DTS_VIEW:
        *out = view_;
        return D3D_OK;
    case D3DTS_PROJECTION:
        *out = projection_;
        return D3D_OK;
    default:
        return D3DERR_INVALIDCALL;
    }
}

// Index 0 and anything at or past D3DRS_COUNT_ are refused; values are stored unchecked and take
// effect at the next draw or clear.
HRESULT Device::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    if (state <= 0 || state >= D3DRS_COUNT_)
        return D3DERR_INVALIDCALL;
    renderStates_[static_cast<size_t>(state)] = value;
    return D3D_OK;
}

HRESULT Device::GetRenderState(D3DRENDERSTATETYPE state, DWORD* out)
{
    if (state <= 0 || state >= D3DRS_COUNT_ || !out)
        return D3DERR_INVALIDCALL;
    *out = renderStates_[static_cast<size_t>(state)];
    return D3D_OK;
}

// Stages up to kMaxStages are accepted, but only those below kStages are stored. The pointer is
// kept without AddRef; unbindTexture is what clears it.
HRESULT Device::SetTexture(DWORD stage, Texture* texture)
{
    if (stage >= kMaxStages)
        return D3DERR_INVALIDCALL;
    if (texture && texture->pool() == D3DPOOL_SYSTEMMEM)
        return D3DERR_INVALIDCALL;
    // Stages the layer does not draw with keep nothing.
    if (stage < static_cast<DWORD>(kStages))
        textures_[stage] = texture;
    return D3D_OK;
}

HRESULT Device::setTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value)
{
    if (stage >= kMaxStages || state <= 0 || state >= D3DTSS_COUNT_)
        return D3DERR_INVALIDCALL;
    if (stage < static_cast<DWORD>(kStages))
        stageStates_[stage][static_cast<size_t>(state)] = value;
    return D3D_OK;
}

HRESULT Device::setSamplerState(DWORD stage, D3DSAMPLERSTATETYPE state, DWORD value)
{
    if (stage >= kMaxStages || state <= 0 || state >= D3DSAMP_COUNT_)
        return D3DERR_INVALIDCALL;
    if (stage < static_cast<DWORD>(kStages))
        samplerStates_[stage][static_cast<size_t>(state)] = value;
    return D3D_OK;
}

// The format must carry exactly one of the two position kinds; one with neither bit or with both
// is refused.
HRESULT Device::setVertexFormat(DWORD fvf)
{
    const bool positionOnce = ((fvf & D3DFVF_XYZ) != 0) != ((fvf & D3DFVF_XYZRHW) != 0);
    if (!positionOnce)
        return D3DERR_INVALIDCALL;
    fvf_ = fvf;
    return D3D_OK;
}

// Nothing is checked here; a null buffer or zero stride is caught by DrawPrimitive.
HRESULT Device::setStreamSource(VertexBuffer* buffer, UINT offset, UINT stride)
{
    stream_ = buffer;
    streamOffset_ = offset;
    streamStride_ = stride;
    return D3D_OK;
}

// Any index is accepted and a slot is created on first use; setting a light does not change
// whether it is enabled.
HRESULT Device::SetLight(DWORD index, const D3DLIGHT* light)
{
    if (!light)
        return D3DERR_INVALIDCALL;
    lights_[index].light = *light;
    return D3D_OK;
}

// Enabling or disabling an unset index creates it first, so the slot always exists afterwards.
HRESULT Device::LightEnable(DWORD index, BOOL enable)
{
    auto found = lights_.find(index);
    if (found == lights_.end()) {
        // An unset light comes on as a white light shining down the z axis.
        LightSlot slot;
        slot.light.Type = D3DLIGHT_DIRECTIONAL;
        slot.light.Diffuse = D3DCOLORVALUE{1.0f, 1.0f, 1.0f, 0.0f};
        slot.light.Direction = D3DVECTOR{0.0f, 0.0f, 1.0f};
        found = lights_.emplace(index, slot).first;
    }
    found->second.enabled = enable != 0;
    return D3D_OK;
}

HRESULT Device::SetMaterial(const D3DMATERIAL* material)
{
    if (!material)
        return D3DERR_INVALIDCALL;
    material_ = *material;
    return D3D_OK;
}

// With no depth buffer the output is set to null and D3DERR_NOTFOUND returned; on success the
// caller receives a reference and must Release it.
HRESULT Device::GetDepthStencilSurface(Surface** out)
{
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = depthStencil_;
    if (!depthStencil_)
        return D3DERR_NOTFOUND;
    depthStencil_->AddRef();
    return D3D_OK;
}

// Depth formats and formats with no GL mapping are refused before anything else. Checks then run
// in order: render-target pool, size limits and square-only adapters, then listed formats, then
// the memory budget.
HRESULT Device::createTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                              Texture** out)
{
    if (!out || width == 0 || height == 0 || GLFormatOf(format).internalFormat == 0 || IsDepthFormat(format))
        return D3DERR_INVALIDCALL;
    *out = nullptr;
    const AdapterProfile& profile = Simulation::adapter();
    const bool renderTarget = (usage & D3DUSAGE_RENDERTARGET) != 0;
    // Render-target textures must live in the default pool, where reset counts them.
    if (renderTarget && pool != D3DPOOL_DEFAULT)
        return D3DERR_INVALIDCALL;
    if (static_cast<int>(width) > profile.maxTextureWidth || static_cast<int>(height) > profile.maxTextureHeight ||
        (profile.squareTexturesOnly && width != height))
        return D3DERR_INVALIDCALL;
    // System-memory copies only hold texels for reading; the device does not sample them.
    if (pool != D3DPOOL_SYSTEMMEM && !IsListed(renderTarget ? profile.renderTargetFormats : profile.textureFormats, format))
        return D3DERR_INVALIDCALL;
    // Render targets always get one level whatever the caller asked for; the byte count covers
    // every level and is what the budget is checked against.
    const int count = Texture::levelCount(static_cast<int>(width), static_cast<int>(height), renderTarget ? 1 : levels);
    const uint64_t bytes = Texture::bytesFor(static_cast<int>(width), static_cast<int>(height), count, format);
    if (!memoryFits(pool, bytes))
        return D3DERR_OUTOFVIDEOMEMORY;
    *out = new Texture(*this, static_cast<int>(width), static_cast<int>(height), count, usage, format, pool, bytes);
    return D3D_OK;
}

// The vertex format is stored with the buffer unchecked; length is the byte count charged to the
// budget.
HRESULT Device::createVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool, VertexBuffer** out)
{
    if (!out || length == 0)
        return D3DERR_INVALIDCALL;
    *out = nullptr;
    if (!memoryFits(pool, length))
        return D3DERR_OUTOFVIDEOMEMORY;
    *out = new VertexBuffer(*this, length, usage, fvf, pool);
    return D3D_OK;
}

// An invalid depth format gives D3DERR_INVALIDCALL, while a valid one the adapter does not list
// gives D3DERR_NOTAVAILABLE. The cost is always checked against the default pool.
HRESULT Device::createDepthStencilSurface(UINT width, UINT height, D3DFORMAT format, Surface** out)
{
    if (!out || width == 0 || height == 0 || !IsDepthFormat(format))
        return D3DERR_INVALIDCALL;
    *out = nullptr;
    if (!IsListed(Simulation::adapter().depthFormats, format))
        return D3DERR_NOTAVAILABLE;
    const uint64_t bytes = static_cast<uint64_t>(width) * height * GLFormatOf(format).bytesPerPixel;
    if (!memoryFits(D3DPOOL_DEFAULT, bytes))
        return D3DERR_OUTOFVIDEOMEMORY;
    *out = new Surface(*this, Surface::Kind::DepthStencil, format, static_cast<int>(width), static_cast<int>(height),
                       true, false);
    return D3D_OK;
}

// Only back buffer 0 exists; the caller receives a reference, which reset counts through
// outsideReferences until it is released.
HRESULT Device::getBackBuffer(UINT index, Surface** out)
{
    if (!out || index != 0 || !backBuffer_)
        return D3DERR_INVALIDCALL;
    backBuffer_->AddRef();
    *out = backBuffer_;
    return D3D_OK;
}

// Only level 0 of a render-target surface is accepted. Example: a 256x256 target sets the viewport
// to (0,0,256,256) with depth 0..1. The pointer is kept without AddRef.
HRESULT Device::setRenderTarget(Surface* surface)
{
    if (!surface || !surface->isRenderTarget() || surface->level() != 0)
        return D3DERR_INVALIDCALL;
    renderTarget_ = surface;
    // A new target is drawn whole until the caller says otherwise.
    viewport_ = D3DVIEWPORT{0, 0, static_cast<DWORD>(surface->width()), static_cast<DWORD>(surface->height()), 0.0f,
                            1.0f};
    return D3D_OK;
}

// A null surface detaches depth, after which applyRasterState disables the depth test.
HRESULT Device::setDepthStencilSurface(Surface* surface)
{
    if (surface && surface->kind() != Surface::Kind::DepthStencil)
        return D3DERR_INVALIDCALL;
    depthStencil_ = surface;
    return D3D_OK;
}

// The destination must be a system-memory surface with storage, matching the source's format and
// size. Argument errors take precedence over loss, which gives D3DERR_DEVICELOST.
HRESULT Device::copySurfaceToMemory(Surface* source, Surface* destination)
{
    if (!source || !destination || destination->pool() != D3DPOOL_SYSTEMMEM || destination->memory().empty() ||
        source->format() != destination->format() || source->width() != destination->width() ||
        source->height() != destination->height())
        return D3DERR_INVALIDCALL;
    if (!operational())
        return D3DERR_DEVICELOST;
    // A source with CPU memory and no GL texture is copied directly; otherwise the texels are read
    // back from GL, which needs the destination pitch to match exactly.
    if (!source->memory().empty() && source->glTexture() == 0) {
        destination->memory() = source->memory();
    } else if (!readSurface(*source, destination->memory().data(), destination->pitch())) {
        return D3DERR_INVALIDCALL;
    }
    // When the destination is a texture level, the texture is told which level changed.
    if (Texture* texture = destination->container())
        texture->levelChanged(destination->level());
    return D3D_OK;
}

// Refused with D3DERR_NOTAVAILABLE when the adapter profile lacks event queries.
HRESULT Device::createEventQuery(Query** out)
{
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = nullptr;
    if (!Simulation::adapter().eventQueries)
        return D3DERR_NOTAVAILABLE;
    // Made current first so that any GL work the Query does on construction lands in this device's
    // context.
    makeCurrent();
    *out = new Query(*this);
    return D3D_OK;
}

// Refuses a surface without a GL texture or a pitch other than PitchOf's; afterwards
// drawFramebuffer_ is bound for both reading and drawing again.
bool Device::readSurface(Surface& surface, uint8_t* out, int pitch)
{
    const GLuint texture = surface.glTexture();
    if (!texture || !out || pitch != PitchOf(surface.format(), surface.width()))
        return false;
    makeCurrent();
    const GLFormat layout = GLFormatOf(surface.format());
    gl_.bindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
    gl_.framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    // The read starts at GL row 0, which holds the surface's top row, so memory receives rows top
    // first as surfaces store them.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, surface.width(), surface.height(), layout.format, layout.type, out);
    gl_.bindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    return true;
}

// A mismatched pitch or missing texture is ignored without error; the upload replaces all of level
// 0 and leaves the texture bound to the active unit.
void Device::writeSurface(Surface& surface, const uint8_t* pixels, int pitch)
{
    const GLuint texture = surface.glTexture();
    if (!texture || !pixels || pitch != PitchOf(surface.format(), surface.width()))
        return;
    makeCurrent();
    const GLFormat layout = GLFormatOf(surface.format());
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, surface.width(), surface.height(), layout.format, layout.type, pixels);
}

// Refused without a stream, with a locked stream or with a zero stride.
HRESULT Device::DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount)
{
    if (!stream_ || stream_->locked() || streamStride_ == 0)
        return D3DERR_INVALIDCALL;
    // In 64 bits to avoid wrapping. Example: offset 0, stride 32, start vertex 10 and 2 listed
    // triangles give first 320 and needed 192 bytes, so the buffer must be at least 512 bytes
    // long.
    const uint64_t first = static_cast<uint64_t>(streamOffset_) + static_cast<uint64_t>(startVertex) * streamStride_;
    const uint64_t needed = static_cast<uint64_t>(vertexCount(type, primitiveCount)) * streamStride_;
    if (first + needed > stream_->length())
        return D3DERR_INVALIDCALL;
    return draw(type, primitiveCount, stream_->data() + first, streamStride_);
}

// The caller's memory is not bounds-checked. The stream is cleared whether or not the draw
// succeeded, so a following DrawPrimitive needs setStreamSource again.
HRESULT Device::DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices, UINT stride)
{
    if (!vertices || stride == 0)
        return D3DERR_INVALIDCALL;
    const HRESULT result = draw(type, primitiveCount, static_cast<const uint8_t*>(vertices), stride);
    // Drawing from caller memory leaves no vertex buffer set.
    stream_ = nullptr;
    streamOffset_ = streamStride_ = 0;
    return result;
}

// Reapplies all raster state at every draw, so no GL state is assumed from an earlier draw, clear
// or present.
void Device::applyRasterState()
{
    const auto state = [this](D3DRENDERSTATETYPE name) { return renderStates_[static_cast<size_t>(name)]; };
    // The viewport origin is used as given, because rows count from the top in both the surfaces
    // and the stored viewport.
    glViewport(static_cast<GLint>(viewport_.X), static_cast<GLint>(viewport_.Y),
               static_cast<GLsizei>(viewport_.Width), static_cast<GLsizei>(viewport_.Height));
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glShadeModel(GL_SMOOTH);
    if (state(D3DRS_ALPHABLENDENABLE)) {
        glEnable(GL_BLEND);
        glBlendFunc(blendFactor(state(D3DRS_SRCBLEND)), blendFactor(state(D3DRS_DESTBLEND)));
    } else {
        glDisable(GL_BLEND);
    }
    if (state(D3DRS_ALPHATESTENABLE)) {
        glEnable(GL_ALPHA_TEST);
        // Only the low byte of the reference counts. Example: ALPHAREF 128 becomes 128/255, about
        // 0.502.
        glAlphaFunc(compareFunction(state(D3DRS_ALPHAFUNC)), static_cast<float>(state(D3DRS_ALPHAREF) & 0xFF) / 255.0f);
    } else {
        glDisable(GL_ALPHA_TEST);
    }
    if (depthStencil_ && state(D3DRS_ZENABLE)) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(compareFunction(state(D3DRS_ZFUNC)));
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(state(D3DRS_ZWRITEENABLE) ? GL_TRUE : GL_FALSE);
    // Surfaces hold their top row first, so a triangle turning clockwise on the screen turns
    // counter-clockwise in OpenGL's window coordinates.
    switch (state(D3DRS_CULLMODE)) {
    case D3DCULL_CW:
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        break;
    case D3DCULL_CCW:
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        glCullFace(GL_BACK);
        break;
    default:
        glDisable(GL_CULL_FACE);
        break;
    }
    if (state(D3DRS_DITHERENABLE))
        glEnable(GL_DITHER);
    else
        glDisable(GL_DITHER);
}

// Once a stage's COLOROP is DISABLE, that stage and all later ones are off. Example: stage 0
// MODULATE, stage 1 DISABLE and stage 2 MODULATE leave stage 2 off even with a texture bound. Each
// enabled stage gets its sampler settings, colour and alpha combiners, and coordinate array.
void Device::applyTextureStages(DWORD texCoordSets)
{
    bool previousOn = true;
    for (int stage = 0; stage < kStages; ++stage) {
        const auto& states = stageStates_[static_cast<size_t>(stage)];
        const auto& samplers = samplerStates_[static_cast<size_t>(stage)];
        gl_.activeTexture(GL_TEXTURE0 + static_cast<GLenum>(stage));
        gl_.clientActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(stage));
        // Moves both the server and client units so that texture enables and coordinate arrays go
        // to this stage.
        previousOn = previousOn && states[D3DTSS_COLOROP] != D3DTOP_DISABLE;
        Texture* texture = textures_[static_cast<size_t>(stage)];
        // A stage without a texture passes the colour on, as one with a white texture would.
        if (!previousOn || !texture) {
            glDisable(GL_TEXTURE_2D);
            gl_.bindSampler(static_cast<GLuint>(stage), 0);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            continue;
        }
        glEnable(GL_TEXTURE_2D);
        texture->prepareForDrawing();
        const GLuint sampler = samplers_[static_cast<size_t>(stage)];
        gl_.samplerParameteri(sampler, GL_TEXTURE_MAG_FILTER,
                              samplers[D3DSAMP_MAGFILTER] == D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST);
        gl_.samplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                              minifyFilter(samplers[D3DSAMP_MINFILTER], samplers[D3DSAMP_MIPFILTER]));
        gl_.samplerParameteri(sampler, GL_TEXTURE_WRAP_S, addressMode(samplers[D3DSAMP_ADDRESSU]));
        gl_.samplerParameteri(sampler, GL_TEXTURE_WRAP_T, addressMode(samplers[D3DSAMP_ADDRESSV]));
        gl_.bindSampler(static_cast<GLuint>(stage), sampler);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        combine(GL_COMBINE_RGB, GL_SOURCE0_RGB, GL_SOURCE1_RGB, GL_SRC_COLOR, states[D3DTSS_COLOROP],
                states[D3DTSS_COLORARG1], states[D3DTSS_COLORARG2]);
        combine(GL_COMBINE_ALPHA, GL_SOURCE0_ALPHA, GL_SOURCE1_ALPHA, GL_SRC_ALPHA, states[D3DTSS_ALPHAOP],
                states[D3DTSS_ALPHAARG1], states[D3DTSS_ALPHAARG2]);
        const DWORD set = states[D3DTSS_TEXCOORDINDEX];
        // The set must exist in the vertex format and lie within the arrays draw filled; otherwise
        // the stage samples at the constant coordinate (0,0).
        if (set < texCoordSets && set < static_cast<DWORD>(kStages)) {
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, 0, texCoords_[set].data());
        } else {
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoord2f(0.0f, 0.0f);
        }
    }
    // Unit 0 is made active again so later texture calls, such as writeSurface's bind, go to unit
    // 0.
    gl_.activeTexture(GL_TEXTURE0);
    gl_.clientActiveTexture(GL_TEXTURE0);
}

// Pretransformed or unlit draws switch lighting and colour material off and return. Otherwise the
// ambient render state, material and enabled lights are set at every draw, with specular colours
// zeroed in both material and lights when D3DRS_SPECULARENABLE is off.
void Device::applyLighting(bool lit, bool vertexColours)
{
    const auto state = [this](D3DRENDERSTATETYPE name) { return renderStates_[static_cast<size_t>(name)]; };
    if (!lit) {
        glDisable(GL_LIGHTING);
        glDisable(GL_COLOR_MATERIAL);
        return;
    }
    glEnable(GL_LIGHTING);
    float ambient[4];
    colourFloats(state(D3DRS_AMBIENT), ambient);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    const bool specular = state(D3DRS_SPECULARENABLE) != 0;
    setMaterialColour(GL_DIFFUSE, material_.Diffuse);
    setMaterialColour(GL_AMBIENT, material_.Ambient);
    setMaterialColour(GL_EMISSION, material_.Emissive);
    setMaterialColour(GL_SPECULAR, specular ? material_.Specular : D3DCOLORVALUE{});
    // OpenGL accepts shininess only from 0 to 128, so the material power is clamped into that
    // range.
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::clamp(material_.Power, 0.0f, 128.0f));
    // Vertex colours replace the material's diffuse colour only when the batch has them and
    // D3DRS_COLORVERTEX is set.
    if (vertexColours && state(D3DRS_COLORVERTEX)) {
        glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
    } else {
        glDisable(GL_COLOR_MATERIAL);
    }
    if (state(D3DRS_NORMALIZENORMALS))
        glEnable(GL_NORMALIZE);
    else
        glDisable(GL_NORMALIZE);
    // Light positions are given in world space; OpenGL takes them through the model-view matrix in
    // force when they are set, which is the view here.
    glMatrixMode(GL_MODELVIEW);
    // A matrix stored row by row for row vectors reads as the same transform in OpenGL's
    // column-major layout, so matrices are passed without transposing.
    glLoadMatrixf(&view_.m[0][0]);
    int used = 0;
    // Enabled lights take GL units in the order the map yields them, numbered by how many were
    // used rather than by index. Example: enabled indices 3 and 7 become GL_LIGHT0 and GL_LIGHT1;
    // a ninth enabled light is skipped.
    for (const auto& [index, slot] : lights_) {
        if (!slot.enabled || used == kMaxGLLights)
            continue;
        const GLenum id = GL_LIGHT0 + static_cast<GLenum>(used++);
        const D3DLIGHT& light = slot.light;
        const float none[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        const float diffuse[4] = {light.Diffuse.r, light.Diffuse.g, light.Diffuse.b, light.Diffuse.a};
        const float lightAmbient[4] = {light.Ambient.r, light.Ambient.g, light.Ambient.b, light.Ambient.a};
        const float lightSpecular[4] = {light.Specular.r, light.Specular.g, light.Specular.b, light.Specular.a};
        glLightfv(id, GL_DIFFUSE, diffuse);
        glLightfv(id, GL_AMBIENT, lightAmbient);
        glLightfv(id, GL_SPECULAR, specular ? lightSpecular : none);
        if (light.Type == D3DLIGHT_DIRECTIONAL) {
            // A w of 0 makes the position a direction pointing towards the light, so the direction
            // the light shines in is negated. Example: (0,0,1) becomes (0,0,-1,0).
            const float towards[4] = {-light.Direction.x, -light.Direction.y, -light.Direction.z, 0.0f};
            glLightfv(id, GL_POSITION, towards);
            glLightf(id, GL_CONSTANT_ATTENUATION, 1.0f);
            glLightf(id, GL_LINEAR_ATTENUATION, 0.0f);
            glLightf(id, GL_QUADRATIC_ATTENUATION, 0.0f);
        } else {
            const float position[4] = {light.Position.x, light.Position.y, light.Position.z, 1.0f};
            glLightfv(id, GL_POSITION, position);
            // OpenGL divides by constant + linear*d + quadratic*d*d, so all-zero attenuation would
            // divide by zero; a constant of 1 is used instead.
            const bool noAttenuation =
                light.Attenuation0 == 0.0f && light.Attenuation1 == 0.0f && light.Attenuation2 == 0.0f;
            glLightf(id, GL_CONSTANT_ATTENUATION, noAttenuation ? 1.0f : light.Attenuation0);
            glLightf(id, GL_LINEAR_ATTENUATION, light.Attenuation1);
            glLightf(id, GL_QUADRATIC_ATTENUATION, light.Attenuation2);
        }
        // A cutoff of 180 turns spot shaping off, so every light shines in all directions.
        glLightf(id, GL_SPOT_CUTOFF, 180.0f);
        glEnable(id);
    }
    // Units not handed out this time are switched off, so lights from an earlier draw do not
    // linger.
    for (int index = used; index < kMaxGLLights; ++index)
        glDisable(GL_LIGHT0 + static_cast<GLenum>(index));
}

// Refused outside a scene, for an unknown type, with no vertex format, or with a stride shorter
// than the format needs. A zero count, a viewport of no area or a lost device return D3D_OK
// without drawing. Vertices are decoded into member arrays reused across draws, then state,
// matrices, arrays and texture stages are applied before glDrawArrays.
HRESULT Device::draw(D3DPRIMITIVETYPE type, UINT primitiveCount, const uint8_t* vertices, UINT stride)
{
    if (!inScene_ || type < D3DPT_POINTLIST || type > D3DPT_TRIANGLEFAN || fvf_ == 0)
        return D3DERR_INVALIDCALL;
    const bool pretransformed = (fvf_ & D3DFVF_XYZRHW) != 0;
    const bool hasNormal = (fvf_ & D3DFVF_NORMAL) != 0;
    const bool hasColour = (fvf_ & D3DFVF_DIFFUSE) != 0;
    const DWORD texSets = (fvf_ & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT;
    // Example: XYZ with normal, diffuse and one coordinate set needs 12 + 12 + 4 + 8 = 36 bytes;
    // with XYZRHW the position takes 16 instead.
    const UINT size = (pretransformed ? 16u : 12u) + (hasNormal ? 12u : 0u) + (hasColour ? 4u : 0u) + texSets * 8u;
    if (stride < size)
        return D3DERR_INVALIDCALL;
    const UINT count = vertexCount(type, primitiveCount);
    if (count == 0 || viewport_.Width == 0 || viewport_.Height == 0 || !operational())
        return D3D_OK;
    makeCurrent();
    // Depth is attached only when the depth test is enabled; an incomplete framebuffer gives
    // D3DERR_INVALIDCALL.
    if (!bindDrawFramebuffer(renderStates_[D3DRS_ZENABLE] != 0))
        return D3DERR_INVALIDCALL;

    // Resizing reuses the members' capacity, so repeated draws of similar size do not allocate;
    // positions always carry four components.
    positions_.resize(static_cast<size_t>(count) * 4);
    normals_.resize(hasNormal ? static_cast<size_t>(count) * 3 : 0);
    colours_.resize(hasColour ? static_cast<size_t>(count) * 4 : 0);
    for (DWORD set = 0; set < std::min<DWORD>(texSets, kStages); ++set)
        texCoords_[set].resize(static_cast<size_t>(count) * 2);
    const float viewportX = static_cast<float>(viewport_.X);
    const float viewportY = static_cast<float>(viewport_.Y);
    const float viewportWidth = static_cast<float>(viewport_.Width);
    const float viewportHeight = static_cast<float>(viewport_.Height);
    for (UINT index = 0; index < count; ++index) {
        const uint8_t* at = vertices + static_cast<size_t>(index) * stride;
        float* position = &positions_[static_cast<size_t>(index) * 4];
        if (pretransformed) {
            // Screen pixels whose centres lie on whole coordinates, taken to clip space for the
            // viewport in force; w restores the perspective that reciprocal w carries.
            const float rhw = readFloat(at + 12);
            // A reciprocal w of zero or one that is not finite gives w = 1, so the vertex is
            // treated as having no perspective.
            const float w = (rhw != 0.0f && std::isfinite(rhw)) ? 1.0f / rhw : 1.0f;
            // Example: on an 800x600 viewport at (0,0), x = 399.5 becomes 2*(399.5+0.5)/800 - 1 =
            // 0, the centre; z = 0.5 becomes 0. Each is then multiplied by w so the divide by w
            // restores these values.
            position[0] = (2.0f * (readFloat(at) + 0.5f - viewportX) / viewportWidth - 1.0f) * w;
            position[1] = (2.0f * (readFloat(at + 4) + 0.5f - viewportY) / viewportHeight - 1.0f) * w;
            position[2] = (2.0f * readFloat(at + 8) - 1.0f) * w;
            position[3] = w;
            at += 16;
        } else {
            position[0] = readFloat(at);
            position[1] = readFloat(at + 4);
            position[2] = readFloat(at + 8);
            position[3] = 1.0f;
            at += 12;
        }
        if (hasNormal) {
            std::memcpy(&normals_[static_cast<size_t>(index) * 3], at, 12);
            at += 12;
        }
        if (hasColour) {
            uint32_t colour;
            std::memcpy(&colour, at, 4);
            uint8_t* rgba = &colours_[static_cast<size_t>(index) * 4];
            // The stored colour is ARGB in a 32-bit word; it is rearranged into the RGBA bytes
            // glColorPointer reads. Example: 0xFF102030 becomes 0x10, 0x20, 0x30, 0xFF.
            rgba[0] = static_cast<uint8_t>(colour >> 16);
            rgba[1] = static_cast<uint8_t>(colour >> 8);
            rgba[2] = static_cast<uint8_t>(colour);
            rgba[3] = static_cast<uint8_t>(colour >> 24);
            at += 4;
        }
        // Sets beyond kStages are stepped over without being copied, so later fields are still
        // found at the right offset.
        for (DWORD set = 0; set < texSets; ++set, at += 8)
            if (set < static_cast<DWORD>(kStages))
                std::memcpy(&texCoords_[set][static_cast<size_t>(index) * 2], at, 8);
    }

    applyRasterState();
    // Pretransformed vertices are never lit, whatever D3DRS_LIGHTING says.
    const bool lit = !pretransformed && renderStates_[D3DRS_LIGHTING] != 0;
    applyLighting(lit, hasColour);
    glMatrixMode(GL_PROJECTION);
    if (pretransformed) {
        glLoadIdentity();
        // Pretransformed z has already been taken into clip space, so the viewport's MinZ and MaxZ
        // are not applied to it.
        glDepthRange(0.0, 1.0);
    } else {
        // Direct3D's clip space keeps depth in 0..1 and pixel centres on whole coordinates; ours
        // stores rows from the top. This matrix takes the one to the other after the projection.
        const float adjust[16] = {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 2, 0, 1.0f / viewportWidth, 1.0f / viewportHeight, -1, 1};
        glLoadMatrixf(adjust);
        // Multiplying afterwards makes the projection apply to the vertex first and the adjustment
        // second.
        glMultMatrixf(&projection_.m[0][0]);
        glDepthRange(viewport_.MinZ, viewport_.MaxZ);
    }
    glMatrixMode(GL_MODELVIEW);
    if (pretransformed) {
        glLoadIdentity();
    } else {
        // World and view go into the model-view matrix and projection stays separate, so OpenGL
        // lights in view space, where the lights were placed using the view matrix.
        const D3DMATRIX worldView = multiply(world_, view_);
        glLoadMatrixf(&worldView.m[0][0]);
    }

    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(4, GL_FLOAT, 0, positions_.data());
    if (hasNormal) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, 0, normals_.data());
    } else {
        glDisableClientState(GL_NORMAL_ARRAY);
        // A constant zero normal replaces any normal left from an earlier draw.
        glNormal3f(0.0f, 0.0f, 0.0f);
    }
    if (hasColour) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours_.data());
    } else {
        glDisableClientState(GL_COLOR_ARRAY);
        // Without vertex colours the colour is opaque white, so a modulating stage shows its
        // texture unchanged.
        glColor4ub(255, 255, 255, 255);
    }
    // Takes the number of coordinate sets so that stages asking for sets missing from this vertex
    // format fall back to a constant coordinate.
    applyTextureStages(texSets);
    glDrawArrays(primitiveMode(type), 0, static_cast<GLsizei>(count));
    ++Simulation::counters().draws;
    return D3D_OK;
}

} // namespace platform::d3d
