/*
 * Checks the application's image cache against its handles: CachingApp makes the cache only on
 * first use, and the tests expect each processed frame to delete the entries whose handle was
 * released, and shutdown to delete the cache itself.
 */
#include "gfx/ImageManager.h"

#include "tests/gfx/DrawingApp.h"
#include "tests/gfx/RecordingRenderer.h"

#include <gtest/gtest.h>

using namespace Zuvo;

namespace {

class CachingApp : public gfxtest::DrawingApp {
public:
    using DrawingApp::DrawingApp;
    ImageManager& cache()
    {
        if (!imageManager_)
            imageManager_ = new ImageManager();
        return *imageManager_;
    }
    bool hasCache() const { return imageManager_ != nullptr; }
};

TEST(AppImageCache, EachFrameEndsByDeletingTheImagesNoHandleHolds)
{
    gfxtest::RecordingRenderer renderer;
    CachingApp app(renderer.journal);
    SharedItemRef<ZuvoImage> kept, dropped;
    app.cache().GetImage(u"!kept", u"", true, kept);
    app.cache().GetImage(u"!dropped", u"", true, dropped);
    dropped.Release();
    // Only the released "!dropped" entry goes at this frame, leaving one; "!kept" goes at the next
    // frame, once its handle is released too.
    app.ProcessFrame();
    EXPECT_EQ(app.cache().EntryCount(), 1u);
    kept.Release();
    app.ProcessFrame();
    EXPECT_EQ(app.cache().EntryCount(), 0u);
}

TEST(AppImageCache, ShutDownDeletesTheImageCache)
{
    gfxtest::RecordingRenderer renderer;
    CachingApp app(renderer.journal);
    SharedItemRef<ZuvoImage> held;
    app.cache().GetImage(u"!held", u"", true, held);
    held.Release(); // the resource manager lets go before the cache goes
    app.Shutdown();
    EXPECT_FALSE(app.hasCache());
}

} // namespace
