/*
 * Each helper uses its flag to choose one of a pair of calls: show or hide a picture with the
 * given fade, or enable or disable a catcher, either in the scene or in a close-up.
 */
#include "locations/chapter1/ShowOrHide.h"

#include "scene/CloseUpLoaderBase.h"
#include "scene/HoGameScene.h"

namespace Zuvo {

void ShowOrHide(HoGameScene& scene, const char* id, bool show, float fade)
{
    // The scene's show and hide take a third argument, passed as zero here; the close-up's take
    // only the fade.
    if (show)
        scene.ShowObject(id, fade, 0.0f);
    else
        scene.HideObject(id, fade, 0.0f);
}

void ShowOrHide(CloseUpLoaderBase& closeUp, const char* id, bool show, float fade)
{
    if (show)
        closeUp.ShowObject(id, fade);
    else
        closeUp.HideObject(id, fade);
}

void EnableOrDisable(HoGameScene& scene, const char* catcherId, bool enable)
{
    if (enable)
        scene.EnableCatcher(catcherId);
    else
        scene.DisableCatcher(catcherId);
}

void EnableOrDisable(CloseUpLoaderBase& closeUp, const char* catcherId, bool enable)
{
    if (enable)
        closeUp.EnableCatcher(catcherId);
    else
        closeUp.DisableCatcher(catcherId);
}

} // namespace Zuvo
