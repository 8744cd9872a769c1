#include "render/Factories.h"

#include "render/gl/KBatchGL.h"
#include "render/gl/KGraphicGL.h"
#include "render/gl/KWindowGL.h"

#include <gtest/gtest.h>

#include <memory>

class FactoriesTest : public ::testing::Test {
protected:
    void SetUp() override { renderdetail::ResetRendererKindForTests(); }
    void TearDown() override { renderdetail::ResetRendererKindForTests(); }
};

TEST_F(FactoriesTest, BeforeAnyWindowThereIsNoKindAndNoPictureOrBatch)
{
    EXPECT_EQ(CurrentRendererKind(), kRendererNone);
    EXPECT_EQ(createKGraphic(), nullptr);
    EXPECT_EQ(createKBatch(), nullptr);
}

TEST_F(FactoriesTest, AKnownKindBecomesCurrentAndAnUnknownKindChangesNothing)
{
    // Only the OpenGL back end is built; the kind is recorded all the same.
    for (int kind : {kRendererDirect3D9, kRendererDirect3D8}) {
        EXPECT_EQ(createKWindow(kind), nullptr);
        EXPECT_EQ(CurrentRendererKind(), kind);
    }
    std::unique_ptr<KWindow> window(createKWindow(kRendererOpenGL));
    EXPECT_NE(dynamic_cast<KWindowGL*>(window.get()), nullptr);
    EXPECT_EQ(CurrentRendererKind(), kRendererOpenGL);
    for (int unknown : {2, 4, -1}) {
        EXPECT_EQ(createKWindow(unknown), nullptr);
        EXPECT_EQ(CurrentRendererKind(), kRendererOpenGL) << unknown;
    }
}

TEST_F(FactoriesTest, OpenGLMakesOpenGLPicturesAndBatches)
{
    delete createKWindow(kRendererOpenGL);
    std::unique_ptr<KGraphic> picture(createKGraphic());
    std::unique_ptr<KBatch> batch(createKBatch());
    EXPECT_NE(dynamic_cast<KGraphicGL*>(picture.get()), nullptr);
    EXPECT_NE(dynamic_cast<KBatchGL*>(batch.get()), nullptr);
    EXPECT_EQ(KList<KGraphicGL>::instance().newest(), picture.get());
}
