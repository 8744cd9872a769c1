/*
 * Default factory: creates a plain AnimSprite or Text on the scene and ignores the name; a
 * subclass may override it to choose other classes.
 */
#include "hud/monologue/CreateObjectToVectorCallBack.h"

#include "objects/AnimSprite.h"
#include "objects/Text.h"

namespace Zuvo {

AnimSprite* CreateObjectToVectorCallBack::CreateSprite(ZuvoScene* scene, const std::string&)
{
    return new AnimSprite(scene);
}

Text* CreateObjectToVectorCallBack::CreateText(ZuvoScene* scene, const std::string&)
{
    return new Text(scene);
}

} // namespace Zuvo
