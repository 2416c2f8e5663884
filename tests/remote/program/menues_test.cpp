// The menu bar, the title line and the drop-down menus: their items in
// place, the item numbers a run gives, the enabled items by link state and
// edition, and the Extras menu's values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/key_decoder.h"
#include "platform/keyboard.h"
#include "platform/screen_test_support.h"
#include "platform/textscreen.h"
#include "remote/link/link.h"
#include "remote/link/verbindung.h"
#include "remote/menues.h"
#include "remote/screens/screens.h"
#include "shared/records.h"

namespace {

using dos::TASTE_END;
using dos::TASTE_ENTER;
using dos::TASTE_RUNTER;

// The screen, the link, Z7700 and Version are globals, so every test starts from a full reset and
// leaves one behind. Tests drive the menus through maske() by screen number and read results from
// three places: the item number of a run, the fields of the window, and the painted text screen.
class Menues : public ::testing::Test {
 protected:
  void SetUp() override {
    dos::uhr_setzen(&uhr);
    dos::textausgabe_setzen(&ausgabe);
    bildschirme_zuruecksetzen(true);
    link_zuruecksetzen();
    verbindung_zuruecksetzen();
    Z7700 = {};
    // Version holds tenths: 20 is painted as "Ver 2.0" and gives the Extras menu its full 13 rows.
    // A test that needs another version sets it before building the menu.
    Version = 20;
    menues_anmelden();
    maske(0, MASKE_START);
  }
  // The clock and the output are members of the fixture and are destroyed after this, so their
  // global pointers are cleared here. That comes last, which leaves both in place during the
  // resets.
  void TearDown() override {
    bildschirme_zuruecksetzen(true);
    link_zuruecksetzen();
    verbindung_zuruecksetzen();
    Z7700 = {};
    dos::textausgabe_setzen(nullptr);
    dos::uhr_setzen(nullptr);
  }
  // Screen n must already be built, because the result is a reference to its window.
  static kit::Fenster& fenster(int16_t n) {
    kit::Fenster* f = bild_fenster(n);
    EXPECT_NE(f, nullptr);
    return *f;
  }
  // Runs a built menu with these keys.
  int16_t laufen(int16_t bild, std::initializer_list<uint16_t> k) {
    // The whole run is scripted before it starts. Keys that a test queued earlier are still ahead
    // of these, so one run can take steps, typed text and a final Enter from separate calls.
    tasten.tippen(k);
    return maske(bild, MASKE_LAUF);
  }
  // The row comes back in CP437, which is why expected texts spell umlauts and line characters as
  // octal escapes such as \224.
  static std::string zeile(int z) { return dos::textbildschirm().zeile_cp437(z); }

  screentest::SkriptTastatur tasten;
  dos::TestUhr uhr;
  dos::KopfloseAusgabe ausgabe;
};

// Builds the full-width text of a menu row: one leading blank, then blanks up to breite. "Code
// lock" at width 24 becomes 1 + 9 + 14 characters. A text longer than breite - 1 would be cut by
// resize.
std::string gefuellt(const char* worte, size_t breite) {
  std::string t = std::string(" ") + worte;
  t.resize(breite, ' ');
  return t;
}

TEST_F(Menues, MenuBarItemsStandAtTheirColumns) {
  maske(BILD_MENUELEISTE, MASKE_BAUEN);
  kit::Fenster& f = fenster(BILD_MENUELEISTE);
  struct Punkt {
    int spalte;
    const char* text;
  };
  // The first six items adjoin: " Adjustment " is 12 wide at column 9, so " Service " starts at
  // 21. Quit stands apart, its 6 characters ending at the last of the 80 columns. Changing the
  // width of one text moves the columns after it.
  const Punkt punkte[] = {{0, " Model   "},   {9, " Adjustment "}, {21, " Service "}, {30, " RAM Init "},
                          {40, " Z7700 Simul. "}, {54, " Extras "},  {74, " Quit "}};
  ASSERT_EQ(f.feldanzahl(), 7);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i + 1);
    const kit::Feld& feld = f.menue().feld(i);
    EXPECT_EQ(feld.zeile, 0);
    EXPECT_EQ(feld.spalte, punkte[i].spalte);
    EXPECT_EQ(feld.maske, punkte[i].text);
    // The field's text alone would not show that it was painted, so the same columns are read back
    // from the screen row as well.
    EXPECT_EQ(zeile(0).substr(static_cast<size_t>(punkte[i].spalte), feld.maske.size()), punkte[i].text);
  }
  EXPECT_EQ(f.zeile(), 0);
  EXPECT_EQ(f.hoehe(), 1);
  EXPECT_EQ(f.breite(), 80);
}

