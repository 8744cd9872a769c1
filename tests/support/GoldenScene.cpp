/*
 * Brings up the application and window that scene golden tests draw into, and tears them down
 * again. SetUp switches to the private display, reads files straight from the folder and sets wide
 * text with glyph metrics. It then builds the application with its OpenGL window, parses the
 * manifest, and installs the particle batch and a Graphics context. TearDown undoes these in
 * roughly reverse order, and MakeScene and ReadFrame need a SetUp that got through.
 */
#include "tests/support/GoldenScene.h"

#include "app/KResource.h"
#include "app/KResourceArchiveDirect.h"
#include "app/WidgetManager.h"
#include "app/ZuvoAppBase.h"
#include "gfx/FontManager.h"
#include "gfx/Graphics.h"
#include "gfx/ImageManager.h"
#include "gfx/text/KText.h"
#include "objects/ParticleEmitterBatch.h"
#include "render/Factories.h"
#include "render/KBatch.h"
#include "render/gl/KWindowGL.h"
#include "resources/ResourceManager.h"
#include "tests/support/PrivateDisplay.h"

#include <cstdlib>

namespace testsupport {

// Fills in the base's window, caches, resource manager and widget manager at the fixture's 320 x
// 240; resources_ owns the manager that the base's resourceManager_ only points at.
class GoldenSceneApp : public Zuvo::ZuvoAppBase {
public:
    GoldenSceneApp()
    {
        window_.reset(createKWindow(kRendererOpenGL));
        SetSize(GoldenSceneFixture::kWidth, GoldenSceneFixture::kHeight);
        imageManager_ = new Zuvo::ImageManager();
        fontManager_ = new Zuvo::FontManager();
        resources_ = std::make_unique<Zuvo::ResourceManager>();
        resourceManager_ = resources_.get();
        widgetManager_ = std::make_unique<Zuvo::WidgetManager>(this);
        const Zuvo::Rect all{0, 0, GoldenSceneFixture::kWidth, GoldenSceneFixture::kHeight};
        widgetManager_->SetRects(all, all);
    }
    // The base's pointer is cleared first, so it never points at the manager after resources_
    // frees it.
    ~GoldenSceneApp() override
    {
        resourceManager_ = nullptr;
        resources_.reset();
    }
    // The cast holds because the constructor made the window for kRendererOpenGL.
    KWindowGL* window() { return static_cast<KWindowGL*>(window_.get()); }

private:
    std::unique_ptr<Zuvo::ResourceManager> resources_;
};

// Shifts 0, 8 and 16 pick red, green and blue; alpha is never compared. With tolerance 2, an
// expected Rgb(12, 20, 30) passes for a red of 10 and fails for a red of 9.
testing::AssertionResult PixelNear(const Frame& frame, int x, int y, uint32_t expected, int tolerance)
{
    const uint32_t got = frame.at(x, y);
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>(got >> shift & 0xFF);
        const int b = static_cast<int>(expected >> shift & 0xFF);
        if (std::abs(a - b) > tolerance)
            return testing::AssertionFailure() << "(" << x << ", " << y << ") is " << DescribePixel(got) << ", not "
                                               << DescribePixel(expected);
    }
    return testing::AssertionSuccess();
}

// For test data in tests/x/data, the path tests/x/data/../../scene/data normalizes to
// tests/scene/data.
GoldenSceneFixture::GoldenSceneFixture(const std::filesystem::path& testData, const std::string& buildFolder)
    : GoldenSceneFixture(testData, buildFolder, (testData / "../../scene/data").lexically_normal(), u"res/scene.xml")
{
}

GoldenSceneFixture::GoldenSceneFixture(const std::filesystem::path& testData, const std::string& buildFolder,
                                       const std::filesystem::path& programFolder, std::u16string manifest)
    : folder(programFolder), golden((testData / "golden").string(), buildFolder), manifest_(std::move(manifest))
{
}

GoldenSceneFixture::~GoldenSceneFixture() = default;

// The display must exist before the window, and the archive before the manifest is parsed. An
// ASSERT_TRUE failure returns at once and leaves the later members null for TearDown.
void GoldenSceneFixture::SetUp()
{
    UsePrivateDisplay();
    KResource::setFileSystemArchive(new KResourceArchiveDirect);
    // As start-up sets them: wide text, and bitmap glyphs on their own pages with their offsets.
    KText::setDefaultEncoding(EncodingWide);
    KText::setGlyphMetrics(true);
    app = std::make_unique<GoldenSceneApp>();
    ASSERT_TRUE(app->window()->createGameWindow(kWidth, kHeight, -1, true, "Scene"));
    app->window()->setMaxFrameRate(-1);
    app->window()->setWorldView(0, 0, 0, 1, true);
    ASSERT_TRUE(app->GetResourceManager()->ParseResourcesFile(manifest_));
    Zuvo::SetParticleEmitterBatch(Zuvo::CreateQuadBatch(Zuvo::kParticleEmitterBatchQuads));
    graphics = std::make_unique<Zuvo::Graphics>();
}

// The scene and the drawing context go before the application and its window; then the renderer
// kind and the text settings that SetUp changed are put back for later tests.
void GoldenSceneFixture::TearDown()
{
    scene.reset();
    graphics.reset();
    Zuvo::Graphics::EndCurrentTarget();
    Zuvo::SetParticleEmitterBatch(nullptr);
    app.reset();
    renderdetail::ResetRendererKindForTests();
    KText::setDefaultEncoding(Encoding8Bit);
    KText::setGlyphMetrics(false);
}

// With 320 x 240, the camera centres on (160, 120), one unit to a pixel.
void GoldenSceneFixture::MakeScene()
{
    scene = std::make_unique<Zuvo::ZuvoScene>(app.get());
    scene->SetSceneReferenceSize(kWidth, kHeight);
    scene->GetCamera(false).centreX = kWidth / 2.0f;
    scene->GetCamera(false).centreY = kHeight / 2.0f;
}

Zuvo::ZuvoAppBase* GoldenSceneFixture::App() const
{
    return app.get();
}

Frame GoldenSceneFixture::ReadFrame() const
{
    return GoldenImage::readGameArea(*app->window());
}

} // namespace testsupport
