/*
 * Checks which window, picture and batch classes each renderer kind yields and which kind the
 * factories record as current. createKWindow sets the kind that later createKGraphic and
 * createKBatch calls build for, so a window must be opened before any picture or batch is asked
 * for. The fixture resets that kind around each test so no test inherits another's.
 */
#include "render/Factories.h"

#include "render/KWindow.h"
#include "render/d3d8/KBatchD3D.h"
#include "render/d3d8/KGraphicD3D.h"
#include "render/d3d8/KWindowD3D.h"
#include "render/d3d9/KBatchD3D9.h"
#include "render/d3d9/KGraphicD3D9.h"
#include "render/d3d9/KWindowD3D9.h"
#include "render/gl/KBatchGL.h"
#include "render/gl/KGraphicGL.h"
#include "render/gl/KWindowGL.h"

#include <gtest/gtest.h>

#include <memory>

class FactoriesTest : public ::testing::Test {
protected:
    // Resetting in both SetUp and TearDown keeps the kind left by whatever ran before from
    // deciding what this test's factories build, and leaves none behind for the next.
    void SetUp() override { renderdetail::ResetRendererKindForTests(); }
    void TearDown() override { renderdetail::ResetRendererKindForTests(); }
};

TEST_F(FactoriesTest, BeforeAnyWindowThereIsNoKindAndNoPictureOrBatch)
{
    // With the kind reset, the picture and batch factories return null rather than pick a back
    // end.
    EXPECT_EQ(CurrentRendererKind(), kRendererNone);
    EXPECT_EQ(createKGraphic(), nullptr);
    EXPECT_EQ(createKBatch(), nullptr);
}

TEST_F(FactoriesTest, AKnownKindBecomesCurrentAndAnUnknownKindChangesNothing)
{
    std::unique_ptr<KWindow> window(createKWindow(kRendererOpenGL));
    EXPECT_NE(dynamic_cast<KWindowGL*>(window.get()), nullptr);
    EXPECT_EQ(CurrentRendererKind(), kRendererOpenGL);
    // These are values the factory does not know: each must return null and leave in place the
    // OpenGL kind set by the window above.
    for (int unknown : {2, 4, -1}) {
        EXPECT_EQ(createKWindow(unknown), nullptr);
        EXPECT_EQ(CurrentRendererKind(), kRendererOpenGL) << unknown;
    }
}

// Each kind builds its own window, pictures and batches, the pictures and batches listed in their
// class's instance list.
TEST_F(FactoriesTest, EachKindMakesItsOwnWindowPicturesAndBatches)
{
    // Captureless lambdas convert to these plain function pointers, so each case carries its own
    // type checks.
    struct Case {
        int kind;
        bool (*isWindow)(KWindow*);
        bool (*isPicture)(KGraphic*);
        bool (*isBatch)(KBatch*);
        KGraphic* (*newestPicture)();
    };
    const Case cases[] = {
        {kRendererDirect3D9, [](KWindow* w) { return dynamic_cast<KWindowD3D9*>(w) != nullptr; },
         [](KGraphic* p) { return dynamic_cast<KGraphicD3D9*>(p) != nullptr; },
         [](KBatch* b) { return dynamic_cast<KBatchD3D9*>(b) != nullptr; },
         [] { return static_cast<KGraphic*>(KList<KGraphicD3D9>::instance().newest()); }},
        {kRendererDirect3D8, [](KWindow* w) { return dynamic_cast<KWindowD3D*>(w) != nullptr; },
         [](KGraphic* p) { return dynamic_cast<KGraphicD3D*>(p) != nullptr; },
         [](KBatch* b) { return dynamic_cast<KBatchD3D*>(b) != nullptr; },
         [] { return static_cast<KGraphic*>(KList<KGraphicD3D>::instance().newest()); }},
        {kRendererOpenGL, [](KWindow* w) { return dynamic_cast<KWindowGL*>(w) != nullptr; },
         [](KGraphic* p) { return dynamic_cast<KGraphicGL*>(p) != nullptr; },
         [](KBatch* b) { return dynamic_cast<KBatchGL*>(b) != nullptr; },
         [] { return static_cast<KGraphic*>(KList<KGraphicGL>::instance().newest()); }},
    };
    // Each pass opens a window of its kind, which switches the current kind; the unique_ptrs are
    // destroyed in reverse order at the end of the pass, batch and picture before their window.
    for (const Case& c : cases) {
        std::unique_ptr<KWindow> window(createKWindow(c.kind));
        EXPECT_TRUE(c.isWindow(window.get())) << c.kind;
        EXPECT_EQ(CurrentRendererKind(), c.kind);
        std::unique_ptr<KGraphic> picture(createKGraphic());
        std::unique_ptr<KBatch> batch(createKBatch());
        EXPECT_TRUE(c.isPicture(picture.get())) << c.kind;
        EXPECT_TRUE(c.isBatch(batch.get())) << c.kind;
        // The picture just made must be the newest entry in its own class's list, so creating it
        // registers it there.
        EXPECT_EQ(c.newestPicture(), picture.get()) << c.kind;
    }
}
