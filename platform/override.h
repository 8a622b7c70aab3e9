#pragma once

#include <type_traits>
#include <utility>

namespace platform {

/// Gives a setting a value until the end of the scope, however the scope is left:
///
///     const Override no_saver(screen_saver().delay, 0);
template <class Value>
class [[nodiscard]] Override {
 public:
  Override(Value& setting, std::type_identity_t<Value> value)
      : setting_(setting), former_(std::exchange(setting, std::move(value))) {}
  Override(const Override&) = delete;
  Override& operator=(const Override&) = delete;
  ~Override() { setting_ = std::move(former_); }

 private:
  Value& setting_;
  Value former_;
};

}  // namespace platform
