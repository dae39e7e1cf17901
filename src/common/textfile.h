#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace primitiva {

// Small text-file helpers shared by the program's own file formats (tip sheets, weight
// lists, tip text).

// The whole contents of a file, as bytes. Throws IoError with the system's error text when
// the file cannot be opened or read, and FormatError when it is no regular file (a device or
// a pipe) or holds more than maxBytes (the text names the file by message line `kind`,
// for instance Msg::TipFileKind); at most maxBytes + 1 bytes are read.
std::string readFileBytes(const std::string& path, std::size_t maxBytes, std::size_t kind);

// Replaces a file by the bytes (creating it when missing): they go to path + "~", which is
// synced to the disk, closed and then renamed over the file, and the folder is synced, so
// the file is afterwards either as it was or holds all of the bytes, also after a crash.
// Throws IoError with the system's error text; the temporary file is removed then.
void writeFileReplacing(const std::string& path, std::string_view bytes);

} // namespace primitiva
