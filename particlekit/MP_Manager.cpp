/*
 * Owns the loaded emitters by handle and the atlases their textures are drawn from. Emitters get
 * atlases only when RefreshAtlas runs, which rebuilds the use counts, frees unused atlases and
 * gives each emitter without an atlas one, shared by texture name in the clever mode. Atlases come
 * from the current device and are owned here once made.
 */
#include "particlekit/MP_Manager.h"

#include "particlekit/MP_Atlas.h"
#include "particlekit/MP_Device.h"
#include "particlekit/MP_Emitter.h"
#include "particlekit/MagicApi.h"
#include "particlekit/MagicFiles.h"

#include <algorithm>
#include <cmath>

MP_Manager& MP_Manager::GetInstance()
{
    // Built on first use, and the same object for the life of the process.
    static MP_Manager manager;
    return manager;
}

MP_Manager::MP_Manager() = default;

MP_Manager::~MP_Manager() = default;

void MP_Manager::Destroy()
{
    emitters_.clear();
    // Emitters must go first, so that RefreshAtlas counts no users and destroys every atlas.
    RefreshAtlas();
}

void MP_Manager::Initialization(MP_Platform* platform, float atlasStartingScale, float secondScale)
{
    platform_ = platform;
    Magic_SetCleverModeForAtlas(true);
    Magic_SetStartingScaleForAtlas(atlasStartingScale);
    atlasStartingScale_ = atlasStartingScale;
    secondScale_ = secondScale;
}

MP_Emitter* MP_Manager::LoadEmitter(HM_FILE file, const std::string& name)
{
    const particlekit::PtcEmitter* data = particlekit::FindFileEmitter(file, name);
    if (!data)
        return nullptr;
    // Handles count up from 1 and are not reused within this manager. The new emitter has no atlas
    // until the next RefreshAtlas.
    const HM_EMITTER handle = nextHandle_++;
    auto emitter = std::make_unique<MP_Emitter>(handle, *data);
    MP_Emitter* loaded = emitter.get();
    emitters_.emplace(handle, std::move(emitter));
    return loaded;
}

MP_Emitter* MP_Manager::GetEmitter(HM_EMITTER handle) const
{
    const auto found = emitters_.find(handle);
    return found == emitters_.end() ? nullptr : found->second.get();
}

void MP_Manager::DeleteEmitter(HM_EMITTER handle)
{
    // An unknown handle does nothing. The deleted emitter's atlas is freed only at the next
    // RefreshAtlas.
    emitters_.erase(handle);
}

MP_Manager::Atlas* MP_Manager::AtlasFor(const MP_Emitter& emitter)
{
    if (Magic_IsCleverModeForAtlas()) {
        const auto shared = std::find_if(atlases_.begin(), atlases_.end(),
                                         [&](const Atlas& a) { return a.texture == emitter.GetData().texture; });
        if (shared != atlases_.end())
            return &*shared;
    }
    MP_Device* device = MP_Device::GetCurrent();
    if (!device)
        return nullptr;
    const float scale = Magic_GetStartingScaleForAtlas();
    const int width = std::max(1, static_cast<int>(std::ceil(emitter.GetData().textureWidth * scale)));
    // The size is the texture size times the starting scale, rounded up and at least 1. A 100 by
    // 64 texture at 0.3 gives 30 by 20.
    const int height = std::max(1, static_cast<int>(std::ceil(emitter.GetData().textureHeight * scale)));
    MP_Atlas* atlas = device->NewAtlas("", width, height);
    if (!atlas)
        return nullptr;
    atlas->CleanRectangle({"", 0, 0, width, height});
    atlas->LoadTexture({emitter.GetData().texture, 0, 0, width, height});
    // The manager takes ownership of the atlas. Its count starts at 0, and the caller adds the
    // user.
    atlases_.push_back({std::unique_ptr<MP_Atlas>(atlas), emitter.GetData().texture, 0});
    return &atlases_.back();
}

void MP_Manager::RefreshAtlas()
{
    for (Atlas& entry : atlases_)
        entry.users = 0;
    for (auto& [handle, emitter] : emitters_) {
        if (MP_Atlas* atlas = emitter->GetAtlas()) {
            // The counts are rebuilt from scratch, so an atlas is freed only when no emitter
            // points to it. An emitter's atlas is therefore never freed while the emitter still
            // holds it.
            for (Atlas& entry : atlases_)
                entry.users += entry.atlas.get() == atlas;
        }
    }
    for (auto it = atlases_.begin(); it != atlases_.end();) {
        if (it->users > 0) {
            ++it;
            continue;
        }
        // Destroy runs before erase deletes the atlas.
        it->atlas->Destroy();
        it = atlases_.erase(it);
    }
    for (auto& [handle, emitter] : emitters_) {
        if (emitter->GetAtlas())
            continue;
        if (Atlas* entry = AtlasFor(*emitter)) {
            ++entry->users;
            // The texture fills its atlas.
            emitter->SetAtlas(entry->atlas.get(), 0.0f, 0.0f, 1.0f, 1.0f);
        }
    }
}

void MP_Manager::CloseFiles()
{
    // Already-loaded emitters keep the copy of their data they were built with.
    Magic_CloseAllFiles();
}
