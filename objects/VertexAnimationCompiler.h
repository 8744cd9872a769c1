#pragma once
// Turns a vertex-animation source into its compiled file: base + ".xml" becomes base + ".vao".
// Version "1.1" sources lose their marker triangles to the marker tracks and keep their per-frame
// opacity; sources of any other version are written in the older layout, triangles and vertices
// only. A source that cannot be compiled is reported in a message box and leaves the compiled file
// as it was.

#include <string>

namespace Zuvo {

// base: the group folder, a slash and the animation's name.
void CompileVertexAnimation(const std::u16string& base);

} // namespace Zuvo
