// The mixer stage (every servo channel and mixer of M, sources first) and
// the servo frame.
#include <algorithm>
#include <array>
#include <cstdint>

#include "model/structures.h"
#include "shared/records.h"
#include "simulator/firmware/hooks.h"
#include "simulator/firmware/intern.h"
#include "simulator/firmware/signal.h"

using namespace signal_intern;

namespace {

// For each multi-switch phase the slot of Multiwert it fills.
constexpr std::array<uint8_t, 8> Phasen_platz = {5, 7, 6, 4, 3, 0, 2, 1};

constexpr int32_t SERVO_GRENZE = 560;

// The most a mixer input's slow filter moves per step, by slow time; no
// limit for a slow time of 0.
struct slow_grenze_typ {
  int64_t w[256];
  constexpr slow_grenze_typ() : w{} {
    w[0] = int64_t{1} << 40;
    for (int s = 1; s < 256; ++s) w[s] = 256000 / s / 100;
  }
};
constexpr slow_grenze_typ Slow_grenze{};

int anzahl_mischer() { return Anzahl_mischer < 0 ? 0 : (Anzahl_mischer > MISCHER_MAX ? MISCHER_MAX : Anzahl_mischer); }

bool mischer_id_gueltig(int id) { return id >= MISCHER_ID_BASIS && id < MISCHER_ID_BASIS + MISCHER_MAX; }

// The curve of an input at x: segment k = 0 below the second segment's
// start, else the first segment 1..n-2 whose range holds x, else the last
// one. The segments start in ascending order (the model logic builds them
// from evenly spaced points), so k is the number of segment starts 1..n-1
// that x has reached (the second segment's from x on, the others from
// above x). The search starts where evenly spaced segments put x and moves
// from there until it stands on that count, which keeps it short.
int64_t kurve(const anteil_typ& a, int64_t x) {
  const int n = a.abschnitte();
  if (n < 1 || n > KURVEN_ABSCHNITTE_MAX) return x;  // no usable curve: straight through
  // The segment starts are 16-bit: x limited to 32 bits compares the same.
  const int64_t xv = begrenzen(x, INT32_MIN, INT32_MAX);
  // Start i is reached when it lies below x (the second segment's: at x).
  auto erreicht = [&](int i) { return a.kurve_x(i) < xv + (i == 1); };
  int k = static_cast<int>(((xv + 512) * n) >> 10);
  if (k < 0) k = 0;
  if (k > n - 1) k = n - 1;
  while (k < n - 1 && erreicht(k + 1)) ++k;
  while (k > 0 && !erreicht(k)) --k;
  return a.steigung(k) * x / 100 + a.kurve_offset(k);
}

}  // namespace

void mischer_berechnen() {
  Mischer_fertig.fill(0);
  for (int n = anzahl_mischer() - 1; n >= 0; --n) {
    if (Mischer_fertig[n] != 1) {
      Mischer_fertig[n] = 1;
      mischerausgang_berechnen(n);
    }
  }
  Multiphase = static_cast<int8_t>(Multiphase >= 7 ? 0 : Multiphase + 1);
  hw_stub_08();
}

void mischer_vorab_berechnen(int16_t id) {
  if (Firmwarezustand.Schritt_tabellen) {
    if (!mischer_id_gueltig(id)) return;
    int n = Firmwarezustand.Mischer_platz[id - MISCHER_ID_BASIS];
    if (n >= 0 && Mischer_fertig[n] != 1) {
      Mischer_fertig[n] = 1;
      mischerausgang_berechnen(n);
    }
    return;
  }
  for (int n = anzahl_mischer() - 1; n >= 0; --n) {
    if (M[n] && M[n]->spar_id() == id) {
      if (Mischer_fertig[n] != 1) {
        Mischer_fertig[n] = 1;
        mischerausgang_berechnen(n);
      }
      return;
    }
  }
}

