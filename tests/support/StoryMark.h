#pragma once
// What lasts of the story at a moment: the strip's items and the profile's values of the story, the
// scene's own and the global ones (an objective done among them). Two marks that differ tell that the
// story moved between them; a window or a talk that opened and went does not show in them.

#include <map>
#include <string>

namespace Zuvo {
class KeySceneBase;
} // namespace Zuvo

namespace testsupport {

struct StoryMark {
    std::map<std::u16string, int> items;
    std::map<std::u16string, std::u16string> values;

    // The values of every scene and the global ones, as text; those of what the screen shows (the
    // strip open, the hint's meter, a remark shown once) are left out, and so are the numbers with a
    // fraction (where a thing was drawn, a phase of its animation).
    static StoryMark Of(const Zuvo::KeySceneBase& location);
    // The same values alone, without the strip's items.
    static StoryMark OfValues();

    // The values whose keys start with the text (a scene's own: its key and "_"), without the items.
    StoryMark Within(const std::u16string& prefix) const;

    // What changed since the earlier mark, as a report names it; empty when nothing did.
    std::string Since(const StoryMark& before) const;
};

} // namespace testsupport
