#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/bytes.h"

namespace test {

struct DbaseColumn {
  std::string name;
  std::uint8_t length = 0;
  char type = 'C';
};

/// A dBASE III file. `records` are their bytes, deletion marks included. `slack` bytes that look
/// like more descriptors stand between the end of the real ones and the end of the header.
inline std::string dbase_file(const std::vector<DbaseColumn>& columns, std::string_view records,
                              std::size_t slack = 0) {
  runtime::ByteWriter descriptors;
  std::uint16_t record_length = 1;
  for (const DbaseColumn& column : columns) {
    descriptors.terminated_text(column.name, 11)
        .u8(column.type)
        .zeros(4)
        .u8(column.length)
        .zeros(15);
    record_length += column.length;
  }
  descriptors.u8(0x0D).bytes(std::string(slack, 'C'));

  runtime::ByteWriter file;
  file.u8(3).zeros(3).u32(records.size() / record_length);
  file.u16(32 + descriptors.size()).u16(record_length).zeros(20);
  return file.bytes(descriptors.written()).bytes(records).written();
}

}  // namespace test
