// The 25 ms step, the switch models and switch test, the analog-switch
// scaling, and the flight-mode selection with its debounce and fade.
#include "simulator/firmware/signal.h"

#include "model/structures.h"
#include "shared/records.h"
#include "simulator/firmware/intern.h"
#include "simulator/firmware/zustand.h"

using namespace signal_intern;

namespace {

// Steps a pending flight-mode change must be seen before it is taken.
constexpr int8_t FZ_ENTPRELL_SCHRITTE = 4;

int anzahl_flugzustaende() {
  int n = Anzahl_fluchzustaende;
  return n < 0 ? 0 : (n > FLUGZUSTAENDE_MAX ? FLUGZUSTAENDE_MAX : n);
}

// The first switch model whose own number is nr.
const schalter_typ* schaltermodell_mit_nummer(int nr) {
  int n = Anzahl_schalter < SCHALTER_MAX ? Anzahl_schalter : SCHALTER_MAX;
  for (int k = 0; k < n; ++k)
    if (Schalter_modell[k] && Schalter_modell[k]->w[2] == nr) return Schalter_modell[k].get();
  return nullptr;
}

// The look-ups of one step; the model's structure stays as it is until the
// step ends.
void schritt_tabellen_aufbauen() {
  auto& f = Firmwarezustand;
  for (int b = ANALOGSCHALTER_ERSTER; b <= ANALOGSCHALTER_LETZTER; ++b)
    f.Analogschalter_modell[b - ANALOGSCHALTER_ERSTER] = schaltermodell_mit_nummer(b);
  f.Mischer_platz.fill(-1);
  int n = Anzahl_mischer < 0 ? 0 : (Anzahl_mischer > MISCHER_MAX ? MISCHER_MAX : Anzahl_mischer);
  for (int s = n - 1; s >= 0; --s) {
    if (!M[s]) continue;
    int id = M[s]->spar_id() - MISCHER_ID_BASIS;
    if (id >= 0 && id < MISCHER_MAX && f.Mischer_platz[id] < 0) f.Mischer_platz[id] = static_cast<int8_t>(s);
  }
  f.Schritt_tabellen = true;
}

}  // namespace

int16_t flugzustandszeit_holen(int f) {
  if (f < 0 || f >= FLUGZUSTAENDE_MAX) return 0;
  return static_cast<int8_t>(Modell.flugzustandszeit[f]);
}

void signaltakt_berechnen() {
  // The clock and the simulated switches.
  Simulationszeit = ms_plus(Simulationszeit, 25);
  schalter_uebernehmen();
  if (Modell_bereit == 0) return;
  schritt_tabellen_aufbauen();
  // Once in 1250 steps the timers are counted twice.
  while (uhren_berechnen(Blend_zustand) == 1) {
  }
  // Switch models; the flight mode is chosen except in an old-mode step.
  schaltermodelle_berechnen(Blend_zustand);
  if (Blend_zustand != 2) flugzustand_waehlen();
  // The flight mode of this step, put back at its end.
  const int8_t flugzustand = Flugzustand;
  // A change starts a fade; a change during a fade ends it.
  if (Flugzustand != Blend_fz_zuletzt) {
    if (Blend_rest == 0) {
      Blend_fz_von = Blend_fz_zuletzt;
      Blend_fz_zuletzt = Flugzustand;
      Blend_rest = static_cast<int32_t>(flugzustandszeit_holen(Flugzustand)) * 100;
    } else {
      Blend_fz_zuletzt = Flugzustand;
      Blend_rest = 0;
    }
  }
  // The fade alternates between a step for the new flight mode (1) and
  // one for the old (2).
  if (Blend_rest > 0) {
    Ueberblend_anzeige = 2;
    Blend_rest -= 25;
    if (Blend_zustand == 1) {
      Blend_zustand = 2;
      Flugzustand = Blend_fz_von;
    } else {
      Blend_zustand = 1;
    }
  } else {
    Blend_rest = 0;
    Blend_zustand = 0;
    if (Ueberblend_anzeige == 2) {
      Ueberblend_anzeige = 1;
      schalterstand_merken();
    } else {
      Ueberblend_anzeige = 0;
    }
  }
  // The old flight mode is computed with the switches of before the change.
  if (Blend_zustand == 2) schalterstand_zurueckholen();
  // Controls and mixers.
  geber_berechnen();
  mischer_berechnen();
  // Keep, mix or exchange the servo outputs.
  switch (Blend_zustand) {
    case 0:
      servowerte_merken();
      break;
    case 1:
      flugzustand_ueberblenden(Blend_rest);
      break;
    default:
      servowerte_tauschen();
      break;
  }
  Flugzustand = flugzustand;
  Firmwarezustand.Schritt_tabellen = false;
}

