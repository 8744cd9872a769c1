#pragma once
// The tool-step fixture for one scene class of the bonus chapter: its objects named by type and id
// only and laid out on a grid, loads after a fresh profile that holds just the step keys of a test
// case, the scene's tools by their source ids, and the check of a hint answer.

#include "tests/hiddenobject/ToolStepSceneFixture.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace hotest {

// A vertex animation that loops from the load on.
inline constexpr char kLooped[] = "playType=\"always\" looped=\"\"";
// The last frame and the length of the tool steps' animation.
inline constexpr float kLastStepFrame = 19.0f;
inline constexpr float kStepSeconds = 1.0f;

inline SceneElement Placed(const char* type, std::string id, std::string extra = "")
{
    return {type, std::move(id), 0.0f, 0.0f, std::move(extra)};
}

// The scene's plain listed objects, prefix + name each.
inline void AddPictures(std::vector<SceneElement>& elements, const std::string& prefix,
                        std::initializer_list<const char*> names)
{
    for (const char* name : names)
        elements.push_back(Placed("Picture", prefix + name));
}

template <class Scene>
class SceneClassFixture : public ToolStepSceneFixture {
protected:
    // Cells of 120 x 110, ten to a row, from (70, 70): no two objects overlap, so a click on one
    // never reaches another. The further texts are group titles and remarks.
    void WriteSceneOnGrid(std::vector<SceneElement> elements, const std::vector<std::string>& moreTexts = {})
    {
        for (size_t i = 0; i < elements.size(); ++i) {
            elements[i].x = 70.0f + static_cast<float>(i % 10) * 120.0f;
            elements[i].y = 70.0f + static_cast<float>(i / 10) * 110.0f;
        }
        WriteToolStepScene(Scene::kSceneKey, elements, moreTexts);
    }

    // A load after the profile was emptied and these scene bools set true.
    Scene& LoadWith(const std::vector<const char16_t*>& keys)
    {
        Zuvo::Profile::GetInstance()->Clear();
        for (const char16_t* key : keys)
            Zuvo::SetSceneBool(key, true);
        return LoadToolStepScene<Scene>();
    }

    Zuvo::DreamInteractiveObjExt* Tool(const std::string& source) const
    {
        return static_cast<const Scene&>(*scene).GetToolSteps().FindTool(source);
    }

    // The hint chosen on the object answers the point (the object's own place when none is given)
    // and flies one second effect to the flight's point, or none.
    void ExpectHint(const std::string& object, std::optional<Zuvo::FPoint> answer,
                    std::optional<Zuvo::FPoint> flight)
    {
        SCOPED_TRACE("hint on " + object);
        const HintAnswer hint = HintOn(object);
        const Zuvo::FPoint point = answer.value_or(At(object));
        EXPECT_FLOAT_EQ(hint.point.x, point.x);
        EXPECT_FLOAT_EQ(hint.point.y, point.y);
        if (!flight) {
            EXPECT_TRUE(hint.flights.empty());
            return;
        }
        ASSERT_EQ(hint.flights.size(), 1u);
        EXPECT_FLOAT_EQ(hint.flights[0].x, flight->x);
        EXPECT_FLOAT_EQ(hint.flights[0].y, flight->y);
    }
};

} // namespace hotest
