/*
 * Plays the splash: the constructor reads the splash list, loads every record's versions into a
 * SplashImage and keeps images_ and records_ parallel, dropping a record none of whose versions
 * loaded. UpdateF drives each logo from kFadingIn to kShown by milliseconds, moves index_ on, and
 * calls Finish once the last logo's shown time has run out. Draw paints the earlier logos fully
 * and the current one tinted with alpha_. With nothing to show, the constructor only marks kDone
 * and finishPending_, so the application is told from the first UpdateF rather than from inside
 * the constructor. MouseDown shortens only a fully shown logo.
 */
#include "app/SplashShowerWidget.h"

#include "app/Folders.h"
#include "app/WidgetManager.h"
#include "app/ZuvoApp.h"
#include "gfx/Graphics.h"
#include "gfx/ImageManager.h"
#include "gfx/ZuvoImage.h"

#include <cmath>

namespace Zuvo {
namespace {

const char* const kNoLogosMarker = "noLogos";
const char16_t* const kSplashListPath = u"splashes.xml";
// kBackground fills the screen while logos play; kDoneBackground replaces it once the last logo
// has finished.
const Color kBackground{0, 53, 101, 255};
const Color kDoneBackground{0, 0, 0, 255};

} // namespace

SplashShowerWidget::SplashImage::SplashImage(const std::u16string& fileName,
                                             const std::vector<std::u16string>& additionFileNames)
{
    // The main file comes first, so among versions of equal width it stays ahead of the further
    // ones.
    std::vector<std::u16string> files{fileName};
    files.insert(files.end(), additionFileNames.begin(), additionFileNames.end());
    // A version that fails to load is skipped; the widget drops the logo only when every version
    // failed.
    for (const std::u16string& file : files)
        if (ZuvoImage* image = ImageManager::CreateImageFromFile(file, false))
            images_.push_back(image);
    // Narrowest first; equal widths keep their order.
    for (size_t i = 1; i < images_.size(); ++i)
        for (size_t j = i; j > 0 && images_[j - 1]->GetWidth() > images_[j]->GetWidth(); --j)
            std::swap(images_[j - 1], images_[j]);
}

// The SplashImage owns its loaded versions, and copying is deleted so they are freed exactly once.
SplashShowerWidget::SplashImage::~SplashImage()
{
    for (ZuvoImage* image : images_)
        delete image;
}

// With versions sorted to widths 800, 1024 and 1280, a 1024-wide screen picks 1024, a 1360-wide
// one falls back to 1280, and without gApp the width 0 picks 800.
ZuvoImage* SplashShowerWidget::SplashImage::GetBestImage() const
{
    if (images_.empty())
        return nullptr;
    const int width = gApp ? gApp->GetWidth() : 0;
    for (ZuvoImage* image : images_)
        if (image->GetWidth() >= width)
            return image;
    return images_.back();
}

SplashShowerWidget::SplashShowerWidget(ZuvoAppBase* app)
    : app_(app), lastWidth_(app->GetWidth()), lastHeight_(app->GetHeight())
{
    if (WidgetManager* manager = app_->GetWidgetManager())
        manager->AddWidget(this);
    // Covers the logical screen before any logo is loaded, so the first Draw already fills it.
    Resize(0, 0, lastWidth_, lastHeight_);
    if (!FileExists(kNoLogosMarker)) {
        // Records are moved into records_ in file order, only together with their image, which
        // keeps the two vectors index for index.
        for (SplashRecord& record : ReadSplashList(kSplashListPath)) {
            auto* image = new SplashImage(record.fileName, record.additionFileNames);
            if (image->IsEmpty()) {
                delete image;
                continue;
            }
            images_.push_back(image);
            records_.push_back(std::move(record));
        }
    }
    // Also reached when "noLogos" exists or the list is missing or empty.
    if (records_.empty()) {
        state_ = kDone;
        finishPending_ = true;
    }
}

SplashShowerWidget::~SplashShowerWidget()
{
    for (SplashImage* image : images_)
        delete image;
}

void SplashShowerWidget::Finish()
{
    if (auto* app = dynamic_cast<ZuvoApp*>(app_))
        app->OnSplashFinished();
}

void SplashShowerWidget::UpdateF(float frame)
{
    // Handled before anything else, so a widget with no logos finishes on its first update without
    // touching records_.
    if (finishPending_) {
        finishPending_ = false;
        Finish();
    }
    // Follows changes of the logical screen size; lastWidth_ and lastHeight_ are also what
    // LogoRect is fed with.
    if (app_->GetWidth() != lastWidth_ || app_->GetHeight() != lastHeight_) {
        lastWidth_ = app_->GetWidth();
        lastHeight_ = app_->GetHeight();
        Resize(0, 0, lastWidth_, lastHeight_);
    }
    // frame counts 10 ms units: a frame of 1.6 adds 16 ms.
    const float ms = frame * 10;
    if (state_ == kFadingIn) {
        const float fadeTime = records_[static_cast<size_t>(index_)].showingTime;
        // A logo without a fade-in time is shown at once rather than dividing by it.
        alpha_ = fadeTime > 0 ? static_cast<int>(255 - (fadeTime - timer_) / fadeTime * 255) : 255;
        timer_ += ms;
        if (timer_ >= fadeTime) {
            state_ = kShown;
            timer_ = 0;
        }
    } else if (state_ == kShown) {
        alpha_ = 255;
        timer_ += ms;
        // Once the shown time runs out the next logo starts at alpha 0; after the last one index_
        // equals records_.size(), which is why Draw uses the last index in kDone.
        if (timer_ >= records_[static_cast<size_t>(index_)].showedTime) {
            timer_ = 0;
            state_ = kFadingIn;
            ++index_;
            alpha_ = 0;
            if (static_cast<size_t>(index_) >= records_.size()) {
                state_ = kDone;
                Finish();
            }
        }
    }
    MarkDirty();
}

void SplashShowerWidget::MouseDown(int, int, int, int)
{
    // One past the shown time, so the next UpdateF moves on; a press during a fade changes
    // nothing.
    if (state_ == kShown)
        timer_ = records_[static_cast<size_t>(index_)].showedTime + 1;
}

Rect SplashShowerWidget::LogoRect(int screenWidth, int screenHeight, int imageWidth, int imageHeight)
{
    // Every step is rounded to single precision: an 800 x 600 logo on a 768-high screen is 1024
    // wide, where the exact product would round up to 1025.
    const float aspect = static_cast<float>(imageWidth) / static_cast<float>(imageHeight);
    // For a 1024 x 768 image on a 1360 x 768 screen: aspect 1.3333334, width 1024, left 680 - 512
    // = 168, right 1192, giving {168, 0, 1024, 767}.
    const float scaledWidth = aspect * static_cast<float>(screenHeight);
    const float stretched = std::ceil(scaledWidth);
    const float left = static_cast<float>(screenWidth) * 0.5f - stretched * 0.5f;
    // right mirrors left, so the width is the screen width minus twice left and the logo stays
    // centred.
    const float right = static_cast<float>(screenWidth) - left;
    return {static_cast<int>(left), 0, static_cast<int>(right - left), screenHeight - 1};
}

void SplashShowerWidget::DrawLogo(Graphics* g, size_t index)
{
    // Never null here: the constructor kept only logos with at least one loaded version.
    ZuvoImage* image = images_[index]->GetBestImage();
    const Rect r = LogoRect(lastWidth_, lastHeight_, image->GetWidth(), image->GetHeight());
    g->DrawImageStretched(image, r.x, r.y, r.width, r.height);
}

void SplashShowerWidget::Draw(Graphics* g)
{
    // Without logos nothing is painted at all, not even the background.
    if (state_ == kDone && records_.empty())
        return;
    g->PushState();
    // After the last logo its image stays on black until the application replaces this widget.
    if (state_ == kDone) {
        g->SetColor(kDoneBackground);
        g->FillRect(0, 0, width - 1, height - 1);
        DrawLogo(g, records_.size() - 1);
    } else {
        g->SetColor(kBackground);
        g->FillRect(0, 0, width - 1, height - 1);
        // Logos already shown are drawn fully opaque under the one fading in.
        for (size_t i = 0; i < static_cast<size_t>(index_); ++i)
            DrawLogo(g, i);
        g->SetTintImages(true);
        g->SetColor(Color{255, 255, 255, alpha_});
        DrawLogo(g, static_cast<size_t>(index_));
    }
    // PushState and PopState keep the tint and colour from leaking into later drawing.
    g->PopState();
}

} // namespace Zuvo