void schalter_uebernehmen() {
  for (int k = 0; k < 15; ++k) Schalter_stand[k] = Schalter_sim[SCHALTER_SIM_ERSTER + k];
}

int16_t schalter_ein_pruefen(int16_t sw, int16_t modus) { return schalter_ein(sw, modus) ? SCHALTER_EIN : SCHALTER_AUS; }

int32_t analogschalter_skalieren(int32_t value, int16_t sw) { return analog_skalieren(value, sw); }

int32_t signal_intern::analogschalter_gespiegelt(int32_t value, int b) {
  // Mirrored within MIN..MAX of the switch model that carries the number.
  const schalter_typ* modell = Firmwarezustand.Schritt_tabellen
                                   ? Firmwarezustand.Analogschalter_modell[b - ANALOGSCHALTER_ERSTER]
                                   : schaltermodell_mit_nummer(b);
  if (!modell) return value;
  int32_t s = static_cast<int32_t>(modell->w[3]) + modell->w[4] - Schalter_stand[b];
  return static_cast<int32_t>(static_cast<int64_t>(value) * s / 512);
}

void schaltermodelle_berechnen(int8_t blend) {
  int n = Anzahl_schalter < SCHALTER_MAX ? Anzahl_schalter : SCHALTER_MAX;
  for (int k = 0; k < n; ++k) {
    schalter_typ* sm = Schalter_modell[k].get();
    if (!sm) continue;
    auto& w = sm->w;
    switch (w[0]) {
      case SCHALTER_LOGIK: {
        int16_t& s = stand_ref(w[2]);
        s = 0;
        bool und = w[1] == 0, oder = w[1] == 1;
        if (!und && !oder) break;
        int wahr = 0;
        for (int i = 3; i <= 6; ++i) {
          int in = w[i];
          bool t;
          if (in == 0 || in == 1)
            t = und;
          else
            t = schalter_oben(in);
          if (t) ++wahr;
        }
        if ((und && wahr == 4) || (oder && wahr > 0)) s = 2;
        break;
      }
      case SCHALTER_UMSCHALTER: {
        int16_t& s = stand_ref(w[2]);
        if (Flugzustand_kandidat != Flugzustand) {
          // A flight-mode change is pending: the toggle holds.
          s = w[3];
          break;
        }
        if (blend == 2) s = w[3];
        if (blend == 1) {
          s = w[6];
          break;
        }
        w[6] = w[3];
        if (stand(w[5]) > 0) {
          if (w[4] == 0) {
            w[4] = 1;
            w[3] = w[3] == 2 ? int16_t{-2} : int16_t{2};
            s = w[3];
          }
        } else {
          w[4] = 0;
        }
        break;
      }
      case SCHALTER_GEBER_1PUNKT: {
        int32_t v = quellwert(w[1]);
        stand_ref(w[2]) = (v >= static_cast<int32_t>(w[3]) + 5 || v >= 510) ? int16_t{2} : int16_t{-2};
        break;
      }
      case SCHALTER_DREISTUFEN: {
        stand_ref(w[2]) = -2;
        stand_ref(w[3]) = -2;
        stand_ref(w[4]) = -2;
        int16_t s = stand(w[5]);
        if (s < 0)
          stand_ref(w[2]) = 2;
        else if (s == 0)
          stand_ref(w[3]) = 2;
        else
          stand_ref(w[4]) = 2;
        break;
      }
      case SCHALTER_ANALOG: {
        int16_t& s = stand_ref(w[2]);
        if (w[1] == 0) {
          s = 100;
          break;
        }
        int32_t v = quellwert(betrag(w[1]));
        if (w[1] < 0) v = (betrag(v) - 256) * 2;
        int32_t t = static_cast<int32_t>(w[6]) - w[5];
        if (t == 0) t = 1;
        int64_t q = (static_cast<int64_t>(v) - w[5]) * 1024 / t;
        if (q < 0) q = 0;
        if (q > 1024) q = 1024;
        s = static_cast<int16_t>(w[3] + (static_cast<int64_t>(w[4]) - w[3]) * q / 1024);
        break;
      }
      case SCHALTER_GEBER_2PUNKT: {
        int32_t v = quellwert(w[1]);
        int16_t& s = stand_ref(w[2]);
        if (s == 0) {
          if (v >= w[3]) s = 1;
        } else if (v <= w[4]) {
          s = 0;
        }
        break;
      }
      default:
        break;
    }
  }
}