TEST_F(Menues, DropDownMenusHoldTheirItemsAndSeparators) {
  struct Menu {
    int16_t bild;
    int zeile, spalte, hoehe, breite;
    std::vector<const char*> zeilen;  // nullptr: separator
  };
  // The first four menus open at the column of their item in the menu bar. Extras opens at 42
  // instead of 54: with a width of 36 it would otherwise reach column 90 on an 80-column screen.
  const Menu menues[] = {
      {BILD_MODELLMENUE, 1, 0, 15, 59,
       {"Copy one model FROM Tx", "Copy one model TO Tx", nullptr, "Backup all models from Z7700",
        "Restore all models to Z7700", nullptr, "Copy one model to simulator memory",
        "Delete one model in simulator memory", "Print one model from simulator", "List ALL models in simulator",
        nullptr, "Convert one model in simulator to UNIVERSAL Basetype", nullptr,
        "Write one model from simulator to disk", "Copy one model from disk to simulator"}},
      {BILD_ABGLEICHMENUE, 1, 9, 4, 24, {"Set username", "Code lock", nullptr, "Scanner speed"}},
      {BILD_SERVICEMENUE, 1, 21, 16, 28,
       {"Automatik Abgleich      !!", "Spannung eichen         !!", nullptr, "Akkuspannung", "Betriebszeiten",
        "Codeschloss", nullptr, "Scanner Schwellen       RO", "Scan - Speicherzeit", nullptr,
        "Datum Inbetriebnahme    RO", "Datum letzter Service   RO", "Seriennummer            RO", nullptr,
        "Sprache Displaytext", "Kontrast Display Z7700"}},
      {BILD_RAMINITMENUE, 1, 30, 10, 39,
       {"benutzten Modellspeicher von Z7700", "gesamten  Modellspeicher von Z7700",
        "gesamten  Modellspeicher zu  Z7700", nullptr, "Basistypen               zu  Z7700",
        "Synthesizerdaten         zu  Z7700", "Sprachen                 zu  Z7700", nullptr,
        "gesamten  Modellspeicher l\224schen", "RAM Page6 von Z7700"}},
      {BILD_EXTRASMENUE, 1, 42, 13, 36,
       {"Kavelmont                  EIN/AUS", "Servomonitor \346sec          EIN/AUS",
        "Volt Anzeige beim Scannen  EIN/AUS", "Verz\224gerung bei FZ         EIN/AUS", nullptr,
        "Checksum f\201r Page 6 aktualisieren", nullptr, "Geber-Jitterunterdr\201ckung      ###",
        "Statusbericht drucken", "Sprachwechsel                  #", "Grosser Speicher               #", nullptr,
        "Einrichtprogramm aufrufen"}},
  };
  for (const Menu& m : menues) {
    SCOPED_TRACE(m.bild);
    maske(m.bild, MASKE_BAUEN);
    kit::Fenster& f = fenster(m.bild);
    EXPECT_EQ(f.zeile(), m.zeile);
    EXPECT_EQ(f.spalte(), m.spalte);
    EXPECT_EQ(f.hoehe(), m.hoehe);
    EXPECT_EQ(f.breite(), m.breite);
    // Counts fields only, while z counts rows. A separator takes a row but no field, so in the
    // Adjustment menu "Scanner speed" is row 3 but field 2.
    int feld = 0;
    for (size_t z = 0; z < m.zeilen.size(); ++z) {
      if (!m.zeilen[z]) {
        // 0xC4 is the horizontal line of CP437; a separator has to fill the full width of the
        // menu.
        for (int c = 0; c < m.breite; ++c) EXPECT_EQ(f.menue().zeichen(static_cast<int>(z), c), 0xC4) << "row " << z;
        continue;
      }
      ASSERT_LT(feld, f.feldanzahl());
      const kit::Feld& fd = f.menue().feld(feld++);
      EXPECT_EQ(fd.zeile, static_cast<int>(z));
      EXPECT_EQ(fd.spalte, 0);
      EXPECT_EQ(fd.maske, gefuellt(m.zeilen[z], static_cast<size_t>(m.breite)));
    }
    // Catches a field in the menu that the table does not list.
    EXPECT_EQ(feld, f.feldanzahl());
    maske(m.bild, MASKE_SCHLIESSEN);
  }
}

