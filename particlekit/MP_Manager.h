#pragma once
// The particle kit's manager, one per process: loads emitters from open effect files, owns them,
// and keeps an atlas for their textures through the current device.

#include "particlekit/MagicTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class MP_Atlas;
class MP_Emitter;
class MP_Platform;

class MP_Manager {
public:
    static MP_Manager& GetInstance();

    // Binds the manager to the platform, turns the clever atlas mode on and gives the atlases their
    // starting scale; the second value the manager keeps for itself.
    void Initialization(MP_Platform* platform, float atlasStartingScale, float secondScale);
    MP_Platform* GetPlatform() const { return platform_; }
    float GetAtlasStartingScale() const { return atlasStartingScale_; }
    float GetSecondScale() const { return secondScale_; }

    // The named emitter of the open file's current folder, stopped, owned by the manager; null
    // when the file has no such emitter.
    MP_Emitter* LoadEmitter(HM_FILE file, const std::string& name);
    MP_Emitter* GetEmitter(HM_EMITTER handle) const;
    void DeleteEmitter(HM_EMITTER handle);
    // Gives every emitter without an atlas one (through the current device) and lets go of the
    // atlases no emitter uses any more.
    void RefreshAtlas();
    void CloseFiles();
    // Deletes every emitter and atlas; the program calls it before its device goes.
    void Destroy();

    size_t GetEmitterCount() const { return emitters_.size(); }
    size_t GetAtlasCount() const { return atlases_.size(); }

private:
    MP_Manager();
    ~MP_Manager();

    struct Atlas {
        std::unique_ptr<MP_Atlas> atlas;
        std::string texture;
        int users = 0;
    };

    Atlas* AtlasFor(const MP_Emitter& emitter);

    MP_Platform* platform_ = nullptr;
    float atlasStartingScale_ = 1.0f;
    float secondScale_ = 0.0f;
    HM_EMITTER nextHandle_ = 1;
    std::map<HM_EMITTER, std::unique_ptr<MP_Emitter>> emitters_;
    std::vector<Atlas> atlases_;
};
