#include "tools/umbau/umbau.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "model/cif_layout.h"
#include "model/logic.h"
#include "model/structures.h"
#include "platform/dos_files.h"
#include "shared/common.h"
#include "shared/tables.h"
#include "shared/texts.h"

namespace umbau {

uint8_t Version = 20;

namespace {

using namespace cif_layout;

constexpr int UMBAU_FLUGZUSTAENDE = 5;
const char* const NEUER_FZ_NAME = "XXXXXXXXXXXX";

int16_t sb(uint8_t b) { return static_cast<int8_t>(b); }

// The bytes 5..8 of every mixer input's record, which hold the two slow
// times as 16-bit numbers, high byte first.
struct slow_bytes {
  uint8_t b[MISCHER_MAX][ANTEILE_MAX][4];
};

// Walks the records of a file that the check has accepted and collects the
// slow-time bytes of every mixer input.
void slow_bytes_sammeln(std::span<const uint8_t> d, slow_bytes& s) {
  std::memset(&s, 0, sizeof s);
  auto u8 = [&](size_t p) -> uint8_t { return p < d.size() ? d[p] : 0; };
  int n_fz = u8(56);
  int modus = sb(u8(1));
  int n = n_fz & Modelltyp[modus].flugzustaende;
  size_t p = KOPF_LAENGE + static_cast<size_t>(FZ_SATZ_LAENGE) * n_fz;
  int geber = u8(p), schalter = u8(p + 1), mischer = u8(p + 2);
  p += 4;
  for (int k = 0; k < geber; ++k) {
    geberklasse kl = klasse_von(sb(u8(p)));
    p += 4;
    if (kl == geberklasse::gasvorwahl && u8(p) != GASVORWAHL_MARKE) {
      p += 1;
      continue;
    }
    p += zusatz_laenge(kl) + static_cast<size_t>(block_laenge(kl)) * n;
  }
  for (int k = 0; k < schalter; ++k) p += 1 + schalter_laenge(sb(u8(p)));
  for (int k = 0; k < mischer && k < MISCHER_MAX; ++k) {
    p += 9;
    int eingaenge = u8(p + 10);
    p += 11;
    for (int j = 0; j < eingaenge && j < ANTEILE_MAX; ++j) {
      for (int i = 0; i < 4; ++i) s.b[k][j][i] = u8(p + 5 + i);
      int funktion = sb(u8(p));
      int abschnitte = sb(u8(p + 1));
      p += ANTEIL_SATZ_LAENGE;
      if (hat_differenz(funktion)) p += DIFFERENZ_SATZ_LAENGE;
      p += abschnitte + 1;
    }
  }
}

// A MULTIMIX mixer gets its unused inputs as straight, unlinked ones.
void multimix_auffuellen(int k) {
  mixer_typ& m = *M[k];
  int anzahl = 0;
  while (anzahl < ANTEILE_MAX && m.mixanteil[anzahl]) ++anzahl;
  for (int j = anzahl; j < ANTEILE_MAX; ++j) {
    m.mixanteil[j] = anteil_anlegen();
    anteil_typ& a = *m.mixanteil[j];
    a.funktion() = 0;
    a.abschnitte() = 2;
    a.quelle() = QUELLE_OFFEN;
    a.w[1] = 0;
    a.anteil_schalter() = 0;
    a.slow_ein() = 0;
    a.slow_aus() = 0;
    a.slow_stand() = 0;
    Kurven_puffer[0] = -100;
    Kurven_puffer[1] = 0;
    Kurven_puffer[2] = 100;
    Akt_servo = static_cast<int8_t>(k);
    Akt_anteil = static_cast<int8_t>(j);
    kurvenabschnitte_berechnen();
  }
}

}  // namespace

cif_ergebnis cif_lesen(std::span<const uint8_t> daten) {
  // The mixers are named in German, as umbau writes them.
  const auto* namen = Namen_text_11;
  Namen_text_11 = &kopie_umbau::Text_11;
  cif_ergebnis e = ::cif_lesen(daten);
  Namen_text_11 = namen;
  if (!e.ok()) return e;

  // The file is complete and consistent: every offset below is inside it.
  int n_fz = daten[56];
  size_t anzahl = KOPF_LAENGE + static_cast<size_t>(FZ_SATZ_LAENGE) * n_fz;
  int schalter_gelesen = daten[anzahl + 1];

  // The version byte and the switch records stay as they were read.
  Modell.version = static_cast<int8_t>(daten[0]);
  if (schalter_gelesen == SCHALTER_FORM_10) {
    for (int i = SCHALTER_FORM_10; i < SCHALTER_MAX; ++i) freigeben(Schalter_modell[i]);
    Anzahl_schalter = static_cast<int8_t>(SCHALTER_FORM_10);
  }

  // The flight modes that the file does not have.
  for (int i = n_fz; i < FLUGZUSTAENDE_MAX; ++i) {
    Modell.flugzustandsschalter[i] = 0;
    Modell.flugzustandszeit[i] = 0;
    std::memcpy(Modell.flugzustandsname[i], NEUER_FZ_NAME, 12);
    Modell.flugzustandsname[i][12] = 0;
  }

  // Every control has its defaults in the blocks beyond the header's count.
  for (int k = 0; k < Anzahl_geber; ++k) {
    if (!Geber_mod[k]) continue;
    for (int j = n_fz; j < FLUGZUSTAENDE_MAX; ++j) {
      if (!Geber_mod[k]->gmod[j]) Geber_mod[k]->gmod[j] = gmod_anlegen();
      cif_block_vorgaben(*Geber_mod[k]->gmod[j]);
    }
  }

  // The slow times of the mixer inputs as 16-bit numbers, and the MULTIMIX
  // mixers filled up to eight inputs.
  auto slow = std::make_unique<slow_bytes>();
  slow_bytes_sammeln(daten, *slow);
  for (int k = 0; k < Anzahl_mischer; ++k) {
    if (!M[k]) continue;
    for (int j = 0; j < ANTEILE_MAX; ++j) {
      anteil_typ* a = M[k]->mixanteil[j].get();
      if (!a) break;
      const uint8_t* b = slow->b[k][j];
      a->slow_ein() = static_cast<int16_t>((b[0] << 8) | b[1]);
      a->slow_aus() = static_cast<int16_t>((b[2] << 8) | b[3]);
    }
    int t = M[k]->spar_typ();
    if (t >= TYP_MULTIMIX1 && t <= TYP_MULTIMIX5) multimix_auffuellen(k);
  }
  return e;
}

int cif_schreiben(std::vector<uint8_t>& ziel) {
  Modell.modus = BASISTYP_UNIVERSAL;
  Anzahl_fluchzustaende = UMBAU_FLUGZUSTAENDE;

  // The model writer, keeping the trims, the version byte and the slow
  // times as read; the transmitter's version decides the form of a throttle
  // preselect. Blocks a control lacks get the defaults.
  cif_schreibart art;
  art.trimm_uebernehmen = false;
  art.version_wie_gelesen = true;
  art.gasvorwahl_form_10 = Version == 10;
  art.neue_bloecke_mit_vorgaben = true;
  art.slow_16bit = true;
  return ::cif_schreiben(ziel, art);
}

int umbau_main(int argc, const char* const* argv) {
  if (argc < 3 || !argv[1] || !argv[2]) {
    std::fprintf(stderr, "umbau: usage: umbau.ovl <transmitter version> <model file>\n");
    return ENDE_AUFRUF;
  }
  Version = static_cast<uint8_t>(std::atoi(argv[1]));
  std::string pfad = argv[2];

  std::vector<uint8_t> alt;
  if (!dos::datei_lesen(pfad, alt)) {
    std::fprintf(stderr, "umbau: the model file %s cannot be read; nothing was converted\n", pfad.c_str());
    return ENDE_NICHT_LESBAR;
  }
  modellzustand_zuruecksetzen();
  cif_ergebnis e = cif_lesen(std::span<const uint8_t>(alt));
  if (!e.ok()) {
    std::fprintf(stderr, "umbau: %s: %s; the file was left as it was\n", pfad.c_str(), e.meldung.c_str());
    return ENDE_BESCHAEDIGT;
  }

  std::vector<uint8_t> neu;
  cif_schreiben(neu);
  re_initialize();

  dos::SichereDatei datei(pfad);
  if (!datei.offen() || !datei.schreiben(std::span<const uint8_t>(neu)) || !datei.abschliessen()) {
    std::string grund = datei.fehler();
    datei.verwerfen();
    std::fprintf(stderr, "umbau: the converted model cannot be written to %s%s%s; the old file is unchanged\n",
                 pfad.c_str(), grund.empty() ? "" : ": ", grund.c_str());
    return ENDE_SCHREIBFEHLER;
  }
  return ENDE_OK;
}

}  // namespace umbau
