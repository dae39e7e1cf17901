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

// The head of the global help. `usage()` appends one line per command after it, then `kUsageEnd`.
const char* const kUsageStart =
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
    "Commands:\n";

const char* const kUsageEnd =
    "\n"
    "primitiva-cli COMMAND --help lists the options of one command. An option's value follows it\n"
    "as the next argument or after \"=\" (--home DIR or --home=DIR).\n";

using CommandFunction = int (*)(Context&, const CommandLine&);

// Pairs a command's syntax, used by the parser and the help, with the function that runs it.
struct Command {
    CommandSyntax syntax;
    CommandFunction run;
};

// Shared by the commands whose `--sheet` option carries the generic wording. `stats` words its own
// variant.
OptionDef sheetOption()
{
    return {"sheet", "FILE", "the tip sheet from the tip file FILE instead of the stored tip fields"};
}

// Every command with its options: the one table the parser, the help and the dispatch read.
const std::vector<Command>& commands()
{
    // Built once, on the first call. Its order is the order of the help listing, and `findCommand`
    // returns the first entry with a matching name.
    static const std::vector<Command> table = {
        {{.name = "draws", .summary = "every draw of the draw file"}, cmdDraws},
        {{.name = "show",
          .synopsis = "[--steps SEQ]",
          .summary = "the draw at the end date, then steps p/n",
          .options = {{"steps", "SEQ", "one step per letter: p the previous draw, n the next"}}},
         cmdShow},
        {{.name = "import",
          .synopsis = "FILE",
          .summary = "merge a results file (CSV) into the draw file",
          .maxArguments = 1,
          .arguments = "FILE is the results file: date, six numbers, complementario, reintegro per line."},
         cmdImport},
        {{.name = "stats",
          .synopsis = "KIND [--sheet FILE]",
          .summary = "a statistic as its diagram shows it",
          .options = {{"sheet", "FILE",
                       "the sheet of the statistic \"tips\" (default: the stored tip fields)"}},
          .maxArguments = 1,
          .arguments = "KIND is one of frequency, overdue, reintegro, reintegro-overdue, pairs, triples,\n"
                       "quadruples, rowsum, primes, odd, even, tips."},
         cmdStats},
        {{.name = "fairness",
          .synopsis = "KIND",
          .summary = "a diagram against a fair draw: expected values, ranges, verdict",
          .maxArguments = 1,
          .arguments = "KIND is one of frequency, overdue, reintegro, reintegro-overdue, pairs, triples,\n"
                       "quadruples, rowsum, primes, odd, even."},
         cmdFairness},
        {{.name = "check",
          .synopsis = "[--sheet FILE]",
          .summary = "check the sheet against the shown draw",
          .options = {sheetOption()}},
         cmdCheck},
        {{.name = "tips",
          .synopsis = "[--seed N] [--sheet FILE] [--lock LIST] [--weights FILE] [--out FILE]",
          .summary = "compute a tip sheet",
          .options =
              {{"seed", "N", "seed the random source with N, as the lucky number does (default: the clock)"},
               sheetOption(),
               {"lock", "LIST", "lock the rows of LIST, for example 2,5"},
               {"weights", "FILE", "end the list window with \"Rechnen\" after loading the weight list FILE"},
               {"out", "FILE", "also write the sheet to the tip file FILE"}}},
         cmdTips},
        {{.name = "search",
          .synopsis = "--min M [--sheet FILE]",
          .summary = "search the sheet's rows in the history",
          .options = {{"min", "M", "the fewest hits a row needs (required)"}, sheetOption()}},
         cmdSearch},
        {{.name = "analyse",
          .synopsis = "params [--seed N] | repeats [--threshold T]",
          .summary = "back-test the generator / compare draws",
          .options = {{"seed", "N", "params: the lucky number (default: the current seed)"},
                      {"threshold", "T", "repeats: the fewest hits that count (default 6)"}},
          .maxArguments = 1,
          .arguments = "params runs the parameter analysis, repeats the draw-repeat analysis."},
         cmdAnalyse},
        {{.name = "update",
          .synopsis = "[--rebuild DATE | --prizes FROM]",
          .summary = "fetch new draws (draw-data server or results feed)",
          .options = {{"rebuild", "DATE", "rebuild the history from DATE (YYYY-MM-DD) without asking"},
                      {"prizes", "FROM",
                       "fetch the prize tables of the stored draws from FROM (YYYY-MM-DD) on"}}},
         cmdUpdate},
        {{.name = "prizes",
          .synopsis = "[DATE]",
          .summary = "the stored prize table of a draw",
          .maxArguments = 1,
          .arguments = "DATE is the draw's date as YYYY-MM-DD; default: the latest draw."},
         cmdPrizes},
        {{.name = "balance",
          .synopsis = "[--sheet FILE] [--from DATE] [--to DATE] [--price P]",
          .summary = "what the sheet's bets won and cost",
          .options = {sheetOption(),
                      {"from", "DATE", "the first day (default: DateTimePicker2)"},
                      {"to", "DATE", "the last day (default: the end date)"},
                      {"price", "P", "the price of one bet, such as 1.00 or 1,00 (default: Einsatz)"}}},
         cmdBalance},
        {{.name = "odds",
          .synopsis = "[--sheet FILE]",
          .summary = "the sheet's exact chances per draw and its expected return",
          .options = {sheetOption()}},
         cmdOdds},
        {{.name = "slip",
          .synopsis = "[--sheet FILE] [--days sat|wed|both|none] [--pdf FILE] [--picture]",
          .summary = "lay out the slip",
          .options = {sheetOption(),
                      {"days", "DAYS",
                       "the ticked draw days: sat, wed, both or none (default: the print job's rule)"},
                      {"pdf", "FILE", "render the report page to the PDF file FILE"},
                      {"picture", "", "include the slip picture"}}},
         cmdSlip},
        {{.name = "wheel",
          .synopsis =
              "N1,N2,... --guarantee T/M [--rows R] [--moves N] [--seconds S] [--seed N] [--out FILE]",
          .summary = "a system of rows with a proven guarantee",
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

// The global help: the global options, then every command with its arguments and what it does.
std::string usage()
{
    // The left part is padded so that every summary starts at column 32. "  draws" has 7
    // characters and gets 25 spaces. A left part of 32 or more characters, such as the one for
    // `tips`, puts the summary on the next line, indented 32 spaces.
    constexpr std::size_t kSummaryColumn = 32;
    std::string text = kUsageStart;
    for (const Command& command : commands()) {
        std::string left = "  " + command.syntax.name;
        if (!command.syntax.synopsis.empty())
            left += " " + command.syntax.synopsis;
        text += left;
        if (left.size() < kSummaryColumn)
            text += std::string(kSummaryColumn - left.size(), ' ');
        else
            text += "\n" + std::string(kSummaryColumn, ' ');
        text += command.syntax.summary + "\n";
    }
    return text + kUsageEnd;
}

const Command* findCommand(const std::string& name)
{
    for (const Command& command : commands())
        if (command.syntax.name == name)
            return &command;
    return nullptr;
}

// Runs the steps in a fixed order. Global options come first, then the help or version output,
// command lookup and the command's own options. Settings, `--set` overrides, the home directory
// and the message language follow, and the command runs last.
int run(const Arguments& argv)
{
    const GlobalOptions global = parseGlobalOptions(argv);
    if (global.help) {
        std::cout << usage();
        return 0;
    }
    if (global.version) {
        std::cout << "primitiva-cli " << PRIMITIVA_VERSION << '\n';
        return 0;
    }
    // Giving no command is a usage error even when other global options are present.
    if (!global.command)
        throw UsageError("no command given (see --help)");
    const Command* command = findCommand(*global.command);
    if (!command)
        throw UsageError("unknown command " + quoteInput(*global.command) + " (see --help)");
    // The command's own arguments are read before anything is loaded: a usage error or its
    // help needs no settings.
    const CommandLine line = parseCommandLine(command->syntax, global.commandArguments);
    // Command help is printed before the `--defaults`/`--settings` check, so `COMMAND --help`
    // never fails on that conflict.
    if (line.helpWanted()) {
        std::cout << commandHelp(command->syntax);
        return 0;
    }

    if (global.defaults && !global.settingsFile.empty())
        throw UsageError("--defaults and --settings exclude each other");
    const double today = platform::toDayNumber(QDate::currentDate());
    // The settings as the window loads them: the user's store, the given file, or none.
    SettingMap settings;
    // An empty memory store makes `loadSettings` give every setting its default, computed relative
    // to today.
    if (global.defaults) {
        MemorySettingsStore empty;
        settings = loadSettings(empty, today);
    } else if (!global.settingsFile.empty()) {
        // A missing settings file is reported as `CannotOpen` with the system text for ENOENT.
        // `checkReadable` then covers an existing file that cannot be read.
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
    // Assignments are applied in order, so a later `--set` for the same name wins over an earlier
    // one.
    for (const auto& assignment : global.assignments) {
        std::pair<std::string, SettingValue> parsed;
        try {
            // The end date is accepted as an extra name. It goes to `context.endDate` rather than
            // into the settings map.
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
        // The slash is appended so that file names can be concatenated onto the home path.
        // `back()` is valid here because the empty case took the other branch.
        if (context.home.back() != '/')
            context.home += '/';
    }
    // Error texts in the stored language; without a table they stay in the built-in English.
    try {
        // Only `Error` is swallowed. Any other exception from loading the table still reaches
        // `runCli`.
        setMessageLanguage(messageTable(context));
    } catch (const Error&) {
    }
    // The command's return value becomes the exit status, unless the output check in `runCli`
    // overrides it.
    return command->run(context, line);
}

} // namespace

// Whatever went to standard output must have arrived: a full disk or a closed pipe is a
// failure, not a success.
bool standardOutputWritten()
{
    // The C++ stream is flushed first, then stdio. An error flag at either level counts as a
    // failed write.
    std::cout.flush();
    return std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout);
}

int runCli(int argc, char* argv[])
{
    // The tool shows no window, but the fonts of a PDF page ("slip --pdf") need a graphical
    // application; that one runs on the offscreen platform unless another is chosen.
    const bool pdf = std::any_of(argv + 1, argv + argc, [](const char* a) {
        // Both "--pdf FILE" and "--pdf=FILE" are matched, anywhere in the argument list, before
        // any parsing.
        return std::strcmp(a, "--pdf") == 0 || std::strncmp(a, "--pdf=", 6) == 0;
    });
    // The offscreen platform is set only when the environment chooses none, so a platform the user
    // has set stays in force.
    if (pdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object must exist before any Qt call in `run`. The graphical variant is
    // created only when PDF fonts are needed.
    const std::unique_ptr<QCoreApplication> app =
        pdf ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    // These names are set before `run`, so every piece of code it calls sees them. The dialogs
    // also use the application name as their title.
    QCoreApplication::setApplicationName(QStringLiteral("Korvanes Lotto"));
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    Arguments args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    // `UsageError` is caught first, which gives it status 2 and the program-name prefix. Any other
    // `std::exception` prints just its text and gives status 1.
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
    // The check runs even after an error, so a failed write turns status 0 or 2 into 1.
    if (!standardOutputWritten()) {
        // `errno` can be zero when only the stream state failed. EIO is reported in that case.
        std::cerr << "primitiva-cli: cannot write the standard output: " << std::strerror(errno ? errno : EIO)
                  << '\n';
        return 1;
    }
    return status;
}

} // namespace primitiva::cli
