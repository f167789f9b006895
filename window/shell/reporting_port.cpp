// Picture loads on their way to the failure reports.
#include "window/shell/reporting_port.h"

namespace tarvosh::shell {

bool ReportingPort::noted(std::string_view file, bool worked) {
  if (worked) reports_.loadWorked(file);
  for (const auto& error : model_.takeLoadErrors()) reports_.loadFailed(error);
  return worked;
}

}  // namespace tarvosh::shell