void mischerausgang_berechnen(int n) {
  if (n < 0 || n >= MISCHER_MAX || !M[n]) return;
  mixer_typ& r = *M[n];
  const int servo = r.spar_servo();
  const bool servo_gueltig = servo >= 0 && servo < SERVO_ANZAHL;

  // Multi-switch channel: its value goes into the phase slot, the servo
  // value becomes the channel's marker.
  if (r.mixanteil[0]) {
    const anteil_typ& a0 = *r.mixanteil[0];
    int fkt = a0.funktion();
    if (fkt >= 31 && fkt <= 34) {
      int u = fkt - 31;
      if (ausgang_gueltig(a0.quelle()))
        Multiwert[u][Phasen_platz[Multiphase & 7]] = static_cast<int16_t>(Geberausgang[a0.quelle()]);
      if (servo_gueltig) Servowert[servo] = static_cast<int16_t>(32767 - u);
      return;
    }
  }

  // The inputs.
  int64_t summe = 0;
  bool exklusiv = false;
  const int fz = fz_index(Flugzustand);
  for (int j = 0; j < ANTEILE_MAX && !exklusiv; ++j) {
    anteil_typ* ap = r.mixanteil[j].get();
    if (!ap) break;
    anteil_typ& a = *ap;
    // An input that is not linked is skipped.
    const int16_t quelle = a.quelle();
    if (quelle == QUELLE_OFFEN) continue;
    // Its switch; with priority the first input switched on is the last.
    const int16_t sw = a.anteil_schalter();
    bool ein;
    const int b = betrag(sw);
    if (sw == 0) {
      ein = false;
    } else if (sw == 1 || (b >= ANALOGSCHALTER_ERSTER && b <= ANALOGSCHALTER_LETZTER)) {
      ein = true;
    } else {
      ein = schalter_oben(sw);
      if (ein && r.spar_prio() > 0) exklusiv = true;
    }
    // The source: the fixed value, a control output or another mixer.
    int64_t x;
    if (a.funktion() == 23 || quelle == QUELLE_FESTWERT) {
      x = 512;
    } else if (quelle < MISCHER_ID_BASIS) {
      x = ausgang_gueltig(quelle) ? Geberausgang[quelle] : 0;
    } else if (mischer_id_gueltig(quelle)) {
      mischer_vorab_berechnen(quelle);
      x = Mischerwert[quelle - MISCHER_ID_BASIS];
    } else {
      x = 0;
    }
    // Differential: reduces the side its sign names.
    const int16_t diff_sw = a.diff_sw(fz);
    if (schalter_ein(diff_sw, 1)) {
      int64_t d = analog_skalieren(a.diff_wert(fz), diff_sw);
      if (d != 0 && ein && (d > 0) == (x > 0)) x = x * (100 - (d < 0 ? -d : d)) / 100;
    }
    // The curve and the analog-switch scaling; an input that is off gives 0.
    int64_t y = ein ? kurve(a, x) : x;
    y = ein ? analog_skalieren(begrenzen(y, INT32_MIN, INT32_MAX), sw) : 0;
    // Slow filter in tenths of a step: rising by at most
    // 256000 / slow_ein / 100, falling by at most 256000 / slow_aus / 100.
    int64_t gy = y * 10;
    const int64_t p = a.slow_stand();
    const int se = a.slow_ein(), sa = a.slow_aus();
    if (se >= 0 && se < 256 && sa >= 0 && sa < 256) {
      // A limit only bites on its own side of p, so no test of the
      // direction is needed (slow time 0: no limit).
      gy = std::min(gy, p + Slow_grenze.w[se]);
      gy = std::max(gy, p - Slow_grenze.w[sa]);
    } else {
      const int64_t d = p - gy;
      if (d < 0 && se != 0) gy = std::min(gy, p + slow_schritt(se));
      if (d > 0 && sa != 0) gy = std::max(gy, p - slow_schritt(sa));
    }
    a.slow_stand() = static_cast<int16_t>(gy);
    summe += gy / 10;
  }

  // A slot whose edit page runs has its inputs' sum forced to 0.
  if (Mischer_aus[n] == 3) summe = 0;
  // Bound by a control output; without a valid slot there is no bound.
  const int grenze = r.spar_grenzquelle();
  if (r.spar_grenzart() != 0 && ausgang_gueltig(grenze)) {
    const int64_t g = Geberausgang[grenze];
    if (r.spar_grenzart() > 0 && summe > g) summe = g;
    if (r.spar_grenzart() < 0 && summe < g) summe = g;
  }
  // Factor, offset and limits.
  summe = summe * r.spar_faktor() + r.spar_mitte();
  if (summe < r.spar_min()) summe = r.spar_min();
  if (summe > r.spar_max()) summe = r.spar_max();
  // The servo output; it holds in the step in which a fade ends.
  if (servo >= 0) {
    summe = begrenzen(summe, -SERVO_GRENZE, SERVO_GRENZE);
    if (servo_gueltig && Ueberblend_anzeige != 1)
      Servowert[servo] = Servotest_nr == servo + 1 ? int16_t{0} : static_cast<int16_t>(summe);
  }
  if (mischer_id_gueltig(r.spar_id()))
    Mischerwert[r.spar_id() - MISCHER_ID_BASIS] = static_cast<int16_t>(summe);
}

void servorahmen_aufbauen() {
  std::array<int32_t, SERVO_ANZAHL> wort{};
  std::array<bool, SERVO_ANZAHL> da{};
  const bool schueler = Schueler_modus == 2;
  for (int i = 0; i < SERVO_ANZAHL; ++i) {
    if (schueler) {
      wort[i] = Geberwert[i + 1] + 2048;
      da[i] = true;
      continue;
    }
    // A multi-switch channel is left to the multi-switch encoder, which the
    // PC does not have: its bytes stay as they are.
    if (Servowert[i] >= MULTISCHALTER_MARKE) continue;
    int32_t v = Servowert[i];
    if (Modell.modulation < 3) v = v * 1023 / 1000;
    if (Modell.modulation == 2 || Modell.modulation == 3) {
      if (v > 512) v = 512;
      if (v < -511) v = -511;
    }
    if (Modell.modulation > 3) v = v * 9125 / 10000;
    wort[i] = v + 2048;
    da[i] = true;
  }
  kritisch_betreten();
  int modus = schueler ? 1 : Modell.modulation;
  Servo_rahmen[0] = 0;
  Servo_rahmen[1] = static_cast<uint8_t>(0x80 + modus + (Modell.neutral == 1 ? 8 : 0));
  for (int i = 0; i < SERVO_ANZAHL; ++i) {
    if (!da[i]) continue;
    Servo_rahmen[2 + 2 * i] = static_cast<uint8_t>(wort[i] / 64 + 128);
    Servo_rahmen[3 + 2 * i] = static_cast<uint8_t>(wort[i] % 64 + 128);
  }
  Servo_rahmen[26] = 255;
  kritisch_verlassen();
}
