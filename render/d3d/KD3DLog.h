#pragma once
// Log lines of the Direct3D back ends: every line begins with the back end's prefix ("D3D9:" or
// "D3D8:"), the rest of the words being the same for both.

#include "app/Log.h"

#include <string>

template <class Api, class... Args>
void d3dLog(const char* format, Args... args)
{
    const std::string line = std::string(Api::kPrefix) + ": " + format;
    if constexpr (sizeof...(Args) == 0)
        logMessage("%s", line.c_str());
    else
        logMessage(line.c_str(), args...);
}
