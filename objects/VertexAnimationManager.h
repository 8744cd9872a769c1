#pragma once
// Keeps the vertex animations of the game: the source folders it scans at start-up, rebuilding
// compiled files that are older than their sources, and the animations it loads by name.
//
// Stand-in until the vertex animations are built: it records the source folders and scans nothing.

#include <string>
#include <vector>

namespace Zuvo {

class VertexAnimationManager {
public:
    VertexAnimationManager();
    virtual ~VertexAnimationManager();
    VertexAnimationManager(const VertexAnimationManager&) = delete;
    VertexAnimationManager& operator=(const VertexAnimationManager&) = delete;

    // Appends a folder to scan.
    void AddSourceFolder(const std::u16string& folder);
    // The start-up scan of every source folder.
    void LoadAllGroups();

    const std::vector<std::u16string>& GetSourceFolders() const { return sourceFolders_; }

private:
    std::vector<std::u16string> sourceFolders_;
};

// The manager the application made; null before and after.
VertexAnimationManager* GetVertexAnimationManager();

} // namespace Zuvo
