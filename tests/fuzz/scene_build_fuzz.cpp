// A game scene built by the real object factory from any description: the input is the scene
// description of a game scene over the scene tests' pictures, animations, atlas and font (copied from
// tests/scene/data, found from the repository's root, where tools/fuzz.sh runs the targets); the
// scene loads it, runs frames of game time and is drawn through a recording renderer, which stands
// in for the window and its GL device so that an input takes milliseconds. It must return.

#include "app/KResource.h"
#include "app/KResourceArchiveDirect.h"
#include "app/StringManager.h"
#include "app/ZuvoApp.h"
#include "gfx/FontManager.h"
#include "gfx/ImageManager.h"
#include "gfx/RenderObjects.h"
#include "objects/MP_Platform_ZUVO.h"
#include "particlekit/MP_Manager.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "resources/ResourceManager.h"
#include "scene/HoGameScene.h"
#include "scene/ImageAnimationCache.h"
#include "scene/ParticleBatch.h"
#include "tests/app/AppHarness.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/scene/RecordingGraphics.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr char kSceneKey[] = "FUZZ";
constexpr int kFrames = 4;

// The application as the scene tests have it: caches, the scene tests' manifest and a string table.
class FuzzSceneApp : public apptest::AppHarness<Zuvo::ZuvoApp> {
public:
    explicit FuzzSceneApp(apptest::Journal& journal) : AppHarness(journal)
    {
        imageManager_ = new Zuvo::ImageManager();
        fontManager_ = new Zuvo::FontManager();
        resources_ = std::make_unique<Zuvo::ResourceManager>();
        resourceManager_ = resources_.get();
        if (!resources_->ParseResourcesFile(u"res/scene.xml"))
            std::abort();
        strings_ = std::make_unique<Zuvo::StringManager>(u"res/strings.xml", u"");
        stringManager_ = strings_.get();
    }
    ~FuzzSceneApp() override
    {
        stringManager_ = nullptr;
        resourceManager_ = nullptr;
    }
    void SwitchScreen(Zuvo::Widget*) override {}

private:
    std::unique_ptr<Zuvo::ResourceManager> resources_;
    std::unique_ptr<Zuvo::StringManager> strings_;
};

// The program folder of this process, with the working folder, the per-user folder and the
// application set up once; it lives as long as the process.
fs::path MakeProgramFolder()
{
    const fs::path data = fs::current_path() / "tests/scene/data/res";
    if (!fs::is_directory(data)) {
        std::fprintf(stderr, "scene_build_fuzz: run from the repository's root (no %s)\n", data.c_str());
        std::abort();
    }
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    const fs::path folder = fs::path(base) / ("zuvo-fuzz-scene-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "user");
    fs::copy(data, folder / "res", fs::copy_options::recursive);
    setenv("XDG_DATA_HOME", (folder / "user").c_str(), 1);
    fs::current_path(folder);
    static fs::path removed;
    removed = folder;
    std::atexit([] { fs::remove_all(removed); });
    return folder;
}

// Never destroyed: the engine's singletons it uses may go first at exit. Its folder goes then.
struct World {
    World() : folder(MakeProgramFolder())
    {
        platform::ClearPathCache();
        platform::MessageBoxService::setHeadless(true);
        KResource::setFileSystemArchive(new KResourceArchiveDirect);
        app = std::make_unique<FuzzSceneApp>(journal);
        MP_Manager::GetInstance().Initialization(&particlePlatform, 1.0f, 0.1f);
        delete Zuvo::ReplaceParticleBatchForTests(Zuvo::MakeBatch());
    }

    fs::path folder;
    gfxtest::RecordingRenderer renderer;
    apptest::Journal journal;
    std::unique_ptr<FuzzSceneApp> app;
    MP_Platform_ZUVO particlePlatform;
    apptest::Journal drawn;
    scenetest::RecordingGraphics graphics{drawn};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static World& world = *new World;
    const fs::path description = world.folder / "Res/Scenes" / kSceneKey / "scene_base.xml";
    fs::create_directories(description.parent_path());
    std::ofstream(description, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::ClearPathCache();
    platform::MessageBoxService::clearRecorded();
    {
        Zuvo::HoGameScene scene(world.app.get(), "");
        scene.SetSceneName(kSceneKey);
        scene.Load(kSceneKey);
        scene.FlushQueues();
        for (int frame = 0; frame < kFrames; ++frame) {
            scene.Update();
            scene.UpdateF(1.0f);
        }
        scene.Draw(&world.graphics);
    }
    Zuvo::ImageAnimationCache::Instance().Clear();
    world.renderer.take();
    world.drawn.clear();
    world.journal.clear();
    return 0;
}
