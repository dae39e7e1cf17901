#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace primitiva::platform {

// The data directory `Home`, always ending with '/': PRIMITIVA_HOME when set (created
// when missing), else the program's directory when it is writable, else the per-user
// data directory. Needs a QCoreApplication.
QString homeDirectory();

// Where a read-only file shipped with the program is: `Home` + relative when it exists
// there, else the installed data directory, else (in a build tree) the source tree's data
// folder. Returns the `Home` path when none exists, so that errors name the expected place.
QString findDataFile(const QString& home, const QString& relative);

// The folders shipped read-only files are looked up in, in order: `Home`, the installed data
// directory, and (in a build tree) the source tree's data folder and the folder the build
// writes generated files to (help document, sound); only those that exist.
QStringList dataSearchPath(const QString& home);
// The same folders as standard strings, for the core's lookups.
std::vector<std::string> dataSearchFolders(const QString& home);

// Creates a folder (and its parents); false with the reason in *error when it fails.
bool ensureDirectory(const QString& path, QString* error);

} // namespace primitiva::platform
