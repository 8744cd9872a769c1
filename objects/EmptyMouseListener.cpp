/*
 * Hands out one function-local static listener, created on the first call.
 */
#include "objects/EmptyMouseListener.h"

namespace Zuvo {

EmptyMouseListener* EmptyMouseListener::Instance()
{
    static EmptyMouseListener instance;
    return &instance;
}

} // namespace Zuvo
