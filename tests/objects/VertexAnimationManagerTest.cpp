// The vertex-animation manager over a folder tree of its own: the start-up scan, lookups without
// regard to case, loading on first use and once only, the texture through the counted picture
// table, missing, damaged and unknown animations, groups registered twice and released, and the
// compile pass behind its switch.

#include "gfx/KImage.h"
#include "gfx/ZuvoImage.h"
#include "objects/DreamImageManager.h"
#include "objects/VertexAnimationManager.h"
#include "platform/MessageBoxService.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/objects/VertexAnimationTestFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkingFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using Zuvo::VertexAnimationEntry;
using Zuvo::VertexAnimationManager;

namespace {

namespace fs = std::filesystem;


// Each test gets its own program folder as the working folder, with a renderer that records any
// mesh that is built.
class VertexAnimationManagerTest : public testing::Test {
protected:
    VertexAnimationManagerTest()
    {
        platform::MessageBoxService::clearRecorded();
    }
    ~VertexAnimationManagerTest() override
    {
        // The compile switch is static, so it is turned off again here; otherwise a test that
        // turned it on would affect every later test.
        VertexAnimationManager::SetCompileSources(false);
        platform::MessageBoxService::clearRecorded();
    }

    // A fixture file of tests/objects/data/vao copied into the program folder.
    void Ship(const std::string& fixture, const std::string& relative) { vaotest::CopyFixture(root, fixture, relative); }
    // Each texture is a 2×2 picture of one colour, so a loaded texture can be recognised by its
    // width.
    void ShipPicture(const std::string& relative) { vaotest::WritePicture(root, relative, 2, 2, KImage::pixel(9, 8, 7, 255)); }

    // The shipped animations: a door with markers and a cloth, their textures, a folder that is
    // no group, and files that are no animations.
    void ShipCommonGroup()
    {
        // Door comes from the markers fixture and CLOTH from plain; their mixed-case names test
        // case-folding of animation names.
        Ship("markers.vao", "Res/VertexAnimation/Common/Door.vao");
        Ship("plain.vao", "Res/VertexAnimation/Common/CLOTH.VAO");
        ShipPicture("Res/VertexAnimation/Common/textures/door.png");
        ShipPicture("Res/VertexAnimation/Common/textures/cloth.png");
        root.write("Res/VertexAnimation/Common/readme.txt", "not an animation");
        // A subfolder of a group; its file is not registered.
        root.write("Res/VertexAnimation/Common/old/ignored.vao", "a folder is no animation");
        // A valid animation inside a .svn folder, which the scan must skip.
        Ship("plain.vao", "Res/VertexAnimation/.svn/Hidden/cloth.vao");
    }

    static std::vector<std::string> Boxes()
    {
        std::vector<std::string> out;
        for (const auto& box : platform::MessageBoxService::recorded())
            out.push_back(box.caption + ": " + box.text);
        return out;
    }

