#pragma once
// What the card of a vertex-animation object says: a short name of what the object stands for, read
// from its id ("VAO_BRUSH" is a "Brush", "NunTalk02_VAO" is "Nun talk 2"), or, where the id does not
// read as English words, the name of what its scene shows there.

#include <string>

namespace sampledata {

std::string objectCardLabel(const std::string& id);

} // namespace sampledata
