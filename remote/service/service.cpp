// The service procedures: calibration, switch check, factory defaults, the
// empty model directory, voltage calibration and display contrast.
#include "remote/service/service.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "remote/link/link.h"
#include "remote/remote_par.h"
#include "remote/screens/dialogs.h"
#include "remote/screens/parameter.h"
#include "remote/screens/screens.h"
#include "remote/transfer/modell_transfer.h"
#include "shared/common.h"
#include "shared/records.h"
#include "shared/tables.h"

namespace {

// Readings outside this range are noise, not a control's end.
constexpr int16_t ROH_MAX = 530;
constexpr int16_t ROH_MIN = -520;
// A control is in its centre when its reading lies within this of 0.
constexpr int16_t MITTE_TOLERANZ = 50;

// The row of the build in the tables of controls and switches; a build the
// tables do not have counts as the complete build.
int ausbau() { return (Z7700_typ >= 0 && Z7700_typ < Z7700_TYP_ANZAHL) ? Z7700_typ : 9; }
bool ausbau_komplett() { return ausbau() == 9; }

bool abbruchtaste(uint16_t t) { return t == dos::TASTE_ESC || t == dos::TASTE_F1 || t == dos::TASTE_F6; }

void zeilen(const char* a, const char* b) {
  std::snprintf(mtext[0], sizeof mtext[0], "%s", a);
  std::snprintf(mtext[1], sizeof mtext[1], "%s", b);
  mtext[2][0] = 0;
}

// An error box for three seconds.
void erinnern(const char* a, const char* b) {
  zeilen(a, b);
  meldung_zeigen(mtext, 3);
  warten(300);
  maske(99, MASKE_SCHLIESSEN);
}

// One byte of the procedures, answered within the standard wait.
bool senden_und_warten(uint8_t b) {
  zeichen_senden(b);
  return antwort_abwarten(ANTWORT_VERSUCHE);
}

// The calibration table: elements 1..16 by control number.
int16_t Minima[17];
int16_t Mitten[17];
int16_t Maxima[17];

}  // namespace

abgleich_werte abgleich_berechnen(int geber, int16_t maximum, int16_t mitte, int16_t minimum) {
  const int k = geber <= 4 ? 0 : geber <= 11 ? 15 : 5;
  return {static_cast<int8_t>(static_cast<uint8_t>((512 + k - maximum) & 0xFF)),
          static_cast<int8_t>(static_cast<uint8_t>(mitte & 0xFF)),
          static_cast<int8_t>(static_cast<uint8_t>((-512 - k - minimum) & 0xFF))};
}

int16_t geber_abgleichen() {
  if (offline != 0) return -1;
  tastatur_leeren();
  if (abgleichmodus_beginnen() != 0) return -1;
  // Status of each control as last computed; a control never read within
  // range stays unfinished.
  int16_t status[17];
  for (int i = 0; i <= 16; ++i) {
    Minima[i] = Mitten[i] = Maxima[i] = 0;
    status[i] = 1 | 2 | 4;
  }
  maske_geberabgleich(Minima, Mitten, Maxima);
  const auto& vorhanden = Geber_vorhanden[static_cast<size_t>(ausbau())];
  for (;;) {
    geberwerte_lesen();
    bool unfertig = false;
    for (int i = 1; i <= 16; ++i) {
      const int16_t v = prop_geb[i];
      const bool da = vorhanden[static_cast<size_t>(i - 1)] == 1;
      if (v <= ROH_MAX && v >= ROH_MIN) {
        if (v > Maxima[i] && v > Iv) Maxima[i] = v;
        if (v < Minima[i] && v < -Iv) Minima[i] = v;
        Mitten[i] = v;
        if (da) {
          int16_t s = 0;
          if (Maxima[i] == 0 || Minima[i] == 0 || std::abs(Mitten[i]) > MITTE_TOLERANZ) s |= 1;
          if (Minima[i] == 0) s |= 2;
          if (Maxima[i] == 0) s |= 4;
          status[i] = s;
          abgleich_zeile_faerben(s, static_cast<int16_t>(i - 1));
        }
      }
      if (da && (status[i] & 1)) unfertig = true;
    }
    maske(bild::GEBERABGLEICH, MASKE_NEU_MALEN);
    if (!dos::tastatur().taste_da()) continue;
    const uint16_t t = dos::tastatur().taste_holen();
    if (abbruchtaste(t)) {
      maske(bild::GEBERABGLEICH, MASKE_SCHLIESSEN);
      abgleichmodus_beenden();
      return -1;
    }
    if (t != dos::TASTE_ENTER) continue;
    if (!unfertig || ausbau_komplett()) break;
    erinnern(" Zuerst alle Geber bet\204tigen und  ", " danach in Mittelstellung bringen ");
  }
  for (int i = 1; i <= 16; ++i) {
    if (Maxima[i] > Iv && Minima[i] < -Iv && std::abs(Mitten[i]) < MITTE_TOLERANZ) {
      const abgleich_werte w = abgleich_berechnen(i, Maxima[i], Mitten[i], Minima[i]);
      Z7700.abgleich_oben[i] = static_cast<char>(w.oben);
      Z7700.abgleich_mitte[i] = static_cast<char>(w.mitte);
      Z7700.abgleich_unten[i] = static_cast<char>(w.unten);
    }
  }
  maske(bild::GEBERABGLEICH, MASKE_SCHLIESSEN);
  return abgleichmodus_beenden() == 0 ? 0 : -1;
}