    testsupport::TempDir root;
    // Makes the temporary root the working folder, so the relative Res/ paths resolve inside it.
    testsupport::WorkingFolder folder{root.path()};
    gfxtest::RecordingRenderer renderer;
};

TEST_F(VertexAnimationManagerTest, TheStartUpScanRegistersEachFolderAsAGroupWithoutLoadingAnything)
{
    ShipCommonGroup();
    VertexAnimationManager manager;
    // Constructing a manager installs it as the one that the global accessor returns.
    EXPECT_EQ(Zuvo::GetVertexAnimationManager(), &manager);
    manager.LoadAllGroups();
    ASSERT_EQ(manager.GetGroups().size(), 1u) << "the .SVN folder is no group";
    const Zuvo::VertexAnimationGroupInfo& common = manager.GetGroups().at(u"COMMON");
    // Only Door and CLOTH count; readme.txt and the old subfolder add nothing.
    EXPECT_EQ(common.animationCount, 2);
    EXPECT_EQ(common.loadedCount, 0);
    ASSERT_EQ(manager.GetEntries().size(), 2u);
    for (const auto& [name, entry] : manager.GetEntries()) {
        EXPECT_TRUE(name == u"CLOTH" || name == u"DOOR");
        EXPECT_FALSE(entry.loaded);
        EXPECT_EQ(entry.group, u"COMMON");
        // The stored folder has a lowercased fixed part, while the group folder keeps its case on
        // disk.
        EXPECT_EQ(entry.folder, u"res/vertexanimation/Common/");
    }
    // The scan only registers names; nothing is loaded, so the renderer records nothing.
    EXPECT_TRUE(renderer.journal.empty()) << "no mesh was built";
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(VertexAnimationManagerTest, ALookupLoadsTheAnimationOnceWhateverTheCaseOfItsName)
{
    ShipCommonGroup();
    VertexAnimationManager manager;
    manager.LoadAllGroups();
    // The first lookup loads the entry; later lookups in any case return the same pointer without
    // loading again.
    VertexAnimationEntry* door = manager.GetAnimation(u"door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(manager.GetAnimation(u"DOOR"), door);
    EXPECT_EQ(manager.GetAnimation(u"DoOr"), door);
    EXPECT_TRUE(door->loaded);
    EXPECT_EQ(manager.GetGroups().at(u"COMMON").loadedCount, 1);
    EXPECT_EQ(door->fps, 25);
    EXPECT_EQ(door->frameCount, 2);
    EXPECT_EQ(door->textureName, u"door.png");
    ASSERT_NE(door->model, nullptr);
    EXPECT_EQ(door->model->GetFrameCount(), 2);
    EXPECT_EQ(door->model->GetFaceCount(), 1);
    // The door comes from the markers fixture: 25 fps, 2 frames, one drawn face, opacities 1 and
    // 0.75.
    EXPECT_TRUE(door->model->GetMaterial(0).blended);
    EXPECT_EQ(door->model->GetAlphas(), (std::vector<float>{1.0f, 0.75f}));
    // The file's tracks, frame by frame, turned into one list per track.
    ASSERT_EQ(door->trackCount, 2);
    // The reader gives tracks per frame; the manager turns them into one list per track, so track
    // 1 runs from its frame-0 point to its frame-1 point.
    EXPECT_EQ(door->tracks[1], (std::vector<KVector3>{{5, 9, -101}, {5, 14, -1500}}));
    ASSERT_NE(door->texture, nullptr);
    EXPECT_EQ(door->texture->GetWidth(), 2);

    // The centre loads the cloth; once loaded, its file is not read again.
    EXPECT_EQ(manager.GetAnimationCenter(u"cloth"), (Zuvo::FPoint{320, 240}));
    // Deleting the compiled file after the centre lookup proves that the size lookup uses the data
    // already loaded.
    fs::remove(root.path() / "Res/VertexAnimation/Common/CLOTH.VAO");
    EXPECT_EQ(manager.GetAnimationSize(u"Cloth"), (Zuvo::FPoint{20, 20}));
    // Door and cloth are now both loaded.
    EXPECT_EQ(manager.GetGroups().at(u"COMMON").loadedCount, 2);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(VertexAnimationManagerTest, UnknownMissingAndDamagedAnimationsAreReportedOnce)
{
    // A source with no compiled file still registers its name, DOOR.
    root.write("Res/Scenes/Hall/VAO/DOOR.xml", "<animation/>");
    // A compiled file cut short inside its header.
    root.write("Res/Scenes/Hall/VAO/Broken.vao", "VERSION:1.1 cut short");
    VertexAnimationManager manager;
    manager.LoadGroup(u"SceneVAO", u"Res/Scenes/Hall/VAO/");
    ASSERT_EQ(manager.GetEntries().size(), 2u) << "a source alone registers its name";

    EXPECT_EQ(manager.GetAnimation(u"nope"), nullptr);
    EXPECT_EQ(manager.GetAnimationCenter(u"nope"), (Zuvo::FPoint{-1, -1}));
    EXPECT_EQ(manager.GetAnimationSize(u"nope"), (Zuvo::FPoint{-1, -1}));
    // Each of the three lookups of an unknown name raises its own box, with the name upper-cased.
    EXPECT_EQ(Boxes(), (std::vector<std::string>(3, "Error: Can't find vertex animation NOPE file")));

    platform::MessageBoxService::clearRecorded();
    VertexAnimationEntry* door = manager.GetAnimation(u"door");
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->loaded);
    // A failed load still marks the entry as loaded, which is why the second lookup below raises
    // no further box.
    EXPECT_EQ(door->model, nullptr) << "no mesh is built from a file that was never read";
    EXPECT_EQ(door->frameCount, 0);
    manager.GetAnimation(u"door");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Vao error: Can't open Res/Scenes/Hall/VAO/DOOR.vao file"}));

    platform::MessageBoxService::clearRecorded();
    testsupport::LogCapture log;
    // A damaged file leaves the entry without a model or texture and writes only a log line.
    VertexAnimationEntry* broken = manager.GetAnimation(u"broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->model, nullptr);
    EXPECT_EQ(broken->texture, nullptr);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_NE(log.text().find("Res/Scenes/Hall/VAO/BROKEN.vao is damaged (shorter than its header)"), std::string::npos)
        << log.text();
    // Both failed entries count as loaded.
    EXPECT_EQ(manager.GetGroups().at(u"SCENEVAO").loadedCount, 2);
}

TEST_F(VertexAnimationManagerTest, ASceneGroupComesAndGoesWithItsTexturesAndNames)
{
    Ship("plain.vao", "Res/Scenes/Hall/VAO/flag.vao");
    ShipPicture("Res/Scenes/Hall/VAO/textures/cloth.png");
    VertexAnimationManager manager;
    manager.LoadGroup(u"SceneVAO", u"Res/Scenes/Hall/VAO/");
    Ship("markers.vao", "Res/Scenes/Other/VAO/flag.vao");
    // Group names compare without regard to case, so this second registration is refused, and the
    // Other folder's flag is never registered.
    manager.LoadGroup(u"scenevao", u"Res/Scenes/Other/VAO/");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"VAO error: group with name SCENEVAO is already exist"}));
    ASSERT_NE(manager.GetAnimation(u"FLAG"), nullptr);
    EXPECT_EQ(manager.GetAnimation(u"FLAG")->fps, 10) << "the first registration stayed";
    const std::string texture = "Res/Scenes/Hall/VAO/textures/cloth.png";
    // The table holds the texture once for the animation; a request of its own makes it twice.
    EXPECT_EQ(Zuvo::DreamImageManager::GetImage(nullptr, texture), manager.GetAnimation(u"flag")->texture);

    platform::MessageBoxService::clearRecorded();
    // Releasing the group, in yet another case, drops its names and its hold on the texture.
    manager.ReleaseGroup(u"SceneVao");
    EXPECT_TRUE(manager.GetGroups().empty());
    EXPECT_TRUE(manager.GetEntries().empty());
    EXPECT_TRUE(Zuvo::DreamImageManager::ReleaseImage(texture)) << "the test's own use is left";
    EXPECT_FALSE(Zuvo::DreamImageManager::ReleaseImage(texture)) << "the animation's use went with its group";
    EXPECT_EQ(manager.GetAnimation(u"flag"), nullptr);
    // After the release the name is unknown again, so the lookup raises the usual box.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: Can't find vertex animation FLAG file"}));
}

// Another group that registers a name takes it over; what the first group had loaded of it is
// unloaded first.
TEST_F(VertexAnimationManagerTest, ANameRegisteredAgainByAnotherGroupIsTakenOver)
{
    Ship("plain.vao", "Res/VertexAnimation/Common/flag.vao");
    ShipPicture("Res/VertexAnimation/Common/textures/cloth.png");
    Ship("markers.vao", "Res/Scenes/Hall/VAO/Flag.vao");
    VertexAnimationManager manager;
    manager.LoadAllGroups();
    ASSERT_NE(manager.GetAnimation(u"flag"), nullptr);
    manager.LoadGroup(u"SceneVAO", u"Res/Scenes/Hall/VAO/");
    // Taking over the name first unloads the Common group's flag, so its loaded count falls back
    // to 0.
    EXPECT_EQ(manager.GetGroups().at(u"COMMON").loadedCount, 0);
    // The texture was already released along with the unloaded entry, so a further release finds
    // nothing.
    EXPECT_FALSE(Zuvo::DreamImageManager::ReleaseImage("res/vertexanimation/Common/textures/cloth.png"));
    VertexAnimationEntry* flag = manager.GetAnimation(u"flag");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->group, u"SCENEVAO");
    // The new owner's file is markers.vao, so its fps is 25.
    EXPECT_EQ(flag->fps, 25);
}

