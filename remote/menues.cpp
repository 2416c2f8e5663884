/*
 * Builds the background, the menu bar, the drop-down menus and the title line as windows, and
 * decides which items can be chosen. Each builder fills a kit::Menue, hands it to bild_setzen
 * under its screen number, sets up the window it gets back and paints it last, so that locks and
 * colours are right from the first painting. menues_anmelden registers the builders;
 * hauptmenue_freigeben later adapts the bar to the link and the edition. Items are addressed by
 * field index, counted from 0 in the order they are added, so a new item shifts the indexes used
 * for locking.
 */
#include "remote/menues.h"

#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/window_kit.h"
#include "remote/link/link.h"
#include "remote/link/verbindung.h"
#include "remote/screens/parameter.h"
#include "remote/screens/screens.h"
#include "shared/records.h"

namespace {

using kit::Feldart;

constexpr uint8_t SEPARATOR = 0xC4;

// The edit values of the Extras menu: jitter, bit 4 and bit 5 of goodies.
int16_t Extras_werte[3]{};

// Extras_werte is a working copy: the menu's entry fields are given the addresses of its elements,
// so it has to outlive the window, and changes reach Z7700 only through extras_werte_schreiben.
void extras_werte_laden() { extras_werte_lesen(Z7700, Extras_werte); }

// One blank, the words, blanks up to the menu's width.
std::string gefuellt(const char* worte, int breite) {
  // Words longer than the width are not cut, so the caller has to choose a width that fits. "Code
  // lock" at width 24 becomes one blank, nine characters and 14 blanks.
  std::string t = " ";
  t += worte;
  if (static_cast<int>(t.size()) < breite) t.resize(static_cast<size_t>(breite), ' ');
  return t;
}

void punkt(kit::Menue& m, int zeile, const char* worte, int breite) {
  m.printf("@p[%d,0]@f[%s]", zeile, nullptr, Feldart::MENUE, gefuellt(worte, breite));
}

// Written as plain text and not as a field, so a separator takes up a row but no field index.
void trennlinie(kit::Menue& m, int zeile, int breite) {
  m.printf("@p[%d,0]", zeile);
  m.text(std::string(static_cast<size_t>(breite), static_cast<char>(SEPARATOR)));
}

// A menu of rows: each entry is an item's words, or nullptr for a separator.
kit::Menue zeilenmenue(const std::vector<const char*>& zeilen, int breite) {
  // Row and field index drift apart after a separator: in the RAM Init menu row 4 holds field 3,
  // because row 3 is a line.
  kit::Menue m;
  int z = 0;
  for (const char* worte : zeilen) {
    if (worte)
      punkt(m, z, worte, breite);
    else
      trennlinie(m, z, breite);
    ++z;
  }
  return m;
}

// The drop-down menus' window: framed, one-cell shadow, F10 handled.
void dropdown_einrichten(kit::Fenster& f, int zeile, int spalte, int hoehe, int breite) {
  fenster_einrichten(f, {Farbe_normal, Farbe_normal, Farbe_auswahl, kit::Rahmen::STANDARD, nullptr, zeile, spalte,
                         hoehe, breite, true, true});
}

// Sets protection and colours together and in both directions, so it can be called again whenever
// the link state changes.
void feld_freigeben(kit::Fenster& f, int feld, bool frei) {
  f.feld_schuetzen(feld, !frei);
  if (frei)
    f.feld_farben(feld, Farbe_normal, Farbe_auswahl);
  else
    f.feld_farben(feld, FARBE_AUS, FARBE_AUS);
}

}  // namespace

void hintergrund_bauen() {
  kit::Menue m;
  m.printf("\n\n\n\n\n\n\n\n\n");
  // A terminal cannot report Alt held: the bottom row says what stands in.
  std::string hinweis = dos::tastenbelegung_hinweis();
  // Centres the text in 80 columns: 60 characters start at column 10, 61 at column 9. From 80
  // characters on it starts at column 0 and is cut to fit.
  int spalte = hinweis.size() < 80 ? static_cast<int>(80 - hinweis.size()) / 2 : 0;
  m.printf("@p[22,%d]", spalte);
  m.text(hinweis.substr(0, 80));
  kit::Fenster& f = bild_setzen(BILD_HINTERGRUND, std::move(m));
  fenster_einrichten(f, {Farbe_hintergrund, Farbe_hintergrund, Farbe_auswahl, kit::Rahmen::KEINER, nullptr, 1, 0, 23,
                         80, true, false});
  f.malen();
}

