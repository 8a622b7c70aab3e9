#include "transfer/export/export.h"

namespace transfer {

WindowTable export_windows() { return {}; }

void run_export(const HandOver& /*hand_over*/) {}

}  // namespace transfer
