#pragma once
// The extras' page of concept art: nine sketches that zoom to the whole screen on a click.

#include "menus/extras/CeContentDlgBase.h"
#include "menus/extras/ZoomThumbnail.h"

namespace Zuvo {

class CeConcept : public CeContentDlgBase {
public:
    class WallpaperObj : public ZoomThumbnail {
    public:
        using ZoomThumbnail::ZoomThumbnail;
    };

    CeConcept(ZuvoScene* owner, int gui);
};

} // namespace Zuvo
