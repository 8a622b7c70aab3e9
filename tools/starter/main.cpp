/*
 * Builds a fresh category list file from a text source, as a command-line tool. `main` checks the
 * arguments and turns errors into a message and a failing exit code, `make_category_list` prepares
 * the directory and the table, and `add_categories` copies one `category` statement after another
 * into that table.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "contacts/data/fields.h"
#include "contacts/data/table.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "tools/source.h"

// Makes the category list that a new data directory starts with. TELVINOR never creates it.

namespace {

using namespace contacts;

void add_categories(tools::Source& source, Table& list) {
  while (source.has_statement()) {
    tools::Statement statement = source.expect("category");
    Record record(FileId::CategoryList);
    record.set(kCategoryList.category, statement.text(kCategoryList.category.width));
    statement.finish();
    if (list.add(record).outcome == SaveOutcome::Refused) {
      statement.fail("this category is listed already");
    }
  }
}

void make_category_list(const std::string& source_path, const std::filesystem::path& directory) {
  // Read first, so that an unreadable source leaves the directory as it was.
  tools::Source source(source_path, tools::read_source(source_path));
  std::filesystem::create_directories(directory);
  // An old list would be opened again and refuse the names it already holds.
  std::filesystem::remove(directory / data_file_name(FileId::CategoryList));
  platform::mount_drive('S', directory.string());

  Table list(FileId::CategoryList);
  if (!list.open_or_create("S:\\")) {
    throw std::runtime_error(directory.string() + ": cannot be written");
  }
  add_categories(source, list);
  list.close();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 3) throw std::runtime_error("usage: make_starter SOURCE DIRECTORY");
    make_category_list(argv[1], argv[2]);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  } catch (const platform::ProgramEnd& end) {
    std::cerr << end.reason << '\n';
  }
  return EXIT_FAILURE;
}
