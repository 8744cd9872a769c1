#pragma once
// Turns the records of a scene description into typed scene objects: the element's type chooses the
// class, and the attributes the class needs are applied to it. Types it does not know become plain
// pictures of their image.

#include <string>

namespace Zuvo {

class BaseGameObj;
class HoGameScene;
class VertexAnimObj;
struct ObjectDescription;

class GameObjectFactory {
public:
    // A new object owned by the scene; the item name goes to the catchers and pick-up objects.
    static BaseGameObj* Build(HoGameScene& scene, const ObjectDescription& description, const std::u16string& itemName);
    // A vertex-animation element's object, of any class: placed where its animation lies and as
    // large as it is, unless the element moves it; the play type says whether it plays, and from
    // which end it rests.
    static void SetUpVertexAnimation(VertexAnimObj& object, HoGameScene& scene, const ObjectDescription& d);
};

} // namespace Zuvo
