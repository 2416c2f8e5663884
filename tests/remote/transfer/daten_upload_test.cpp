// Uploads of base types, synthesizer tables and language sets (command 8)
// against the fake transmitter, from files in a temporary directory.
#include "remote/transfer/daten_upload.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <thread>

#include "platform/dos_files.h"
#include "remote/transfer/modell_transfer.h"
#include "shared/tables.h"
#include "support/temp_dir.h"
#include "tests/remote/link/link_fixture.h"
#include "tests/remote/link/skript_port.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Byte i is i * schritt + 11 modulo 256, so muster(300, 20) starts 20, 18, 25. The first byte is
// set apart because a base type file carries its version there. With n = 0 the result stays empty
// and b[0] is not touched.
Bytes muster(size_t n, uint8_t erstes, uint8_t schritt = 7) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i * schritt + 11);
  if (n) b[0] = erstes;
  return b;
}

// Half open: teil(b, 1, 5000) gives the 4999 bytes b[1] to b[4999].
Bytes teil(const Bytes& b, size_t von, size_t bis) {
  return Bytes(b.begin() + static_cast<long>(von), b.begin() + static_cast<long>(bis));
}

// `a` is taken by value, so the caller's bytes stay as they are and calls can be nested.
Bytes und(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A keyboard on which a key is pressed just before the upload's poll number
// `n` (counted from 1) looks.
struct AbfrageTastatur : dos::Tastatur {
  // Keyed by poll number, so a test can tie a key press to a certain data byte. The count runs on
  // over several uploads until a test sets it back.
  std::map<int, uint16_t> tasten;
  int abfragen = 0;
  std::optional<uint16_t> wartend;
  // A key that has come stays waiting over later polls until it is fetched or flushed, as in a
  // real keyboard buffer.
  bool taste_da() override {
    ++abfragen;
    auto it = tasten.find(abfragen);
    if (it != tasten.end()) wartend = it->second;
    return wartend.has_value();
  }
  // With nothing waiting this yields Esc instead of blocking, so a fetch without a poll before it
  // shows up as an abort.
  uint16_t taste_holen() override {
    uint16_t t = wartend.value_or(dos::TASTE_ESC);
    wartend.reset();
    return t;
  }
  void leeren() override { wartend.reset(); }
  uint8_t shift_status() override { return 0; }
};

class Upload : public MitFake {
 protected:
  void SetUp() override {
    MitFake::SetUp();
    // Version 21 accepts the base type files starting with 20 or 21 that most tests write; a test
    // of the version rule sets its own value.
    Version = 21;
    // Pauses are only recorded, which keeps the tests fast and lets them check where a pause falls
    // among the boxes.
    link_anzeige().warten = [this](int16_t h) { anzeige.ereignisse.push_back("warten " + std::to_string(h)); };
  }
  void TearDown() override {
    // The keyboard is a local object of the test body and is gone by now, so the pointer has to go
    // before the base class shuts down.
    dos::tastatur_setzen(nullptr);
    MitFake::TearDown();
  }
  // Writes the file and points Filename at it.
  void datei(const std::string& name, const Bytes& inhalt) {
    dir.schreiben(name, inhalt);
    dateiname(name);
  }
  void dateiname(const std::string& name) {
    // The path is built on the current directory, so it reaches the written file only while that
    // is the temporary one.
    std::string pfad = dos::aktuelles_verzeichnis() + "\\" + name;
    std::snprintf(Filename, sizeof Filename, "%s", pfad.c_str());
  }
  // " %-40s" with the file's name (the test's paths fit the box).
  std::string dateizeile() const {
    // One blank plus 40 columns make 41. Resizing only pads; a longer path is left uncut.
    std::string z = " " + std::string(Filename);
    if (z.size() < 41) z.resize(41, ' ');
    return z;
  }
  // The colon belongs to the prefix, so type 2 cannot match a type such as 20. The events come
  // back in the order in which they were shown.
  std::vector<std::string> boxen(int typ) const {
    std::vector<std::string> v;
    for (const auto& e : anzeige.ereignisse)
      if (e.rfind("meldung " + std::to_string(typ) + ":", 0) == 0) v.push_back(e);
    return v;
  }

  TempDir dir;
};

// The end address in the header is the start plus the number of bytes sent, one past the last byte
// written: 5000 bytes less the version byte are 4999, or 0x1387.
TEST_F(Upload, BaseTypesGoToAddress0WithoutTheirVersionByteAndTheHandshakeFollows) {
  Bytes mod = muster(5000, 20);
  datei("deutsch.mod", mod);
  ASSERT_EQ(basistypen_senden(), 0);
  // Start 0x0000, end 4999, then bytes 2 .. 5000 of the file, then 7 and 6.
  EXPECT_EQ(neu_empfangen(), und(und({PC_SPEICHER_SCHREIBEN, 0x00, 0x00, 0x13, 0x87}, teil(mod, 1, 5000)),
                                 {PC_VERBINDUNG, PC_ACK}));
  auto s = fake.speicherschreiben();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].anfang, 0x0000);
  EXPECT_EQ(s[0].ende, 4999);
  EXPECT_EQ(s[0].daten, teil(mod, 1, 5000));

  ASSERT_GE(anzeige.ereignisse.size(), 2u);
  EXPECT_EQ(anzeige.ereignisse[0], "warten 10");
  auto fortschritt = boxen(2);
  ASSERT_EQ(fortschritt.size(), 1u + 49u) << "the box, then after every 100th byte";
  // The octal escape ends after three digits, so the b behind it stays a letter; a hexadecimal
  // escape would take it in as another digit.
  EXPECT_EQ(fortschritt[0], "meldung 2: Basistypen werden an Z7700 \201bertragen |" + dateizeile() +
                                "| 0     Bytes von 4999 gesendet ");
  // The cut at the last bar leaves only the progress line, as the path before it differs from run
  // to run.
  EXPECT_EQ(fortschritt[1].substr(fortschritt[1].rfind('|')), "| 100   Bytes von 4999 gesendet ");
  EXPECT_EQ(fortschritt.back().substr(fortschritt.back().rfind('|')), "| 4900  Bytes von 4999 gesendet ");
  EXPECT_EQ(anzeige.ereignisse.back(), "schliessen");
  EXPECT_TRUE(boxen(3).empty());
}

