#pragma once
// Reads compiled vertex-animation files (".vao", both layouts). Every count is checked against the
// bytes the file holds: a file that ends early, holds bytes beyond its declared content, names a
// vertex a frame does not have or a texture outside its folder is refused.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Zuvo {

struct VertexAnimationData;

// Files larger than this are not read.
inline constexpr size_t kMaxVertexAnimationFileBytes = 64u << 20;

// The file at the path into the record. False, after a message box, when it cannot be opened, and,
// after a log line, when it is damaged; the record is then empty.
bool ReadVertexAnimation(const std::u16string& path, VertexAnimationData& data);

// The same over the file's bytes; on failure problem says what is wrong and the record is empty.
bool DecodeVertexAnimation(const uint8_t* bytes, size_t size, VertexAnimationData& data, std::string& problem);

} // namespace Zuvo
