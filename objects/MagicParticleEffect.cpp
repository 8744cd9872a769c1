/*
 * Wraps one emitter of the particle kit as a scene object and keeps only the kit's integer handle.
 * The constructor turns the effect name into a ".ptc" path, opens the file, loads the first entry
 * it finds and places the object where the emitter starts. Methods that need the MP_Emitter look
 * it up through the manager by that handle each time, so they do nothing once the kit no longer
 * knows it. Positions go to both the object and the emitter. Updates feed the emitter drawn-frame
 * time in milliseconds, and drawing routes through the current MP_Device_WRAP bound to the
 * caller's Graphics.
 */
#include "objects/MagicParticleEffect.h"

#include "app/Folders.h"
#include "app/Log.h"
#include "gfx/Graphics.h"
#include "objects/MP_Device_WRAP.h"
#include "particlekit/MP_Emitter.h"
#include "particlekit/MP_Manager.h"
#include "particlekit/MP_Platform.h"
#include "particlekit/MagicApi.h"

namespace Zuvo {

namespace {

// A frame of 1.6 advances the emitter by 16 ms.
constexpr float kMillisecondsPerFrameUnit = 10.0f;
// StartAtInterval1 takes seconds and the kit takes milliseconds: 0.5 becomes 500.
constexpr double kMillisecondsPerSecond = 1000.0;

} // namespace

std::string MagicParticleEffect::EffectPath(const std::u16string& effectName)
{
    MP_Platform* platform = MP_Manager::GetInstance().GetPlatform();
    const std::string name = Magic_UTF16to8(effectName.c_str());
    // Without a platform the path has no folder, so "fire" becomes "fire.ptc".
    std::string path = (platform ? platform->GetPathToPtcFiles() : std::string()) + name + ".ptc";
    // Only the first backslash is handled: "res/particles/fx\_spark.ptc" becomes
    // "res/particles/fx/spark.ptc". The size check keeps substr from running past the end.
    const size_t backslash = path.find('\\');
    if (backslash != std::string::npos)
        path = path.substr(0, backslash) + "/" + (backslash + 2 < path.size() ? path.substr(backslash + 2) : "");
    return path;
}

MagicParticleEffect::MagicParticleEffect(ZuvoScene* owner, const std::u16string& effectName) : BaseGameObj(owner)
{
    // Culling by the object's rectangle is off. That rectangle covers the particles only after
    // FitToEmitter.
    cullOffscreen = false;
    MP_Manager& manager = MP_Manager::GetInstance();
    const std::string path = EffectPath(effectName);
    // Effect names come from scene descriptions: one that climbs out of the particle folder (and so,
    // perhaps, out of the program folder) is not opened.
    const bool inside = CheckPathInsideProgramFolder("MagicParticleEffect", effectName);
    // When the path check fails nothing is opened and nothing is logged. A failed open of an
    // allowed path logs the kit's last error.
    if (const HM_FILE file = inside ? Magic_OpenFile(path.c_str()) : HM_FILE{}) {
        Magic_SetCurrentFolder(file, "");
        MAGIC_FIND_DATA find;
        // Only the first entry found, folder or emitter, is passed to LoadEmitter. A null result
        // leaves the handle at 0.
        if (const char* name = Magic_FindFirst(file, &find, MAGIC_FOLDER | MAGIC_EMITTER)) {
            if (MP_Emitter* loaded = manager.LoadEmitter(file, name))
                emitterHandle_ = loaded->GetEmitter();
        }
        Magic_SetCurrentFolder(file, "..");
    } else if (inside) {
        logMessage("MagicParticleEffect: %s", Magic_GetLastError());
    }
    // Runs whether or not loading succeeded.
    manager.RefreshAtlas();
    manager.CloseFiles();
    MP_Emitter* emitter = GetEmitter();
    if (!emitter)
        return;
    // The effect plays at once. The object takes the emitter's position from the file, not the
    // other way round.
    emitter->SetState(MAGIC_STATE_UPDATE);
    MAGIC_POSITION position;
    emitter->GetPosition(position);
    // The base setter is used because the emitter is already at this point.
    BaseGameObj::SetPos(position.x, position.y);
}

MagicParticleEffect::~MagicParticleEffect()
{
    // With no emitter there is nothing to delete. After deletion the atlas is refreshed as after
    // loading.
    if (!GetEmitter())
        return;
    MP_Manager::GetInstance().DeleteEmitter(emitterHandle_);
    MP_Manager::GetInstance().RefreshAtlas();
}

MP_Emitter* MagicParticleEffect::GetEmitter() const
{
    // Handle 0 skips the manager lookup.
    return emitterHandle_ ? MP_Manager::GetInstance().GetEmitter(emitterHandle_) : nullptr;
}

void MagicParticleEffect::SetPos(float newX, float newY)
{
    BaseGameObj::SetPos(newX, newY);
    MP_Emitter* emitter = GetEmitter();
    if (!emitter)
        return;
    MAGIC_POSITION position;
    emitter->GetPosition(position);
    // Only x and y follow the object; the emitter keeps its own depth z.
    emitter->SetPosition({newX, newY, position.z});
}

void MagicParticleEffect::SetScale(float scale)
{
    Magic_SetScale(emitterHandle_, scale);
}

void MagicParticleEffect::SetStaticMode()
{
    Magic_SetInterpolationMode(emitterHandle_, true);
    Magic_SetLoopMode(emitterHandle_, 0);
    Magic_SetEmitterPositionMode(emitterHandle_, false);
    Magic_SetEmitterDirectionMode(emitterHandle_, false);
}

void MagicParticleEffect::SetLoopMode(int mode)
{
    Magic_SetLoopMode(emitterHandle_, mode);
}

void MagicParticleEffect::SetFreeParticles()
{
    Magic_SetEmitterPositionMode(emitterHandle_, false);
    Magic_SetEmitterDirectionMode(emitterHandle_, false);
}

void MagicParticleEffect::StartAtInterval1(float seconds)
{
    Magic_SetInterval1(emitterHandle_, seconds * kMillisecondsPerSecond);
    // Only an emitter that has an interval 1 is moved to it.
    if (Magic_IsInterval1(emitterHandle_))
        Magic_EmitterToInterval1(emitterHandle_, 1.0f, nullptr);
}

void MagicParticleEffect::Start()
{
    MP_Emitter* emitter = GetEmitter();
    if (emitter)
        emitter->SetState(MAGIC_STATE_UPDATE);
}

void MagicParticleEffect::Stop(bool immediately)
{
    MP_Emitter* emitter = GetEmitter();
    if (emitter)
        emitter->SetState(immediately ? MAGIC_STATE_STOP : MAGIC_STATE_INTERRUPT);
}

void MagicParticleEffect::FitToEmitter()
{
    MP_Emitter* emitter = GetEmitter();
    if (!emitter)
        return;
    MAGIC_RECT rect;
    emitter->GetRect(rect);
    // For a rect with left 10 and right 50, the width is 40 and the centre x is 30.
    SetSize(rect.right - rect.left, rect.bottom - rect.top);
    // The object alone: moving the emitter would move where the particles come from.
    BaseGameObj::SetPos((rect.left + rect.right) * 0.5f, (rect.top + rect.bottom) * 0.5f);
}

void MagicParticleEffect::UpdateEffects(float frame)
{
    MP_Emitter* emitter = GetEmitter();
    // An interrupted emitter keeps advancing so its live particles play out. A stopped one is not
    // advanced.
    if (emitter && (emitter->GetState() == MAGIC_STATE_UPDATE || emitter->GetState() == MAGIC_STATE_INTERRUPT))
        emitter->Update(frame * kMillisecondsPerFrameUnit);
    // The base update runs for every effect, with or without an emitter.
    BaseGameObj::UpdateEffects(frame);
}

void MagicParticleEffect::Draw(Graphics* g)
{
    if (!visible)
        return;
    // Any device other than MP_Device_WRAP draws nothing.
    auto* device = dynamic_cast<MP_Device_WRAP*>(MP_Device::GetCurrent());
    if (!device)
        return;
    g->PushState();
    g->PrepareTarget();
    // The device holds the Graphics only between this line and SetGraphics(nullptr), inside the
    // pushed state.
    device->SetGraphics(g);
    device->BeginScene();
    if (MP_Emitter* emitter = GetEmitter())
        emitter->Render(this);
    device->EndScene();
    device->SetGraphics(nullptr);
    g->PopState();
}

} // namespace Zuvo
