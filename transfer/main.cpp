/*
 * Passes the command line and run_xfero to platform::run_main, whose result becomes the exit code.
 */
#include "platform/program.h"
#include "transfer/menu/program.h"

int main(int argc, char** argv) { return platform::run_main(argc, argv, transfer::run_xfero); }
