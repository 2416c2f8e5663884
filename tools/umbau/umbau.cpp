#include "tools/umbau/umbau.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "model/logic.h"
#include "model/structures.h"
#include "platform/dos_files.h"
#include "shared/common.h"
#include "shared/tables.h"
#include "shared/texts.h"
#include "tools/cif_layout.h"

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

void gmod_vorgabe(gmod_typ& b) {
  b = gmod_typ{};
  b.weg_max = 512;
  b.weg_min = -512;
  b.dualrate = 100;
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

// ---- writing ----

class schreiber {
 public:
  explicit schreiber(std::vector<uint8_t>& z) : z_(z) {}
  void byte(int v) { z_.push_back(static_cast<uint8_t>(v & 0xFF)); }
  void pct(int16_t v) { byte(intern_zu_prozent(v)); }
  void be16(int16_t v) {
    uint16_t u = static_cast<uint16_t>(v);
    byte(u >> 8);
    byte(u & 0xFF);
  }
  void be32(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int s = 24; s >= 0; s -= 8) byte(static_cast<int>(u >> s));
  }
  void text(const char* t, int n) {
    for (int i = 0; i < n; ++i) byte(t[i]);
  }

 private:
  std::vector<uint8_t>& z_;
};

int begrenzt(int v, int max) { return v < 0 ? 0 : (v > max ? max : v); }

void geber_schreiben(schreiber& s, int k) {
  geber_typ* gp = Geber_mod[k].get();
  if (!gp) {
    // A control position without a record: a control without a function.
    for (int v : {0, 0, -1, -1}) s.byte(v);
    return;
  }
  geber_typ& g = *gp;
  s.byte(g.funktion());
  s.byte(g.geber_nr());
  s.byte(g.ausgang_a());
  s.byte(g.ausgang_b());
  geberklasse kl = klasse_von(g.funktion());
  switch (kl) {
    case geberklasse::steuer:
      s.pct(g.trimmweg());
      s.byte(g.autotrimm());
      break;
    case geberklasse::gas:
      s.byte(g.leerlauf());
      s.byte(g.slow_auf());
      s.byte(g.slow_ab());
      s.pct(g.trimmweg());
      break;
    case geberklasse::gasvorwahl:
      if (Version == 10) {
        // The older form, which a transmitter of version 1.0 expects.
        s.byte(1);
        return;
      }
      s.byte(GASVORWAHL_MARKE);
      s.byte(g.slow_auf());
      s.byte(g.slow_ab());
      break;
    case geberklasse::schalt:
      s.byte(g.slow_auf());
      s.byte(g.slow_ab());
      break;
    case geberklasse::pitch:
      s.pct(g.trimmweg());
      s.byte(g.autotrimm());
      s.byte(g.pitch_max());
      break;
    case geberklasse::sonder:
    case geberklasse::motor:
      s.byte(g.slow_auf());
      s.byte(g.slow_ab());
      s.pct(g.trimmweg());
      break;
    case geberklasse::ohne:
      break;
  }
  if (block_laenge(kl) == 0) return;
  for (int j = 0; j < UMBAU_FLUGZUSTAENDE; ++j) {
    if (!g.gmod[j]) {
      g.gmod[j] = gmod_anlegen();
      gmod_vorgabe(*g.gmod[j]);
    }
    gmod_typ& b = *g.gmod[j];
    int16_t e = 0;
    switch (kl) {
      case geberklasse::steuer:
        s.pct(b.weg_max);
        s.pct(b.weg_min);
        s.pct(b.mitte);
        s.byte(b.dualrate_sw);
        s.byte(b.dualrate);
        s.byte(b.expo_sw);
        expo_zu_prozent(2, e, b.expo, b.expo_neg);
        s.byte(e);
        s.pct(static_cast<int16_t>(static_cast<int32_t>(b.trimm_speicher) * g.trimmweg() / 1024));
        break;
      case geberklasse::gas:
        s.pct(b.weg_max);
        s.pct(b.weg_min);
        s.pct(b.mitte);
        s.byte(b.festwert_sw);
        s.pct(b.festwert);
        s.byte(b.expo_sw_gas);
        expo_zu_prozent(1, e, b.expo, b.expo_neg);
        s.byte(e);
        break;
      case geberklasse::gasvorwahl:
        s.pct(b.weg_max);
        s.pct(b.weg_min);
        s.pct(b.mitte);
        break;
      case geberklasse::schalt:
      case geberklasse::sonder:
        s.pct(b.weg_max);
        s.pct(b.weg_min);
        s.pct(b.mitte);
        s.byte(b.festwert_sw);
        s.pct(b.festwert);
        break;
      case geberklasse::motor:
        s.pct(b.weg_max);
        s.pct(b.weg_min);
        s.byte(b.festwert_sw);
        s.pct(b.festwert);
        s.byte(b.expo_sw);
        expo_zu_prozent(2, e, b.expo, b.expo_neg);
        s.byte(e);
        break;
      default:
        break;
    }
  }
}

