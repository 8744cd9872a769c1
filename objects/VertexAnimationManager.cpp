/*
 * Keeps the vertex animations by upper-case name, grouped by folder, and loads each one on its
 * first lookup. LoadAllGroups first compiles out-of-date sources when compiling is switched on. It
 * then forgets every entry and registers the names found in each group folder. Loading reads the
 * compiled file, takes the texture from the shared picture table, builds the mesh and turns the
 * tracks from per-frame into per-track order; unloading drops them, and both keep each group's
 * loaded count. The manager constructed last is the one GetVertexAnimationManager returns.
 */
#include "objects/VertexAnimationManager.h"

#include "app/Folders.h"
#include "app/KMiscTools.h"
#include "app/TextTools.h"
#include "app/ZuvoAppBase.h"
#include "gfx/ZuvoImage.h"
#include "objects/DreamImageManager.h"
#include "objects/FileWriteTime.h"
#include "objects/TitleProgress.h"
#include "objects/VertexAnimationCompiler.h"
#include "objects/VertexAnimationData.h"
#include "objects/VertexAnimationReader.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"
#include "render/KGraphic.h"

#include <algorithm>

namespace Zuvo {
namespace {

// Set by each constructor, and cleared only by the destructor of the manager it still points to.
VertexAnimationManager* currentManager = nullptr;
// Shared by every manager; off unless SetCompileSources turns it on.
bool compileSources = false;

// The shipped animations: one group per folder. Sources are looked for in the first spelling and
// groups loaded from the second; the path resolver finds the same folder for both.
constexpr char16_t kSourceRoot[] = u"Res/VertexAnimation";
constexpr char16_t kGroupRoot[] = u"res/vertexanimation";
constexpr char16_t kTexturesFolder[] = u"textures/";
constexpr char kCompileTitle[] = "VAO";

bool Exists(const std::u16string& path)
{
    return platform::PathExists(platform::PathFromWide(path));
}

// The names of the folders in a folder, in enumeration order; version-control folders are not
// groups.
std::vector<std::u16string> CollectSubfolders(const std::u16string& folder)
{
    std::vector<std::u16string> names;
    KMiscTools::enumerateFolderW(
        folder.c_str(),
        [](const char16_t* name, bool isFolder, void* user) {
            const std::u16string entry = name;
            // Enumeration goes on after every entry; folders named .svn in any case are skipped
            // along with . and ..
            if (isFolder && entry != u"." && entry != u".." && StringToUpperCopyW(entry) != u".SVN")
                static_cast<std::vector<std::u16string>*>(user)->push_back(entry);
            return true;
        },
        &names);
    return names;
}

// One walk over a group or source folder.
struct FolderScan {
    std::u16string folder; // ends in a slash
    bool collectCandidates = false;
    std::vector<std::u16string> names;      // upper case, each once
    std::vector<std::u16string> candidates; // folder + name, without extension
};

// A compiled file is out of date when its source was written after it.
bool SourceIsNewer(const std::u16string& source, const std::u16string& compiled)
{
    int64_t sourceTime = 0;
    int64_t compiledTime = 0;
    // If either time cannot be read, the source counts as not newer and is not compiled.
    return GetFileWriteTime(platform::PathFromWide(source), sourceTime) &&
           GetFileWriteTime(platform::PathFromWide(compiled), compiledTime) && sourceTime > compiledTime;
}

bool CollectAnimationFile(const char16_t* fileName, bool isFolder, void* user)
{
    FolderScan& scan = *static_cast<FolderScan*>(user);
    const std::u16string file = fileName;
    if (isFolder || file == u"." || file == u"..")
        return true;
    const std::u16string extension = StringToUpperCopyW(GetFileExtensionW(file));
    if (extension != u"XML" && extension != u"VAO")
        return true;
    const std::u16string name = StringToUpperCopyW(GetFileNameW(true, file));
    const std::u16string base = scan.folder + name;
    if (scan.collectCandidates) {
        // A source with no compiled file, or a compiled file older than its source, is queued for
        // compiling; a compiled file with no source never is.
        const bool missing = extension == u"XML" && !Exists(base + u".vao");
        const bool outdated = extension == u"VAO" && Exists(base + u".xml") && SourceIsNewer(base + u".xml", base + u".vao");
        if (missing || outdated)
            scan.candidates.push_back(base);
    }
    // An XML and a VAO of the same name register the name once. A source alone also registers it,
    // and its lookup then reports the missing compiled file.
    if (std::find(scan.names.begin(), scan.names.end(), name) == scan.names.end())
        scan.names.push_back(name);
    return true;
}

void ScanFolder(FolderScan& scan)
{
    KMiscTools::enumerateFolderW(scan.folder.c_str(), &CollectAnimationFile, &scan);
}

std::u16string WithSlash(const std::u16string& folder)
{
    // A folder ending in either slash is kept as it is; anything else, the empty string included,
    // gets a '/' appended.
    if (!folder.empty() && (folder.back() == u'/' || folder.back() == u'\\'))
        return folder;
    return folder + u"/";
}

std::string TexturePath(const VertexAnimationEntry& entry)
{
    return platform::PathFromWide(entry.folder + kTexturesFolder + entry.textureName);
}

// The file's per-frame track points in per-track order.
std::vector<std::vector<KVector3>> TracksByTrack(const VertexAnimationData& data)
{
    // The file holds one row per frame with a point per track, while the entry wants one row per
    // track. With 2 tracks and 3 frames, frame rows {t0,t1} for f0..f2 become track rows
    // {f0,f1,f2} for t0 and for t1.
    std::vector<std::vector<KVector3>> tracks(static_cast<size_t>(data.trackCount));
    for (size_t t = 0; t < tracks.size(); ++t)
        for (const std::vector<KVector3>& frame : data.tracks)
            tracks[t].push_back(frame[t]);
    return tracks;
}

} // namespace

VertexAnimationManager::VertexAnimationManager()
{
    currentManager = this;
}

VertexAnimationManager::~VertexAnimationManager()
{
    // Unloading first releases the textures and adjusts the counts before the entries go.
    UnloadAllAnimations();
    entries_.clear();
    groups_.clear();
    if (currentManager == this)
        currentManager = nullptr;
}

void VertexAnimationManager::SetCompileSources(bool compile)
{
    compileSources = compile;
}

bool VertexAnimationManager::GetCompileSources()
{
    return compileSources;
}

void VertexAnimationManager::AddSourceFolder(const std::u16string& folder)
{
    sourceFolders_.push_back(folder);
}

void VertexAnimationManager::LoadAllGroups()
{
    // Source folders are queued before the compile pass, which also clears the queue.
    if (Exists(kSourceRoot))
        for (const std::u16string& name : CollectSubfolders(std::u16string(kSourceRoot) + u"/"))
            AddSourceFolder(std::u16string(kSourceRoot) + u"/" + name);
    CompilePass();
    // Everything registered before is dropped and the groups are registered afresh in enumeration
    // order, so a name found in two groups ends up with the later one.
    UnloadAllAnimations();
    entries_.clear();
    groups_.clear();
    if (Exists(kGroupRoot))
        for (const std::u16string& name : CollectSubfolders(std::u16string(kGroupRoot) + u"/"))
            LoadGroup(name, std::u16string(kGroupRoot) + u"/" + name + u"/");
}

void VertexAnimationManager::CompilePass()
{
    std::vector<std::u16string> candidates;
    if (compileSources) {
        for (const std::u16string& folder : sourceFolders_) {
            FolderScan scan;
            scan.folder = WithSlash(folder);
            scan.collectCandidates = true;
            ScanFolder(scan);
            candidates.insert(candidates.end(), scan.candidates.begin(), scan.candidates.end());
        }
    }
    // Queued folders are used once, whether or not compiling is switched on.
    sourceFolders_.clear();
    if (candidates.empty())
        return;
    // The progress display appears only when something needs compiling.
    TitleProgress progress;
    progress.Start(kCompileTitle);
    for (size_t i = 0; i < candidates.size(); ++i) {
        progress.Step(NarrowString(candidates[i]), static_cast<int>(i), static_cast<int>(candidates.size()));
        CompileVertexAnimation(candidates[i]);
    }
}

void VertexAnimationManager::LoadGroup(const std::u16string& groupName, const std::u16string& folder)
{
    const std::u16string group = StringToUpperCopyW(groupName);
    // Group names are compared in upper case; a second folder with the same name is reported and
    // ignored.
    if (groups_.count(group) != 0) {
        KMiscTools::messageBox("VAO error", StrFormat("group with name %s is already exist", NarrowString(group).c_str()).c_str());
        return;
    }
    FolderScan scan;
    scan.folder = folder;
    ScanFolder(scan);
    // The count is of distinct names, and none of them is loaded yet.
    groups_[group] = {static_cast<int>(scan.names.size()), 0};
    for (const std::u16string& name : scan.names) {
        VertexAnimationEntry& entry = entries_[name];
        // A name another group registered is taken over; what that group loaded of it goes first.
        UnloadAnimation(entry);
        // UnloadAnimation ran while entry.group still named the old group, so that group's loaded
        // count dropped; the fresh entry starts unloaded.
        entry = VertexAnimationEntry{};
        entry.group = group;
        entry.folder = folder;
    }
}

void VertexAnimationManager::ReleaseGroup(const std::u16string& groupName)
{
    const std::u16string group = StringToUpperCopyW(groupName);
    // Unloading first releases each texture while the entries still exist.
    UnloadGroupAnimations(group);
    groups_.erase(group);
    std::erase_if(entries_, [&group](const auto& item) { return item.second.group == group; });
}

VertexAnimationEntry* VertexAnimationManager::GetAnimation(const std::u16string& name)
{
    // Lookup ignores case. The returned pointer stays valid until the entry is erased by
    // ReleaseGroup, LoadAllGroups or the destructor.
    const std::u16string key = StringToUpperCopyW(name);
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        KMiscTools::messageBox("Error", ("Can't find vertex animation " + NarrowString(key) + " file").c_str());
        return nullptr;
    }
    // The first lookup reads the file; later ones return the same entry as it is.
    LoadAnimation(found->second, key);
    return &found->second;
}

