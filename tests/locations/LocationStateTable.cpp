/*
 * Builds what a location's state rows rely on: scene-description text from a list of elements,
 * merged key sets, a cleared profile holding just those keys, and the check of a row's
 * expectations against what a load produced. A test writes the keys with WriteLocationKeys, loads
 * the location, then hands ExpectLocationState the row together with two lookups that find
 * catchers and objects by id wherever the caller chooses to search.
 */
#include "tests/locations/LocationStateTable.h"

#include "app/ProfileVariables.h"
#include "objects/BaseGameObj.h"
#include "resources/Profile.h"
#include "scene/MotionCatcher.h"

#include <gtest/gtest.h>

namespace locationtest {

// Each element becomes one line at y 300 with a fixed image, size and layer; x starts at 40 and
// steps by 45, so three elements sit at 40, 85 and 130. The extra text is appended as it stands,
// so it must bring its own leading blank.
std::string DescribeElements(const std::vector<DescribedElement>& elements)
{
    std::string text;
    float x = 40.0f;
    for (const DescribedElement& element : elements) {
        text += "  <" + std::string(element.type) + " id=\"" + element.id + "\" image=\"IMAGE_SHEET\" pos=\"" +
                std::to_string(x) + " 300\" size=\"40 40\" layer=\"5\"" + element.extra + "/>\n";
        x += 45.0f;
    }
    return text;
}

// The first set is taken by value and returned, so the caller's set stays as it was; the entries
// of more go after its own, with no merging of duplicates, so a key in both sets is written twice
// and the later write is the last.
LocationKeys With(LocationKeys keys, const LocationKeys& more)
{
    keys.sceneInts.insert(keys.sceneInts.end(), more.sceneInts.begin(), more.sceneInts.end());
    keys.sceneBools.insert(keys.sceneBools.end(), more.sceneBools.begin(), more.sceneBools.end());
    keys.globalInts.insert(keys.globalInts.end(), more.globalInts.begin(), more.globalInts.end());
    keys.globalBools.insert(keys.globalBools.end(), more.globalBools.begin(), more.globalBools.end());
    return keys;
}

// Clearing first leaves only the row's keys in the profile; the scene key is set before the scene
// writes so that they land under that scene.
void WriteLocationKeys(const char* sceneKey, const LocationKeys& keys)
{
    Zuvo::Profile::GetInstance()->Clear();
    Zuvo::SetCurrentSceneKey(sceneKey);
    for (const auto& [key, value] : keys.sceneInts)
        Zuvo::SetSceneInt(key, value);
    for (const char16_t* key : keys.sceneBools)
        Zuvo::SetSceneBool(key, true);
    for (const auto& [key, value] : keys.globalInts)
        Zuvo::SetGlobalInt(key, value);
    for (const char16_t* key : keys.globalBools)
        Zuvo::SetGlobalBool(key, true);
}

// A missing id fails through EXPECT_NE and then counts as not taking clicks and not shown, so it
// also fails an enabled or shown check but passes a disabled or hidden one. Shown here means an
// alpha above zero.
void ExpectLocationState(const LocationState& row, const CatcherLookup& catcher, const ObjectLookup& object)
{
    const auto takesClicks = [&](const char* id) {
        const Zuvo::MotionCatcher* found = catcher(id);
        EXPECT_NE(found, nullptr) << id;
        return found && !found->IsDisabled();
    };
    const auto shows = [&](const char* id) {
        const Zuvo::BaseGameObj* found = object(id);
        EXPECT_NE(found, nullptr) << id;
        return found && found->color.alpha > 0;
    };
    for (const char* id : row.enabled)
        EXPECT_TRUE(takesClicks(id)) << id;
    for (const char* id : row.disabled)
        EXPECT_FALSE(takesClicks(id)) << id;
    for (const char* id : row.shown)
        EXPECT_TRUE(shows(id)) << id;
    for (const char* id : row.hidden)
        EXPECT_FALSE(shows(id)) << id;
}

} // namespace locationtest
