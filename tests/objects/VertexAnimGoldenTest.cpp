// A vertex animation mid-play drawn by each renderer back end (OpenGL, Direct3D 9, Direct3D 8) on a
// private X server, on the window and into a render target, and compared with one golden picture
// (tests/objects/data/golden): a waving cloth plain, mirrored and turned at part opacity, clipped,
// and 2-D drawing after them, which must find the 2-D state as it was. The tests also name pixels
// that must be what they are and why.

#include "app/ZuvoAppBase.h"
#include "gfx/Graphics.h"
#include "gfx/ZuvoImage.h"
#include "objects/VertexAnimObj.h"
#include "objects/VertexAnimationManager.h"
#include "platform/MessageBoxService.h"
#include "platform/d3d/Simulation.h"
#include "platform/win32/Win32Modules.h"
#include "render/Factories.h"
#include "render/KGraphic.h"
#include "render/gl/KWindowGL.h"
#include "scene/ZuvoScene.h"
#include "tests/objects/VertexAnimationTestFiles.h"
#include "tests/render/D3DTestBackends.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace Zuvo;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

struct Backend {
    const char* name;
    int kind;
    const char* library; // offered for the Direct3D back ends
};

// The application as start-up leaves it, with the window of one back end.
class GoldenApp : public ZuvoAppBase {
public:
    explicit GoldenApp(int kind)
    {
        window_.reset(createKWindow(kind));
        SetSize(kWidth, kHeight);
    }
};

