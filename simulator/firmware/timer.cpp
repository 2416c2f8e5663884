// The timer step: operating times, the lap counter with its memory of 100
// lap times, the five stopwatches and the sound and announcement requests.
#include <cstdint>

#include "model/structures.h"
#include "simulator/firmware/intern.h"
#include "simulator/firmware/signal.h"

using namespace signal_intern;

namespace {

constexpr int16_t TAKTE_PRO_KORREKTUR = 1250;
constexpr int16_t SCHRITTE_PRO_SEKUNDE = 40;

bool ein(int32_t sw) { return schalter_ein(static_cast<int16_t>(sw), 1); }

// -start (or -start x 1000) of a stopwatch, kept inside 32 bits for any
// start value a file may carry.
int32_t startwert(int32_t start, int64_t faktor) {
  return begrenzen(-static_cast<int64_t>(start) * faktor, INT32_MIN, INT32_MAX);
}

void rundenzaehler_schritt() {
  rundenzaehler_begrenzen();
  const int i = Uhr.rundenzaehler;
  const int start = Uhr.runde_start;
  // The lap running now.
  if (Runde_neu == 0) Uhr.runden_speicher[i] = ms_minus(Uhr_zeit, Runde_startzeit);
  // A rising edge of the lap switch.
  if (schalter_oben(Uhr.zaehler_sw)) {
    if (Runde_schalter_alt != 1) {
      Runde_schalter_alt = 1;
      if (start == 0) {
        if (i < RUNDE_LETZTE) {
          Uhr.runden_speicher[i] = ms_minus(Uhr_zeit, Runde_startzeit);
          Runde_startzeit = Uhr_zeit;
          if (Runde_neu == 1) {
            Runde_neu = 0;
            Ton_anforderung |= TON_RUNDE_ERSTE | TON_MUSTER_1;
          } else {
            ++Uhr.rundenzaehler;
            Ton_anforderung |= TON_RUNDE | TON_MUSTER_1;
          }
          Runde_anzeige = static_cast<int16_t>(Uhr.rundenzaehler + 1);
        }
      } else if (i > 0) {
        Uhr.runden_speicher[start - i] = ms_minus(Uhr_zeit, Runde_startzeit);
        Runde_startzeit = Uhr_zeit;
        if (Runde_neu == 1) {
          Runde_neu = 0;
          Ton_anforderung |= TON_RUNDE_ERSTE | TON_RUNDE_AB;
        } else {
          --Uhr.rundenzaehler;
          Ton_anforderung |= TON_RUNDE | TON_RUNDE_AB;
        }
        Runde_anzeige = static_cast<int16_t>(Uhr.rundenzaehler + 1);
        if (Uhr.rundenzaehler == 0) Ton_anforderung |= TON_RUNDE | TON_RUNDE_NULL;
      }
    }
  } else {
    Runde_schalter_alt = 0;
  }
}

}  // namespace

void rundenzaehler_begrenzen() {
  if (Uhr.runde_start > RUNDE_LETZTE) Uhr.runde_start = RUNDE_LETZTE;
  const uint16_t hoechster = Uhr.runde_start != 0 ? Uhr.runde_start : RUNDE_LETZTE;
  if (Uhr.rundenzaehler > hoechster) Uhr.rundenzaehler = hoechster;
}

int16_t piepmuster_berechnen(int32_t t) {
  if (t > 0 && Uhr.coach_countup != 0) return 0;
  const int64_t a = t < 0 ? -static_cast<int64_t>(t) : t;
  if (a >= 240) return a % 60 == 0 ? 1 : 0;
  int16_t p = a % 30 == 0 ? 1 : 0;
  if (a <= 60 && a % 5 == 0) p = 3;
  if (a < 10) p = 3;
  if (a == 0) p = 4;
  return p;
}

