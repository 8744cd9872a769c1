#pragma once
// What a window that keeps a list the player edits answers when asked whether an edit is allowed:
// adding an entry, removing one, and changing one.

namespace Zuvo {

class EditListener {
public:
    virtual ~EditListener() = default;
    virtual bool MayAddEntry() const = 0;
    virtual bool MayRemoveEntry() const = 0;
    virtual bool MayChangeEntry() const = 0;
};

} // namespace Zuvo
