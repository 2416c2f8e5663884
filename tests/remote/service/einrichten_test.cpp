// The commissioning and language reload runs against the fake transmitter,
// with the data files of a small installation in the working directory.
#include <gtest/gtest.h>

#include <algorithm>

#include "service_fixture.h"

namespace {

using namespace servicetest;
using dos::TASTE_ENTER;
using dos::TASTE_ESC;
using Bytes = std::vector<uint8_t>;

// The month is packed from 0 and printed plus one: datum_packen(1998, 2, 5) reads 5/ 3/1998, and a
// service date of 0 comes out as 0/ 1/   0. The test clock stands at 5 March 1998, so a full run
// and the bare record in RemoteLog must both give this line.
constexpr const char* LOG_1001 = " Nr.:      1001, Ver.:  20, Init.: 5/ 3/1998, Service: 0/ 1/   0, Kunde:\r\n";

// Inside this class the plain name Einrichten means the fixture, so the global flag of the same
// name has to be written with a leading ::.
class Einrichten : public Service {
 protected:
  // The base set-up has to run first: it resets the configuration and fills Z7700, and would wipe
  // out the values set here.
  void SetUp() override {
    Service::SetUp();
    // Version 20 takes its data from the VER20 tree, the initial model from
    // the directory itself.
    dir.verzeichnis("VER20");
    dir.verzeichnis("VER20/daten");
    dir.verzeichnis("daten");
    // Each file has its own length and fill byte, so a block written to the transmitter can be
    // traced to its source: 100 bytes of 0x11 can only be the SYN file.
    dir.schreiben("VER20/daten/deutsch.mod", Bytes(300, 20));
    dir.schreiben("VER20/daten/DEU__001.SYN", Bytes(100, 0x11));
    dir.schreiben("VER20/daten/EUROPA1.SPR", Bytes(200, 0x22));
    dir.schreiben("daten/initiali.cif", test::modellbild("INIT", 120));
    z7700_typ p = test::fake_parameter();
    // 0 stands for a transmitter that has no number yet; a commissioned one carries 170 here. The
    // fake and Z7700 get the same block.
    p.seriennummer_ok = 0;
    fake.parameter_setzen(p);
    Z7700 = p;
    // Hoechste_nummer starts one above Seriennummer. A run that hands out a number moves the pair
    // to 1001 and 1002, any other leaves it at 1000 and 1001.
    Seriennummer = 1000;
    Hoechste_nummer = 1001;
    ::Einrichten = 1;
  }
  bool offen(int16_t nummer) { return bild_fenster(nummer) != nullptr; }
  // The keys of one transmitter up to the switch check's first step.
  void bis_zum_schaltertest() {
    tasten.tippen({TASTE_ENTER});  // country: Deutschland
    tasten.tippen({TASTE_ENTER});  // serial number screen
    // From here on a key is tied to its window, so that an earlier loop that polls the keyboard
    // cannot swallow it.
    tasten.bei([this] { return offen(bild::KONTRAST); }, TASTE_ENTER);
    tasten.bei([this] { return offen(bild::GEBERABGLEICH); }, TASTE_ENTER);
  }
  void bis_zum_ende(uint16_t sender_ok = TASTE_ENTER) {
    bis_zum_schaltertest();
    // One Enter for each of the three steps of the switch check, which share one window.
    for (int i = 0; i < 3; ++i) tasten.bei([this] { return offen(bild::SCHALTERTEST); }, TASTE_ENTER);
    tasten.bei([] { return Bild_99_aktiv != 0; }, TASTE_ENTER);  // battery off
    tasten.bei([this] { return offen(bild::SENDER_OK); }, sender_ok);
    tasten.bei([this] { return offen(100); }, TASTE_ESC);  // double memory: no
  }
  // Waits until the fake is quiet, since text still on its way would be missed, then searches all
  // recorded line pairs. The padding blanks count in the comparison.
  bool gezeigt(const char* a, const char* b) {
    fake.ruhig_abwarten();
    for (auto& p : fake.display())
      if (p.first == a && p.second == b) return true;
    return false;
  }
};

TEST_F(Einrichten, NewTransmitterGetsTheNextNumberAndIsLogged) {
  bis_zum_ende();
  // With argument 1 the script holds no key for the connect box or for the question about more
  // transmitters; the runs with 0 need both.
  EXPECT_EQ(sender_einrichten(1), 0);
  // A key left over would mean that an expected screen did not come up.
  EXPECT_TRUE(tasten.skript.empty());
  EXPECT_EQ(Seriennummer, 1001);
  EXPECT_EQ(Hoechste_nummer, 1002);
  EXPECT_EQ(dir.lesen("remote.log"), LOG_1001);
  EXPECT_TRUE(dir.gibt_es("remote.par"));
  auto bloecke = fake.bloecke();
  ASSERT_FALSE(bloecke.empty());
  z7700_typ z{};
  // The last block received is the state the transmitter is left with.
  std::memcpy(&z, bloecke.back().data(), sizeof z);
  // The field is a signed byte, in which 170 reads as -86; without the cast the comparison could
  // not succeed.
  EXPECT_EQ(z.seriennummer_ok, static_cast<int8_t>(170));
  EXPECT_EQ(be32(z.seriennummer), 1001);
  EXPECT_EQ(z.subversion, 0);
  EXPECT_EQ(z.scanner_tab_nr, 1);
  EXPECT_EQ(std::string(z.sprache_text[0]), "francais");
  EXPECT_EQ(std::memcmp(z.secdate, "5Z7700 V2.0 98", 14), 0);
  auto s = fake.speicherschreiben();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].anfang, 0x0000);
  EXPECT_EQ(s[1].anfang, 0x5800);
  EXPECT_EQ(s[2].anfang, 0x7000);
  EXPECT_EQ(s[1].daten, Bytes(100, 0x11)) << "from the VER20 tree";
  EXPECT_EQ(fake.modell_anzahl(), 1) << "the initial model";
  EXPECT_TRUE(gezeigt("    REMOTE Betrieb  ", "       beendet      "));
  EXPECT_TRUE(fake.pc_modus()) << "one connected transmitter keeps its PC mode";
}

