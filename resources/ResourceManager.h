#pragma once
// Names every image, sound, music stream, font, movie and animation of the game by id. Resource
// manifests (XML, one group per "Resources" section, or one group per scene folder) become typed
// records; loading a group, or asking for an id, turns records into live objects from the image
// and font caches, the sound and music managers and the movie player, and unloading gives them back.
// The first error since the failed flag was last cleared is kept as the error text.

#include "gfx/Color.h"
#include "gfx/ImageAnimInfo.h"
#include "gfx/SharedItem.h"
#include "resources/CollisionMask.h"
#include "resources/PolygonPoint.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Zuvo {

class FontManager;
class ImageManager;
class XMLParser;
class ZuvoFont;
class ZuvoImage;
class ZuvoMovie;
struct XMLElement;

class ResourceManager {
public:
    enum ResourceType {
        kImageType = 0,
        kSoundType = 1,
        kMusicType = 2,
        kFontType = 3,
        kMovieType = 4,
        kAnimationType = 5,
        kAtlasCellType = 6,
    };

    struct BaseRes {
        virtual ~BaseRes() = default;
        // Gives back what loading made; the record itself stays.
        virtual void Unload() {}

        int type = 0;
        std::u16string id;
        std::u16string group;
        std::u16string path;
        // Every attribute of the manifest element as written.
        std::map<std::u16string, std::u16string> attributes;
        // The path was exactly "!program": the program supplies the object, no file is loaded.
        bool programMade = false;
    };

    struct ImageRes : BaseRes {
        void Unload() override { image.Release(); }
        SharedItemRef<ZuvoImage> image;
        std::u16string alphaImagePath;
        std::u16string alphaGridPath;
        std::u16string variant;
        bool useAlpha = true;
        bool purge = true;
        bool noBlend = false;
        int wrapMode = 0;
        int rows = 1;
        int cols = 1;
        int celCount = 1;
        ImageAnimInfo animInfo;
        // All -1 when the image is not colorized.
        Color colorize{-1, -1, -1, -1};
        int rotation = 0;
        bool mirrorX = false;
        bool mirrorY = false;
        int hue = 0;
        std::u16string scaleX;
        std::u16string scaleY;
        std::vector<PolygonPoint> polygon;
        CollisionMaskRef mask;
        bool sixteenBit = false;
        std::u16string atlasPath;
        // A picture that failed is asked for again by every sprite that names it; its file was
        // reported at the first failure.
        bool failureReported = false;
    };

    struct SoundRes : BaseRes {
        void Unload() override;
        int sampleId = -1;
        int volume = 100;
    };

    struct MusicRes : BaseRes {
        void Unload() override;
        int streamId = -1;
        int volume = 100;
        bool forceLoad = false;
    };

    struct FontRes : BaseRes {
        void Unload() override { font.Release(); }
        SharedItemRef<ZuvoFont> font;
        std::u16string variant;
        bool trueType = false;
        int size = 0;
        bool sixteenBit = false;
        // What is wrong with the font's file, once a load failed.
        std::string problem;
    };

    struct MovieRes : BaseRes {
        // Out of line: the movie's class is only declared here.
        MovieRes();
        ~MovieRes() override;
        void Unload() override;
        std::unique_ptr<ZuvoMovie> movie;
        bool preload = false;
    };

    struct AnimationRes : BaseRes {
        void Unload() override;
        std::u16string imageName;
        // Cell indices; -1 stands for a "-" (a run up to the next index), -2 for a "^" (a repeat
        // count follows).
        std::vector<int> frames;
        float fps = 15.0f;
        bool looped = false;
        bool randomStart = false;
    };

    // A rectangle of an atlas image, in pixels of that image as its file holds it.
    struct AtlasCellRes : BaseRes {
        std::u16string ownerImageId;
        float left = 0.0f;
        float top = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        // Parsed by the sprite that shows the cell.
        std::u16string polygon;
        CollisionMaskRef mask;
    };

    using ResourceMap = std::map<std::u16string, std::unique_ptr<BaseRes>>;
    using ResourceList = std::vector<BaseRes*>;

