/*
 * Checks the parameter screens and the conversions between the raw values of the global block
 * Z7700 and what the screens show. The conversions are called directly; the screens are built, run
 * with scripted keys and closed, and then the whole block is compared with what it should be. be16
 * and be32 convert the stored byte order in both directions. A rule that returns in many tests is
 * that a field left unedited keeps its raw value, because the shown value does not always convert
 * back to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "remote/link/link.h"
#include "remote/screens/parameter.h"
#include "remote/transfer/modell_transfer.h"
#include "screens_fixture.h"
#include "shared/common.h"
#include "shared/tables.h"

// The main program's values that these screens use.
int16_t Land = 0;
int32_t Seriennummer = 0;
int16_t Z7700_typ = 0;
int16_t Ref_spannung = 0;
int32_t Hoechste_nummer = 0;
// Set to 1 for the commissioning run. Then an edit of the serial number on screen 27 also goes
// into Seriennummer; with 0 that counter is left alone.
int16_t Einrichten = 0;
int16_t ausgabe_service = 0;
// With 1 the value fields can be edited; one test sets 0 to see which of them become protected.
int16_t ausgabe_2005 = 1;

namespace {

using screentest::FOTO;

// Keys: a key code, or the characters of a text.
struct K {
  // The constructors are deliberately usable without a cast, so that one list can mix key codes
  // and texts, as in {"2.5", ENTER}.
  std::vector<uint16_t> k;
  K(uint16_t t) : k{t} {}
  K(const char* s) {
    // The step through uint8_t matters for characters above 127: \204 becomes key 132, where a
    // signed char would be widened to 0xFF84.
    for (const char* p = s; *p; ++p) k.push_back(static_cast<uint8_t>(*p));
  }
};
constexpr uint16_t ESC = dos::TASTE_ESC, ENTER = dos::TASTE_ENTER, RUNTER = dos::TASTE_RUNTER;

// The screens work on globals, so the block, the names and the counters are cleared before each
// test. A test sets just the values it needs and can count on zero elsewhere.
class Parameterbilder : public Bildschirme {
 protected:
  void SetUp() override {
    Bildschirme::SetUp();
    link_zuruecksetzen();
    std::memset(&Z7700, 0, sizeof Z7700);
    std::memset(&Ramdisk, 0, sizeof Ramdisk);
    std::memset(Modell_header, 0, sizeof Modell_header);
    std::memset(Filename, 0, sizeof Filename);
    std::memset(Eingabetext, 0, sizeof Eingabetext);
    Eingabewert = 0;
    Land = Z7700_typ = Ref_spannung = Einrichten = 0;
    Seriennummer = Hoechste_nummer = 0;
    ausgabe_service = 0;
    ausgabe_2005 = 1;
    // Registers the parameter screens, which the tests then reach by number through maske.
    parameterbilder_anmelden();
  }
  void TearDown() override {
    link_zuruecksetzen();
    Bildschirme::TearDown();
  }

  void skript(std::initializer_list<K> l) {
    // Appends to the keys already waiting, so keys that a screen did not take would go to the next
    // one.
    for (const K& t : l) tasten.tasten.insert(tasten.tasten.end(), t.k.begin(), t.k.end());
  }
  // Builds screen n, runs it with the keys and closes it: the run's result.
  int16_t bedienen(int16_t n, std::initializer_list<K> l) {
    // The keys have to be queued before the run, which returns only when one of them ends the
    // screen. The result is fetched before the screen is closed.
    skript(l);
    maske(n, MASKE_BAUEN);
    int16_t e = maske(n, MASKE_LAUF);
    maske(n, MASKE_SCHLIESSEN);
    return e;
  }
  // Field f of the open screen n as its value positions show it.
  static std::string wert(int16_t n, int f) { return kit::wert_text(bild_fenster(n)->menue().feld(f)); }

  // A parameter block whose values the screens' conversions do not give
  // back exactly: a threshold one step above what the display rounds to,
  // times with whole days, a scan time between two minutes.
  static void unrunde_werte() {
    // 513 comes from no short typed value: 2.50 V gives 512. Writing an unedited field back from
    // its display would therefore show as a changed block.
    Z7700.scan_sw_1 = be16(513);
    Z7700.scan_sw_2 = be16(300);
    Z7700.scan_sw_3 = be16(1);
    Z7700.scan_sw_4 = be16(1023);
    Z7700.scan_sw_abschalt = be16(77);
    Z7700.v_max = be16(751);
    Z7700.v_min = be16(700);
    Z7700.entlade_spannung = be16(555);
    // Three days and 01:01:01, so that days and time of day can be seen to change independently.
    Z7700.betriebszeit = be32(3 * 86400 + 3661);
    Z7700.akku_betriebszeit = be32(90061);
    // At 200 steps a minute this is 12.25 minutes; the screen shows 12, which would convert back
    // to 2400.
    Z7700.scan_stern_zeit = be16(2450);
    Z7700.datum = be32(datum_packen(1997, 3, 15));
    Z7700.service_datum = be32(datum_packen(2003, 11, 24));
    Z7700.seriennummer = be32(123456);
  }
};

// Compares the whole block, so a write to a field that the test does not name is noticed as well.
bool gleich(const z7700_typ& a, const z7700_typ& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// ---- conversions ------------------------------------------------------------------

TEST(Umrechnungen, ScannerThresholds) {
  // 1024 steps make 5 V, and 0.005 V is added on the way to the display: 512 * 5 / 1024 + 0.005 =
  // 2.505.
  struct Fall {
    int16_t roh;
    float volt;  // as built
  } faelle[] = {{512, 2.505f}, {0, 0.005f}, {1023, 5.0001f}, {205, 1.0060f}};
  for (auto f : faelle) EXPECT_NEAR(schwelle_in_volt(f.roh), f.volt, 1e-4) << f.roh;
  // Back from volts the result is a whole step: 1.0 V is 204.8 steps and gives 205. The rounding
  // is not symmetrical about zero, as -1.0 V gives -204.
  struct Zurueck {
    float volt;
    int16_t roh;
  } zurueck[] = {{2.5f, 512}, {0.0f, 0}, {1.0f, 205}, {4.995f, 1023}, {-1.0f, -204}};
  for (auto z : zurueck) EXPECT_EQ(volt_in_schwelle(z.volt), z.roh) << z.volt;
  // The built value kept exactly comes back one step higher: why untouched
  // fields keep their raw value.
  EXPECT_EQ(volt_in_schwelle(schwelle_in_volt(512)), 513);
}

TEST(Umrechnungen, ScanStoreTimeAndVoltages) {
  // 200 steps make a minute and a started minute is dropped: 2450 gives 12 and 199 gives 0.
  struct Fall {
    int16_t schritte, minuten;
  } faelle[] = {{2400, 12}, {200, 1}, {12000, 60}, {2450, 12}, {199, 0}};
  for (auto f : faelle) EXPECT_EQ(scanzeit_in_minuten(f.schritte), f.minuten) << f.schritte;
  EXPECT_EQ(minuten_in_scanzeit(1), 200);
  EXPECT_EQ(minuten_in_scanzeit(12), 2400);
  EXPECT_EQ(minuten_in_scanzeit(60), 12000);
  EXPECT_EQ(spannung_in_mv(750), 7500);
  // The raw value counts in steps of 10 mV, so the last digit of 7505 is lost.
  EXPECT_EQ(mv_in_spannung(7505), 750);
  EXPECT_EQ(mv_in_spannung(7500), 750);
  // 4000 would be 40000 mV, more than the 32767 of a signed 16 bit number.
  EXPECT_EQ(spannung_in_mv(4000), INT16_MAX);  // shown as the most the field holds, not wrapped
}

TEST(Umrechnungen, OperatingTimes) {
  // The largest 32 bit count is 49710 days and 06:28:15. Such a day count does not fit a signed 16
  // bit number, so the parts and the way back need wider arithmetic.
  struct Fall {
    uint32_t s;
    zeit_teile t;
  } faelle[] = {{90061, {1, 1, 1, 1}},
                {0, {0, 0, 0, 0}},
                {86399, {0, 23, 59, 59}},
                {999u * 86400 + 45296, {999, 12, 34, 56}},
                {0xFFFFFFFFu, {49710, 6, 28, 15}}};
  for (auto f : faelle) {
    zeit_teile t = betriebszeit_teile(f.s);
    EXPECT_EQ(t.tage, f.t.tage) << f.s;
    EXPECT_EQ(t.stunden, f.t.stunden) << f.s;
    EXPECT_EQ(t.minuten, f.t.minuten) << f.s;
    EXPECT_EQ(t.sekunden, f.t.sekunden) << f.s;
    EXPECT_EQ(betriebszeit_sekunden(t.tage, t.stunden, t.minuten, t.sekunden), f.s);
  }
}

TEST(Umrechnungen, Dates) {
  // The packed form holds the year in the upper 16 bits, then a byte each for month and day:
  // 0x07CE0205 is 1998, 2, 5. The month counts from 0, so month 11 is December and its day 31 is a
  // real date. An empty date stays 0 both ways.
  struct Fall {
    int32_t datum;
    int tag, monat, jahr;
  } faelle[] = {{datum_packen(1997, 3, 15), 15, 3, 1997},
                {0, 0, 0, 0},
                {datum_packen(2026, 11, 31), 31, 11, 2026},
                {0x07CE0205, 5, 2, 1998}};
  for (auto f : faelle) {
    kit::Datumsatz s = datum_in_satz(f.datum);
    EXPECT_EQ(s.tag, f.tag);
    EXPECT_EQ(s.monat, f.monat);
    EXPECT_EQ(s.jahr, f.jahr);
    EXPECT_EQ(satz_in_datum(s), f.datum);
  }
}

TEST(Umrechnungen, ExtrasValues) {
  z7700_typ z{};
  z.jitter = 5;
  // Entries 1 and 2 of the array stand for bits 4 and 5 of goodies; the other bits must survive
  // writing. Clearing bit 4 of 0x1F gives 0x0F, and setting bit 5 gives the 0x2F expected below.
  z.goodies = 0x1F;  // bit 4 set, bit 5 clear
  int16_t w[3];
  extras_werte_lesen(z, w);
  EXPECT_EQ(w[0], 5);
  EXPECT_EQ(w[1], 1);
  EXPECT_EQ(w[2], 0);
  w[0] = 0x107;  // only the low byte is kept
  w[1] = 0;
  w[2] = 1;
  extras_werte_schreiben(z, w);
  EXPECT_EQ(z.jitter, 7);
  EXPECT_EQ(z.goodies, 0x2F);
}

TEST(Codeschloss, OnlyKeypadCodes) {
  // Accepted codes have at most four digits, each from 0 to 7. 19 and 1238 fail on a digit, 10000
  // on its length and -1 on its sign.
  for (int32_t c : {0, 7, 70, 1234, 7777, 4567}) EXPECT_TRUE(code_tastbar(c)) << c;
  for (int32_t c : {8, 9, 1238, 7778, 9999, 10000, -1, 19}) EXPECT_FALSE(code_tastbar(c)) << c;
}

TEST(Codeschloss, ComparesTheWholeNumber) {
  // Blanks around the number and leading zeros are accepted, and an empty entry counts as 0. A
  // blank inside, a letter or a sign makes the entry fail, even "-1" against -1. The number must
  // not be cut to 16 bits first: 99999 would become -31073 and open that code.
  struct Fall {
    const char* eingabe;
    int16_t passwort;
    int16_t gleich;
  } faelle[] = {
      {"", 0, 1},        {"", 1234, 0},     {"1234", 1234, 1}, {" 1234 ", 1234, 1}, {"01234", 1234, 1},
      {"70000", 4464, 0},  // 70000 would be 4464 in 16 bits
      {"99999", -31073, 0}, {"12a", 12, 0},   {"1 2", 12, 0},   {"-1", -1, 0},       {"0", 0, 1},
  };
  for (auto f : faelle) EXPECT_EQ(code_vergleichen(f.eingabe, f.passwort), f.gleich) << '"' << f.eingabe << '"';
}

TEST(Promdatum, RomanMonths) {
  // The numeral's length varies, so the day's first digit moves with it. In the first case XII
  // fills positions 7 to 9, position 10 is skipped and 11 holds 2; with the 1 from position 1 the
  // day is 21, and 9 and 8 from positions 5 and 3 make the year.
  struct Fall {
    const char* secdate;  // positions 0..15
    const char* datum;
  } faelle[] = {
      // day's second digit at 1, year at 5 and 3, the numeral from 7, one
      // character after it, then the day's first digit
      {"51x8x9xXII-2....", "21.12.98"},
      {"53x7x6xI-2......", "23.01.67"},
      {"53x7x6xIV-1.....", "13.04.67"},
      {"53x7x6xIX-1.....", "13.09.67"},
      {"53x7x6xII-0.....", "03.02.67"},
      {"53x7x6xIII-2....", "23.03.67"},
      {"53x7x6xV-3......", "33.05.67"},
      {"53x7x6xVIII-1...", "13.08.67"},
      {"53x7x6xX-2......", "23.10.67"},
      {"53x7x6xXI-1.....", "13.11.67"},
      {"5?x?x?x????????", "00.00.00"},  // no numeral, nothing a digit
  };
  for (auto f : faelle) {
    std::memset(Z7700.secdate, 0, sizeof Z7700.secdate);
    // secdate is a fixed field without room for a terminator being assumed, so the copy is limited
    // to its size.
    std::memcpy(Z7700.secdate, f.secdate, std::min(std::strlen(f.secdate), sizeof Z7700.secdate));
    char t[12];
    // Filled with letters beforehand, so that a missing terminator shows up in the string
    // comparison.
    std::memset(t, 'Z', sizeof t);
    promdatum_bilden(t);
    EXPECT_STREQ(t, f.datum) << f.secdate;
  }
  // This test has no fixture to clean up after it, so it clears the shared block itself.
  std::memset(&Z7700, 0, sizeof Z7700);
}

// ---- value screens -------------------------------------------------------------

TEST_F(Parameterbilder, ScreensShowTheConvertedValues) {
  Z7700.scan_sw_1 = be16(512);
  Z7700.v_max = be16(750);
  Z7700.betriebszeit = be32(90061);
  Z7700.akku_betriebszeit = be32(90061);
  Z7700.scan_stern_zeit = be16(2400);
  // Month 3 counts from 0 and is shown as 04, hence "150497" below. The empty service date is
  // shown as 000000 and does not become month 01.
  Z7700.datum = be32(datum_packen(1997, 3, 15));
  Z7700.service_datum = 0;
  Z7700.seriennummer = be32(1001);
  // bild is the screen, feld the position of the field in it, counted from 0. The 90061 seconds
  // split over screen 14 as 1 day in field 0 and 01:01:01 in field 1.
  struct Fall {
    int16_t bild;
    int feld;
    const char* gezeigt;
  } faelle[] = {
      {5, 0, "2.50"},           {13, 0, " 7500"}, {14, 0, "  1"},   {14, 1, "010101"}, {14, 2, "010101"},
      {23, 0, "12"},            {25, 0, "150497"}, {26, 0, "000000"}, {27, 1, "     1001"}, {40, 0, "     1001"},
      {36, 0, "     1001"},
  };
  for (auto f : faelle) {
    maske(f.bild, MASKE_BAUEN);
    EXPECT_EQ(wert(f.bild, f.feld), f.gezeigt) << "screen " << f.bild << " field " << f.feld;
    maske(f.bild, MASKE_SCHLIESSEN);
  }
}

// Leaving a value screen with Esc, even after typing, or with Enter on values
// left as they were, changes nothing in the parameter block.
TEST_F(Parameterbilder, EscOrNoEditChangesNothing) {
  unrunde_werte();
  // Date is the unpacked copy of the commissioning date that the overview shows. It starts equal
  // to the block, so that a change by screen 25 can be told.
  Date = datum_in_satz(be32(Z7700.datum));
  const z7700_typ vorher = Z7700;
  const kit::Datumsatz date_vorher = Date;
  for (int16_t n : {5, 13, 14, 23, 25, 26, 27, 36, 40}) {
    // A key that edits and then Esc: the run gives 0 and the typed value is dropped.
    EXPECT_EQ(bedienen(n, {"1", ESC}), 0) << n;
    EXPECT_TRUE(gleich(Z7700, vorher)) << "screen " << n << " after Esc";
    EXPECT_EQ(Date, date_vorher) << n;
    // Moving through the fields and confirming is not an edit. The result differs from 0, yet
    // nothing may be converted back.
    EXPECT_NE(bedienen(n, {RUNTER, RUNTER, ENTER}), 0) << n;
    EXPECT_TRUE(gleich(Z7700, vorher)) << "screen " << n << " after Enter without an edit";
    EXPECT_NE(bedienen(n, {ENTER}), 0) << n;
    EXPECT_TRUE(gleich(Z7700, vorher)) << "screen " << n << " after Enter";
  }
  // Opened again and again: the threshold does not creep upwards.
  for (int i = 0; i < 5; ++i) bedienen(5, {ENTER});
  // Written back from its built value, the threshold would rise with each opening, as 512 turns
  // into 513 in the conversion test.
  EXPECT_EQ(be16(Z7700.scan_sw_1), 513);
  EXPECT_EQ(Einrichten, 0);
  EXPECT_EQ(Seriennummer, 0);
}

TEST_F(Parameterbilder, EditedFieldsAreWrittenBackAsTyped) {
  unrunde_werte();
  const z7700_typ roh = Z7700;
  // erwartet makes the one change that the keys should cause, in a copy of the starting block.
  // Days and time of day are edited separately: "5" in the day field gives 5 * 86400 + 3661 and
  // keeps the 01:01:01. A comma serves as decimal point: 0,5 V is 102.4 steps and gives 102.
  struct Fall {
    const char* was;
    int16_t bild;
    std::initializer_list<K> tasten;
    void (*erwartet)(z7700_typ&);
  } faelle[] = {
      {"threshold 1", 5, {"2.5", ENTER}, [](z7700_typ& z) { z.scan_sw_1 = be16(512); }},
      {"threshold 3", 5, {RUNTER, RUNTER, "1", ENTER}, [](z7700_typ& z) { z.scan_sw_3 = be16(205); }},
      {"channel check", 5, {RUNTER, RUNTER, RUNTER, RUNTER, "0,5", ENTER},
       [](z7700_typ& z) { z.scan_sw_abschalt = be16(102); }},
      {"Umax", 13, {"7505", ENTER}, [](z7700_typ& z) { z.v_max = be16(750); }},
      {"Umin", 13, {RUNTER, "7000", ENTER}, [](z7700_typ& z) { z.v_min = be16(700); }},
      {"Uentlade", 13, {RUNTER, RUNTER, "4800", ENTER}, [](z7700_typ& z) { z.entlade_spannung = be16(480); }},
      {"days", 14, {"5", ENTER}, [](z7700_typ& z) { z.betriebszeit = be32(5 * 86400 + 3661); }},
      {"time of day", 14, {RUNTER, "000000", ENTER}, [](z7700_typ& z) { z.betriebszeit = be32(3 * 86400); }},
      {"days and time", 14, {"999", RUNTER, "235959", ENTER},
       [](z7700_typ& z) { z.betriebszeit = be32(999 * 86400 + 86399); }},
      {"battery time", 14, {RUNTER, RUNTER, "020304", ENTER},
       [](z7700_typ& z) { z.akku_betriebszeit = be32(2 * 3600 + 3 * 60 + 4); }},
      {"scan store time", 23, {"1", ENTER}, [](z7700_typ& z) { z.scan_stern_zeit = be16(200); }},
      {"commissioning date", 25, {"010298", ENTER}, [](z7700_typ& z) { z.datum = be32(datum_packen(1998, 1, 1)); }},
      {"serial number 27", 27, {"777", ENTER}, [](z7700_typ& z) { z.seriennummer = be32(777); }},
      {"serial number 36", 36, {"43", ENTER}, [](z7700_typ& z) { z.seriennummer = be32(43); }},
      {"serial number 40", 40, {"42", ENTER}, [](z7700_typ& z) { z.seriennummer = be32(42); }},
  };
  for (const Fall& f : faelle) {
    // Back to the starting values, so that the edit of one case does not reach the next.
    Z7700 = roh;
    EXPECT_NE(bedienen(f.bild, f.tasten), 0) << f.was;
    // Starting from the full raw block makes the comparison cover the untouched fields too.
    z7700_typ soll = roh;
    f.erwartet(soll);
    EXPECT_TRUE(gleich(Z7700, soll)) << f.was;
  }
  // The commissioning date edited is also the date the overview shows.
  EXPECT_EQ(Date.jahr, 1998);
  EXPECT_EQ(Seriennummer, 0);  // only the commissioning run takes the number over
}

TEST_F(Parameterbilder, ValuesOutOfRangeAreRefused) {
  unrunde_werte();
  const z7700_typ roh = Z7700;
  // The screen stays open after a refused value: Enter brings the notice, FOTO records it, and Esc
  // closes just the notice. The good value then goes into the same field. 9999 V would be over two
  // million steps, far beyond 16 bits; the scan time runs from 1 to 60 minutes.
  struct Fall {
    const char* was;
    int16_t bild;
    std::initializer_list<K> tasten;  // a refused value, the notice's key, then a good one
    void (*erwartet)(z7700_typ&);
  } faelle[] = {
      {"Umax too low", 13, {"7400", ENTER, FOTO, ESC, "8000", ENTER}, [](z7700_typ& z) { z.v_max = be16(800); }},
      {"Umin too high", 13, {RUNTER, "7300", ENTER, FOTO, ESC, "6800", ENTER},
       [](z7700_typ& z) { z.v_min = be16(680); }},
      {"scan time 61", 23, {"61", ENTER, FOTO, ESC, "60", ENTER}, [](z7700_typ& z) { z.scan_stern_zeit = be16(12000); }},
      {"scan time 0", 23, {"0", ENTER, FOTO, ESC, "2", ENTER}, [](z7700_typ& z) { z.scan_stern_zeit = be16(400); }},
      {"threshold beyond 16 bits", 5, {"9999", ENTER, FOTO, ESC, "1", ENTER},
       [](z7700_typ& z) { z.scan_sw_1 = be16(205); }},
      {"negative days", 14, {"-1", ENTER, FOTO, ESC, "2", ENTER},
       [](z7700_typ& z) { z.betriebszeit = be32(2 * 86400 + 3661); }},
  };
  for (const Fall& f : faelle) {
    Z7700 = roh;
    // Emptied for each case, so that the single photo checked below belongs to this case.
    tasten.fotos.clear();
    EXPECT_NE(bedienen(f.bild, f.tasten), 0) << f.was;
    z7700_typ soll = roh;
    f.erwartet(soll);
    EXPECT_TRUE(gleich(Z7700, soll)) << f.was;
    ASSERT_EQ(tasten.fotos.size(), 1u) << f.was;
    EXPECT_NE(tasten.fotos[0].find("out of range"), std::string::npos) << f.was;
  }
}

TEST_F(Parameterbilder, MoreDaysThanTheFieldShowsAreKept) {
  // 1500 days do not fit the three places of the day field, which shows asterisks. Editing the
  // seconds must take the days from the raw value, since the display no longer holds them.
  Z7700.betriebszeit = be32(1500 * 86400 + 5);
  maske(14, MASKE_BAUEN);
  EXPECT_EQ(wert(14, 0), "***");
  skript({RUNTER, "000010", ENTER});
  // The run returns the position of the confirmed field counted from 1: field 1, the time of day,
  // gives 2.
  EXPECT_EQ(maske(14, MASKE_LAUF), 2);
  maske(14, MASKE_SCHLIESSEN);
  EXPECT_EQ(be32(Z7700.betriebszeit), 1500 * 86400 + 10);
}

TEST_F(Parameterbilder, SerialNumberOfTheCommissioningRun) {
  Z7700.seriennummer = be32(1001);
  Hoechste_nummer = 1001;
  Seriennummer = 1001;
  Einrichten = 1;
  maske(27, MASKE_BAUEN);
  EXPECT_EQ(wert(27, 0), "     1001");
  // Field 0 is protected, so the cursor starts on the next field and the typed 2000 lands there.
  EXPECT_TRUE(bild_fenster(27)->menue().feld(0).geschuetzt);
  skript({"2000", ENTER});
  EXPECT_EQ(maske(27, MASKE_LAUF), 2);
  maske(27, MASKE_SCHLIESSEN);
  EXPECT_EQ(be32(Z7700.seriennummer), 2000);
  EXPECT_EQ(Seriennummer, 2000);
  // Not edited: the counter stays.
  Seriennummer = 5;
  bedienen(27, {ENTER});
  EXPECT_EQ(Seriennummer, 5);
}

TEST_F(Parameterbilder, DateEscRestoresTheOverviewsDate) {
  Z7700.datum = be32(datum_packen(1997, 3, 15));
  // Date is not set beforehand, so the date checked after Esc has to come from the block.
  bedienen(25, {"311299", ESC});
  EXPECT_EQ(Date, datum_in_satz(datum_packen(1997, 3, 15)));
  EXPECT_EQ(be32(Z7700.datum), datum_packen(1997, 3, 15));
}

TEST_F(Parameterbilder, WithoutEdition2005TheValuesAreProtected) {
  ausgabe_2005 = 0;
  unrunde_werte();
  // Copied so that the checks below can see the block unchanged after keys that fall on protected
  // fields.
  const z7700_typ vorher = Z7700;
  // The empty item is the only field to stop on.
  EXPECT_EQ(bedienen(5, {"1", ENTER}), 6);
  EXPECT_EQ(bedienen(25, {"010101", ENTER}), 2);
  EXPECT_EQ(bedienen(40, {"7", ENTER}), 2);
  EXPECT_TRUE(gleich(Z7700, vorher));
  // Umax and the total operating time are protected, the rest not.
  EXPECT_EQ(bedienen(13, {"7000", ENTER}), 2);
  // With Umax protected the keys go to Umin, the first free field: 7000 mV is 700.
  EXPECT_EQ(be16(Z7700.v_min), 700);
  EXPECT_EQ(be16(Z7700.v_max), 751);
  // Days and time of the total are skipped, so the entry lands in field 2, the battery time, and
  // the run returns 3.
  EXPECT_EQ(bedienen(14, {"000005", ENTER}), 3);
  EXPECT_EQ(be32(Z7700.akku_betriebszeit), 5);
  EXPECT_EQ(Z7700.betriebszeit, vorher.betriebszeit);
}

// ---- lock code, language, country, builds ---------------------------------------

TEST_F(Parameterbilder, NewLockCodeOnlyFromTheKeypadsDigits) {
  Eingabewert = 1234;
  maske(17, MASKE_BAUEN);
  EXPECT_EQ(wert(17, 0), "1234");
  // The first Esc closes the notice for 1238, which is photographed; the second closes the one for
  // the 9. The screen is still open then and takes 7070.
  skript({"1238", ENTER, FOTO, ESC, "9", ENTER, ESC, "7070", ENTER});
  EXPECT_EQ(maske(17, MASKE_LAUF), 1);
  maske(17, MASKE_SCHLIESSEN);
  EXPECT_EQ(Eingabewert, 7070);
  ASSERT_EQ(tasten.fotos.size(), 1u);
  EXPECT_NE(tasten.fotos[0].find("0..7"), std::string::npos);
  // Esc after a refused code: the caller keeps the old code.
  Eingabewert = 1234;
  // The first Esc closes the notice, the second leaves the screen with 0.
  EXPECT_EQ(bedienen(17, {"8", ENTER, ESC, ESC}), 0);
}

TEST_F(Parameterbilder, LockCodeEntryIsHidden) {
  maske(16, MASKE_BAUEN);
  // The photo is taken before Enter, with the digits already typed; they must be in Eingabetext
  // afterwards but not on the screen.
  skript({"123", FOTO, ENTER});
  EXPECT_EQ(maske(16, MASKE_LAUF), 1);
  EXPECT_STREQ(Eingabetext, "123");
  ASSERT_EQ(tasten.fotos.size(), 1u);
  EXPECT_EQ(tasten.fotos[0].find("123"), std::string::npos);
  maske(16, MASKE_SCHLIESSEN);
  EXPECT_EQ(code_vergleichen(Eingabetext, 123), 1);
}

TEST_F(Parameterbilder, DisplayLanguage) {
  Z7700.subversion = 0;  // EUROPA1: Englisch, Französisch, Italienisch, Spanisch
  Aktuelle_sprache = 1;
  maske(19, MASKE_BAUEN);
  // Aktuelle_sprache counts from 0 and picks the preselected line. The run counts from 1, so the
  // result 3 further down belongs to language 2.
  EXPECT_EQ(bild_fenster(19)->aktuelles_feld(), 1);
  EXPECT_EQ(zeile(7, 22, 31), " Sprache 2  =   Franz\u00f6sisch    ");
  maske(19, MASKE_SCHLIESSEN);
  EXPECT_EQ(bedienen(19, {RUNTER, RUNTER, ESC}), 0);
  EXPECT_EQ(Aktuelle_sprache, 1);
  EXPECT_EQ(bedienen(19, {RUNTER, ENTER}), 3);
  EXPECT_EQ(Aktuelle_sprache, 2);
  // A language set or preselection the tables do not know: blank names.
  Z7700.subversion = 9;
  Aktuelle_sprache = 77;
  maske(19, MASKE_BAUEN);
  EXPECT_EQ(zeile(7, 22, 31), " Sprache 2  =                  ");
  maske(19, MASKE_SCHLIESSEN);
  // An unknown language set gives -1, which the screen shows as a blank name. Set 1 with language
  // 4 is row 1 * 4 + 4 = 8, while language 0 is row 0 even for set 3.
  EXPECT_EQ(sprachen_zeile(9, 2), -1);
  EXPECT_EQ(sprachen_zeile(-1, 1), -1);
  EXPECT_EQ(sprachen_zeile(1, 4), 8);
  EXPECT_EQ(sprachen_zeile(3, 0), 0);
}

TEST_F(Parameterbilder, ChoicesStoredInsteadOfReturned) {
  // The choice goes into the global and the run returns 0. The preselected line is counted from 0
  // and the stored choice from 1: from 2 one line down is 3, stored as 4. Esc stores 0.
  Land = 2;
  EXPECT_EQ(bedienen(20, {RUNTER, ENTER}), 0);
  EXPECT_EQ(Land, 4);
  EXPECT_EQ(bedienen(20, {ESC}), 0);
  EXPECT_EQ(Land, 0);
  Z7700_typ = 9;
  EXPECT_EQ(bedienen(29, {ENTER}), 0);
  EXPECT_EQ(Z7700_typ, 10);
  Z7700_typ = 0;
  EXPECT_EQ(bedienen(29, {RUNTER, RUNTER, ENTER}), 0);
  EXPECT_EQ(Z7700_typ, 3);
  EXPECT_EQ(bedienen(21, {dos::TASTE_RECHTS, ENTER}), 2);
  EXPECT_EQ(bedienen(34, {ENTER}), 1);
}

TEST_F(Parameterbilder, ReferenceVoltageKeptOnlyWithReturn) {
  Ref_spannung = 700;
  EXPECT_EQ(bedienen(30, {RUNTER, "720", ESC}), 0);
  EXPECT_EQ(Ref_spannung, 700);
  // The value is taken over only when Enter falls on the first item, so the cursor has to go back
  // up after typing. Esc drops the 720.
  EXPECT_EQ(bedienen(30, {RUNTER, "720", dos::TASTE_HOCH, ENTER}), 1);
  EXPECT_EQ(Ref_spannung, 720);
}

TEST_F(Parameterbilder, NoSpecialKeyHandlerInTheProceduresQuestions) {
  for (int16_t n : {21, 30, 34}) {
    // f10 counts the calls of the special key handler. It must stay 0 on these three screens,
    // while screen 13 below raises it to 1.
    bedienen(n, {dos::TASTE_F10, ESC});
    EXPECT_EQ(f10, 0) << n;
  }
  bedienen(13, {dos::TASTE_F10, ESC});
  EXPECT_EQ(f10, 1);
}

TEST_F(Parameterbilder, ContrastAndChecksum) {
  Z7700.kontrast = 160;
  std::memcpy(Balken, "\261\261\261\261\261\261\333\260\260\260", 10);
  maske(31, MASKE_BAUEN);
  EXPECT_EQ(zeile(11, 7, 24), " <-> \u2592\u2592\u2592\u2592\u2592\u2592\u2588\u2591\u2591\u2591 160 <+> ");
  // Changed while the screen is open: the repaint reads the value afresh, with no need to build
  // the screen again.
  Z7700.kontrast = 161;
  maske(31, MASKE_NEU_MALEN);
  EXPECT_EQ(zeile(11, 23, 3), "161");
  maske(31, MASKE_SCHLIESSEN);
  // The checksum is shown in hexadecimal, so 0x0A appears as a.
  Z7700.checksum = 0x0A;
  maske(37, MASKE_BAUEN);
  EXPECT_EQ(zeile(16, 20, 12), "         a  ");
  maske(37, MASKE_SCHLIESSEN);
}

// ---- lists -------------------------------------------------------------------------

TEST_F(Parameterbilder, TransmitterModelsUpToTheFirstBlankName) {
  int16_t flags[200] = {};
  // The count says three, but the blank second name ends the list, so GAMMA is not offered. The
  // copies of 16 bytes are 15 characters and the terminator.
  Ramdisk.anzahl_speicher = 3;
  std::memcpy(Speichernamen[0], "ALPHA          ", 16);
  std::memcpy(Speichernamen[1], "               ", 16);
  std::memcpy(Speichernamen[2], "GAMMA          ", 16);
  maske_modellauswahl(flags, " Copy one model   ", " mark with SPACE ");
  ASSERT_NE(bild_fenster(8), nullptr);
  EXPECT_EQ(bild_fenster(8)->feldanzahl(), 1);
  EXPECT_EQ(zeile(3, 15, 19), "   ALPHA           ");
  skript({dos::TASTE_LEER, ENTER});
  EXPECT_EQ(maske(8, MASKE_LAUF), 1);
  EXPECT_EQ(flags[0], 1);
  maske(8, MASKE_SCHLIESSEN);
  // A directory that claims more memories than names were kept.
  Ramdisk.anzahl_speicher = 100;
  // The names are filled to the limit of the table, so that the limit and not a blank name has to
  // end the list.
  for (int i = 0; i < SPEICHERNAMEN_MAX; ++i) std::memcpy(Speichernamen[i], "M              ", 16);
  maske_modellauswahl(flags, "t", "h");
  EXPECT_EQ(bild_fenster(8)->feldanzahl(), speichernamen_anzahl());
  maske(8, MASKE_SCHLIESSEN);
}

TEST_F(Parameterbilder, StoreListWithBaseTypes) {
  int16_t flags[200] = {};
  const char* namen[] = {"Segler         ", "Heli           ", "Kaputt         "};
  // 200 lies outside the table of model types and must appear as question marks without being used
  // as an index.
  int16_t typen[] = {3, 14, 200};
  for (int i = 0; i < 3; ++i) {
    std::memcpy(Modell_header[i].name, namen[i], 16);
    Modell_header[i].basistyp = typen[i];
  }
  // The blank name ends the list after three models.
  std::memcpy(Modell_header[3].name, "               ", 16);
  maske_modellliste_basistyp(Modell_header, flags, " Delete ", " mark with SPACE ");
  kit::Fenster* f = bild_fenster(38);
  ASSERT_NE(f, nullptr);
  // Two fields for each of the three models: the name and its base type.
  EXPECT_EQ(f->feldanzahl(), 6);
  auto name15 = [](const char* n) {
    std::string t(n, strnlen(n, 15));
    return t + std::string(15 - t.size(), ' ');
  };
  EXPECT_EQ(zeile(4, 41, 15), name15(Modelltyp[3].name));
  EXPECT_EQ(zeile(5, 41, 15), name15(Modelltyp[14].name));
  EXPECT_EQ(zeile(6, 41, 15), "???            ");
  EXPECT_EQ(zelle(4, 41).attribut, Farbe_liste);
  skript({RUNTER, dos::TASTE_LEER, ENTER});
  // Down goes from name to name and skips the type, so the second model is field 2 and the result
  // 3. Its mark is stored by model, in flags[1].
  EXPECT_EQ(maske(38, MASKE_LAUF), 3);
  EXPECT_EQ(flags[1], 1);
  maske(38, MASKE_SCHLIESSEN);
}

TEST_F(Parameterbilder, ModelNameEditsFilename) {
  // Filename is both the starting text and the target of the entry; the \204 typed below must
  // arrive as the one byte it is.
  std::snprintf(Filename, sizeof Filename, "%s", "ALT");
  EXPECT_EQ(bedienen(10, {"Neu \204", ENTER}), 1);
  EXPECT_STREQ(Filename, "Neu \204");
}

// ---- procedure screens ---------------------------------------------------------

TEST_F(Parameterbilder, CalibrationCellsColoured) {
  // Entry 0 of the three arrays is not shown: entry 1 is on row 7 and entry 16 on row 22.
  int16_t minima[17] = {}, mitten[17] = {}, maxima[17] = {};
  minima[1] = -500;
  mitten[1] = 3;
  maxima[1] = 520;
  maxima[16] = 511;
  maske_geberabgleich(minima, mitten, maxima);
  EXPECT_EQ(zeile(7, 26, 30), "   -500         3       520   ");
  EXPECT_EQ(zeile(22, 4, 18), "Trimmschieber D  :");
  // The row counts from 0 here, so row 2 has the fields 6 to 8 and lies on screen row 9. A set bit
  // means the error colour, a clear one the good colour; bit 0 is the centre, bit 1 the minimum,
  // bit 2 the maximum.
  abgleich_zeile_faerben(0b101, 2);
  abgleich_zeile_faerben(7, 16);   // no such row
  abgleich_zeile_faerben(7, -1);
  kit::Fenster* f = bild_fenster(11);
  EXPECT_EQ(f->menue().feld(7).farbe, Farbe_fehler);  // centre, bit 0
  EXPECT_EQ(f->menue().feld(6).farbe, Farbe_gut);     // minimum, bit 1
  EXPECT_EQ(f->menue().feld(8).farbe, Farbe_fehler);  // maximum, bit 2
  maske(11, MASKE_NEU_MALEN);
  EXPECT_EQ(zelle(9, 40).attribut, Farbe_fehler);
  EXPECT_EQ(zelle(9, 30).attribut, Farbe_gut);
  // The open screen reads the caller's array again at the repaint, so the arrays must live until
  // it is closed.
  maxima[16] = 400;
  maske(11, MASKE_NEU_MALEN);
  EXPECT_EQ(zeile(22, 46, 10), "    400   ");
  skript({ENTER});
  // Sixteen rows of three cells are 48 fields; the empty item after them is number 49.
  EXPECT_EQ(maske(11, MASKE_LAUF), 49);
  maske(11, MASKE_SCHLIESSEN);
}

TEST_F(Parameterbilder, SwitchCheckCells) {
  std::snprintf(Filename, sizeof Filename, "%s", "Alle Schalter nach unten !");
  // Twelve characters, one for each switch: the codes 030 and 031 are the up and down arrows, so
  // switch 3 is the one pointing up on row 6.
  std::memcpy(Swi_ok, "\031\031\030\031\031\031\031\031\031\031\031 ", 12);
  maske(28, MASKE_BAUEN);
  EXPECT_EQ(zeile(2, 1, 26), "Alle Schalter nach unten !");
  EXPECT_EQ(zeile(4, 1, 14), "Schalter 01 : ");
  EXPECT_EQ(zeile(6, 15, 1), "\u2191");
  // The first argument 1 gives the error colour and 0 the good one. Switches are numbered from 1
  // to 12, and switch n lies on row n + 3.
  schalter_faerben(1, 3);
  schalter_faerben(0, 1);
  schalter_faerben(1, 0);   // the instruction: not a switch
  schalter_faerben(1, 13);  // no such switch
  maske(28, MASKE_NEU_MALEN);
  EXPECT_EQ(zelle(6, 15).attribut, Farbe_fehler);
  EXPECT_EQ(zelle(4, 15).attribut, Farbe_gut);
  EXPECT_EQ(zelle(2, 1).attribut, Farbe_hintergrund);
  maske(28, MASKE_SCHLIESSEN);
}

// The status overview on a service link: live values, texts composed at the
// repaint, the serial number and the PROM line of this edition.
TEST_F(Parameterbilder, StatusOverview) {
  std::memcpy(Z7700.user_name, "   ZENKO qx 7700    ", 21);
  Z7700.seriennummer = be32(1001);
  Z7700.subversion = 0;
  Z7700.aktuelle_sprache = 2;
  Z7700.scanner_tab_nr = 1;
  Z7700.anfang_scan = 1;
  Z7700.hauptkanal = 25;
  std::memcpy(Z7700.secdate, "51x8x9xXII21ABCD", 16);
  Date = datum_in_satz(datum_packen(1998, 2, 5));
  // Runs from -43 to 62, so that the snapshot holds values of both signs.
  for (int i = 1; i <= 16; ++i) prop_gebp[i] = static_cast<int16_t>(i * 7 - 50);
  std::memcpy(Swi_ok, "\031\030-\031\030-\031\030-\031\030-", 12);
  Hilf_volt_f = 9.6f;
  maske(7, MASKE_BAUEN);
  // Part of the texts is composed at the repaint, so the screen needs it after building before the
  // snapshot is complete.
  maske(7, MASKE_NEU_MALEN);
  vergleichen("statusuebersicht", screentest::schnappschuss());
  EXPECT_EQ(zeile(21, 19, 29), "EUROPA1.SPR    Franz\u00f6sisch   ");
  // An unknown synthesizer table is set back to 0 at the repaint; unknown
  // language set and language show as such.
  Z7700.scanner_tab_nr = 20;
  Z7700.subversion = -3;
  Z7700.aktuelle_sprache = 9;
  Z7700.anfang_scan = 0;
  Z7700.seriennummer = be32(1002);
  maske(7, MASKE_NEU_MALEN);
  EXPECT_EQ(Z7700.scanner_tab_nr, 0);
  EXPECT_EQ(zeile(21, 19, 24), "EUROPA?.SPR    unbekannt");
  // The name is padded with blanks to 12 places; strnlen is used so that a name filling its entry
  // without a terminator is not read past that length.
  EXPECT_EQ(zeile(22, 19, 12), std::string(Syn_tab[0], strnlen(Syn_tab[0], 12)) +
                                   std::string(12 - strnlen(Syn_tab[0], 12), ' '));
  EXPECT_EQ(zeile(22, 34, 12), "CCheck : AUS");
  EXPECT_EQ(zeile(2, 30, 17), "Ser.Nr.:     1002");
  maske(7, MASKE_SCHLIESSEN);
}

TEST_F(Parameterbilder, StatusOverviewWithoutPromIdentification) {
  // The identification starts with 4, where the strings used elsewhere in these tests start with
  // 5, and the screen then shows it as unknown.
  std::memcpy(Z7700.secdate, "4xxxxxxxxxxxxxxx", 16);
  maske(7, MASKE_BAUEN);
  EXPECT_EQ(zeile(20, 2, 36), "PROM Kennung   : unbekannt          ");
  maske(7, MASKE_SCHLIESSEN);
}

TEST_F(Parameterbilder, Snapshots) {
  Z7700.betriebszeit = be32(90061);
  Z7700.akku_betriebszeit = be32(90061);
  maske(14, MASKE_BAUEN);
  vergleichen("betriebszeiten", screentest::schnappschuss());
  maske(14, MASKE_SCHLIESSEN);
  Eingabewert = 0;
  maske(17, MASKE_BAUEN);
  vergleichen("codeschloss_tastatur", screentest::schnappschuss());
  maske(17, MASKE_SCHLIESSEN);
}

}  // namespace