TEST_F(Einrichten, CommissionedTransmitterKeepsItsNumberAndDate) {
  z7700_typ p = test::fake_parameter();  // marked 170, number 770123, 5 March 1998
  // Month 10 counted from 0 is November. The date differs from the test clock's, so a run that
  // stamped a new one would be noticed.
  p.datum = be32(datum_packen(1997, 10, 2));
  fake.parameter_setzen(p);
  Z7700 = p;
  bis_zum_ende();
  EXPECT_EQ(sender_einrichten(1), 0);
  EXPECT_EQ(Seriennummer, 1000);
  EXPECT_EQ(Hoechste_nummer, 1001);  // Seriennummer + 1
  z7700_typ z{};
  std::memcpy(&z, fake.bloecke().back().data(), sizeof z);
  EXPECT_EQ(be32(z.seriennummer), 770123);
  // The unary plus hands EXPECT_EQ a temporary value instead of a reference to the record's
  // member.
  EXPECT_EQ(+z.datum, +p.datum);
  // The number is right-aligned in ten places, so the first 16 characters end with the comma after
  // it.
  EXPECT_EQ(dir.lesen("remote.log").substr(0, 16), " Nr.:    770123,");
}

TEST_F(Einrichten, FailedSwitchCheckGivesTheNumberBack) {
  fake.service(true);
  tasten.tippen({TASTE_ENTER});  // the connect box
  bis_zum_schaltertest();
  tasten.bei([this] { return offen(bild::SCHALTERTEST); }, TASTE_ESC);
  // The right arrow moves from Yes to No, and Enter confirms.
  tasten.tippen({dos::TASTE_RECHTS, TASTE_ENTER});  // more transmitters: No
  EXPECT_EQ(sender_einrichten(0), 0);
  EXPECT_TRUE(tasten.skript.empty());
  EXPECT_EQ(Seriennummer, 1000);
  EXPECT_EQ(Hoechste_nummer, 1001);
  EXPECT_FALSE(dir.gibt_es("remote.log"));
  EXPECT_TRUE(fake.pc_modus()) << "a failed transmitter stays in its PC mode";
  z7700_typ z{};
  std::memcpy(&z, fake.bloecke().back().data(), sizeof z);
  EXPECT_EQ(z.seriennummer_ok, 0);
}

