/*
 * Keeps the tutorial's shared state in two function-local sets, the listeners and the open steps,
 * and keeps the disabled flags as global ints of the save slot. Showing or closing a step updates
 * the open set first, then tells each listener from a copy of the set, skipping any listener
 * removed meanwhile; a disabled step never opens.
 */
#include "hud/tutorial/Tutorial.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"

#include <vector>

namespace Zuvo {
namespace {

// Step 3 gives the key "TUTORIAL_DISABLED_3", the one DisableStep and EnableStep write and
// IsStepDisabled reads.
std::u16string DisabledKey(int step)
{
    return StrFormatW(u"TUTORIAL_DISABLED_%d", step);
}

} // namespace

std::set<Tutorial::TutorialListener*>& Tutorial::Listeners()
{
    static std::set<TutorialListener*> listeners;
    return listeners;
}

std::set<int>& Tutorial::ActiveSteps()
{
    static std::set<int> steps;
    return steps;
}

void Tutorial::ShowStep(int step, const std::string& text)
{
    if (IsStepDisabled(step) || IsStepActive(step))
        return;
    // Marked open before anyone hears it, so a listener that shows the same step again gets
    // nothing.
    ActiveSteps().insert(step);
    // A listener may add or remove listeners while it is told.
    const std::vector<TutorialListener*> told(Listeners().begin(), Listeners().end());
    for (TutorialListener* listener : told)
        if (HasListener(listener))
            listener->OnStepShown(step, text);
}

void Tutorial::CloseStep(int step)
{
    if (!IsStepActive(step))
        return;
    ActiveSteps().erase(step);
    const std::vector<TutorialListener*> told(Listeners().begin(), Listeners().end());
    for (TutorialListener* listener : told)
        if (HasListener(listener))
            listener->OnStepClosed(step);
}

bool Tutorial::IsStepActive(int step)
{
    return ActiveSteps().count(step) != 0;
}

void Tutorial::ClearActiveSteps()
{
    ActiveSteps().clear();
}

void Tutorial::DisableStep(int step)
{
    SetGlobalInt(DisabledKey(step), 1);
}

void Tutorial::EnableStep(int step)
{
    SetGlobalInt(DisabledKey(step), 0);
}

bool Tutorial::IsStepDisabled(int step)
{
    return GetGlobalInt(DisabledKey(step), 0) != 0;
}

void Tutorial::SkipAll()
{
    // Disabling comes first, so a listener that hears a close and shows a step again finds that
    // step disabled.
    for (int step = 0; step < kStepCount; ++step)
        DisableStep(step);
    for (int step = 0; step < kStepCount; ++step)
        CloseStep(step);
}

void Tutorial::AddListener(TutorialListener* listener)
{
    Listeners().insert(listener);
}

void Tutorial::RemoveListener(TutorialListener* listener)
{
    Listeners().erase(listener);
}

bool Tutorial::HasListener(const TutorialListener* listener)
{
    return Listeners().count(const_cast<TutorialListener*>(listener)) != 0;
}

} // namespace Zuvo
