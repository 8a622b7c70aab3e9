#pragma once

#include <filesystem>

namespace test::fuzz {

/// Random keys and damaged settings can name any path and any program. While this lives, no file
/// outside `home` can be opened or changed, and no program can be started at all.
class Confinement {
 public:
  explicit Confinement(const std::filesystem::path& home);
  ~Confinement();
  Confinement(const Confinement&) = delete;
  Confinement& operator=(const Confinement&) = delete;
};

}  // namespace test::fuzz
