// The fade overlay: its place in the widget tree, the alpha curve of each kind over delay and fade,
// its end with the scene closed and the callback called, and the hand-over of kind 3.

#include "app/WidgetManager.h"
#include "scene/ShadowSceneWidget.h"
#include "tests/scene/SceneTestSupport.h"

using scenetest::Journal;
using scenetest::SceneFixture;
using Zuvo::ShadowSceneWidget;

namespace {

int callbacks = 0;
void CountCallback()
{
    ++callbacks;
}

class ShadowSceneWidgetTest : public SceneFixture {
protected:
    ShadowSceneWidgetTest() { callbacks = 0; }
    ~ShadowSceneWidgetTest() override
    {
        // Overlays still in the tree are the test's to delete.
        for (ShadowSceneWidget* overlay : Overlays())
            delete overlay;
        app.FlushDeferredDeletes();
    }

    // Runs frames of one 10 ms step each and records the overlay's alpha before each.
    std::vector<int> Frames(ShadowSceneWidget* overlay, int count)
    {
        std::vector<int> alphas;
        for (int i = 0; i < count && !overlay->IsFinished(); ++i) {
            alphas.push_back(overlay->OverlayAlpha());
            overlay->UpdateF(1.0f);
        }
        return alphas;
    }

    std::vector<ShadowSceneWidget*> Overlays()
    {
        std::vector<ShadowSceneWidget*> out;
        for (Zuvo::Widget* w : app.manager().GetChildren())
            if (auto* overlay = dynamic_cast<ShadowSceneWidget*>(w))
                out.push_back(overlay);
        return out;
    }
};

TEST_F(ShadowSceneWidgetTest, ItCoversTheApplicationOnTopOfTheTree)
{
    app.manager().AddWidget(scene.get());
    auto* overlay = new ShadowSceneWidget(ShadowSceneWidget::kFadeIn, nullptr, nullptr, 600, 100);
    EXPECT_EQ(app.manager().GetChildren().back(), overlay);
    EXPECT_EQ(overlay->GetRect(), (Zuvo::Rect{0, 0, 1024, 768}));
    EXPECT_TRUE(overlay->IsVisible());
    EXPECT_EQ(app.manager().GetWidgetAt(500, 500, nullptr, nullptr), overlay);
    app.SetSize(800, 600);
    overlay->UpdateF(1.0f);
    EXPECT_EQ(overlay->GetRect(), (Zuvo::Rect{0, 0, 800, 600}));
}

TEST_F(ShadowSceneWidgetTest, AFadeOutIsClearForTheDelayBlackAfterItsDurationAndThenClosesTheScene)
{
    app.manager().AddWidget(scene.get());
    auto* overlay = new ShadowSceneWidget(ShadowSceneWidget::kFadeOutAndClose, scene.get(), &CountCallback, 600, 100);
    const std::vector<int> alphas = Frames(overlay, 100);
    ASSERT_EQ(alphas.size(), 71u); // 10 steps of delay, 60 of fade, the end noticed in the next one
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(alphas[i], 0) << i;
    EXPECT_EQ(alphas[11], 4); // 10 / 600 of 255
    EXPECT_EQ(alphas[70], 255);
    EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
    EXPECT_TRUE(scene->IsClosing());
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Overlays().empty()); // out of the tree at once, deleted at the end of the frame
    overlay->UpdateF(1.0f);
    EXPECT_EQ(callbacks, 1);
    app.FlushDeferredDeletes();
}

TEST_F(ShadowSceneWidgetTest, AFadeInGoesFromBlackToClearWithoutCallback)
{
    auto* overlay = new ShadowSceneWidget(ShadowSceneWidget::kFadeIn, nullptr, &CountCallback, 600, 100);
    const std::vector<int> alphas = Frames(overlay, 100);
    EXPECT_EQ(alphas.front(), 255);
    EXPECT_EQ(alphas.back(), 0);
    EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rend()));
    EXPECT_EQ(callbacks, 0);
    app.FlushDeferredDeletes();
}

TEST_F(ShadowSceneWidgetTest, PauseDimmingHoldsThroughTheDelayAndClearsBeforeItsEnd)
{
    auto* overlay = new ShadowSceneWidget(ShadowSceneWidget::kPauseDimming, nullptr, nullptr, 400, 100);
    EXPECT_EQ(overlay->OverlayAlpha(), 200); // as long as no update has reached it
    const std::vector<int> alphas = Frames(overlay, 100);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(alphas[i], 200) << i;
    // 200 of 255 are gone at 200/255 of the duration: 32 steps of 10 ms into the fade.
    EXPECT_GT(alphas[10 + 31], 0);
    EXPECT_EQ(alphas[10 + 32], 0);
    EXPECT_EQ(alphas.back(), 0);
    app.FlushDeferredDeletes();
}

TEST_F(ShadowSceneWidgetTest, AFadeOutAndInHandsOverToAFadeInAndCallsBack)
{
    auto* overlay = new ShadowSceneWidget(ShadowSceneWidget::kFadeOutAndIn, nullptr, &CountCallback, 300, 0);
    Frames(overlay, 100);
    EXPECT_EQ(callbacks, 1);
    const auto overlays = Overlays();
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_NE(overlays[0], overlay);
    EXPECT_EQ(overlays[0]->GetKind(), ShadowSceneWidget::kFadeIn);
    EXPECT_EQ(overlays[0]->GetDelay(), 200.0f);
    EXPECT_EQ(overlays[0]->OverlayAlpha(), 255);
    app.FlushDeferredDeletes();
}

TEST_F(ShadowSceneWidgetTest, AFadeOutWithoutASceneOnlyFadesAndCallsBack)
{
    auto* overlay = new ShadowSceneWidget(ShadowSceneWidget::kFadeOutAndClose, nullptr, &CountCallback, 600, 100);
    Frames(overlay, 100);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(scene->IsClosing());
    app.FlushDeferredDeletes();
}

} // namespace
