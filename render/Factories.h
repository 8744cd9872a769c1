#pragma once
// Builds the window, picture and batch objects of the renderer that the game window uses, and
// remembers which renderer that is.

class KWindow;
class KGraphic;
class KBatch;

// Renderer kinds, numbered as the settings and the back ends know them; 2 is not used.
constexpr int kRendererDirect3D9 = 3;
constexpr int kRendererDirect3D8 = 0;
constexpr int kRendererOpenGL = 1;
constexpr int kRendererNone = -1;

// The window object of a renderer kind, only constructed (the window itself is made later). A known
// kind becomes the current renderer kind; any other kind gives null and changes nothing. Null also
// for a known kind whose back end is not part of this build.
KWindow* createKWindow(int kind);
// Whether this system offers the renderer kind's device library (OpenGL always; the Direct3D layers
// only when asked for: platform/win32/Win32Modules.h). A start-up passes over the others unlogged.
bool isRendererOffered(int kind);
// A picture or a batch of the current renderer kind; null before any window object exists.
KGraphic* createKGraphic();
KBatch* createKBatch();

// The kind set by the last createKWindow of a known kind; kRendererNone at first.
int CurrentRendererKind();

namespace renderdetail {
// Back to kRendererNone (for tests).
void ResetRendererKindForTests();
} // namespace renderdetail
