#pragma once

namespace primitiva::cli {

// The whole command-line tool: parses the arguments, runs the command and returns the exit
// status (0 success, 1 the operation failed, 2 usage error). A failed write to standard
// output makes any command fail.
int runCli(int argc, char* argv[]);

} // namespace primitiva::cli
