#pragma once
// What a scene hears from its smell catcher.

namespace Zuvo {

class SmellCatcherLst {
public:
    virtual ~SmellCatcherLst() = default;
    // A smell has landed in the catcher, just before its congratulation window opens.
    virtual void OnSmellCaught() {}
    // The congratulation window of a caught smell has closed.
    virtual void OnSmellWindowClosed() {}
};

} // namespace Zuvo