    ResourceManager();
    virtual ~ResourceManager();
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Reads one manifest into the tables; true when it read without error and reached the end of
    // its root (what a file cut short held before the cut is kept). An earlier failure (a picture
    // that did not load) is forgotten first, so that the result and the error text are this file's.
    bool ParseResourcesFile(const std::u16string& path);
    // A message box "ResourceManager Error" with the error text.
    void ShowErrorBox() const;

    virtual void ParseIntList(const std::u16string& text, std::vector<int>& list);
    // Takes the new record; it joins the table and the current group, or is dropped when its id is
    // taken.
    virtual bool ParseCommonResource(const XMLElement& element, std::unique_ptr<BaseRes> record, ResourceMap& table);
    virtual bool ParseImageResource(const XMLElement& element);
    int cellCountAttribute(const XMLElement& element, const char16_t* name, const std::u16string& id) const;
    virtual bool ParseSoundResource(const XMLElement& element);
    virtual bool ParseMusicResource(const XMLElement& element);
    virtual bool ParseFontResource(const XMLElement& element);
    virtual bool ParseMovieResource(const XMLElement& element);
    virtual bool ParseAnimationResource(const XMLElement& element);
    virtual bool ParseAtlasXml(const std::u16string& atlasPath, const std::u16string& ownerId);
    virtual bool ParseSetDefaults(const XMLElement& element);
    virtual bool CheckResourceAttributes(const XMLElement& element);
    virtual bool ParseResources();
    virtual bool DoLoadImage(ImageRes& record);
    virtual bool DoLoadSound(SoundRes& record);
    virtual bool DoLoadMusic(MusicRes& record);
    virtual bool DoLoadFont(FontRes& record);
    virtual bool DoLoadMovie(MovieRes& record);
    // An empty name unloads every group.
    virtual void UnloadGroup(const std::u16string& group);
    virtual void UnloadTypeGroup(ResourceMap& table, const std::u16string& group);
    virtual bool LoadGroup(const std::u16string& group);
    virtual void StartLoadGroup(const std::u16string& group);
    // Loads at most one resource of the current group; false once the group is done or failed.
    virtual bool LoadNextResource();
    virtual void OnResourceLoaded(BaseRes* record) {}
    // These never load: an id that is not defined or not loaded throws ResourceManagerException.
    virtual SharedItemRef<ZuvoImage> GetImageThrow(const std::u16string& id);
    virtual int GetSoundThrow(const std::u16string& id);
    virtual int GetMusicThrow(const std::u16string& id);
    virtual SharedItemRef<ZuvoFont> GetFontThrow(const std::u16string& id);
    virtual ZuvoMovie* GetMovieThrow(const std::u16string& id);
    virtual void SetCurrentGroup(const std::u16string& group);
    virtual void AddImageResInfoToCurrentResGroup(const std::u16string& id, const std::u16string& path);
    // Unloads the group and forgets its records (program-made records stay in their tables).
    virtual void DeleteGroup(const std::u16string& group);
    virtual std::u16string GetResourceRoot() const { return resourceRoot_; }
    virtual void SetResourceRoot(const std::u16string& path);
    // Reads the folder's "resources.xml" into the one group named resource root + folder.
    virtual bool ParseResourceFolder(const std::u16string& folder);
    virtual bool LoadResourceFolder(const std::u16string& folder);
    virtual bool UnloadResourceFolder(const std::u16string& folder);

    // The manifests declare a picture file under this id, and loading it failed (and was reported).
    bool ImageFailedToLoad(const std::u16string& id) const;
    // A manifest that was there did not read whole (its failure was told): the records after its
    // damage are missing, so an id asked for in vain is most likely one of them.
    bool ManifestWasDamaged() const { return manifestDamaged_; }
    // The image of the id, loaded now when it is not loaded yet (program-made images are never
    // loaded here); the polygon, when given and empty, receives the image's collision polygon. An
    // empty handle when the id is unknown or the image does not load.
    SharedItemRef<ZuvoImage> GetImage(const std::u16string& id, std::vector<PolygonPoint>* polygon = nullptr);
    // The image of the id when it is loaded; never loads.
    SharedItemRef<ZuvoImage> GetLoadedImage(const std::u16string& id) const;
    // The font of the id, loaded now when it is not loaded yet, as GetImage does for images. A font
    // file that cannot be used (no face, or an outline font that does not open) is no font: its
    // file is reported once however many ids name it, and the handle is empty.
    SharedItemRef<ZuvoFont> GetFont(const std::u16string& id);
    // "<file>: <what is wrong>" for a font whose file failed to load (and was reported); empty
    // otherwise.
    std::string DescribeFontFailure(const std::u16string& id) const;
    // Makes the textures of every loaded image current. Always true.
    bool PrepareGroupImages();

