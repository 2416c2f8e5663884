// The heaviest model the signal step can meet: 16 controls with slow times,
// trims, expo and dual rate on analog switches; all 30 slots of M with 8
// inputs each, 13-point curves and slow times everywhere, an aileron input
// with its differential in every slot, switched and analog-scaled inputs,
// the free mixers chained into each other; the 21 switch models;
// 5 stopwatches, the lap counter and the co-pilot; 5 flight modes with
// transition times. Used by the benchmark and by a test that runs it.
#pragma once

#include <cstdint>

#include "modellbau.h"

namespace modellbau {

// The flight-mode switch is S1 (switch number 2): flight mode 1 while it is up.
inline void schwerstes_modell() {
  leeres_modell(5);
  Modell.modus = 14;
  Modell.modulation = 1;
  for (int f = 0; f < 5; ++f) Modell.flugzustandszeit[f] = 5;  // 0.5 s fades
  Modell.flugzustandsschalter[1] = 2;
  Modell.flugzustandsschalter[2] = -38;  // LOG4 off
  Modell.flugzustandsschalter[3] = 13;   // S12, never moved

  // Controls: sticks with trims, throttle curves, expo and dual rate on
  // analog switches, slow times everywhere.
  const int16_t funktionen[16] = {1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 19, 20, 24, 25, 29};
  for (int i = 0; i < 16; ++i) {
    geber_typ& g = geber(i, funktionen[i], i + 1, i, 16 + i % 4);
    g.slow_auf() = static_cast<int16_t>(3 + i % 5);
    g.slow_ab() = static_cast<int16_t>(4 + i % 3);
    g.autotrimm() = static_cast<int16_t>(i % 4);
    if (funktionen[i] == 4) g.leerlauf() = 3;
    for (int f = 0; f < 5; ++f) {
      gmod_typ& b = *g.gmod[f];
      b.weg_max = static_cast<int16_t>(512 - 10 * f);
      b.weg_min = static_cast<int16_t>(-500 + 5 * f);
      b.mitte = static_cast<int16_t>(f * 3);
      b.dualrate_sw = static_cast<int16_t>(29 + (i + f) % 6);
      b.dualrate = static_cast<int16_t>(60 + f * 5);
      b.expo_sw = 1;
      expo_zu_intern(2, static_cast<int16_t>(20 + f * 5), b.expo, b.expo_neg);
      if (funktionen[i] == 4) {
        b.expo_sw_gas = 1;
        b.expo = static_cast<int16_t>(10 + f);
      }
      b.festwert_sw = 13;  // S12, down: the control runs
      b.trimm_speicher = static_cast<int16_t>(f * 40);
    }
  }

  // Switch models in their order W1, W2, T1..T3, G1..G6, A1..A6, LOG1..LOG4.
  schalter(0, {SCHALTER_DREISTUFEN, 0, 14, 15, 16, 3, 0});
  schalter(1, {SCHALTER_DREISTUFEN, 0, 17, 18, 19, 4, 0});
  for (int k = 0; k < 3; ++k) schalter(2 + k, {SCHALTER_UMSCHALTER, 0, static_cast<int16_t>(20 + k), 0, 0, static_cast<int16_t>(5 + k), 0});
  for (int k = 0; k < 6; ++k) {
    if (k % 2 == 0)
      schalter(5 + k, {SCHALTER_GEBER_1PUNKT, static_cast<int16_t>(1 + k), static_cast<int16_t>(23 + k), 100, 0, 0, 0});
    else
      schalter(5 + k, {SCHALTER_GEBER_2PUNKT, static_cast<int16_t>(17 + k), static_cast<int16_t>(23 + k), 256, -256, 0, 0});
  }
  for (int k = 0; k < 6; ++k)
    schalter(11 + k, {SCHALTER_ANALOG, static_cast<int16_t>(k % 2 ? -(5 + k) : 5 + k), static_cast<int16_t>(29 + k), 0, 512,
                      -512, 512});
  schalter(17, {SCHALTER_LOGIK, 0, 35, 2, -3, 14, 20});
  schalter(18, {SCHALTER_LOGIK, 1, 36, 4, 5, -6, 21});
  schalter(19, {SCHALTER_LOGIK, 0, 37, 23, 24, 0, 1});
  schalter(20, {SCHALTER_LOGIK, 1, 38, 35, 36, 37, -22});

  // All 30 slots, 8 inputs each, 13-point curves and slow times.
  for (int slot = 0; slot < 30; ++slot) {
    mixer_typ& m = mischer(slot, slot < 12 ? slot : -1, slot < 12 ? 1 : 40);
    m.spar_grenzquelle() = static_cast<int16_t>(slot % 20);
    m.spar_grenzart() = static_cast<int16_t>(slot % 3 == 0 ? 1 : (slot % 3 == 1 ? -1 : 0));
    m.spar_max() = 560;
    m.spar_min() = -560;
    for (int j = 0; j < 8; ++j) {
      // Servos take controls and the free mixers; free mixers take controls
      // and the free mixers above them, so the chains reach deep.
      int quelle;
      if (j % 2 == 0 || slot >= 29)
        quelle = (slot + j * 3) % 20;
      else
        quelle = MISCHER_ID_BASIS + 12 + (slot + j) % 18;
      // Input 0 is an aileron input with its differential (the model file
      // carries differentials for those); the others are switched by S2..S9,
      // and every fourth is scaled by an analog switch, mirrored or not.
      anteil_typ& a = eingang(m, j, quelle, j == 0 ? 1 : 2);
      if (j % 4 == 1)
        a.anteil_schalter() = static_cast<int16_t>(j % 8 == 1 ? 29 + slot % 6 : -(29 + slot % 6));
      else if (j != 0)
        a.anteil_schalter() = static_cast<int16_t>(j % 2 ? 2 + j : -(2 + j));
      a.slow_ein() = static_cast<int16_t>(2 + j);
      a.slow_aus() = static_cast<int16_t>(3 + j);
      if (j == 0) {
        for (int f = 0; f < 5; ++f) {
          a.diff_sw(f) = static_cast<int16_t>(f == 0 ? 29 : 2 + f);
          a.diff_wert(f) = static_cast<int16_t>(10 + 5 * f);
        }
      }
      a.abschnitte() = 12;
      Akt_servo = static_cast<int8_t>(slot);
      Akt_anteil = static_cast<int8_t>(j);
      for (int p = 0; p <= 12; ++p) Kurven_puffer[p] = static_cast<int16_t>(-100 + p * 16 + (p % 3) * 2);
      kurvenabschnitte_berechnen();
    }
  }

  // Stopwatches, lap counter, co-pilot.
  stopuhr(0, 1, 600, 1);
  for (int i = 1; i < 5; ++i) stopuhr(i, i % 2 ? 1 : 4, 60 * i, 1);
  Uhr.zaehler_sw = 4;
  Uhr.coach_t1_sw = 1;
  Uhr.coach_t2_sw = 1;
  Akt_servo = 0;
  Akt_anteil = 0;
}

// The sticks on triangle waves and the switches moving; the flight-mode
// switch S1 flips every 200 steps.
inline void schwerstes_modell_bewegen(int32_t schritt) {
  for (int g = 1; g <= 16; ++g) {
    int32_t p = (schritt * (5 + g) + g * 111) % 2048;
    Geberwert[g] = static_cast<int16_t>(p < 1024 ? p - 512 : 1535 - p);
  }
  Schalter_sim[16] = static_cast<int16_t>((schritt / 200) % 2 ? 2 : -2);  // S1
  for (int s = 2; s <= 11; ++s) Schalter_sim[15 + s] = static_cast<int16_t>(((schritt / (30 + 11 * s)) % 3 - 1) * 2);
}

}  // namespace modellbau
