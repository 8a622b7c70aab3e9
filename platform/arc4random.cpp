// The C++ run-time, which the delivered programs have linked in, refers to arc4random for
// std::random_device. glibc has it only from 2.36 on; given here, from getrandom (glibc 2.25), it
// lets the programs run on glibc 2.35 as well. None of them draws a random number this way.

#include <sys/random.h>

#include <cstdint>
#include <cstdlib>

extern "C" std::uint32_t arc4random() noexcept {
  std::uint32_t number = 0;
  while (getrandom(&number, sizeof number, 0) != static_cast<ssize_t>(sizeof number)) continue;
  return number;
}
