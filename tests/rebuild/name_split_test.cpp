/*
 * Checks how a contact's full name is divided into salutation, first name, initial and last name,
 * by comparing all the parts as one line of text.
 */
#include "rebuild/name_split.h"

#include <gtest/gtest.h>

#include "contacts/data/fields.h"

namespace {

using namespace contacts;

/// "name = salutation|first|initial|last".
std::string split(Record contact, std::string_view name) {
  // The contact is a copy, so the caller's record stays as it was. The name is printed too,
  // because the split may rewrite its spacing and periods.
  contact.set(kContact.name, name);
  rebuild::split_contact_name(contact);
  return contact.trimmed(kContact.name) + " = " + contact.trimmed(kContact.salutation) + '|' +
         contact.trimmed(kContact.first_name) + '|' + contact.trimmed(kContact.middle_initial) +
         '|' + contact.trimmed(kContact.last_name);
}

TEST(NameSplit, FindsTheParts) {
  // Some rows mark limits: "Jonathan", eight letters, becomes a first name, but "Alexander", nine,
  // leaves everything in the last name. The long last name is cut to 26 letters.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Dr. John Q. Public", "Dr. John Q. Public = Dr.|John|Q|Public"},
      {"  Mrs.Ann   B  Lee", "Mrs. Ann B Lee = Mrs.|Ann|B|Lee"},
      {"Prof. Ann Lee", "Prof. Ann Lee = |Prof.||Ann Lee"},
      {"J.R.Ewing", "J. R. Ewing = |J.|R|Ewing"},
      {"J Smith", "J Smith = |J.||Smith"},
      {"Mr. Smith", "Mr. Smith = Mr.|||Smith"},
      {"Cher", "Cher = |||Cher"},
      {"Mr. van Dyke", "Mr. van Dyke = Mr.|||van Dyke"},
      {"Vance Joy", "Vance Joy = |Vance||Joy"},
      {"Tom & Sue Hill", "Tom & Sue Hill = |Tom||& Sue Hill"},
      {"Jonathan Swift", "Jonathan Swift = |Jonathan||Swift"},
      {"Alexander Bell", "Alexander Bell = |||Alexander Bell"},
      {"Al Bcdefghijklmnopqrstuvwxyzabcdefghijkl",
       "Al Bcdefghijklmnopqrstuvwxyzabcdefghijkl = |Al||Bcdefghijklmnopqrstuvwxyza"},
      {".", ". = |..||"},
      {"", " = |||"},
  };
  for (const auto& [name, parts] : cases) EXPECT_EQ(split(Record(FileId::Contacts), name), parts);
}

TEST(NameSplit, LeavesAContactWithAnyPartAlone) {
  Record contact(FileId::Contacts);
  // One filled part is enough: even the double space in the name must survive.
  contact.set(kContact.middle_initial, "X");
  EXPECT_EQ(split(contact, "Dr.Ann  Lee"), "Dr.Ann  Lee = ||X|");
}

}  // namespace