// With the switch on, start-up compiles the sources without a compiled file and those newer than
// theirs, in the scenes' folders and the shipped ones, showing its progress in the title bar.
TEST_F(VertexAnimationManagerTest, TheCompilePassRebuildsMissingAndOutdatedFilesOnlyWhenSwitchedOn)
{
    Ship("plain.xml", "Res/Scenes/Hall/VAO/fresh.xml");
    Ship("plain.xml", "Res/VertexAnimation/Common/stale.xml");
    root.write("Res/VertexAnimation/Common/stale.vao", "older than its source");
    Ship("plain.xml", "Res/VertexAnimation/Common/current.xml");
    root.write("Res/VertexAnimation/Common/current.vao", "newer than its source");
    // The sources were just written, so moving the compiled files one hour back or forward makes
    // stale older than its source and current newer than its own.
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(root.path() / "Res/VertexAnimation/Common/stale.vao", now - std::chrono::hours(1));
    fs::last_write_time(root.path() / "Res/VertexAnimation/Common/current.vao", now + std::chrono::hours(1));
    // An absent file counts as size 0, so "not compiled" and "compiled" can be told apart.
    const auto size = [&](const char* relative) { return fs::exists(root.path() / relative) ? fs::file_size(root.path() / relative) : 0; };
    // A correct compile of plain.xml gives exactly the size of the plain fixture's compiled file.
    const uintmax_t compiledPlain = fs::file_size(vaotest::FixtureFolder() / "plain.vao");

    {
        // The first manager is scoped, so a second manager can be built after the switch is turned
        // on.
        VertexAnimationManager manager;
        manager.AddSourceFolder(u"Res/Scenes/Hall/VAO");
        manager.LoadAllGroups();
        // The compiled name is expected upper-cased, and with the switch off no file is written.
        EXPECT_EQ(size("Res/Scenes/Hall/VAO/FRESH.vao"), 0u) << "the switch is off";
        // The source-folder list is emptied by the scan even when nothing was compiled.
        EXPECT_TRUE(manager.GetSourceFolders().empty());
        EXPECT_EQ(manager.GetGroups().at(u"COMMON").animationCount, 2) << "a source and its compiled file are one name";
    }
    // A static switch shared by every manager; the fixture's destructor turns it off again.
    VertexAnimationManager::SetCompileSources(true);
    VertexAnimationManager manager;
    manager.AddSourceFolder(u"Res/Scenes/Hall/VAO");
    manager.LoadAllGroups();
    EXPECT_EQ(size("Res/Scenes/Hall/VAO/FRESH.vao"), compiledPlain);
    // The stale file is replaced by a full compile of its source.
    EXPECT_EQ(size("Res/VertexAnimation/Common/stale.vao"), compiledPlain) << "rewritten in place";
    // A compiled file newer than its source is left as it is.
    EXPECT_EQ(testsupport::ReadFile(root.path() / "Res/VertexAnimation/Common/current.vao"), "newer than its source");
    EXPECT_TRUE(manager.GetSourceFolders().empty());
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
