#pragma once
// What the particle kit asks of the program it runs in: a millisecond clock, where the effect
// files and their textures are, text conversions and file removal. The program derives its own.

#include <cstdint>
#include <string>

class MP_Platform {
public:
    MP_Platform() = default;
    virtual ~MP_Platform() = default;
    MP_Platform(const MP_Platform&) = delete;
    MP_Platform& operator=(const MP_Platform&) = delete;

    virtual uint32_t GetTick() = 0;
    // Folders end with "/".
    virtual const std::string& GetPathToPtcFiles() = 0;
    virtual const std::string& GetPathToTextures() = 0;
    virtual std::string wchar_to_char8(const std::u16string& text) = 0;
    virtual std::u16string char8_to_wchar(const std::string& text) = 0;
    // True when the file was there and is gone.
    virtual bool RemoveFile(const std::string& path) = 0;
};
