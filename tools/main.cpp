#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "tools/compiler.h"

// This runs in the build, on host paths, so it has no use for the platform's drives and sharing.

int main(int argc, char** argv) {
  try {
    if (argc != 3) throw std::runtime_error("usage: compile_resource SOURCE OUTPUT");
    tools::write_product(argv[2], tools::compile(argv[1], tools::read_source(argv[1])));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
