// primitiva-cli: the headless companion of the window program.

#include "cli/cli.h"
#include "cli/context.h"
#include "cli/options.h"
#include "common/messages.h"
#include "common/messagetext.h"
#include "common/settingdefs.h"
#include "common/settingsstore.h"
#include "common/text.h"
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
#include <iostream>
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
    "                                a system of rows with a proven guarantee\n"
    "\n"
    "primitiva-cli COMMAND --help lists the options of one command. An option's value follows it\n"
    "as the next argument or after \"=\" (--home DIR or --home=DIR).\n";

using CommandFunction = int (*)(Context&, const CommandLine&);

struct Command {
    CommandSpec spec;
    CommandFunction run;
};

OptionSpec sheetOption()
{
    return {"sheet", "FILE", "the tip sheet from the tip file FILE instead of the stored tip fields"};
}

// Every command with its options: the one table the parser, the help and the dispatch read.
const std::vector<Command>& commands()
{
    static const std::vector<Command> table = {
        {{.name = "draws", .summary = "Prints every draw of the draw file."}, cmdDraws},
        {{.name = "show",
          .synopsis = "[--steps SEQ]",
          .summary = "Shows the draw at the end date (DateTimePicker1), then steps through the draws.",
          .options = {{"steps", "SEQ", "one step per letter: p the previous draw, n the next"}}},
         cmdShow},
        {{.name = "import",
          .synopsis = "FILE",
          .summary = "Merges the draws of a results file (CSV) into the draw file.",
          .maxArguments = 1,
          .arguments = "FILE is the results file: date, six numbers, complementario, reintegro per line."},
         cmdImport},
        {{.name = "stats",
          .synopsis = "KIND [--sheet FILE]",
          .summary = "Prints a statistic as the diagram shows it.",
          .options = {{"sheet", "FILE",
                       "the sheet of the statistic \"tips\" (default: the stored tip fields)"}},
          .maxArguments = 1,
          .arguments = "KIND is one of frequency, overdue, reintegro, reintegro-overdue, pairs, triples,\n"
                       "quadruples, rowsum, primes, odd, even, tips."},
         cmdStats},
        {{.name = "fairness",
          .synopsis = "KIND",
          .summary = "Compares a diagram with a fair draw: expected values, ranges, verdict.",
          .maxArguments = 1,
          .arguments = "KIND is one of frequency, overdue, reintegro, reintegro-overdue, pairs, triples,\n"
                       "quadruples, rowsum, primes, odd, even."},
         cmdFairness},
        {{.name = "check",
          .synopsis = "[--sheet FILE]",
          .summary = "Checks the sheet against the draw at the end date.",
          .options = {sheetOption()}},
         cmdCheck},
        {{.name = "tips",
          .synopsis = "[--seed N] [--sheet FILE] [--lock LIST] [--weights FILE] [--out FILE]",
          .summary = "Computes a tip sheet as the window's \"Tipps berechnen\" does.",
          .options =
              {{"seed", "N", "seed the random source with N, as the lucky number does (default: the clock)"},
               sheetOption(),
               {"lock", "LIST", "lock the rows of LIST, for example 2,5"},
               {"weights", "FILE", "end the list window with \"Rechnen\" after loading the weight list FILE"},
               {"out", "FILE", "also write the sheet to the tip file FILE"}}},
         cmdTips},
        {{.name = "search",
          .synopsis = "--min M [--sheet FILE]",
          .summary = "Searches the history for the sheet's rows, every question answered Yes.",
          .options = {{"min", "M", "the fewest hits a row needs (required)"}, sheetOption()}},
         cmdSearch},
        {{.name = "analyse",
          .synopsis = "params [--seed N] | repeats [--threshold T]",
          .summary = "Back-tests the generator (params) or compares the draws with earlier ones (repeats).",
          .options = {{"seed", "N", "params: the lucky number (default: the current seed)"},
                      {"threshold", "T", "repeats: the fewest hits that count (default 6)"}},
          .maxArguments = 1},
         cmdAnalyse},
        {{.name = "update",
          .synopsis = "[--rebuild DATE | --prizes FROM]",
          .summary = "Fetches new draws from the draw-data server or the results feed.",
          .options = {{"rebuild", "DATE", "rebuild the history from DATE (YYYY-MM-DD) without asking"},
                      {"prizes", "FROM",
                       "fetch the prize tables of the stored draws from FROM (YYYY-MM-DD) on"}}},
         cmdUpdate},
        {{.name = "prizes",
          .synopsis = "[DATE]",
          .summary = "Prints the stored prize table of the draw on DATE (default: the latest draw).",
          .maxArguments = 1},
         cmdPrizes},
        {{.name = "balance",
          .synopsis = "[--sheet FILE] [--from DATE] [--to DATE] [--price P]",
          .summary = "Prints what the sheet's bets won and cost.",
          .options = {sheetOption(),
                      {"from", "DATE", "the first day (default: DateTimePicker2)"},
                      {"to", "DATE", "the last day (default: the end date)"},
                      {"price", "P", "the price of one bet, such as 1.00 or 1,00 (default: Einsatz)"}}},
         cmdBalance},
        {{.name = "odds",
          .synopsis = "[--sheet FILE]",
          .summary = "Prints the sheet's exact chances per draw and its expected return.",
          .options = {sheetOption()}},
         cmdOdds},
        {{.name = "slip",
          .synopsis = "[--sheet FILE] [--days sat|wed|both|none] [--pdf FILE] [--picture]",
          .summary = "Lays out the slip as the print job does.",
          .options = {sheetOption(),
                      {"days", "DAYS",
                       "the ticked draw days: sat, wed, both or none (default: the print job's rule)"},
                      {"pdf", "FILE", "render the report page to the PDF file FILE"},
                      {"picture", "", "include the slip picture"}}},
         cmdSlip},
        {{.name = "wheel",
          .synopsis =
              "N1,N2,... --guarantee T/M [--rows R] [--moves N] [--seconds S] [--seed N] [--out FILE]",
          .summary = "Searches a system of rows of six of the given numbers with a guarantee.",
          .options = {{"guarantee", "T/M", "every M of the numbers meet some row in at least T (required)"},
                      {"rows", "R", "at most R rows (1 to 500, default 12)"},
                      {"moves", "N", "the search's move budget (default 2000000)"},
                      {"seconds", "S", "the time cap in seconds (default 2)"},
                      {"seed", "N", "the search's seed"},
                      {"out", "FILE", "also write the rows to the tip file FILE (at most 12 rows)"}},
          .maxArguments = 1,
          .arguments = "N1,N2,... are 7 to 30 different numbers from 1 to 49, separated by commas."},
         cmdWheel},
    };
    return table;
}