void menueleiste_bauen() {
  struct Eintrag {
    int spalte;
    const char* text;
  };
  // The columns tie in with the drop-down menus: Model, Adjustment, Service and RAM Init open at
  // 0, 9, 21 and 30, right below their words. A new column here has to be carried over to the
  // matching builder.
  static constexpr Eintrag PUNKTE[] = {{0, " Model   "},       {9, " Adjustment "},   {21, " Service "},
                                       {30, " RAM Init "},     {40, " Z7700 Simul. "}, {54, " Extras "},
                                       {74, " Quit "}};
  kit::Menue m;
  for (const Eintrag& e : PUNKTE) m.printf("@p[0,%d]@f[%s]", e.spalte, nullptr, Feldart::MENUE, e.text);
  kit::Fenster& f = bild_setzen(BILD_MENUELEISTE, std::move(m));
  fenster_einrichten(f, {Farbe_normal, Farbe_normal, Farbe_auswahl, kit::Rahmen::KEINER, nullptr, 0, 0, 1, 80, false,
                         true});
  f.malen();
}

void modellmenue_bauen() {
  kit::Menue m = zeilenmenue({"Copy one model FROM Tx",
                              "Copy one model TO Tx",
                              nullptr,
                              "Backup all models from Z7700",
                              "Restore all models to Z7700",
                              nullptr,
                              "Copy one model to simulator memory",
                              "Delete one model in simulator memory",
                              "Print one model from simulator",
                              "List ALL models in simulator",
                              nullptr,
                              "Convert one model in simulator to UNIVERSAL Basetype",
                              nullptr,
                              "Write one model from simulator to disk",
                              "Copy one model from disk to simulator"},
                             59);
  kit::Fenster& f = bild_setzen(BILD_MODELLMENUE, std::move(m));
  // The height is the number of rows in the list above, separators included; it has to follow when
  // a row is added.
  dropdown_einrichten(f, 1, 0, 15, 59);
  f.malen();
}

void abgleichmenue_bauen() {
  kit::Menue m = zeilenmenue({"Set username", "Code lock", nullptr, "Scanner speed"}, 24);
  kit::Fenster& f = bild_setzen(BILD_ABGLEICHMENUE, std::move(m));
  dropdown_einrichten(f, 1, 9, 4, 24);
  f.malen();
}

// Both forms number their items alike, for example 2 for the battery voltage and 11 for the
// contrast, so code that goes by the item number need not know the edition.
void servicemenue_bauen(const Ausgabe& ausgabe) {
  constexpr int BREITE = 28;
  kit::Menue m;
  int hoehe;
  if (ausgabe.dis == 0) {
    m = zeilenmenue({"Automatik Abgleich      !!", "Spannung eichen         !!", nullptr, "Akkuspannung",
                     "Betriebszeiten", "Codeschloss", nullptr, "Scanner Schwellen       RO", "Scan - Speicherzeit",
                     nullptr, "Datum Inbetriebnahme    RO", "Datum letzter Service   RO", "Seriennummer            RO",
                     nullptr, "Sprache Displaytext", "Kontrast Display Z7700"},
                    BREITE);
    // Twelve items and four separators.
    hoehe = 16;
  } else {
    // The short form keeps every item's number: empty protected fields below
    // the visible rows stand in for the items it leaves out.
    auto platzhalter = [&m] { m.printf("@p[9,0]@fp[]", nullptr, Feldart::MENUE); };
    platzhalter();
    platzhalter();
    punkt(m, 0, "Akkuspannung", BREITE);
    punkt(m, 1, "Betriebszeiten", BREITE);
    punkt(m, 2, "Code lock s", BREITE);
    // Takes the places of items 5, 6 and 7, so that the date of the last service remains item 8.
    platzhalter();
    platzhalter();
    platzhalter();
    trennlinie(m, 3, BREITE);
    punkt(m, 4, "Datum letzter Service   RO", BREITE);
    punkt(m, 5, "Seriennummer            RO", BREITE);
    trennlinie(m, 6, BREITE);
    punkt(m, 7, "Sprache Displaytext", BREITE);
    punkt(m, 8, "Kontrast Display Z7700", BREITE);
    hoehe = 9;
  }
  kit::Fenster& f = bild_setzen(BILD_SERVICEMENUE, std::move(m));
  dropdown_einrichten(f, 1, 21, hoehe, BREITE);
  f.malen();
}

