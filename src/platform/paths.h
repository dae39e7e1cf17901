#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace primitiva::platform {

// The data directory `Home`, always ending with '/': PRIMITIVA_HOME when set (created
// when missing), else the program's directory when it is writable and the program is not an
// installed one, else the per-user data directory. Needs a QCoreApplication.
QString homeDirectory();
// The same for a program in programDir.
QString homeDirectoryFor(const QString& programDir);

// Where a read-only file shipped with the program is: `Home` + relative when it exists
// there, else the installed data directory, else (in a build tree) the source tree's data
// folder. Returns the `Home` path when none exists, so that errors name the expected place.
QString findDataFile(const QString& home, const QString& relative);

// The folders shipped read-only files are looked up in, in order: `Home`, the installed data
// directory beside the program (installedDataDirectory), and, for a program run from its build
// tree only, the source tree's data folder and the folder the build writes generated files to
// (help document, sound); only those that exist.
QStringList dataSearchPath(const QString& home);
// The same for a program in programDir.
QStringList dataSearchPathFor(const QString& home, const QString& programDir);
// The same folders as standard strings, for the core's lookups.
std::vector<std::string> dataSearchFolders(const QString& home);

// Where an installed program in programDir finds its read-only data, ending with '/':
// "../share/primitiva" from it (as the install rules lay it out), whether it exists or not.
QString installedDataDirectory(const QString& programDir);
// Whether the program in programDir is an installed one: it has its installed data directory
// beside it, or lies in a system folder (/usr, /opt, ...) outside its build tree. Such a
// program's folder is never `Home`, even for a user who may write to it.
bool isInstalledProgram(const QString& programDir);
// Whether the program in programDir is one the build made and has not been installed (it lies
// in the build tree, without an installed data directory beside it): only such a program
// reads data from the source and build trees.
bool runsFromBuildTree(const QString& programDir);

// Creates a folder (and its parents); false with the reason in *error when it fails.
bool ensureDirectory(const QString& path, QString* error);

} // namespace primitiva::platform
