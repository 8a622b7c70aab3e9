#include "runtime/text/string_form.h"

#include <algorithm>

#include "runtime/text/bytes.h"

namespace runtime {
namespace {

void convert(std::span<char> field, StringForm from, StringForm to) {
  store_field_text(field, field_text({field.data(), field.size()}, from), to);
}

}  // namespace

std::string_view field_text(std::string_view field, StringForm form) {
  if (field.empty()) return {};
  ByteReader reader(field);
  return form == StringForm::Counted ? reader.counted_text(field.size())
                                     : reader.terminated_text(field.size() - 1);
}

void store_field_text(std::span<char> field, std::string_view text, StringForm form) {
  if (field.empty()) return;
  ByteWriter writer;
  if (form == StringForm::Counted) {
    writer.counted_text(text, field.size());
  } else {
    writer.terminated_text(text, field.size());
  }
  std::copy_n(writer.written().begin(), field.size(), field.begin());
}

void counted_to_zero_terminated(std::span<char> field) {
  convert(field, StringForm::Counted, StringForm::ZeroTerminated);
}

void zero_terminated_to_counted(std::span<char> field) {
  convert(field, StringForm::ZeroTerminated, StringForm::Counted);
}

std::string counted_to_c_string(std::string_view counted) {
  return std::string(field_text(counted, StringForm::Counted));
}

}  // namespace runtime
