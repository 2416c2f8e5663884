// libFuzzer target for the remote.par reader. The first byte chooses the
// form (bit 0: the short form), the rest is the file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "remote/link/link.h"
#include "remote/remote_par.h"
#include "remote/store/modell_menue.h"

namespace {

void pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

// A snapshot of the settings for comparing two reads. The defaulted comparison covers only the
// members listed here, so a new setting must be added both here and in jetzt().
struct Werte {
  int8_t version;
  int16_t land;
  int32_t seriennummer;
  int16_t typ, ref;
  int32_t hoechste;
  int16_t sw1, sw2, sw3, sw4, swa, iv, file, com;
  bool operator==(const Werte&) const = default;
};

Werte jetzt() {
  // Filled by position: the order must match the members of Werte.
  return {Version, Land, Seriennummer, Z7700_typ, Ref_spannung, Hoechste_nummer, Sw1, Sw2, Sw3, Sw4, Swa, Iv, File,
          Com_port};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte is read next, so it must exist; a one-byte input is valid and gives an empty
  // file.
  if (size == 0) return 0;
  const bool kurz = (data[0] & 1) != 0;
  std::string_view inhalt(reinterpret_cast<const char*>(data + 1), size - 1);

  konfiguration_zuruecksetzen();
  ParBericht b = remote_par_auswerten(inhalt, kurz);
  // A clean read and an empty list of faulty lines must go together, in both directions.
  pruefen((b.zustand == par_zustand::gelesen) == b.zeilen.empty());
  for (int z : b.zeilen) pruefen(z >= 1 && z <= (kurz ? 4 : 15));

  const Werte gelesen = jetzt();
  const std::string text = remote_par_text(kurz);
  pruefen(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0);
  konfiguration_zuruecksetzen();
  // Cleared so that the values compared below have to come from the written text and cannot be
  // left over from the first read.
  Version = 0;
  File = 0;
  Com_port = 0;
  ParBericht wieder = remote_par_auswerten(text, kurz);
  pruefen(wieder.zustand == par_zustand::gelesen);
  pruefen(jetzt() == gelesen);
  pruefen(remote_par_text(kurz) == text);
  return 0;
}
