#pragma once
// The tool-step scene fixture for scenes tested by tables: every object of the key's item list is
// written as a findable picture by itself (those named shut in a container), a load sets exactly the
// given step keys and checks a list of expectations on the picture, and a hint is checked by where
// it points and where its second effects fly.

#include "app/ProfileVariables.h"
#include "hiddenobject/HiddenObjectLists.h"
#include "tests/hiddenobject/ToolStepSceneFixture.h"

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace hotest {

class ToolSceneFixture : public ToolStepSceneFixture {
protected:
    // The key's description: the objects of its item list in a grid over the top of the picture (the
    // elements keep below y 250), then the scene's own elements.
    void WriteToolScene(const std::string& key, const std::set<std::string>& inContainer,
                        const std::vector<SceneElement>& elements)
    {
        const Zuvo::HiddenObjectSceneLists* lists = Zuvo::FindHiddenObjectSceneLists(key);
        ASSERT_NE(lists, nullptr) << key;
        std::vector<SceneElement> all;
        std::vector<std::string> groupTitles;
        int index = 0;
        for (const std::string& id : lists->passes.front().Ids()) {
            const float x = 80.0f + static_cast<float>(index % 10) * 110.0f;
            const float y = index < 10 ? 60.0f : 160.0f;
            ++index;
            all.push_back({"Picture", id, x, y, inContainer.contains(id) ? "hoIsInContainer=\"\"" : ""});
            if (!id.ends_with("_o"))
                groupTitles.push_back(id.substr(0, id.find('_')) + "_OBJECT_GROUP_" + id.substr(id.rfind('_') + 1));
        }
        all.insert(all.end(), elements.begin(), elements.end());
        WriteToolStepScene(key, all, groupTitles);
    }

    // One expectation on the loaded picture, written "<check>:<id>": shown or hidden (drawn, not
    // transparent), on or off (a click zone), shut or free (a listed object's container), ready or
    // gone (a tool that can be picked up), first or last (a vertex animation held at that frame).
    bool Holds(const std::string& expectation) const
    {
        const size_t colon = expectation.find(':');
        const std::string check = expectation.substr(0, colon);
        const std::string id = expectation.substr(colon + 1);
        if (check == "shown" || check == "hidden")
            return Shown(id) == (check == "shown");
        if (check == "on" || check == "off")
            return CatcherOn(id) == (check == "on");
        if (check == "shut" || check == "free")
            return InContainer(id) == (check == "shut");
        if (check == "ready" || check == "gone")
            return ToolReady(id) == (check == "ready");
        if (check == "first" || check == "last")
            return HeldAt(id, check == "last");
        ADD_FAILURE() << "unknown check " << expectation;
        return false;
    }

    // A load with exactly the keys set, and what it shows; nothing plays after a load.
    struct LoadCase {
        const char* name;
        std::vector<const char16_t*> keys;
        std::vector<std::string> expectations;
    };
    template <class Scene>
    Scene& LoadWithKeys(const LoadCase& c)
    {
        Zuvo::Profile::GetInstance()->Clear();
        for (const char16_t* key : c.keys)
            Zuvo::SetSceneBool(key, true);
        Scene& loaded = LoadToolStepScene<Scene>();
        for (const std::string& expectation : c.expectations)
            EXPECT_TRUE(Holds(expectation)) << expectation;
        EXPECT_EQ(loaded.GetGuiLayerCount(), 0) << "locked after the load";
        return loaded;
    }
    template <class Scene>
    void CheckLoads(std::span<const LoadCase> cases)
    {
        for (const LoadCase& c : cases) {
            SCOPED_TRACE(c.name);
            LoadWithKeys<Scene>(c);
        }
    }

    // A hint chosen on the object after a load with the keys: the answer point (the object's own
    // place when none is given) and the second effects.
    struct HintCase {
        const char* name;
        std::vector<const char16_t*> keys;
        std::string chosen;
        std::optional<Zuvo::FPoint> point;
        std::vector<Zuvo::FPoint> flights;
    };
    template <class Scene>
    void CheckHints(std::span<const HintCase> cases)
    {
        for (const HintCase& c : cases) {
            SCOPED_TRACE(c.name);
            LoadWithKeys<Scene>({c.name, c.keys, {}});
            const HintAnswer answer = HintOn(c.chosen);
            EXPECT_EQ(answer.point, c.point.value_or(At(c.chosen)));
            EXPECT_EQ(answer.flights, c.flights);
        }
    }

    bool Shown(const std::string& id) const
    {
        const Zuvo::BaseGameObj* object = scene->FindObject(id);
        EXPECT_NE(object, nullptr) << id;
        return object && object->visible && object->color.alpha > 0;
    }
    // The tool made in place of the source sprite.
    Zuvo::DreamInteractiveObj* Tool(const std::string& source) const
    {
        const Zuvo::BaseGameObj* home = scene->FindObject(source);
        for (Zuvo::BaseGameObj* object : scene->GetSceneObjects())
            if (auto* tool = dynamic_cast<Zuvo::DreamInteractiveObj*>(object); tool && tool->GetSource() == home)
                return tool;
        ADD_FAILURE() << "no tool for " << source;
        return nullptr;
    }
    bool ToolReady(const std::string& source) const
    {
        const Zuvo::DreamInteractiveObj* tool = Tool(source);
        return tool && tool->color.alpha > 0 && tool->IsMouseEnabled();
    }
    // Held still at its first or last frame.
    bool HeldAt(const std::string& id, bool last) const
    {
        const Zuvo::VertexAnimObj* animation = Animation(id);
        if (!animation || !animation->animation || animation->playing)
            return false;
        return animation->frame == (last ? static_cast<float>(animation->animation->frameCount - 1) : 0.0f);
    }
};

} // namespace hotest
