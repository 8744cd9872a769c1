#pragma once
// This process's windows as the owner of a modal box that another process draws over them, as a
// window system treats the owner of a modal box. While the box is up the windows hold no pointer
// capture, which SDL takes while a button is down and would keep until it read the release, so that
// the box takes the pointer. When it comes down, the pointer's input that reached the windows
// meanwhile is dropped (a disabled owner takes none), each button the windows still hold but the
// pointer no longer does is let go as a cancelled capture lets go, and SDL's record of the buttons
// agrees with the pointer again, so that it takes the next press.

namespace platform::win32 {

class ModalBoxOwner {
public:
    // Ends the windows' capture; nothing where no window can be shown yet.
    ModalBoxOwner();
    ~ModalBoxOwner();
    ModalBoxOwner(const ModalBoxOwner&) = delete;
    ModalBoxOwner& operator=(const ModalBoxOwner&) = delete;

private:
    bool owning_;
};

} // namespace platform::win32
