#pragma once
// Binds the particle library to the program's clock, folders and files.
//
// Stand-in until the particle effects are built: it only names the particle folders.

#include <string>

class MP_Platform_ZUVO {
public:
    MP_Platform_ZUVO() = default;
    virtual ~MP_Platform_ZUVO() = default;
    MP_Platform_ZUVO(const MP_Platform_ZUVO&) = delete;
    MP_Platform_ZUVO& operator=(const MP_Platform_ZUVO&) = delete;

    virtual const std::string& GetPathToPtcFiles();
    virtual const std::string& GetPathToTextures();
};
