#include "platform/LoadedXLibrary.h"

#include <dlfcn.h>

namespace platform {

void* LoadedXFunction(const char* name)
{
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return nullptr;
    void* function = dlsym(library, name);
    // The video layer holds its own reference; this one goes.
    dlclose(library);
    return function;
}

} // namespace platform
