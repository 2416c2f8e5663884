#include "model/structures.h"

modellzustand_typ Modellzustand;
modell_hooks_typ Modell_hooks;
const std::array<char[TEXT_11_BREITE], TEXT_11_ANZAHL>* Namen_text_11 = &Text_11;

void kritisch_betreten() {
  // On the transmitter this waits while the 25 ms interrupt runs the signal
  // step (Takt_aktiv) with the signal chain enabled. On the PC the step runs
  // from the key poll between two menu actions and Takt_aktiv is never set,
  // so there is nothing to wait for.
}

void kritisch_verlassen() {}

void hw_stub_17() {}

namespace {

template <class T>
std::unique_ptr<T> null_anlegen() {
  kritisch_betreten();
  auto p = std::make_unique<T>();  // value-initialised: every word 0
  kritisch_verlassen();
  return p;
}

// A mixer with its inputs 7 down to 0, a control with its blocks 4 down to 0.
void mischer_freigeben(std::unique_ptr<mixer_typ>& m) {
  if (!m) return;
  for (int j = ANTEILE_MAX - 1; j >= 0; --j) freigeben(m->mixanteil[j]);
  freigeben(m);
}

void geber_freigeben(std::unique_ptr<geber_typ>& g) {
  if (!g) return;
  for (int f = FLUGZUSTAENDE_MAX - 1; f >= 0; --f) freigeben(g->gmod[f]);
  freigeben(g);
}

int begrenzt(int anzahl, int max) { return anzahl < 0 ? 0 : (anzahl > max ? max : anzahl); }

// Frees the model from the given entry of each container downwards.
void modell_freigeben(int timer, int mischer, int schalter, int geber) {
  for (int i = begrenzt(timer, STOPPUHREN_MAX) - 1; i >= 0; --i) freigeben(Uhr.stop_uhr[i]);
  for (int i = begrenzt(mischer, MISCHER_MAX) - 1; i >= 0; --i) mischer_freigeben(M[i]);
  for (int i = begrenzt(schalter, SCHALTER_MAX) - 1; i >= 0; --i) freigeben(Schalter_modell[i]);
  for (int i = begrenzt(geber, GEBER_MAX) - 1; i >= 0; --i) geber_freigeben(Geber_mod[i]);
}

}  // namespace

std::unique_ptr<gmod_typ> gmod_anlegen() { return null_anlegen<gmod_typ>(); }
std::unique_ptr<mixer_typ> mixer_anlegen() { return null_anlegen<mixer_typ>(); }
std::unique_ptr<anteil_typ> anteil_anlegen() { return null_anlegen<anteil_typ>(); }
std::unique_ptr<schalter_typ> schalter_anlegen() { return null_anlegen<schalter_typ>(); }
std::unique_ptr<stopuhr_typ> stopuhr_anlegen() { return null_anlegen<stopuhr_typ>(); }

std::unique_ptr<geber_typ> geber_anlegen() {
  auto g = null_anlegen<geber_typ>();
  for (auto& b : g->gmod) b = gmod_anlegen();
  return g;
}

void re_initialize() { modell_freigeben(Anzahl_timer, Anzahl_mischer, Anzahl_schalter, Anzahl_geber); }

void modellzeiger_loeschen() {
  // Whatever is still held (nothing at start-up) is released, so that no
  // record outlives its reference.
  modell_freigeben(STOPPUHREN_MAX, MISCHER_MAX, SCHALTER_MAX, GEBER_MAX);
}

void modellzustand_zuruecksetzen() {
  modell_freigeben(STOPPUHREN_MAX, MISCHER_MAX, SCHALTER_MAX, GEBER_MAX);
  Modellzustand = modellzustand_typ{};
  Modell = modell_typ{};
}

// ---- unit conversions ----

int16_t prozent_zu_intern(int16_t p) {
  int32_t v = static_cast<int32_t>(p) * 512 / 10;
  return static_cast<int16_t>(p > 0 ? (v + 5) / 10 : (v - 5) / 10);
}

int16_t intern_zu_mikrosekunden(int16_t v) {
  int32_t us = (static_cast<int32_t>(v) + 512) * 1000 / 931 + 1051;
  if (us < 900) us = 900;
  if (us > 2300) us = 2300;
  return static_cast<int16_t>(us);
}

void expo_zu_intern(int16_t art, int16_t e, int16_t& expo, int16_t& expo_neg) {
  if (art == 1) {
    expo = e;
  } else if (art == 2) {
    expo = static_cast<int16_t>((static_cast<int32_t>(e) * 1000 / 2 + 25000) / 25);
    expo_neg = static_cast<int16_t>(-2 * static_cast<int32_t>(e));
  }
}

void expo_zu_prozent(int16_t art, int16_t& e, int16_t expo, int16_t expo_neg) {
  if (art == 1) {
    e = static_cast<int8_t>(expo);
  } else if (art == 2) {
    int32_t q = -((static_cast<int32_t>(expo_neg) * 10) / 2);
    q = q >= 0 ? q + 5 : q - 5;
    e = static_cast<int8_t>(q / 10);
  }
}