// The outcome follows the tens of the two versions: 29 goes to 20, while 20 to 10, 10 to 20 and 20
// to 30 give -2. That value differs from the -1 of the other failures, so a caller can tell that
// no box was shown.
TEST_F(Upload, ABaseTypeFileOfAnotherMajorVersionSendsNothing) {
  struct Fall {
    uint8_t datei_version;
    int8_t version;
    int16_t ergebnis;
  };
  for (const Fall& f : {Fall{20, 10, -2}, Fall{10, 20, -2}, Fall{20, 30, -2}, Fall{29, 20, 0}}) {
    SCOPED_TRACE(std::to_string(f.datei_version) + " to " + std::to_string(f.version));
    datei("b.mod", muster(300, f.datei_version));
    Version = f.version;
    anzeige.ereignisse.clear();
    EXPECT_EQ(basistypen_senden(), f.ergebnis);
    if (f.ergebnis == -2) {
      EXPECT_TRUE(neu_empfangen().empty());
      EXPECT_TRUE(anzeige.ereignisse.empty()) << "the callers report it";
    }
  }
  // The fake keeps its writes over the whole loop, so one entry means that only the pair 29 and 20
  // got through.
  EXPECT_EQ(fake.speicherschreiben().size(), 1u);
}

// 3000 bytes less the last one are 2999, or 0x0BB7, which puts the end address at 0x7000 + 0x0BB7
// = 0x7BB7.
TEST_F(Upload, ALanguageSetGoesTo0x7000WithoutItsLastByte) {
  Bytes spr = muster(3000, 0x41, 5);
  datei("EUROPA2.SPR", spr);
  ASSERT_EQ(sprachen_senden(), 0);
  EXPECT_EQ(neu_empfangen(), und({PC_SPEICHER_SCHREIBEN, 0x70, 0x00, 0x7B, 0xB7}, teil(spr, 0, 2999)));
  auto s = fake.speicherschreiben();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].anfang, 0x7000);
  EXPECT_EQ(s[0].daten, teil(spr, 0, 2999));
  // The box, then before bytes 0, 1000 and 2000.
  std::vector<std::string> zeilen;
  for (const auto& b : boxen(2)) zeilen.push_back(b.substr(b.rfind('|') + 1));
  // Unlike the other two kinds, the count is right-aligned and shown before a byte goes out. Byte
  // 0 therefore repeats the line of the opening box.
  EXPECT_EQ(zeilen, (std::vector<std::string>{"     0 Bytes von 2999 gesendet ", "     0 Bytes von 2999 gesendet ",
                                              "  1000 Bytes von 2999 gesendet ", "  2000 Bytes von 2999 gesendet "}));
  EXPECT_EQ(boxen(2)[0].rfind("meldung 2: Sprachen werden an Z7700 \201bertragen |" + dateizeile() + "|", 0), 0u);
}

