#pragma once
// The conventions of scene-object ids: three fields joined by "_", the scene, the object's name and
// its kind ("f" a still picture, "a" an animated one, "s" an object's companion, "o" a hidden-object
// item, a number one piece of a hidden-object entry).

#include <string>

namespace Zuvo {

// The third field: what stands after the second "_" up to the next one; empty without it.
std::string GetIdSuffix(const std::string& id);
// The first two fields: the id up to its second "_", or the whole id when it has fewer.
std::string GetIdStem(const std::string& id);
// The id up to its first "_", or the whole id without one.
std::string GetIdFirstField(const std::string& id);
// True when every character is a decimal digit, and for the empty string.
bool IsDigitString(const std::string& text);
// The id of an object's companion picture: its stem followed by "_s".
std::string GetCompanionId(const std::string& id);

} // namespace Zuvo
