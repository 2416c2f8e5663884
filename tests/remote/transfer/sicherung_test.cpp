// RAM dumps and their restore, the full backup and its restore, against the
// fake transmitter; the file names are typed into the real file-name dialog
// on a headless screen.
#include "remote/transfer/sicherung.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>

#include "platform/dos_files.h"
#include "platform/screen_test_support.h"
#include "platform/textscreen.h"
#include "remote/screens/screens.h"
#include "remote/transfer/modell_transfer.h"
#include "support/temp_dir.h"
#include "tests/remote/link/link_fixture.h"
#include "tests/remote/link/skript_port.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The first operand is taken by value, so nested calls assemble an expected byte sequence from
// left to right and leave the callers' vectors as they were.
Bytes und(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Byte i is i * schritt + 1 modulo 256: with step 7 the bytes run 1, 8, 15 and go from 253 at
// index 36 to 4 at index 37. An odd step repeats only after 256 bytes, so a lost or shifted byte
// shows up in a comparison.
Bytes muster(size_t n, uint8_t schritt = 7) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i * schritt + 1);
  return b;
}

// The sum wraps at one byte, as the checksum after a model does; the image 20, 7, 9 gives 36.
uint8_t summe(const Bytes& b) {
  uint8_t s = 0;
  for (uint8_t x : b) s = static_cast<uint8_t>(s + x);
  return s;
}

Bytes als_bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The directory written when the model memory is emptied.
Bytes leeres_verzeichnis() {
  // The count stays 0 from the initialisation; only the program numbers, the end and the entries
  // get values other than zero. The restore tests expect these bytes right after command 12.
  ramdisk_typ r{};
  std::memset(r.prognr, 0xFF, sizeof r.prognr);
  r.ende = be16u(0x0400);
  for (auto& e : r.entry) e = be16u(0x0400);
  return bytes_von(&r, sizeof r);
}

// What command 11 sends: 11, then a 6 for the first reply and for each of
// the 504 bytes.
Bytes verzeichnis_lesen() { return und({PC_RAMDISK_LESEN}, Bytes(505, PC_ACK)); }

class Sicherung : public MitFake {
 protected:
  // The two reads at the end fill the globals Z7700 and Ramdisk from the fake. Their traffic and
  // display events are then thrown away, so that a test sees only what it causes itself.
  void SetUp() override {
    MitFake::SetUp();
    dir.verzeichnis("REP");
    dos::uhr_setzen(&uhr);
    dos::textausgabe_setzen(&ausgabe);
    dos::tastatur_setzen(&tasten);
    bildschirme_zuruecksetzen(true);
    maske(0, MASKE_START);
    // The pause is recorded instead of spent, which lets a test count the waits.
    link_anzeige().warten = [this](int16_t h) { anzeige.ereignisse.push_back("warten " + std::to_string(h)); };
    // These must equal the images the fake starts with, 200, 300 and 50 bytes long, because the
    // backup test compares the written file with them.
    bilder = {test::modellbild("ALPHA"), test::modellbild("Bravo 2", 300), test::modellbild("C", 50)};
    ASSERT_EQ(z7700_lesen(), 0);
    ASSERT_EQ(ramdisk_lesen(), 504);
    neu_empfangen();
    anzeige.ereignisse.clear();
  }
  // ausgabe is a member of the fixture, so the global pointer to it is cleared before the object
  // goes away; the screens are reset while it is still installed.
  void TearDown() override {
    bildschirme_zuruecksetzen(true);
    dos::textausgabe_setzen(nullptr);
    MitFake::TearDown();
  }

  // Types a name into the file-name dialog and takes Ok; `ueberschreiben`
  // answers the question for an existing file with Yes.
  void name_eingeben(const std::string& name, bool ueberschreiben = false) {
    // The keys are only queued here and are consumed once the function under test runs its dialog.
    // An empty queue afterwards therefore proves that the dialog ran, and with ueberschreiben that
    // the question was asked too. The extension is not typed; it comes from the function that
    // opens the dialog.
    tasten.text(name);
    tasten.tippen({dos::TASTE_RUNTER, dos::TASTE_RUNTER, dos::TASTE_RUNTER, dos::TASTE_ENTER});
    if (ueberschreiben) tasten.tippen({dos::TASTE_ENTER});
  }
  static std::string rep_pfad(const std::string& name) { return dos::aktuelles_verzeichnis() + "\\REP\\" + name; }
  // The restore functions run no dialog but take their path from the global Filename, so it has to
  // be set before each call.
  void restore_datei(const std::string& name, const Bytes& inhalt) {
    dir.schreiben("REP/" + name, inhalt);
    std::snprintf(Filename, sizeof Filename, "%s", rep_pfad(name).c_str());
  }
  // Makes the fake drop an exchange that the PC left in the middle.
  void neu_anfangen() {
    fake.stumm(true);
    fake.stumm(false);
    // Bytes of the abandoned exchange are discarded, or the next case would count them as its own.
    neu_empfangen();
  }
  Bytes datei(const std::string& name) const { return als_bytes(dir.lesen("REP/" + name)); }
  // A set makes the comparison independent of the directory order, and comparing the whole content
  // also reveals a temporary file left behind.
  std::set<std::string> rep_inhalt() const {
    std::set<std::string> s;
    for (const auto& e : std::filesystem::directory_iterator(dir.datei("REP"))) s.insert(e.path().filename());
    return s;
  }
  // The colon belongs to the prefix, so type 2 does not match a type such as 20. In these tests
  // type 2 carries progress and type 3 errors.
  std::vector<std::string> boxen(int typ) const {
    std::vector<std::string> v;
    for (const auto& e : anzeige.ereignisse)
      if (e.rfind("meldung " + std::to_string(typ) + ":", 0) == 0) v.push_back(e);
    return v;
  }
  // A backup file of the fake's directory and images as they are now.
  Bytes kpl_vom_fake() const {
    // The backup layout is the 504-byte directory followed by the images in index order, with no
    // separators: the lengths in the directory alone tell where a model ends.
    ramdisk_typ r = fake.ramdisk();
    Bytes b = bytes_von(&r, sizeof r);
    for (int i = 0; i < fake.modell_anzahl(); ++i) b = und(b, fake.modell(i));
    return b;
  }

