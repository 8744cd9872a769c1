#pragma once
// The X library parses the locale's whole compose table (half a megabyte for the UTF-8 locales)
// each time an input method is opened, which video start does: about 50 million instructions
// before the first frame. It keeps the parsed table in a cache folder when the user has one; where
// the user has none, the game offers a folder of its own, so that every start after the first reads
// the table ready-made, with the same compose sequences for typed text. The library writes no such
// cache for the superuser, whose processes it leaves to the system-wide one.

#include <string>

namespace platform {

// The folder offered to the X library: empty when the user chose one (XCOMPOSECACHE, or an
// existing ~/.compose-cache) or none can be made; else ours below the cache home, made owner-only.
std::string ComposeCacheFolder();
// Names that folder to the X library for this process. Sets the environment, so it runs before any
// thread starts.
void OfferComposeCache();

} // namespace platform
