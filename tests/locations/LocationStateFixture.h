#pragma once
// What the locations' state tables share: a scene folder of the ids a location's load reads, the keys
// a row writes into a cleared profile before the load, the location built and loaded over the folder,
// and the checks of which catchers take clicks and which pictures show, in the scene or a close-up.

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/tutorial/Tutorial.h"
#include "objects/TextML.h"
#include "resources/Profile.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "tests/scene/HeldItem.h"
#include "tests/scene/SceneFolderFixture.h"

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace scenetest {

// One element of a test's scene description: its kind, id and further attributes as written, each
// with its leading blank (" sceneId=\"...\"").
struct LocationElement {
    const char* type;
    const char* id;
    const char* extra;
};

// The elements in a row, each a 40 x 40 picture of the scene tests' sheet on layer 5.
inline std::string LocationElements(const std::vector<LocationElement>& elements)
{
    std::string text;
    float x = 40.0f;
    for (const LocationElement& element : elements) {
        text += "  <" + std::string(element.type) + " id=\"" + element.id + "\" image=\"IMAGE_SHEET\" pos=\"" +
                std::to_string(x) + " 300\" size=\"40 40\" layer=\"5\"" + element.extra + "/>\n";
        x += 50.0f;
    }
    return text;
}

// The attributes of a catcher that opens a close-up, for an element's `extra`.
inline std::string CloseUpOpener(const char* closeUp)
{
    return std::string(" closeUpId=\"") + closeUp + "\" frameType=\"square\"";
}

// Keys written before a load: scene ints and bools (set true) of the location, global ints and bools.
struct LocationKeys {
    std::vector<std::pair<const char16_t*, int>> sceneInts;
    std::vector<const char16_t*> sceneBools;
    std::vector<std::pair<const char16_t*, int>> globalInts;
    std::vector<const char16_t*> globalBools;
};

inline LocationKeys With(LocationKeys keys, const LocationKeys& more)
{
    keys.sceneInts.insert(keys.sceneInts.end(), more.sceneInts.begin(), more.sceneInts.end());
    keys.sceneBools.insert(keys.sceneBools.end(), more.sceneBools.begin(), more.sceneBools.end());
    keys.globalInts.insert(keys.globalInts.end(), more.globalInts.begin(), more.globalInts.end());
    keys.globalBools.insert(keys.globalBools.end(), more.globalBools.begin(), more.globalBools.end());
    return keys;
}

// A cleared profile holding only the keys, the scene's own under its key, which becomes current.
inline void WriteLocationKeys(const std::string& sceneKey, const LocationKeys& keys)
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

// What takes clicks and what shows, in the scene or in one of its close-ups.
struct LocationExpected {
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

// One row of a state table: the keys, then what the load makes of them.
struct LocationStateRow {
    const char* name;
    LocationKeys keys;
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;

    LocationExpected Expected() const { return {enabled, disabled, shown, hidden}; }
};

// One row of a state table that also looks into a close-up: the keys, what the load makes of them
// and, given a close-up, what that close-up shows once opened.
struct LocationCloseUpStateRow {
    const char* name;
    LocationKeys keys;
    LocationExpected scene;
    const char* closeUp; // opened after the load; null for none
    LocationExpected inCloseUp;
};

// A close-up state row whose keys are scene bools of the location alone, each set true.
struct SceneBoolsCloseUpStateRow {
    const char* name;
    std::vector<const char16_t*> keys;
    LocationExpected scene;
    const char* closeUp; // opened after the load; null for none
    LocationExpected inCloseUp;

    LocationCloseUpStateRow Row() const { return {name, {{}, keys, {}, {}}, scene, closeUp, inCloseUp}; }
};

inline bool CatcherEnabled(const Zuvo::MotionCatcher* catcher, const std::string& id)
{
    EXPECT_NE(catcher, nullptr) << id;
    return catcher && !catcher->IsDisabled();
}

inline bool ObjectShown(const Zuvo::BaseGameObj* object, const std::string& id)
{
    EXPECT_NE(object, nullptr) << id;
    return object && object->visible && object->color.alpha > 0;
}

// The scene or close-up (anything that finds catchers and objects by id) against the expectation.
template <class Objects>
void ExpectObjects(const Objects& objects, const LocationExpected& expected)
{
    for (const char* id : expected.enabled)
        EXPECT_TRUE(CatcherEnabled(objects.FindMotionCatcher(id), id)) << id;
    for (const char* id : expected.disabled)
        EXPECT_FALSE(CatcherEnabled(objects.FindMotionCatcher(id), id)) << id;
    for (const char* id : expected.shown)
        EXPECT_TRUE(ObjectShown(objects.FindObject(id), id)) << id;
    for (const char* id : expected.hidden)
        EXPECT_FALSE(ObjectShown(objects.FindObject(id), id)) << id;
}

inline void ExpectInCloseUp(const Zuvo::CloseUpLoaderBase& closeUp, const LocationExpected& expected)
{
    ExpectObjects(closeUp, expected);
}

template <class Location>
class LocationStateFixture : public SceneFolderFixture {
protected:
    LocationStateFixture(std::string key, std::string backScene)
        : key_(std::move(key)), backScene_(std::move(backScene))
    {
        LoadGameScenePictures({"CIRCLECU_MIDDLE", "GAME_SCENE_HIDDEN_PANEL"});
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
        Zuvo::Tutorial::ClearActiveSteps();
        Zuvo::SetCurrentSceneKey(key_);
    }
    ~LocationStateFixture() override
    {
        location.reset();
        Zuvo::Tutorial::ClearActiveSteps();
        Zuvo::Profile::GetInstance()->Clear();
    }

    // The location's own scene folder, and one of its close-ups.
    void WriteLocation(const std::vector<LocationElement>& elements) { WriteScene(key_, LocationElements(elements)); }
    void WriteCloseUp(const std::string& closeUpId, const std::vector<LocationElement>& elements)
    {
        WriteScene(key_ + "/closeups/" + closeUpId, LocationElements(elements));
    }
    void WriteKeys(const LocationKeys& keys) const { WriteLocationKeys(key_, keys); }

    // A new location of the key, loaded with the keys now in the profile.
    Location& Load()
    {
        location.reset();
        location = std::make_unique<Location>(app.get(), backScene_);
        location->SetSceneName(key_);
        location->Load(key_);
        location->FlushQueues();
        return *location;
    }
    bool Enabled(const std::string& id) const { return CatcherEnabled(location->FindMotionCatcher(id), id); }
    bool Shown(const std::string& id) const { return ObjectShown(location->FindObject(id), id); }

    void ExpectInScene(const LocationExpected& expected) const { ExpectObjects(*location, expected); }
    // The row's keys alone in the profile, a load, and the row's checks on the scene.
    void ExpectRow(const LocationStateRow& row)
    {
        WriteKeys(row.keys);
        Load();
        ExpectInScene(row.Expected());
    }
    // Loads, checks the scene, and, given a close-up, opens it and checks it.
    void ExpectLoaded(const LocationExpected& inScene, const char* closeUpId, const LocationExpected& inCloseUp)
    {
        Load();
        ExpectInScene(inScene);
        if (!closeUpId)
            return;
        Zuvo::CloseUpLoaderBase* closeUp = Open(closeUpId);
        ASSERT_EQ(location->GetOpenCloseUpId(), closeUpId);
        ExpectInCloseUp(*closeUp, inCloseUp);
    }
    void ExpectRows(std::span<const LocationStateRow> rows)
    {
        for (const LocationStateRow& row : rows) {
            SCOPED_TRACE(row.name);
            ExpectRow(row);
        }
    }
    // The row's keys alone in the profile, a load, and the row's checks on the scene and its close-up.
    void ExpectCloseUpRow(const LocationCloseUpStateRow& row)
    {
        SCOPED_TRACE(row.name);
        WriteKeys(row.keys);
        ExpectLoaded(row.scene, row.closeUp, row.inCloseUp);
    }
    void ExpectCloseUpRows(std::span<const LocationCloseUpStateRow> rows)
    {
        for (const LocationCloseUpStateRow& row : rows)
            ExpectCloseUpRow(row);
    }
    void ExpectCloseUpRows(std::span<const SceneBoolsCloseUpStateRow> rows)
    {
        for (const SceneBoolsCloseUpStateRow& row : rows)
            ExpectCloseUpRow(row.Row());
    }
    // Frames of 10 ms, as the frame loop runs them, and the queues flushed after them.
    void Tick(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            location->Update();
            location->UpdateF(1.0f);
        }
        location->FlushQueues();
    }
    // How many of the item the strip holds once it has done what it was doing (an item given flies
    // in first).
    int Received(const char16_t* item)
    {
        for (int i = 0; i < 1000 && !location->GetInventory()->IsIdle(); ++i)
            Tick(1);
        return location->GetInventory()->GetItemCount(item);
    }
    // The item given to the strip and taken into the hand.
    void HoldItem(const std::u16string& key)
    {
        TakeIntoHand(*location->GetInventory(), key, [this](int frames) { Tick(frames); });
    }
    // An item the strip holds already taken into the hand.
    void HoldItemFromStrip(const std::u16string& key)
    {
        TakeFromStrip(*location->GetInventory(), key, [this](int frames) { Tick(frames); });
    }
    // The key of the remark the strip shows; empty while none was shown.
    static std::u16string Remark()
    {
        const Zuvo::HoMsg* strip = Zuvo::HoMsg::GetInstance();
        EXPECT_NE(strip, nullptr);
        return strip ? strip->GetText()->textKey : u"";
    }
    // Opens the close-up of the loaded location as its opener would.
    Zuvo::CloseUpLoaderBase* Open(const std::string& closeUpId)
    {
        auto* closeUp = new Zuvo::CloseUpLoaderBase(location.get());
        closeUp->Build(closeUpId, 3, 0, false, "square");
        location->FlushQueues();
        return closeUp;
    }

    std::unique_ptr<Location> location;

private:
    std::string key_;
    std::string backScene_;
};

} // namespace scenetest