  TempDir dir;
  dos::TestUhr uhr;
  dos::KopfloseAusgabe ausgabe;
  screentest::SkriptTastatur tasten;
  std::vector<Bytes> bilder;
};

// ---- RAM dump and restore ---------------------------------------------------------

TEST_F(Sicherung, APage0DumpHoldsTheBlockTheVersionAndTheDataAndRestoresAllButItsLastByte) {
  Bytes daten = muster(1000);
  fake.ram_seite_setzen(0, daten);
  const Bytes block = bytes_von(&Z7700, sizeof Z7700);
  name_eingeben("seite0");
  ASSERT_EQ(ram_lesen(0, "ram"), 0);
  EXPECT_TRUE(tasten.tasten.empty());
  Bytes abzug = datei("seite0.ram");
  // 248 bytes of parameter block, 1 version byte and 1000 data bytes.
  ASSERT_EQ(abzug.size(), 1249u);
  EXPECT_EQ(abzug, und(und(block, {20}), daten));
  // The command, 6 for the version, the page, 6 and 6 for the count, then
  // the running sum after each data byte, and 6 after the sum.
  Bytes erwartet = {PC_RAM_LESEN, PC_ACK, 0, PC_ACK, PC_ACK};
  uint8_t s = 0;
  // The PC answers each data byte with the sum so far, modulo 256: the data 1, 8, 15 draw the
  // answers 1, 9, 24.
  for (uint8_t b : daten) erwartet.push_back(s = static_cast<uint8_t>(s + b));
  erwartet.push_back(PC_ACK);
  EXPECT_EQ(neu_empfangen(), erwartet);
  auto fortschritt = boxen(2);
  // Progress moves in hundreds, not with every byte, and the last box still says 900 although 1000
  // bytes have arrived.
  ASSERT_EQ(fortschritt.size(), 1u + 10u);
  EXPECT_EQ(fortschritt[0], "meldung 2: Daten werden von Z7700 empfangen |   0     Bytes von 1000  |");
  EXPECT_EQ(fortschritt.back(), "meldung 2: Daten werden von Z7700 empfangen |   900   Bytes von 1000  |");
  EXPECT_EQ(anzeige.ereignisse.back(), "schliessen");

  // The restore: 21, the version, M = 999 + 256 = 1255, the bytes at file
  // offsets 249 .. 1247, then the file's parameter block with command 3.
  Z7700.kontrast = 99;
  // The contrast changed just above makes the PC's block differ from the one in the file, so the
  // later comparison can tell whether the file's block was taken over.
  anzeige.ereignisse.clear();
  ASSERT_EQ(ram_schreiben(), 0);
  Bytes gesendet = neu_empfangen();
  // The restore leaves out the last data byte of the dump, so 999 of the 1000 bytes go out.
  Bytes daten_gesendet(daten.begin(), daten.end() - 1);
  Bytes kopf = und({PC_RAM_SCHREIBEN, 20, 0x04, 0xE7}, daten_gesendet);
  // Checked before indexing: after the header and the data there must be room for command 3 and
  // the 248 bytes of the block.
  ASSERT_GE(gesendet.size(), kopf.size() + 1 + 248);
  EXPECT_EQ(Bytes(gesendet.begin(), gesendet.begin() + static_cast<long>(kopf.size())), kopf);
  EXPECT_EQ(gesendet[kopf.size()], PC_PARAMETER_SCHREIBEN);
  ASSERT_EQ(fake.ram_schreiben().size(), 1u);
  EXPECT_EQ(fake.ram_schreiben()[0], daten_gesendet);
  Bytes block_gesendet = block;
  // Only the lowest bit of scan_speicher goes out, so a stored 3 would be sent as 1. The PC's copy
  // ends up with the masked value as well, not with the one in the file.
  block_gesendet[offsetof(z7700_typ, scan_speicher)] &= 1;
  ASSERT_EQ(fake.bloecke().size(), 1u);
  EXPECT_EQ(fake.bloecke()[0], block_gesendet);
  EXPECT_EQ(bytes_von(&Z7700, sizeof Z7700), block_gesendet) << "the file's block is the PC's copy now";
  // The octal escape is one byte and ends after three digits, so the b that follows stays a
  // letter; a hex escape would swallow it.
  EXPECT_EQ(boxen(2).front(), "meldung 2: Daten werden an Z7700 \201bertragen |       0 von 999   gesendet |");
  EXPECT_EQ(boxen(2).size(), 1u + 10u);
  EXPECT_TRUE(boxen(3).empty());
}

