/*
 * Supplies the heading line of a search list, looked up by index in a constant table. The lines
 * below a heading are put together in list_lines.cpp, and nothing but matching widths holds the
 * two together: a bar in a heading has to stand where the line's separator falls. A change to the
 * columns, their order or their widths there therefore needs the same change here. The headings
 * are converted to the program's code page, where a character takes one byte, so that arrows and
 * bars count as one column each.
 */
#include "contacts/screens/list_headers.h"

#include <array>

#include "platform/code_page.h"

namespace contacts {
namespace {

// The city heading shows how the widths fit: " City↓" and 6 blanks make 12 characters before the
// bar, and the line has a blank, 10 characters of the city and the overflow mark. For the state it
// is 7, from a blank, 5 characters and the mark. Headings without a bar belong to lists that show
// a single field.
struct Header {
  IndexId index;
  // Refers to constant text that lasts as long as the program, so the table owns no memory.
  std::string_view text;
};

// clang-format off
constexpr std::array kHeaders{
    Header{IndexId::ContactsByCompany,
           " Company↓                                 "
           "│ Full Name↓               (More►)         "
           "│ Title↓          (◄More►)                 "
           "│ Phone↓      (◄More►)      "
           "│ City↓             (◄More)"_pc},
    Header{IndexId::ContactsByLastName,
           " Last, First Name↓                      "
           "│ Company↓              (More►)            "
           "│ Title↓              (◄More►)             "
           "│ Phone↓       (◄More►)     "
           "│ City↓           (◄More)"_pc},
    Header{IndexId::ContactsByFirstName,
           " First, Last Name↓                     "
           "│ Company↓         (More►)                 "
           "│ Title↓             (◄More►)              "
           "│ Phone↓      (◄More►)      "
           "│ City↓         (◄More)"_pc},
    Header{IndexId::ContactsByAka,
           " A/K/A↓ (Also Known As)                   "
           "│ First, Last Name↓       (More►)       "
           "│ Phone↓      (◄More)"_pc},
    Header{IndexId::ContactsByTitle,
           " Title↓                                   "
           "│ Company↓             (More►)             "
           "│ First, Last Name↓       (◄More►)      "
           "│ Phone↓      (◄More►)      "
           "│ City↓             (◄More)"_pc},
    Header{IndexId::ContactsByCity,
           " City↓      "
           "│ Company↓                 (More)►         "
           "│ First, Last Name↓       (◄More►)      "
           "│ Title↓          (◄More►)                 "
           "│ Phone↓          (◄More)"_pc},
    Header{IndexId::ContactsByState,
           " State↓"
           "│ City↓       "
           "│ Company↓            (More)►              "
           "│ First, Last Name↓        (◄More►)     "
           "│ Title↓           (◄More)"_pc},
    Header{IndexId::ContactsByZipCode,
           " Zip Code↓ "
           "│ City↓                                    "
           "│ State↓         (More►)                   "
           "│ Company↓                    (◄More►)     "
           "│ First, Last Name↓                  (◄More)"_pc},
    Header{IndexId::ContactsByCountry,
           " Country↓                                 "
           "│ Company↓             (More►)             "
           "│ First, Last Name↓        (◄More►)     "
           "│ Phone↓               (◄More)"_pc},
    Header{IndexId::ContactsByBirthday,
           " Birthday↓  "
           "│ First, Last Name↓                     "
           "│ Phone↓        (More►)     "
           "│ Company↓             (◄More►)            "
           "│ Title:           (◄More)"_pc},
    Header{IndexId::ContactsByAnniversary,
           " Married↓   "
           "│ First, Last Name↓                     "
           "│ Phone↓         (More►)    "
           "│ Company↓              (◄More►)           "
           "│ Title↓        (◄More)"_pc},
    Header{IndexId::ContactsBySpouse,
           " Name of Spouse↓ │ Name of Contact↓                      │ Company↓"_pc},
    Header{IndexId::DetailsByCity,
           " Secondary City↓                          │ State↓"_pc},
    Header{IndexId::DetailsByState,
           " Secondary State↓                         │ Secondary City↓ "_pc},
    Header{IndexId::DetailsByZipCode,
           " Zip Code↓  │ City↓                                    │ State↓   "_pc},
    Header{IndexId::DetailsByReferral,
           " Referred By"},
    Header{IndexId::DetailsByAssociate1,
           " Associate #1"},
    Header{IndexId::DetailsByAssociate2,
           " Associate #2"},
    Header{IndexId::DetailsByAssociate3,
           " Associate #3"},
    Header{IndexId::ScheduleByDate,
           " Scheduled Items↓                                       "
           "│ Name↓      (more►)                      "
           "│ Company↓             (◄More)"_pc},
    Header{IndexId::CategoriesByName,
           " Category↓                                "
           "│ Name↓                     (◄More►)       "
           "│ Company↓               (◄More)"_pc},
    Header{IndexId::ActivitiesByDate,
           " Activity History↓                                              "
           "│ Name↓(more►)                            "
           "│ Company↓          (◄More)"_pc},
    Header{IndexId::CategoryListByName,
           " Categories↓ (Push `Esc' to add a new Category to the list)"_pc},
};
// clang-format on

}  // namespace

// list_line_hook first replaces an unnamed index by the one whose list it shares, and then asks
// for the heading, so such an index usually arrives here under the other's identity. The hook also
// brings the result to the full line length, which is why headings may differ in length here.
std::string list_header(IndexId index) {
  // An index has one entry at most, so the order of the table does not matter.
  for (const Header& header : kHeaders) {
    if (header.index == index) return std::string(header.text);
  }
  // Also what a newly added index gets until it has an entry above; nothing reports the gap. The
  // index's name is appended as it stands, so with no name the heading ends after the colon.
  return "Displayed in Sequence : " + std::string(definition(index).name);
}

}  // namespace contacts
