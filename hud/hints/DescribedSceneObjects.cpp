/*
 * Loads one scene's or close-up's description file into records and looks objects up by id.
 */
#include "hud/hints/DescribedSceneObjects.h"

#include "resources/XmlAttributes.h"
#include "scene/XmlScene.h"

#include <tinyxml.h>

#include <algorithm>

namespace Zuvo {

DescribedSceneObjects::DescribedSceneObjects(const std::string& sceneKey, const std::string& closeUpId)
{
    TiXmlDocument document;
    LoadXmlDocument(document, XmlScene::SceneFilePath(sceneKey, closeUpId), TIXML_DEFAULT_ENCODING);
    // Only a failed open counts as unread; other parse errors still count as read.
    read_ = document.ErrorId() != TiXmlBase::TIXML_ERROR_OPENING_FILE;
    XmlScene::ReadSceneDocument(document, records_);
}

const ObjectDescription* DescribedSceneObjects::Find(const std::string& id) const
{
    // Searching from the back returns the last record with the id.
    const auto found = std::find_if(records_.rbegin(), records_.rend(),
                                    [&](const ObjectDescription& record) { return record.id == id; });
    return found == records_.rend() ? nullptr : &*found;
}

} // namespace Zuvo
