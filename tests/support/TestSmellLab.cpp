/*
 * A test location wired to the smell catcher and the tutorial. OnSceneLoaded gives the catcher
 * fixed ids and listens to it. Only while smell type kSmellId is not yet enabled does it mark the
 * flower as a smell source. It then shows tutorial step 0, whose pieces Hook puts up around the
 * person and takes down when the step closes. Clicks and catcher callbacks record scene bools for
 * walkthroughs to check.
 */
#include "tests/support/TestSmellLab.h"

#include "app/ProfileVariables.h"
#include "hud/smell/SmellCatcher.h"
#include "hud/smell/SmellTypes.h"

namespace testsupport {
namespace {

constexpr int kStep = 0;
constexpr char kPerson[] = "TEST_person_c";
constexpr char kFlower[] = "TEST_flower_c";

// The first step of the game's tutorial, around the lab's person.
const Zuvo::TutorialStepLayout kPersonStep{
    kStep, 0, 1, 469.65f, 219.0f, 0, 1, u"TT_TUTORIAL_PERS", {{469.65f, 219.0f, 860.24f, 383.0f, 0, 1}}};

} // namespace

// Passes an empty key to the base; the hook is built around this scene.
TestSmellLab::TestSmellLab(Zuvo::ZuvoAppBase* app) : KeySceneBase(app, "", false), hook_(new Hook(*this)) {}

void TestSmellLab::OnSceneLoaded()
{
    KeySceneBase::OnSceneLoaded();
    Zuvo::SmellCatcher* catcher = GetSmellCatcher();
    catcher->SetId("TEST_smell_catcher");
    catcher->GetCase()->SetId("TEST_casket");
    catcher->SetListener(this);
    catcher->EnableTolvarenBox(0.0f);
    // Once the smell type is enabled, no smell is placed, so the flower gives nothing off.
    if (!Zuvo::IsSmellTypeEnabled(kSmellId)) {
        catcher->SetSmellPresent();
        catcher->AddSmellSource(FindObject(kFlower));
    }
    Zuvo::Tutorial::ShowStep(kStep, "");
}

void TestSmellLab::OnCatcherAction(const std::string& id, bool)
{
    if (id == kPerson) {
        Zuvo::SetSceneBool(u"TALKED", true);
        Zuvo::Tutorial::CloseStep(kStep);
        return;
    }
    if (id != kFlower)
        return;
    Zuvo::SmellCatcher* catcher = GetSmellCatcher();
    // A flower click while the catcher is not catching only records SNIFFED. While catching, it
    // catches the smell and clears its presence.
    if (!catcher->IsCatching()) {
        Zuvo::SetSceneBool(u"SNIFFED", true);
        return;
    }
    catcher->CatchSmell("SparkleBurst", 1.0f, kSmellId);
    catcher->ClearSmellPresent();
}

void TestSmellLab::OnSmellCaught()
{
    Zuvo::SetSceneBool(u"SMELL_CAUGHT", true);
}

void TestSmellLab::OnSmellWindowClosed()
{
    Zuvo::SetSceneBool(u"SMELL_WINDOW_CLOSED", true);
}

void TestSmellLab::Hook::OnStepShown(int step, std::string)
{
    // Other steps are ignored, so the pieces belong to step 0 only.
    if (step == kStep)
        pieces_.Show(&lab_, kPersonStep, lab_.FindObject(kPerson), nullptr);
}

void TestSmellLab::Hook::OnStepClosed(int step)
{
    if (step == kStep)
        pieces_.Close();
}

} // namespace testsupport
