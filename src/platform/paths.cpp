#include "platform/paths.h"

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

} // namespace

bool ensureDirectory(const QString& path, QString* error)
{
    if (QFileInfo(path).isDir())
        return true;
    if (QDir().mkpath(path))
        return true;
    if (error)
        *error = QStringLiteral("Cannot create the folder \"%1\"").arg(QDir::toNativeSeparators(path));
    return false;
}

QString homeDirectory()
{
    const QString fromEnvironment = qEnvironmentVariable("PRIMITIVA_HOME");
    if (!fromEnvironment.isEmpty()) {
        const QString home = QDir(fromEnvironment).absolutePath();
        ensureDirectory(home, nullptr); // a failure shows at the first file operation
        return withSeparator(home);
    }
    const QString programDir = QCoreApplication::applicationDirPath();
    if (!programDir.isEmpty() && isWritableDirectory(programDir))
        return withSeparator(programDir);
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ensureDirectory(perUser, nullptr);
    return withSeparator(perUser);
}

QStringList dataSearchPath(const QString& home)
{
    QStringList dirs{withSeparator(home)};
#ifdef PRIMITIVA_DATADIR
    dirs.append(withSeparator(QStringLiteral(PRIMITIVA_DATADIR)));
#endif
#ifdef PRIMITIVA_SOURCE_DATADIR
    dirs.append(withSeparator(QStringLiteral(PRIMITIVA_SOURCE_DATADIR)));
#endif
#ifdef PRIMITIVA_BUILD_DATADIR
    dirs.append(withSeparator(QStringLiteral(PRIMITIVA_BUILD_DATADIR))); // files the build makes
#endif
    QStringList existing;
    for (const QString& dir : dirs)
        if (QFileInfo(dir).isDir() && !existing.contains(dir))
            existing.append(dir);
    return existing;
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
