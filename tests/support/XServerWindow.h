#pragma once
// A plain window on the display in use (DISPLAY), made through a connection of its own: its
// geometry read as the libraries of the process read it, and the window destroyed as another
// program destroys it.

namespace testsupport {

class XServerWindow {
public:
    // What XGetGeometry gave: whether the server refused, and the size written back (a value that
    // nothing wrote stays kNothingWritten).
    static constexpr unsigned kNothingWritten = 0xDEADBEEF;
    struct Geometry {
        bool refused = true;
        unsigned width = kNothingWritten;
        unsigned height = kNothingWritten;
    };

    XServerWindow(int width, int height);
    ~XServerWindow();
    XServerWindow(const XServerWindow&) = delete;
    XServerWindow& operator=(const XServerWindow&) = delete;

    // False when the display could not be opened.
    bool made() const { return window_ != 0; }
    // Through the function that the loader binds a library's call of XGetGeometry to. A refusal goes
    // to the error handler the process has installed.
    Geometry readGeometry() const;
    // Destroys the window and waits for the server to have done it.
    void destroy();

private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

} // namespace testsupport
