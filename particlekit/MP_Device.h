#pragma once
// The particle kit's drawing device: makes atlases and brackets each drawing of emitters. One
// device is current at a time, the one made last; the program derives its own.

#include <string>

class MP_Atlas;

class MP_Device {
public:
    MP_Device();
    virtual ~MP_Device();
    MP_Device(const MP_Device&) = delete;
    MP_Device& operator=(const MP_Device&) = delete;

    virtual bool Create() = 0;
    // Forgets the blending of the last scene, so that the first particles set it again.
    virtual void BeginScene();
    virtual void EndScene() {}
    virtual MP_Atlas* NewAtlas(const std::string& file, int width, int height) = 0;

    // Sets the atlas's blending unless this scene already left it so.
    void UseBlending(MP_Atlas* atlas, bool additive);

    static MP_Device* GetCurrent();

private:
    MP_Atlas* blendAtlas_ = nullptr;
    bool blendAdditive_ = false;
};