int16_t schalter_testen() {
  if (offline != 0) return -1;
  tastatur_leeren();
  if (abgleichmodus_beginnen() != 0) return -1;
  struct Schritt {
    const char* aufforderung;
    bool nur_dreistufig;
    int8_t stellung;
    const char* erinnerung;
  };
  static constexpr Schritt SCHRITTE[3] = {
      {"Alle Schalter nach unten !", false, -2, " Zuerst alle Schalter nach unten !! "},
      {"3-Stufenschalter Schalter in Mittelstellung !", true, 0, " Zuerst 3-Stufenschalter in Mittelstellung !! "},
      {"Alle Schalter nach oben !", false, 2, " Zuerst alle Schalter nach oben !! "},
  };
  static constexpr const char* DANACH[3] = {"     danach <EINGABETASTE> dr\201cken",
                                            "       danach <EINGABETASTE> dr\201cken",
                                            "     danach <EINGABETASTE> dr\201cken"};
  const auto& vorhanden = Schalter_vorhanden[static_cast<size_t>(ausbau())];
  std::snprintf(Filename, sizeof Filename, "%s", SCHRITTE[0].aufforderung);
  maske(bild::SCHALTERTEST, MASKE_BAUEN);
  for (int n = 0; n < 3; ++n) {
    const Schritt& s = SCHRITTE[n];
    std::snprintf(Filename, sizeof Filename, "%s", s.aufforderung);
    if (n > 0) tastatur_leeren();
    for (;;) {
      geberwerte_lesen();
      int falsch = 0;
      for (int i = 0; i < 12; ++i) {
        const uint8_t art = vorhanden[static_cast<size_t>(i)];
        if (art == 0 || (s.nur_dreistufig && art != 2)) continue;
        const bool richtig = swi_ext[i + 2] == s.stellung;
        schalter_faerben(richtig ? 0 : 1, static_cast<int16_t>(i + 1));
        if (!richtig) ++falsch;
      }
      maske(bild::SCHALTERTEST, MASKE_NEU_MALEN);
      if (!dos::tastatur().taste_da()) continue;
      const uint16_t t = dos::tastatur().taste_holen();
      if (abbruchtaste(t)) {
        maske(bild::SCHALTERTEST, MASKE_SCHLIESSEN);
        abgleichmodus_beenden();
        return -1;
      }
      if (t != dos::TASTE_ENTER) continue;
      if (falsch == 0 || ausbau_komplett()) break;
      erinnern(s.erinnerung, DANACH[n]);
    }
  }
  maske(bild::SCHALTERTEST, MASKE_SCHLIESSEN);
  return abgleichmodus_beenden() == 0 ? 0 : -1;
}

void z7700_vorbelegen() {
  z7700_typ& z = Z7700;
  z.version = static_cast<uint8_t>(Version);
  z.subversion = 0;
  std::memset(z.user_name, 0, sizeof z.user_name);
  std::memcpy(z.user_name, "   ZENKO qx 7700    ", 20);
  z.spannung = be16(680);
  z.scan_stern_zeit = be16(2000);
  z.scan_sw_abschalt = be16(Swa);
  const dos::Datum heute = dos::uhr().heute();
  z.datum = be32(static_cast<int32_t>((static_cast<uint32_t>(heute.jahr) << 16) |
                                      (static_cast<uint32_t>(heute.monat - 1) << 8) |
                                      static_cast<uint32_t>(heute.tag)));
  z.service_datum = 0;
  z.spannung_eichen = 0;
  z.betriebszeit = 0;
  z.akku_betriebszeit = 0;
  z.v_max = be16(800);
  z.v_min = be16(680);
  z.scan_sw_1 = be16(Sw1);
  z.scan_sw_2 = be16(Sw2);
  z.scan_sw_3 = be16(Sw3);
  z.scan_sw_4 = be16(Sw4);
  z.entlade_spannung = be16(600);
  z.entlade_zeit = 0;
  z.drehzahl = 0;
  z.passwort = 0;
  z.piepser = 1;
  z.gross_klein = 0;
  z.aktuelle_sprache = 0;
  z.anfang_scan = 0;
  z.schloss = 0;
  z.scan_speicher = 0;
  z.rotorblaetter = 4;
  std::memset(z.abgleich_oben, 0, sizeof z.abgleich_oben);
  std::memset(z.abgleich_mitte, 0, sizeof z.abgleich_mitte);
  std::memset(z.abgleich_unten, 0, sizeof z.abgleich_unten);
  z.kontrast = 160;
  z.goodies = 0;
  z.nah_fern = 0;
  z.jitter = 0;
  z.scanner_tab_nr = 0;
  z.scanband = 7;
  z.band = 7;
  z.scankanal = 20;
  z.hauptkanal = 20;
  std::memset(z.reserve, 0, sizeof z.reserve);
  ramdisk_leeren();
}

