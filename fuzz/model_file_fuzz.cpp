// libFuzzer target for the model file reader.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "model/cif.h"
#include "model/logic.h"
#include "model/structures.h"

namespace {

// Ends the process on a broken rule, which libFuzzer records as a crash together with the input.
// Unlike assert, it also works in builds that define NDEBUG.
void pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

// Runs the operations of the edit pages over the model just read.
void logik_durchlaufen() {
  auto& z = Modellzustand;
  eingaenge_verknuepfen();
  mischer_aufraeumen(0);
  combi_mischer_bearbeiten(1);
  // The curve functions take no arguments, so the mixer and its share have to be selected through
  // Akt_servo and Akt_anteil before they are called.
  for (int s = 0; s < Anzahl_mischer; ++s) {
    Akt_servo = static_cast<int8_t>(s);
    for (int j = 0; j < ANTEILE_MAX; ++j) {
      if (!anteil_in(s, j)) continue;
      Akt_anteil = static_cast<int8_t>(j);
      kurvenpunkte_berechnen();
      punktzahlindex_holen();
      kurvenpunkt_suchen();
      kurvenabschnitte_berechnen();
    }
  }
  for (int f = 0; f < FLUGZUSTAENDE_MAX; ++f) {
    Flugzustand = static_cast<int8_t>(f);
    for (int g = 0; g < GEBER_MAX; ++g) {
      z.Akt_geber = static_cast<int8_t>(g);
      for (int x = 0; x < 18; ++x) {
        // Each load is followed at once by a save of the same parameter, for every combination of
        // flight state, control and parameter number.
        z.Geberparameter = static_cast<int8_t>(x);
        geberparameter_laden();
        geberparameter_speichern();
      }
    }
  }
  Flugzustand = 0;
  flugzustand_kopieren(0, 1);
  flugzustand_kopieren(1, 4);
  Akt_servo = 0;
  servo_auswaehlen(0, 1);
  mischer_auswaehlen(0);
  geber_auswaehlen(0);
  for (int i = 0; i < GEBER_MAX; ++i) trimmwert_holen(static_cast<int16_t>(i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  modellzustand_zuruecksetzen();
  std::span<const uint8_t> datei(data, size);
  cif_ergebnis geprueft = cif_pruefen(datei);
  cif_ergebnis e = cif_lesen(datei);
  // The check alone and the full read must come to the same error code for the same bytes.
  pruefen(geprueft.fehler == e.fehler);
  if (!e.ok()) {
    pruefen(!e.meldung.empty());
    // A refused file must not leave a half-read model behind: not marked ready, and with no
    // mixers.
    pruefen(Modell_bereit == 0 && Anzahl_mischer == 0);
    return 0;
  }
  // Every input byte is accounted for: if 1000 bytes come in and the model takes 990, exactly 10
  // must be reported as surplus.
  pruefen(e.laenge + e.ueberzaehlig == size);

  // What the writer writes, the reader takes.
  std::vector<uint8_t> neu;
  cif_schreiben(neu);
  cif_ergebnis wieder = cif_lesen(std::span<const uint8_t>(neu));
  pruefen(wieder.ok() && wieder.ueberzaehlig == 0 && !wieder.form_10);

  // Also after the model logic has worked on it.
  logik_durchlaufen();
  cif_schreiben(neu);
  pruefen(cif_lesen(std::span<const uint8_t>(neu)).ok());
  return 0;
}
