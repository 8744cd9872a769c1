/*
 * Builds the per-scene frame lists. LoadSceneAnimations lists the scene's Animations folder and
 * keeps the sorted names of its XML files. It then parses each file into the map through
 * ReadFrames, which reuses the scene description's element parser for every frame. Find returns
 * pointers into that map, and those pointers stay valid until Clear empties it.
 */
#include "scene/ImageAnimationCache.h"

#include "app/DataFileError.h"
#include "app/KMiscTools.h"
#include "app/TextTools.h"
#include "platform/FileSystem.h"
#include "resources/XmlAttributes.h"
#include "scene/SceneFiles.h"
#include "scene/XmlScene.h"

#include <tinyxml.h>

#include <algorithm>

namespace Zuvo {
namespace {

constexpr char kAnimationsFolder[] = "/Animations/";
constexpr char kExtension[] = ".xml";
// sizeof includes the terminating null, so one is taken off: 4 for ".xml".
constexpr size_t kExtensionLength = sizeof kExtension - 1;
constexpr char kMissingAnimationText[] = "can't open \"%s\" animation file";

} // namespace

ImageAnimationCache& ImageAnimationCache::Instance()
{
    static ImageAnimationCache cache;
    return cache;
}

void ImageAnimationCache::LoadSceneAnimations(const std::string& sceneKey)
{
    const std::string folder = kScenesFolder + sceneKey + kAnimationsFolder;
    std::vector<platform::FolderEntry> entries;
    // A missing folder returns before fileNames_ is cleared, so the previous scan's names remain.
    if (!platform::ListFolder(folder, entries))
        return;
    // Only the name list is reset here; animations_ keeps entries from earlier scenes until Clear.
    fileNames_.clear();
    for (const platform::FolderEntry& entry : entries) {
        // Only files that end in ".xml": an editor's backup beside one would name a file that is not
        // there.
        if (entry.isFolder || StringToUpper(entry.name) == kVersionControlFolder || !entry.name.ends_with(kExtension))
            continue;
        // The extension is cut off the stored name: "door_open.xml" is stored as "door_open".
        fileNames_.push_back(entry.name.substr(0, entry.name.size() - kExtensionLength));
    }
    std::sort(fileNames_.begin(), fileNames_.end());
    for (const std::string& name : fileNames_) {
        const std::string path = folder + name + kExtension;
        TiXmlDocument document;
        std::string problem;
        // The entry is created before loading, so a file that fails still leaves an empty list
        // under its name, and Find returns that empty list rather than null.
        Frames& frames = animations_[name];
        if (LoadXmlDocument(document, WidenString(path), TIXML_DEFAULT_ENCODING, &problem))
            frames = ReadFrames(document);
        else if (document.ErrorId() == TiXmlBase::TIXML_ERROR_OPENING_FILE)
            KMiscTools::messageBox(kMissingFileCaption, StrFormat(kMissingAnimationText, path.c_str()).c_str());
        else
            ReportDataFileError(path, problem + "; the animation has no frames");
    }
}

void ImageAnimationCache::Clear()
{
    animations_.clear();
}

const ImageAnimationCache::Frames* ImageAnimationCache::Find(const std::string& name) const
{
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : &found->second;
}

ImageAnimationCache::Frames ImageAnimationCache::ReadFrames(const TiXmlDocument& document)
{
    Frames frames;
    // A document without the root content element gives an empty frame list.
    const TiXmlElement* content = document.FirstChildElement(kContentElement);
    if (!content)
        return frames;
    for (const TiXmlElement* element = content->FirstChildElement(); element; element = element->NextSiblingElement()) {
        // A frame reads "image", "pos" and "size" as an element of a scene description does.
        ObjectDescription record;
        XmlScene::ParseObjectElement(element, record);
        frames.push_back({record.image, record.x, record.y, record.width, record.height});
    }
    return frames;
}

} // namespace Zuvo
