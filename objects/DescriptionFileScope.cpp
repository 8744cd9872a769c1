/*
 * Keeps open scopes as a stack threaded through outer_. Each constructor makes itself innermost,
 * and its destructor restores the scope it replaced, so scopes must close in reverse order of
 * opening.
 */
#include "objects/DescriptionFileScope.h"

#include <utility>

namespace Zuvo {
namespace {

// Objects are built on the main thread only.
const DescriptionFileScope* innermostDescription = nullptr;

} // namespace

DescriptionFileScope::DescriptionFileScope(std::u16string path) : path_(std::move(path)), outer_(innermostDescription)
{
    innermostDescription = this;
}

DescriptionFileScope::~DescriptionFileScope()
{
    innermostDescription = outer_;
}

std::u16string DescriptionFileScope::InFileText()
{
    // A scope with an empty path counts as no file and gives an empty text.
    if (!innermostDescription || innermostDescription->path_.empty())
        return {};
    return u" in File '" + innermostDescription->path_ + u"'";
}

} // namespace Zuvo