FPoint VertexAnimationManager::GetAnimationCenter(const std::u16string& name)
{
    const VertexAnimationEntry* entry = GetAnimation(name);
    // An unknown name gives (-1, -1); a file that could not be read gives the zeros of an empty
    // entry.
    return entry ? FPoint{entry->centreX, entry->centreY} : FPoint{-1.0f, -1.0f};
}

FPoint VertexAnimationManager::GetAnimationSize(const std::u16string& name)
{
    const VertexAnimationEntry* entry = GetAnimation(name);
    return entry ? FPoint{entry->sizeX, entry->sizeY} : FPoint{-1.0f, -1.0f};
}

void VertexAnimationManager::UnloadAllAnimations()
{
    for (auto& [name, entry] : entries_)
        UnloadAnimation(entry);
}

void VertexAnimationManager::UnloadGroupAnimations(const std::u16string& groupName)
{
    for (auto& [name, entry] : entries_)
        if (entry.group == groupName)
            UnloadAnimation(entry);
}

void VertexAnimationManager::LoadAnimation(VertexAnimationEntry& entry, const std::u16string& name)
{
    // A loaded entry, even one whose file failed, is not read again until it is unloaded.
    if (entry.loaded)
        return;
    const std::u16string path = entry.folder + name + u".vao";
    VertexAnimationData data;
    bool read = false;
    if (!Exists(path))
        KMiscTools::messageBox("Vao error", StrFormat("Can't open %s file", NarrowString(path).c_str()).c_str());
    else
        read = ReadVertexAnimation(path, data);
    // The group's count rises whether or not the read worked, matching the decrement in
    // UnloadAnimation.
    if (auto group = groups_.find(entry.group); group != groups_.end())
        ++group->second.loadedCount;
    // An animation that cannot be read counts as loaded, without a mesh, so it is reported once.
    entry.loaded = true;
    if (!read)
        return;
    entry.trackCount = data.trackCount;
    entry.tracks = TracksByTrack(data);
    entry.fps = data.fps;
    entry.frameCount = data.frameCount;
    entry.centreX = data.centreX;
    entry.centreY = data.centreY;
    entry.sizeX = data.sizeX;
    entry.sizeY = data.sizeY;
    entry.textureName = data.textureName;
    // The texture comes before the mesh: the vertex buffer's texture coordinates are those of the
    // texture, which may be larger than the picture, or count in texels.
    entry.texture = DreamImageManager::GetImage(gApp, TexturePath(entry));
    KModelMaterial material;
    material.red = material.green = material.blue = 1.0f;
    material.blended = true;
    entry.model = std::make_unique<KModel_ext>();
    // Texture coordinates are scaled by the picture's size over its texture scale; for example, a
    // picture 100 wide at scale 0.5 gives 200. Without a usable scale the model keeps its default.
    if (KGraphic* picture = entry.texture ? entry.texture->GetTexture() : nullptr;
        picture && picture->getTextureScaleU() > 0.0f && picture->getTextureScaleV() > 0.0f)
        entry.model->SetTextureCoordinateScale(picture->getWidth() / picture->getTextureScaleU(),
                                               picture->getHeight() / picture->getTextureScaleV());
    entry.model->Build(data.verticesPerFrame, data.frames, data.faces, material);
    entry.model->SetAlphas(data.alphas.data(), static_cast<int>(data.alphas.size()));
}

void VertexAnimationManager::UnloadAnimation(VertexAnimationEntry& entry)
{
    if (!entry.loaded)
        return;
    // The count never goes below zero, and an entry whose group is gone changes no count.
    if (auto group = groups_.find(entry.group); group != groups_.end() && group->second.loadedCount >= 1)
        --group->second.loadedCount;
    entry.model.reset();
    entry.loaded = false;
    entry.tracks.clear();
    entry.trackCount = 0;
    // The pointer is cleared only when the picture table reports the release; otherwise it is
    // kept.
    if (entry.texture && DreamImageManager::ReleaseImage(TexturePath(entry)))
        entry.texture = nullptr;
}

VertexAnimationManager* GetVertexAnimationManager()
{
    // Null before any manager exists and after the current one is destroyed.
    return currentManager;
}

} // namespace Zuvo