    // The caches images and fonts come from; until one is set, the application's.
    void SetImageManager(ImageManager* images) { imageManager_ = images; }
    void SetFontManager(FontManager* fonts) { fontManager_ = fonts; }

    const std::u16string& GetErrorText() const { return errorText_; }
    bool HasFailed() const { return failed_; }
    bool IsGroupLoaded(const std::u16string& group) const { return loadedGroups_.count(group) != 0; }
    // Where the application's incremental loader records a group it has loaded completely.
    void MarkGroupLoaded(const std::u16string& group) { loadedGroups_.insert(group); }

    // The records of one type by id, and of one group in manifest order.
    const ResourceMap& GetResourceMap(ResourceType type) const { return tables_[type]; }
    const ResourceList* GetGroup(const std::u16string& group) const;
    const AnimationRes* GetAnimation(const std::u16string& id) const;
    const AtlasCellRes* GetAtlasCell(const std::u16string& id) const;
    const std::u16string& GetPathPrefix() const { return pathPrefix_; }
    const std::u16string& GetIdPrefix() const { return idPrefix_; }

private:
    static constexpr int kTypeCount = 7;

    // Records the text (with the manifest's line and file while one is read) unless an error is
    // kept already; logs it when it names this class. Always false.
    bool Fail(const std::u16string& text);
    bool DoParseResources();
    // A manifest read without error must also have closed its root: a file cut right after a whole
    // element reads without one. Fails otherwise.
    bool ReachedManifestEnd();
    void ParseFrameList(const std::u16string& text, std::vector<int>& list);
    void ParsePolygon(const std::u16string& text, std::vector<PolygonPoint>& points);
    // Fails with the function's text when a path from a manifest leaves the program folder.
    bool CheckPathInside(const char16_t* function, const std::u16string& path);
    // Fails with the getter's text and throws.
    [[noreturn]] void ThrowNotFound(const char16_t* text, const std::u16string& id);
    template <class Record>
    Record* FindLoaded(ResourceType type, const std::u16string& id) const;
    bool IsLoaded(const BaseRes& record) const;
    bool LoadRecord(BaseRes& record);
    void DeleteAtlasCells(const std::u16string& ownerId);
    ImageManager* GetImageManager() const;
    FontManager* GetFontManager() const;
    bool LoadAlphaImage(ZuvoImage& image, const ImageRes& record);
    bool LoadAlphaGridImage(ZuvoImage& image, const ImageRes& record);
    // The pixel operations of the record's modifiers, colorize to scale.
    bool ApplyImageModifiers(ZuvoImage& image, const ImageRes& record);
    std::u16string FolderGroup(const std::u16string& folder) const;

    ResourceMap tables_[kTypeCount];
    std::map<std::u16string, ResourceList> groups_;
    std::u16string currentGroup_;
    ResourceList* currentGroupList_ = nullptr;
    std::u16string forcedGroup_;
    std::u16string resourceRoot_;
    std::u16string pathPrefix_;
    std::u16string idPrefix_;
    // Stand in for "($l)" and "($lg)" in paths.
    std::u16string language_;
    std::u16string languageGroup_;
    std::unique_ptr<XMLParser> parser_;
    std::u16string errorText_;
    bool failed_ = false;
    std::set<std::u16string> loadedGroups_;
    size_t loadCursor_ = 0;
    ImageManager* imageManager_ = nullptr;
    FontManager* fontManager_ = nullptr;
    std::set<std::u16string> reportedFontFiles_;
    bool manifestDamaged_ = false;
};

} // namespace Zuvo
