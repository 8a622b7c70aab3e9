/*
 * Checks index files against a std::set taken through the same random calls, against exact page
 * bytes, and under damage and failing writes. An index is a tree of pages with up to 36 items
 * each, and page 0 is its status record. The tests give the page cache few slots, so that pages
 * must be given up and read again. An index kept apart or made to be filled may gather keys and
 * add them later, yet must end as the same file as one filled key by key. Such files are compared
 * only after they are written out and closed.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include "runtime/database/index_buffer.h"
#include "runtime/database/index_page.h"
#include "runtime/database/page_cache.h"
#include "tests/support/database_fixture.h"
#include "tests/support/file_faults.h"

namespace {

using namespace runtime;
using test::numbered_key;

// Byte offset in page 0 of the root page's number, which is 0 while the index is empty.
constexpr std::size_t kRootField = 8;

struct Shape {
  std::size_t key_length;
  Duplicates duplicates;
  bool shared;
  std::size_t page_slots = 4;  ///< more than the cache can hold of an index of 1500 keys
};

/// An index beside a `std::set`, which every call must agree with.
class IndexModelTest : public test::DatabaseTest, public ::testing::WithParamInterface<Shape> {
 protected:
  using Entry = std::pair<std::string, RecordNumber>;
  using Model = std::set<Entry>;

  bool unique() const { return GetParam().duplicates == Duplicates::Refused; }
  // Gives 0 to limit - 1, so the limit must not be 0. The tests of this class draw from one
  // generator with a fixed seed, so a failing sequence can be repeated.
  int below(int limit) { return static_cast<int>(random() % limit); }

  /// Keys of every length, some too long; few enough to recur where duplicates are allowed.
  std::string random_key() {
    const std::size_t length = GetParam().key_length;
    // One key in four has a random length from 0 to two more than the index keeps. The others have
    // exactly the full length.
    std::string key(below(4) == 0 ? below(length + 3) : length, 'k');
    for (std::size_t i = key.size() - std::min<std::size_t>(key.size(), 2); i < key.size(); ++i) {
      // Only the last two characters vary. Unique keys use any byte but 0, which ends a stored
      // key. Repeating keys use 120 to 135, which lies on both sides of 128 and so shows up any
      // comparison of signed characters; std::string compares them as unsigned.
      key[i] = static_cast<char>(unique() ? 1 + below(255) : 120 + below(16));
    }
    return key;
  }

  // The index keeps only the first key_length characters, so the model must be asked with the same
  // shortened key.
  std::string cut(const std::string& key) const { return key.substr(0, GetParam().key_length); }

  // Finds the model's entry that a call with this key and record refers to. With duplicates the
  // pair must match; in a unique index the key alone decides.
  Model::iterator held(const std::string& key, RecordNumber record) {
    if (!unique()) return model.find({cut(key), record});
    // Records start at 1, so a record of 0 sorts before every entry with this key and leads to the
    // first of them.
    const auto found = model.lower_bound({cut(key), 0});
    return found != model.end() && found->first == cut(key) ? found : model.end();
  }

  void add() {
    const std::string key = random_key();
    const RecordNumber record = 1 + below(300);
    const bool is_new = held(key, record) == model.end();
    ASSERT_EQ(add_key_retry(index, record, key), is_new);
    if (is_new) model.insert({cut(key), record});
    // A change loses the place in the index, so the next step starts again from the first or the
    // last key.
    position = model.end();
  }

  void remove() {
    Entry entry{random_key(), 1 + below(300)};
    // A random entry is rarely present, so in seven cases out of eight the next held entry is
    // taken instead. Otherwise the smallest is taken half the time, and the rest mostly ask for
    // something absent.
    if (const auto near = model.lower_bound(entry); near != model.end() && below(8) > 0) {
      entry = *near;
    } else if (!model.empty() && below(2) == 0) {
      entry = *model.begin();
    }
    const auto doomed = held(entry.first, entry.second);
    // A unique index is given 0 and must hand back the record it deleted, while one with
    // duplicates must be told which record is meant.
    RecordNumber record = unique() ? 0 : entry.second;
    ASSERT_EQ(delete_key_retry(index, record, entry.first), doomed != model.end());
    if (doomed != model.end()) {
      ASSERT_EQ(record, doomed->second);
      model.erase(doomed);
    }
    position = model.end();
  }

  void expect_position(bool ok, const Entry& got) {
    // The model's end stands for having no position, in which case the call must report failure
    // both in its return value and in the engine's ok flag.
    ASSERT_EQ(ok, position != model.end());
    ASSERT_EQ(engine().ok, ok);
    if (ok) {
      ASSERT_EQ(got, *position);
    }
  }

  void search() {
    Entry got{random_key(), 0};
    position = model.lower_bound({cut(got.first), 0});
    // `got` is passed by reference, so it is compared after the call has filled it in.
    expect_position(search_key_retry(index, got.second, got.first), got);
  }

  void find() {
    Entry got{random_key(), 0};
    position = model.lower_bound({cut(got.first), 0});
    const bool present = position != model.end() && position->first == cut(got.first);
    ASSERT_EQ(find_key_exact_retry(index, got.second, got.first), present);
    // A failed find leaves the two kinds of index in different places. With keys A and C, looking
    // for B leaves a unique index on A, so that the next key is C. An index with duplicates moves
    // on to C and returns it, although the call reports failure.
    if (!present && unique()) {
      position = position == model.begin() ? model.end() : std::prev(position);
    } else if (position != model.end()) {
      ASSERT_EQ(got, *position);
    }
  }

  void step(bool forward) {
    Entry got;
    if (forward) {
      // The end serves as the place before the first key and after the last. Stepping past the
      // last key fails once, and the step after that starts at the first again.
      position = position == model.end() ? model.begin() : std::next(position);
      expect_position(next_key_retry(index, got.second, got.first), got);
    } else {
      position = position == model.begin() ? model.end() : std::prev(position);
      expect_position(previous_key_retry(index, got.second, got.first), got);
    }
    deepest = std::max(deepest, index.path.depth);
  }

  void wander() {
    below(2) == 0 ? search() : find();
    for (int steps = below(6); steps > 0; --steps) step(below(2) == 0);
  }

  /// Returns the keys below a page of the closed file, whose pages must all be half full.
  std::size_t count_keys(const std::string& bytes, RecordNumber page, bool is_root) {
    if (page == 0) return 0;
    ByteReader reader(bytes, page * index.record_length);
    std::size_t keys = reader.u8();
    // Half of 36 items is 18; the root alone may hold fewer, but never none.
    EXPECT_GE(keys, is_root ? 1U : 18U);
    // `keys` grows with the counts from the child pages, so the number of items on this page is
    // kept apart as the loop's bound.
    const std::size_t items = keys;
    keys += count_keys(bytes, reader.i32(), false);
    for (std::size_t i = 0; i < items; ++i) {
      // An item is a 4-byte record, a 4-byte child page and the key with its ending byte.
      reader.skip(4);
      keys += count_keys(bytes, reader.i32(), false);
      reader.skip(index.key_length + 1);
    }
    return keys;
  }

  void reopen_and_walk() {
    close_index_file_retry(index);
    // The index must be closed first, as changed pages may otherwise be missing from the file. Its
    // record_length and key_length are still used after that.
    EXPECT_EQ(count_keys(scratch.read("A.K1"), number_at("A.K1", kRootField), true), model.size());
    engine().shared_mode = GetParam().shared;
    ASSERT_TRUE(open_index_file_retry(index, "A.K1", GetParam().key_length, GetParam().duplicates));
    position = model.end();
    for (const bool forward : {true, false}) {
      // One step more than there are keys, so the last one runs off the end. That leaves no
      // position, and the walk the other way begins at the opposite end.
      for (std::size_t i = 0; i <= model.size() && !HasFailure(); ++i) step(forward);
    }

    std::vector<Entry> walked;
    // The walk back ended before the first key, so the batches start at the beginning and must
    // give the whole model in order.
    for (std::vector<IndexEntry> some; next_entries_retry(index, some);) {
      for (const IndexEntry& entry : some) walked.emplace_back(entry.key, entry.record);
    }
    EXPECT_TRUE(std::ranges::equal(walked, model));
  }

  void change_size_to(std::size_t size) {
    const bool growing = size > model.size();
    // Five rounds in six go towards the wanted size and the sixth goes against it. A round changes
    // the size by one at most, so the target cannot be stepped over. HasFailure is asked because a
    // failed ASSERT leaves only the helper it is in.
    for (int round = 1; model.size() != size && !HasFailure(); ++round) {
      (below(6) > 0) == growing ? add() : remove();
      if (round % 4 == 0) wander();
    }
    reopen_and_walk();
  }

  IndexFile index;
  Model model;
  // Must be declared after `model`, whose end it starts from.
  Model::iterator position = model.end();
  std::mt19937 random{1995};
  int deepest = 0;
};

TEST_P(IndexModelTest, AgreesWithASetWhileGrowingAndShrinking) {
  engine().profile.page_slots = GetParam().page_slots;
  create_index_file_retry(index, "A.K1", GetParam().key_length, GetParam().duplicates);
  reopen_and_walk();
  const bool few_keys_exist = unique() && GetParam().key_length == 1;
  // A unique index of one-character keys can hold only 255 of them and the empty key, so 1500
  // could never be reached.
  const std::size_t most = few_keys_exist ? 180 : 1500;
  for (const std::size_t size : {most, most / 3, most, std::size_t{0}}) change_size_to(size);

  // Two levels hold at most 36 + 37 x 36 = 1368 keys, so 1500 need a third. Three levels hold at
  // least 1 + 2 x 18 + 38 x 18 = 721, so 180 keys stay at two.
  EXPECT_EQ(deepest, few_keys_exist ? 2 : 3);
  EXPECT_EQ(index.status.root_page, 0);
  EXPECT_EQ(index.status.deleted_count, index.record_count - 1) << "every page is free again";
  // At 1500 keys, the pages other than the root hold 18 or more each, so there are at most 83. The
  // root and page 0 make 85.
  EXPECT_LE(index.record_count, static_cast<int>(most) / 18 + 2) << "free pages were reused";
}

std::vector<Shape> all_shapes() {
  std::vector<Shape> shapes;
  for (const std::size_t length : {1, 8, 41}) {
    for (const Duplicates duplicates : {Duplicates::Refused, Duplicates::Allowed}) {
      for (const bool shared : {false, true}) shapes.push_back({length, duplicates, shared});
    }
    shapes.push_back({length, Duplicates::Allowed, false, 5});
  }
  return shapes;
}

// GoogleTest wants names that are unique and made of letters and digits. The slot count is added
// only where it is not 4, which tells the five-slot shapes from the others with duplicates.
std::string shape_name(const ::testing::TestParamInfo<Shape>& shape) {
  return "Length" + std::to_string(shape.param.key_length) +
         (shape.param.duplicates == Duplicates::Allowed ? "Duplicates" : "Unique") +
         (shape.param.shared ? "Shared" : "") +
         (shape.param.page_slots != 4 ? std::to_string(shape.param.page_slots) + "Slots" : "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, IndexModelTest, ::testing::ValuesIn(all_shapes()), shape_name);

class IndexTest : public test::DatabaseTest {
 protected:
  // The indexes of `make_index`.
  static constexpr std::size_t kItemSize = 14;
  // A count byte, the leftmost child in 4 bytes, and 36 items of 14 bytes: record, child, and five
  // characters with their ending byte.
  static constexpr std::size_t kPageSize = 509;

  // Items are counted from 1, so item 2 of page 1 starts at 509 + 5 + 14 = 528.
  static std::size_t item_at(int page, int item) {
    return page * kPageSize + 5 + (item - 1) * kItemSize;
  }
  // Item 0 stands for the leftmost child, which follows the count byte. The child of any other
  // item comes after its 4-byte record.
  static std::size_t child_at(int page, int item) {
    return item == 0 ? page * kPageSize + 1 : item_at(page, item) + 4;
  }

  static void walk(bool forward) {
    IndexFile index;
    ASSERT_TRUE(open_index_file_retry(index, "A.K1", 5, Duplicates::Refused));
    RecordNumber record = 0;
    std::string key;
    while ((forward ? next_key_retry : previous_key_retry)(index, record, key)) {
    }
  }
};

TEST_F(IndexTest, The37thKeySplitsThePageUnderANewRoot) {
  make_index("A.K1", 37);
  const auto head = [](int count, int left, int record, int right) {
    ByteWriter page;
    page.u8(count).i32(left).i32(record).i32(right).terminated_text(numbered_key(record), 6);
    return page.written();
  };
  const std::string bytes = scratch.read("A.K1");
  ASSERT_EQ(bytes.size(), 4 * kPageSize);
  EXPECT_EQ(bytes.substr(0, kPageSize),
            ByteWriter().i32(-1).i32(0).i32(3).i32(4).i32(kPageSize).zeros(489).written());
  // Keys 1 to 18 stay on page 1, 19 moves up into the new root on page 3, and 20 to 37 go to page
  // 2. The 19 bytes compared are the count, the left child and the first item.
  EXPECT_EQ(bytes.substr(1 * kPageSize, 19), head(18, 0, 1, 0));
  EXPECT_EQ(bytes.substr(2 * kPageSize, 19), head(18, 0, 20, 0));
  EXPECT_EQ(bytes.substr(3 * kPageSize, 19), head(1, 1, 19, 2));
}

TEST_F(IndexTest, AKeySortsBeforeTheLongerOnesThatBeginWithItWhateverFollows) {
  IndexFile index;
  create_index_file_retry(index, "A.K1", 8, Duplicates::Refused);
  // The record numbers follow this order of adding, so "AB" is record 2.
  const std::string keys[] = {"AB\x82", "AB", "AB\x01", "ABC", "AB\xFF\x01"};
  for (RecordNumber record = 1; const std::string& key : keys) add_key_retry(index, record++, key);

  std::vector<std::string> order;
  RecordNumber record = 0;
  for (std::string key; next_key_retry(index, record, key);) order.push_back(key);
  // The key's end sorts below any character, even \x01, and characters sort as unsigned bytes,
  // which puts \x82 after C.
  EXPECT_THAT(order, testing::ElementsAre("AB", "AB\x01", "ABC", "AB\x82", "AB\xFF\x01"));
  std::string key = "AB";
  EXPECT_TRUE(find_key_exact_retry(index, record, key));
  EXPECT_EQ(record, 2);
}

TEST_F(IndexTest, IndexesThatShareTheCacheKeepTheirOwnPages) {
  std::array<IndexFile, 6> indexes;
  for (int i = 0; i < 6; ++i) {
    // Key lengths 6 to 11 give each index a page size of its own, so a page handed to the wrong
    // index would not even have the right length.
    create_index_file_retry(indexes[i], "A.K" + std::to_string(i), 6 + i, Duplicates::Refused);
  }
  for (int n = 0; n < 600; ++n) add_key_retry(indexes[n % 6], n + 1, numbered_key(n));
  // Erasing one index must drop its own pages from the cache and leave those of the other five.
  erase_index_file_retry(indexes[5]);
  EXPECT_FALSE(scratch.exists("A.K5"));

  for (int n = 0; n < 600; ++n) {
    if (n % 6 == 5) continue;
    RecordNumber record = 0;
    std::string key;
    // Key n went to index n % 6 in rising order, so reading in turn must give back n. Each index
    // has to keep its place while the others use the cache.
    ASSERT_TRUE(next_key_retry(indexes[n % 6], record, key));
    ASSERT_EQ(key, numbered_key(n));
  }
}

/// Gives the engine so many page slots that an index kept apart gets `pages` of them.
void give_pages_apart(std::size_t pages) {
  for (engine().profile.page_slots = pages; most_pages_apart() < pages;) {
    ++engine().profile.page_slots;
  }
}

TEST_F(IndexTest, PagesKeptApartMakeTheSameFileWhetherTheyFitTheirCacheOrNot) {
  const auto fill = [](const char* name, bool apart) {
    IndexFile index;
    create_index_file_retry(index, name, 6, Duplicates::Allowed);
    if (apart) keep_pages_apart(index);
    for (int n = 0; n < 900; ++n) {
      // 7919 has no factor in common with 300, so the 900 rounds go through all 300 keys three
      // times, out of order and with a new record each time.
      const std::string key = numbered_key((n * 7919) % 300);
      EXPECT_TRUE(apart ? add_key_apart(index, n + 1, key) : add_key_retry(index, n + 1, key));
    }
    // This is the pair added at n = 0. Duplicates allow a key with several records, but not the
    // same key and record twice.
    EXPECT_FALSE(apart ? add_key_apart(index, 1, numbered_key(0))
                       : add_key_retry(index, 1, numbered_key(0)));
    write_out_index_file_retry(index);
    close_index_file_retry(index);
  };
  fill("A.K1", false);  // through four slots
  // In the larger cache every page stays; the smaller gives most of them up to the file and reads
  // them back.
  for (const std::size_t slots : {std::size_t{4096}, std::size_t{4}}) {
    give_pages_apart(slots);
    fill("A.K2", true);
    EXPECT_EQ(scratch.read("A.K2"), scratch.read("A.K1")) << slots;
  }
}

// Past its cache, an index kept apart gathers keys and adds them many at a time, leaf by leaf.
// Its file must still be the one that adding them one by one makes, splits and all.
TEST_F(IndexTest, GatheredKeysMakeTheSameFileAsKeysAddedOneByOne) {
  struct Keys {
    const char* name;
    std::string (*key)(int n);
  };
  // The first pattern never repeats a key, since 7919 and 20011 have no common factor and 6000 is
  // less than 20011. The third has only seven keys, with some 857 records each, so entries with
  // one key run across many leaves.
  const Keys patterns[] = {
      {"in no order", [](int n) { return numbered_key((n * 7919) % 20011); }},
      {"ascending", [](int n) { return numbered_key(n); }},
      {"few and repeated", [](int n) { return numbered_key((n * 31) % 7); }},
      {"descending, of all lengths",
       [](int n) { return std::string(1 + n % 9, 'a' + n % 26) + numbered_key(-n); }},
  };
  constexpr int kKeys = 6000;  // some 250 leaves in three levels
  const auto fill = [&](const char* name, const Keys& keys, bool apart, RecordNumber last) {
    IndexFile index;
    create_index_file_retry(index, name, 12, Duplicates::Allowed);
    if (apart) keep_pages_apart(index);
    // With 6000 the last add brings in all that was gathered; with 6001 that record never arrives,
    // and the keys wait for the write-out below.
    index.records_to_come = last;
    for (int n = 1; n <= kKeys; ++n) {
      EXPECT_TRUE(apart ? add_key_apart(index, n, keys.key(n))
                        : add_key_retry(index, n, keys.key(n)));
    }
    write_out_index_file_retry(index);
    close_index_file_retry(index);
  };
  for (const Keys& keys : patterns) {
    engine().profile.page_slots = 4;
    // The file to compare with is made again for each pattern, by adding one key at a time without
    // keeping pages apart.
    fill("A.K1", keys, false, 0);
    give_pages_apart(4);
    // All at the end, kept until the file is written out, or one at a time.
    for (const RecordNumber last :
         {RecordNumber{kKeys}, RecordNumber{kKeys + 1}, RecordNumber{0}}) {
      fill("A.K2", keys, true, last);
      EXPECT_EQ(scratch.read("A.K2"), scratch.read("A.K1")) << keys.name << ", " << last;
    }
  }
}

// The engine's own calls gather too, on an index made to be filled; whatever looks at the index
// meanwhile finds every key added so far.
TEST_F(IndexTest, AnIndexMadeToBeFilledGathersAndShowsEveryKeyAdded) {
  const auto key = [](int n) { return numbered_key((n * 7919) % 20011); };
  constexpr int kKeys = 3000;
  engine().profile.page_slots = 4;
  IndexFile one_by_one;
  create_index_file_retry(one_by_one, "A.K1", 8, Duplicates::Allowed);
  for (int n = 1; n <= kKeys; ++n) add_key_retry(one_by_one, n, key(n));
  close_index_file_retry(one_by_one);

  give_pages_apart(4);
  IndexFile index;
  create_index_to_fill(index, "A.K2", 8, Duplicates::Allowed, kKeys);
  for (int n = 1; n <= kKeys; ++n) {
    ASSERT_TRUE(add_key_retry(index, n, key(n)));
    // Looks up the key just added while the index is still being filled. These lookups must not
    // change the finished file either.
    if (n % 500 != 0) continue;
    RecordNumber record = 0;
    std::string found = key(n);
    ASSERT_TRUE(find_key_exact_retry(index, record, found)) << n;
  }
  write_out_index_file_retry(index);
  close_index_file_retry(index);
  EXPECT_EQ(scratch.read("A.K2"), scratch.read("A.K1"));
}

// Every call on an index finds the keys that it has gathered, as if each had been added at once.
TEST_F(IndexTest, EveryCallOnAnIndexFindsTheKeysItHasGathered) {
  constexpr int kKeys = 3000;
  constexpr RecordNumber kLowest = kKeys - 1;  // the last two keys added, still gathered
  constexpr RecordNumber kHighest = kKeys;
  const auto key = [](RecordNumber n) {
    // "0" sorts before the numbered keys and "~" after them, so the first and last places of the
    // index can only be right if gathered keys are counted.
    return n == kLowest ? std::string("0") : n == kHighest ? "~" : numbered_key((n * 7919) % 20011);
  };
  /// How many keys the file has once it is opened again.
  const auto keys_in_file = [] {
    IndexFile opened;
    EXPECT_TRUE(open_index_file_retry(opened, "A.K1", 8, Duplicates::Allowed));
    int count = 0;
    RecordNumber record = 0;
    std::string found;
    while (next_key_retry(opened, record, found)) ++count;
    close_index_file_retry(opened);
    return count;
  };
  using Call = std::function<void(IndexFile&)>;
  const std::pair<const char*, Call> calls[] = {
      {"find_key_exact",
       [&](IndexFile& index) {
         RecordNumber record = 0;
         std::string found = "~";
         EXPECT_TRUE(find_key_exact_retry(index, record, found));
         EXPECT_EQ(record, kHighest);
       }},
      {"find_entry", [&](IndexFile& index) { EXPECT_TRUE(find_entry_retry(index, kLowest, "0")); }},
      {"search_key",
       [&](IndexFile& index) {
         RecordNumber record = 0;
         // "}" comes just before "~", so the search has to land on the gathered key.
         std::string found = "}";
         EXPECT_TRUE(search_key_retry(index, record, found));
         EXPECT_EQ(record, kHighest);
       }},
      {"next_key",
       [&](IndexFile& index) {
         RecordNumber record = 0;
         std::string found;
         EXPECT_TRUE(next_key_retry(index, record, found));
         EXPECT_EQ(found, "0");
       }},
      {"previous_key",
       [&](IndexFile& index) {
         RecordNumber record = 0;
         std::string found;
         EXPECT_TRUE(previous_key_retry(index, record, found));
         EXPECT_EQ(found, "~");
       }},
      {"next_entries",
       [&](IndexFile& index) {
         std::vector<IndexEntry> entries;
         EXPECT_TRUE(next_entries_retry(index, entries));
         ASSERT_FALSE(entries.empty());
         EXPECT_EQ(entries.front().record, kLowest);
       }},
      {"delete_key",
       [&](IndexFile& index) {
         // The index allows duplicates, so the record must be given along with the key.
         RecordNumber record = kHighest;
         EXPECT_TRUE(delete_key_retry(index, record, "~"));
       }},
      // What is written out must hold them; the rest of the index's pages are then let go of.
      {"flush_index_file",
       [&](IndexFile& index) {
         flush_index_file_retry(index);
         abandon_index_file(index);
         EXPECT_EQ(keys_in_file(), kKeys);
       }},
      {"write_out_index_file",
       [&](IndexFile& index) {
         write_out_index_file_retry(index);
         abandon_index_file(index);
         EXPECT_EQ(keys_in_file(), kKeys);
       }},
      {"close_index_file",
       [&](IndexFile& index) {
         close_index_file_retry(index);
         EXPECT_EQ(keys_in_file(), kKeys);
       }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    platform::forget_program_state();
    give_pages_apart(4);
    IndexFile index;
    // More keys to come than are added, so that the last ones stay gathered.
    create_index_to_fill(index, "A.K1", 8, Duplicates::Allowed, kKeys + 1);
    for (RecordNumber n = 1; n <= kKeys; ++n) ASSERT_TRUE(add_key_retry(index, n, key(n)));
    // With nothing gathered at this point, the calls below would pass without showing anything.
    ASSERT_FALSE(index.cache->pending.items.empty()) << "no key was gathered";
    call(index);
    EXPECT_FALSE(engine().latched);
    // Some of the calls have closed or abandoned the index already, so this must also do for an
    // index that is no longer open.
    abandon_index_file(index);
  }
}

// Apart, a page that cannot be written fails the index alone, to be built again; on the engine's
// thread it is the engine's fatal write error.
TEST_F(IndexTest, APageThatCannotBeWrittenApartFailsTheIndexAloneOrIsFatal) {
  const auto key = [](int n) { return numbered_key((n * 7919) % 20011); };
  for (const int nth_write : {1, 12}) {  // the first write of the pages, or a later one
    SCOPED_TRACE(nth_write);
    platform::forget_program_state();
    give_pages_apart(4);
    IndexFile index;
    create_index_file_retry(index, "A.K1", 8, Duplicates::Allowed);
    keep_pages_apart(index);
    index.records_to_come = 500;  // gathered 500 keys at a time
    {
      // Set up after the index is created, so that the creation's own writes are not counted, and
      // gone before the second half sets up its own.
      const test::FileFaults faults(test::Fault::Failure, nth_write);
      try {
        for (int n = 1; n <= 3000; ++n) add_key_apart(index, n, key(n));
        ADD_FAILURE() << "the index was filled";
      } catch (const FailedApart& failure) {
        EXPECT_EQ(failure.cause, FailedApart::Cause::Transfer);
      }
      EXPECT_TRUE(faults.struck());
    }
    // The engine itself goes on working, and only this index is given up.
    EXPECT_FALSE(engine().latched);
    abandon_index_file(index);

    const std::string reason = expect_fatal(IoResult::WriteError, [&] {
      IndexFile filled;
      create_index_to_fill(filled, "A.K2", 8, Duplicates::Allowed, 3000);
      const test::FileFaults faults(test::Fault::Failure, nth_write);
      for (int n = 1; n <= 3000; ++n) add_key_retry(filled, n, key(n));
      // Keys may still be gathered after the last add, so the write-out belongs to the part that
      // must fail.
      write_out_index_file_retry(filled);
    });
    EXPECT_THAT(reason, ::testing::HasSubstr("A.K2"));
  }
}

TEST_F(IndexTest, DamageIsAFatalReadErrorInEitherMode) {
  // Pages 1 and 2 are the leaves, and 3 is the root.
  const auto chain_pages = [&](int levels, int items) {
    std::string pages = scratch.read("A.K1").substr(0, kPageSize);
    for (int page = 1; page <= levels; ++page) {
      const int child = page < levels ? page + 1 : 0;
      ByteWriter bytes;
      bytes.u8(items).i32(child);
      for (int item = 0; item < 36; ++item) bytes.i32(1).i32(child).terminated_text("A", 6);
      pages += bytes.written();
    }
    scratch.write("A.K1", pages);
    patch_number("A.K1", kRootField, 1);
  };
  // \x25 is 37, one more than a page holds. The file has pages 0 to 3, so a root of 4 is just
  // outside it. The cycle leads from leaf 2 back to root 3. The six x's cover a key's ending byte
  // as well as its text. The 12 shared levels have few pages, but 37 to the power 11 ways lead to
  // the last, so the walk must notice this rather than follow them all.
  const std::pair<std::string_view, std::function<void()>> damages[] = {
      {"37 items", [&] { patch("A.K1", kPageSize, "\x25"); }},
      {"an empty leaf", [&] { patch_number("A.K1", kPageSize, 0); }},
      {"a root beyond the file", [&] { patch_number("A.K1", kRootField, 4); }},
      {"a negative child", [&] { patch_number("A.K1", child_at(3, 1), -5); }},
      {"a cycle", [&] { patch_number("A.K1", child_at(2, 7), 3); }},
      {"a key without its end", [&] { patch("A.K1", item_at(1, 2) + 8, "xxxxxx"); }},
      {"17 levels", [&] { chain_pages(17, 1); }},
      {"pages that share their children", [&] { chain_pages(12, 36); }},
  };
  for (const auto& [name, damage] : damages) {
    // Modes 2 and 3 open the index shared, and the odd modes walk backwards.
    for (const int mode : {0, 1, 2, 3}) {
      SCOPED_TRACE(std::string(name) + " in mode " + std::to_string(mode));
      platform::forget_program_state();
      // Made again each time, as the last round's damage is still in the file.
      make_index("A.K1", 37);
      damage();
      engine().shared_mode = mode >= 2;
      EXPECT_THAT(expect_fatal(IoResult::ReadError, [mode] { walk(mode % 2 == 0); }),
                  ::testing::HasSubstr("damaged"));
    }
  }
}

// Apart, a page that cannot be right is damage, not a failed transfer; the engine's call reports
// it as such.
TEST_F(IndexTest, DamageMetApartIsDamageToo) {
  make_index("A.K1", 37);
  patch("A.K1", kPageSize, "\x25");  // 37 items in the first leaf
  IndexFile index;
  ASSERT_TRUE(open_index_file_retry(index, "A.K1", 5, Duplicates::Refused));
  keep_pages_apart(index);
  try {
    // The keys in the file start at 1, so key 0 belongs in the first leaf and the way down must
    // meet the damage.
    add_key_apart(index, 99, numbered_key(0));
    ADD_FAILURE() << "the key was added";
  } catch (const FailedApart& failure) {
    EXPECT_EQ(failure.cause, FailedApart::Cause::UnsoundIndex);
  }
  EXPECT_THAT(expect_fatal(IoResult::ReadError, [&] { add_key_retry(index, 99, numbered_key(0)); }),
              ::testing::HasSubstr("damaged"));
}

TEST_F(IndexTest, ChangingARandomlyDamagedIndexNeverOverrunsOrHangs) {
  // The first split comes at 37 keys and another after each 19 more, at 56, 75, 94 and 113. That
  // gives six leaves and a root, which are the pages 1 to 7 picked below.
  make_index("A.K1", 120);
  const std::string sound = scratch.read("A.K1");
  // Answers every prompt at once, so that a fatal message does not wait for a key.
  set_key_source([] { return Key::Space; });
  std::mt19937 random(7);
  int fatal_runs = 0;
  for (int run = 0; run < 200; ++run) {
    platform::forget_program_state();
    scratch.write("A.K1", sound);
    for (int hit = 0; hit < 2; ++hit) {
      const int page = 1 + random() % 7;
      // A page's item count, one of its first seven child links, the head of the chain of free
      // pages, or the root's number.
      const std::size_t places[] = {page * kPageSize, child_at(page, random() % 7), 0, kRootField};
      // The first hit writes 0 to 7, so that a damaged link often names a page that exists. The
      // second goes up to 37, one item too many for a page.
      patch("A.K1", places[random() % 4], std::string(1, random() % (hit == 0 ? 8 : 38)));
    }
    const platform::ProgramEnd end = platform::run_to_end([&] {
      IndexFile index;
      ASSERT_TRUE(open_index_file_retry(index, "A.K1", 5, Duplicates::Refused));
      for (int i = 0; i < 200; ++i) {
        // Set anew each time, because a call may store a record in it.
        RecordNumber record = 1;
        const std::string key = numbered_key(random() % 160);
        run % 2 == 0 ? add_key_retry(index, record, key) : delete_key_retry(index, record, key);
      }
    });
    // A run may never touch the damaged place and end normally, but one that stops must say that
    // the index is damaged.
    if (end.status == 0) continue;
    ++fatal_runs;
    ASSERT_THAT(end.reason, ::testing::HasSubstr("damaged"));
  }
  // Guards the test itself: if hardly any run met the damage, the loop above would show little.
  EXPECT_GT(fatal_runs, 20);
}

}  // namespace
