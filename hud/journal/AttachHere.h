#pragma once
// Attaching a part of the journal's windows to its parent at the place where the part stands now.

namespace Zuvo {

class BaseGameObj;

struct Inherit {
    bool rotation = false;
    bool mirrorAndVisibility = false;
    bool colour = false;
};

void AttachHere(BaseGameObj* child, BaseGameObj* parent, Inherit inherit, bool removeWithParent);

} // namespace Zuvo
