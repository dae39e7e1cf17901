// The command line: global options, and each command's options by its table.

#include "cli/options.h"

#include "cli/context.h"
#include "common/dates.h"
#include "common/text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>

namespace primitiva::cli {

namespace {

QString qtext(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string stdText(const QString& text)
{
    return text.toStdString();
}

QStringList toQt(const Arguments& args)
{
    // parse() treats the first list entry as the program's name, so a fixed name is put first and
    // the user's first word is kept.
    QStringList list;
    // QCommandLineParser skips the first word, the program's name.
    list.append(QStringLiteral("primitiva-cli"));
    for (const std::string& arg : args)
        list.append(qtext(arg));
    return list;
}

QCommandLineOption helpOption()
{
    return QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
}

// A single dash starts a long option too ("-seed" is "--seed"), so that no word falls apart
// into one-letter options.
void prepare(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

// The option as the user wrote it, for an option the table does not know.
std::string writtenOption(const Arguments& args, const QString& name)
{
    // The raw words are searched for "-name" or "--name", cut at any "=", so the message shows the
    // dashes the user typed. When no word matches, the message falls back to "--name".
    const std::string n = stdText(name);
    for (const std::string& arg : args) {
        const std::string written = arg.substr(0, arg.find('='));
        if (written == "-" + n || written == "--" + n)
            return written;
    }
    return "--" + n;
}

// Turns a parse failure into a usage error: an unknown option by its written form, every
// other failure (a missing value, a value given to a switch) in the parser's own words,
// which name the option.
[[noreturn]] void failParse(const QCommandLineParser& parser, const Arguments& args,
                            const std::string& prefix)
{
    // Only the first unknown option is named, even when there are several.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        throw UsageError(prefix + "unknown option " + writtenOption(args, unknown.front()));
    throw UsageError(prefix + stdText(parser.errorText()));
}

} // namespace

bool CommandLine::isSet(const std::string& name) const
{
    // True for any occurrence, whether the option is a switch or takes a value.
    return std::any_of(m_values.begin(), m_values.end(),
                       [&](const auto& item) { return item.first == name; });
}

std::optional<std::string> CommandLine::value(const std::string& name) const
{
    // The search runs backwards so that the last value given wins, as in "--from A --from B",
    // which gives B.
    for (auto it = m_values.rbegin(); it != m_values.rend(); ++it)
        if (it->first == name)
            return it->second;
    return std::nullopt;
}

std::optional<int> CommandLine::date(const std::string& name, const std::string& error) const
{
    const auto text = value(name);
    if (!text)
        return std::nullopt;
    // An absent option gives nothing without any check; a present value that does not parse as a
    // date throws the caller's message.
    const auto day = parseIsoDate(*text);
    if (!day)
        throw UsageError(error);
    return day;
}

std::vector<std::string> CommandLine::values(const std::string& name) const
{
    std::vector<std::string> result;
    for (const auto& [key, value] : m_values)
        if (key == name)
            result.push_back(value);
    return result;
}

CommandLine parseCommandLine(const CommandSyntax& syntax, const Arguments& args)
{
    QCommandLineParser parser;
    prepare(parser);
    parser.addOption(helpOption());
    // An option with an empty valueName is registered without a value name, which makes it a
    // switch for the parser.
    for (const OptionDef& option : syntax.options)
        parser.addOption(QCommandLineOption(qtext(option.name), qtext(option.help), qtext(option.valueName)));
    const std::string prefix = syntax.name + ": ";
    // failParse always throws, so the code below runs only after a successful parse.
    if (!parser.parse(toQt(args)))
        failParse(parser, args, prefix);

    CommandLine line;
    line.m_help = parser.isSet(QStringLiteral("help"));
    for (const OptionDef& option : syntax.options) {
        const QString name = qtext(option.name);
        if (!parser.isSet(name))
            continue;
        // A switch is stored once with an empty value, however often it was given.
        if (option.valueName.empty()) {
            line.m_values.emplace_back(option.name, std::string());
            continue;
        }
        // Every value of a repeated option is stored in order: value() returns the last one,
        // values() returns them all.
        for (const QString& value : parser.values(name))
            line.m_values.emplace_back(option.name, stdText(value));
    }
    for (const QString& word : parser.positionalArguments())
        line.m_arguments.push_back(stdText(word));
    // The surplus check is skipped when help is wanted, so "cmd --help extra" still shows help.
    // With maxArguments 1 and the words "a b", the error quotes "b", the first word past the
    // limit.
    if (!line.m_help && line.m_arguments.size() > syntax.maxArguments)
        throw UsageError(prefix + "unexpected argument " + quoteInput(line.m_arguments[syntax.maxArguments]));
    return line;
}

GlobalOptions parseGlobalOptions(const Arguments& args)
{
    QCommandLineParser parser;
    prepare(parser);
    // The command's name ends the global options: what follows is the command's.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption home(QStringLiteral("home"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption settings(QStringLiteral("settings"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption set(QStringLiteral("set"), QString(), QStringLiteral("NAME=VALUE"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption defaults(QStringLiteral("defaults"));
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({home, settings, set, json, defaults, version, helpOption()});
    if (!parser.parse(toQt(args)))
        failParse(parser, args, std::string());

    GlobalOptions options;
    // An option that is not given comes back from the parser as an empty string, so home and
    // settingsFile are then empty.
    options.home = stdText(parser.value(home));
    options.settingsFile = stdText(parser.value(settings));
    for (const QString& assignment : parser.values(set))
        options.assignments.push_back(stdText(assignment));
    options.json = parser.isSet(json);
    options.defaults = parser.isSet(defaults);
    options.version = parser.isSet(version);
    options.help = parser.isSet(QStringLiteral("help"));
    const QStringList words = parser.positionalArguments();
    // The first word is the command and the rest are its arguments; with no words, command stays
    // empty.
    if (!words.isEmpty()) {
        options.command = stdText(words.front());
        for (qsizetype i = 1; i < words.size(); ++i)
            options.commandArguments.push_back(stdText(words[i]));
    }
    return options;
}

std::string commandHelp(const CommandSyntax& syntax)
{
    std::string text = "Usage: primitiva-cli [global options] " + syntax.name;
    if (!syntax.synopsis.empty())
        text += " " + syntax.synopsis;
    text += "\n\n" + syntax.summary + "\n";
    if (!syntax.arguments.empty())
        text += "\n" + syntax.arguments + "\n";

    std::vector<std::pair<std::string, std::string>> rows;
    for (const OptionDef& option : syntax.options)
        rows.emplace_back("--" + option.name + (option.valueName.empty() ? "" : " " + option.valueName),
                          option.help);
    rows.emplace_back("--help", "this help");
    // The left column is padded to its widest entry plus two spaces: with "--sheet FILE" (12
    // characters), "--help" (6 characters) is followed by 8 spaces.
    std::size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    text += "\nOptions:\n";
    for (const auto& [left, help] : rows)
        text += "  " + left + std::string(width - left.size() + 2, ' ') + help + "\n";
    // The note on how to give values appears only when at least one option takes a value.
    if (std::any_of(syntax.options.begin(), syntax.options.end(),
                    [](const OptionDef& option) { return !option.valueName.empty(); }))
        text += "\nAn option's value follows it as the next argument or after \"=\" (--name=VALUE).\n";
    return text;
}

} // namespace primitiva::cli
