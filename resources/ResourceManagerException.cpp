/*
 * Keeps the message as given plus a narrow copy for what() to return.
 */
#include "resources/ResourceManagerException.h"

#include "platform/PathResolver.h"

namespace Zuvo {

ResourceManagerException::ResourceManagerException(const std::u16string& message)
    : message_(message), narrow_(platform::PathFromWide(message))
{
}

} // namespace Zuvo
