// What the scene, its objects and the fade overlay ask of the drawing context: the clear, object
// clips through the camera, and the overlay's fills, bars and play sign.

#include "scene/ShadowSceneWidget.h"
#include "tests/scene/SceneTestSupport.h"

using scenetest::Journal;
using scenetest::SceneFixture;
using scenetest::TestObject;
using Zuvo::ShadowSceneWidget;

namespace {

class SceneDrawingTest : public SceneFixture {
protected:
    // The drawing calls and the objects' draws of one frame, in order.
    Journal Frame()
    {
        Take();
        drawn.clear();
        Journal both;
        scene->Draw(&graphics);
        for (const std::string& e : drawn)
            both.push_back(e);
        for (const std::string& e : Take())
            both.push_back(e);
        return both;
    }
};

TEST_F(SceneDrawingTest, TheSceneClearsToBlackUnlessItIsDrawnOverWhatLiesBeneath)
{
    Add("A", 100, 100);
    EXPECT_EQ(Frame(), (Journal{"G.ClearRect(0,0,1024,768)", "A.Draw"}));
    scene->hasAlpha = true;
    EXPECT_EQ(Frame(), (Journal{"A.Draw"}));
}

TEST_F(SceneDrawingTest, AClippedObjectSetsItsClipThroughTheCameraAndClearsItAfterwards)
{
    scene->SetSceneReferenceSize(2048, 1536); // half a pixel per unit, centre (512, 384)
    TestObject* a = Add("A", 100, 100);
    a->recordViewportFlag = true;
    a->SetClipRect(110, 120, 41, 60); // corner (89.5, 90) is widget (300.75, 237)
    scene->hasAlpha = true;
    // The object draws with the context's clip flag, or with it cleared when it asks for a scissor box
    // only, as sprites do; either way the context gets its flag back as it was.
    for (const bool flag : {true, false}) {
        graphics.SetViewportFlag(flag);
        a->contextClipFlag = true;
        EXPECT_EQ(Frame(), (Journal{"G.SetClip(300,237,20,30)", "G.ResetClip",
                                    flag ? "A.Draw(viewport on)" : "A.Draw(viewport off)"}));
        EXPECT_EQ(graphics.GetViewportFlag(), flag);
        a->contextClipFlag = false;
        EXPECT_EQ(Frame(), (Journal{"G.SetClip(300,237,20,30)", "G.ResetClip", "A.Draw(viewport off)"}));
        EXPECT_EQ(graphics.GetViewportFlag(), flag);
    }
    // A culled object is not drawn, but its clip is still set and reset.
    a->SetPos(-2000, 100);
    EXPECT_EQ(Frame(), (Journal{"G.SetClip(300,237,20,30)", "G.ResetClip"}));
}

TEST_F(SceneDrawingTest, TheFadeOverlayFillsTheWindowInBlackOfItsAlpha)
{
    auto* overlay = new ShadowSceneWidget(ShadowSceneWidget::kFadeOutAndClose, nullptr, nullptr, 100, 0);
    for (int i = 0; i < 5; ++i)
        overlay->UpdateF(1.0f);
    drawn.clear();
    overlay->Draw(&graphics);
    EXPECT_EQ(drawn, (Journal{"G.PushState", "G.SetColor(0,0,0,127)", "G.FillRect(0,0,1024,768)", "G.PopState"}));
    delete overlay;
}

TEST_F(SceneDrawingTest, PauseDimmingShowsBarsWhileDimAndThenAGrowingPlaySign)
{
    auto* overlay = new ShadowSceneWidget(ShadowSceneWidget::kPauseDimming, nullptr, nullptr, 255, 20);
    drawn.clear();
    overlay->Draw(&graphics);
    EXPECT_EQ(drawn, (Journal{"G.PushState", "G.SetColor(0,0,0,200)", "G.FillRect(0,0,1024,768)",
                              "G.SetColor(200,200,200,100)", "G.FillRect(452,309,50,150)",
                              "G.FillRect(522,309,50,150)", "G.PopState"}));
    // Past the delay: 10 ms of a 255 ms fade take 10 of the 200, so a = 190 and S = 105.
    overlay->UpdateF(1.0f);
    overlay->UpdateF(1.0f);
    overlay->UpdateF(1.0f);
    drawn.clear();
    overlay->Draw(&graphics);
    EXPECT_EQ(drawn, (Journal{"G.PushState", "G.SetColor(0,0,0,190)", "G.FillRect(0,0,1024,768)",
                              "G.SetColor(255,255,255,190)", "G.FillPolygon(450,332 584,384 450,436)",
                              "G.PopState"}));
    delete overlay;
}

} // namespace