TEST_F(Einrichten, TransmitterNotInOrderIsMarkedSoAndLeavesItsPcMode) {
  fake.service(true);
  tasten.tippen({TASTE_ENTER});
  bis_zum_schaltertest();
  for (int i = 0; i < 3; ++i) tasten.bei([this] { return offen(bild::SCHALTERTEST); }, TASTE_ENTER);
  tasten.bei([] { return Bild_99_aktiv != 0; }, TASTE_ENTER);
  // Only the arrow waits for the window; the Enter that confirms it follows as a plain key.
  tasten.bei([this] { return offen(bild::SENDER_OK); }, dos::TASTE_RECHTS);
  tasten.tippen({TASTE_ENTER});
  tasten.tippen({dos::TASTE_RECHTS, TASTE_ENTER});
  EXPECT_EQ(sender_einrichten(0), 0);
  EXPECT_TRUE(tasten.skript.empty());
  EXPECT_EQ(Seriennummer, 1000);
  EXPECT_FALSE(dir.gibt_es("remote.log"));
  EXPECT_FALSE(fake.pc_modus());
  z7700_typ z{};
  std::memcpy(&z, fake.bloecke().back().data(), sizeof z);
  EXPECT_EQ(z.seriennummer_ok, 0);
}

TEST_F(Einrichten, ConnectBoxLeftWithEscEndsTheRun) {
  fake.service(true);
  tasten.tippen({TASTE_ESC});
  EXPECT_EQ(sender_einrichten(0), 0);
  // The script is empty by now. A wait for a key then gets Esc from the scripted keyboard itself,
  // so this run ends like the first.
  EXPECT_EQ(sprachen_neu_laden(), 0);
  // Nothing was read from the fake before, so this covers every byte since the start of the test.
  EXPECT_TRUE(neu_empfangen().empty());
}

TEST_F(Einrichten, LanguageReload) {
  fake.service(true);
  const int16_t land_vorher = Land;
  tasten.tippen({TASTE_ENTER, TASTE_ENTER});  // connect box, Deutschland
  tasten.bei([this] { return offen(bild::WEITERE_SENDER); }, dos::TASTE_RECHTS);
  tasten.tippen({TASTE_ENTER});
  EXPECT_EQ(sprachen_neu_laden(), 0);
  EXPECT_TRUE(tasten.skript.empty());
  EXPECT_EQ(land_vorher, 0);
  EXPECT_EQ(fake.speicherschreiben().size(), 3u);
  EXPECT_FALSE(fake.pc_modus());
  EXPECT_GE(fake.anzahl(PC_CHECKSUMME_FIXIEREN), 1);
  z7700_typ z{};
  // The first block is examined here, not the last as in the commissioning tests.
  std::memcpy(&z, fake.bloecke().front().data(), sizeof z);
  EXPECT_EQ(z.subversion, 0);
  EXPECT_EQ(z.aktuelle_sprache, 0);
  EXPECT_EQ(z.scanner_tab_nr, 1);
  EXPECT_FALSE(dir.gibt_es("remote.log"));
}

TEST(RemoteLog, LineAndAppend) {
  TempDir dir;
  Z7700 = {};
  Z7700.seriennummer = be32(1001);
  Z7700.datum = be32(datum_packen(1998, 2, 5));
  Version = 20;
  EXPECT_EQ(remote_log_zeile(), LOG_1001);
  dir.schreiben("remote.log", std::string("old line\r\n"));
  EXPECT_TRUE(remote_log_schreiben());
  EXPECT_EQ(dir.lesen("remote.log"), std::string("old line\r\n") + LOG_1001);
  // There is no fixture to reset the global, so the test does it for those that follow.
  Version = 0;
}

}  // namespace