const Command* findCommand(const std::string& name)
{
    for (const Command& command : commands())
        if (command.spec.name == name)
            return &command;
    return nullptr;
}

int run(const Arguments& argv)
{
    const GlobalOptions global = parseGlobalOptions(argv);
    if (global.help) {
        std::cout << kUsage;
        return 0;
    }
    if (global.version) {
        std::cout << "primitiva-cli " << PRIMITIVA_VERSION << '\n';
        return 0;
    }
    if (!global.command)
        throw UsageError("no command given (see --help)");
    const Command* command = findCommand(*global.command);
    if (!command)
        throw UsageError("unknown command " + quoteInput(*global.command) + " (see --help)");
    // The command's own arguments are read before anything is loaded: a usage error or its
    // help needs no settings.
    const CommandLine line = parseCommandLine(command->spec, global.commandArguments);
    if (line.helpWanted()) {
        std::cout << commandHelp(command->spec);
        return 0;
    }

    if (global.defaults && !global.settingsFile.empty())
        throw UsageError("--defaults and --settings exclude each other");
    const double today = platform::toDayNumber(QDate::currentDate());
    // The settings as the window loads them: the user's store, the given file, or none.
    SettingMap settings;
    if (global.defaults) {
        MemorySettingsStore empty;
        settings = loadSettings(empty, today);
    } else if (!global.settingsFile.empty()) {
        if (!QFileInfo(QString::fromStdString(global.settingsFile)).isFile())
            throw IoError(messageText(Msg::CannotOpen, {global.settingsFile, std::strerror(ENOENT)}));
        platform::QtSettingsStore store(QString::fromStdString(global.settingsFile));
        store.checkReadable();
        settings = loadSettings(store, today);
    } else {
        platform::QtSettingsStore store;
        store.checkReadable();
        settings = loadSettings(store, today);
    }
    Context context{{}, settings, today, global.json, std::cout, std::cerr};
    context.today = today;
    for (const auto& assignment : global.assignments) {
        std::pair<std::string, SettingValue> parsed;
        try {
            parsed = parseSettingAssignment(assignment, {setting::kEndDate});
        } catch (const FormatError& e) {
            throw UsageError(std::string("--set: ") + e.what());
        }
        const auto& [key, value] = parsed;
        if (key == setting::kEndDate)
            context.endDate = std::get<double>(value);
        else
            context.settings[key] = value;
    }
    if (global.home.empty()) {
        context.home = platform::homeDirectory().toStdString();
    } else {
        context.home = global.home;
        if (context.home.back() != '/')
            context.home += '/';
    }
    // Error texts in the stored language; without a table they stay in the built-in English.
    try {
        setMessageLanguage(messageTable(context));
    } catch (const Error&) {
    }
    return command->run(context, line);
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
    const bool pdf = std::any_of(argv + 1, argv + argc, [](const char* a) {
        return std::strcmp(a, "--pdf") == 0 || std::strncmp(a, "--pdf=", 6) == 0;
    });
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
