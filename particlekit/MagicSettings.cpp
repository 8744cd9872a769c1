// The kit's functions on loaded emitters and on the atlas settings of the manager.

#include "particlekit/MP_Emitter.h"
#include "particlekit/MP_Manager.h"
#include "particlekit/MagicApi.h"

namespace {

// Process-wide atlas settings, read and written only through the functions at the end of this
// file, with no locking.
bool cleverAtlas = false;
// Kept positive: Magic_SetStartingScaleForAtlas ignores zero, negative and NaN values.
float atlasStartingScale = 1.0f;

// Runs the change on the emitter of the handle; MAGIC_ERROR for an unknown handle.
template <class Change>
int OnEmitter(HM_EMITTER handle, Change change)
{
    // A null result here means an unknown handle, and the change is then not run.
    MP_Emitter* emitter = MP_Manager::GetInstance().GetEmitter(handle);
    if (!emitter)
        return MAGIC_ERROR;
    change(*emitter);
    return MAGIC_SUCCESS;
}

} // namespace

int Magic_SetInterpolationMode(HM_EMITTER emitter, bool interpolate)
{
    return OnEmitter(emitter, [&](MP_Emitter& e) { e.SetInterpolationMode(interpolate); });
}

int Magic_SetLoopMode(HM_EMITTER emitter, int mode)
{
    // Only loop modes 0 to 2 are passed on; any other mode gives MAGIC_ERROR before the handle is
    // even looked up.
    if (mode < 0 || mode > 2)
        return MAGIC_ERROR;
    return OnEmitter(emitter, [&](MP_Emitter& e) { e.SetLoopMode(mode); });
}

int Magic_SetEmitterPositionMode(HM_EMITTER emitter, bool follow)
{
    return OnEmitter(emitter, [&](MP_Emitter& e) { e.SetPositionMode(follow); });
}

int Magic_SetEmitterDirectionMode(HM_EMITTER emitter, bool follow)
{
    return OnEmitter(emitter, [&](MP_Emitter& e) { e.SetDirectionMode(follow); });
}

int Magic_SetEmitterDirection(HM_EMITTER emitter, float degrees)
{
    return OnEmitter(emitter, [&](MP_Emitter& e) { e.SetDirection(degrees); });
}

int Magic_SetScale(HM_EMITTER emitter, float scale)
{
    // Written as a negated comparison so that NaN fails along with zero and negatives.
    if (!(scale > 0.0f))
        return MAGIC_ERROR;
    return OnEmitter(emitter, [&](MP_Emitter& e) { e.SetScale(scale); });
}

int Magic_SetInterval1(HM_EMITTER emitter, double milliseconds)
{
    // Zero is accepted; negative values and NaN are refused.
    if (!(milliseconds >= 0.0))
        return MAGIC_ERROR;
    return OnEmitter(emitter, [&](MP_Emitter& e) { e.SetInterval1(milliseconds); });
}

bool Magic_IsInterval1(HM_EMITTER emitter)
{
    const MP_Emitter* e = MP_Manager::GetInstance().GetEmitter(emitter);
    // An unknown handle gives false, the same answer as an emitter whose interval 1 is 0 or less.
    return e && e->GetInterval1() > 0.0;
}

bool Magic_EmitterToInterval1(HM_EMITTER emitter, float speed, MagicProgress progress)
{
    MP_Emitter* e = MP_Manager::GetInstance().GetEmitter(emitter);
    // False both for an unknown handle and for whatever failure ToInterval1 reports.
    return e && e->ToInterval1(speed, progress);
}

void Magic_SetCleverModeForAtlas(bool clever)
{
    cleverAtlas = clever;
}

bool Magic_IsCleverModeForAtlas()
{
    return cleverAtlas;
}

void Magic_SetStartingScaleForAtlas(float scale)
{
    // NaN > 0 is false, so NaN is ignored here like zero and negative scales.
    if (scale > 0.0f)
        atlasStartingScale = scale;
}

float Magic_GetStartingScaleForAtlas()
{
    return atlasStartingScale;
}
