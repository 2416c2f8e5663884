// libFuzzer target for the model report's reader.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "model/cif.h"
#include "model/structures.h"
#include "tools/drucken/drucken.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  modellzustand_zuruecksetzen();
  drucken::drucken_zuruecksetzen();
  cif_ergebnis e = drucken::kernel_druck_cif(std::span<const uint8_t>(data, size));
  if (e.ok() != !drucken::Fdruck.empty()) std::abort();
  if (!e.ok() && e.meldung.empty()) std::abort();
  // The report ends with its six line ends, and the model is released.
  if (e.ok() && drucken::Fdruck.substr(drucken::Fdruck.size() - 6) != "\n\n\n\n\n\n") std::abort();
  for (const auto& g : Geber_mod)
    if (g) std::abort();
  return 0;
}
