#pragma once
// The one registry of vertex animations: every animation by name (compared without regard to
// case), grouped by the folder it came from, loaded on first lookup, and unloaded with its group.
// Start-up registers the groups below "Res/VertexAnimation/"; each game scene registers its own
// folder as the group "SceneVAO" and releases it when it goes. A development switch lets start-up
// first compile the sources that are newer than their compiled files.

#include "gfx/FPoint.h"
#include "objects/VertexAnimationEntry.h"

#include <map>
#include <string>
#include <vector>

namespace Zuvo {

class VertexAnimationManager {
public:
    // Makes itself the manager that GetVertexAnimationManager returns.
    VertexAnimationManager();
    // Unloads every animation.
    virtual ~VertexAnimationManager();
    VertexAnimationManager(const VertexAnimationManager&) = delete;
    VertexAnimationManager& operator=(const VertexAnimationManager&) = delete;

    // Whether the start-up scan compiles sources first; off unless a developer turns it on.
    static void SetCompileSources(bool compile);
    static bool GetCompileSources();

    // A folder whose sources the compile pass looks at (a scene's "VAO" folder).
    void AddSourceFolder(const std::u16string& folder);
    // The start-up scan: the compile pass over the source folders and the folders below
    // "Res/VertexAnimation/", then every folder there registered as a group of its name.
    void LoadAllGroups();
    // Registers the animations of the folder (which ends in a slash) under the group's upper-cased
    // name; a group already known is reported and stays as it was.
    void LoadGroup(const std::u16string& groupName, const std::u16string& folder);
    // Unloads the group's animations and forgets them and the group.
    void ReleaseGroup(const std::u16string& groupName);

    // The entry of the name, loaded; null, reported, when the name is not registered.
    VertexAnimationEntry* GetAnimation(const std::u16string& name);
    // The entry's centre and size, loading it; (-1, -1) for a name not registered.
    FPoint GetAnimationCenter(const std::u16string& name);
    FPoint GetAnimationSize(const std::u16string& name);

    void UnloadAllAnimations();
    void UnloadGroupAnimations(const std::u16string& groupName);
    // Reads the compiled file of the entry's name, builds its mesh and takes its texture.
    void LoadAnimation(VertexAnimationEntry& entry, const std::u16string& name);
    void UnloadAnimation(VertexAnimationEntry& entry);

    const std::vector<std::u16string>& GetSourceFolders() const { return sourceFolders_; }
    const std::map<std::u16string, VertexAnimationGroupInfo>& GetGroups() const { return groups_; }
    const std::map<std::u16string, VertexAnimationEntry>& GetEntries() const { return entries_; }

private:
    // Compiles the sources of the source folders that have no compiled file or a newer one, when
    // the switch is on; the list of source folders is empty afterwards.
    void CompilePass();

    std::map<std::u16string, VertexAnimationGroupInfo> groups_;
    std::map<std::u16string, VertexAnimationEntry> entries_;
    std::vector<std::u16string> sourceFolders_;
};

// The manager the application made; null before and after.
VertexAnimationManager* GetVertexAnimationManager();

} // namespace Zuvo
