#include <cstdlib>
#include <fstream>
#include <iostream>

#include "tools/compiler.h"

// This runs in the build, on host paths, so it has no use for the platform's drives and sharing.

namespace {

void write_product(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  file.close();
  if (!file) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 3) throw std::runtime_error("usage: compile_resource SOURCE OUTPUT");
    write_product(argv[2], tools::compile(argv[1], tools::read_source(argv[1])));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
