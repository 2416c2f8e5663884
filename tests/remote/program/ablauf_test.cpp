// Whole sessions of remote against the fake transmitter: the user's keys
// from a script, the transmitter's view from what the fake received.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "remote/remote_par.h"
#include "remote/screens/parameter.h"
#include "remote/store/modellheader.h"
#include "tests/remote/program/program_fixture.h"

namespace {

using namespace programmtest;
using dos::TASTE_END;
using dos::TASTE_ENTER;
using dos::TASTE_ESC;
using dos::TASTE_F10;
using dos::TASTE_LINKS;
using dos::TASTE_RECHTS;
using dos::TASTE_RUNTER;

std::string golden(const std::string& name) {
  std::ifstream f(std::string(Z_PROGRAM_GOLDEN) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The values of the golden remote.par, with an older version that the
// transmitter's command 2 replaces.
ParWerte golden_werte() { return {19, 3, 1234, 4, 500, 40000, 512, 600, 700, 800, 300, 20, 2, 2}; }

class Ablauf : public Sitzung {
 protected:
  // Quit from the menu bar.
  void beenden() { tasten.tippen({TASTE_END, TASTE_ENTER}); }
  std::vector<uint8_t> empfangen() {
    fake.ruhig_abwarten();
    return fake.empfangen();
  }
  // The block the fake had, as command 3 writes it back.
  z7700_typ wie_gelesen() {
    z7700_typ p = fake.parameter();
    p.scan_speicher &= 1;
    return p;
  }
};

TEST_F(Ablauf, QuitEndsThePcModeAndWritesRemotePar) {
  par = golden_werte();
  tasten.alt();
  beenden();
  EXPECT_EQ(starten(), REMOTE_ENDE);
  auto e = empfangen();
  ASSERT_FALSE(e.empty());
  EXPECT_EQ(e.back(), 255);
  EXPECT_EQ(std::count(e.begin(), e.end(), 255), 1);
  EXPECT_EQ(anzeigen().back(), paar("    REMOTE Betrieb  ", "       beendet      "));
  // Version from the transmitter, the build as it was read (not the 9 of the
  // run), 40000 unchanged.
  EXPECT_EQ(verzeichnis.lesen("remote.par"), golden("remote.par"));
  EXPECT_TRUE(verzeichnis.gibt_es("modelle/modelle.hdr"));
  // A normal link asks no service date and writes no block.
  EXPECT_TRUE(fake.bloecke().empty());
}

TEST_F(Ablauf, QuitOnAServiceLinkSetsTheServiceDateOnYes) {
  fake.service(true);
  tasten.alt();
  beenden();
  tasten.dann([] { EXPECT_NE(std::string(mtext[0]).find("Servicedatum aktualisieren"), std::string::npos); });
  tasten.tippen({TASTE_ENTER});  // Yes
  EXPECT_EQ(starten(), REMOTE_ENDE);
  auto bloecke = fake.bloecke();
  ASSERT_EQ(bloecke.size(), 1u);
  z7700_typ soll = wie_gelesen();
  soll.service_datum = be32(datum_packen(1998, 2, 5));  // the test clock's today
  EXPECT_EQ(bloecke[0], bytes_von(&soll, sizeof soll));
  EXPECT_EQ(empfangen().back(), 255);
}

TEST_F(Ablauf, AdjustmentLeftWithEscStillWritesTheBlockAsRead) {
  tasten.alt();
  tasten.tippen({TASTE_RECHTS, TASTE_ENTER, TASTE_ESC});
  beenden();
  EXPECT_EQ(starten(), REMOTE_ENDE);
  auto bloecke = fake.bloecke();
  ASSERT_EQ(bloecke.size(), 1u);
  z7700_typ soll = wie_gelesen();
  EXPECT_EQ(bloecke[0], bytes_von(&soll, sizeof soll));
}

// Service, RAM Init and Extras repaint the status overview after each pass,
// which sets an unknown synthesizer table number back to 0 before the block is
// written; the Adjustment menu, open on a normal link too, writes the block as
// it stands.
TEST_F(Ablauf, OnlyTheServiceMenusRefreshTheStatusOverviewBeforeWritingTheBlock) {
  struct Fall {
    const char* name;
    std::vector<uint16_t> zum_scanspeicher;  // from the menu bar to the scan-memory screen
    int8_t scanner_tab_nr;                   // in the block written after the item
  };
  const Fall faelle[] = {
      {"Adjustment", {TASTE_RECHTS, TASTE_ENTER, TASTE_END, TASTE_ENTER}, 25},
      {"Service",
       {TASTE_RECHTS, TASTE_RECHTS, TASTE_ENTER, TASTE_RUNTER, TASTE_RUNTER, TASTE_RUNTER, TASTE_RUNTER,
        TASTE_RUNTER, TASTE_RUNTER, TASTE_ENTER},
       0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    fake.einschalten();
    fake.service(true);
    fake.protokoll_loeschen();
    verbunden_ = false;
    tasten.alt();
    for (uint16_t k : f.zum_scanspeicher) tasten.tippen({k});
    tasten.dann([] { Z7700.scanner_tab_nr = 25; });  // while the scan-memory screen is open
    tasten.tippen({TASTE_ESC, TASTE_ESC});
    beenden();
    tasten.tippen({TASTE_ESC});  // no new service date
    EXPECT_EQ(starten(), REMOTE_ENDE);
    EXPECT_TRUE(gezeigt("  Scanspeicher ist  ", "      ge\204ndert      "));
    auto bloecke = fake.bloecke();
    ASSERT_EQ(bloecke.size(), 2u);  // after the item and after Esc
    EXPECT_EQ(static_cast<int>(static_cast<int8_t>(bloecke[0][offsetof(z7700_typ, scanner_tab_nr)])), f.scanner_tab_nr);
  }
}

TEST_F(Ablauf, CodeLockTakesTheNewCodeOnlyAfterTheWholeOldOne) {
  struct Fall {
    const char* name;
    const char* alter_code;
    int16_t passwort;  // afterwards
    bool falsch;
  };
  const Fall faelle[] = {
      {"right code", "1234", 5670, false},
      // 66770 is 1234 + 65536: the same in 16 bits, but not the code.
      {"code that only matches in 16 bits", "66770", 1234, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    fake.einschalten();
    fake.parameter_setzen(test::fake_parameter());
    fake.protokoll_loeschen();
    verbunden_ = false;
    tasten.alt();
    tasten.tippen({TASTE_RECHTS, TASTE_ENTER, TASTE_RUNTER, TASTE_ENTER});  // Adjustment, Code lock
    tasten.text(f.alter_code);
    tasten.tippen({TASTE_ENTER});
    if (f.falsch) {
      tasten.dann([] { EXPECT_NE(box_text().find("Falsches Passwort"), std::string::npos) << box_text(); });
      tasten.tippen({TASTE_ENTER});
    } else {
      tasten.text("5670");
      tasten.tippen({TASTE_ENTER});
    }
    tasten.tippen({TASTE_ESC});
    beenden();
    EXPECT_EQ(starten(), REMOTE_ENDE);
    auto bloecke = fake.bloecke();
    ASSERT_EQ(bloecke.size(), 2u);  // after the item and after Esc
    z7700_typ b;
    std::memcpy(&b, bloecke[0].data(), sizeof b);
    EXPECT_EQ(be16(b.passwort), f.passwort);
    EXPECT_TRUE(gezeigt("  Codeschloss wird  ", "      ge\204ndert      "));
    EXPECT_TRUE(gezeigt("    Codeschloss     ", "   \204ndern beendet   "));
  }
}

TEST_F(Ablauf, ExtrasTogglesShowTheirStateOnTheTransmitter) {
  fake.service(true);  // goodies 0x15: bits 0, 2 and 4 set
  tasten.alt();
  tasten.tippen({TASTE_END, TASTE_LINKS, TASTE_ENTER});  // Extras
  tasten.tippen({TASTE_ENTER, TASTE_RUNTER, TASTE_ENTER, TASTE_RUNTER, TASTE_ENTER, TASTE_RUNTER, TASTE_ENTER,
                 TASTE_ESC});
  beenden();
  tasten.tippen({TASTE_ESC});  // no new service date
  EXPECT_EQ(starten(), REMOTE_ENDE);

  std::vector<std::pair<std::string, std::string>> toggles;
  for (auto& p : anzeigen())
    if (p.second == "         EIN        " || p.second == "         AUS        ") toggles.push_back(p);
  const std::vector<std::pair<std::string, std::string>> soll = {
      paar("     Kavelmont      ", "         AUS        "),  // bit 0 now clear
      paar("   mikrosekunden    ", "         EIN        "),  // bit 1 now set
      paar("    Voltanzeige     ", "         AUS        "),  // bit 2 now clear
      paar("  FZ - Verz\224gerung  ", "         AUS        "),  // bit 3 now set: the delay is off
  };
  EXPECT_EQ(toggles, soll);
  for (auto& p : toggles) {
    EXPECT_EQ(p.first.size(), 20u);
    EXPECT_EQ(p.second.size(), 20u);
  }
  // A block after every pass, the Esc pass included, each with the bits so far.
  auto bloecke = fake.bloecke();
  ASSERT_EQ(bloecke.size(), 5u);
  const uint8_t goodies[] = {0x14, 0x16, 0x12, 0x1A, 0x1A};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(bloecke[i][offsetof(z7700_typ, goodies)], goodies[i]) << i;
}

TEST_F(Ablauf, SimulationSortsTheIndexAndEndsWithTwo) {
  fake.service(true);
  verzeichnis.schreiben("modelle/modelle.hdr", index_mit({"ZULU", "ALPHA"}));
  tasten.alt();
  tasten.tippen({TASTE_RECHTS, TASTE_RECHTS, TASTE_RECHTS, TASTE_RECHTS, TASTE_ENTER});
  EXPECT_EQ(starten(), REMOTE_SIMULATION);
  std::string index = verzeichnis.lesen("modelle/modelle.hdr");
  ASSERT_EQ(index.size(), MODELL_HEADER_ANZAHL * sizeof(modell_header_typ));
  EXPECT_EQ(index.substr(offsetof(modell_header_typ, name), 15), "ALPHA          ");
  EXPECT_EQ(index.substr(sizeof(modell_header_typ) + offsetof(modell_header_typ, name), 15), "ZULU           ");
  // Neither 255 nor a service date: the launcher starts remote again.
  auto e = empfangen();
  EXPECT_EQ(std::count(e.begin(), e.end(), 255), 0);
  EXPECT_TRUE(fake.bloecke().empty());
}

TEST_F(Ablauf, SimulationWithAnEmptyStoreSaysSoAndOffersTheMenuBarAgain) {
  offline_starten();
  tasten.alt();  // offline run
  tasten.alt();  // menu bar
  tasten.tippen({TASTE_RECHTS, TASTE_ENTER});  // Model, then Z7700 Simul.
  tasten.dann([] {
    EXPECT_NE(box_text().find("keine Modelle im Simulationsspeicher"), std::string::npos) << box_text();
    EXPECT_EQ(Bild_99_aktiv, 1);
  });
  tasten.tippen({TASTE_ENTER});
  tasten.dann([] { EXPECT_EQ(bild_fenster(99), nullptr); });
  beenden();
  EXPECT_EQ(starten(), REMOTE_ENDE);
}

TEST_F(Ablauf, OfflineRunOffersOnlyModelSimulationAndQuit) {
  fake.stumm(true);  // no transmitter answers
  offline_starten();
  tasten.alt();
  tasten.alt();
  tasten.dann([] {
    kit::Fenster* f = bild_fenster(1);
    ASSERT_NE(f, nullptr);
    const bool frei[7] = {true, false, false, false, true, false, true};
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(f->menue().feld(i).waehlbar(), frei[i]) << "item " << i + 1;
      uint8_t a = dos::textbildschirm().zelle(0, f->menue().feld(i).spalte + 1).attribut;
      if (!frei[i]) {
        EXPECT_EQ(a, FARBE_AUS) << "item " << i + 1;
      }
    }
  });
  // Right from Model skips to the simulation, Left from Model wraps to Quit.
  tasten.tippen({TASTE_LINKS, TASTE_ENTER});
  EXPECT_EQ(starten(), REMOTE_ENDE);
  // No service date question (not a service link); 255 is still sent.
  EXPECT_EQ(empfangen().back(), 255);
  EXPECT_TRUE(fake.bloecke().empty());
}

TEST_F(Ablauf, CommandLineRuns) {
  struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    bool normaler_lauf;
  };
  const Fall faelle[] = {
      {"EINRICHTEN", {"EINRICHTEN"}, false},
      {"lower case is a normal run", {"einrichten"}, true},
      {"SPRACHE", {"SPRACHE"}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    fake.einschalten();
    fake.protokoll_loeschen();
    verzeichnis.schreiben("remote.par", par_text(golden_werte()));
    if (f.normaler_lauf) {
      offline_starten();
      tasten.alt();
      tasten.alt();
      beenden();
    } else {
      tasten.tippen({TASTE_ESC});  // the build choice or the notice of the run
    }
    EXPECT_EQ(starten(f.argumente), REMOTE_ENDE);
    auto e = empfangen();
    if (f.normaler_lauf) {
      EXPECT_EQ(Z7700_typ, 4);  // written back as read
      continue;
    }
    // Nothing but the final 255.
    EXPECT_EQ(e, std::vector<uint8_t>{255});
    // Written as read, the version included (no command 2 was made).
    ParWerte w = golden_werte();
    EXPECT_EQ(verzeichnis.lesen("remote.par"), par_text(w));
    EXPECT_TRUE(verzeichnis.gibt_es("modelle/modelle.hdr"));
  }
}

TEST_F(Ablauf, F10InTheIdleLoopEndsThePcModeAtOnce) {
  tasten.vorab(TASTE_F10);
  tasten.alt();
  tasten.dann([this] {
    fake.ruhig_abwarten();
    EXPECT_FALSE(fake.pc_modus());
  });
  beenden();
  EXPECT_EQ(starten(), REMOTE_ENDE);
  auto e = empfangen();
  EXPECT_GE(std::count(e.begin(), e.end(), 255), 1);
}

TEST_F(Ablauf, ClearingTheModelMemoryWritesAnEmptyDirectory) {
  fake.service(true);
  // After the 255 of the reconnect prompt the transmitter is switched on
  // again in its PC mode.
  uhr.bei_lesen = [this] {
    if (!fake.pc_modus()) fake.einschalten();
  };
  tasten.alt();
  tasten.tippen({TASTE_RECHTS, TASTE_RECHTS, TASTE_RECHTS, TASTE_ENTER});  // RAM Init
  tasten.tippen({TASTE_END, TASTE_LINKS, TASTE_ENTER});                    // item 7
  tasten.tippen({TASTE_ENTER});                                            // Yes
  tasten.tippen({TASTE_ENTER});                                            // the reconnect prompt
  tasten.tippen({TASTE_ESC});
  beenden();
  tasten.tippen({TASTE_ESC});  // no service date
  EXPECT_EQ(starten(), REMOTE_ENDE);
  EXPECT_EQ(fake.modell_anzahl(), 0);
  auto v = fake.verzeichnisse();
  ASSERT_EQ(v.size(), 1u);
  ramdisk_typ leer{};
  std::memset(leer.prognr, 0xFF, sizeof leer.prognr);
  leer.ende = be16u(0x0400);
  for (auto& a : leer.entry) a = be16u(0x0400);
  EXPECT_EQ(v[0], bytes_von(&leer, sizeof leer));
  EXPECT_TRUE(gezeigt(" Modellspeicher ist ", "   Initialisiert    "));
}

TEST_F(Ablauf, ClearingTheModelMemoryStopsWhenTheTransmitterDoesNotAnswer) {
  fake.service(true);
  fake.antwort_ersetzen(PC_RAM_INITIALISIEREN, test::FakeZ7700::KEINE_ANTWORT);
  tasten.alt();
  tasten.tippen({TASTE_RECHTS, TASTE_RECHTS, TASTE_RECHTS, TASTE_ENTER, TASTE_END, TASTE_LINKS, TASTE_ENTER,
                 TASTE_ENTER});
  tasten.dann([] { EXPECT_NE(box_text().find("Keine Antwort"), std::string::npos) << box_text(); });
  tasten.tippen({TASTE_ENTER, TASTE_ESC});
  beenden();
  tasten.tippen({TASTE_ESC});
  EXPECT_EQ(starten(), REMOTE_ENDE);
  EXPECT_TRUE(fake.verzeichnisse().empty());
  EXPECT_FALSE(gezeigt(" Modellspeicher ist ", "   Initialisiert    "));
}

TEST_F(Ablauf, LanguageChangeWithAnUnknownLanguageSetSendsNoBaseTypes) {
  fake.service(true);
  z7700_typ p = fake.parameter();
  p.subversion = 9;  // no such row
  p.aktuelle_sprache = 0;
  fake.parameter_setzen(p);
  tasten.alt();
  tasten.tippen({TASTE_RECHTS, TASTE_RECHTS, TASTE_ENTER});  // Service
  tasten.tippen({TASTE_END, TASTE_LINKS, TASTE_ENTER});      // item 11
  tasten.tippen({TASTE_RUNTER, TASTE_ENTER});                // "Sprache 1"
  tasten.dann([] { EXPECT_NE(box_text().find("unbekannt"), std::string::npos) << box_text(); });
  tasten.tippen({TASTE_ENTER, TASTE_ESC});
  beenden();
  tasten.tippen({TASTE_ESC});
  EXPECT_EQ(starten(), REMOTE_ENDE);
  EXPECT_EQ(fake.anzahl(PC_SPEICHER_SCHREIBEN), 0);
  // The language went to the transmitter, then the checksum was fixed.
  auto bloecke = fake.bloecke();
  ASSERT_FALSE(bloecke.empty());
  EXPECT_EQ(bloecke[0][offsetof(z7700_typ, aktuelle_sprache)], 1);
  EXPECT_EQ(fake.anzahl(PC_CHECKSUMME_FIXIEREN), 1);
}

TEST_F(Ablauf, MissingRemoteParIsReportedAndWrittenAtTheEnd) {
  par_anlegen = false;
  offline_starten();
  tasten.dann([] { EXPECT_NE(box_text().find("remote.par not found"), std::string::npos) << box_text(); });
  tasten.tippen({TASTE_ENTER});
  tasten.alt();
  tasten.alt();
  tasten.tippen({TASTE_LINKS, TASTE_ENTER});
  // No COM port: nothing can reach the fake.
  EXPECT_EQ(starten(), REMOTE_ENDE);
  EXPECT_TRUE(empfangen().empty());
  ParWerte null{};
  null.version = 0;
  EXPECT_EQ(verzeichnis.lesen("remote.par"), par_text(null));
}

}  // namespace
