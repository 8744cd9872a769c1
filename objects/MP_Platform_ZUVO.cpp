/*
 * Supplies the particle kit's platform hooks. The tick is the program's millisecond clock, the
 * particle and texture folders are fixed relative paths, text goes through the kit's UTF-16/UTF-8
 * converters, and a removed file's path is resolved first.
 */
#include "objects/MP_Platform_ZUVO.h"

#include "app/KMiscTools.h"
#include "particlekit/MagicApi.h"
#include "platform/PathResolver.h"

#include <cstdio>

uint32_t MP_Platform_ZUVO::GetTick()
{
    return KMiscTools::getMilliseconds();
}

const std::string& MP_Platform_ZUVO::GetPathToPtcFiles()
{
    // Built once on the first call, so the returned reference stays valid for the rest of the run.
    static const std::string folder = "res/particles/";
    return folder;
}

const std::string& MP_Platform_ZUVO::GetPathToTextures()
{
    // Built once from the particle folder: "res/particles/textures/".
    static const std::string folder = GetPathToPtcFiles() + "textures/";
    return folder;
}

std::string MP_Platform_ZUVO::wchar_to_char8(const std::u16string& text)
{
    return Magic_UTF16to8(text.c_str());
}

std::u16string MP_Platform_ZUVO::char8_to_wchar(const std::string& text)
{
    return Magic_UTF8to16(text.c_str());
}

bool MP_Platform_ZUVO::RemoveFile(const std::string& path)
{
    const std::string resolved = platform::ResolvePath(path);
    // Only a successful removal reports the folder change, and it reports the resolved path, not
    // the given one.
    if (std::remove(resolved.c_str()) != 0)
        return false;
    platform::NoteFolderChanged(resolved);
    return true;
}