void flugzustand_waehlen() {
  Flugzustand_gewechselt = 0;
  int r = 0;
  for (int i = anzahl_flugzustaende() - 1; i >= 0; --i) {
    int sw = Modell.flugzustandsschalter[i];
    bool waehlt = sw == 1 || (sw > 1 && stand(sw) > 0) || (sw < -1 && stand(-sw) <= 0);
    if (waehlt) {
      r = i;
      break;
    }
  }
  if (r == Flugzustand) {
    Fz_ansage_offen = 0;
    Fz_entprell = 0;
    Flugzustand_kandidat = static_cast<int8_t>(r);
    if (Ueberblend_anzeige == 0) schalterstand_merken();
  } else if (r == Flugzustand_kandidat) {
    if (Fz_entprell >= FZ_ENTPRELL_SCHRITTE || (Z7700.goodies & GOODIE_FZ_VERZOEGERUNG_AUS)) {
      Flugzustand_vorher = Flugzustand;
      Flugzustand = static_cast<int8_t>(r);
      Flugzustand_gewechselt = 1;
      if (Fz_ansage_offen == 1) {
        Fz_ansage_offen = 0;
        Ton_anforderung |= TON_FLUGZUSTAND;
      }
    } else {
      ++Fz_entprell;
      schalterstand_zurueckholen();
    }
  } else {
    Fz_entprell = 0;
    Flugzustand_kandidat = static_cast<int8_t>(r);
    schalterstand_zurueckholen();
  }
}

void schalterstand_merken() { Schalter_merker = Schalter_stand; }

void schalterstand_zurueckholen() { Schalter_stand = Schalter_merker; }

void servowerte_merken() { Servo_merker = Servowert; }

void servowerte_tauschen() { Servowert.swap(Servo_merker); }

void flugzustand_ueberblenden(int32_t rest) {
  int32_t t = static_cast<int32_t>(flugzustandszeit_holen(Flugzustand)) * 100;
  int32_t p;
  if (t <= 0) {
    // The time was set to 0 while the fade ran: the new flight mode holds
    // at once and the fade ends.
    p = 0;
    Blend_rest = 0;
  } else {
    if (Blend_rest > t) Blend_rest = t;  // shortened during the fade
    p = static_cast<int32_t>(static_cast<int64_t>(rest) * 100 / t);
    if (p > 100) p = 100;
    if (p < 0) p = 0;
  }
  int32_t q = 100 - p;
  for (int i = 0; i < SERVO_ANZAHL; ++i) {
    // A multi-switch marker names its channel; it is not a value to mix.
    if (Servowert[i] < MULTISCHALTER_MARKE && Servo_merker[i] < MULTISCHALTER_MARKE)
      Servowert[i] = static_cast<int16_t>(static_cast<int32_t>(Servowert[i]) * q / 100 +
                                        static_cast<int32_t>(Servo_merker[i]) * p / 100);
    Servo_merker[i] = Servowert[i];
  }
}
