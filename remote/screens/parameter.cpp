// The value screens of the parameter block and the screens of the service
// and commissioning procedures (all but the status overview and the lists).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "remote/link/link.h"
#include "remote/screens/parameter.h"
#include "remote/screens/screens.h"
#include "remote/transfer/modell_transfer.h"
#include "shared/common.h"
#include "shared/tables.h"

// Shows and edits the settings of the transmitter's parameter block Z7700 in numbered text
// screens. For a value held in the block, the build function turns the raw field, through be16 or
// be32 and a unit conversion, into a variable the screen edits, then lays out the fields and
// paints the window. When the run ends, the matching return function takes the result, where 0
// means abandoned, and writes back the fields the user edited, in raw form again.
// parameterbilder_anmelden joins these functions to their screen numbers and has to run before the
// screens can be used. Several screens share edit variables, so a value must be used before
// another screen is built.
char Eingabetext[EINGABETEXT_GROESSE] = {};
// Shared by the new lock code and the scan store time. The scan time screen loads it at each
// build; the lock code screen does not, so it opens with whatever is left here.
int16_t Eingabewert = 0;
int32_t Seriennummer_eingabe = 0;
// Ten characters and the terminator, matching the ten-place bar field of the contrast screen.
char Balken[11] = {};

// Finds the table row for a language of a loaded set. Language 0 is row 0 in any set; languages 1
// to 4 are entries 0 to 3 of the set's own list. -1 means there is no such set or language, and
// callers must test for it before indexing.
int sprachen_zeile(int subversion, int sprache) {
  if (sprache == 0) return 0;
  if (subversion < 0 || subversion >= SPRACHFILE_ANZAHL || sprache < 1 || sprache > 4) return -1;
  int zeile = Sprachfile[static_cast<size_t>(subversion)].sprache[static_cast<size_t>(sprache - 1)];
  // The row has to exist in both tables, so the shorter one sets the limit.
  return zeile < SPRACHEN_ANZAHL && zeile < BASISTYPENFILE_ANZAHL ? zeile : -1;
}

// ---- conversions ----------------------------------------------------------------

float schwelle_in_volt(int16_t roh) { return static_cast<float>(roh * 0.0048828125 + 0.005); }

// 204.8 is 1 / 0.0048828125, the raw steps per volt. 2.5 volts gives 512 + 0.5, cut to 512.
int16_t volt_in_schwelle(float volt) {
  // Truncated toward zero; the screen's range keeps it within 16 bits.
  double roh = std::trunc(static_cast<double>(volt) * 204.8 + 0.5);
  // Written as a negated comparison so that a NaN, which compares false with everything, also ends
  // at INT16_MIN and never reaches the integer cast.
  if (!(roh > INT16_MIN)) roh = INT16_MIN;
  // 159.99 volts gives 32766 and still fits; 160 volts would give 32768 and is held at 32767.
  if (roh > INT16_MAX) roh = INT16_MAX;
  return static_cast<int16_t>(roh);
}

// One minute is 200 steps (60000 / 300). The division drops a started minute: 1000 steps give 5
// minutes, 399 give 1.
int16_t scanzeit_in_minuten(int16_t schritte) { return static_cast<int16_t>(int32_t{schritte} * 300 / 60000); }

// The screen admits 1 to 60 minutes, so at most 12000 steps come out. From 164 minutes on (32800
// steps) the result would no longer fit 16 bits.
int16_t minuten_in_scanzeit(int16_t minuten) { return static_cast<int16_t>(int32_t{minuten} * 60000 / 300); }

// The raw value counts tens of millivolts: 750 becomes 7500. Beyond 3276 the product leaves the
// 16-bit edit field, so 3277 shows as 32767 and not as a negative number.
int16_t spannung_in_mv(int16_t roh) {
  int32_t mv = int32_t{roh} * 10;
  if (mv > INT16_MAX) mv = INT16_MAX;
  if (mv < INT16_MIN) mv = INT16_MIN;
  return static_cast<int16_t>(mv);
}

// The last digit is lost, as the raw field cannot hold it: 7505 mV is stored as 750 and reads back
// as 7500.
int16_t mv_in_spannung(int16_t mv) { return static_cast<int16_t>(mv / 10); }

// Splits seconds into days, hours, minutes and seconds; the days have no upper limit. 90061 gives
// 1 day, 1 hour, 1 minute and 1 second.
zeit_teile betriebszeit_teile(uint32_t s) {
  return {s / 86400, static_cast<int>((s % 86400) / 3600), static_cast<int>((s % 3600) / 60), static_cast<int>(s % 60)};
}

// The reverse of betriebszeit_teile, multiplied up from the days: 1 day 1:01:01 goes 25 hours,
// 1501 minutes, 90061 seconds. The arithmetic is unsigned 32-bit and wraps past 49710 days; the
// screen stops at 999.
uint32_t betriebszeit_sekunden(uint32_t tage, int stunden, int minuten, int sekunden) {
  return ((tage * 24 + static_cast<uint32_t>(stunden)) * 60 + static_cast<uint32_t>(minuten)) * 60 +
         static_cast<uint32_t>(sekunden);
}

