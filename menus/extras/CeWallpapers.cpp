/*
 * Builds the wallpaper page: one WallpaperObj per cell of kExtrasGrid, numbered from 1 in grid
 * order, each a zoomable thumbnail with three size labels beneath it. A click on a label reaches
 * OnPartPressed, which copies that size's file into the pictures folder through
 * CopyExtraToUserFolder. A message box then reports the result.
 */
#include "menus/extras/CeWallpapers.h"

#include "app/TextTools.h"
#include "menus/AttachInPlace.h"
#include "menus/dialogs/InfoDlg.h"
#include "menus/extras/ExtrasCopy.h"

#include <string>

namespace Zuvo {
namespace {

constexpr int kCeWallpapersMessageGui = 3;

// A size label: its picture, its horizontal offset from the thumbnail's centre, its size, and the
// suffix used in file names and ids.
struct SizeLabel {
    const char16_t* picture;
    float dx, width, height;
    const char16_t* suffix;
};
// 1980, not 1920: the name the label pictures and the shipped files use.
constexpr SizeLabel kCeWallpapersLabels[] = {{u"IMAGE_MenuWallpapers_1-1024x768_f", -64, 48, 12, u"-1024"},
                                 {u"IMAGE_MenuWallpapers_1-1280x768_f", 0, 48, 10, u"-1280"},
                                 {u"IMAGE_MenuWallpapers_1-1980x1080_f", 64, 54, 12, u"-1980"}};
// Labels sit 68 units below the thumbnail, at offsets -64, 0 and 64 across.
constexpr float kLabelDy = 68.0f;

} // namespace

CeWallpapers::CeWallpapers(ZuvoScene* owner, int gui) : CeContentDlgBase(owner, gui)
{
    AddPicture(u"IMAGE_MenuWallpapers_background_f", 640, 384, 1280, 768);
    new ExitBtn(this, u"IMAGE_MenuWallpapers_close-button-not-push_f", u"IMAGE_MenuWallpapers_close-button-light_f",
                u"IMAGE_MenuWallpapers_close-button-push_f");
    AddPicture(u"IMAGE_MenuWallpapers_wallpapers-localization-patch_f", 640, 105, 170, 46);
    int number = 1;
    for (const ExtrasGridCell& cell : kExtrasGrid) {
        // number is read then incremented, so in the loop body number - 1 is this cell's number.
        // The first cell gets wallpaper-1 pictures, the id wallpaper_1 and labels
        // wallpaper_1-1024, wallpaper_1-1280 and wallpaper_1-1980.
        const std::u16string n = WidenString(std::to_string(number++));
        auto* wallpaper =
            new WallpaperObj(owner, gui, u"IMAGE_MenuWallpapers_wallpaper-" + n + u"_f",
                             u"IMAGE_" + std::u16string(cell.sceneKey) + u"-1280", cell.sceneKey, cell.x, cell.y);
        wallpaper->SetId("wallpaper_" + std::to_string(number - 1));
        for (int label = 0; label < WallpaperObj::kLabelCount; ++label)
            wallpaper->GetLabel(label)->SetId("wallpaper_" + std::to_string(number - 1) +
                                              NarrowString(kCeWallpapersLabels[label].suffix));
        AttachInPlace(wallpaper, this);
    }
}

CeWallpapers::WallpaperObj::WallpaperObj(ZuvoScene* owner, int gui, const std::u16string& thumbnail,
                                         const std::u16string& fullPicture, const std::u16string& sceneKey, float x,
                                         float y)
    : ZoomThumbnail(owner, gui, thumbnail, fullPicture, sceneKey, x, y)
{
    for (size_t i = 0; i < labels_.size(); ++i) {
        auto* label = new AnimSprite(owner);
        label->SetImage(kCeWallpapersLabels[i].picture, 0);
        label->SetPos(x + kCeWallpapersLabels[i].dx, y + kLabelDy);
        label->SetSize(kCeWallpapersLabels[i].width, kCeWallpapersLabels[i].height);
        label->AddToScene(gui);
        // Labels report to the wallpaper itself, which is how OnPartPressed can be handed a label.
        label->SetMouseListener(this);
        AttachInPlace(label, this, FollowColour::AlphaOnly);
        labels_[i] = label;
    }
}

std::u16string CeWallpapers::WallpaperObj::SourceFile(int label) const
{
    // For example, scene key K with label 2 gives Res/images/ce-wallpapers/K-1980.jpg.
    return u"Res/images/ce-wallpapers/" + GetSceneKey() + kCeWallpapersLabels[label].suffix + u".jpg";
}

std::u16string CeWallpapers::WallpaperObj::CopyName(int label) const
{
    return kExtrasFilePrefix + GetSceneKey() + kCeWallpapersLabels[label].suffix + u".jpg";
}

void CeWallpapers::WallpaperObj::OnPartPressed(BaseGameObj* part)
{
    // Only a press on one of the labels copies a file; any other part is ignored here.
    for (int i = 0; i < kLabelCount; ++i) {
        if (part != labels_[static_cast<size_t>(i)])
            continue;
        const bool saved = !CopyExtraToUserFolder(SourceFile(i), CopyName(i), ExtrasFolder::Pictures).empty();
        new InfoDlg(scene, kCeWallpapersMessageGui, 0, this, u"wallpaper_caption_dlg",
                    saved ? u"wallpaper_saved" : u"wallpaper_save_failed", u"TT_OK", false, false, false);
    }
}

} // namespace Zuvo
