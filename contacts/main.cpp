/*
 * Runs the contacts program under the platform's runner and returns its exit code.
 */
#include "contacts/commands/program.h"
#include "platform/program.h"

int main(int argc, char** argv) { return platform::run_main(argc, argv, contacts::run_telvinor); }
