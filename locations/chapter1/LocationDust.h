#pragma once
// The dust that hangs in the air of every location: a second "StandartDust" effect over the one its
// description may hold, already in mid-flight when the scene comes in.

namespace Zuvo {

class XmlScene;

void AddLocationDust(XmlScene& scene);

} // namespace Zuvo