// Nothing is left off here, so all 1024 bytes count: 0x5800 + 0x0400 = 0x5C00. The progress box is
// renewed at 100, 200 and so on to 1000, ten times.
TEST_F(Upload, ASynthesizerTableGoesTo0x5800InFull) {
  Bytes syn = muster(1024, 0x99, 3);
  datei("DEU__001.SYN", syn);
  ASSERT_EQ(synthesizertabellen_senden(), 0);
  EXPECT_EQ(neu_empfangen(), und({PC_SPEICHER_SCHREIBEN, 0x58, 0x00, 0x5C, 0x00}, syn));
  auto s = fake.speicherschreiben();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].ende, 0x5C00);
  EXPECT_EQ(s[0].daten, syn);
  EXPECT_EQ(boxen(2).size(), 1u + 10u);
  EXPECT_EQ(boxen(2)[0], "meldung 2: Synthesizertabellen werden an Z7700 \201bertragen |" + dateizeile() +
                            "| 0     Bytes von 1024 gesendet ");
}

TEST_F(Upload, AWrongFinalSumIsShownAndIsAFailureForEveryKind) {
  fake.falsche_summe(true);
  struct Fall {
    const char* name;
    // A pointer to the upload function lets one loop run the same checks on all three kinds.
    int16_t (*senden)();
    bool handshake;
  };
  for (const Fall& f : {Fall{"b.mod", basistypen_senden, true}, Fall{"s.syn", synthesizertabellen_senden, false},
                        Fall{"l.spr", sprachen_senden, false}}) {
    SCOPED_TRACE(f.name);
    // The first byte 21 fits Version, so the base types get past the version check and reach the
    // sum.
    datei(f.name, muster(250, 21));
    anzeige.ereignisse.clear();
    EXPECT_EQ(f.senden(), -1);
    Bytes gesendet = neu_empfangen();
    // Guards the index size() - 2 below, which would wrap around on a shorter vector.
    ASSERT_GE(gesendet.size(), 2u);
    // The base types still take the handshake: their data went in full.
    EXPECT_EQ(gesendet[gesendet.size() - 2] == PC_VERBINDUNG && gesendet.back() == PC_ACK, f.handshake);
    EXPECT_EQ(boxen(3), std::vector<std::string>{"meldung 3: Falsche Checksumme empfangen !! ||"});
    EXPECT_EQ(anzeige.anzahl("taste"), 1);
    EXPECT_EQ(anzeige.ereignisse.back(), "schliessen");
  }
}

TEST_F(Upload, AnAbortKeyEndsTheUploadAfterTheCurrentBytesAnswerAndEnterDoesNot) {
  AbfrageTastatur tasten;
  dos::tastatur_setzen(&tasten);
  // The sleep at the end of each pass below has to outlast this pause; otherwise the next upload's
  // command could be taken as data of the cut-off write.
  fake.ruhezeit_setzen(50);
  Bytes syn = muster(600, 1);
  datei("s.syn", syn);

  // Neither Enter nor the space bar is an abort key, so all 600 bytes follow the command and its
  // four address bytes.
  tasten.tasten = {{10, dos::TASTE_ENTER}, {20, dos::TASTE_LEER}};
  ASSERT_EQ(synthesizertabellen_senden(), 0);
  EXPECT_EQ(neu_empfangen().size(), 5u + 600u);

  for (uint16_t taste : {dos::TASTE_ESC, dos::TASTE_F1, dos::TASTE_F6}) {
    SCOPED_TRACE(taste);
    // The full upload before has already advanced the count; without the reset poll 250 would
    // never come again.
    tasten.abfragen = 0;
    tasten.tasten = {{250, taste}};
    anzeige.ereignisse.clear();
    // The upload polls once per data byte, so poll 250 falls on byte 250. The header still
    // announces the full 600 bytes (0x5800 + 0x0258 = 0x5A58), and an abort shows no error box.
    EXPECT_EQ(synthesizertabellen_senden(), -1);
    // Byte 250 was answered and the key seen: nothing further is sent.
    EXPECT_EQ(neu_empfangen(), und({PC_SPEICHER_SCHREIBEN, 0x58, 0x00, 0x5A, 0x58}, teil(syn, 0, 250)));
    EXPECT_EQ(anzeige.ereignisse.back(), "schliessen");
    EXPECT_TRUE(boxen(3).empty());
    // The fake gives up the cut-off write after its pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
  }
}

