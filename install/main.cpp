/*
 * Runs the installer under platform::run_main, whose result becomes the exit code.
 */
#include "platform/program.h"

#include "install/program.h"

int main(int argc, char** argv) { return platform::run_main(argc, argv, install::run_installer); }
