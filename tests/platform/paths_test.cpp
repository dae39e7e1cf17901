/*
 * Tests how the program finds its folders. It checks the data folder derived from the program
 * folder, when a program counts as installed, and where the home folder lies for installed,
 * portable and environment-chosen programs. It also checks which data folders are searched from
 * the build tree versus an installation. Installation builds fake package trees in temporary
 * folders. Environment saves PRIMITIVA_HOME and XDG_DATA_HOME, points the per-user data folder
 * into the test's folder and sets the application identity, so the per-user home is predictable;
 * it must live across the homeDirectoryFor calls of a test.
 */
#include "platform/paths.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace primitiva;

namespace {

QString q(const std::filesystem::path& path)
{
    // path.string() gives the native narrow form, read here as UTF-8.
    return QString::fromStdString(path.string());
}

QString slash(const QString& dir)
{
    // Expected folder strings end in '/', so values built from paths get one added unless already
    // present.
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

// An installation as the package lays it out: <root>/usr/bin beside <root>/usr/share/primitiva.
struct Installation {
    explicit Installation(const std::filesystem::path& root)
        : bin(root / "usr" / "bin"), data(root / "usr" / "share" / "primitiva")
    {
        // Both folders are created, so the layout counts as an unpacked package: the bin folder
        // with share/primitiva beside it.
        std::filesystem::create_directories(bin);
        std::filesystem::create_directories(data);
    }
    std::filesystem::path bin;
    std::filesystem::path data;
};

// The folder of this test program, which the build made: it lies in the build tree.
QString testProgramFolder()
{
    // /proc/self/exe is the Linux link to the running program; resolving it and taking the folder
    // gives the build-tree folder of this test binary.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

// The per-user data folder and PRIMITIVA_HOME as a test sets them, restored afterwards.
class Environment {
public:
    // The old values and whether each was set are captured in the initializer, before the
    // constructor body changes anything.
    explicit Environment(const std::filesystem::path& dataHome)
        : m_home(qgetenv("PRIMITIVA_HOME")), m_hadHome(qEnvironmentVariableIsSet("PRIMITIVA_HOME")),
          m_dataHome(qgetenv("XDG_DATA_HOME")), m_hadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        // Unsetting makes homeDirectoryFor choose by the folder; the environment test sets
        // PRIMITIVA_HOME itself afterwards.
        qunsetenv("PRIMITIVA_HOME");
        qputenv("XDG_DATA_HOME", q(dataHome).toUtf8());
        // The organization and application names become the last two parts of the per-user home,
        // as the installed-program test expects.
        QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Korvanes Lotto"));
    }
    // Only the two variables are restored; the application names stay as set.
    ~Environment()
    {
        restore("PRIMITIVA_HOME", m_home, m_hadHome);
        restore("XDG_DATA_HOME", m_dataHome, m_hadDataHome);
    }
    // Copying is deleted because a copy would restore the variables a second time.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    // Keeps "unset" apart from "set to empty": an empty value is put back, not removed.
    static void restore(const char* name, const QByteArray& value, bool wasSet)
    {
        if (wasSet)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    QByteArray m_home;
    bool m_hadHome;
    QByteArray m_dataHome;
    bool m_hadDataHome;
};

} // namespace

// The data folder is share/primitiva beside the program folder's parent; a trailing slash on the
// input changes nothing.
TEST(Paths, InstalledDataDirectoryIsShareBesideBin)
{
    EXPECT_EQ(platform::installedDataDirectory(QStringLiteral("/opt/lotto/bin")),
              QStringLiteral("/opt/lotto/share/primitiva/"));
    EXPECT_EQ(platform::installedDataDirectory(QStringLiteral("/tmp/root/usr/bin/")),
              QStringLiteral("/tmp/root/usr/share/primitiva/"));
}

// A program counts as installed in a system prefix, matched by whole path component (so /usr2 and
// /optional do not count), or in a bin folder with its share/primitiva beside it. A bare bin, a
// portable folder and the build tree do not count.
TEST(Paths, InstalledProgramsAreThoseInSystemFoldersOrBesideTheirData)
{
    test::TempDir dir;
    const Installation unpacked(dir.path() / "unpacked");
    std::filesystem::create_directories(dir.path() / "portable");
    std::filesystem::create_directories(dir.path() / "bare" / "usr" / "bin");
    struct Case {
        const char* name;
        QString programDir;
        bool installed;
    };
    const Case cases[] = {
        {"/usr/bin", QStringLiteral("/usr/bin"), true},
        {"/usr/local/games", QStringLiteral("/usr/local/games"), true},
        {"/opt", QStringLiteral("/opt/korvane/bin"), true},
        {"/usr2 is not /usr", QStringLiteral("/usr2/bin"), false},
        {"/optional is not /opt", QStringLiteral("/optional"), false},
        {"unpacked package", q(unpacked.bin), true},
        {"portable folder", q(dir.path() / "portable"), false},
        {"bin without data", q(dir.path() / "bare" / "usr" / "bin"), false},
        {"build tree", testProgramFolder(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::isInstalledProgram(c.programDir), c.installed) << c.name;
}

// An installed program gets the per-user folder even when it could write to its own folder, and
// that folder is created.
TEST(Paths, HomeOfAnInstalledProgramIsThePerUserFolderEvenWhenItsFolderIsWritable)
{
    test::TempDir dir;
    const Environment environment(dir.path() / "userdata");
    const Installation unpacked(dir.path() / "root");
    // The test may write to the unpacked bin folder, as root may write to /usr/bin.
    ASSERT_TRUE(QFileInfo(q(unpacked.bin)).isWritable());

    // The per-user home is XDG_DATA_HOME, then the organization and application names, with a
    // trailing slash.
    const QString perUser = q(dir.path() / "userdata" / "Korvane" / "Korvanes Lotto") + QLatin1Char('/');
    EXPECT_EQ(platform::homeDirectoryFor(q(unpacked.bin)), perUser);
    EXPECT_TRUE(QFileInfo(perUser).isDir());
}

// A writable folder that is not an installation is its own home.
TEST(Paths, HomeOfAPortableProgramIsItsWritableFolder)
{
    test::TempDir dir;
    const Environment environment(dir.path() / "userdata");
    std::filesystem::create_directories(dir.path() / "portable");
    EXPECT_EQ(platform::homeDirectoryFor(q(dir.path() / "portable")),
              q(dir.path() / "portable") + QLatin1Char('/'));
}

// PRIMITIVA_HOME is taken over the per-user folder and over the program's folder, and it is
// created if missing.
TEST(Paths, HomeFromTheEnvironmentWinsOverEveryFolder)
{
    test::TempDir dir;
    const Environment environment(dir.path() / "userdata");
    const Installation unpacked(dir.path() / "root");
    qputenv("PRIMITIVA_HOME", q(dir.path() / "chosen").toUtf8());
    EXPECT_EQ(platform::homeDirectoryFor(q(unpacked.bin)), q(dir.path() / "chosen") + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(q(dir.path() / "chosen")).isDir());
}

// From the build tree, the search path starts with the home and includes the source data named by
// PRIMITIVA_SOURCE_DATA. An installation, even one staged inside the build tree, searches only the
// home and its own data folder, in that order.
TEST(Paths, OnlyAProgramInItsBuildTreeReadsTheSourceData)
{
    const char* sourceData = std::getenv("PRIMITIVA_SOURCE_DATA");
    ASSERT_NE(sourceData, nullptr);
    const QString source = slash(QDir::cleanPath(QString::fromUtf8(sourceData)));
    test::TempDir dir;
    const QString home = q(dir.path() / "home");
    std::filesystem::create_directories(dir.path() / "home");
    const Installation unpacked(dir.path() / "root");
    // An installation inside the build tree (cmake --install build --prefix build/stage) is an
    // installed program all the same.
    QTemporaryDir staged(testProgramFolder() + QStringLiteral("/paths-stage-XXXXXX"));
    ASSERT_TRUE(staged.isValid());
    const Installation stage(staged.path().toStdString());

    // The later checks compare against the build-tree case, so a wrong answer here would make them
    // meaningless.
    ASSERT_TRUE(platform::runsFromBuildTree(testProgramFolder()));
    const QStringList fromBuild = platform::dataSearchPathFor(home, testProgramFolder());
    ASSERT_GE(fromBuild.size(), 2);
    EXPECT_EQ(fromBuild.at(0), slash(home));
    EXPECT_TRUE(fromBuild.contains(source)) << fromBuild.join(u' ').toStdString();

    struct Case {
        const char* name;
        const Installation& installation;
    };
    const Case cases[] = {{"unpacked outside the build tree", unpacked},
                          {"staged inside the build tree", stage}};
    for (const Case& c : cases) {
        EXPECT_FALSE(platform::runsFromBuildTree(q(c.installation.bin))) << c.name;
        EXPECT_EQ(platform::dataSearchPathFor(home, q(c.installation.bin)),
                  (QStringList{slash(home), slash(q(c.installation.data))}))
            << c.name;
    }
}