// The message counts answered bytes, not written ones: after 1 + 4 + 300 answers one more byte has
// gone out, yet it reports 300. With all 499 answered, the silence falls on the handshake behind
// the data.
TEST_F(Upload, SilenceIsATimeOutWithItsOwnMessage) {
  struct Fall {
    int antworten;  // answers before the fake falls silent
    const char* zeile;
  };
  for (const Fall& f : {Fall{0, " 0 von 499 Bytes gesendet "}, Fall{3, " 0 von 499 Bytes gesendet "},
                        Fall{1 + 4 + 300, " 300 von 499 Bytes gesendet "},
                        Fall{1 + 4 + 499, " 499 von 499 Bytes gesendet "}}) {
    SCOPED_TRACE(f.antworten);
    datei("b.mod", muster(500, 20));
    fake.stumm_nach(f.antworten);
    anzeige.ereignisse.clear();
    EXPECT_EQ(basistypen_senden(), -1);
    EXPECT_EQ(boxen(3), std::vector<std::string>{"meldung 3: Keine Antwort von der Z7700 !! |" + std::string(f.zeile) + "|"});
    EXPECT_EQ(anzeige.ereignisse.back(), "schliessen");
    // The fake must speak again and the bytes of this case must be collected before the next case
    // starts.
    fake.stumm(false);
    neu_empfangen();
  }
}

// One byte is too little for base types and language sets, because each drops one byte. The three
// oversized files all lead to the end address 0x10000, the first that 16 bits cannot hold: 0x5800
// + 0xA800 for the tables, and one byte more in the file for the kinds that drop one.
TEST_F(Upload, AFileThatCannotBeSentSendsNothing) {
  struct Fall {
    const char* name;
    size_t laenge;  // SIZE_MAX: no file
    int16_t (*senden)();
    const char* text;
  };
  const char* leer = "meldung 3: Datei enth\204lt keine Daten !! |";
  const char* gross = "meldung 3: Datei ist zu gross f\201r den Speicher der Z7700 !! |";
  for (const Fall& f : {Fall{"fehlt.mod", SIZE_MAX, basistypen_senden, "meldung 3: falscher Filename |"},
                        Fall{"fehlt.syn", SIZE_MAX, synthesizertabellen_senden, "meldung 3: falscher Filename |"},
                        Fall{"leer.mod", 0, basistypen_senden, leer}, Fall{"eins.mod", 1, basistypen_senden, leer},
                        Fall{"leer.syn", 0, synthesizertabellen_senden, leer}, Fall{"leer.spr", 0, sprachen_senden, leer},
                        Fall{"eins.spr", 1, sprachen_senden, leer},
                        Fall{"riesig.syn", 0x10000 - 0x5800, synthesizertabellen_senden, gross},
                        Fall{"riesig.spr", 0x10000 - 0x7000 + 1, sprachen_senden, gross},
                        Fall{"riesig.mod", 0x10000 + 1, basistypen_senden, gross}}) {
    SCOPED_TRACE(f.name);
    // Only Filename is set in this case, so the upload looks for a file that was not written.
    if (f.laenge == SIZE_MAX)
      dateiname(f.name);
    else
      datei(f.name, muster(f.laenge, 20));
    anzeige.ereignisse.clear();
    EXPECT_EQ(f.senden(), -1);
    EXPECT_TRUE(neu_empfangen().empty());
    ASSERT_EQ(boxen(3).size(), 1u);
    EXPECT_EQ(boxen(3)[0], f.text + dateizeile() + "|");
    EXPECT_EQ(anzeige.anzahl("taste"), 1);
  }
  EXPECT_TRUE(fake.speicherschreiben().empty());
}

TEST_F(Upload, WithoutALinkNothingIsSentOrShown) {
  offline = 1;
  // The version fits, so the missing link alone is the reason for the -1.
  datei("b.mod", muster(100, 21));
  for (auto senden : {basistypen_senden, synthesizertabellen_senden, sprachen_senden}) EXPECT_EQ(senden(), -1);
  EXPECT_TRUE(neu_empfangen().empty());
  EXPECT_TRUE(anzeige.ereignisse.empty());
}

