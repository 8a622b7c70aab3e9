/*
 * Builds the NAME.DD1 and NAME.DD2 pair from the contacts dictionary. The one argument is a path
 * without an ending; make_definition walks the files that have a screen, gathers file and key
 * facts in a summary and field facts in a list, and writes both when the walk is done. An
 * exception from any of these steps reaches main, which prints its message and returns a failure
 * code to the build.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "contacts/data/indexes.h"
#include "tools/definition_files.h"
#include "tools/source.h"

// Describes TELVINOR's data files to XFERO, from the dictionary that TELVINOR itself is built with.

namespace {

using namespace contacts;

constexpr char kKeyWithDuplicates = 'D';
constexpr char kKeyForFind = 'F';
constexpr char kKeyForLinks = 'L';

char key_type(const IndexDefinition& index) {
  return index.unique ? transfer::kUniqueKey : kKeyWithDuplicates;
}

// Adds one file and raises the summary's maxima on the way, so these are final only after the last
// file.
void describe_file(FileId file, transfer::Definition& summary) {
  transfer::FileDefinition& described = summary.files.emplace_back();
  described.name = data_file_name(file);
  described.record_size = record_length(file);
  // 0 stands for a file that has no link to the contacts.
  described.link_back = is_linked(file) ? file_number(FileId::Contacts) : 0;
  summary.largest_record = std::max(summary.largest_record, static_cast<int>(record_length(file)));

  for (const IndexDefinition& index : indexes_of(file)) {
    const int length = static_cast<int>(index.key_length);
    // Index numbers begin at 1 and slots at 0, and at() throws for a number that has no slot.
    // Slots without an index keep their defaults. An index without a name is marked as one for
    // links, a named one as one for finding.
    described.keys.at(index.number - 1) = {
        .length = length,
        .first_segment_length = static_cast<int>(index.search_length()),
        .type = key_type(index),
        .use = index.name.empty() ? kKeyForLinks : kKeyForFind,
    };
    summary.most_keys = std::max(summary.most_keys, index.number);
    summary.longest_key = std::max(summary.longest_key, length);
  }
}

/// A field has room for one index: the first that it leads.
transfer::FieldDefinition describe_field(const Field& field) {
  // The cast carries the type's value over unchanged, so the two enumerations must agree on their
  // values. For a memo the width is its size() rather than the width member.
  transfer::FieldDefinition described{
      .file_number = file_number(field.file),
      .name = std::string(field.name),
      .kind = static_cast<transfer::FieldKind>(field.type),
      .picture = std::string(field.picture),
      .offset = field.offset,
      .width = field.is_memo() ? field.size() : field.width,
  };
  for (const IndexDefinition& index : indexes_of(field.file)) {
    if (index.search_field() != field) continue;
    // A field that leads no index never gets here and keeps the default index values.
    described.index_number = index.number;
    described.index_file = index_file_name(index.id);
    described.index_type = key_type(index);
    described.key_segment = 1;
    break;
  }
  return described;
}

void make_definition(const std::string& stem) {
  transfer::Definition summary{.form = runtime::StringForm::ZeroTerminated};
  std::vector<transfer::FieldDefinition> fields;
  for (const FileId file : kAllFiles) {
    // Skips the file for the summary and the field list alike, so that both describe the same
    // files.
    if (!has_screen(file)) continue;
    describe_file(file, summary);
    for (const Field& field : fields_of(file)) fields.push_back(describe_field(field));
  }
  std::filesystem::create_directories(std::filesystem::path(stem).parent_path());
  // The endings are added to the stem as text: `out/TEL` gives `out/TEL.DD1` and `out/TEL.DD2`.
  tools::write_product(stem + ".DD1", tools::summary_file(summary));
  tools::write_product(stem + ".DD2", tools::field_file(fields));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 2) throw std::runtime_error("usage: make_definition DIRECTORY/NAME");
    make_definition(argv[1]);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
