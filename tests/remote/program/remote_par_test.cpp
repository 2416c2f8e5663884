// remote.par: both forms byte for byte, the line ends and the value forms
// taken on reading, and what a missing, damaged or unreadable file gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "remote/link/link.h"
#include "remote/remote_par.h"
#include "remote/store/modell_menue.h"
#include "support/temp_dir.h"
#include "tests/remote/program/program_fixture.h"

namespace {

using programmtest::par_text;
using programmtest::ParWerte;

// Reads in binary, so that the CR LF line ends take part in the comparison byte for byte. A file
// that cannot be opened gives an empty string and no error of its own.
std::string golden(const std::string& name) {
  std::ifstream f(std::string(Z_PROGRAM_GOLDEN) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A copy of the fourteen settings that remote.par carries. The order of the members matters: the
// tests fill them by position, in the order of the file's lines, and the defaulted comparison
// covers every member.
struct Werte {
  int8_t version;
  int16_t land;
  int32_t seriennummer;
  int16_t typ, ref;
  int32_t hoechste;
  int16_t sw1, sw2, sw3, sw4, swa, iv, file, com;
  bool operator==(const Werte&) const = default;
};

// Overwrites all fourteen globals, so setzen({}) clears them completely.
void setzen(const Werte& w) {
  Version = w.version;
  Land = w.land;
  Seriennummer = w.seriennummer;
  Z7700_typ = w.typ;
  Ref_spannung = w.ref;
  Hoechste_nummer = w.hoechste;
  Sw1 = w.sw1;
  Sw2 = w.sw2;
  Sw3 = w.sw3;
  Sw4 = w.sw4;
  Swa = w.swa;
  Iv = w.iv;
  File = w.file;
  Com_port = w.com;
}

// The globals must stand in the order of the members of Werte. Because of the braces, a global
// wider than its member does not compile instead of being cut.
Werte jetzt() {
  return {Version, Land, Seriennummer, Z7700_typ, Ref_spannung, Hoechste_nummer, Sw1, Sw2, Sw3, Sw4, Swa, Iv, File,
          Com_port};
}

// The values held by the stored file remote.par. The write test produces that file from them and
// the read tests expect them back, so file and constant change together.
constexpr Werte GOLDEN_WERTE{20, 3, 1234, 4, 500, 40000, 512, 600, 700, 800, 300, 20, 2, 2};

// The settings are globals that outlive a test, so they are cleared before and after it. The
// temporary directory keeps the files of one test away from the next.
class RemotePar : public ::testing::Test {
 protected:
  void SetUp() override {
    konfiguration_zuruecksetzen();
    // These three are cleared by hand beside the reset, so a test starts with zero in them
    // whatever the reset covers.
    Version = 0;
    File = 0;
    Com_port = 0;
  }
  void TearDown() override { SetUp(); }
  TempDir dir;
};

TEST_F(RemotePar, LongFormIsWrittenByteForByte) {
  setzen(GOLDEN_WERTE);
  ASSERT_TRUE(remote_par_schreiben(false));
  EXPECT_EQ(dir.lesen("remote.par"), golden("remote.par"));
  // No temporary file is left beside it.
  int dateien = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.pfad())) ++dateien;
  EXPECT_EQ(dateien, 1);
}

TEST_F(RemotePar, ShortFormHoldsVersionLandFileAndPort) {
  // The values 99 and 5 to 13 belong to settings the short form leaves out; they are not zero, so
  // that one written by mistake would show. File 1 and Com_port 3 differ, so exchanging them shows
  // too.
  setzen({21, 7, 99, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 3});
  ASSERT_TRUE(remote_par_schreiben(true));
  EXPECT_EQ(dir.lesen("remote.par"), golden("remote_kurz.par"));

  // Without clearing the globals again, the check below would pass on values left over from
  // setzen.
  konfiguration_zuruecksetzen();
  Version = 0;
  File = 0;
  Com_port = 0;
  remote_par_lesen(true);
  EXPECT_EQ(remote_par_bericht().zustand, par_zustand::gelesen);
  EXPECT_EQ(jetzt(), (Werte{21, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3}));
}

TEST_F(RemotePar, ReadsWhatItWroteAndTheFormsPeopleWrite) {
  struct Fall {
    const char* name;
    std::string text;
  };
  ParWerte w{20, 3, 1234, 4, 500, 40000, 512, 600, 700, 800, 300, 20, 2, 2};
  std::string lf = par_text(w, "\n");
  // Values not right-aligned, a sign, a tab, text right after the digits,
  // and no line end after the last line.
  std::string frei =
      "20 Version\n+3\n1234x\n\t4\n  500\n40000\nanything\n512\n600\n700\n800\n300\n20\n2\n2";
  for (const Fall& f : {Fall{"as written", golden("remote.par")}, Fall{"LF only", lf}, Fall{"free", frei}}) {
    SCOPED_TRACE(f.name);
    konfiguration_zuruecksetzen();
    ParBericht b = remote_par_auswerten(f.text, false);
    EXPECT_EQ(b.zustand, par_zustand::gelesen);
    EXPECT_TRUE(b.zeilen.empty());
    EXPECT_EQ(jetzt(), GOLDEN_WERTE);
  }
}

TEST_F(RemotePar, ExtremeValuesComeBackUnchanged) {
  // The limits of the 8, 16 and 32 bit settings. The smallest 32 bit value is written as a
  // difference because 2147483648 does not fit an int. 2147483647 has ten digits, one more than
  // the nine columns of a value.
  const Werte w{-128, -32768, 2147483647, 32767, -1, -2147483647 - 1, 1, 2, 3, 4, 5, 6, 7, -5};
  setzen(w);
  std::string text = remote_par_text(false);
  // Cleared first, so that the values can come back from the text alone.
  setzen({});
  EXPECT_EQ(remote_par_auswerten(text, false).zustand, par_zustand::gelesen);
  EXPECT_EQ(jetzt(), w);
}

TEST_F(RemotePar, MissingFileLeavesEveryValueZeroAndSaysSo) {
  remote_par_lesen();
  EXPECT_EQ(remote_par_bericht().zustand, par_zustand::fehlt);
  EXPECT_EQ(jetzt(), Werte{});
  auto m = remote_par_meldung();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_NE(m[0].find("remote.par not found"), std::string::npos);
  // Written at the end with the values in use.
  Com_port = 1;
  EXPECT_TRUE(remote_par_schreiben());
  EXPECT_TRUE(dir.gibt_es("remote.par"));
}

TEST_F(RemotePar, DamagedFileKeepsTheSoundValuesAndIsCopiedAside) {
  struct Fall {
    const char* name;
    std::string text;
    std::vector<int> zeilen;
    Werte werte;
  };
  std::string voll = golden("remote.par");
  // The first ten lines only.
  size_t p = 0;
  // Each round steps just past the next line feed; after ten rounds p is the length of the first
  // ten lines.
  for (int i = 0; i < 10; ++i) p = voll.find('\n', p) + 1;
  std::string kurz = voll.substr(0, p);
  std::string kein_wert = voll;
  // Nine characters are exchanged for nine, the width of the value column, so the rest of the line
  // stays as it was.
  kein_wert.replace(kein_wert.find("        4     Z7700 Typ"), 9, "     vier");
  std::string zu_gross = voll;
  // 70000 is beyond the 32767 that Land can hold. The line has to be reported and Land left at 0,
  // not wrapped to 70000 - 65536 = 4464.
  zu_gross.replace(zu_gross.find("        3     Land"), 9, "    70000");
  Werte kurz_werte = GOLDEN_WERTE;
  kurz_werte.sw4 = kurz_werte.swa = kurz_werte.iv = kurz_werte.file = kurz_werte.com = 0;
  Werte ohne_typ = GOLDEN_WERTE;
  ohne_typ.typ = 0;
  Werte ohne_land = GOLDEN_WERTE;
  ohne_land.land = 0;
  const Fall faelle[] = {
      {"cut after line 10", kurz, {11, 12, 13, 14, 15}, kurz_werte},
      {"no number in line 4", kein_wert, {4}, ohne_typ},
      {"line 2 too large for its value", zu_gross, {2}, ohne_land},
      {"empty", "", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, Werte{}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // A directory for each case, because a remote.bad left by the case before would turn the next
    // copy into remote.b01.
    TempDir eigenes;
    eigenes.schreiben("remote.par", f.text);
    // Starts from values that are not zero, so that a 0 afterwards proves the reader cleared the
    // setting.
    setzen(GOLDEN_WERTE);
    remote_par_lesen();
    const ParBericht& b = remote_par_bericht();
    EXPECT_EQ(b.zustand, par_zustand::beschaedigt);
    EXPECT_EQ(b.zeilen, f.zeilen);
    EXPECT_EQ(jetzt(), f.werte);
    EXPECT_EQ(b.beiseite, "remote.bad");
    EXPECT_EQ(eigenes.lesen("remote.bad"), f.text);
    auto m = remote_par_meldung();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NE(m[0].find("damaged"), std::string::npos);
    EXPECT_NE(m[1].find("remote.bad"), std::string::npos);
    EXPECT_LE(m[0].size(), 80u);
  }
}

TEST_F(RemotePar, ASecondDamagedFileDoesNotReplaceTheFirstCopy) {
  dir.schreiben("remote.par", "garbage\n");
  dir.schreiben("remote.bad", "the first copy\n");
  remote_par_lesen();
  EXPECT_EQ(remote_par_bericht().beiseite, "remote.b01");
  EXPECT_EQ(dir.lesen("remote.bad"), "the first copy\n");
  EXPECT_EQ(dir.lesen("remote.b01"), "garbage\n");
}

TEST_F(RemotePar, AFileThatCannotBeReadIsNeverReplaced) {
  dir.verzeichnis("remote.par");  // exists, cannot be read as a file
  remote_par_lesen();
  EXPECT_EQ(remote_par_bericht().zustand, par_zustand::unlesbar);
  EXPECT_EQ(jetzt(), Werte{});
  // After an unreadable file the write must fail with an error text and leave what bears the name
  // in place.
  EXPECT_FALSE(remote_par_schreiben());
  EXPECT_FALSE(remote_par_fehler().empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir.datei("remote.par")));
}

TEST_F(RemotePar, FoundInAnyCase) {
  dir.schreiben("REMOTE.PAR", golden("remote.par"));
  remote_par_lesen();
  EXPECT_EQ(remote_par_bericht().zustand, par_zustand::gelesen);
  EXPECT_EQ(jetzt(), GOLDEN_WERTE);
}

}  // namespace
