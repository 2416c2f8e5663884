/*
 * Runs the reader's whole dialog against a fake transmitter and checks the requests it received,
 * the dump file, PROG.INI and the screens and tones that appeared. A test writes PROG.INI, sets
 * the fake's memory count or faults and scripts the keys before it calls reader_ausfuehren,
 * because that call returns only when the dialog has ended. Clock, keyboard, screen, speaker and
 * reader state are global, so the fixture installs its own objects before a test and detaches them
 * afterwards. Tests that run the reader more than once reset it between runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "migration/reader/reader.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/textscreen.h"
#include "support/fake_z5560.h"
#include "support/temp_dir.h"

namespace {

using test::FakeZ5560;

// A scripted keyboard that keeps the screen as it was each time a key is
// taken, and ends the test when the script runs out instead of letting a
// question wait for ever.
class SkriptTastatur : public dos::TestTastatur {
 public:
  // Entry n is the screen at the request for key n, counted from 0. A request that finds the
  // script empty is recorded too, so the exception can show the question that was left open.
  std::vector<std::string> bilder;
  uint16_t taste_holen() override {
    bilder.push_back(dos::textbildschirm().text());
    if (tasten.empty()) throw std::runtime_error("no key left in the script:\n" + bilder.back());
    return dos::TestTastatur::taste_holen();
  }
  // Scripted keys are typed after the prompt: discarding waiting keys
  // leaves them.
  void leeren() override {}
  // Appends to the script, so several calls before a run form one sequence. The cast to uint8_t
  // keeps a character above 127 from turning into a negative number and then a wrong key code.
  void tippen(const std::string& s) {
    for (char c : s) {
      if (c == '\r') tasten.push_back(dos::TASTE_ENTER);
      else if (c == '\b') tasten.push_back(dos::TASTE_BACKSPACE);
      else tasten.push_back(static_cast<uint8_t>(c));
    }
  }
};

// Keeps every screen the program showed.
class BildProtokoll : public dos::Textausgabe {
 public:
  std::vector<std::string> bilder;
  void ausgeben(const dos::Zellen&, int, int, bool) override {
    std::string t = dos::textbildschirm().text();
    // Drops only direct repeats; a screen that comes back after a different one is stored again.
    if (bilder.empty() || bilder.back() != t) bilder.push_back(t);
  }
  bool monochrom() const override { return false; }
};

// Keeps tones and silences in one sequence, so a test can match a melody together with the silence
// that ends it.
class TonProtokoll : public reader::Lautsprecher {
 public:
  std::vector<int> toene;  // 0 = off
  void ton(int hz) override { toene.push_back(hz); }
  void aus() override { toene.push_back(0); }
};

// Connects the reader to the fake and the recorders. The globals hold pointers to members of this
// fixture, so TearDown must clear them before the members are destroyed.
class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The four ports lead to the same fake, so a test may choose COM1 to COM4 freely and still
    // find its requests in one log.
    for (int n = 1; n <= 4; ++n) ::setenv(("Z7700_COM" + std::to_string(n)).c_str(), fake.geraet().c_str(), 1);
    dos::uhr_setzen(&uhr);
    dos::tastatur_setzen(&tasten);
    dos::textausgabe_setzen(&bild);
    reader::lautsprecher_setzen(&ton);
    reader::reader_zuruecksetzen();
    // A global as well: the tests run with 10 receive rounds, and TearDown puts the regular
    // constant back.
    reader::Empfangsrunden = 10;
  }
  void TearDown() override {
    reader::reader_zuruecksetzen();
    reader::Empfangsrunden = reader::Z5560_EMPFANGSRUNDEN;
    reader::lautsprecher_setzen(nullptr);
    dos::tastatur_setzen(nullptr);
    dos::textausgabe_setzen(nullptr);
    dos::uhr_setzen(nullptr);
    for (int n = 1; n <= 4; ++n) ::unsetenv(("Z7700_COM" + std::to_string(n)).c_str());
  }

  // Looks through the screens kept since bild was last cleared. A loop that runs the reader again
  // has to clear them first, or a text from an earlier pass would satisfy the check.
  bool gezeigt(const std::string& text) const {
    for (const auto& b : bild.bilder)
      if (b.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<uint8_t> datei(const std::string& name) const {
    std::string s = dir.lesen(name);
    return std::vector<uint8_t>(s.begin(), s.end());
  }

  // What the dump of blocks 0..letzter must hold: the fake's blocks, blocks
  // beyond `gelesen` zero.
  std::vector<uint8_t> erwartet(int letzter, int gelesen) const {
    std::vector<uint8_t> d;
    for (int i = 0; i <= letzter; ++i) {
      auto b = fake.block(i);
      // A block beyond gelesen still adds its full length, as zeros: erwartet(21, 18) gives 19
      // blocks of data and 3 of zeros, 22 * 256 = 5632 bytes.
      for (uint8_t x : b) d.push_back(i <= gelesen ? x : 0);
    }
    return d;
  }

  // Both ends belong to the sequence: folge(6, 18) has 13 numbers. It is empty when bis is below
  // von.
  static std::vector<int> folge(int von, int bis) {
    std::vector<int> v;
    for (int i = von; i <= bis; ++i) v.push_back(i);
    return v;
  }

  TempDir dir;
  FakeZ5560 fake;
  dos::TestUhr uhr;
  SkriptTastatur tasten;
  BildProtokoll bild;
  TonProtokoll ton;
};

// One memory count and the dump it must give. groesse is (letzter + 1) * 256, and letzter may lie
// above gelesen, in which case the rest of the file is zeros.
struct Groesse {
  uint8_t speicher;
  int gelesen;  // last block read
  int letzter;  // last block written
  size_t groesse;
};

class ReaderGroessen : public ReaderTest, public ::testing::WithParamInterface<Groesse> {};

TEST_P(ReaderGroessen, DumpHoldsTheBlocksByteForByte) {
  const Groesse g = GetParam();
  dir.schreiben("PROG.INI", "COM2\r\n");
  fake.speicher_setzen(g.speicher);
  tasten.tippen("dump01\r");
  EXPECT_EQ(reader::reader_ausfuehren(), 0);

  auto d = datei("dump01.D56");
  ASSERT_EQ(d.size(), g.groesse);
  EXPECT_EQ(d, erwartet(g.letzter, g.gelesen));
  // The exact list proves the order and that nothing was asked twice: 127, 115, then the blocks
  // from 0 to the last one read.
  std::vector<int> anfragen{127, 115};
  for (int i : folge(0, g.gelesen)) anfragen.push_back(i);
  EXPECT_EQ(fake.anfragen(), anfragen);
  EXPECT_TRUE(gezeigt("Version: 3.5"));
  EXPECT_TRUE(gezeigt(std::to_string(g.speicher) + " Speicher."));
  // The standard base address of COM2, the port named in PROG.INI.
  EXPECT_EQ(reader::Port_basis, 0x2F8);
}

// With 18 memories the dump is longer than what is read: blocks 0 to 18 come from the transmitter,
// 19 to 21 are zeros. In the other three cases both ends agree, for example 36 * 256 = 9216 for 30
// memories.
INSTANTIATE_TEST_SUITE_P(AlleVier, ReaderGroessen,
                         ::testing::Values(Groesse{15, 18, 18, 4864}, Groesse{18, 18, 21, 5632},
                                           Groesse{30, 35, 35, 9216}, Groesse{99, 114, 114, 29440}));

TEST_F(ReaderTest, RequestsGoOutAsTheTransmitterExpectsThem) {
  dir.schreiben("PROG.INI", "COM1\r\n");
  tasten.tippen("A\r");
  ASSERT_EQ(reader::reader_ausfuehren(), 0);
  auto e = fake.empfangen();
  ASSERT_GE(e.size(), 8u);
  EXPECT_EQ(std::vector<uint8_t>(e.begin(), e.begin() + 8),
            (std::vector<uint8_t>{127, 0xCF, 0xCF, 0x14, 115, 0xCF, 0xCF, 0x14}));
  // A request is four bytes long, its number and then 0xCF 0xCF 0x14. The two leading requests and
  // blocks 0 to 18 make 21 requests or 84 bytes, which leaves no room for a repeat.
  EXPECT_EQ(e.size(), (2u + 19u) * 4u);
}

TEST_F(ReaderTest, LineFaultsWithinFiveAttemptsAreRidden) {
  struct Fall {
    FakeZ5560::Fehler art;
    int laenge;
  };
  for (Fall f : {Fall{FakeZ5560::Fehler::FALSCHE_SUMME, 0}, Fall{FakeZ5560::Fehler::KURZ, 200},
                 Fall{FakeZ5560::Fehler::STUMM, 0}, Fall{FakeZ5560::Fehler::NUR_MUELL, 0}}) {
    SCOPED_TRACE(static_cast<int>(f.art));
    reader::reader_zuruecksetzen();
    // A new fake per fault starts with an empty request log, so the list below can be exact. COM1
    // has to point to it before the run.
    FakeZ5560 z;
    ::setenv("Z7700_COM1", z.geraet().c_str(), 1);
    dir.schreiben("PROG.INI", "COM1\r\n");
    // Block 5 fails four times and the fifth attempt succeeds, the last one before the reader
    // would ask the user. That is why 5 stands five times in the expected requests.
    z.fehler_setzen(f.art, 5, 4, f.laenge);
    std::string name = "GUT" + std::to_string(static_cast<int>(f.art));
    tasten.tippen(name + "\r");
    ASSERT_EQ(reader::reader_ausfuehren(), 0);
    std::vector<int> a{127, 115, 0, 1, 2, 3, 4, 5, 5, 5, 5, 5};
    for (int i : folge(6, 18)) a.push_back(i);
    EXPECT_EQ(z.anfragen(), a);
    std::string s = dir.lesen(name + ".D56");
    std::vector<uint8_t> d(s.begin(), s.end());
    // Built from z here, because erwartet takes its blocks from the fixture's fake, which has no
    // part in this run.
    std::vector<uint8_t> soll;
    for (int i = 0; i <= 18; ++i) {
      auto b = z.block(i);
      soll.insert(soll.end(), b.begin(), b.end());
    }
    EXPECT_EQ(d, soll);
  }
}

TEST_F(ReaderTest, BytesBeforeTheAcknowledgementAreSkipped) {
  dir.schreiben("PROG.INI", "COM1\r\n");
  // The leading bytes include 0xCF and 0x14, values that also occur in a request, so the reader
  // must not take them for the start of the answer.
  fake.muell_vor_ack({0x00, 0xCF, 0x14, 0x55, 0xFF});
  tasten.tippen("M\r");
  ASSERT_EQ(reader::reader_ausfuehren(), 0);
  EXPECT_EQ(datei("M.D56"), erwartet(18, 18));
  // 2 + 19 requests: the extra bytes cost no second attempt.
  EXPECT_EQ(fake.anfragen().size(), 21u);
}

TEST_F(ReaderTest, FiveFailuresOfABlockOfferToStartAgainFromBlockZero) {
  dir.schreiben("PROG.INI", "COM1\r\n");
  // The fault lasts for exactly five attempts, so block 3 is good when it is asked for again after
  // the restart.
  fake.fehler_setzen(FakeZ5560::Fehler::KURZ, 3, 5, 17);
  tasten.tippen("J");  // noch einmal
  tasten.tippen("ZWEI\r");
  ASSERT_EQ(reader::reader_ausfuehren(), 0);
  EXPECT_TRUE(gezeigt("!!! Uebertragungsfehler !!!  noch einmal ? (J/N) : "));
  // After J the reading starts at block 0 again, but 127 and 115 are not repeated.
  std::vector<int> a{127, 115, 0, 1, 2, 3, 3, 3, 3, 3};
  for (int i : folge(0, 18)) a.push_back(i);
  EXPECT_EQ(fake.anfragen(), a);
  EXPECT_EQ(datei("ZWEI.D56"), erwartet(18, 18));
}

TEST_F(ReaderTest, GivingUpAfterFailuresWritesNoFile) {
  dir.schreiben("PROG.INI", "COM1\r\n");
  fake.fehler_setzen(FakeZ5560::Fehler::FALSCHE_SUMME, 7);
  // The script has no file name, so a reader that went on to ask for one would run out of keys and
  // throw. Giving up still returns 0.
  tasten.tippen("N");  // not again
  tasten.tippen("J");  // keep the port
  ASSERT_EQ(reader::reader_ausfuehren(), 0);
  EXPECT_TRUE(gezeigt("Fehler : Sender lesen."));
  EXPECT_TRUE(gezeigt("Schnittstelle ist: COM1"));
  EXPECT_EQ(dir.lesen("PROG.INI"), "COM1\r\n");
}

TEST_F(ReaderTest, AMemoryCountOutsideTheFourIsRefused) {
  dir.schreiben("PROG.INI", "COM1\r\n");
  // 20 is none of 15, 18, 30 and 99, so the reader stops after 127 and 115 without asking for a
  // block.
  fake.speicher_setzen(20);
  tasten.tippen("J");  // Weiter?
  tasten.tippen("J");  // keep the port
  ASSERT_EQ(reader::reader_ausfuehren(), 0);
  EXPECT_TRUE(gezeigt("20 Speicher."));
  EXPECT_TRUE(gezeigt("Fehler im Speicher ! (kein Lesen m\xC3\xB6glich)"));
  EXPECT_TRUE(gezeigt("Fehler : Sender lesen."));
  EXPECT_EQ(fake.anfragen(), (std::vector<int>{127, 115}));
  // Both keys were taken, so the two questions really came.
  EXPECT_TRUE(tasten.tasten.empty());
}

// A dead line and a line that only chatters both end, within the attempts'
// time, in the box that names the port; choosing another one there writes
// PROG.INI for the next start and ends without a dump.
TEST_F(ReaderTest, ADeadOrNoisyLineEndsInTheReadErrorBox) {
  for (auto art : {FakeZ5560::Fehler::STUMM, FakeZ5560::Fehler::NUR_MUELL}) {
    reader::reader_zuruecksetzen();
    bild.bilder.clear();
    fake.fehler_setzen(art);
    // Written anew in each pass, because the pass before left COM4 in it.
    dir.schreiben("PROG.INI", "COM1\r\n");
    tasten.tippen("N");   // change the port
    tasten.tippen("4J");  // COM4, right
    ASSERT_EQ(reader::reader_ausfuehren(), 0);
    EXPECT_FALSE(gezeigt("Version:"));
    EXPECT_TRUE(gezeigt("Fehler : Sender lesen."));
    EXPECT_TRUE(gezeigt("Schnittstelle ist: COM1"));
    EXPECT_TRUE(gezeigt("Sie haben die serielle Schnittstelle COM4 gewaehlt."));
    EXPECT_EQ(dir.lesen("PROG.INI"), "COM4\r\n");
    // One fake serves both passes, so the check asks for a multiple of ten and not for a fixed
    // total.
    EXPECT_EQ(fake.anfragen().size() % 10, 0u);  // five attempts at 127 and at 115
  }
}

TEST_F(ReaderTest, APortWithoutDeviceFailsAtOnceAndSaysWhy) {
  ::setenv("Z7700_COM3", "/nonexistent/tty", 1);
  dir.schreiben("PROG.INI", "COM3");
  // One key is enough: the error box comes without a question about another attempt. PROG.INI has
  // no line end here and is still accepted.
  tasten.tippen("J");
  ASSERT_EQ(reader::reader_ausfuehren(), 0);
  EXPECT_TRUE(gezeigt("Schnittstelle ist: COM3"));
  EXPECT_NE(reader::Port_fehler.find("/nonexistent/tty"), std::string::npos);
  EXPECT_TRUE(fake.anfragen().empty());
}

TEST(ProgIni, FirstLineAndPortNames) {
  struct Fall {
    std::string inhalt;
    int nummer;
  };
  for (const Fall& f : {Fall{"COM1\r\n", 1}, Fall{"COM4", 4}, Fall{"COM2\r\nCOM1\r\n", 2}, Fall{"COM3\n", 3},
                        Fall{"com1\r\n", 0}, Fall{"COM1 \r\n", 0}, Fall{"", 0}, Fall{"\r\nCOM1", 0},
                        Fall{"COM5", 0}, Fall{" COM1", 0}, Fall{std::string("COM1\0", 5), 0}}) {
    // The name must match exactly: lower case, a blank before or after it, or an empty first line
    // gives 0. The last case passes its length of 5 so that the zero byte stays in the string;
    // without it the text would be plain COM1 and give 1.
    SCOPED_TRACE(f.inhalt);
    EXPECT_EQ(reader::port_nummer(reader::prog_ini_zeile(f.inhalt)), f.nummer);
  }
  // A first line of 400 characters is cut to 255.
  EXPECT_EQ(reader::prog_ini_zeile(std::string(400, 'A')).size(), 255u);
}

TEST_F(ReaderTest, ABadProgIniIsReportedAndThePortChosenAnew) {
  struct Fall {
    const char* inhalt;  // nullptr: no file
    const char* meldung;
  };
  int nr = 0;
  for (Fall f : {Fall{nullptr, " !!! Datei PROG.INI nicht vorhanden !!!  weiter ( J ) : "},
                 Fall{"com1\r\n", " !!! Fehler in Datei PROG.INI !!!  weiter ( J ) : "},
                 Fall{"", " !!! Fehler in Datei PROG.INI !!!  weiter ( J ) : "}}) {
    SCOPED_TRACE(f.meldung);
    reader::reader_zuruecksetzen();
    bild.bilder.clear();
    if (f.inhalt) dir.schreiben("PROG.INI", f.inhalt);
    tasten.tippen("\r");     // weiter
    tasten.tippen("9x2");    // not in the list twice, then COM2
    tasten.tippen("N");      // not right
    tasten.tippen("3\r");    // COM3, right (Enter)
    // A new name per pass, NEU1 to NEU3, avoids the question about overwriting, for which the
    // script has no key.
    std::string name = "NEU" + std::to_string(++nr);
    tasten.tippen(name + "\r");  // the read then runs on COM3
    ASSERT_EQ(reader::reader_ausfuehren(), 0);
    EXPECT_TRUE(gezeigt(f.meldung));
    EXPECT_TRUE(gezeigt("Sie haben die serielle Schnittstelle COM2 gewaehlt."));
    EXPECT_TRUE(gezeigt("Bitte w\xC3\xA4hlen: "));
    EXPECT_EQ(dir.lesen("PROG.INI"), "COM3\r\n");
    EXPECT_EQ(reader::Port_name, "COM3");
    EXPECT_EQ(reader::Port_basis, 0x3E8);
    EXPECT_TRUE(dir.gibt_es(name + ".D56"));
    dir.schreiben("PROG.INI", "");
    // The run has written COM3 into PROG.INI; a pass that tests the absent file must not find it.
    std::remove(dir.datei("PROG.INI").c_str());
  }
}

TEST_F(ReaderTest, FileNameEntryTakesOnlyNameCharacters) {
  dir.schreiben("PROG.INI", "COM1\r\n");
  // Enter on an empty entry asks again; '.', ':' and '\' are refused; a
  // ninth character is ignored; Backspace takes one back.
  tasten.tippen("\r\b.a:b\\cdeX\bfghij\r");
  ASSERT_EQ(reader::reader_ausfuehren(), 0);
  // Taken in turn: a, b, c, d, e, X, X removed, f, g, h. The name then has eight characters, so i
  // and j are ignored.
  EXPECT_TRUE(dir.gibt_es("abcdefgh.D56"));
  EXPECT_TRUE(gezeigt("Name der Datei ? abcdefgh.D56"));
  // A shorter entry is padded to eight columns on the screen, here five letters and three blanks
  // before the extension.
  EXPECT_TRUE(gezeigt("Name der Datei ? abcde   .D56"));
}

TEST_F(ReaderTest, AnExistingDumpIsReplacedOnlyAfterYes) {
  dir.schreiben("PROG.INI", "COM1\r\n");
  dir.schreiben("ALT.D56", "old dump");
  // N leads back to the name question, so the whole name has to be typed again. J and N take
  // effect without Enter.
  tasten.tippen("ALT\rN");   // no: asked again
  tasten.tippen("ALT\rJ");   // yes: replaced
  ASSERT_EQ(reader::reader_ausfuehren(), 0);
  EXPECT_TRUE(gezeigt("!! ALT.D56 schon vorhanden !! ueberschreiben ? (J/N) : "));
  EXPECT_EQ(datei("ALT.D56"), erwartet(18, 18));

  reader::reader_zuruecksetzen();
  // The run above replaced the file, so the old text is put back to show that N leaves it alone.
  dir.schreiben("ALT.D56", "old dump");
  tasten.tippen("ALT\rN");
  tasten.tippen("NEU\r");
  ASSERT_EQ(reader::reader_ausfuehren(), 0);
  EXPECT_EQ(dir.lesen("ALT.D56"), "old dump");
  EXPECT_EQ(datei("NEU.D56"), erwartet(18, 18));
}

TEST_F(ReaderTest, AFailedWriteLeavesTheOlderDumpWhole) {
  dir.schreiben("PROG.INI", "COM1\r\n");
  dir.schreiben("ALT.D56", "old dump");
  tasten.tippen("ALT\rJ");
  tasten.tippen("J");  // the message
  // Files may not grow beyond 4 KiB for the moment: the 4864-byte dump
  // cannot be written.
  auto alt_signal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit alt{};
  ::getrlimit(RLIMIT_FSIZE, &alt);
  rlimit neu = alt;
  // Only the soft limit is lowered; the hard limit stays, so the old value can be set again
  // without special rights. Going over the limit raises SIGXFSZ, which by default ends the
  // process; with the signal ignored, the write fails with an error instead.
  neu.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &neu);
  int code = reader::reader_ausfuehren();
  ::setrlimit(RLIMIT_FSIZE, &alt);
  // Limit and signal are restored before the checks, so that a failing check cannot leave later
  // tests with the small limit.
  std::signal(SIGXFSZ, alt_signal);
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(gezeigt("!!! Datei ALT.D56 nicht geschrieben !!! ( J ) : "));
  EXPECT_FALSE(reader::Dump_fehler.empty());
  EXPECT_EQ(dir.lesen("ALT.D56"), "old dump");
}

TEST_F(ReaderTest, BoxesAndTonesAreThePCs) {
  dir.schreiben("PROG.INI", "COM1\r\n");
  fake.speicher_setzen(20);
  tasten.tippen("JJ");
  ASSERT_EQ(reader::reader_ausfuehren(), 0);
  // The read-error box (10, 10, 40, 12) as the second question found it.
  ASSERT_GE(tasten.bilder.size(), 2u);
  // The second J was taken in the read-error box, so entry 1 shows it. This local bild hides the
  // fixture's recorder of the same name.
  std::string bild = tasten.bilder[1];
  std::vector<std::string> zeilen;
  size_t a = 0;
  for (size_t e; (e = bild.find('\n', a)) != std::string::npos; a = e + 1) zeilen.push_back(bild.substr(a, e - a));
  // The last row has no line break after it, so the loop leaves it over; 24 breaks give 25 rows.
  zeilen.push_back(bild.substr(a));
  ASSERT_EQ(zeilen.size(), 25u);
  EXPECT_EQ(zeilen[9].find("\xE2\x95\x94"), 9u);  // top left at column 10 (one byte each before it)
  EXPECT_NE(zeilen[10].find("Fehler : Sender lesen."), std::string::npos);
  // The box starts on row 10 and is 12 rows high, so it ends on row 10 + 12 - 1 = 21, which is
  // index 20.
  EXPECT_NE(zeilen[20].find("\xE2\x95\x9A"), std::string::npos);  // bottom left on row 21
  // Error tone: nine falling tones, 440 Hz, then silence.
  std::vector<int> fehlerton{1046, 987, 880, 784, 698, 659, 587, 523, 494, 440, 0};
  // Searches for the tones as one unbroken run; other tones may come before or after it.
  auto it = std::search(ton.toene.begin(), ton.toene.end(), fehlerton.begin(), fehlerton.end());
  EXPECT_NE(it, ton.toene.end());
  EXPECT_NE(std::find(ton.toene.begin(), ton.toene.end(), 880), ton.toene.end());
}

}  // namespace
