// primitiva-cli: the headless companion of the window program.

#include "cli/cli.h"

int main(int argc, char* argv[])
{
    return primitiva::cli::runCli(argc, argv);
}