TEST_F(Upload, AVersion20TransmitterTakesItsFilesFromTheVer20Tree) {
  // The paths as the commissioning forms them: the base directory and the
  // country's and language set's file names; the tree's case differs.
  dir.verzeichnis("ver20");
  dir.verzeichnis("ver20/Daten");
  dir.verzeichnis("daten");
  // Different steps give the three files different contents, so a mix-up would show in the data.
  Bytes mod = muster(400, 20, 3), syn = muster(300, 5, 9), spr = muster(200, 8, 13);
  dir.schreiben("ver20/Daten/DEUTSCH.MOD", mod);
  dir.schreiben("ver20/Daten/deu__001.syn", syn);
  dir.schreiben("ver20/Daten/europa1.spr", spr);
  // A decoy outside the version 20 tree: sent by mistake, it would give 49 bytes instead of 399.
  dir.schreiben("daten/deutsch.mod", muster(50, 20));
  // Both have to be set before the base directory is formed, since the version decides on the
  // VER20 part.
  Z7700.version = 20;
  Version = 20;
  basisverzeichnis_bilden();
  ASSERT_EQ(Basisverzeichnis, dos::aktuelles_verzeichnis() + "\\VER20");
  const laenderdaten_typ& land = Laenderdaten[0];
  using Senden = int16_t (*)();
  // The base directory ends without a backslash and the two parts are joined directly, so the
  // paths in the tables have to begin with one.
  for (auto [pfad, senden] : {std::pair<std::string, Senden>{land.defaultmodelle, basistypen_senden},
                              std::pair<std::string, Senden>{land.synthitabellen, synthesizertabellen_senden},
                              std::pair<std::string, Senden>{Sprachfile[land.sprachindex].filename, sprachen_senden}}) {
    std::snprintf(Filename, sizeof Filename, "%s%s", Basisverzeichnis.c_str(), pfad.c_str());
    EXPECT_EQ(senden(), 0) << Filename;
  }
  auto s = fake.speicherschreiben();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].daten, teil(mod, 1, mod.size()));
  EXPECT_EQ(s[1].anfang, ADR_SYNTHITABELLE);
  EXPECT_EQ(s[1].daten, syn);
  EXPECT_EQ(s[2].anfang, ADR_SPRACHEN);
  EXPECT_EQ(s[2].daten, teil(spr, 0, spr.size() - 1));
}

// The kinds of writes on a scripted line: the command paced, the header
// directly, the data raw after an empty transmit register.
TEST(UploadSkript, TheCommandIsPacedTheHeaderDirectAndTheDataRaw) {
  // A destructor does the cleanup because a failed ASSERT leaves the test early; the global link
  // state must not reach the next test.
  struct Aufraeumen {
    ~Aufraeumen() {
      link_zuruecksetzen();
      link_anzeige_setzen({});
      dos::seriell_setzen(nullptr);
    }
  } aufraeumen;
  TempDir dir;
  SkriptPort port;
  dos::seriell_setzen(&port);
  com = 0x3F8;
  offline = 0;
  LinkAnzeige still;
  still.warten = [](int16_t) {};
  still.meldung_zeigen = [](const char*, const char*, const char*, int) {};
  still.meldung_schliessen = [] {};
  link_anzeige_setzen(still);
  dir.schreiben("s.syn", Bytes{1, 2, 3});
  std::snprintf(Filename, sizeof Filename, "%s\\s.syn", dos::aktuelles_verzeichnis().c_str());
  // 6 to the command and the header, the running sum to each data byte.
  uint8_t summe = 0;
  // The byte just sent is already in `gesendet`, so sizes 1 to 5 are the command and the header.
  // The data bytes 1, 2, 3 are then answered with 1, 3 and 6.
  port.bei_senden = [&](uint8_t b) {
    if (port.gesendet.size() <= 5) {
      port.kommt(6);
    } else {
      summe = static_cast<uint8_t>(summe + b);
      port.kommt(summe);
    }
  };
  ASSERT_EQ(synthesizertabellen_senden(), 0);
  EXPECT_EQ(port.gesendet, (Bytes{PC_SPEICHER_SCHREIBEN, 0x58, 0x00, 0x58, 0x03, 1, 2, 3}));
  // One letter per byte sent: P for the command, four D for the two addresses, three R for the
  // data.
  EXPECT_EQ(port.arten, "PDDDDRRR");
}

}  // namespace
