#pragma once
// The artists' source of a vertex animation: an XML file with the header, the centre and size, the
// texture coordinates of every corner and the vertex positions of every frame. The parser reads it,
// orders the triangles by depth so that the marker triangles come first, and finds the marker
// tracks.

#include <string>

namespace Zuvo {

struct VertexAnimationData;

// The caption of the message boxes that say an animation's files are broken.
constexpr char kAnimationErrorCaption[] = "Error";

// Reads the source at the path (UTF-8) into a fresh record. False, after a message box, when the
// file cannot be opened or does not hold as many corners, frames and vertices as its header says.
bool ParseVertexAnimationXml(const std::string& path, VertexAnimationData& data);

} // namespace Zuvo