// The month passes unchanged from t.monat0 to s.monat, and satz_in_datum hands it back to
// datum_packen just so. An offset added on one side needs its counterpart on the other.
kit::Datumsatz datum_in_satz(int32_t datum) {
  datum_teile t = datum_entpacken(datum);
  kit::Datumsatz s;
  s.tag = t.tag;
  s.monat = t.monat0;
  s.jahr = t.jahr;
  return s;
}

int32_t satz_in_datum(const kit::Datumsatz& s) { return datum_packen(s.jahr, s.monat, s.tag); }

// Index 0 is the jitter, 1 the language switch, 2 the memory extension. extras_werte_schreiben
// relies on the same order.
void extras_werte_lesen(const z7700_typ& z, int16_t werte[3]) {
  werte[0] = z.jitter;
  werte[1] = (z.goodies & GOODIE_SPRACHWECHSEL) ? 1 : 0;
  werte[2] = (z.goodies & GOODIE_SPEICHERERWEITERUNG) ? 1 : 0;
}

// Just the two named bits of goodies change; the other bits keep their state.
void extras_werte_schreiben(z7700_typ& z, const int16_t werte[3]) {
  // The low byte is kept and taken as signed, so 200 is stored as -56.
  z.jitter = static_cast<int8_t>(werte[0] & 0xFF);
  auto bit = [&](uint8_t maske, int16_t wert) {
    // Exactly 1 sets the bit; any other number, not just 0, clears it.
    z.goodies = static_cast<uint8_t>(wert == 1 ? (z.goodies | maske) : (z.goodies & ~maske));
  };
  bit(GOODIE_SPRACHWECHSEL, werte[1]);
  bit(GOODIE_SPEICHERERWEITERUNG, werte[2]);
}

// ---- lock code ------------------------------------------------------------------

bool code_tastbar(int32_t code) {
  // 7777 is the largest number four keys from 0 to 7 can give, so five digits are out at once.
  // Digits 8 and 9 inside the range are left to the loop.
  if (code < 0 || code > 7777) return false;
  // Takes the digits from the right: 1284 passes with 4 and fails at 8. Code 0 skips the loop and
  // counts as typable.
  for (; code > 0; code /= 10)
    if (code % 10 > 7) return false;
  return true;
}

// Compares the typed text with the code as a decimal number. Leading zeros do not matter, so
// "0042" matches 42, and a negative passwort matches nothing because no sign is accepted.
int16_t code_vergleichen(const char* eingabe, int16_t passwort) {
  // strnlen stops at the buffer's size, so an entry that fills it without a terminator is not read
  // past its end.
  std::string t(eingabe, strnlen(eingabe, EINGABETEXT_GROESSE));
  size_t a = t.find_first_not_of(' ');
  if (a == std::string::npos) return passwort == 0 ? 1 : 0;  // empty: 0
  size_t e = t.find_last_not_of(' ');
  // Spaces at either end are dropped; one between digits, as in "1 2", makes the entry fail below.
  t = t.substr(a, e - a + 1);
  // Nine digits give at most 999999999, which fits even a 32-bit long, so the sum below cannot
  // overflow.
  if (t.size() > 9) return 0;
  long wert = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return 0;
    wert = wert * 10 + (c - '0');
  }
  return wert == passwort ? 1 : 0;
}

// ---- the screens ------------------------------------------------------------------