// A 4 x 3 grid of quads, 80 x 60 units about its centre, waving up and down over 8 frames at 10
// frames a second; frame f has the opacity 1 - f / 16. The texture spans it with its top row up.
std::string WavingCloth()
{
    constexpr int kColumns = 4;
    constexpr int kRows = 3;
    constexpr int kFrames = 8;
    const auto x = [](int column) { return -40.0f + 20.0f * static_cast<float>(column); };
    const auto y = [](int row, int column, int frame) {
        return -30.0f + 20.0f * static_cast<float>(row) +
               5.0f * std::sin(static_cast<float>(column) * 0.8f + static_cast<float>(frame) * 0.785f);
    };
    // Each quad as two counter-clockwise triangles (y upwards): its corners as (column, row).
    const int corners[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    std::string text = "<animation version=\"1.1\" frames_count=\"8\" fps=\"10\" numFaces=\"24\" texture_name=\"cloth.png\">\n"
                       "<world_center_object xCenter=\"0\" yCenter=\"0\" sizeX=\"80\" sizeY=\"60\"/>\n<texture_coords>\n";
    char line[160];
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            for (const auto& corner : corners) {
                std::snprintf(line, sizeof line, "<coord u=\"%g\" v=\"%g\"/>", (column + corner[0]) / 4.0,
                              1.0 - (row + corner[1]) / 3.0);
                text += line;
            }
    text += "\n</texture_coords>\n";
    for (int frame = 0; frame < kFrames; ++frame) {
        std::snprintf(line, sizeof line, "<frame alpha=\"%g\">\n", 1.0 - frame / 16.0);
        text += line;
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                for (const auto& corner : corners) {
                    std::snprintf(line, sizeof line, "<vertex x=\"%g\" y=\"%g\"/>", x(column + corner[0]),
                                  y(row + corner[1], column + corner[0], frame));
                    text += line;
                }
        text += "\n</frame>\n";
    }
    return text + "</animation>\n";
}

// A 64 x 32 texture in quadrants: red top left, green top right, blue bottom left, white bottom
// right. Its sides differ, so the OpenGL back end keeps it in a texture counted in texels and the
// Direct3D back ends in one of their own size or larger.
void WriteQuadrants(const testsupport::TempDir& dir, const std::string& relative)
{
    constexpr int kTextureWidth = 64;
    constexpr int kTextureHeight = 32;
    KImage image;
    image.setPixels(kTextureWidth, kTextureHeight, true, KImage::allocatePixels(kTextureWidth, kTextureHeight));
    for (int py = 0; py < kTextureHeight; ++py)
        for (int px = 0; px < kTextureWidth; ++px) {
            const bool top = py < kTextureHeight / 2;
            const bool left = px < kTextureWidth / 2;
            image.pixels[py * kTextureWidth + px] = top ? (left ? KImage::pixel(255, 0, 0, 255) : KImage::pixel(0, 255, 0, 255))
                                                        : (left ? KImage::pixel(0, 0, 255, 255) : KImage::pixel(255, 255, 255, 255));
        }
    unsigned char* data = nullptr;
    size_t size = 0;
    ASSERT_TRUE(KImage::encode(K_IMAGE_PNG, &data, &size, image));
    dir.write(relative, std::string(reinterpret_cast<char*>(data), size));
    std::free(data);
}

class VertexAnimGoldenTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        testsupport::UsePrivateDisplay();
        platform::MessageBoxService::clearRecorded();
        platform::d3d::Simulation::restoreDefaults();
        if (GetParam().library)
            platform::win32::SetLibraryOffered(GetParam().library, true);
        app = std::make_unique<GoldenApp>(GetParam().kind);
        ASSERT_NE(app->GetWindow(), nullptr);
        ASSERT_TRUE(app->GetWindow()->createGameWindow(kWidth, kHeight, -1, true, "Vertex animation"));
        app->GetWindow()->setMaxFrameRate(-1);

        vaotest::CompileSource(files, "cloth", "wave", WavingCloth());
        WriteQuadrants(files, "cloth/textures/cloth.png");
        manager = std::make_unique<VertexAnimationManager>();
        manager->LoadGroup(u"Test", platform::WideFromPath((files.path() / "cloth").string() + "/"));
        graphics = std::make_unique<Graphics>();
        scene = std::make_unique<ZuvoScene>(app.get());
        // One scene unit a pixel, the camera on the window's centre.
        scene->SetSceneReferenceSize(kWidth, kHeight);
        scene->GetCamera(false).centreX = kWidth / 2.0f;
        scene->GetCamera(false).centreY = kHeight / 2.0f;
        // The scene asks for its default font, which these tests do not ship.
        platform::MessageBoxService::clearRecorded();
    }

    void TearDown() override
    {
        scene.reset();
        graphics.reset();
        manager.reset();
        Graphics::EndCurrentTarget();
        app.reset();
        renderdetail::ResetRendererKindForTests();
        if (GetParam().library)
            platform::win32::SetLibraryOffered(GetParam().library, false);
        platform::d3d::Simulation::restoreDefaults();
    }

    VertexAnimObj* AddCloth(float x, float y, float width, float height)
    {
        auto* cloth = new VertexAnimObj(scene.get());
        cloth->Place(0, x, y, width, height);
        cloth->AddToScene(0);
        cloth->looped = true;
        cloth->PlayAnimation(u"wave", 0.0f);
        return cloth;
    }

    // Plain on the left; on the right mirrored left-right, turned 30 degrees and tinted at alpha 160,
    // over the texture drawn before; below, clipped to its middle; 35 steps at a tenth of a frame
    // each make frame 3.5, drawn as frame 3 at opacity 1 - 3 / 16. Then 2-D drawing: a yellow
    // square and the texture itself.
    void DrawScene(Graphics* g)
    {
        AddCloth(42, 38, 64, 48);
        VertexAnimObj* turned = AddCloth(118, 38, 64, 48);
        turned->SetMirror(true, false);
        turned->SetRotation(30);
        turned->SetColor(255, 160, 160, 160);
        VertexAnimObj* clipped = AddCloth(56, 92, 80, 40);
        clipped->SetClipRect(56, 92, 40, 20);
        scene->FlushQueues();
        for (int i = 0; i < 35; ++i)
            scene->Update();
        ASSERT_NEAR(turned->frame, 3.5f, 1e-4f);
        scene->hasAlpha = true; // the grey beneath stays
        // A picture drawn first lies beneath the turned cloth, whatever the back end holds back.
        g->DrawImage(manager->GetAnimation(u"wave")->texture, 100, 20);
        scene->Draw(g);
        // The scene leaves the clip's viewport flag on; an OpenGL target larger than its picture
        // (a power-of-two surface) would then squeeze 2-D drawing into the picture's part.
        g->SetViewportFlag(false);
        g->SetColor(Color{255, 255, 0, 255});
        g->FillRect(2, 2, 8, 8);
        g->DrawImage(manager->GetAnimation(u"wave")->texture, 92, 86);
    }

    void ClearScreenToGrey()
    {
        app->GetWindow()->setClearColor(0.25f, 0.25f, 0.25f, 1.0f);
        app->GetWindow()->setWorldView(0, 0, 0, 1, true);
    }

    // The frame against the golden picture and the pixels that must be what they are: frame 3's
    // opacity 13/16 over the grey makes a full channel 219 and an empty one 12. The plain cloth keeps
    // the texture's top up: red top left, white bottom right. The turned one, mirrored, has its red
    // quadrant right of its centre (118, 38), tinted (255, 160, 160) at alpha 160 of 255, over the
    // green of the picture beneath: 51% red over 49% green. The clipped one shows its middle only.
    void ExpectTheGoldenFrame()
    {
        const testsupport::Frame frame = Frame();
        EXPECT_TRUE(golden.matches(frame, "vertex_animation")) << GetParam().name;
        using drawingscenes::Rgb;
        EXPECT_TRUE(drawingscenes::PixelsAre(frame, {
                                                        {20, 25, Rgb(219, 12, 12)},
                                                        {60, 52, Rgb(219, 219, 219)},
                                                        {147, 30, Rgb(130, 125, 0)},
                                                        {46, 86, Rgb(219, 12, 12)},
                                                        {66, 85, Rgb(12, 219, 12)},
                                                        {46, 100, Rgb(12, 12, 219)},
                                                        {26, 90, Rgb(64, 64, 64)},
                                                        {5, 5, Rgb(255, 255, 0)},
                                                        {100, 90, Rgb(255, 0, 0)},
                                                        {150, 112, Rgb(255, 255, 255)},
                                                    }))
            << GetParam().name;
        for (const auto& box : platform::MessageBoxService::recorded())
            ADD_FAILURE() << box.caption << ": " << box.text;
    }

    testsupport::Frame Frame()
    {
        KWindow* window = app->GetWindow();
        switch (GetParam().kind) {
        case kRendererDirect3D9:
            return d3dtest::readGameArea(static_cast<KWindowD3D9&>(*window));
        case kRendererDirect3D8:
            return d3dtest::readGameArea(static_cast<KWindowD3D&>(*window));
        default:
            return testsupport::GoldenImage::readGameArea(static_cast<KWindowGL&>(*window));
        }
    }

    testsupport::TempDir files;
    std::unique_ptr<GoldenApp> app;
    std::unique_ptr<VertexAnimationManager> manager;
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<ZuvoScene> scene;
    const testsupport::GoldenImage golden{testsupport::TestDataDir() + "/golden", testsupport::BuildDir() + "/golden-actual-vao"};
};

