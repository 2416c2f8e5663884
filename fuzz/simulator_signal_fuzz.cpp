// libFuzzer target for the signal chain: byte 0 drives the sticks and
// switches, byte 1 a few settings, the rest is a model file.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "model/logic.h"
#include "model/structures.h"
#include "simulator/firmware/schrittlauf.h"
#include "simulator/firmware/signal.h"
#include "simulator/firmware/zustand.h"

namespace {

void pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

// Called after every step, so a value out of range is caught in the step that produced it. A servo
// value is either a position from -560 to 560 or a marked one from MULTISCHALTER_MARKE up;
// anything between aborts.
void ausgaben_pruefen() {
  pruefen(Flugzustand >= 0 && Flugzustand < FLUGZUSTAENDE_MAX);
  pruefen(Ueberblend_anzeige >= 0 && Ueberblend_anzeige <= 2);
  pruefen(Blend_rest >= 0);
  pruefen(Blend_zustand >= 0 && Blend_zustand <= 2);
  pruefen(Multiphase >= 0 && Multiphase <= 7);
  pruefen(Uhr.runde_start <= RUNDE_LETZTE && Uhr.rundenzaehler <= RUNDE_LETZTE);
  for (int16_t s : Servowert) pruefen((s >= -560 && s <= 560) || s >= MULTISCHALTER_MARKE);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
  // Two control bytes and at least one byte of model file are needed.
  if (laenge < 3) return 0;
  const uint8_t muster = daten[0], einstellungen = daten[1];
  schrittlauf_starten();
  if (!schrittlauf_modell_laden(std::span<const uint8_t>(daten + 2, laenge - 2)).ok()) {
    firmware_zuruecksetzen();
    return 0;
  }
  Z7700.goodies = static_cast<uint8_t>(einstellungen & GOODIE_FZ_VERZOEGERUNG_AUS);
  Schueler_modus = (einstellungen & 0x01) ? 2 : 0;
  // The upper four bits, 0 to 15, are folded to 0 to 12: 0xF0 gives 15 % 13 = 2. Bit 6 also takes
  // part in the condition at step 300, so the two settings are not independent.
  Servotest_nr = static_cast<int8_t>((einstellungen >> 4) % 13);
  if (einstellungen & 0x02) Runde_neu = 1;
  for (int i = 0; i < 400; ++i) {
    for (int g = 1; g <= 16; ++g) {
      // A triangle wave with a period of 2048: p = 0 gives -512, 1023 and 1024 both give 511, and
      // 2047 gives -512 again. The pattern byte sets the slope, 1 to 23 per step, and g * 101
      // shifts the controls against each other.
      int p = (i * (muster % 23 + 1) + g * 101) % 2048;
      schrittlauf_geber(g, static_cast<int16_t>(p < 1024 ? p - 512 : 1535 - p));
    }
    // Each switch cycles through -2, 0 and 2 at its own pace: switch 1 changes every 10 steps,
    // switch 12 every 43.
    for (int s = 1; s <= 12; ++s)
      schrittlauf_schalter(s, static_cast<int16_t>((((i + muster) / (7 + 3 * s)) % 3 - 1) * 2));
    if (i == 200 && (einstellungen & 0x04)) {
      // The edit pages relink the model between two steps.
      eingaenge_verknuepfen();
      mischer_aufraeumen(0);
    }
    if (i == 300 && (einstellungen & 0x40)) Modell.flugzustandszeit[muster % 5] = 0;
    signaltakt_berechnen();
    ausgaben_pruefen();
    // Builds a frame at steps 0, 64 and so on up to 384, seven in a run.
    if (i % 64 == 0) {
      servorahmen_aufbauen();
      pruefen(Servo_rahmen[0] == 0 && Servo_rahmen[26] == 255);
    }
  }
  // The firmware state is global; the reset keeps it from reaching the next input.
  firmware_zuruecksetzen();
  return 0;
}