void ramdisk_leeren() {
  Ramdisk.letzter_speicher = 0;
  Ramdisk.anzahl_speicher = 0;
  const uint16_t anfang = be16u(0x0400);
  for (int i = 0; i < 100; ++i) {
    Ramdisk.prognr[i] = 0xFF;
    Ramdisk.length[i] = 0;
    Ramdisk.entry[i] = anfang;
  }
  Ramdisk.ende = anfang;
}

int16_t spannung_messen(int32_t mittelwert) {
  const float produkt = static_cast<float>(mittelwert) * 0.9765625f;
  return static_cast<int16_t>(static_cast<double>(produkt) + 0.5);
}

void spannung_eichen(int16_t automatisch) {
  if (offline != 0) return;
  const int16_t bild_nr = automatisch ? bild::GEEICHT : bild::REFERENZ;
  maske(bild_nr, MASKE_BAUEN);
  if (!automatisch && maske(bild::REFERENZ, MASKE_LAUF) == 0) {
    maske(bild::REFERENZ, MASKE_SCHLIESSEN);
    return;
  }
  int32_t summe = 0;
  bool gelesen = true;
  for (int i = 0; i < 10 && gelesen; ++i) {
    gelesen = geberwerte_lesen() == 0;
    summe += prop_geb[29];
  }
  if (gelesen) {
    const int16_t gemessen = spannung_messen(summe / 10);
    Z7700.spannung_eichen = be16(static_cast<int16_t>(Ref_spannung - gemessen));
  }
  if (automatisch) warten(200);
  maske(bild_nr, MASKE_SCHLIESSEN);
  // Without all ten readings no correction is stored: a half-read value
  // would calibrate the transmitter wrongly.
  if (!gelesen) erinnern(" Keine Antwort von der Z7700 !! ", " Spannung wurde nicht geeicht ");
}

void kontrast_balken(uint8_t kontrast, char* balken) {
  const int n = kontrast / 26;
  for (int i = 0; i < 10; ++i) balken[i] = static_cast<char>(i < n ? 0xB1 : i == n ? 0xDB : 0xB0);
  balken[10] = 0;
}

namespace {
bool kontrast_senden() {
  weglesen();
  return senden_und_warten(PC_KONTRAST_SETZEN) && senden_und_warten(Z7700.kontrast);
}
}  // namespace

int16_t kontrast_einstellen() {
  if (offline != 0) return -1;
  if (!kontrast_senden()) return -1;
  kontrast_balken(Z7700.kontrast, Balken);
  maske(bild::KONTRAST, MASKE_BAUEN);
  for (;;) {
    if (!dos::tastatur().taste_da()) {
      dos::uhr().schlafen_ms(10);
      continue;
    }
    const uint16_t t = dos::tastatur().taste_holen();
    if (t == dos::TASTE_ESC || t == dos::TASTE_ENTER) break;
    if (t == 0x4E2B || t == 0x1B2B)
      Z7700.kontrast = static_cast<uint8_t>(Z7700.kontrast + 1);
    else if (t == 0x4A2D || t == 0x352D)
      Z7700.kontrast = static_cast<uint8_t>(Z7700.kontrast - 1);
    else
      continue;
    kontrast_balken(Z7700.kontrast, Balken);
    maske(bild::KONTRAST, MASKE_NEU_MALEN);
    if (offline == 0 && !kontrast_senden()) {
      maske(bild::KONTRAST, MASKE_SCHLIESSEN);
      return -1;
    }
  }
  return maske(bild::KONTRAST, MASKE_SCHLIESSEN);
}
