// Models for the signal-chain tests, built record by record in memory.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/logic.h"
#include "model/structures.h"
#include "simulator/firmware/schrittlauf.h"
#include "simulator/firmware/zustand.h"

namespace modellbau {

// A freshly started transmitter with an empty, complete model of n flight
// modes: the signal step runs.
inline void leeres_modell(int flugzustaende = 1) {
  schrittlauf_starten();
  Anzahl_fluchzustaende = static_cast<int8_t>(flugzustaende);
  Modell_bereit = 1;
}

// Control `index` for physical control `nr`, outputs a and b, with the
// reader's defaults (travel +-512, centre 0, dual rate 100, trim travel 30 %).
inline geber_typ& geber(int index, int funktion, int nr, int a, int b) {
  Geber_mod[index] = geber_anlegen();
  geber_typ& g = *Geber_mod[index];
  g.funktion() = static_cast<int16_t>(funktion);
  g.geber_nr() = static_cast<int16_t>(nr);
  g.ausgang_a() = static_cast<int16_t>(a);
  g.ausgang_b() = static_cast<int16_t>(b);
  g.leerlauf() = 1;
  g.trimmweg() = 154;
  g.pitch_max() = 1;
  for (auto& blk : g.gmod) {
    blk->weg_max = 512;
    blk->weg_min = -512;
    blk->dualrate = 100;
  }
  Anzahl_geber = static_cast<int8_t>(std::max<int>(Anzahl_geber, index + 1));
  return g;
}

// Servo or mixer slot `slot` driving servo `servo` (-1 none), limits +-512.
inline mixer_typ& mischer(int slot, int servo, int typ = 1) {
  M[slot] = mixer_anlegen();
  mixer_typ& m = *M[slot];
  m.spar_faktor() = 1;
  m.spar_max() = 512;
  m.spar_min() = -512;
  m.spar_grenzquelle() = -1;
  m.spar_servo() = static_cast<int16_t>(servo);
  m.spar_id() = static_cast<int16_t>(slot + MISCHER_ID_BASIS);
  m.spar_typ() = static_cast<int16_t>(typ);
  Anzahl_mischer = static_cast<int8_t>(std::max<int>(Anzahl_mischer, slot + 1));
  return m;
}

// Input j of m from `quelle` (control-output slot or mixer id), always on,
// with the straight curve.
inline anteil_typ& eingang(mixer_typ& m, int j, int quelle, int funktion = 1) {
  m.mixanteil[j] = anteil_anlegen();
  anteil_typ& a = *m.mixanteil[j];
  a.quelle() = static_cast<int16_t>(quelle);
  a.funktion() = static_cast<int16_t>(funktion);
  a.anteil_schalter() = 1;
  a.w[1] = -1;
  a.w[7] = -1;
  standardkurve_setzen(a, true);
  a.slow_stand() = 0;
  return a;
}

// Switch model k with its seven words.
inline schalter_typ& schalter(int k, std::array<int16_t, 7> w) {
  Schalter_modell[k] = schalter_anlegen();
  Schalter_modell[k]->w = w;
  Anzahl_schalter = static_cast<int8_t>(std::max<int>(Anzahl_schalter, k + 1));
  return *Schalter_modell[k];
}

inline stopuhr_typ& stopuhr(int i, int32_t schalter, int32_t start, int32_t reset) {
  Uhr.stop_uhr[i] = stopuhr_anlegen();
  stopuhr_typ& u = *Uhr.stop_uhr[i];
  u.uhr_schalter = schalter;
  u.uhr_start = start;
  u.uhr_reset = reset;
  Anzahl_timer = static_cast<int8_t>(std::max<int>(Anzahl_timer, i + 1));
  return u;
}

// Switch S1..S12 (switch numbers 2..13) up (2), centre (0) or down (-2).
inline void schalter_stellen(int s, int16_t stellung) { schrittlauf_schalter(s, stellung); }

}  // namespace modellbau
