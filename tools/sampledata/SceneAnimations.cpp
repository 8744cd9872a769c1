/*
 * Collects the vertex animations of the scenes' own folders while scene topics run and writes each
 * folder once, as a topic ranked two after the scenes. addSceneAnimation files each source by its
 * upper-case name and each texture by its file name, under the folder of the scene's location. The
 * writer then hands each folder's sources and textures, in map key order, to writeGroup with
 * GroupSources::Dropped.
 */
#include "tools/sampledata/SceneAnimations.h"

#include "app/TextTools.h"
#include "tools/sampledata/SampleScene.h"

#include <map>

namespace sampledata {
namespace {

// After every scene, whose rows add animations.
constexpr int kSceneAnimationsRank = kSceneRank + 2;

struct SceneFolder {
    // By upper-case name, as the game looks them up.
    std::map<std::string, Source> sources;
    std::map<std::string, Texture> textures;
};

// A function-local static, built on first call and shared by addSceneAnimation and the writer.
std::map<std::string, SceneFolder>& sceneFolders()
{
    static std::map<std::string, SceneFolder> folders;
    return folders;
}

// Compares every field but the file name, which is already equal because textures are keyed by it.
bool sameTexture(const Texture& a, const Texture& b)
{
    return a.width == b.width && a.height == b.height && a.colour == b.colour && a.label == b.label &&
           a.labelCentreY == b.labelCentreY;
}

void writeSceneAnimations(SampleTree& tree)
{
    for (const auto& [folder, animations] : sceneFolders()) {
        std::vector<Source> sources;
        for (const auto& [name, source] : animations.sources)
            sources.push_back(source);
        std::vector<Texture> textures;
        for (const auto& [file, texture] : animations.textures)
            textures.push_back(texture);
        writeGroup(tree, folder, sources, textures, GroupSources::Dropped);
    }
}

const SampleTopicRegistration kSceneAnimations(kSceneAnimationsRank, "scenes' own vertex animations",
                                               writeSceneAnimations);

} // namespace

void addSceneAnimation(const std::string& sceneKey, const Source& source, const Texture& texture)
{
    // The location is the key up to its first slash: "Street/CloseUp1" gives
    // "Res/Scenes/Street/VAO/"; a key with no slash is taken whole.
    const std::string folder = "Res/Scenes/" + sceneKey.substr(0, sceneKey.find('/')) + "/VAO/";
    SceneFolder& animations = sceneFolders()[folder];
    // emplace keeps the first texture, so a repeat is accepted only if its fields match it.
    const auto [known, added] = animations.textures.emplace(texture.file, texture);
    if (!added && !sameTexture(known->second, texture))
        fail("two textures " + texture.file + " in " + folder);
    // Keyed upper-case, so "dver01" replaces an earlier "Dver01".
    animations.sources.insert_or_assign(Zuvo::StringToUpper(source.name), source);
}

} // namespace sampledata