TEST_P(VertexAnimGoldenTest, AWavingClothMidPlayLooksTheSameOnEveryBackEnd)
{
    ClearScreenToGrey();
    DrawScene(graphics.get());
    ExpectTheGoldenFrame();
}

// As the buffered rendering draws: into an offscreen target with a depth buffer, which is then
// copied to the window.
TEST_P(VertexAnimGoldenTest, DrawnIntoARenderTargetItComesOutTheSame)
{
    ZuvoImage target;
    target.Create(kWidth, kHeight);
    target.Clear();
    KGraphic* picture = target.GetTexture();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->makeRenderTarget(kWidth, kHeight, true, false, true));
    ClearScreenToGrey();
    {
        Graphics offscreen(&target);
        offscreen.SetColor(Color{64, 64, 64, 255});
        offscreen.FillRect(0, 0, kWidth, kHeight);
        DrawScene(&offscreen);
        Graphics::EndCurrentTarget();
    }
    picture->blitRect(0, 0, kWidth, kHeight, 0, 0, false, false);
    ExpectTheGoldenFrame();
}

const Backend kBackends[] = {
    {"OpenGL", kRendererOpenGL, nullptr},
    {"Direct3D9", kRendererDirect3D9, "d3d9.dll"},
    {"Direct3D8", kRendererDirect3D8, "d3d8.dll"},
};

INSTANTIATE_TEST_SUITE_P(BackEnds, VertexAnimGoldenTest, testing::ValuesIn(kBackends),
                         [](const testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

} // namespace