// With a count of 0 there are no running sums, yet the last 6 still acknowledges the checksum. The
// file then holds block and version only, 249 bytes, which leaves a restore nothing to send.
TEST_F(Sicherung, ADumpOfNoBytesStillExchangesTheSumAndCannotBeRestored) {
  name_eingeben("leer");
  ASSERT_EQ(ram_lesen(1, "ram"), 0);
  EXPECT_EQ(neu_empfangen(), (Bytes{PC_RAM_LESEN, PC_ACK, 1, PC_ACK, PC_ACK, PC_ACK}));
  EXPECT_EQ(datei("leer.ram").size(), 249u);

  const z7700_typ vorher = Z7700;
  std::snprintf(Filename, sizeof Filename, "%s", rep_pfad("leer.ram").c_str());
  anzeige.ereignisse.clear();
  EXPECT_EQ(ram_schreiben(), -1);
  EXPECT_TRUE(neu_empfangen().empty());
  EXPECT_EQ(std::memcmp(&vorher, &Z7700, sizeof Z7700), 0);
  EXPECT_EQ(boxen(3), std::vector<std::string>{
                          "meldung 3: Keine RAM-Sicherung, die gesendet werden kann !! | Datei zu kurz: 249 Bytes |"});
}

// This dump carries no parameter block, so its version is byte 0 of the file and not byte 248 as
// in the other dump.
TEST_F(Sicherung, APage6DumpHasTheVersionAndTheDataOnly) {
  Bytes daten = muster(300, 3);
  fake.ram_seite_setzen(2, daten);
  name_eingeben("seite6");
  ASSERT_EQ(rampage_lesen(2, "ram"), 0);
  EXPECT_EQ(datei("seite6.ram"), und({20}, daten));
  Bytes gesendet = neu_empfangen();
  EXPECT_EQ(Bytes(gesendet.begin(), gesendet.begin() + 5), (Bytes{PC_RAMPAGE_LESEN, PC_ACK, 2, PC_ACK, PC_ACK}));
  // Five bytes open the exchange, 300 running sums answer the data, and one 6 follows the
  // checksum.
  EXPECT_EQ(gesendet.size(), 5u + 300u + 1u);
}

// Cancelling gives -1 from the two dumps but 0 from the full backup, so a 0 from modelle_sichern
// does not prove that a file was written.
TEST_F(Sicherung, CancellingTheDialogSendsNothing) {
  tasten.tippen({dos::TASTE_ESC});
  EXPECT_EQ(ram_lesen(0, "ram"), -1);
  tasten.tippen({dos::TASTE_ESC});
  EXPECT_EQ(rampage_lesen(2, "ram"), -1);
  tasten.tippen({dos::TASTE_ESC});
  EXPECT_EQ(modelle_sichern(), 0);
  EXPECT_TRUE(tasten.tasten.empty());
  EXPECT_TRUE(neu_empfangen().empty());
  EXPECT_TRUE(rep_inhalt().empty());
  EXPECT_TRUE(anzeige.ereignisse.empty());
}

// The user has already agreed to overwrite in each case, and still the old content must survive a
// transfer that breaks off. The directory may hold no partial file afterwards either.
TEST_F(Sicherung, AFailedDumpLeavesTheOldFileWhole) {
  fake.ram_seite_setzen(0, muster(400));
  struct Fall {
    const char* was;
    std::function<void()> fehler;
    bool summenbox;
  };
  // stumm_nach counts the fake's answers. In the second case these are one for the command, one
  // for the version, two for the count and then 150 data bytes.
  std::vector<Fall> faelle = {
      {"wrong sum", [this] { fake.falsche_summe(true); }, true},
      {"silent in the data", [this] { fake.stumm_nach(1 + 1 + 2 + 150); }, false},
      {"silent after the command", [this] { fake.stumm_nach(1); }, false},
  };
  dir.schreiben("REP/alt.ram", "ALT");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    f.fehler();
    anzeige.ereignisse.clear();
    name_eingeben("alt", true);
    EXPECT_EQ(ram_lesen(0, "ram"), -1);
    EXPECT_TRUE(tasten.tasten.empty());
    EXPECT_EQ(dir.lesen("REP/alt.ram"), "ALT");
    EXPECT_EQ(rep_inhalt(), std::set<std::string>{"alt.ram"});
    // Only the checksum failure brings up an error box from the dump; silence ends it with -1
    // alone.
    EXPECT_EQ(boxen(3).size(), f.summenbox ? 1u : 0u);
    if (f.summenbox) {
      EXPECT_EQ(boxen(3)[0], "meldung 3: Falsche Checksumme empfangen !! ||");
    }
    fake.falsche_summe(false);
    neu_anfangen();
  }
}

