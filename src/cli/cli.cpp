// primitiva-cli: the headless companion of the window program.

#include "cli/cli.h"
#include "cli/context.h"
#include "common/settingdefs.h"
#include "common/settingsstore.h"
#include "common/text.h"
#include "common/messages.h"
#include "common/messagetext.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"
#include "platform/qtsettingsstore.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>

namespace primitiva::cli {

namespace {

const char* const kUsage =
    "Usage: primitiva-cli [global options] COMMAND [command options]\n"
    "\n"
    "Global options:\n"
    "  --home DIR          the data directory (draw file \"primitiva.dat\", \"land/\", ...)\n"
    "  --defaults          start every setting at its first-start default\n"
    "  --settings FILE     read the settings from FILE\n"
    "  --set NAME=VALUE    override one setting for this call (repeatable)\n"
    "  --json              print one JSON document instead of text\n"
    "  --help, --version\n"
    "\n"
    "Commands:\n"
    "  draws                         every draw of the draw file\n"
    "  show [--steps SEQ]            the draw at the end date, then steps p/n\n"
    "  import FILE                   merge a results file (CSV) into the draw file\n"
    "  stats KIND [--sheet FILE]     statistics\n"
    "  fairness KIND                 a diagram against a fair draw: expected values, ranges, verdict\n"
    "  check [--sheet FILE]          check the sheet against the shown draw\n"
    "  tips [--seed N] [...]         compute a tip sheet\n"
    "  search --min M [--sheet FILE] search the sheet's rows in the history\n"
    "  analyse params|repeats [...]  back-test the generator / compare draws\n"
    "  update [--rebuild DATE | --prizes FROM]\n"
    "                                fetch new draws (draw-data server or results feed)\n"
    "  prizes [DATE]                 the stored prize table of a draw\n"
    "  balance [--sheet FILE] [--from DATE] [--to DATE] [--price P]\n"
    "                                what the sheet's bets won and cost\n"
    "  odds [--sheet FILE]           the sheet's exact chances per draw and its expected return\n"
    "  slip [...]                    lay out the slip\n"
    "  wheel N1,N2,... --guarantee T/M [--rows R] [--moves N] [--seconds S] [--seed N] [--out FILE]\n"
    "                                a system of rows with a proven guarantee\n";

using Command = std::function<int(Context&, const Arguments&)>;

const std::map<std::string, Command>& commands()
{
    static const std::map<std::string, Command> table = {
        {"draws", cmdDraws},       {"show", cmdShow}, {"import", cmdImport}, {"check", cmdCheck},
        {"stats", cmdStats},       {"tips", cmdTips}, {"search", cmdSearch}, {"analyse", cmdAnalyse},
        {"update", cmdUpdate},     {"slip", cmdSlip}, {"prizes", cmdPrizes}, {"balance", cmdBalance},
        {"fairness", cmdFairness}, {"odds", cmdOdds}, {"wheel", cmdWheel},
    };
    return table;
}

int run(const Arguments& argv)
{
    std::string home;
    std::string settingsFile;
    bool json = false;
    bool defaults = false;
    std::vector<std::string> assignments;
    std::size_t i = 0;
    for (; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (a == "--version") {
            std::cout << "primitiva-cli " << PRIMITIVA_VERSION << '\n';
            return 0;
        }
        if (a == "--json") {
            json = true;
        } else if (a == "--defaults") {
            defaults = true;
        } else if (a == "--home" || a == "--set" || a == "--settings") {
            if (i + 1 >= argv.size())
                throw UsageError(a + " needs a value");
            const std::string& value = argv[++i];
            if (a == "--home")
                home = value;
            else if (a == "--set")
                assignments.push_back(value);
            else
                settingsFile = value;
        } else if (a.rfind("--", 0) == 0) {
            throw UsageError("unknown option " + a);
        } else {
            break;
        }
    }
    if (i >= argv.size())
        throw UsageError("no command given (see --help)");
    const std::string name = argv[i];
    const Arguments args(argv.begin() + static_cast<long>(i) + 1, argv.end());

    const auto found = commands().find(name);
    if (found == commands().end())
        throw UsageError("unknown command " + quoteInput(name) + " (see --help)");

    if (defaults && !settingsFile.empty())
        throw UsageError("--defaults and --settings exclude each other");
    const double today = platform::toDayNumber(QDate::currentDate());
    // The settings as the window loads them: the user's store, the given file, or none.
    SettingMap settings;
    if (defaults) {
        MemorySettingsStore empty;
        settings = loadSettings(empty, today);
    } else if (!settingsFile.empty()) {
        if (!QFileInfo(QString::fromStdString(settingsFile)).isFile())
            throw IoError(messageText(Msg::CannotOpen, {settingsFile, std::strerror(ENOENT)}));
        platform::QtSettingsStore store(QString::fromStdString(settingsFile));
        store.checkReadable();
        settings = loadSettings(store, today);
    } else {
        platform::QtSettingsStore store;
        store.checkReadable();
        settings = loadSettings(store, today);
    }
    Context context{{}, settings, today, json, std::cout, std::cerr};
    context.today = today;
    for (const auto& assignment : assignments) {
        std::pair<std::string, SettingValue> parsed;
        try {
            parsed = parseSettingAssignment(assignment, {"DateTimePicker1"});
        } catch (const FormatError& e) {
            throw UsageError(std::string("--set: ") + e.what());
        }
        const auto& [key, value] = parsed;
        if (key == "DateTimePicker1")
            context.endDate = std::get<double>(value);
        else
            context.settings[key] = value;
    }
    if (home.empty()) {
        context.home = platform::homeDirectory().toStdString();
    } else {
        context.home = home;
        if (context.home.back() != '/')
            context.home += '/';
    }
    // Error texts in the stored language; without a table they stay in the built-in English.
    try {
        setMessageLanguage(messageTable(context));
    } catch (const Error&) {
    }
    return found->second(context, args);
}

} // namespace

// Whatever went to standard output must have arrived: a full disk or a closed pipe is a
// failure, not a success.
bool standardOutputWritten()
{
    std::cout.flush();
    return std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout);
}

int runCli(int argc, char* argv[])
{
    // The tool shows no window, but the fonts of a PDF page ("slip --pdf") need a graphical
    // application; that one runs on the offscreen platform unless another is chosen.
    const bool pdf =
        std::any_of(argv + 1, argv + argc, [](const char* a) { return std::strcmp(a, "--pdf") == 0; });
    if (pdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        pdf ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Korvanes Lotto"));
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    Arguments args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    int status = 1;
    try {
        status = run(args);
    } catch (const UsageError& e) {
        std::cerr << "primitiva-cli: " << e.what() << '\n';
        status = 2;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        status = 1;
    }
    if (!standardOutputWritten()) {
        std::cerr << "primitiva-cli: cannot write the standard output: " << std::strerror(errno ? errno : EIO)
                  << '\n';
        return 1;
    }
    return status;
}

} // namespace primitiva::cli
