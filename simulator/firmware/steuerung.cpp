// The control stage: each control of the model into its one or two
// control-output slots (trim and automatic trim, fixed value, throttle
// curve, expo, dual rate, travel or idle trim, slow filter).
#include <cstdint>

#include "model/structures.h"
#include "simulator/firmware/intern.h"
#include "simulator/firmware/signal.h"

using namespace signal_intern;

namespace {

constexpr int32_t TRIMM_SPEICHER_MAX = 20480;

// The position of the trim lever of physical control nr: TA..TD for the
// sticks A..D (1..4); the other controls have none.
bool hat_trimmhebel(int nr) { return nr >= 1 && nr <= 4; }
int32_t trimmhebel(int nr) { return hat_trimmhebel(nr) ? Geberwert[nr + 12] : 0; }

int32_t trimm_begrenzen(int64_t t) { return begrenzen(t, -TRIMM_SPEICHER_MAX, TRIMM_SPEICHER_MAX); }

gmod_typ* block(geber_typ& g, int f) {
  if (f < 0 || f >= FLUGZUSTAENDE_MAX) return nullptr;
  return g.gmod[f].get();
}

// Step 10 for one output: the output moves at most 256 / slow steps per step.
void slow_filtern(geber_typ& g, int slot, int16_t& rest) {
  if (!ausgang_gueltig(slot)) return;
  int64_t p = Slow_speicher[slot];
  int64_t aus = Geberausgang[slot];
  int16_t d = static_cast<int16_t>(p - aus * 10);
  if (d < 0 && g.slow_auf() != 0) {
    int64_t l = p + slow_schritt(g.slow_auf());
    rest = static_cast<int16_t>(l % 10);
    l /= 10;
    if (aus > l) aus = l;
  } else if (d > 0 && g.slow_ab() != 0) {
    int64_t l = p - slow_schritt(g.slow_ab());
    rest = static_cast<int16_t>(l % 10);
    l /= 10;
    if (aus < l) aus = l;
  }
  Geberausgang[slot] = begrenzen(aus, INT32_MIN, INT32_MAX);
}

void geber_schritt(int i, geber_typ& g) {
  gmod_typ* gb = block(g, Flugzustand);
  if (!gb) gb = g.gmod[0].get();
  if (!gb) return;
  const gmod_typ& b = *gb;
  const int a_slot = g.ausgang_a(), b_slot = g.ausgang_b();
  const int nr = g.geber_nr();

  // Multi-switch channels: only output b, by the multi-switch phase.
  int fkt = betrag(g.funktion());
  if (fkt >= 31 && fkt <= 34) {
    if (!ausgang_gueltig(b_slot) || nr < 0 || nr >= GEBERWERT_ANZAHL) return;
    int32_t v = Geberwert[nr] + 512;
    int32_t aus;
    if (Multiphase > 3) {
      aus = v / 2 + 30;
      if (aus > 500) aus = 500;
    } else {
      aus = v / 2 - 542;
      if (aus < -500) aus = -500;
    }
    Geberausgang[b_slot] = aus;
    return;
  }

  // Trim.
  int32_t t = trimmhebel(nr);
  int32_t trimm;
  gmod_typ* vorher = block(g, Flugzustand_vorher);
  if ((g.autotrimm() & 1) == 0) {
    trimm = t;
    if (vorher) vorher->trimm_speicher = 0;
    Trimm_uebernommen[i] = 0;
  } else if (Flugzustand_gewechselt == 1) {
    // The lever's trim goes into the flight mode just left.
    if (Trimm_uebernommen[i] == 0 && vorher)
      vorher->trimm_speicher = static_cast<int16_t>(trimm_begrenzen(static_cast<int64_t>(vorher->trimm_speicher) + t));
    Trimm_uebernommen[i] = 1;
    trimm = b.trimm_speicher;
  } else {
    trimm = trimm_begrenzen(static_cast<int64_t>(t) + b.trimm_speicher);
    // The lever counts again once it has been centred and moved.
    if (Trimm_uebernommen[i] == 1 && betrag(t) < 20) {
      Trimm_uebernommen[i] = 2;
    } else if (Trimm_uebernommen[i] == 2 && betrag(t) >= 20) {
      Trimm_uebernommen[i] = 0;
      Ton_anforderung |= TON_RUNDE_AB;
    }
    if (Trimm_uebernommen[i] != 0) trimm = b.trimm_speicher;
  }

  // Slow memory: the previous outputs in tenths with their remainders.
  const bool slow = g.slow_auf() != 0 || g.slow_ab() != 0;
  if (slow) {
    if (ausgang_gueltig(a_slot))
      Slow_speicher[a_slot] = begrenzen(static_cast<int64_t>(Geberausgang[a_slot]) * 10 + g.slow_rest_a(), INT32_MIN, INT32_MAX);
    if (ausgang_gueltig(b_slot))
      Slow_speicher[b_slot] = begrenzen(static_cast<int64_t>(Geberausgang[b_slot]) * 10 + g.slow_rest_b(), INT32_MIN, INT32_MAX);
  }

  [&] {
    // Fixed value.
    if (schalter_ein(b.festwert_sw, 1)) {
      int32_t f = analog_skalieren(b.festwert, b.festwert_sw);
      if (ausgang_gueltig(a_slot)) Geberausgang[a_slot] = f;
      if (ausgang_gueltig(b_slot)) Geberausgang[b_slot] = f;
      return;
    }
    // Without a physical control the outputs keep their values.
    if (nr < 0 || nr >= GEBERWERT_ANZAHL) return;
    int64_t v = Geberwert[nr];

    // Throttle curve: a parabola through -100 % and +100 %, raised by e
    // percent at the centre.
    if (schalter_ein(b.expo_sw_gas, 1)) {
      int64_t pa = v * 100 / 512;
      int64_t e = analog_skalieren(static_cast<int8_t>(b.expo), b.expo_sw_gas);
      int64_t y = pa + e + ((-(e * pa) / 100) * pa) / 100;
      v = y * 512 / 100;
    }

    // Expo.
    if (schalter_ein(b.expo_sw, 1)) {
      int64_t pa = v * 100 / 512;
      int64_t vz = 1;
      if (pa < 0) {
        vz = -1;
        pa = -pa;
      }
      int16_t ep = 0;
      expo_zu_prozent(2, ep, b.expo, b.expo_neg);
      int64_t e = analog_skalieren(ep, b.expo_sw);
      int64_t e1 = 20 * e + 1000, e2 = -2 * e;
      int64_t w = ((e2 * pa * pa) / 10 + e1 * pa) / 1000;
      v = vz * w * 512 / 100;
    }

    // Dual rate; an analog switch moves it between the dual rate and
    // 100 %. The scale is kept within 0..100 %, so that an analog switch
    // whose MAX exceeds 100 % gives the dual rate itself.
    int32_t f = 100;
    if (schalter_ein(b.dualrate_sw, 1)) {
      int32_t s = analog_skalieren(100, b.dualrate_sw);
      if (s < 0) s = 0;
      if (s > 100) s = 100;
      f = (100 - b.dualrate) * (100 - s) / 100 + b.dualrate;
      if (f == 0) f = 1;
    }
    v = v * f / 100;
    v *= g.pitch_max();

    // Travel.
    const int64_t weg_max = b.weg_max, weg_min = b.weg_min, mitte = b.mitte;
    switch (g.leerlauf()) {
      case 1: {
        const int64_t d = 512 * static_cast<int64_t>(f) / 100;
        const bool trv = (g.autotrimm() & 2) != 0;
        const int64_t o = hat_trimmhebel(nr) ? g.trimmweg() * static_cast<int64_t>(trimm) / 512 + mitte : mitte;
        if (ausgang_gueltig(a_slot)) {
          int64_t a;
          if (v >= 0)
            a = ((weg_max * f / 100 - (trv ? mitte : o)) * v) / d + o;
          else
            a = ((-weg_min * f / 100 + (trv ? mitte : o)) * v) / d + o;
          Geberausgang[a_slot] = begrenzen(a, -512, 512);
        }
        if (ausgang_gueltig(b_slot)) {
          int64_t m = (fkt == 1 || fkt == 2 || fkt == 3) ? 0 : mitte;
          int64_t bb;
          if (v >= 0)
            bb = ((weg_max * f / 100 - m) * v) / d + m;
          else
            bb = ((-weg_min * f / 100 + m) * v) / d + m;
          Geberausgang[b_slot] = begrenzen(bb, INT32_MIN, INT32_MAX);
        }
        break;
      }
      case 2:
      case 3: {
        const bool modus2 = g.leerlauf() == 2;
        if (ausgang_gueltig(a_slot) && hat_trimmhebel(nr)) {
          int64_t hi = weg_max, lo = weg_min, vz = 1;
          if (weg_max < weg_min) {
            hi = -weg_max;
            lo = -weg_min;
            vz = -1;
          }
          int64_t tr = g.trimmweg() < 0 ? -static_cast<int64_t>(trimm) : trimm;
          int64_t tw = betrag(g.trimmweg());
          int64_t a;
          if (modus2) {
            int64_t leer = lo + (512 - tr) * tw / 512;
            a = vz * (v * (leer - hi) / 1024 + (hi - leer) / 2 + leer);
          } else {
            int64_t leer = lo + (tr + 512) * tw / 512;
            a = vz * (v * (hi - leer) / 1024 + (leer - hi) / 2 + hi);
          }
          Geberausgang[a_slot] = begrenzen(a, INT32_MIN, INT32_MAX);
        }
        if (ausgang_gueltig(b_slot)) {
          int64_t bb;
          if (modus2)
            bb = (weg_min - weg_max) * v / 1024 - (weg_min - weg_max) / 2 + weg_min;
          else
            bb = (weg_max - weg_min) * v / 1024 - (weg_max - weg_min) / 2 + weg_max;
          Geberausgang[b_slot] = begrenzen(bb, INT32_MIN, INT32_MAX);
        }
        break;
      }
      default:
        break;
    }
  }();

  // Slow filter.
  if (slow) {
    slow_filtern(g, a_slot, g.slow_rest_a());
    slow_filtern(g, b_slot, g.slow_rest_b());
  }
}

}  // namespace

void geber_berechnen() {
  int n = Anzahl_geber < GEBER_MAX ? Anzahl_geber : GEBER_MAX;
  for (int i = 0; i < n; ++i)
    if (Geber_mod[i]) geber_schritt(i, *Geber_mod[i]);
}
