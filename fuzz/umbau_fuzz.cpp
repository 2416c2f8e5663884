// libFuzzer target for umbau's model file reader and writer.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "model/cif.h"
#include "model/structures.h"
#include "tools/umbau/umbau.h"

namespace {

void pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> datei(data, size);
  // The same bytes are converted under both version settings, each time from a reset model state.
  for (uint8_t version : {uint8_t{10}, uint8_t{20}}) {
    modellzustand_zuruecksetzen();
    umbau::Version = version;
    cif_ergebnis e = umbau::cif_lesen(datei);
    // A refusal needs a reason and ends the whole input, so a file refused under 10 is not tried
    // under 20.
    if (!e.ok()) {
      pruefen(!e.meldung.empty());
      return 0;
    }
    std::vector<uint8_t> neu;
    umbau::cif_schreiben(neu);
    // The size is tested first: it makes the fixed positions and the 87-byte comparison below
    // valid.
    pruefen(neu.size() > 87 && neu[1] == 14 && neu[56] == 5);
    pruefen(neu[0] == data[0]);
    // The converted file must also pass the model library's own check, not just umbau's reader.
    pruefen(cif_pruefen(std::span<const uint8_t>(neu)).ok());

    // Converting the converted file again keeps its length and header.
    modellzustand_zuruecksetzen();
    pruefen(umbau::cif_lesen(std::span<const uint8_t>(neu)).ok());
    std::vector<uint8_t> wieder;
    umbau::cif_schreiben(wieder);
    pruefen(wieder.size() == neu.size());
    // Only the first 87 bytes are compared; what follows may differ as long as the length stays
    // the same.
    pruefen(std::equal(wieder.begin(), wieder.begin() + 87, neu.begin()));
  }
  modellzustand_zuruecksetzen();
  return 0;
}
