#pragma once
// The one process-wide mouse listener that reacts to nothing: it makes an object hit-testable (and
// able to hide what lies beneath it) without handlers of its own.

#include "objects/ObjMouseListener.h"

namespace Zuvo {

class EmptyMouseListener : public ObjMouseListener {
public:
    static EmptyMouseListener* Instance();
};

} // namespace Zuvo