// The caller acts on the item number, so the short form must not renumber. It keeps all 12 fields
// and only leaves some out of reach. Field indexes start at 0 and item numbers at 1: feld(8) is
// item 9.
TEST_F(Menues, ItemsKeepTheirNumbersInBothFormsOfTheServiceMenu) {
  struct Fall {
    const char* name;
    Ausgabe ausgabe;
    int hoehe;
  };
  for (const Fall& fall : {Fall{"full", {0, 0, 0, 1}, 16}, Fall{"short", {0, 1, 0, 1}, 9}}) {
    SCOPED_TRACE(fall.name);
    // Called directly rather than through maske(), because this way the test can choose the
    // edition flags.
    servicemenue_bauen(fall.ausgabe);
    kit::Fenster& f = fenster(BILD_SERVICEMENUE);
    EXPECT_EQ(f.hoehe(), fall.hoehe);
    ASSERT_EQ(f.feldanzahl(), 12);
    EXPECT_EQ(f.menue().feld(8).maske, gefuellt("Datum letzter Service   RO", 28));
    EXPECT_EQ(laufen(BILD_SERVICEMENUE, {TASTE_END, TASTE_ENTER}), 12);  // "Kontrast Display Z7700"
    maske(BILD_SERVICEMENUE, MASKE_SCHLIESSEN);
  }
  // The short form's first item is "Akkuspannung", item 3.
  servicemenue_bauen({0, 1, 0, 1});
  EXPECT_EQ(laufen(BILD_SERVICEMENUE, {TASTE_ENTER}), 3);
  // Three steps lead from item 3 to item 9, so the cursor stops at only two of the items 4 to 8
  // and passes over the other three.
  EXPECT_EQ(laufen(BILD_SERVICEMENUE, {TASTE_RUNTER, TASTE_RUNTER, TASTE_RUNTER, TASTE_ENTER}), 9);
}

TEST_F(Menues, RamInitItemsAndTheirLockUnderFlagB) {
  maske(BILD_RAMINITMENUE, MASKE_BAUEN);
  // Five steps from item 1 give item 6 although a separator lies between items 3 and 4: separators
  // take neither a step nor a number.
  EXPECT_EQ(laufen(BILD_RAMINITMENUE, {TASTE_RUNTER, TASTE_RUNTER, TASTE_RUNTER, TASTE_RUNTER, TASTE_RUNTER,
                                       TASTE_ENTER}),
            6);  // "Sprachen                 zu  Z7700"
  EXPECT_EQ(laufen(BILD_RAMINITMENUE, {TASTE_END, TASTE_ENTER}), 8);  // "RAM Page6 von Z7700"
  maske(BILD_RAMINITMENUE, MASKE_SCHLIESSEN);

  raminitmenue_bauen({0, 1, 0, 1});
  kit::Fenster& f = fenster(BILD_RAMINITMENUE);
  for (int feld = 0; feld < 8; ++feld) {
    // Indexes 3 to 5 are items 4 to 6: base types, synthesizer data and languages, all sent to the
    // transmitter.
    bool gesperrt = feld >= 3 && feld <= 5;
    EXPECT_EQ(f.menue().feld(feld).geschuetzt, gesperrt) << feld;
    if (gesperrt) {
      EXPECT_EQ(f.menue().feld(feld).farbe, Farbe_gesperrt);
    }
  }
  // From item 3 the next item down is 7.
  EXPECT_EQ(laufen(BILD_RAMINITMENUE, {TASTE_RUNTER, TASTE_RUNTER, TASTE_RUNTER, TASTE_ENTER}), 7);
}

