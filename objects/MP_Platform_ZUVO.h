#pragma once
// Binds the particle kit to the program's clock, its particle folders, its text conversions and
// its files.

#include "particlekit/MP_Platform.h"

#include <string>

class MP_Platform_ZUVO : public MP_Platform {
public:
    MP_Platform_ZUVO() = default;

    uint32_t GetTick() override;
    // "res/particles/" and its "textures/" sub-folder.
    const std::string& GetPathToPtcFiles() override;
    const std::string& GetPathToTextures() override;
    std::string wchar_to_char8(const std::u16string& text) override;
    std::u16string char8_to_wchar(const std::string& text) override;
    bool RemoveFile(const std::string& path) override;
};
