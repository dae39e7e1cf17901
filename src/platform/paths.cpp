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

QString findDataFile(const QString& home, const QString& relative)
{
    const QString inHome = home + relative;
    if (QFileInfo::exists(inHome))
        return inHome;
#ifdef PRIMITIVA_DATADIR
    const QString installed = withSeparator(QStringLiteral(PRIMITIVA_DATADIR)) + relative;
    if (QFileInfo::exists(installed))
        return installed;
#endif
#ifdef PRIMITIVA_SOURCE_DATADIR
    const QString source = withSeparator(QStringLiteral(PRIMITIVA_SOURCE_DATADIR)) + relative;
    if (QFileInfo::exists(source))
        return source;
#endif
    return inHome;
}

} // namespace primitiva::platform