void raminitmenue_bauen(const Ausgabe& ausgabe) {
  kit::Menue m = zeilenmenue({"benutzten Modellspeicher von Z7700", "gesamten  Modellspeicher von Z7700",
                              "gesamten  Modellspeicher zu  Z7700", nullptr, "Basistypen               zu  Z7700",
                              "Synthesizerdaten         zu  Z7700", "Sprachen                 zu  Z7700", nullptr,
                              "gesamten  Modellspeicher l\224schen", "RAM Page6 von Z7700"},
                             39);
  kit::Fenster& f = bild_setzen(BILD_RAMINITMENUE, std::move(m));
  dropdown_einrichten(f, 1, 30, 10, 39);
  if (ausgabe.dis != 0) {
    // Fields 3, 4 and 5 are the three uploads of base types, synthesizer data and languages.
    // Protection keeps their numbers, so the items after them do not move.
    for (int feld : {3, 4, 5}) {
      f.feld_schuetzen(feld);
      f.feld_farben(feld, Farbe_gesperrt, Farbe_gesperrt);
    }
  }
  f.malen();
}

void extrasmenue_bauen() {
  constexpr int BREITE = 36;
  // Loads the values before the fields below are tied to them, so the menu starts from the present
  // content of Z7700.
  extras_werte_laden();
  kit::Menue m;
  punkt(m, 0, "Kavelmont                  EIN/AUS", BREITE);
  punkt(m, 1, "Servomonitor \346sec          EIN/AUS", BREITE);
  punkt(m, 2, "Volt Anzeige beim Scannen  EIN/AUS", BREITE);
  punkt(m, 3, "Verz\224gerung bei FZ         EIN/AUS", BREITE);
  trennlinie(m, 4, BREITE);
  punkt(m, 5, "Checksum f\201r Page 6 aktualisieren", BREITE);
  trennlinie(m, 6, BREITE);
  // Unlike the plain items, this is an entry field: the marks at the end of the text are the place
  // for the number, which goes to Extras_werte[0].
  m.drucken("@p[7,0]@f[" + gefuellt("Geber-Jitterunterdr\201ckung      ###", BREITE) + "]",
            {&Extras_werte[0], Feldart::GANZZAHL});
  punkt(m, 8, "Statusbericht drucken", BREITE);
  m.drucken("@p[9,0]@fd2[" + gefuellt("Sprachwechsel                  #", BREITE) + "]",
            {&Extras_werte[1], Feldart::GANZZAHL, "0=AUS  1=EIN", "(0,1)"});
  m.drucken("@p[10,0]@fd2[" + gefuellt("Grosser Speicher               #", BREITE) + "]",
            {&Extras_werte[2], Feldart::GANZZAHL, "0=AUS  1=EIN", "(0,1)"});
  trennlinie(m, 11, BREITE);
  punkt(m, 12, "Einrichtprogramm aufrufen", BREITE);
  kit::Fenster& f = bild_setzen(BILD_EXTRASMENUE, std::move(m));
  // Before software 20 the transmitter has neither option: the window ends
  // above them and they can never become current.
  bool alt = static_cast<uint8_t>(Version) < 20;
  // Opens at column 42 and not under its word at 54: 36 columns from there would run to 90, past
  // the 80 of the screen.
  dropdown_einrichten(f, 1, 42, alt ? 9 : 13, BREITE);
  if (alt) {
    // Fields 7 and 8 are the language change and the large memory, on rows 9 and 10; a height of 9
    // ends at row 8.
    for (int feld : {7, 8}) {
      f.feld_schuetzen(feld);
      f.feld_farben(feld, FARBE_AUS, FARBE_AUS);
    }
  }
  f.malen();
}

