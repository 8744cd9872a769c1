#pragma once
// A program folder for one tool-step scene class: the test lists the scene's objects (its listed
// objects, tools, stills, catchers and vertex animations, each as a small picture or zone), the
// fixture writes its description with a title for every listed object and group, compiles the
// tool steps' animation (one second, markers -210, -220 and -230 at 0.2, 0.45 and 0.7 s) into its
// "VAO/" folder, and builds the scene as the registry does, with its own list, under its key.

#include "hiddenobject/scenes/HiddenSceneTools.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/hints/HintParticleEffect.h"
#include "objects/VertexAnimObj.h"
#include "objects/VertexAnimationManager.h"
#include "scene/DreamInteractiveObjExt.h"
#include "scene/MotionCatcher.h"
#include "tests/hiddenobject/HiddenSceneFixture.h"
#include "tests/objects/VertexAnimationTestFiles.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace hotest {

struct SceneElement {
    // "Picture" (listed objects, tools, stills), "CatcherClick" or "VertexAnimObj".
    const char* type;
    std::string id;
    float x;
    float y;
    // More attributes as written in the file.
    std::string extra;
};

class ToolStepSceneFixture : public HiddenSceneFixture {
protected:
    static constexpr int kNoMarker = -1500;

    // The scene's plain listed objects, prefix + name, in one row along the top, 100 apart.
    static std::vector<SceneElement> ObjectRow(const std::string& prefix, std::initializer_list<const char*> names)
    {
        std::vector<SceneElement> row;
        float x = 100.0f;
        for (const char* name : names) {
            row.push_back({"Picture", prefix + name, x, 100.0f, ""});
            x += 100.0f;
        }
        return row;
    }

    // The scene goes while its animations are still there.
    ~ToolStepSceneFixture() override { scene.reset(); }

    // The description of the scene key with these elements. Every listed "o" object, and each of
    // the further keys (group titles, remarks), has its own key as its text.
    void WriteToolStepScene(const std::string& key, const std::vector<SceneElement>& elements,
                            const std::vector<std::string>& moreTexts = {})
    {
        key_ = key;
        const std::string vao = "Res/Scenes/" + key + "/VAO";
        vaotest::CompileSource(program, vao, "toolstep", vaotest::MarkerSource(20, 20, [](int f) {
                                   return f == 4 ? -210 : f == 9 ? -220 : f == 14 ? -230 : kNoMarker;
                               }));
        vaotest::WritePicture(program, vao + "/textures/mark.png", 4, 4, KImage::pixel(200, 0, 0, 255));
        std::string description = "  <Picture id=\"" + key + "_back_f\" image=\"IMAGE_SHEET\" pos=\"640 384\" "
                                  "size=\"1280 768\" layer=\"20\"/>\n";
        std::string strings = "<Stringlist lang=\"en\">\n";
        for (const SceneElement& e : elements) {
            const std::string at = "pos=\"" + std::to_string(e.x) + " " + std::to_string(e.y) + "\"";
            const std::string type = e.type;
            if (type == "CatcherClick")
                description += "  <CatcherClick id=\"" + e.id + "\" " + at + " size=\"80 80\" layer=\"2\"/>\n";
            else if (type == "VertexAnimObj")
                description += "  <VertexAnimObj id=\"" + e.id + "\" animName=\"toolstep\" " + at +
                               " changeDefaultPos=\"\" layer=\"4\" " + e.extra + "/>\n";
            else
                description += Element(type, e.id, e.x, e.y, e.extra.empty() ? "" : " " + e.extra);
            if (e.id.ends_with("_o"))
                strings += "  <Text id=\"" + e.id + "\">" + e.id + "</Text>\n";
        }
        for (const std::string& text : moreTexts)
            strings += "  <Text id=\"" + text + "\">" + text + "</Text>\n";
        WriteScene(key, description);
        program.write("res/tool_step_strings.xml", strings + "</Stringlist>\n");
        EXPECT_TRUE(app->GetStringManager()->Load(u"res/tool_step_strings.xml", true));
        Zuvo::SetCurrentSceneKey(key);
    }

    // A fresh scene of the class, built and loaded as a scene change does.
    template <class Scene>
    Scene& LoadToolStepScene()
    {
        scene.reset();
        auto* built = static_cast<Scene*>(Zuvo::CreateListedScene<Scene>(app.get(), kBackScene));
        scene.reset(built);
        built->SetSceneName(key_);
        built->Load(key_);
        built->FlushQueues();
        Run(0.01f);
        return *built;
    }

    // A whole press on the tool, then one on its target: a drop there.
    void DragTool(const std::string& tool, const std::string& target)
    {
        Click(tool);
        Click(target);
    }

    int Alpha(const std::string& id) const { return scene->FindObject(id)->color.alpha; }
    bool TakesMouse(const std::string& id) const { return scene->FindObject(id)->IsMouseEnabled(); }
    bool CatcherOn(const std::string& id) const { return !scene->FindMotionCatcher(id)->IsDisabled(); }
    bool InContainer(const std::string& id) const { return Findable(id)->IsInContainer(); }
    Zuvo::VertexAnimObj* Animation(const std::string& id) const { return scene->FindVertexAnimObj(id); }

    // Asks the hint until the base answer chooses the object (the choice is random among the objects
    // left); the answer point, and where second effects flew.
    struct HintAnswer {
        Zuvo::FPoint point;
        std::vector<Zuvo::FPoint> flights;
    };
    HintAnswer HintOn(const std::string& id)
    {
        for (int ask = 0; ask < 500; ++ask) {
            bool found = false;
            float point[2] = {0.0f, 0.0f};
            const size_t before = Flights().size();
            scene->OnHintButton(found, point);
            if (scene->GetHintTargetId() != id)
                continue;
            std::vector<Zuvo::FPoint> flights = Flights();
            flights.erase(flights.begin(), flights.begin() + static_cast<std::ptrdiff_t>(before));
            return {{point[0], point[1]}, flights};
        }
        ADD_FAILURE() << "the hint never chose " << id;
        return {};
    }
    Zuvo::FPoint At(const std::string& id) const
    {
        const Zuvo::BaseGameObj* object = scene->FindObject(id);
        return {object->x, object->y};
    }

    // The hint on the chosen object answers at answerAt's place, its second effects flying to
    // flightsTo's places in that order.
    void ExpectHintOn(const std::string& chosen, const std::string& answerAt,
                      const std::vector<std::string>& flightsTo)
    {
        std::vector<Zuvo::FPoint> flights;
        for (const std::string& id : flightsTo)
            flights.push_back(At(id));
        const HintAnswer answer = HintOn(chosen);
        EXPECT_EQ(answer.point, At(answerAt));
        EXPECT_EQ(answer.flights, flights);
    }

private:
    // The second effects the hint button has sent, oldest first.
    std::vector<Zuvo::FPoint> Flights() const
    {
        std::vector<Zuvo::FPoint> targets;
        for (Zuvo::BaseGameObj* child : scene->GetHintButton()->children)
            if (auto* flight = dynamic_cast<Zuvo::HintParticleEffect*>(child))
                targets.push_back(flight->GetTarget());
        return targets;
    }

    std::string key_;
    Zuvo::VertexAnimationManager manager_;
};

} // namespace hotest
