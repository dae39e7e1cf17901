#include "platform/paths.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace primitiva::platform {

namespace {

QString withSeparator(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

bool isWritableDirectory(const QString& dir)
{
    // QFileInfo::isWritable looks at permission bits only; creating a file is the real test.
    QTemporaryFile probe(withSeparator(dir) + QStringLiteral(".primitiva-probe-XXXXXX"));
    return probe.open();
}

// The path with links resolved when it exists, else cleaned as written.
QString resolved(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

bool isWithin(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(withSeparator(folder));
}

// Folders the system's package tools own: a program there never keeps its data beside itself.
bool isSystemFolder(const QString& dir)
{
    static const char* const systemFolders[] = {"/usr", "/opt", "/bin", "/sbin", "/snap"};
    const QString path = resolved(dir);
    for (const char* folder : systemFolders)
        if (isWithin(path, QLatin1String(folder)))
            return true;
    return false;
}

QString programDirectory()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace

bool ensureDirectory(const QString& path, QString* error)
{
    if (QFileInfo(path).isDir())
        return true;
    if (QDir().mkpath(path))
        return true;
    if (error)
        *error = QString::fromStdString(
            messageText(Msg::FolderNotCreated, {QDir::toNativeSeparators(path).toStdString()}));
    return false;
}

QString installedDataDirectory(const QString& programDir)
{
    return withSeparator(
        QDir::cleanPath(withSeparator(programDir) + QStringLiteral(PRIMITIVA_RELATIVE_DATADIR)));
}

bool runsFromBuildTree(const QString& programDir)
{
    if (programDir.isEmpty() || QFileInfo(installedDataDirectory(programDir)).isDir())
        return false;
#ifdef PRIMITIVA_BUILD_TREE
    return isWithin(resolved(programDir), resolved(QStringLiteral(PRIMITIVA_BUILD_TREE)));
#else
    return false;
#endif
}

bool isInstalledProgram(const QString& programDir)
{
    // A build tree may itself lie below /usr or /opt; its programs are not installed ones.
    if (QFileInfo(installedDataDirectory(programDir)).isDir())
        return true;
    return isSystemFolder(programDir) && !runsFromBuildTree(programDir);
}

QString homeDirectoryFor(const QString& programDir)
{
    const QString fromEnvironment = qEnvironmentVariable("PRIMITIVA_HOME");
    if (!fromEnvironment.isEmpty()) {
        const QString home = QDir(fromEnvironment).absolutePath();
        ensureDirectory(home, nullptr); // a failure shows at the first file operation
        return withSeparator(home);
    }
    // Root may write to /usr/bin, but an installed program's folder is the package's, not a data folder.
    if (!programDir.isEmpty() && !isInstalledProgram(programDir) && isWritableDirectory(programDir))
        return withSeparator(programDir);
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ensureDirectory(perUser, nullptr);
    return withSeparator(perUser);
}

QString homeDirectory()
{
    return homeDirectoryFor(programDirectory());
}

QStringList dataSearchPathFor(const QString& home, const QString& programDir)
{
    QStringList dirs{withSeparator(home)};
    if (!programDir.isEmpty())
        dirs.append(installedDataDirectory(programDir));
    // Only a program the build has just made may read from the trees it was built from: an
    // installed one must never depend on them still being there.
    if (runsFromBuildTree(programDir)) {
#ifdef PRIMITIVA_SOURCE_DATADIR
        dirs.append(withSeparator(QStringLiteral(PRIMITIVA_SOURCE_DATADIR)));
#endif
#ifdef PRIMITIVA_BUILD_DATADIR
        dirs.append(withSeparator(QStringLiteral(PRIMITIVA_BUILD_DATADIR))); // files the build makes
#endif
    }
    QStringList existing;
    for (const QString& dir : dirs)
        if (QFileInfo(dir).isDir() && !existing.contains(dir))
            existing.append(dir);
    return existing;
}

QStringList dataSearchPath(const QString& home)
{
    return dataSearchPathFor(home, programDirectory());
}

std::vector<std::string> dataSearchFolders(const QString& home)
{
    std::vector<std::string> folders;
    for (const QString& folder : dataSearchPath(home))
        folders.push_back(folder.toStdString());
    return folders;
}

QString findDataFile(const QString& home, const QString& relative)
{
    for (const QString& dir : dataSearchPath(home))
        if (QFileInfo::exists(dir + relative))
            return dir + relative;
    return withSeparator(home) + relative;
}

} // namespace primitiva::platform
