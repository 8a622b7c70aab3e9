#include "transfer/import/import.h"

namespace transfer {

WindowTable import_windows() { return {}; }

void run_import(const HandOver& /*hand_over*/) {}

}  // namespace transfer