TEST_F(Menues, ExtrasMenuBeforeSoftware20HidesItsTwoOptions) {
  // The two versions on either side of the limit. The hidden options stay in the field list at
  // indexes 7 and 8, so the last item is number 10 in both forms.
  for (int v : {19, 20}) {
    SCOPED_TRACE(v);
    Version = static_cast<int8_t>(v);
    maske(BILD_EXTRASMENUE, MASKE_BAUEN);
    kit::Fenster& f = fenster(BILD_EXTRASMENUE);
    EXPECT_EQ(f.hoehe(), v < 20 ? 9 : 13);
    for (int feld : {7, 8}) {
      EXPECT_EQ(f.menue().feld(feld).waehlbar(), v >= 20);
      if (v < 20) {
        EXPECT_EQ(f.menue().feld(feld).farbe, FARBE_AUS);
      }
    }
    // Seven steps down from the first item: item 10 before 20 (8 and 9 are
    // skipped), item 8 from 20 on.
    std::initializer_list<uint16_t> k = {TASTE_RUNTER, TASTE_RUNTER, TASTE_RUNTER, TASTE_RUNTER,
                                         TASTE_RUNTER, TASTE_RUNTER, TASTE_RUNTER, TASTE_ENTER};
    EXPECT_EQ(laufen(BILD_EXTRASMENUE, k), v < 20 ? 10 : 8);
    maske(BILD_EXTRASMENUE, MASKE_SCHLIESSEN);
  }
}

TEST_F(Menues, ExtrasValuesAreEditedInPlaceAndWrittenBack) {
  // Set before the menu is built, since building loads the fields from the block. The jitter field
  // is three digits wide, hence "  5" with two leading blanks.
  Z7700.jitter = 5;
  Z7700.goodies = GOODIE_SPRACHWECHSEL | GOODIE_KAVELMONT;
  maske(BILD_EXTRASMENUE, MASKE_BAUEN);
  kit::Fenster& f = fenster(BILD_EXTRASMENUE);
  EXPECT_EQ(kit::wert_text(f.menue().feld(5)), "  5");
  EXPECT_EQ(kit::wert_text(f.menue().feld(7)), "1");
  EXPECT_EQ(kit::wert_text(f.menue().feld(8)), "0");
  // "Grosser Speicher" on: eight steps down, 1, Enter on it.
  tasten.tippen({TASTE_RUNTER, TASTE_RUNTER, TASTE_RUNTER, TASTE_RUNTER, TASTE_RUNTER, TASTE_RUNTER, TASTE_RUNTER,
                 TASTE_RUNTER});
  tasten.text("1");
  EXPECT_EQ(laufen(BILD_EXTRASMENUE, {TASTE_ENTER}), 9);
  // Only the edited bit may change. The language bit has its own field, but the Kavelmont bit has
  // no value field here and must survive the write-back.
  EXPECT_EQ(Z7700.goodies, GOODIE_SPRACHWECHSEL | GOODIE_SPEICHERERWEITERUNG | GOODIE_KAVELMONT);
  EXPECT_EQ(Z7700.jitter, 5);
  // A repaint reloads the values from the block.
  Z7700.goodies = 0;
  maske(BILD_EXTRASMENUE, MASKE_NEU_MALEN);
  EXPECT_EQ(kit::wert_text(f.menue().feld(8)), "0");
}

