#include "render/Factories.h"

#include <gtest/gtest.h>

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
    // No back end is built yet, so every window object is null; the kind is recorded all the same.
    for (int kind : {kRendererDirect3D9, kRendererDirect3D8, kRendererOpenGL}) {
        EXPECT_EQ(createKWindow(kind), nullptr);
        EXPECT_EQ(CurrentRendererKind(), kind);
    }
    for (int unknown : {2, 4, -1}) {
        EXPECT_EQ(createKWindow(unknown), nullptr);
        EXPECT_EQ(CurrentRendererKind(), kRendererOpenGL) << unknown;
    }
}
