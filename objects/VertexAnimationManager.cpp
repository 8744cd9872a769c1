#include "objects/VertexAnimationManager.h"

namespace Zuvo {
namespace {

VertexAnimationManager* currentManager = nullptr;

} // namespace

VertexAnimationManager::VertexAnimationManager()
{
    currentManager = this;
}

VertexAnimationManager::~VertexAnimationManager()
{
    if (currentManager == this)
        currentManager = nullptr;
}

void VertexAnimationManager::AddSourceFolder(const std::u16string& folder)
{
    sourceFolders_.push_back(folder);
}

void VertexAnimationManager::LoadAllGroups() {}

VertexAnimationManager* GetVertexAnimationManager()
{
    return currentManager;
}

} // namespace Zuvo
