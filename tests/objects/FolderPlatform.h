#pragma once
// The program's particle platform with its effect and texture folders moved below a test's folder.

#include "objects/MP_Platform_ZUVO.h"

#include <string>

class FolderPlatform : public MP_Platform_ZUVO {
public:
    explicit FolderPlatform(const std::string& root)
        : effects_(root + "/res/particles/"), textures_(effects_ + "textures/")
    {
    }
    const std::string& GetPathToPtcFiles() override { return effects_; }
    const std::string& GetPathToTextures() override { return textures_; }

private:
    std::string effects_;
    std::string textures_;
};
