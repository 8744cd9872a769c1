#pragma once
// The built-in software cursor as a picture of the window's renderer: the maker KInput uses unless
// another is installed.

#include "app/KInputCursorPicture.h"

// A picture of the current renderer kind, sampled linearly, loaded from the PNG bytes; null before
// any window object exists or when the bytes do not load.
std::unique_ptr<KInputCursorPicture> MakeRendererCursorPicture(const uint8_t* png, size_t size);