// The target file is created before the first byte goes out, so a missing directory costs no
// exchange. The dump reports this with -1, the backup with -2.
TEST_F(Sicherung, WithoutTheRepDirectoryNothingIsSentAndTheReasonIsShown) {
  std::filesystem::remove(dir.datei("REP"));
  name_eingeben("x");
  EXPECT_EQ(ram_lesen(0, "ram"), -1);
  name_eingeben("x");
  EXPECT_EQ(modelle_sichern(), -2);
  EXPECT_TRUE(neu_empfangen().empty());
  auto b = boxen(3);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].rfind("meldung 3: Datei kann nicht angelegt werden !! | cannot create a file", 0), 0u) << b[0];
}

// A dump needs at least 251 bytes: block, version, one byte to send and the last byte that is
// dropped. At 250 nothing is left to send. At 65530 there would be 65280 bytes to send, and adding
// 256 gives 65536, one more than the 16-bit count can hold.
TEST_F(Sicherung, ARestoreRefusesAFileThatIsNotADumpBeforeSendingAnything) {
  struct Fall {
    size_t laenge;
    const char* grund;
  };
  const z7700_typ vorher = Z7700;
  for (const Fall& f : {Fall{0, " Datei zu kurz: 0 Bytes "}, Fall{248, " Datei zu kurz: 248 Bytes "},
                        Fall{250, " Datei zu kurz: 250 Bytes "}, Fall{250 + 0xFFFF - 255, " Datei zu gross: 65530 Bytes "}}) {
    SCOPED_TRACE(f.laenge);
    restore_datei("x.ram", muster(f.laenge));
    anzeige.ereignisse.clear();
    EXPECT_EQ(ram_schreiben(), -1);
    EXPECT_EQ(boxen(3), std::vector<std::string>{"meldung 3: Keine RAM-Sicherung, die gesendet werden kann !! |" +
                                                 std::string(f.grund) + "|"});
  }
  std::snprintf(Filename, sizeof Filename, "%s", rep_pfad("fehlt.ram").c_str());
  anzeige.ereignisse.clear();
  EXPECT_EQ(ram_schreiben(), -1);
  ASSERT_EQ(boxen(3).size(), 1u);
  // Only the start is compared, because the rest of the text depends on the path.
  EXPECT_EQ(boxen(3)[0].rfind("meldung 3: falscher Filename | C:", 0), 0u);
  EXPECT_TRUE(neu_empfangen().empty());
  EXPECT_EQ(std::memcmp(&vorher, &Z7700, sizeof Z7700), 0);
}

TEST_F(Sicherung, AFailedRestoreKeepsThePCsBlockAndWritesNoBlock) {
  // This block differs from the PC's own, so taking it over too early would show in the comparison
  // with vorher.
  Bytes datei_block = muster(248, 5);
  Bytes daten = muster(500, 11);
  struct Fall {
    const char* was;
    std::function<void()> fehler;
    const char* box;
    size_t gesendet;  // bytes the fake received
  };
  // The received counts show where each restore stops: 2 is command and version, 5 adds the two
  // count bytes and the first data byte. With 204 answers allowed, the 205th byte, the 201st of
  // the data, is still received but gets no answer.
  std::vector<Fall> faelle = {
      {"version refused", [this] { fake.version_setzen(10); }, "meldung 3: Falsche Softwareversion !! ||", 2},
      {"wrong running sum", [this] { fake.falsche_summe(true); }, "meldung 3: \232bertragungsfehler !! ||", 5},
      {"silent in the data", [this] { fake.stumm_nach(1 + 3 + 200); }, "meldung 3: \232bertragungsfehler !! ||",
       4 + 201},
  };
  const z7700_typ vorher = Z7700;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    restore_datei("r.ram", und(und(datei_block, {20}), daten));
    f.fehler();
    anzeige.ereignisse.clear();
    EXPECT_EQ(ram_schreiben(), -1);
    EXPECT_EQ(boxen(3), std::vector<std::string>{f.box});
    EXPECT_EQ(anzeige.ereignisse.back(), "schliessen");
    EXPECT_EQ(neu_empfangen().size(), f.gesendet);
    EXPECT_EQ(std::memcmp(&vorher, &Z7700, sizeof Z7700), 0);
    fake.version_setzen(20);
    fake.falsche_summe(false);
    neu_anfangen();
  }
  // No failed case may leave a completed RAM write or a parameter block in the fake, since the
  // block goes out only after the data has been accepted.
  EXPECT_TRUE(fake.ram_schreiben().empty());
  EXPECT_TRUE(fake.bloecke().empty());
}

// ---- Full backup and restore ----------------------------------------------------

