#pragma once
// A location for the test scenes of the sample data whose pictures answer the pointer in ways that a
// walkthrough can check in the profile, so that the whole road of a click can be proved on scenes
// that have no game logic of their own. Only the topmost picture under the pointer answers:
// - a left click counts the scene int "CLICKS_<id>", a right click "RIGHT_CLICKS_<id>";
// - a double click counts "DOUBLE_CLICKS_<id>" and hides the picture;
// - a drag carries the picture with the pointer; released over another picture it sets the scene
//   bool "DROPPED_<id>_ON_<other id>";
// - an action of a click zone counts "ACTIONS_<id>".
// Test code only: the game builds these scenes as plain locations.

#include "app/SCENE_DEFAULT.h"
#include "objects/LeftClickListener.h"

namespace testsupport {

class ProbeLocation : public Zuvo::SCENE_DEFAULT {
public:
    explicit ProbeLocation(Zuvo::ZuvoAppBase* app) : SCENE_DEFAULT(app, ""), probe_(*this) {}
    // The scene manager's factory.
    static Zuvo::HoGameScene* Create(Zuvo::ZuvoAppBase* app) { return new ProbeLocation(app); }

    // Every picture of the description takes the probe as its mouse listener.
    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;

private:
    class Probe : public Zuvo::LeftClickListener {
    public:
        explicit Probe(ProbeLocation& scene) : scene_(scene) {}
        void OnMouseDown(Zuvo::BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseDrag(Zuvo::BaseGameObj* object, float x, float y) override;
        void OnLeftButtonDown(Zuvo::BaseGameObj* object, float x, float y) override;
        void OnLeftButtonUp(Zuvo::BaseGameObj* object, float x, float y) override;
        void OnDoubleClick(Zuvo::BaseGameObj* object, float x, float y, int button) override;

    private:
        // The visible picture drawn topmost at the point, leaving one out; null for none.
        Zuvo::BaseGameObj* TopmostAt(float x, float y, const Zuvo::BaseGameObj* except) const;
        void Count(const std::string& what, const Zuvo::BaseGameObj* object);

        ProbeLocation& scene_;
        Zuvo::BaseGameObj* grabbed_ = nullptr;
        bool dragged_ = false;
        bool doubleClickHandled_ = false;
        float grabX_ = 0.0f;
        float grabY_ = 0.0f;
    };

    Probe probe_;
};

} // namespace testsupport
