// Helpers the stages of the signal step share: checked access to the value
// tables by numbers that come from the model.
#pragma once

#include <cstdint>

#include "model/structures.h"
#include "simulator/firmware/zustand.h"

namespace signal_intern {

inline int betrag(int v) { return v < 0 ? -v : v; }

// The state of switch number i; 0 for a number outside the table.
inline int16_t stand(int i) {
  return i >= 0 && i < SCHALTERSTAND_ANZAHL ? Schalter_stand[i] : int16_t{0};
}

// The entry of switch number i for writing; a number outside the table
// writes into a sink that nothing reads.
inline int16_t& stand_ref(int i) {
  return i >= 0 && i < SCHALTERSTAND_ANZAHL ? Schalter_stand[i] : Firmwarezustand.Schalter_abfall;
}

// A switch number's test without the special cases of ON and the analog
// switches: a positive number is on while its switch is up, a negative one
// while it is not.
inline bool schalter_oben(int sw) { return (stand(betrag(sw)) > 0) == (sw > 1); }

// The switch test of every stage: ON and the analog switches A1..A6 count
// as on with modus 1 and as off otherwise.
inline bool schalter_ein(int sw, int modus) {
  if (sw == 0) return false;
  int b = betrag(sw);
  if (sw == 1 || (b >= 29 && b <= 34)) return modus == 1;
  return schalter_oben(sw);
}

// analogschalter_skalieren for the stages: the scaling of a positive
// analog switch inline; a negative one through the switch model's range.
int32_t analogschalter_gespiegelt(int32_t value, int b);
inline int32_t analog_skalieren(int32_t value, int sw) {
  int b = betrag(sw);
  if (b < 29 || b > 34) return value;
  if (sw > 0) return static_cast<int32_t>(static_cast<int64_t>(value) * Schalter_stand[sw] / 512);
  return analogschalter_gespiegelt(value, b);
}

// The value a switch model or a control reads from source number q: 0..16
// the controls (Geberwert), 17..28 the servo channels; 0 for anything else.
inline int32_t quellwert(int q) {
  if (q >= 0 && q < 17) return Geberwert[q];
  if (q >= 17 && q < 17 + SERVO_ANZAHL) return Servowert[q - 17];
  return 0;
}

// A control-output slot's value; 0 for a slot outside the table.
inline bool ausgang_gueltig(int s) { return s >= 0 && s < GEBERAUSGANG_ANZAHL; }

// The current flight mode as an index of the per-flight-mode tables.
inline int fz_index(int f) { return f >= 0 && f < FLUGZUSTAENDE_MAX ? f : 0; }

// 256000 / slow / 100: the most a slow filter moves per step, in tenths of
// a step, for a slow time in tenths of a second. From a table for the times
// a model holds (1..255), so that the step does not divide.
struct slow_tabelle_typ {
  int32_t w[256];
  constexpr slow_tabelle_typ() : w{} {
    for (int s = 1; s < 256; ++s) w[s] = 256000 / s / 100;
  }
};
inline constexpr slow_tabelle_typ Slow_tabelle{};
inline int32_t slow_schritt(int slow) {
  return slow > 0 && slow < 256 ? Slow_tabelle.w[slow] : 256000 / slow / 100;
}

// The millisecond counts run on and wrap round after 2^32 ms (49 days of
// simulated time) instead of overflowing.
inline int32_t ms_plus(int32_t t, int32_t d) {
  return static_cast<int32_t>(static_cast<uint32_t>(t) + static_cast<uint32_t>(d));
}
inline int32_t ms_minus(int32_t t, int32_t d) {
  return static_cast<int32_t>(static_cast<uint32_t>(t) - static_cast<uint32_t>(d));
}

inline int32_t begrenzen(int64_t v, int32_t lo, int32_t hi) {
  return v < lo ? lo : (v > hi ? hi : static_cast<int32_t>(v));
}

}  // namespace signal_intern