TEST_F(Menues, EnabledItemsFollowTheLinkAndTheEdition) {
  struct Fall {
    const char* name;
    int16_t offline;
    char service;
    Ausgabe ausgabe;
    bool adj, serv, ram, extras;
  };
  // As the table has it, Adjustment needs just a live link, while the other three need a service
  // link too. On top of that, Service is closed by the first flag, RAM Init needs flag C or D, and
  // Extras needs D. The service flag may still be set when offline is 1, and offline then wins.
  const Fall faelle[] = {
      {"offline", 1, 0, {0, 0, 0, 1}, false, false, false, false},
      {"offline after a service link", 1, 1, {0, 0, 0, 1}, false, false, false, false},
      {"normal link", 0, 0, {0, 0, 0, 1}, true, false, false, false},
      {"service link", 0, 1, {0, 0, 0, 1}, true, true, true, true},
      {"service link, PC edition", 0, 1, {1, 0, 0, 1}, true, false, true, true},
      {"service link, flag C only", 0, 1, {0, 0, 1, 0}, true, true, true, false},
      {"service link, no C or D", 0, 1, {0, 0, 0, 0}, true, true, false, false},
  };
  // The bar is built once for all cases, so each call has to undo the one before it: items greyed
  // out offline must get their colours and their access back on the service link.
  maske(BILD_MENUELEISTE, MASKE_BAUEN);
  kit::Fenster& f = fenster(BILD_MENUELEISTE);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    offline = fall.offline;
    service_verbindung = fall.service;
    hauptmenue_freigeben(fall.ausgabe);
    const bool frei[7] = {true, fall.adj, fall.serv, fall.ram, true, fall.extras, true};
    for (int i = 1; i < 6; ++i) {  // Quit is never changed
      const kit::Feld& feld = f.menue().feld(i);
      EXPECT_EQ(feld.geschuetzt, !frei[i]) << "item " << i + 1;
      EXPECT_EQ(feld.farbe, frei[i] ? Farbe_normal : FARBE_AUS) << "item " << i + 1;
      // The colour under the cursor is switched too, so that a disabled item never looks selected.
      EXPECT_EQ(feld.farbe_aktuell, frei[i] ? Farbe_auswahl : FARBE_AUS) << "item " << i + 1;
    }
  }
  // The Model item follows Modelltypen_geladen at the repaint.
  for (char geladen : {0, 1}) {
    Modelltypen_geladen = geladen;
    maske(BILD_MENUELEISTE, MASKE_NEU_MALEN);
    EXPECT_EQ(f.menue().feld(0).geschuetzt, geladen == 0);
    // Column 1 is the first letter of " Model   ", so this checks the painted colour and not just
    // the field.
    EXPECT_EQ(dos::textbildschirm().zelle(0, 1).attribut, geladen ? Farbe_normal : FARBE_AUS);
  }
}

TEST_F(Menues, TitleLineByEdition) {
  struct Fall {
    const char* name;
    Ausgabe ausgabe;
    bool service;
    const char* titel;
    int spalte;
  };
  // Each non-empty title ends at column 77, so the start column depends on its length: 55 + 23, 63
  // + 15 and 64 + 14 all give 78. Without a flag the link decides, and a normal link gets the PC
  // title.
  const Fall faelle[] = {
      {"this build", {0, 0, 0, 1}, true, "", 0},
      {"this build, no service link", {0, 0, 0, 1}, false, "", 0},
      {"service edition", {0, 0, 1, 0}, true, "Zenko7700 - VLX Service", 55},
      {"DIS edition", {0, 1, 0, 0}, true, "Zenko7700 - DIS", 63},
      {"PC edition", {1, 0, 0, 0}, true, "Zenko7700 - PC", 64},
      {"no flag, normal link", {0, 0, 0, 0}, false, "Zenko7700 - PC", 64},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    std::string soll(80, ' ');
    soll.replace(20, 7, "Ver 2.0");
    // An empty title replaces nothing, which leaves the version text alone on the line.
    soll.replace(static_cast<size_t>(fall.spalte), std::string(fall.titel).size(), fall.titel);
    EXPECT_EQ(titelzeile_text(fall.ausgabe, fall.service), soll);
    // titelzeile_text() is given the link state, whereas titelzeile_bauen() has no such parameter,
    // so the global must match the case before the line is built.
    service_verbindung = fall.service ? 1 : 0;
    titelzeile_bauen(fall.ausgabe);
    EXPECT_EQ(zeile(24), soll);
    maske(BILD_TITEL, MASKE_SCHLIESSEN);
  }
  // No flag on a service link: only the vertical line at column 0.
  EXPECT_EQ(titelzeile_text({0, 0, 0, 0}, true), "");
  service_verbindung = 1;
  titelzeile_bauen({0, 0, 0, 0});
  // \263 is the vertical line of CP437. The version text is missing here as well, since the whole
  // title text is empty.
  EXPECT_EQ(zeile(24), "\263" + std::string(79, ' '));
}

TEST_F(Menues, BackgroundTellsHowToHoldAlt) {
  maske(BILD_HINTERGRUND, MASKE_BAUEN);
  EXPECT_NE(zeile(23).find(dos::tastenbelegung_hinweis()), std::string::npos);
  // One cell away from the hint row stands as a sample for the background colour.
  EXPECT_EQ(dos::textbildschirm().zelle(5, 10).attribut, Farbe_hintergrund);
}

}  // namespace
