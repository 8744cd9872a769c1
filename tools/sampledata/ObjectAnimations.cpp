#include "tools/sampledata/ObjectAnimations.h"

#include "tools/sampledata/ObjectCardLabels.h"
#include "tools/sampledata/SceneAnimations.h"
#include "tools/sampledata/VertexAnimationSamples.h"

#include "app/TextTools.h"

#include <map>

namespace sampledata {
namespace {

constexpr char kAnimationNameAttribute[] = "animName=\"";

// The location of each name made so far, by upper-case name.
std::map<std::string, std::string>& madeNames()
{
    static std::map<std::string, std::string> names;
    return names;
}

// The object's own animation name: its scene's last key part (a location's key or a close-up's) and
// its id, a name of no shared animation and of no other location's object.
std::string ownName(const std::string& sceneKey, const SceneObject& object)
{
    const std::string name = sceneKey.substr(sceneKey.rfind('/') + 1) + "_" + object.id;
    if (sharedAnimation(name))
        fail("the vertex animation of " + sceneKey + "'s " + object.id + " takes the shared name " + name);
    const std::string location = sceneKey.substr(0, sceneKey.find('/'));
    const auto [made, added] = madeNames().emplace(Zuvo::StringToUpper(name), location);
    if (!added && made->second != location)
        fail("the vertex animation " + name + " of " + sceneKey + " is " + made->second + "'s too");
    return name;
}

bool showsVertexAnimation(const SceneObject& object)
{
    const std::string kind = object.kind;
    return kind == "VertexAnimObj" || kind == "VertexAnimObjLm";
}

} // namespace

std::string objectAnimationAttributes(const std::string& sceneKey, const SceneObject& object)
{
    std::string attributes = object.attributes;
    const size_t valueStart = attributes.find(kAnimationNameAttribute);
    if (!showsVertexAnimation(object) || valueStart == std::string::npos)
        return attributes;
    const size_t nameStart = valueStart + sizeof kAnimationNameAttribute - 1;
    const size_t nameLength = attributes.find('"', nameStart) - nameStart;
    std::optional<SharedAnimation> standIn = sharedAnimation(attributes.substr(nameStart, nameLength));
    if (!standIn)
        return attributes;
    const std::string name = ownName(sceneKey, object);
    Source own = standIn->source;
    own.name = name;
    own.texture = std::string(object.id) + ".png";
    Texture card = standIn->texture;
    card.file = own.texture;
    card.label = objectCardLabel(object.id);
    addSceneAnimation(sceneKey, own, card);
    return attributes.replace(nameStart, nameLength, name);
}

} // namespace sampledata
