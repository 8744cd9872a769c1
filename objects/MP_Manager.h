#pragma once
// The particle library's manager of emitters and atlases, one per process.
//
// Stand-in until the particle effects are built: it keeps what it was initialised with and
// manages no emitter.

class MP_Platform_ZUVO;

class MP_Manager {
public:
    static MP_Manager& GetInstance();

    // Binds the manager to the platform; the atlases start at the given scale.
    void Initialization(MP_Platform_ZUVO* platform, float atlasStartingScale, float secondScale);

    MP_Platform_ZUVO* GetPlatform() const { return platform_; }
    float GetAtlasStartingScale() const { return atlasStartingScale_; }
    float GetSecondScale() const { return secondScale_; }

private:
    MP_Manager() = default;

    MP_Platform_ZUVO* platform_ = nullptr;
    float atlasStartingScale_ = 0;
    float secondScale_ = 0;
};
