#pragma once
// What the hidden-object scene classes share: their builder for the scene registry (the class with
// the item list of its key), their draggable tools, the second dust of the indoor scenes and the
// hint that points at a container and at the tool that opens it.

#include "hiddenobject/HiddenObjectLists.h"
#include "hiddenobject/HidenSceneBase.h"

#include <string>

namespace Zuvo {

class DreamInteractiveObjExt;

// The registry's builder of a scene class: the scene with the list (or the pass's lists) of its key.
template <class Scene>
HoGameScene* CreateListedScene(ZuvoAppBase* app, std::string backScene)
{
    auto* scene = new Scene(app, std::move(backScene));
    AssignHiddenObjectLists(*scene, *FindHiddenObjectSceneLists(Scene::kSceneKey));
    return scene;
}

// A draggable tool in place of the "_a" source, aimed at the target catcher, with its companion
// when the id is not empty.
DreamInteractiveObjExt* MakeTool(HidenSceneBase& scene, const std::string& source, const std::string& target,
                                 const std::string& companion);
// A second floating dust in front of the picture, already spread.
void StartSecondDust(HidenSceneBase& scene);
// The hint points at the scene point.
void SetHintPoint(float point[2], const float to[2]);
// Mouse input on or off for an object the scene may lack.
void EnableMouseOf(BaseGameObj* object, bool enable);
// The hint points at the catcher, and a second effect flies to the tool.
void RedirectHint(HidenSceneBase& scene, float point[2], const std::string& catcher, const BaseGameObj* tool);

} // namespace Zuvo
