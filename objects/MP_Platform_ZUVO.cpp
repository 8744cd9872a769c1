#include "objects/MP_Platform_ZUVO.h"

const std::string& MP_Platform_ZUVO::GetPathToPtcFiles()
{
    static const std::string folder = "res/particles/";
    return folder;
}

const std::string& MP_Platform_ZUVO::GetPathToTextures()
{
    static const std::string folder = GetPathToPtcFiles() + "textures/";
    return folder;
}
