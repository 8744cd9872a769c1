#pragma once
// The counted table of images loaded from files by path, shared by the particle atlases and the
// vertex-animation textures: the first get loads, later gets count, the last release deletes. A
// path that cannot be loaded is reported and stands for the default particle texture.

#include <map>
#include <string>

namespace Zuvo {

class ZuvoAppBase;
class ZuvoImage;

class DreamImageManager {
public:
    static constexpr const char* kDefaultTexture = "Res/images/Particles/default_part.png";

    // "($lg)" and "($l)" in the path become the language suffixes (empty in this game). Null when
    // neither the image nor the default texture loads.
    static ZuvoImage* GetImage(ZuvoAppBase* app, const std::string& path);
    // False when the path is not held. A path that fell back to the default texture gives back
    // its reference to the default entry.
    static bool ReleaseImage(const std::string& path);
    // References held for the path (0 when it is not in the table).
    static int GetReferenceCount(const std::string& path);

    static std::string languageGroupSuffix;
    static std::string languageSuffix;

private:
    struct Entry {
        int references = 0;
        ZuvoImage* image = nullptr; // owned
    };

    static ZuvoImage* Hold(const std::string& path, bool reportMissing);
    static std::map<std::string, Entry>& Table();
    // Paths that fell back to the default texture, with their count of references to it.
    static std::map<std::string, int>& Fallbacks();
};

} // namespace Zuvo
