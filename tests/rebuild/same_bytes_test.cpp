/*
 * Builds a large data set from a fixed random sequence and compares a digest of each data and
 * index file with stored tables at three points: after the building, after a run without a purge
 * and after a run with one. Each later table is written as changes to the one before, so a file
 * that it does not list is expected to keep its digest. The sample depends on the order of the
 * random draws: adding, dropping or moving one in the builder changes the data from there on, and
 * with it the tables.
 */
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>

#include "tests/rebuild/fixture.h"

// Other programs, other stations and older copies read what TELVINOR and KVFIX write, so a change
// made for speed must leave every byte as it was. The digests below were taken from a run whose
// files were checked by hand and by the data set checker; a change that means to alter a file
// must say why, and update them.

namespace test {
namespace {

using namespace contacts;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Digests = std::map<std::string, std::string>;

std::string digest(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
  for (const char byte : bytes) {
    // The cast keeps a byte above 0x7F from being sign-extended into the upper bits where char is
    // signed. The product is meant to wrap at 64 bits, which unsigned arithmetic guarantees.
    hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
  }
  // Sixteen hexadecimal digits and the terminating zero. The padding keeps leading zeros, as in
  // "056c040a66fe079d".
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

/// The digests of `base`, with those of the files that changed.
Digests with(Digests base, const Digests& changed) {
  // `base` is a copy, so the caller's table stays as it is. A name that `base` lacks would be
  // added, not refused.
  for (const auto& [name, hash] : changed) base[name] = hash;
  return base;
}

/// Prints as a table that can be pasted below.
std::string listed(const Digests& digests) {
  std::string text;
  // The map yields names in text order, so VQ1.K10 comes before VQ1.K2, as in the tables below.
  for (const auto& [name, hash] : digests) text += "{\"" + name + "\", \"" + hash + "\"},\n";
  return text;
}

class KvfixBytes : public KvfixTest {
 protected:
  KvfixBytes() { make_large_sample(); }

  Digests digests() const {
    Digests all;
    for (const auto& [name, bytes] : files()) {
      // Other files in the directory are left out, so they cannot upset the comparison of the
      // whole map.
      if (name.starts_with("VQ") || name.starts_with("CTGRIE")) all[name] = digest(bytes);
    }
    return all;
  }

  /// A few thousand contacts, as TELVINOR adds them, with memos of one to four blocks and rows in
  /// every linked file; some of the contacts deleted, with their rows left behind; then records as
  /// an import leaves them: unnumbered, with only a full name, and three that repeat a number.
  static void make_large_sample() {
    // The C++ standard fixes the sequence of this engine for a given seed but leaves the results
    // of its distributions to each library. A plain remainder does not depend on them.
    std::minstd_rand random(20261229);
    // Gives 0 to count - 1, so `count` must be above zero. Every call uses up one number of the
    // sequence, even when its result is only a yes or no.
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    const auto word = [&](int letters) {
      std::string text;
      for (int i = 0; i < letters; ++i) text += static_cast<char>('a' + pick(26));
      // Needs at least one letter, since front() of an empty string is undefined; the shortest
      // word asked for below has two.
      text.front() = static_cast<char>(text.front() - 'a' + 'A');
      return text;
    };
    const auto date = [&] {
      const auto two = [](int number) {
        return std::string(number < 10 ? "0" : "") + std::to_string(number);
      };
      // Eight digits, month first: March 7, 1945 is "03071945". Days stop at 28, so that every
      // month has them, and years run from 1930 to 1999.
      return two(1 + pick(12)) + two(1 + pick(28)) + std::to_string(1930 + pick(70));
    };

    constexpr int kContacts = 3000;
    std::vector<RecordNumber> places;
    {
      // The inner block ends the builder before Table opens the contact file below.
      DataSetBuilder data;
      for (const char* category : {"Family", "Clients", "Suppliers", "Press"}) {
        data.category(category);
      }
      for (int number = 1; number <= kContacts; ++number) {
        // About one contact in four gets a memo, 7 to 2006 characters long: up to 2000 times m and
        // a word of six letters.
        const std::string memo = pick(4) == 0 ? std::string(1 + pick(2000), 'm') + word(6) : "";
        // Keeps the record number of each contact, by which some are removed later.
        places.push_back(data.contact({{kContact.company, word(3 + pick(12)) + " Ltd"},
                                       {kContact.first_name, word(2 + pick(7))},
                                       {kContact.last_name, word(3 + pick(10))},
                                       {kContact.city, pick(3) == 0 ? "" : word(5)},
                                       {kContact.zip_code, std::to_string(10000 + pick(90000))},
                                       {kContact.birthday, pick(2) == 0 ? date() : ""},
                                       {kContact.notes, memo}}));
        // row() is not told a contact, so these calls must directly follow the contact that the
        // rows are meant for.
        if (pick(3) == 0) data.row(FileId::Details, {{kDetails.city, word(6)}});
        if (pick(4) == 0) {
          data.row(FileId::Schedule,
                   {{kSchedule.date, date()}, {kSchedule.kind, std::string(kCall)}});
        }
        if (pick(5) == 0) data.row(FileId::Categories, {{kCategory.category, "Clients"}});
        if (pick(9) == 0) data.row(FileId::NotePage5, {{kNotePage5.notes, word(30 + pick(900))}});
        if (pick(11) == 0) data.row(FileId::NotePage6, {{kNotePage6.notes, word(8)}});
        if (pick(6) == 0) {
          data.row(FileId::Activities,
                   {{kActivity.date, date()}, {kActivity.kind, std::string(kToDo)}});
        }
      }
    }
    Table table(FileId::Contacts);
    // ASSERT_TRUE leaves only this function, and it can be used here because the function returns
    // void.
    ASSERT_TRUE(table.open(""));
    // Removes the contacts at indexes 0, 13, 26 and so on up to 2990, which makes 231 of the 3000.
    for (std::size_t i = 0; i < places.size(); i += 13) table.remove(places[i]);
    table.close();

    for (int i = 0; i < 40; ++i) {
      import(FileId::Contacts, {{ kContact.name, "Dr. " + word(5) + " Q. " + word(7) }});
    }
    // These numbers belong to indexes 4, 1199 and 2998. None is a multiple of 13, so the first
    // holders are still in the file and the imports are real duplicates.
    for (const char* repeated : {"5", "1200", "2999"}) {
      import(FileId::Contacts, {{kContact.record_no, repeated}, { kContact.notes, word(700) }});
    }
  }
};

TEST_F(KvfixBytes, TelvinorAndKvfixWriteTheSameBytesAsBefore) {
  // Equal digests within a table are no slip: VQ1.K5 and VQ1.K6, for example, agree in all three
  // tables.
  const Digests built{
      {"CTGRIE1.DAT", "a26bf63714f02813"}, {"CTGRIE1.K1", "c050f6007b11ebcd"},
      {"VQ1.DAT", "bb574cff1f8b85ef"},     {"VQ1.K1", "6c1e8aa6fd185081"},
      {"VQ1.K10", "9211cd3f8871a410"},     {"VQ1.K11", "ab150a6002ac8158"},
      {"VQ1.K12", "61ba52c4bd330ef3"},     {"VQ1.K13", "72a89c24d99c84e9"},
      {"VQ1.K14", "056c040a66fe079d"},     {"VQ1.K2", "056c040a66fe079d"},
      {"VQ1.K3", "89ee5491f852477a"},      {"VQ1.K4", "fbe7f31e44c6a762"},
      {"VQ1.K5", "cabd8c9615c28a7c"},      {"VQ1.K6", "cabd8c9615c28a7c"},
      {"VQ1.K7", "f82a23a37d733100"},      {"VQ1.K8", "c1a9ce03db988caa"},
      {"VQ1.K9", "1dbbb624b45085b3"},      {"VQ2.DAT", "1cf9833519958f4b"},
      {"VQ2.K1", "a437c4b54c4098c0"},      {"VQ2.K2", "07ea33fd51aa4c27"},
      {"VQ2.K3", "99621306074f090d"},      {"VQ2.K4", "3fcb0f6bc366db69"},
      {"VQ2.K5", "99621306074f090d"},      {"VQ2.K6", "99621306074f090d"},
      {"VQ2.K7", "99621306074f090d"},      {"VQ2.K8", "99621306074f090d"},
      {"VQ3.DAT", "a2bcf9a9cc9e60a2"},     {"VQ3.K1", "447353c351e21c40"},
      {"VQ3.K2", "74424711b28fc624"},      {"VQ4.DAT", "9423536e49f4f2d3"},
      {"VQ4.K1", "aee1e0b9affdd2d6"},      {"VQ4.K2", "7ad0d552503720ab"},
      {"VQ5.DAT", "aa31d35a98398072"},     {"VQ5.K1", "cd35759a2196d99b"},
      {"VQ6.DAT", "a27567239e1a78b4"},     {"VQ6.K1", "eec2fbaa4e8f9c24"},
      {"VQ7.DAT", "f87462219ba519a1"},     {"VQ7.K1", "b7271fcc73fe0c0e"},
      {"VQ7.K2", "5ea4f2d7bf48d3af"},
  };
  EXPECT_EQ(digests(), built) << listed(digests());
  // Saved so that the purge below starts from the same files as the run without one, not from its
  // result.
  const Files before = files();

  // Without a purge each duplicate is shown, and a timeout closes its box.
  fix('N');
  EXPECT_TRUE(was_shown("Duplicate key found for index number - 2"));
  // Keys are right-aligned in ten places. Without a purge both holders of a number stay in the
  // file, so the checker still reports a missing key for each of the three.
  for (const char* number : {"         5", "      1200", "      2999"}) {
    EXPECT_THAT(faults(), Contains(HasSubstr("lacks \"" + std::string(number))));
  }
  // Only the contact file and its 14 indexes change; the linked files must come out of the run
  // with the bytes they had.
  const Digests rebuilt = with(built, {
                                          {"VQ1.DAT", "e74f85c1d1b4b654"},
                                          {"VQ1.K1", "30f303c2d9ad1989"},
                                          {"VQ1.K10", "c67848e4fb91be4e"},
                                          {"VQ1.K11", "9cc198228f752202"},
                                          {"VQ1.K12", "483e90d697247891"},
                                          {"VQ1.K13", "c8bc5510c570de8d"},
                                          {"VQ1.K14", "80f530f29c1da48c"},
                                          {"VQ1.K2", "b35047dcbc3a2cf0"},
                                          {"VQ1.K3", "45729e91acdef59d"},
                                          {"VQ1.K4", "e975711be28b8d28"},
                                          {"VQ1.K5", "9159e3fdb4d2d392"},
                                          {"VQ1.K6", "9159e3fdb4d2d392"},
                                          {"VQ1.K7", "75ce0fe1bd8d7851"},
                                          {"VQ1.K8", "f92869c84fd757b4"},
                                          {"VQ1.K9", "ab4276f3338d5578"},
                                      });
  EXPECT_EQ(digests(), rebuilt) << listed(digests());

  restore(before);
  // After the F10 that starts the run, the keys answer the three duplicates in turn: Enter, then
  // Down and Enter, then F10. The checks below expect 1200 to be settled and 2999 to remain a
  // duplicate.
  type("<F10><Enter><Down><Enter><F10>").expect_text("Process Completed").type(" ");
  EXPECT_EQ(run().status, 0);
  EXPECT_THAT(drafts(), testing::IsEmpty());
  EXPECT_THAT(faults(), Contains(HasSubstr("lacks \"      2999\"")));
  EXPECT_THAT(faults(), Not(Contains(HasSubstr("lacks \"      1200\""))));
  // This builds on the table of the other run although the purge did not start from its files.
  // Outside the contacts, VQ5.DAT is the one file that a purge changes here.
  const Digests purged = with(rebuilt, {
                                           {"VQ1.DAT", "584082cdd47d938c"},
                                           {"VQ1.K1", "b4cc3eb0a5ab184a"},
                                           {"VQ1.K10", "de8a375733d17858"},
                                           {"VQ1.K11", "5df42a14f5b197e5"},
                                           {"VQ1.K12", "6be5d6bc9c02ad09"},
                                           {"VQ1.K13", "2135c310274d61d5"},
                                           {"VQ1.K14", "f8a159a04f15c7f0"},
                                           {"VQ1.K2", "a51fe2deec91ab8d"},
                                           {"VQ1.K3", "b0f597ae0b5a5574"},
                                           {"VQ1.K4", "2359bb470f2075f7"},
                                           {"VQ1.K5", "67f7d8fac291e96c"},
                                           {"VQ1.K6", "67f7d8fac291e96c"},
                                           {"VQ1.K7", "11410983536f1129"},
                                           {"VQ1.K8", "60b68913d486e24e"},
                                           {"VQ1.K9", "b4c9cbc3be092720"},
                                           {"VQ5.DAT", "731708f35010ef64"},
                                       });
  EXPECT_EQ(digests(), purged) << listed(digests());
}

}  // namespace
}  // namespace test