TEST_F(Sicherung, ABackupRestoresIntoAnotherMemoryByteForByte) {
  const ramdisk_typ original = fake.ramdisk();
  name_eingeben("voll");
  ASSERT_EQ(modelle_sichern(), 0);
  const Bytes kpl = datei("voll.kpl");
  EXPECT_EQ(kpl, und(und(und(bytes_von(&original, sizeof original), bilder[0]), bilder[1]), bilder[2]));
  EXPECT_EQ(kpl.size(), 504u + 200u + 300u + 50u);
  EXPECT_EQ(rep_inhalt(), std::set<std::string>{"voll.kpl"});

  // Another set of models in the transmitter; the restore replaces them.
  fake.modelle_setzen({test::modellbild("X", 80), test::modellbild("Y", 90), test::modellbild("Z", 100),
                       test::modellbild("W", 110)});
  neu_empfangen();
  anzeige.ereignisse.clear();
  std::snprintf(Filename, sizeof Filename, "%s", rep_pfad("voll.kpl").c_str());
  ASSERT_EQ(modelle_zuruecksichern(), 0);
  Bytes erwartet = und({PC_RAMDISK_SCHREIBEN}, leeres_verzeichnis());
  // Each model takes a header of 6 bytes, its image and a checksum. The version travels twice, in
  // the header and as byte 0 of the image, and the checksum covers the image only. The second
  // model, 300 bytes long, has the length bytes 1 and 44 and takes 307 bytes on the line.
  for (uint8_t i = 0; i < 3; ++i) {
    const Bytes& b = bilder[i];
    erwartet = und(erwartet, {PC_MODELL_SCHREIBEN, i, PC_MODELL_SCHREIBEN, b[0], static_cast<uint8_t>(b.size() >> 8),
                              static_cast<uint8_t>(b.size() & 0xFF)});
    erwartet = und(erwartet, b);
    erwartet.push_back(summe(b));
  }
  erwartet = und(erwartet, verzeichnis_lesen());
  EXPECT_EQ(neu_empfangen(), erwartet);
  ASSERT_EQ(fake.modell_anzahl(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(fake.modell(i), bilder[size_t(i)]);
  ramdisk_typ nachher = fake.ramdisk();
  // The emptied directory was sent first, so the fake has rebuilt this one from the models it
  // received; it must match the original in every byte.
  EXPECT_EQ(bytes_von(&nachher, sizeof nachher), bytes_von(&original, sizeof original));
  EXPECT_EQ(std::memcmp(&Ramdisk, &nachher, sizeof nachher), 0) << "the directory was read at the end";
  EXPECT_TRUE(boxen(3).empty());
  auto fortschritt = boxen(2);
  EXPECT_EQ(fortschritt[0], "meldung 2: please wait  ||");
  // The box counts to 299 for the model of 300 bytes, one less than the length in the directory.
  EXPECT_NE(std::find(fortschritt.begin(), fortschritt.end(),
                      "meldung 2:  2. von  3 Modellspeichern wird an Z7700 \201bertragen |"
                      "   0     Bytes von 299   gesendet |"),
            fortschritt.end());
  // Three models were restored, but the pause comes once for the whole run, not once per model.
  EXPECT_EQ(anzeige.anzahl("warten 100"), 1);

  // Backed up again, the restored memory gives the same file.
  name_eingeben("voll", true);
  ASSERT_EQ(modelle_sichern(), 0);
  EXPECT_EQ(datei("voll.kpl"), kpl);
}

// A backup without models is a valid file of 504 bytes. Its restore still writes the empty
// directory and reads it back, and so deletes the three models put in meanwhile.
TEST_F(Sicherung, ABackupOfNoModelsEmptiesTheTransmitterWhenRestored) {
  fake.modelle_setzen({});
  name_eingeben("leer");
  ASSERT_EQ(modelle_sichern(), 0);
  ramdisk_typ r = fake.ramdisk();
  EXPECT_EQ(datei("leer.kpl"), bytes_von(&r, sizeof r));

  fake.modelle_setzen(bilder);
  neu_empfangen();
  std::snprintf(Filename, sizeof Filename, "%s", rep_pfad("leer.kpl").c_str());
  ASSERT_EQ(modelle_zuruecksichern(), 0);
  EXPECT_EQ(neu_empfangen(), und(und({PC_RAMDISK_SCHREIBEN}, leeres_verzeichnis()), verzeichnis_lesen()));
  EXPECT_EQ(fake.modell_anzahl(), 0);
  EXPECT_EQ(Ramdisk.anzahl_speicher, 0);
}

TEST_F(Sicherung, AFailedBackupLeavesTheOldFileWhole) {
  struct Fall {
    const char* was;
    std::function<void()> fehler;
    const char* box;  // nullptr: none of its own
  };
  // Index 1 is the second model. Its image keeps 300 bytes while the directory now claims 299, so
  // the mismatch appears only after the first model has been received intact.
  ramdisk_typ falsche_laenge = fake.ramdisk();
  falsche_laenge.length[1] = be16u(299);
  ramdisk_typ zu_viele = fake.ramdisk();
  zu_viele.anzahl_speicher = 101;
  // The first case lets the 505 answers of the directory read and the 206 of the first model
  // through, then 100 of the second. The faults stay in force until they are undone at the end of
  // the loop body.
  std::vector<Fall> faelle = {
      {"silent in the second model", [this] { fake.stumm_nach(505 + 206 + 100); }, nullptr},
      {"silent in the directory", [this] { fake.stumm_nach(10); }, nullptr},
      {"wrong sum", [this] { fake.falsche_summe(true); }, "meldung 3: Falsche Checksumme empfangen !! ||"},
      {"length not the directory's", [&] { fake.ramdisk_setzen(falsche_laenge); },
       "meldung 3: Modellspeicher 2 passt nicht zum Modellverzeichnis !! | 300 Bytes empfangen, 299 im Verzeichnis |"},
      {"count out of range", [&] { fake.ramdisk_setzen(zu_viele); },
       "meldung 3: Modellverzeichnis der Z7700 ist ung\201ltig !! | 101 Modellspeicher |"},
  };
  const ramdisk_typ richtig = fake.ramdisk();
  dir.schreiben("REP/voll.kpl", "ALT");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    f.fehler();
    anzeige.ereignisse.clear();
    name_eingeben("voll", true);
    EXPECT_EQ(modelle_sichern(), -1);
    EXPECT_TRUE(tasten.tasten.empty());
    EXPECT_EQ(dir.lesen("REP/voll.kpl"), "ALT");
    EXPECT_EQ(rep_inhalt(), std::set<std::string>{"voll.kpl"});
    // Silence brings no error box from the backup itself, whereas a wrong checksum and an
    // implausible directory are each named.
    EXPECT_EQ(boxen(3), f.box ? std::vector<std::string>{f.box} : std::vector<std::string>{});
    fake.falsche_summe(false);
    fake.ramdisk_setzen(richtig);
    neu_anfangen();
  }
}

TEST_F(Sicherung, ARestoreRefusesADamagedBackupBeforeSendingAnything) {
  const Bytes gut = kpl_vom_fake();
  // The count is a signed byte in the directory: -1 is stored as 0xFF and must be reported as -1,
  // not as 255.
  auto mit_anzahl = [&](int8_t n) {
    Bytes b = gut;
    b[offsetof(ramdisk_typ, anzahl_speicher)] = static_cast<uint8_t>(n);
    return b;
  };
  Bytes laenge_0 = gut;
  // Lengths take two bytes each, so offsets 2 and 3 belong to the second model.
  laenge_0[offsetof(ramdisk_typ, length) + 2] = 0;
  laenge_0[offsetof(ramdisk_typ, length) + 3] = 0;
  struct Fall {
    Bytes inhalt;
    const char* grund;
  };
  // The directory fixes the file size exactly: 504 + 200 + 300 + 50 = 1054 bytes. One byte fewer
  // ends inside the third model and one more is a remainder; with the count lowered to 2, the 50
  // bytes of the third image are left over.
  std::vector<Fall> faelle = {
      {Bytes(gut.begin(), gut.begin() + 503), "Datei zu kurz: 503 Bytes"},
      {mit_anzahl(101), "Ung\201ltige Zahl von Modellspeichern: 101"},
      {mit_anzahl(-1), "Ung\201ltige Zahl von Modellspeichern: -1"},
      {laenge_0, "Modellspeicher 2 hat die L\204nge 0"},
      {Bytes(gut.begin(), gut.end() - 1), "Datei endet in Modellspeicher 3"},
      {und(gut, {0}), "1 Bytes nach dem letzten Modellspeicher"},
      {mit_anzahl(2), "50 Bytes nach dem letzten Modellspeicher"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.grund);
    restore_datei("kaputt.kpl", f.inhalt);
    anzeige.ereignisse.clear();
    EXPECT_EQ(modelle_zuruecksichern(), -1);
    EXPECT_EQ(boxen(3), std::vector<std::string>{"meldung 3: Sicherungsdatei ist besch\204digt !! | " +
                                                 std::string(f.grund) + " |"});
  }
  std::snprintf(Filename, sizeof Filename, "%s", rep_pfad("fehlt.kpl").c_str());
  EXPECT_EQ(modelle_zuruecksichern(), -1);
  EXPECT_TRUE(neu_empfangen().empty());
  EXPECT_EQ(fake.modell_anzahl(), 3);
  // No directory was written either; that is the step that would have emptied the transmitter.
  EXPECT_TRUE(fake.verzeichnisse().empty());
}

TEST_F(Sicherung, ABackupFromANewerVersionIsRefusedWithoutChangingTheTransmitter) {
  // The first model newer, or only a later one.
  for (std::vector<uint8_t> versionen : {std::vector<uint8_t>{20, 10, 10}, std::vector<uint8_t>{10, 10, 20}}) {
    SCOPED_TRACE(int(versionen[0]));
    fake.modelle_setzen({test::modellbild("A", 60, versionen[0]), test::modellbild("B", 60, versionen[1]),
                         test::modellbild("C", 60, versionen[2])});
    restore_datei("neu.kpl", kpl_vom_fake());
    // The models are checked against the global Version, so setting it is enough to play an older
    // transmitter.
    Version = 10;
    // A version conflict has its own result, -2, apart from the -1 of a damaged file. Every model
    // is checked before the directory is emptied, since a newer one in third place must also stop
    // the restore; the only traffic is a read of the directory.
    EXPECT_EQ(modelle_zuruecksichern(), -2);
    EXPECT_EQ(neu_empfangen(), verzeichnis_lesen());
    EXPECT_TRUE(fake.verzeichnisse().empty());
    EXPECT_EQ(fake.modell_anzahl(), 3);
  }
  // Models of version 10 go to a transmitter of version 20.
  fake.modelle_setzen({test::modellbild("A", 60, 10)});
  restore_datei("alt.kpl", kpl_vom_fake());
  Version = 20;
  EXPECT_EQ(modelle_zuruecksichern(), 0);
  EXPECT_EQ(fake.modell_anzahl(), 1);
}

// A refusal yields 0, so the caller learns of it from the box and not from the result. The old
// models are gone by then, because the empty directory goes out before the first model.
TEST_F(Sicherung, ADeclinedModelEndsTheRestoreAndIsShown) {
  restore_datei("voll.kpl", kpl_vom_fake());
  fake.modell_ablehnen(12);
  EXPECT_EQ(modelle_zuruecksichern(), 0);
  EXPECT_EQ(boxen(3), std::vector<std::string>{"meldung 3: Die Z7700 hat Modellspeicher 1 abgelehnt !! "
                                               "| 0 von 3 Modellspeichern \201bertragen |"});
  EXPECT_EQ(fake.modell_anzahl(), 0);
  EXPECT_EQ(Ramdisk.anzahl_speicher, 0) << "the directory was read again";
  Bytes gesendet = neu_empfangen();
  Bytes ende = verzeichnis_lesen();
  ASSERT_GE(gesendet.size(), ende.size());
  // Only the end of the traffic is compared: whatever went before, the directory is read last so
  // that Ramdisk matches the transmitter again.
  EXPECT_EQ(Bytes(gesendet.end() - static_cast<long>(ende.size()), gesendet.end()), ende);
}

TEST_F(Sicherung, ATransmitterFallingSilentEndsTheRestoreWithTheModelsSentSoFar) {
  restore_datei("voll.kpl", kpl_vom_fake());
  // The directory (1 + 504 answers), the first model (6 + 200 + 1), then
  // 150 bytes of the second.
  fake.stumm_nach(505 + 207 + 6 + 150);
  EXPECT_EQ(modelle_zuruecksichern(), -1);
  EXPECT_EQ(boxen(3), std::vector<std::string>{"meldung 3: Keine Antwort von der Z7700 !! "
                                               "| 1 von 3 Modellspeichern \201bertragen |"});
  Bytes gesendet = neu_empfangen();
  // Of the second image 150 bytes were answered, so the byte at index 150 is the one left waiting.
  EXPECT_EQ(gesendet.back(), bilder[1][150]) << "nothing after the unanswered byte";
  fake.stumm(false);
  // The fake is given a quiet spell before its memory is inspected; the half-sent second model
  // must not count as stored, while the first stays complete.
  fake.ruhig_abwarten();
  ASSERT_EQ(fake.modell_anzahl(), 1);
  EXPECT_EQ(fake.modell(0), bilder[0]);
}

TEST_F(Sicherung, ADirectoryThatIsNotWrittenStopsTheRestore) {
  restore_datei("voll.kpl", kpl_vom_fake());
  // The command is answered with 12 instead of the expected acknowledgement. The restore stops
  // after this single byte, before the directory itself, so the three models survive.
  fake.antwort_ersetzen(PC_RAMDISK_SCHREIBEN, 12);
  EXPECT_EQ(modelle_zuruecksichern(), -1);
  EXPECT_EQ(neu_empfangen(), Bytes{PC_RAMDISK_SCHREIBEN});
  EXPECT_EQ(fake.modell_anzahl(), 3);
  EXPECT_EQ(boxen(3), std::vector<std::string>{"meldung 3: Modellverzeichnis der Z7700 nicht geschrieben !! "
                                               "| 0 von 3 Modellspeichern \201bertragen |"});
}

TEST_F(Sicherung, WithoutALinkNothingHappens) {
  offline = 1;
  restore_datei("voll.kpl", kpl_vom_fake());
  name_eingeben("x");
  EXPECT_EQ(ram_lesen(0, "ram"), -1);
  EXPECT_EQ(rampage_lesen(2, "ram"), -1);
  EXPECT_EQ(ram_schreiben(), -1);
  EXPECT_EQ(modelle_sichern(), -1);
  EXPECT_EQ(modelle_zuruecksichern(), -1);
  // The typed name is still queued, so the link is checked before the dialog opens. Here the
  // backup returns -1, unlike the 0 of a cancelled dialog.
  EXPECT_FALSE(tasten.tasten.empty()) << "no dialog was run";
  EXPECT_TRUE(neu_empfangen().empty());
  EXPECT_TRUE(anzeige.ereignisse.empty());
}

// ---- On a scripted line, where receive calls are counted ---------------------------

class SicherungSkript : public LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    dir.verzeichnis("REP");
    dos::seriell_setzen(&port);
    // No fake answers on this line, so the link state that an exchange with the transmitter would
    // supply is set by hand.
    com = 0x3F8;
    offline = 0;
    Version = 20;
    dos::uhr_setzen(&uhr);
    dos::textausgabe_setzen(&ausgabe);
    dos::tastatur_setzen(&tasten);
    bildschirme_zuruecksetzen(true);
    maske(0, MASKE_START);
    anzeige.installieren();
    // Set after installieren so that this handler is the one in effect; the waits return at once
    // and are not recorded.
    link_anzeige().warten = [](int16_t) {};
  }
  void TearDown() override {
    bildschirme_zuruecksetzen(true);
    dos::textausgabe_setzen(nullptr);
    LinkTest::TearDown();
  }
  TempDir dir;
  SkriptPort port;
  dos::TestUhr uhr;
  dos::KopfloseAusgabe ausgabe;
  screentest::SkriptTastatur tasten;
  AnzeigeProtokoll anzeige;
};