namespace {

using kit::Feldart;
using kit::Rahmen;

// A framed window in Farbe_normal with a shadow and the special-key handler:
// the kind most of these screens are.
kit::Fenster& einrichten(int16_t nummer, kit::Menue m, int zeile, int spalte, int hoehe, int breite, uint8_t aktuell,
                         bool sondertaste = true, Rahmen rahmen = Rahmen::STANDARD) {
  // The menu is moved away here, so fields and their ranges must be complete before the call.
  // Painting is left to the caller, which may still protect or select fields on the window
  // returned.
  kit::Fenster& f = bild_setzen(nummer, std::move(m));
  fenster_einrichten(f, {Farbe_normal, Farbe_normal, aktuell, rahmen, nullptr, zeile, spalte, hoehe, breite, true,
                         sondertaste});
  return f;
}

// A screen without a window or a field number out of range counts as not edited, so the return
// functions then leave the block as it is.
bool bearbeitet(int16_t nummer, int feld) {
  kit::Fenster* f = bild_fenster(nummer);
  return f && feld >= 0 && feld < f->feldanzahl() && f->bearbeitet(feld);
}

// The D edition protects the value fields of some screens; the empty item
// then gives the run a field to stop on.
void werte_schuetzen(kit::Fenster& f, int von, int bis) {
  // Both ends are included: 0 to 4 protects five fields.
  for (int n = von; n <= bis; ++n) f.feld_schuetzen(n);
}

// Edit values that live from a screen's build to the end of its run.
float Schwellen[5];
// Index i belongs to SPANNUNG_FELDER[i] and to field i of the screen.
int16_t Spannungen_mv[3];
int16_t Betriebstage;
kit::Datumsatz Betriebszeit_satz;
kit::Datumsatz Akkuzeit_satz;
kit::Datumsatz Datum_service;
kit::Datumsatz Date_vorher;
// Holds the value from before the run, so that referenz_zurueck can restore it on an abandoned
// entry.
int16_t Ref_spannung_vorher;
int16_t Kontrast_wert;

// One index serves this table, Schwellen and the screen's field numbers. A threshold added or
// moved has to change in all three, or a value lands in the wrong field of the block.
int16_t* const SCHWELLEN_FELDER[5] = {&Z7700.scan_sw_1, &Z7700.scan_sw_2, &Z7700.scan_sw_3, &Z7700.scan_sw_4,
                                      &Z7700.scan_sw_abschalt};
int16_t* const SPANNUNG_FELDER[3] = {&Z7700.v_max, &Z7700.v_min, &Z7700.entlade_spannung};

// Screen 5, scanner thresholds.
void schwellen_bauen() {
  // Raw 512 comes out as 2.505 volts: 512 steps make 2.5, and the conversion adds 0.005.
  for (int i = 0; i < 5; ++i) Schwellen[i] = schwelle_in_volt(be16(*SCHWELLEN_FELDER[i]));
  kit::Menue m;
  m.printf("@p[0,0] Scanner Abgleich");
  m.printf("@p[2,0]   Schwelle 1  : @f[####] ", &Schwellen[0], Feldart::DEZIMAL);
  m.printf("@p[3,0]   Schwelle 2  : @f[####] ", &Schwellen[1], Feldart::DEZIMAL);
  m.printf("@p[4,0]   Schwelle 3  : @f[####] ", &Schwellen[2], Feldart::DEZIMAL);
  m.printf("@p[5,0]   Schwelle 4  : @f[####] ", &Schwellen[3], Feldart::DEZIMAL);
  m.printf("@p[7,0]   Channel Chk : @f[####] ", &Schwellen[4], Feldart::DEZIMAL);
  // A threshold must fit its 16-bit field: no wrap-around for 9999 volts.
  for (int i = 0; i < 5; ++i) m.feld(i).bereich = std::make_pair(-159.99, 159.99);
  // Fields are numbered in the order they are printed. The empty item comes last and becomes field
  // 5, so the thresholds keep 0 to 4 for protecting and writing back.
  if (ausgabe_2005 == 0) m.printf("@p[0,0]@f[]", nullptr, Feldart::MENUE);
  kit::Fenster& f = einrichten(bild::SCANNERSCHWELLEN, std::move(m), 3, 15, 9, 24, Farbe_auswahl);
  if (ausgabe_2005 == 0) werte_schuetzen(f, 0, 4);
  f.malen();
}
// The test for an edit matters for more than speed. An untouched raw 512 is held as 2.505 volts,
// and converting that back gives 513.024 + 0.5, cut to 513; without the test each confirmed run
// would move the thresholds.
int16_t schwellen_zurueck(int16_t ergebnis) {
  if (ergebnis == 0) return 0;
  for (int i = 0; i < 5; ++i)
    if (bearbeitet(bild::SCANNERSCHWELLEN, i)) *SCHWELLEN_FELDER[i] = be16(volt_in_schwelle(Schwellen[i]));
  return ergebnis;
}

// Screen 13, battery voltages.
void spannungen_bauen() {
  for (int i = 0; i < 3; ++i) Spannungen_mv[i] = spannung_in_mv(be16(*SPANNUNG_FELDER[i]));
  kit::Menue m;
  // The limits stand here twice, as the hint text and as the range string, and have to be changed
  // together. In raw units they are 750 to 1000.
  m.printf("@p[0,0] Umax         = @fd2[#####] milli Volt ", &Spannungen_mv[0], Feldart::GANZZAHL,
           " Wertebereich  7500...10000 ", "(7500,10000)");
  m.printf("@p[1,0] Umin         = @fd2[#####] milli Volt ", &Spannungen_mv[1], Feldart::GANZZAHL,
           " Wertebereich  6800...7200 ", "(6800,7200)");
  m.printf("@p[3,0] Uentlade     = @fd2[#####] milli Volt ", &Spannungen_mv[2], Feldart::GANZZAHL,
           " Wertebereich  4800...6600 ", "(4800,6600)");
  kit::Fenster& f = einrichten(bild::AKKUSPANNUNGEN, std::move(m), 10, 25, 5, 33, Farbe_eingabe);
  // Umax alone is protected. Umin and Uentlade stay editable, so the run still has fields to stop
  // on and needs no empty item.
  if (ausgabe_2005 == 0) f.feld_schuetzen(0);
  f.malen();
}
// Untouched voltages are not converted back, so a value clamped for display does not replace the
// raw one.
int16_t spannungen_zurueck(int16_t ergebnis) {
  if (ergebnis == 0) return 0;
  for (int i = 0; i < 3; ++i)
    if (bearbeitet(bild::AKKUSPANNUNGEN, i)) *SPANNUNG_FELDER[i] = be16(mv_in_spannung(Spannungen_mv[i]));
  return ergebnis;
}

// Screen 14, operating times.
void betriebszeiten_bauen() {
  // Read as unsigned, so a raw value with the top bit set gives a large number of days and not
  // negative parts.
  zeit_teile g = betriebszeit_teile(static_cast<uint32_t>(be32(Z7700.betriebszeit)));
  // More days than the field's three digits hold show as "***".
  Betriebstage = static_cast<int16_t>(g.tage > INT16_MAX ? INT16_MAX : g.tage);
  // Clears the whole record first; just the time parts are filled in, and nothing remains from an
  // earlier build.
  Betriebszeit_satz = {};
  Betriebszeit_satz.stunde = g.stunden;
  Betriebszeit_satz.minute = g.minuten;
  Betriebszeit_satz.sekunde = g.sekunden;
  // The battery time has no field for days, so a.tage is not shown: 90000 seconds appear as
  // 01:00:00.
  zeit_teile a = betriebszeit_teile(static_cast<uint32_t>(be32(Z7700.akku_betriebszeit)));
  Akkuzeit_satz = {};
  Akkuzeit_satz.stunde = a.stunden;
  Akkuzeit_satz.minute = a.minuten;
  Akkuzeit_satz.sekunde = a.sekunden;
  kit::Menue m;
  m.printf("@p[0,0] Betriebszeiten     : ");
  m.printf("@p[1,0] Gesamtbetriebszeit =  @f[###] Tage", &Betriebstage, Feldart::GANZZAHL);
  m.printf("@p[1,31] @f[##.##.##] ", &Betriebszeit_satz, Feldart::ZEIT);
  m.printf("@p[2,0] Akkubetriebszeit   =           @f[##.##.##] ", &Akkuzeit_satz, Feldart::ZEIT);
  // Days typed must give a time the field holds; no negative days.
  m.feld(0).bereich = std::make_pair(0.0, 999.0);
  kit::Fenster& f = einrichten(bild::BETRIEBSZEITEN, std::move(m), 10, 20, 3, 41, Farbe_eingabe);
  // Protects the days and the time of the total; the battery time, field 2, stays editable and
  // gives the run its stop.
  if (ausgabe_2005 == 0) werte_schuetzen(f, 0, 1);
  f.malen();
}
int16_t betriebszeiten_zurueck(int16_t ergebnis) {
  if (ergebnis == 0) return 0;
  bool tage = bearbeitet(bild::BETRIEBSZEITEN, 0), zeit = bearbeitet(bild::BETRIEBSZEITEN, 1);
  if (tage || zeit) {
    // The part not edited keeps the raw value's share, whole days included.
    auto s = static_cast<uint32_t>(be32(Z7700.betriebszeit));
    // Untouched days come from the raw value and not from Betriebstage, which may have been cut to
    // INT16_MAX for display.
    uint32_t t = tage ? static_cast<uint32_t>(Betriebstage) : s / 86400;
    // With raw 90061 and 3 typed as days, the rest of 3661 seconds is kept: 3 * 86400 + 3661 =
    // 262861.
    uint32_t neu = zeit ? betriebszeit_sekunden(t, Betriebszeit_satz.stunde, Betriebszeit_satz.minute,
                                                Betriebszeit_satz.sekunde)
                        : t * 86400 + s % 86400;
    Z7700.betriebszeit = be32(static_cast<int32_t>(neu));
  }
  // Independent of the total above. The days are passed as 0, so an edited battery time is stored
  // as the hours, minutes and seconds of the field.
  if (bearbeitet(bild::BETRIEBSZEITEN, 2))
    Z7700.akku_betriebszeit = be32(static_cast<int32_t>(
        betriebszeit_sekunden(0, Akkuzeit_satz.stunde, Akkuzeit_satz.minute, Akkuzeit_satz.sekunde)));
  return ergebnis;
}

// Screen 15, user name.
void benutzername_bauen() {
  // Neither this screen nor the lock code entry clears Eingabetext, and both edit it. Its content
  // has to be set beforehand and taken over before the other one is built.
  kit::Menue m;
  m.printf("@p[0,0] Please type in your name               ");
  m.printf("@p[2,0]          @f[@[20,#]] ", Eingabetext, Feldart::TEXT_NATIONAL);
  einrichten(bild::BENUTZERNAME, std::move(m), 3, 20, 4, 40, Farbe_eingabe).malen();
}

// Screen 16, lock code entry.
void code_eingabe_bauen() {
  kit::Menue m;
  m.printf("@p[0,0] Please type in you lock code          ");
  m.printf("@p[2,0]               @f[ @[5,# ]] ", Eingabetext, Feldart::VERDECKT);
  einrichten(bild::CODE_EINGABE, std::move(m), 3, 22, 4, 39, Farbe_eingabe).malen();
}

// Screen 17, new lock code with the transmitter's keypad drawn.
void code_neu_bauen() {
  kit::Menue m;
  // The octal escapes are line-drawing characters of code page 437. Each has its full three
  // digits, so a digit that follows cannot be taken into it.
  m.printf("@p[1,0] Z7700 Keypad   \304\304\304\277        ");
  // The keypad's case, columns 3 to 35, rows 2 to 9.
  std::string mitte = "\263" + std::string(31, ' ') + "\263";
  // Two corners and 31 line characters make 33 columns, 3 to 35; the side lines in mitte are
  // spaced to the same width.
  m.printf("@p[2,3]%s", "\332" + std::string(31, '\304') + "\277");
  for (int z = 3; z <= 8; ++z) m.printf("@p[%d,3]%s", z, mitte);
  m.printf("@p[9,3]%s", "\300" + std::string(31, '\304') + "\331");
  // Two rows of four keys: 0 to 3, then 4 to 7.
  const int spalten[4] = {7, 13, 21, 27};
  for (int reihe = 0; reihe < 2; ++reihe) {
    // The key boxes are three rows high: the first row of keys takes 3 to 5, the second 6 to 8,
    // which just fills the inside of the case.
    int oben = 3 + 3 * reihe;
    for (int k = 0; k < 4; ++k) {
      int s = spalten[k];
      m.printf("@p[%d,%d]\332\304\304\304\277", oben, s);
      // The digit follows from the position: second row, third key is 1 * 4 + 2 = 6.
      m.printf("@p[%d,%d]\263 %d \263", oben + 1, s, reihe * 4 + k);
      m.printf("@p[%d,%d]\300\304\304\304\331", oben + 2, s);
    }
  }
  m.printf("@p[11,0] Please type in you new lock code      ");
  // Four places match the four-digit limit in code_tastbar. Digits 8 and 9 can still be typed and
  // are refused after the run.
  m.printf("@p[12,0]               @f[ @[4,#]] ", &Eingabewert, Feldart::GANZZAHL);
  m.printf("@p[14,0] WARNING only numbers  0..7 allowed !  ");
  einrichten(bild::CODE_NEU, std::move(m), 3, 22, 15, 39, Farbe_eingabe).malen();
}
int16_t code_neu_zurueck(int16_t ergebnis) {
  // A code the keypad cannot type would lock the transmitter for good.
  kit::Fenster* f = bild_fenster(bild::CODE_NEU);
  // Runs the same window again until the code can be typed on the keypad or the user gives up.
  // With result 0 the refused number stays in Eingabewert, so the result must be checked before
  // the value is used.
  while (f && ergebnis != 0 && !code_tastbar(Eingabewert)) {
    kit::notiz(" Only the numbers 0..7 are allowed ! ");
    ergebnis = static_cast<int16_t>(f->ausfuehren());
  }
  return ergebnis;
}

// The name of language k (1..4) of the loaded language set; blanks when the
// transmitter names a set or a language the tables do not have.
std::string sprachname(int subversion, int k) {
  // An empty name still gets its menu line, padded to 14 blanks, so item k remains language k even
  // when the set has gaps.
  int zeile = sprachen_zeile(subversion, k);
  if (zeile < 0) return "";
  const char* name = Sprachen[static_cast<size_t>(zeile)];
  // The read stops at 14 characters, the width of the menu item, whether or not a terminator comes
  // earlier.
  return std::string(name, strnlen(name, 14));
}

// Screen 19, display language.
void sprache_bauen() {
  kit::Menue m;
  m.printf(" Aktuelle Sprache \204ndern     ");
  m.printf(" @p[2,0] Sprache 0  =  @f{c1}[ %-14s ]", nullptr, Feldart::MENUE, "Deutsch");
  for (int k = 1; k <= 4; ++k)
    m.printf(" @p[%d,0] Sprache %d  =  @f{c1}[ %-14s ]", k + 2, k, nullptr, Feldart::MENUE,
             sprachname(Z7700.subversion, k));
  kit::Fenster& f = einrichten(bild::SPRACHE, std::move(m), 3, 22, 8, 33, Farbe_eingabe);
  // Items count from 0 here and match the language number. The bounds keep an unknown language
  // from selecting an item that does not exist.
  if (Aktuelle_sprache >= 0 && Aktuelle_sprache <= 4) f.feld_waehlen(Aktuelle_sprache);
  f.malen();
}
int16_t sprache_zurueck(int16_t ergebnis) {
  // The run's result counts from 1 while languages count from 0: the third item returns 3 and
  // selects language 2. An abandoned run leaves the language alone.
  if (ergebnis > 0) Aktuelle_sprache = static_cast<int16_t>(ergebnis - 1);
  return ergebnis;
}

// Screen 20, country.
void land_bauen() {
  kit::Menue m;
  // One line for each country in the table. The window has ten rows and the scroll-bar frame, so
  // the table may grow without a change to the layout.
  for (int i = 0; i < LAENDERDATEN_ANZAHL; ++i) {
    const char* name = Laenderdaten[static_cast<size_t>(i)].name;
    m.printf("@p[%d,0]@f{c1}[ %-14s ]", i, nullptr, Feldart::MENUE, std::string(name, strnlen(name, 14)));
  }
  kit::Fenster& f = einrichten(bild::LAND, std::move(m), 3, 22, 10, 19, Farbe_eingabe, true, Rahmen::ROLLBALKEN);
  if (Land >= 0 && Land < LAENDERDATEN_ANZAHL) f.feld_waehlen(Land);
  f.malen();
}

// Screen 21, more transmitters?
void weitere_sender_bauen() {
  kit::Menue m;
  m.printf("@p[0,0] Weitere Sender Initialisieren ? ");
  m.printf("@p[2,5]@f{c1}[ Yes]", nullptr, Feldart::MENUE);
  m.printf("@p[2,25]@f{c1}[  No  ]", nullptr, Feldart::MENUE);
  // The last argument leaves out the special-key handler for this yes/no question.
  einrichten(bild::WEITERE_SENDER, std::move(m), 3, 22, 3, 33, Farbe_eingabe, false).malen();
}

// Screen 23, scan store time.
void scanzeit_bauen() {
  // A started minute is lost on display: raw 399 shows as 1.
  Eingabewert = scanzeit_in_minuten(be16(Z7700.scan_stern_zeit));
  kit::Menue m;
  m.printf("@p[0,0] Scan-Store Time   ");
  m.printf("@p[1,0]    @fd2[##] min", &Eingabewert, Feldart::GANZZAHL, "  1...60 Minutes", "(1,60)");
  einrichten(bild::SCANZEIT, std::move(m), 3, 22, 3, 19, Farbe_eingabe).malen();
}
int16_t scanzeit_zurueck(int16_t ergebnis) {
  // Written back on an edit alone. Otherwise confirming the screen would turn raw 399 into 1
  // minute and store 200.
  if (ergebnis != 0 && bearbeitet(bild::SCANZEIT, 0)) Z7700.scan_stern_zeit = be16(minuten_in_scanzeit(Eingabewert));
  return ergebnis;
}

// Screen 25, commissioning date (edited in Date, which the status overview
// shows too).
void inbetriebnahme_bauen() {
  Date = datum_in_satz(be32(Z7700.datum));
  // Date is edited in place and shared with the status overview, so the old value is saved before
  // the run can change it.
  Date_vorher = Date;
  kit::Menue m;
  // Printed before the heading although it stands below it. Plain text takes no field number, so
  // the date is field 0 either way, and the empty item has to come after it.
  m.printf("@p[1,0]       @f[##/##/##]", &Date, Feldart::DATUM);
  m.printf("@p[0,0] Datum Inbetriebnahme ");
  if (ausgabe_2005 == 0) m.printf("@p[0,0]@f[]", nullptr, Feldart::MENUE);
  kit::Fenster& f = einrichten(bild::INBETRIEBNAHME, std::move(m), 13, 35, 2, 22, Farbe_eingabe);
  if (ausgabe_2005 == 0) f.feld_schuetzen(0);
  f.malen();
}
int16_t inbetriebnahme_zurueck(int16_t ergebnis) {
  if (ergebnis == 0) {
    Date = Date_vorher;  // a date typed and then abandoned is not kept
    return 0;
  }
  if (bearbeitet(bild::INBETRIEBNAHME, 0)) Z7700.datum = be32(satz_in_datum(Date));
  return ergebnis;
}

// Screen 26, last service date (shown only).
void servicedatum_bauen() {
  Datum_service = datum_in_satz(be32(Z7700.service_datum));
  kit::Menue m;
  m.printf("@p[0,0] Datum letzter Service ");
  m.printf("@p[1,0]       @fp[##/##/##]", &Datum_service, Feldart::DATUM);
  // The date is for display, so this empty item is what the run stops on.
  m.printf("@p[0,0]@f[]", nullptr, Feldart::MENUE);
  einrichten(bild::SERVICEDATUM, std::move(m), 14, 35, 2, 23, Farbe_eingabe).malen();
}
int16_t servicedatum_zurueck(int16_t ergebnis) {
  if (ergebnis != 0 && bearbeitet(bild::SERVICEDATUM, 0)) Z7700.service_datum = be32(satz_in_datum(Datum_service));
  return ergebnis;
}

// Screens 27, 36 and 40: the serial number.
void seriennummer_laden() { Seriennummer_eingabe = be32(Z7700.seriennummer); }

void naechste_nummer_bauen() {
  // Loads the number afresh from the block at each build, so an entry abandoned on one serial
  // number screen does not show up on the next.
  seriennummer_laden();
  kit::Menue m;
  // The highest number takes field 0 and the entry field 1, which is why the return function asks
  // for field 1 and cannot share nummer_zurueck.
  m.printf("@p[0,0] n\204chste freie Seriennummer : @fp[#########]", &Hoechste_nummer, Feldart::LANGZAHL);
  m.printf("@p[2,0] Seriennummer               : @f[#########]", &Seriennummer_eingabe, Feldart::LANGZAHL);
  einrichten(bild::NAECHSTE_NUMMER, std::move(m), 14, 25, 3, 40, Farbe_eingabe).malen();
}
int16_t naechste_nummer_zurueck(int16_t ergebnis) {
  if (ergebnis != 0 && bearbeitet(bild::NAECHSTE_NUMMER, 1)) {
    Z7700.seriennummer = be32(Seriennummer_eingabe);
    // During setup the working copy follows too. It takes the number as typed, while the block
    // gets it through be32.
    if (Einrichten == 1) Seriennummer = Seriennummer_eingabe;
  }
  return ergebnis;
}

void nummer_gesetzt_bauen() {
  seriennummer_laden();
  kit::Menue m;
  m.printf("@p[0,0] Dieser Sender hat bereits die Seriennummer ");
  m.printf("@p[2,0]                @f[#########]", &Seriennummer_eingabe, Feldart::LANGZAHL);
  einrichten(bild::NUMMER_GESETZT, std::move(m), 14, 25, 3, 44, Farbe_eingabe).malen();
}

void seriennummer_bauen() {
  seriennummer_laden();
  kit::Menue m;
  m.printf("@p[0,0] Seriennummer : @f[#########]", &Seriennummer_eingabe, Feldart::LANGZAHL);
  if (ausgabe_2005 == 0) m.printf("@p[0,0]@f[]", nullptr, Feldart::MENUE);
  kit::Fenster& f = einrichten(bild::SERIENNUMMER, std::move(m), 14, 25, 1, 27, Farbe_eingabe);
  if (ausgabe_2005 == 0) f.feld_schuetzen(0);
  f.malen();
}

// Screen 28, switch check.
void schaltertest_bauen() {
  kit::Menue m;
  m.printf("@p[1,1]@fp[@[40,#]]", Filename, Feldart::TEXT_NATIONAL);
  // Two columns of six: i = 7 lands in row 4, column 41, as "Schalter 08".
  for (int i = 0; i < 12; ++i)
    m.printf("@p[%d,%d]@fp[Schalter %02d : #]", 3 + i % 6, i < 6 ? 1 : 41, &Swi_ok[i], Feldart::ZEICHEN, i + 1);
  m.printf("@p[19,63]@f[<EINGABETASTE> ]", nullptr, Feldart::MENUE);
  // Set up without einrichten, as this screen uses the background colour and has neither shadow
  // nor special-key handler.
  kit::Fenster& f = bild_setzen(bild::SCHALTERTEST, std::move(m));
  fenster_einrichten(f, {Farbe_hintergrund, Farbe_hintergrund, Farbe_auswahl, Rahmen::STANDARD, nullptr, 1, 0, 21, 78,
                         false, false});
  f.malen();
}

// Screen 29, build to calibrate.
constexpr const char* AUSBAUTEN[10] = {"Z7700 Prime", "Z7700 Basic", "Z7700 ABCDEF S1 S2", "frei", "frei",
                                       "frei", "frei", "frei", "Nichts abgleichen", "Z7700 Komplettausbau"};
void ausbau_bauen() {
  kit::Menue m;
  // The list position is the build number used for selecting below. The "frei" lines hold their
  // places so that the last two entries stay at 8 and 9.
  for (int i = 0; i < 10; ++i) m.printf("@p[%d,0]@f[ %-26s]", i, nullptr, Feldart::MENUE, AUSBAUTEN[i]);
  kit::Fenster& f = einrichten(bild::AUSBAU, std::move(m), 5, 26, 10, 27, Farbe_auswahl);
  if (Z7700_typ >= 0 && Z7700_typ < 10) f.feld_waehlen(Z7700_typ);
  f.malen();
}

// Screen 30, reference voltage.
void referenz_bauen() {
  Ref_spannung_vorher = Ref_spannung;
  kit::Menue m;
  // Column 13 is where "<RETURN>" stands in the text printed for the same row below, so the item
  // lies exactly over that word. Being printed first, it is field 0 and the voltage field 1.
  m.printf("@p[1,13]@f[<RETURN>] ", nullptr, Feldart::MENUE);
  m.printf("@p[3,0] @f[####] referenz Spannung ", &Ref_spannung, Feldart::GANZZAHL);
  m.printf("@p[0,0] Legen Sie bitte definierte Spannung an !! ]");
  m.printf("@p[1,0]      danach <RETURN> Taste dr\201cken        ]");
  einrichten(bild::REFERENZ, std::move(m), 5, 19, 4, 43, Farbe_auswahl, false).malen();
}
int16_t referenz_zurueck(int16_t ergebnis) {
  if (ergebnis == 0) Ref_spannung = Ref_spannung_vorher;  // no calibration: the value typed is dropped
  return ergebnis;
}

// Screen 31, display contrast.
void kontrast_bauen() {
  // The field edits a 16-bit integer, so the contrast is shown through this copy and not from the
  // block itself.
  Kontrast_wert = Z7700.kontrast;
  kit::Menue m;
  m.printf("@p[0,0] Kontrast einstellen : ");
  m.printf("@p[1,0] <-> @f[##########] ", Balken, Feldart::TEXT);
  // With no position given, the number follows directly on the bar in the same row.
  m.printf("@fp[###] <+> ", &Kontrast_wert, Feldart::GANZZAHL);
  einrichten(bild::KONTRAST, std::move(m), 10, 7, 2, 24, Farbe_eingabe).malen();
}

// Screen 34, transmitter OK?
void sender_ok_bauen() {
  kit::Menue m;
  m.printf("@p[0,0] Ist Sender in Ordnung ? ");
  m.printf("@p[2,2]@f{c1}[ Yes]", nullptr, Feldart::MENUE);
  m.printf("@p[2,18]@f{c1}[ No   ]", nullptr, Feldart::MENUE);
  einrichten(bild::SENDER_OK, std::move(m), 3, 27, 3, 25, Farbe_eingabe, false).malen();
}

// Screen 35, voltage calibrated.
void geeicht_bauen() {
  kit::Menue m;
  m.printf("@p[1,0]    @f[####] Volt ", &Ref_spannung, Feldart::GANZZAHL);
  m.printf("@p[0,0] Sender wird auf eine Spannung von ");
  m.printf("@p[2,0] geeicht.                          ");
  einrichten(bild::GEEICHT, std::move(m), 5, 19, 3, 43, Farbe_auswahl, false).malen();
}

// Screen 37, checksum.
void checksumme_bauen() {
  kit::Menue m;
  m.printf("@p[0,0] Die aktuelle Check-Summe betr\204gt ");
  // Plain text and not a field: the checksum is fixed when the screen is built, and a later change
  // needs a new build. It is shown in hex, padded with a blank, so 10 appears as " a".
  m.printf("@p[2,0]        %2x  ", static_cast<unsigned>(Z7700.checksum));
  einrichten(bild::CHECKSUMME, std::move(m), 14, 20, 3, 34, Farbe_eingabe).malen();
}

// Stores the result as it comes, the 0 of an abandoned run included, and reports 0 itself. The
// choice has to be read from ziel, not from the run's result.
int16_t ergebnis_in(int16_t& ziel, int16_t ergebnis) {
  ziel = ergebnis;
  return 0;
}

// Screens 36 and 40 write field 0 back into seriennummer.
std::function<int16_t(int16_t)> nummer_zurueck(int16_t nummer) {
  // The number is captured by value, because the function is kept by the registration long after
  // this call has returned.
  return [nummer](int16_t ergebnis) -> int16_t {
    if (ergebnis != 0 && bearbeitet(nummer, 0)) Z7700.seriennummer = be32(Seriennummer_eingabe);
    return ergebnis;
  };
}
}  // namespace

