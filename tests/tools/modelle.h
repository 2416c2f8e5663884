// Model files for the tests of the model file tools, built from the
// base-type templates with the settings a user would have made.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "model/cif.h"
#include "model/logic.h"
#include "model/structures.h"
#include "model/templates.h"

namespace testmodell {

inline int erster_slot(int typ) {
  for (int s = 0; s < Anzahl_mischer; ++s)
    if (M[s] && M[s]->spar_typ() == typ) return s;
  return -1;
}

// Gives input j of slot s a curve of the points listed (in percent).
inline void kurve_setzen(int s, int j, std::initializer_list<int> punkte) {
  anteil_typ& a = *M[s]->mixanteil[j];
  a.abschnitte() = static_cast<int16_t>(punkte.size() - 1);
  int i = 0;
  for (int p : punkte) Kurven_puffer[i++] = static_cast<int16_t>(p);
  Akt_servo = static_cast<int8_t>(s);
  Akt_anteil = static_cast<int8_t>(j);
  kurvenabschnitte_berechnen();
}

inline std::vector<uint8_t> datei() {
  std::vector<uint8_t> d;
  cif_schreiben(d);
  return d;
}

// The 120-degree helicopter with its five flight modes switched, curves of
// every point count on the heli mixers, slow times, a countdown stopwatch,
// the lap counter and the co-pilot.
inline std::vector<uint8_t> heli() {
  basistyp_vorlage_bauen(10);
  const int8_t schalter[5] = {1, 14, -15, 16, 2};
  for (int f = 0; f < 5; ++f) {
    Modell.flugzustandsschalter[f] = schalter[f];
    Modell.flugzustandszeit[f] = static_cast<uint8_t>(5 * f);
  }
  Modell.lehrerschalter = 7;
  Modell.lehrer_geberschalter[0] = 8;
  Modell.lehrer_gebernr[0] = 2;
  Modell.lehrer_geberschalter[3] = -9;
  Modell.lehrer_gebernr[3] = -4;
  Modell.lehrer_geberschalter[8] = 1;
  Modell.lehrer_gebernr[8] = 0;
  Modell.modulation = 3;  // PCM: no neutral kind
  flugzustandsschalter_setzen();

  int gas = erster_slot(52);
  kurve_setzen(gas, 5, {-100, -50, 0, 50, 100});
  kurve_setzen(gas, 4, {-100, -60, -30, 0, 30, 60, 100});
  kurve_setzen(gas, 3, {-100, -80, -60, -40, 0, 20, 40, 80, 100});
  kurve_setzen(gas, 2, {-100, -90, -80, -70, -60, -50, 0, 10, 20, 30, 40, 50, 100});
  kurve_setzen(gas, 0, {-100, -100, -100});
  M[gas]->mixanteil[1]->anteil_schalter() = -3;  // the direct-throttle switch
  int pitch = erster_slot(56);
  kurve_setzen(pitch, 5, {-60, 0, 80});
  kurve_setzen(pitch, 1, {-100, -40, 0, 40, 100});
  int heck = erster_slot(49);
  kurve_setzen(heck, 1, {-20, 10, 40});
  M[0]->mixanteil[0]->slow_ein() = 25;
  M[0]->mixanteil[0]->slow_aus() = 250;

  Geber_mod[4]->slow_auf() = 15;
  Geber_mod[4]->slow_ab() = 3;
  Geber_mod[4]->gmod[0]->festwert_sw = 5;
  Geber_mod[4]->gmod[0]->festwert = prozent_zu_intern(40);

  Uhr.stop_uhr[0]->uhr_schalter = 4;
  Uhr.stop_uhr[0]->uhr_start = 3725;
  Uhr.stop_uhr[0]->uhr_reset = 0;
  Uhr.stop_uhr[1]->uhr_schalter = -5;
  Uhr.zaehler_sw = 6;
  Uhr.runde_start = 10;
  Uhr.coach_vol = 2;
  Uhr.coach_t1_sw = 3;
  Uhr.coach_t2_sw = 0;
  Uhr.coach_minuten = 1;
  Uhr.coach_countup = 1;
  return datei();
}

}  // namespace testmodell
