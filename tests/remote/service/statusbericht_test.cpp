// The status report: its text and where it is printed.
#include <gtest/gtest.h>

#include "platform/dos_files.h"
#include "shared/tables.h"
#include "service_fixture.h"

namespace {

using namespace servicetest;

// The report text is built from the global records alone, so these tests do without screen,
// keyboard and transmitter. SetUp fills the records with known values, and TearDown takes back the
// version and the printer setting.
class Statusbericht : public ::testing::Test {
 protected:
  void SetUp() override {
    Z7700 = test::fake_parameter();
    // The octal escape ends after three digits, so the 1 behind it is a character of its own. With
    // the written zero that makes exactly 16 bytes.
    std::memcpy(Z7700.secdate, "5Z7700 XII 98\0011\0", 16);
    Z7700.subversion = 0;
    Z7700.aktuelle_sprache = 0;
    Z7700.scanner_tab_nr = 1;
    // Channel numbers start at 20: 20 is reported as channel 1, and 24 as channel 5.
    Z7700.hauptkanal = 20;
    Z7700.anfang_scan = 1;
    Z7700.goodies = 0x20;
    Version = 20;
  }
  void TearDown() override {
    Version = 0;
    ::unsetenv("Z7700_DRUCKER");
  }
  static std::string zeile(const std::string& text, int n) {
    size_t a = 0;
    for (int i = 0; i < n; ++i) a = text.find("\n\r", a) + 2;
    return text.substr(a, text.find("\n\r", a) + 2 - a);
  }
};

TEST_F(Statusbericht, WholeReport) {
  char prom[9];
  // The date comes from the program's own function, so the test does not tie itself to one PROM
  // date.
  promdatum_bilden(prom);
  const std::string erwartet = std::string("Z7700 Statusbericht\n\r\n\r") +
                               "Set username        : FAKE TRANSMITTER    \n\r"
                               "Seriennummer        : 770123\n\r"
                               "PROM Kennung        : 5Z7700 XII 98 1" + prom + "   2.0\n\r"
                               "Codeschloss         : EIN\n\r"
                               "Displaysprache      : EUROPA1.SPR    Deutsch\n\r"
                               "Textdarstellung     : Grosse und kleine Buchstaben\n\r"
                               "Synthitabelle       : " + Syn_tab[1] + "\n\r"
                               "Channel Check       : 1. Kanal\n\r"
                               "Speichererweiterung : EIN\n\r\n\r\n\r";
  EXPECT_EQ(statusbericht_text(), erwartet);
}

TEST_F(Statusbericht, LinesByCondition) {
  struct Fall {
    const char* name;
    std::function<void()> setzen;
    int zeile;
    std::string erwartet;
  };
  // In the memory extension case 0x1F sets all bits below 0x20, which shows that this one bit
  // decides.
  const Fall faelle[] = {
      {"unknown PROM", [] { Z7700.secdate[0] = '4'; }, 4, "PROM Kennung        : Unbekannt\n\r"},
      {"no code lock", [] { Z7700.passwort = 0; }, 5, "Codeschloss         : AUS\n\r"},
      {"capitals", [] { Z7700.gross_klein = 1; }, 7, "Textdarstellung     : NUR GROSSE BUCHSTABEN\n\r"},
      {"channel check off", [] { Z7700.anfang_scan = 2; }, 9, "Channel Check       : AUS\n\r"},
      {"channel 5", [] { Z7700.hauptkanal = 24; }, 9, "Channel Check       : 5. Kanal\n\r"},
      {"no memory extension", [] { Z7700.goodies = 0x1F; }, 10, "Speichererweiterung : AUS\n\r\n\r\n\r"},
      {"unknown synthesizer table", [] { Z7700.scanner_tab_nr = 20; }, 8,
       std::string("Synthitabelle       : ") + Syn_tab[0] + "\n\r"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Undoes the case before; otherwise the changed secdate of the first one would stay in force
    // for the rest.
    SetUp();
    f.setzen();
    const std::string t = statusbericht_text();
    // Line n of the table; lines 1 and 10 end in more than one line end.
    std::string z = zeile(t, f.zeile);
    // zeile() would stop after the first of the three line ends, so the tail of the report is
    // taken instead.
    if (f.zeile == 10) z = t.substr(t.rfind("Speicher"));
    EXPECT_EQ(z, f.erwartet);
  }
  // This holds only while the synthesizer case is last in the table, as SetUp() puts the number
  // back to 1 for each further case.
  EXPECT_EQ(Z7700.scanner_tab_nr, 0) << "an unknown table number is set back in the block";
}

TEST_F(Statusbericht, TheCodeLocksDigitsNeverAppear) {
  Z7700.passwort = be16(4711);
  EXPECT_EQ(statusbericht_text().find("4711"), std::string::npos);
}

TEST_F(Statusbericht, PrintedToThePrinterFileOfZ7700Drucker) {
  TempDir dir;
  ::setenv("Z7700_DRUCKER", "drucker.txt", 1);
  statusbericht_drucken();
  statusbericht_drucken();
  const std::string t = statusbericht_text();
  EXPECT_EQ(dir.lesen("drucker.txt"), t + t) << "each report is added; line ends as they are";
}

TEST_F(Statusbericht, PrintedThroughACommand) {
  TempDir dir;
  ::setenv("Z7700_DRUCKER", "|cat > gedruckt.txt", 1);
  // The file is read straight afterwards, so the call must not return before the command has
  // finished.
  statusbericht_drucken();
  EXPECT_EQ(dir.lesen("gedruckt.txt"), statusbericht_text());
}

}  // namespace

namespace {

// The failure is reported in a box, which needs the screen and the scripted keyboard of the full
// service fixture.
class DruckerFehler : public servicetest::Service {};

TEST_F(DruckerFehler, APrinterThatFailsIsReported) {
  ::setenv("Z7700_DRUCKER", "|cat > /dev/null; exit 3", 1);
  std::string box;
  // Copies the text while the box is up; Enter then closes it.
  tasten.dann([&] { box = box_text(); }, dos::TASTE_ENTER);
  statusbericht_drucken();
  ::unsetenv("Z7700_DRUCKER");
  // rfind with position 0 can only match at the very start, so this tests how the text begins.
  EXPECT_EQ(box.rfind(" Statusbericht nicht gedruckt: |", 0), 0u) << box;
  EXPECT_NE(box.find("ended with exit code 3"), std::string::npos) << box;
  EXPECT_EQ(Bild_99_aktiv, 0);
}

}  // namespace
