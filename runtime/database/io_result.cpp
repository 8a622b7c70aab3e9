/*
 * Turns result codes into texts and has the compiler check that platform failures keep their
 * numbers on the way through `io_result_of`. The texts come from whatever table the caller hands
 * to `find_result_text`; `application_result_texts` supplies one such table. All data is constant,
 * so calls need no set-up and no order.
 */
#include "runtime/database/io_result.h"

#include <algorithm>

namespace runtime {
namespace {

using enum IoResult;

constexpr bool keeps_dos_number(platform::DosError error) {
  return static_cast<int>(io_result_of(error)) == static_cast<int>(error);
}

namespace dos {
using enum platform::DosError;

// Every `DosError`, so that the compiler sees each keep its number in the engine.
constexpr platform::DosError kErrors[] = {
    None,          FileNotFound,    PathNotFound,  TooManyOpenFiles, AccessDenied,
    InvalidHandle, NotEnoughMemory, InvalidFormat, InvalidDrive,     NotSameDrive,
    ReadFault,     WriteFault,      FileTooLarge,
};
// The two enums share names such as `None`, so those of `DosError` are brought into a namespace of
// their own, where they hide the `IoResult` ones. Only listed errors are checked: a new one needs
// an entry above as well as its case in `io_result_of`.
static_assert(std::ranges::all_of(kErrors, keeps_dos_number));
}  // namespace dos

// `None` and `InvalidFormat` have no entry, so looking up code 11 here yields the caller's
// `otherwise`. The search is linear, so entries may stand in any order.
constexpr IoResultText kApplicationTexts[] = {
    {InvalidFunction, "Invalid DOS function code"},
    {FileNotFound, "File not found"},
    {PathNotFound, "Path not found"},
    {TooManyOpenFiles, "Too many open files"},
    {AccessDenied, "File access denied"},
    {InvalidHandle, "Invalid file handle"},
    {NotEnoughMemory, "Not enough memory"},
    {InvalidAccessCode, "Invalid file access code"},
    {InvalidDrive, "Invalid drive number"},
    {RemovingCurrentDirectory, "Cannot remove current directory"},
    {NotSameDrive, "Cannot rename across drives"},
    {ReadError, "Disk read error"},
    {WriteError, "Disk write error"},
    {FileNotAssigned, "File not assigned"},
    {FileNotOpen, "File not open"},
    {NotOpenForInput, "File not open for input"},
    {NotOpenForOutput, "File not open for output"},
    {InvalidNumber, "Invalid numeric format"},
    {DivisionByZero, "Division by zero"},
    {RangeError, "Range check error"},
    {StackOverflow, "Stack overflow error"},
    {HeapOverflow, "Heap overflow error"},
    {InvalidPointer, "Invalid pointer operation"},
    {RecordTooLong, "Record size is greater than max record size"},
    {RecordTooShort, "Record size is too small"},
    {KeyTooLong, "Key length is greater than max key length"},
    {RecordLengthDiffers, "Data File created with different record size"},
    {PageSizeDiffers, "Index File created with different key or page size"},
    {NoMemoryForPages, "Not enough memory for page stack"},
    {StatusRecordAltered, "Illegal attempt to alter STATUS record"},
};

}  // namespace

// The result is a view of the table's text or of `otherwise`, not a copy: what it refers to must
// outlive it.
std::string_view find_result_text(std::span<const IoResultText> table, IoResult code,
                                  std::string_view otherwise) {
  const auto found = std::ranges::find(table, code, &IoResultText::code);
  return found == table.end() ? otherwise : found->text;
}

std::span<const IoResultText> application_result_texts() { return kApplicationTexts; }

}  // namespace runtime