// The first flag that is set wins, in the order jahr2005, service, dis, pc. With no flag set, an
// ordinary link gets the PC title and a service link an empty string. This build has jahr2005 set,
// so its line shows only the version text.
std::string titelzeile_text(const Ausgabe& ausgabe, bool service) {
  const char* titel = nullptr;
  int spalte = 0;
  if (ausgabe.jahr2005 != 0) {
    titel = "";
  } else if (ausgabe.service != 0) {
    titel = "Zenko7700 - VLX Service";
    // The start columns make the titles end alike at column 77: 55 + 23, 63 + 15 and 64 + 14 all
    // give 78.
    spalte = 55;
  } else if (ausgabe.dis != 0) {
    titel = "Zenko7700 - DIS";
    spalte = 63;
  } else if (ausgabe.pc != 0 || !service) {
    titel = "Zenko7700 - PC";
    spalte = 64;
  } else {
    return "";
  }
  std::string zeile(80, ' ');
  zeile.replace(20, 7, "Ver 2.0");
  std::string t = titel;
  // Replaces as many characters as it inserts, so the line keeps its 80 columns.
  if (!t.empty()) zeile.replace(static_cast<size_t>(spalte), t.size(), t);
  return zeile;
}

void titelzeile_bauen(const Ausgabe& ausgabe) {
  kit::Menue m;
  m.printf("@p[0,0]\263\n\n\n@[17, ]");
  // The kind of link is read at building time, so the line has to be built again once
  // service_verbindung is known; the connect loop asks for that at its end.
  std::string zeile = titelzeile_text(ausgabe, service_verbindung == 1);
  if (!zeile.empty()) {
    m.printf("@p[0,0]");
    m.text(zeile);
  }
  kit::Fenster& f = bild_setzen(BILD_TITEL, std::move(m));
  fenster_einrichten(f, {Farbe_normal, Farbe_normal, Farbe_auswahl, kit::Rahmen::KEINER, nullptr, 24, 0, 1, 80, false,
                         false});
  f.malen();
}

// Without a menu bar there is nothing to set and the call returns. Adjustment needs any link,
// while Service, RAM Init and Extras need a service link and a fitting edition. The Model item is
// not handled here but in the bar's registration, since it depends on Modelltypen_geladen and can
// be free without a link.
void hauptmenue_freigeben(const Ausgabe& a) {
  kit::Fenster* f = bild_fenster(BILD_MENUELEISTE);
  if (!f) return;
  const bool link = offline == 0;
  const bool service = link && service_verbindung == 1;
  // The PUNKT constants lie one above the field index, hence the - 1 here and below.
  feld_freigeben(*f, PUNKT_ABGLEICH - 1, link);
  feld_freigeben(*f, PUNKT_SERVICE - 1, service && a.pc == 0);
  feld_freigeben(*f, PUNKT_RAMINIT - 1, service && (a.service != 0 || a.jahr2005 != 0));
  // Does not depend on the link, so the simulator can be reached offline too.
  feld_freigeben(*f, PUNKT_SIMULATION - 1, true);
  feld_freigeben(*f, PUNKT_EXTRAS - 1, service && a.jahr2005 != 0);
}

void menues_anmelden() {
  bild_anmelden(BILD_HINTERGRUND, {hintergrund_bauen, {}, {}});
  bild_anmelden(BILD_MENUELEISTE, {menueleiste_bauen, {}, [] {
                                     if (kit::Fenster* f = bild_fenster(BILD_MENUELEISTE))
                                       feld_freigeben(*f, PUNKT_MODELL - 1, Modelltypen_geladen != 0);
                                   }});
  bild_anmelden(BILD_MODELLMENUE, {modellmenue_bauen, {}, {}});
  bild_anmelden(BILD_ABGLEICHMENUE, {abgleichmenue_bauen, {}, {}});
  // Wrapped in a lambda because the builder takes an edition: its default argument applies only in
  // a direct call, not through a function pointer. The RAM Init menu and the title line are
  // wrapped for the same reason.
  bild_anmelden(BILD_SERVICEMENUE, {[] { servicemenue_bauen(); }, {}, {}});
  bild_anmelden(BILD_RAMINITMENUE, {[] { raminitmenue_bauen(); }, {}, {}});
  bild_anmelden(BILD_EXTRASMENUE, {extrasmenue_bauen,
                                   [](int16_t ergebnis) {
                                     // Puts the edited numbers back into Z7700 and passes the
                                     // result on unchanged.
                                     extras_werte_schreiben(Z7700, Extras_werte);
                                     return ergebnis;
                                   },
                                   [] {
                                     // Fetches the values from Z7700 again, so the fields do not
                                     // show numbers left from an earlier use.
                                     extras_werte_laden();
                                   }});
  bild_anmelden(BILD_TITEL, {[] { titelzeile_bauen(); }, {}, {}});
}
