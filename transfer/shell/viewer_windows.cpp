#include "transfer/shell/viewer.h"

namespace transfer {
namespace {

constexpr runtime::Area kSummaryArea{3, 3, 76, 21};

constexpr std::string_view kSummary = R"(

   Name          MaxFilno    MaxKeyNo    MaxDataRecSize      MaxKeyLen

   ┌── File Names ───┬─────────────────┬─────────────────┬─────────────────┐
   │ 1               │ 2               │ 3               │ 4               │
   ├─────────────────┼─────────────────┼─────────────────┼─────────────────┤
   │ 5               │ 6               │ 7               │ 8               │
   ├─────────────────┼─────────────────┼─────────────────┼─────────────────┤
   │ 9               │10               │11               │12               │
   ├─────────────────┼─────────────────┼─────────────────┼─────────────────┤
   │13               │14               │15               │16               │
   └─────────────────┴─────────────────┴─────────────────┴─────────────────┘

             1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16
          ┌───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┐
 RecSize  │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
          ├───┼───┼───┼───┼───┼───┼───┼───┼───┼───┼───┼───┼───┼───┼───┼───┤
 LinkBack │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
          └───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┘

       Use ↑↓→← keys to page through definition.   Press F for Fields)"_pc;

constexpr std::string_view kKeyTables = R"(
                                    K E Y S
       ┌──1┬──2┬──3┬──4┬──5┬──6┬──7┬──8┬──9┬─10┬─11┬─12┬─13┬─14┬─15┬─16┐
     1 │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
     2 │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
     3 │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
 F   4 │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
     5 │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
 I   6 │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
     7 │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
 L   8 │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
     9 │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
 E  10 │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
    11 │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
 S  12 │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
    13 │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
    14 │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
    15 │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
    16 │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │   │
       └───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┘

       Use ↑↓→← keys to page through definition.   Press F for Fields)"_pc;

constexpr std::string_view kField = R"(

                         DataBase Name :
 ────────────────────────────────────────────────────────────────────────

            File Number :     Field Name:

 ────────────────────────────────────────────────────────────────────────
               Index File   Index Number  Index Type  Segment


 ────────────────────────────────────────────────────────────────────────
  Field Type   Field Offset   Field Size   Field Picture


        Esc - Abort      T - Go to first field      N - Next Field)"_pc;

}  // namespace

WindowTable viewer_windows() {
  return {.screens{
      {Screen::DefinitionSummary, kSummaryArea, "", kSummary},
      {Screen::KeyTables, kSummaryArea, "", kKeyTables},
      {Screen::FieldDefinition, {4, 6, 74, 15}, " Field Definition ", kField},
  }};
}

}  // namespace transfer