void status_bild_anmelden();  // parameter_status.cpp

// Each entry names the build function, the return function and a refresh function; empty braces
// mean there is none. The status overview and the model name register through functions of their
// own.
void parameterbilder_anmelden() {
  using B = Bildbeschreibung;
  bild_anmelden(bild::SCANNERSCHWELLEN, B{schwellen_bauen, schwellen_zurueck, {}});
  status_bild_anmelden();
  modellname_bild_anmelden();
  bild_anmelden(bild::AKKUSPANNUNGEN, B{spannungen_bauen, spannungen_zurueck, {}});
  bild_anmelden(bild::BETRIEBSZEITEN, B{betriebszeiten_bauen, betriebszeiten_zurueck, {}});
  bild_anmelden(bild::BENUTZERNAME, B{benutzername_bauen, {}, {}});
  bild_anmelden(bild::CODE_EINGABE, B{code_eingabe_bauen, {}, {}});
  bild_anmelden(bild::CODE_NEU, B{code_neu_bauen, code_neu_zurueck, {}});
  bild_anmelden(bild::SPRACHE, B{sprache_bauen, sprache_zurueck, {}});
  bild_anmelden(bild::LAND, B{land_bauen, [](int16_t e) { return ergebnis_in(Land, e); }, {}});
  bild_anmelden(bild::WEITERE_SENDER, B{weitere_sender_bauen, {}, {}});
  bild_anmelden(bild::SCANZEIT, B{scanzeit_bauen, scanzeit_zurueck, {}});
  bild_anmelden(bild::INBETRIEBNAHME, B{inbetriebnahme_bauen, inbetriebnahme_zurueck, {}});
  bild_anmelden(bild::SERVICEDATUM, B{servicedatum_bauen, servicedatum_zurueck, {}});
  bild_anmelden(bild::NAECHSTE_NUMMER, B{naechste_nummer_bauen, naechste_nummer_zurueck, {}});
  bild_anmelden(bild::SCHALTERTEST, B{schaltertest_bauen, {}, {}});
  bild_anmelden(bild::AUSBAU, B{ausbau_bauen, [](int16_t e) { return ergebnis_in(Z7700_typ, e); }, {}});
  bild_anmelden(bild::REFERENZ, B{referenz_bauen, referenz_zurueck, {}});
  // The result is 0 however the run ends. The refresh function copies the current contrast into
  // the displayed variable without building the screen again.
  bild_anmelden(bild::KONTRAST, B{kontrast_bauen, [](int16_t) -> int16_t { return 0; },
                                  [] { Kontrast_wert = Z7700.kontrast; }});
  bild_anmelden(bild::SENDER_OK, B{sender_ok_bauen, {}, {}});
  bild_anmelden(bild::GEEICHT, B{geeicht_bauen, {}, {}});
  // The screen number appears twice and must agree: the return function looks for edits in the
  // window of the number it was given.
  bild_anmelden(bild::NUMMER_GESETZT, B{nummer_gesetzt_bauen, nummer_zurueck(bild::NUMMER_GESETZT), {}});
  bild_anmelden(bild::CHECKSUMME, B{checksumme_bauen, {}, {}});
  bild_anmelden(bild::SERIENNUMMER, B{seriennummer_bauen, nummer_zurueck(bild::SERIENNUMMER), {}});
}
