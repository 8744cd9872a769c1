#pragma once
// The pieces of a location's state table: a scene description of the ids that a load reads, the
// profile keys a row writes before its load, and the check of which catchers take clicks and which
// pictures show after it.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Zuvo {
class BaseGameObj;
class MotionCatcher;
} // namespace Zuvo

namespace locationtest {

struct DescribedElement {
    const char* type;
    const char* id;
    // More attributes, as in the file (" closeUpId=\"...\"").
    const char* extra;
};

// The elements side by side, each a small picture of the scene tests' sheet on layer 5.
std::string DescribeElements(const std::vector<DescribedElement>& elements);

// Keys written before a load: scene ints and bools of the location, global ints and bools; the
// bools are written true.
struct LocationKeys {
    std::vector<std::pair<const char16_t*, int>> sceneInts;
    std::vector<const char16_t*> sceneBools;
    std::vector<std::pair<const char16_t*, int>> globalInts;
    std::vector<const char16_t*> globalBools;
};

// The keys of both.
LocationKeys With(LocationKeys keys, const LocationKeys& more);

// A fresh profile with the keys, the scene keys under the scene key.
void WriteLocationKeys(const char* sceneKey, const LocationKeys& keys);

struct LocationState {
    const char* name;
    LocationKeys keys;
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

using CatcherLookup = std::function<const Zuvo::MotionCatcher*(const std::string& id)>;
using ObjectLookup = std::function<const Zuvo::BaseGameObj*(const std::string& id)>;

// Every catcher and picture the row names must be found; catchers take clicks when not disabled,
// pictures show when their alpha is above 0.
void ExpectLocationState(const LocationState& row, const CatcherLookup& catcher, const ObjectLookup& object);

} // namespace locationtest