TEST_F(SicherungSkript, ADumpTakesADataByteOnlyWithinTheFirst49ReceiveCalls) {
  for (int aufruf : {49, 50}) {
    SCOPED_TRACE("second data byte in call " + std::to_string(aufruf));
    // A fresh port for each pass starts gesendet empty, and the script below depends on that
    // count.
    SkriptPort p;
    dos::seriell_setzen(&p);
    // Any byte, the version, the count 2, the data 0x11 and 0x22, the sum.
    p.bei_senden = [&](uint8_t) {
      // The size is the number of bytes the PC has sent so far, so each case is the transmitter's
      // reply to that byte. The second argument of kommt names the receive call in which the reply
      // arrives.
      switch (p.gesendet.size()) {
        case 1: p.kommt(0); break;
        case 2: p.kommt(20); break;
        case 3: p.kommt(0); break;
        case 4: p.kommt(2); break;
        // The first data byte uses up 49 calls in both passes. That the second may do so again
        // shows that the limit starts anew for each byte.
        case 5: p.kommt(0x11, 49); break;
        case 6: p.kommt(0x22, aufruf); break;
        case 7: p.kommt(0x33); break;
        default: break;
      }
    };
    tasten.text("d" + std::to_string(aufruf));
    tasten.tippen({dos::TASTE_RUNTER, dos::TASTE_RUNTER, dos::TASTE_RUNTER, dos::TASTE_ENTER});
    int16_t r = ram_lesen(0, "ram");
    std::string name = "REP/d" + std::to_string(aufruf) + ".ram";
    if (aufruf == 49) {
      EXPECT_EQ(r, 0);
      // Offset 248 skips the parameter block: 0x14 is the version 20, followed by the two data
      // bytes.
      EXPECT_EQ(dir.lesen(name).substr(248), std::string("\x14\x11\x22"));
      EXPECT_EQ(p.gesendet, (Bytes{PC_RAM_LESEN, PC_ACK, 0, PC_ACK, PC_ACK, 0x11, 0x33, PC_ACK}));
    } else {
      // The late byte ends the data; the wait for the sum then times out.
      EXPECT_EQ(r, -1);
      EXPECT_FALSE(dir.gibt_es(name));
      // The late 0x22 gets no running sum, so the last byte sent is the answer to 0x11.
      EXPECT_EQ(p.gesendet, (Bytes{PC_RAM_LESEN, PC_ACK, 0, PC_ACK, PC_ACK, 0x11}));
    }
  }
}