void schalter_schreiben(schreiber& s, int k) {
  schalter_typ* sp = Schalter_modell[k].get();
  if (!sp) {
    s.byte(0);  // a kind without further bytes
    return;
  }
  const auto& w = sp->w;
  s.byte(w[0]);
  switch (w[0]) {
    case SCHALTER_LOGIK:
      for (int i = 1; i <= 6; ++i) s.byte(w[i]);
      break;
    case SCHALTER_UMSCHALTER:
      s.byte(w[5]);
      s.byte(w[2]);
      break;
    case SCHALTER_GEBER_1PUNKT:
      s.byte(w[2]);
      s.byte(w[1]);
      s.pct(w[3]);
      break;
    case SCHALTER_DREISTUFEN:
      s.byte(w[5]);
      s.byte(w[2]);
      s.byte(w[3]);
      s.byte(w[4]);
      break;
    case SCHALTER_ANALOG:
      s.byte(w[2]);
      s.byte(w[1]);
      for (int i = 3; i <= 6; ++i) s.pct(w[i]);
      break;
    case SCHALTER_GEBER_2PUNKT:
      s.byte(w[2]);
      s.byte(w[1]);
      s.pct(w[3]);
      s.pct(w[4]);
      break;
    default:
      break;
  }
}

void mischer_schreiben(schreiber& s, int k) {
  s.text(Mischername[k], 9);
  mixer_typ* mp = M[k].get();
  if (!mp) {
    // A slot without a record: an unassigned servo without inputs.
    for (int v : {0, 100, -100, 0, -1, 0, k < SERVO_ANZAHL ? k : -1, k + MISCHER_ID_BASIS, 0, 1, 0}) s.byte(v);
    return;
  }
  mixer_typ& m = *mp;
  int anzahl = 0;
  while (anzahl < ANTEILE_MAX && m.mixanteil[anzahl]) ++anzahl;
  s.byte(m.spar_typ());
  s.pct(m.spar_max());
  s.pct(m.spar_min());
  s.pct(m.spar_mitte());
  s.byte(m.spar_grenzquelle());
  s.byte(m.spar_grenzart());
  s.byte(m.spar_servo());
  s.byte(m.spar_id());
  s.byte(m.spar_prio());
  s.byte(m.spar_faktor());
  s.byte(anzahl);
  for (int j = 0; j < anzahl; ++j) {
    anteil_typ& a = *m.mixanteil[j];
    int n = a.abschnitte();
    bool gueltig = n >= 1 && n <= KURVEN_ABSCHNITTE_MAX;
    s.byte(a.funktion());
    s.byte(gueltig ? n : 2);
    s.byte(a.quelle());
    s.byte(a.w[1]);
    s.byte(a.anteil_schalter());
    s.be16(a.slow_ein());
    s.be16(a.slow_aus());
    if (hat_differenz(a.funktion()))
      for (int i = 7; i <= 17; ++i) s.byte(a.w[i]);
    if (!gueltig) {
      // An input without a usable curve is written as the straight line.
      for (int v : {-100, 0, 100}) s.byte(v);
      continue;
    }
    Akt_servo = static_cast<int8_t>(k);
    Akt_anteil = static_cast<int8_t>(j);
    kurvenpunkte_berechnen();
    for (int i = 0; i <= n; ++i) s.byte(Kurven_puffer[i]);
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
      gmod_vorgabe(*Geber_mod[k]->gmod[j]);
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
  ziel.clear();
  schreiber s(ziel);

  Modell.modus = BASISTYP_UNIVERSAL;
  Anzahl_fluchzustaende = UMBAU_FLUGZUSTAENDE;

  // Header: the version byte as read, the trims as read.
  s.byte(Modell.version);
  s.byte(Modell.modus);
  s.text(Modell.name, 15);
  s.byte(Modell.res1);
  s.byte(Modell.lehrerschalter);
  s.byte(Modell.trim_a);
  s.byte(Modell.trim_b);
  s.byte(Modell.trim_c);
  s.byte(Modell.trim_d);
  s.byte(Uhr_auswahl * 16 + Modell.display_mode);
  s.byte(Modell.fs_sw);
  for (int i = 0; i < 5; ++i) s.byte(0);
  s.byte(Modell.modulation);
  s.byte(Modell.neutral);
  for (int i = 0; i < 9; ++i) {
    s.byte(Modell.lehrer_gebernr[i]);
    s.byte(Modell.lehrer_geberschalter[i]);
  }
  for (int i = 0; i < 6; ++i) s.byte(0);
  s.byte(Anzahl_fluchzustaende);
  s.text(Modell.reserve, 30);

  for (int i = 0; i < UMBAU_FLUGZUSTAENDE; ++i) {
    s.byte(Modell.flugzustandsschalter[i]);
    s.byte(Modell.flugzustandszeit[i]);
    s.text(Modell.flugzustandsname[i], 12);
  }

  int geber = begrenzt(Anzahl_geber, GEBER_MAX), schalter = begrenzt(Anzahl_schalter, SCHALTER_MAX);
  int mischer = begrenzt(Anzahl_mischer, MISCHER_MAX), timer = begrenzt(Anzahl_timer, STOPPUHREN_MAX);
  s.byte(geber);
  s.byte(schalter);
  s.byte(mischer);
  s.byte(timer);

  for (int k = 0; k < geber; ++k) geber_schreiben(s, k);
  for (int k = 0; k < schalter; ++k) schalter_schreiben(s, k);
  for (int k = 0; k < mischer; ++k) mischer_schreiben(s, k);

  for (int k = 0; k < timer; ++k) {
    stopuhr_typ u = Uhr.stop_uhr[k] ? *Uhr.stop_uhr[k] : stopuhr_typ{};
    s.byte(u.uhr_reset);
    s.byte(u.uhr_schalter);
    s.be32(u.uhr_start);
    s.be32(u.uhr_stand);
  }

  s.byte(Uhr.zaehler_sw);
  s.byte(Uhr.runde_start);
  s.byte(Uhr.coach_vol);
  s.byte(Uhr.coach_t1_sw);
  s.byte(Uhr.coach_t2_sw);
  s.byte(Uhr.coach_minuten);
  s.byte(Uhr.coach_countup);
  return 0;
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
