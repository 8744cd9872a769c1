#pragma once
// The scene description whose objects are being built, so that a problem an object meets while it
// is built (a picture it names that the manifests lack) names the file to look in. Scopes nest: a
// close-up's description opened while its scene's is built is the current one until it closes.

#include <string>

namespace Zuvo {

class DescriptionFileScope {
public:
    explicit DescriptionFileScope(std::u16string path);
    ~DescriptionFileScope();
    DescriptionFileScope(const DescriptionFileScope&) = delete;
    DescriptionFileScope& operator=(const DescriptionFileScope&) = delete;

    // " in File '<path>'" for the innermost open scope, as the resource manager names a file in
    // its texts; empty outside every scope.
    static std::u16string InFileText();

private:
    std::u16string path_;
    const DescriptionFileScope* outer_;
};

} // namespace Zuvo
