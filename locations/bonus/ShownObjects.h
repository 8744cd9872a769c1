#pragma once
// A look routine's two verbs, for the scene and for its open close-up alike: pictures shown or hidden
// by one flag, and catchers switched on or off by one flag.

#include "scene/CloseUpLoaderBase.h"
#include "scene/HoGameScene.h"

#include <initializer_list>

namespace Zuvo {

inline void ShowAll(HoGameScene& scene, std::initializer_list<const char*> ids, bool shown, float fade)
{
    for (const char* id : ids)
        if (shown)
            scene.ShowObject(id, fade, 0.0f);
        else
            scene.HideObject(id, fade, 0.0f);
}

inline void ShowAll(CloseUpLoaderBase& closeUp, std::initializer_list<const char*> ids, bool shown, float fade)
{
    for (const char* id : ids)
        if (shown)
            closeUp.ShowObject(id, fade);
        else
            closeUp.HideObject(id, fade);
}

inline void EnableIn(HoGameScene& scene, const char* id, bool enabled)
{
    if (enabled)
        scene.EnableCatcher(id);
    else
        scene.DisableCatcher(id);
}

inline void EnableIn(CloseUpLoaderBase& closeUp, const char* id, bool enabled)
{
    if (enabled)
        closeUp.EnableCatcher(id);
    else
        closeUp.DisableCatcher(id);
}

} // namespace Zuvo
