#pragma once
// The splash screen: the logos of "splashes.xml", one after the other, each fading in over the ones
// before it and staying a while, then the application is told that the splash is over. A file
// named "noLogos" in the program folder leaves the logos out. Each logo may come in several widths;
// the version that fits the logical screen width is shown, stretched to the screen's height.

#include "app/SplashList.h"
#include "app/Widget.h"
#include "gfx/Rect.h"

#include <string>
#include <vector>

namespace Zuvo {

class ZuvoAppBase;
class ZuvoImage;

class SplashShowerWidget : public Widget {
public:
    static constexpr int kFadingIn = 1;
    static constexpr int kShown = 2;
    static constexpr int kDone = 3;

    // The versions of one logo, loaded at once and sorted by width; versions that do not load are
    // left out.
    class SplashImage {
    public:
        SplashImage(const std::u16string& fileName, const std::vector<std::u16string>& additionFileNames);
        virtual ~SplashImage();
        SplashImage(const SplashImage&) = delete;
        SplashImage& operator=(const SplashImage&) = delete;

        // The narrowest version at least as wide as the logical screen, else the widest; null when
        // no version loaded.
        ZuvoImage* GetBestImage() const;
        bool IsEmpty() const { return images_.empty(); }

    private:
        std::vector<ZuvoImage*> images_;
    };

    // Adds itself to the application's widget manager, covering the logical screen.
    explicit SplashShowerWidget(ZuvoAppBase* app);
    ~SplashShowerWidget() override;

    // frame: the frame time in units of 10 ms.
    void UpdateF(float frame) override;
    void Draw(Graphics* g) override;
    // While a logo is fully shown, any press moves on to the next one.
    void MouseDown(int x, int y, int button, int clickCount) override;

    int GetState() const { return state_; }
    int GetIndex() const { return index_; }
    int GetAlpha() const { return alpha_; }
    size_t GetLogoCount() const { return images_.size(); }

    // Where an image of w x h is drawn on a W x H screen: the full height, the aspect ratio kept,
    // centred horizontally (the last row left out).
    static Rect LogoRect(int screenWidth, int screenHeight, int imageWidth, int imageHeight);

private:
    void DrawLogo(Graphics* g, size_t index);
    void Finish();

    ZuvoAppBase* app_;
    int lastWidth_;
    int lastHeight_;
    std::vector<SplashImage*> images_;
    int index_ = 0;
    int state_ = kFadingIn;
    float timer_ = 0;
    int alpha_ = 0;
    // Parallel to the images: a logo none of whose versions loaded is left out with its record.
    std::vector<SplashRecord> records_;
    bool finishPending_ = false;
};

} // namespace Zuvo