TEST_F(SicherungSkript, ARestoredModelGoesPacedWithItsVersionByteDirectAndItsDataRaw) {
  // A minimal backup of 507 bytes: the directory and one image of 3 bytes whose first byte is the
  // version.
  ramdisk_typ r{};
  r.anzahl_speicher = 1;
  r.length[0] = be16u(3);
  dir.schreiben("REP/eins.kpl", und(bytes_von(&r, sizeof r), {20, 7, 9}));
  std::snprintf(Filename, sizeof Filename, "%s\\REP\\eins.kpl", dos::aktuelles_verzeichnis().c_str());
  // A 6 after each byte sent is enough to carry the restore through to its closing directory read.
  port.bei_senden = [&](uint8_t) { port.kommt(6); };
  ASSERT_EQ(modelle_zuruecksichern(), 0);
  // 12 and the directory, then 20, 0, 20, the version, the length, the
  // image and its sum, then command 11.
  ASSERT_GE(port.gesendet.size(), 505u + 10u);
  EXPECT_EQ(Bytes(port.gesendet.begin() + 505, port.gesendet.begin() + 515),
            (Bytes{PC_MODELL_SCHREIBEN, 0, PC_MODELL_SCHREIBEN, 20, 0, 3, 20, 7, 9, 36}));
  EXPECT_EQ(port.arten.substr(0, 505), std::string(505, 'P'));
  // One letter stands for each byte sent. Number and length go paced, the version goes direct both
  // in the header and as the first image byte, and the rest of the image goes raw together with
  // the checksum.
  EXPECT_EQ(port.arten.substr(505, 10), "PPPDPPDRRR");
  EXPECT_EQ(port.gesendet[515], PC_RAMDISK_LESEN);
}

// ---- The files' checks ----------------------------------------------------------

TEST(SicherungsDateien, ADumpIsSplitIntoBlockVersionAndTheBytesSent) {
  // Of 259 bytes, 0 to 247 are the block, 248 is the version, 249 to 257 are sent and 258 is
  // dropped.
  Bytes d = muster(249 + 10);
  RamAbzug a;
  ASSERT_EQ(ram_datei_pruefen(d, a), "");
  EXPECT_EQ(bytes_von(&a.block, 248), Bytes(d.begin(), d.begin() + 248));
  EXPECT_EQ(a.version, d[248]);
  EXPECT_EQ(Bytes(a.daten.begin(), a.daten.end()), Bytes(d.begin() + 249, d.end() - 1));
  // The largest dump whose count still fits M.
  Bytes gross(250 + RAM_SENDEN_MAX);
  EXPECT_EQ(ram_datei_pruefen(gross, a), "");
  EXPECT_EQ(a.daten.size() + 256, 0xFFFFu);
}

}  // namespace
