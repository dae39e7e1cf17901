#pragma once

#include <optional>
#include <string>
#include <vector>

namespace primitiva::cli {

// The command line of the tool: global options, a command, its arguments and options. Every
// command describes its options in one table; QCommandLineParser reads them, so that
// "--name VALUE" and "--name=VALUE" both work, a missing value is named as missing, and
// "COMMAND --help" lists the command's options.

using Arguments = std::vector<std::string>;

// One option: "--name VALUE" (or "--name=VALUE") when it has a value name, else a switch
// "--name".
struct OptionDef {
    std::string name;      // without the dashes
    std::string valueName; // as the help shows it ("FILE", "N"); empty for a switch
    std::string help;
};

// What a command takes: the words after its name (at most maxArguments of them) and its
// options.
struct CommandSyntax {
    std::string name = {};
    std::string synopsis = {}; // the arguments and options as the usage line shows them
    std::string summary = {};
    std::vector<OptionDef> options = {};
    std::size_t maxArguments = 0;
    std::string arguments = {}; // what the words after the name are, for the help; may be empty
};

// A command's arguments once read: the words that are no option, in order, and the options
// given (the last value counts when an option is given twice).
class CommandLine {
public:
    const Arguments& arguments() const { return m_arguments; }
    bool isSet(const std::string& name) const;
    // The option's last value; nothing when it is not given.
    std::optional<std::string> value(const std::string& name) const;
    // The option's date (YYYY-MM-DD); nothing when it is not given. Throws UsageError with
    // `error` when the value is no such date.
    std::optional<int> date(const std::string& name, const std::string& error) const;
    // Every value of a repeatable option, in order.
    std::vector<std::string> values(const std::string& name) const;
    // "--help" (or "-h") was given.
    bool helpWanted() const { return m_help; }

private:
    friend CommandLine parseCommandLine(const CommandSyntax& syntax, const Arguments& args);
    Arguments m_arguments;
    std::vector<std::pair<std::string, std::string>> m_values; // name, value; a switch has ""
    bool m_help = false;
};

// Reads a command's arguments by its table. Throws UsageError, prefixed with the command's
// name, for an unknown option, an option without its value, a value given to a switch, or
// more words than the command takes.
CommandLine parseCommandLine(const CommandSyntax& syntax, const Arguments& args);

// The global options and where the command starts.
struct GlobalOptions {
    std::string home;
    std::string settingsFile;
    std::vector<std::string> assignments; // --set NAME=VALUE, in order
    bool json = false;
    bool defaults = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> command; // nothing when no command is given
    Arguments commandArguments;         // everything after the command's name
};

// Reads the global options up to the command's name; everything after the name belongs to
// the command. Throws UsageError for an unknown option or one without its value.
GlobalOptions parseGlobalOptions(const Arguments& args);

// The help of one command: its usage line, what it does, its options.
std::string commandHelp(const CommandSyntax& syntax);

} // namespace primitiva::cli
