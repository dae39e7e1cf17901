#pragma once

#include <stdexcept>
#include <string>

namespace primitiva {

// Base of every error the program raises on purpose. what() is a text the user can read;
// the window shows it in a message box, the command-line tool prints it on stderr.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text) : std::runtime_error(text) {}
};

// A file operation failed; the text carries the system's own error description.
class IoError : public Error {
public:
    using Error::Error;
};

// Input from outside (a file line, a command-line value, a typed text) is not of the
// expected form.
class FormatError : public Error {
public:
    using Error::Error;
};

// The user stopped the operation, or the window is closing: not a failure to report.
class OperationStopped : public Error {
public:
    using Error::Error;
};

} // namespace primitiva
