#pragma once
// The study of the sample data's test scenes, a location whose catchers and items write what they
// did into the profile, so that a walkthrough can check it: a catcher's action counts the scene int
// "ACTIONS_<catcher id>_<true|false>", in a close-up "CLOSEUP_ACTIONS_...", a taken item sets the
// scene bool "TAKEN_<item>" and a closed close-up counts "CLOSED_<close-up id>". The element
// "TEST_lever_c" is built as a pull gesture (arrow down the screen); the lock "TEST_lock_c" takes
// the key "TEST-KEY" from the hand and sets the scene bool "UNLOCKED", any other item gets a remark
// and goes back to the strip. Test code only.

#include "scene/KeySceneBase.h"

namespace testsupport {

class TestStudy : public Zuvo::KeySceneBase {
public:
    static constexpr const char* kLeverId = "TEST_lever_c";
    static constexpr const char* kLockId = "TEST_lock_c";
    static constexpr char16_t kLockKey[] = u"TEST-KEY";

    explicit TestStudy(Zuvo::ZuvoAppBase* app) : KeySceneBase(app, "", true) {}
    // The scene manager's factory.
    static Zuvo::HoGameScene* Create(Zuvo::ZuvoAppBase* app) { return new TestStudy(app); }

    Zuvo::BaseGameObj* CreateObject(const std::string& id, const Zuvo::ObjectDescription& description) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnItemTaken(Zuvo::BaseGameObj* object, const std::u16string& item) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
};

// Counts the scene int of the key up by one.
void CountSceneValue(const std::string& key);

} // namespace testsupport
