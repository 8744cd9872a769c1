// The shared particle batch is made once, of the renderer the window uses.

#include "app/ZuvoAppBase.h"
#include "render/Factories.h"
#include "render/KBatch.h"
#include "render/KWindow.h"
#include "scene/ParticleBatch.h"
#include "tests/support/PrivateDisplay.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ParticleBatchTest, MadeOnceOfTheCurrentRenderer)
{
    testsupport::UsePrivateDisplay();
    renderdetail::ResetRendererKindForTests();
    EXPECT_EQ(Zuvo::CreateParticleBatch(), nullptr); // no renderer yet
    std::unique_ptr<KWindow> window(createKWindow(kRendererOpenGL));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->createGameWindow(64, 48, -1, true, "Particles"));
    KBatch* batch = Zuvo::CreateParticleBatch();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(Zuvo::GetParticleBatch(), batch);
    EXPECT_EQ(Zuvo::CreateParticleBatch(), batch); // kept for the whole run
    renderdetail::ResetRendererKindForTests();
}