int16_t uhren_berechnen(int8_t blend) {
  int16_t ergebnis = 0;
  // 1250 steps carry 1251 timer steps.
  if (++Takt_korrektur >= TAKTE_PRO_KORREKTUR) {
    Takt_korrektur = 0;
    ergebnis = 1;
  }
  Uhr_zeit = ms_plus(Uhr_zeit, 25);
  // A step of the old flight mode in a fade: the stopwatches catch up
  // in the next step.
  if (blend == 2) {
    Uhr_schritte = 2;
    return ergebnis;
  }
  // Operating times.
  if (++Sekunden_teiler[0] >= SCHRITTE_PRO_SEKUNDE) {
    Sekunden_teiler[0] = 0;
    if (Uhr.bz_all < INT32_MAX) ++Uhr.bz_all;
    if (Uhr.bz_akku < BZ_AKKU_MAX) ++Uhr.bz_akku;
  }
  if (Modell_bereit == 0) return ergebnis;
  // The lap counter, with a lap switch.
  if (betrag(Uhr.zaehler_sw) > 1) rundenzaehler_schritt();

  const int timer = Anzahl_timer < 0 ? 0 : (Anzahl_timer > STOPPUHREN_MAX ? STOPPUHREN_MAX : Anzahl_timer);
  // Stopwatches 1..4 in seconds; c is stopwatch 1's pattern.
  int16_t c = 0;
  for (int i = 1; i < timer; ++i) {
    stopuhr_typ* u = Uhr.stop_uhr[i].get();
    if (!u) continue;
    if (ein(u->uhr_schalter)) {
      if (u->uhr_aktiv == 0) {
        u->uhr_aktiv = 1;
        if (u->uhr_reset == 1) {
          Sekunden_teiler[i] = 0;
          u->uhr_stand = startwert(u->uhr_start, 1);
        }
        if (i == 1 && ein(Uhr.coach_t2_sw)) {
          Ton_anforderung |= TON_START | TON_MUSTER_4;
          c = 2;
        }
      } else {
        for (int k = 0; k < Uhr_schritte; ++k) {
          if (++Sekunden_teiler[i] >= SCHRITTE_PRO_SEKUNDE) {
            Sekunden_teiler[i] = 0;
            if (u->uhr_stand < UHR_SEKUNDEN_MAX) ++u->uhr_stand;
            if (i == 1) {
              Ansage_uhr1 = 0;
              c = piepmuster_berechnen(u->uhr_stand);
              if (c > 1) Ansage_uhr1 = 1;
            } else if (u->uhr_stand == 0) {
              Ton_anforderung |= TON_MUSTER_4;
            }
          }
        }
      }
    } else {
      Ansage_uhr1 = 0;
      u->uhr_aktiv = 0;
    }
  }
  // Stopwatch 0 in milliseconds; d is its pattern.
  int16_t d = 0;
  if (timer > 0 && Uhr.stop_uhr[0]) {
    stopuhr_typ& u = *Uhr.stop_uhr[0];
    if (ein(u.uhr_schalter)) {
      if (u.uhr_aktiv == 0) {
        u.uhr_aktiv = 1;
        if (ein(Uhr.coach_t1_sw)) {
          Ton_anforderung |= TON_START | TON_MUSTER_4;
          d = 2;
        }
        if (u.uhr_reset == 1) u.uhr_stand = startwert(u.uhr_start, 1000);
      } else {
        for (int k = 0; k < Uhr_schritte; ++k) {
          if (u.uhr_stand < UHR0_MS_MAX) u.uhr_stand += 25;
          if (u.uhr_stand % 1000 == 0) {
            Ansage_uhr0 = 0;
            d = piepmuster_berechnen(u.uhr_stand / 1000);
            if (d > 1) {
              Ansage_uhr0 = 1;
              Ansage_uhr1 = 0;
            }
          }
        }
      }
    } else {
      Ansage_uhr0 = 0;
      u.uhr_aktiv = 0;
    }
  }
  // Without its announcement switch a stopwatch announces nothing.
  if (!ein(Uhr.coach_t1_sw)) {
    d = 0;
    Ansage_uhr0 = 0;
  }
  if (!ein(Uhr.coach_t2_sw)) {
    c = 0;
    Ansage_uhr1 = 0;
  }
  // A strong pattern of one stopwatch keeps the other quiet in the same second.
  if (c != 0 && Ansage_uhr0 == 0) Ton_anforderung |= TON_ANSAGE_UHR1 | (c == 4 ? TON_MUSTER_4 : TON_MUSTER_1);
  if (d != 0 && Ansage_uhr1 == 0) Ton_anforderung |= TON_ANSAGE_UHR0 | (d == 4 ? TON_MUSTER_4 : TON_MUSTER_1);
  // With the co-pilot's volume set, no beep patterns.
  if (Uhr.coach_vol != 0) Ton_anforderung &= 0xFF00;
  // The announcement switches themselves.
  if (schalter_ein_pruefen(Uhr.coach_t1_sw, 0) == SCHALTER_EIN) {
    if (Ansage_sw1_alt != 1) {
      Ton_anforderung |= TON_ANSAGE_UHR0;
      Ansage_sw1_alt = 1;
    }
  } else {
    Ansage_sw1_alt = 0;
  }
  if (schalter_ein_pruefen(Uhr.coach_t2_sw, 0) == SCHALTER_EIN) {
    if (Ansage_sw2_alt != 1) {
      Ton_anforderung |= TON_ANSAGE_UHR1;
      Ansage_sw2_alt = 1;
    }
  } else {
    Ansage_sw2_alt = 0;
  }
  if (Uhr_schritte == 2) Uhr_schritte = 1;
  return ergebnis;
}
