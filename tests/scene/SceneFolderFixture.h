#pragma once
// A program folder of a test's own for the scene loader: the scene tests' pictures, animations and
// font (res/), a string table, scene folders that the test writes below "Res/Scenes/", and the
// application over them with a recording renderer, headless message boxes and a fresh profile.

#include "app/KResource.h"
#include "app/KResourceArchiveDirect.h"
#include "platform/MessageBoxService.h"
#include "tests/scene/SceneTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/UserFolderSandbox.h"
#include "tests/support/WorkingFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace scenetest {

class SceneFolderFixture : public ::testing::Test {
protected:
    // The strings the loader's titles look up.
    static constexpr const char* kStrings = "<Stringlist lang=\"en\">\n"
                                            "  <Text id=\"CH1_key_o\">Old key</Text>\n"
                                            "  <Text id=\"CH1_OBJECT_GROUP_2\">Pieces of a vase</Text>\n"
                                            "  <Text id=\"TT_SIGN\">Open</Text>\n"
                                            "</Stringlist>\n";

    SceneFolderFixture()
    {
        Zuvo::CrtSrand(1);
        Zuvo::SeedRandom(0);
        platform::MessageBoxService::clearRecorded();
        KResource::setFileSystemArchive(new KResourceArchiveDirect);
        std::filesystem::copy(SceneDataFolder() / "res", program.path() / "res",
                              std::filesystem::copy_options::recursive);
        program.write("res/strings.xml", kStrings);
        app = std::make_unique<SceneApp>(journal);
    }
    ~SceneFolderFixture() override { platform::MessageBoxService::clearRecorded(); }

    // The manifest "res/game.xml" with the pictures that every game scene shows on its heads-up
    // display, and the extra image ids (on the scene tests' sheet), loaded.
    void LoadGameScenePictures(const std::vector<std::string>& extraIds = {}) const
    {
        std::string manifest = "<ResourceManifest><Resources id=\"game\">\n"
                               "  <SetDefaults path=\"res\" idprefix=\"IMAGE_\"/>\n";
        for (const char* id : {"FG_BLACK", "HINT_SKULL_BACK2", "map-button_button_f", "map-button_button-guidance_f",
                               "button_strategyguide-innactiv_f", "button_inventory-select_f"})
            manifest += "  <Image id=\"" + std::string(id) + "\" path=\"sheet.png\"/>\n";
        for (const std::string& id : extraIds)
            manifest += "  <Image id=\"" + id + "\" path=\"sheet.png\"/>\n";
        program.write("res/game.xml", manifest + "</Resources></ResourceManifest>\n");
        EXPECT_TRUE(app->GetResourceManager()->ParseResourcesFile(u"res/game.xml"));
    }

    // The scene's description with the elements inside "SceneContent".
    void WriteScene(const std::string& key, const std::string& elements) const
    {
        program.write("Res/Scenes/" + key + "/scene_base.xml", "<SceneContent>\n" + elements + "</SceneContent>\n");
    }
    // A scene folder's group: every line one resource, paths relative to the folder, ids as written
    // (the id prefix that earlier manifests left is cleared).
    void WriteGroup(const std::string& folder, const std::string& lines) const
    {
        program.write("Res/Scenes/" + folder + "/resources.xml",
                      "<ResourceManifest><Resources>\n<SetDefaults idprefix=\"\"/>\n" + lines +
                          "</Resources></ResourceManifest>\n");
    }
    // A copy of the scene tests' picture sheet inside a scene folder.
    void CopySheet(const std::string& relative) const
    {
        std::filesystem::create_directories((program.path() / relative).parent_path());
        std::filesystem::copy_file(program.path() / "res/sheet.png", program.path() / relative);
    }

    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> out;
        for (const auto& box : platform::MessageBoxService::recorded())
            out.push_back(box.caption + ": " + box.text);
        return out;
    }

    // Draws record instead of drawing; the scene's objects take their screen boxes when drawn.
    void Draw(Zuvo::ZuvoScene& scene) { scene.Draw(&graphics); }

    testsupport::TempDir program;
    testsupport::WorkingFolder folder{program.path()};
    testsupport::UserFolderSandbox user;
    gfxtest::RecordingRenderer renderer;
    Journal journal;
    std::unique_ptr<SceneApp> app;
    Journal drawn;
    RecordingGraphics graphics{drawn};
};

} // namespace scenetest
