/*
 * Builds the concept-art page: the background, an exit button, the title patch, and then one zoom
 * thumbnail for each cell of kExtrasGrid, numbered from 1 in grid order.
 */
#include "menus/extras/CeConcept.h"

#include "app/TextTools.h"
#include "menus/AttachInPlace.h"

#include <string>

namespace Zuvo {

CeConcept::CeConcept(ZuvoScene* owner, int gui) : CeContentDlgBase(owner, gui)
{
    AddPicture(u"IMAGE_MenuForConceptArt_background_f", 640, 384, 1280, 768);
    new ExitBtn(this, u"IMAGE_MenuWallpapers_close-button-not-push_f", u"IMAGE_MenuWallpapers_close-button-light_f",
                u"IMAGE_MenuWallpapers_close-button-push_f");
    AddPicture(u"IMAGE_MenuForConceptArt_concept-art-localization-patch_f", 643, 106, 202, 42);
    int number = 1;
    for (const ExtrasGridCell& cell : kExtrasGrid) {
        // number is post-incremented, so the third cell gives n = u"3", the picture
        // "IMAGE_MenuForConceptArt_concept-003_f", the zoomed image "IMAGE_A_3", and the id
        // "sketch_3" through number - 1.
        const std::u16string n = WidenString(std::to_string(number++));
        auto* sketch = new WallpaperObj(owner, gui, u"IMAGE_MenuForConceptArt_concept-00" + n + u"_f", u"IMAGE_A_" + n,
                                        cell.sceneKey, cell.x, cell.y);
        sketch->SetId("sketch_" + std::to_string(number - 1));
        // Each thumbnail is attached so it fades and is removed together with the page.
        AttachInPlace(sketch, this);
    }
}

} // namespace Zuvo
