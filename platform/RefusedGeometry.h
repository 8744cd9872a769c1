#pragma once
// The size of a window that another program destroyed, as the software GL driver reads it. The
// driver asks the X library's XGetGeometry for the size of the window it draws into and uses the
// answer without looking whether the server refused the request: for a window that is gone it then
// draws at a size made of whatever lay in its memory, and writes outside its buffers. This
// program's own XGetGeometry, which every library of the process calls in place of the X
// library's, fills the answer to a refused request for a drawable with the geometry last read for
// it (zero when none was), and still reports the refusal.

namespace platform {

// Finds the X library's XGetGeometry behind ours. Called where the display is opened, which also
// makes ours part of the program. False where no X library is loaded: every call of ours is then
// answered as refused, with no size, and a GL driver that draws into a window of that size draws
// nothing.
bool KeepRefusedGeometryDefined();

namespace refusedgeometrydetail {
// Looks for the X library's function in the named library from now on (null: the X library), so
// that a test can have it missing.
void LookInLibraryForTests(const char* library);
} // namespace refusedgeometrydetail

} // namespace platform
