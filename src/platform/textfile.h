#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace primitiva {

// Decodes the bytes of a text file. A byte-order mark selects its encoding (UTF-8, UTF-16
// LE/BE, UTF-32 LE/BE; UTF-32 LE wins over UTF-16 LE for "FF FE 00 00") and is not part of the
// result; without one the bytes are Windows-1252. Byte sequences that are invalid in the
// chosen encoding become U+FFFD. Line ends are left as they are. Throws Error when the
// Windows-1252 decoder is not available.
QString decodeText(const QByteArray& bytes);

// Reads a whole text file and decodes it as decodeText does. Throws IoError with the file name
// and the system's error text when the file cannot be opened or read.
QString readTextFile(const QString& path);

// readTextFile, as UTF-8. Throws as readTextFile.
std::string readTextFileUtf8(const QString& path);

} // namespace primitiva
