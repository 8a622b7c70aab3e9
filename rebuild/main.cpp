/*
 * Hands the command line and `rebuild::run_program` to the platform's `run_main`.
 */
#include "platform/program.h"
#include "rebuild/program.h"

int main(int argc, char** argv) { return platform::run_main(argc, argv, rebuild::run_program); }
