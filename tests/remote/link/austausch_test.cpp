// Every exchange of the PC mode against the fake transmitter over a
// pseudo-terminal, byte for byte, with its time-outs and faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "tests/remote/link/link_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes wiederholt(uint8_t b, size_t n) { return Bytes(n, b); }
// The first list is taken by value, so the append works on a copy and the caller's own list stays
// as it was.
Bytes und(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

using Austausch = MitFake;

TEST_F(Austausch, ParameterBlockIsReadByteForByte) {
  ASSERT_EQ(z7700_lesen(), 0);
  z7700_typ erwartet = fake.parameter();
  EXPECT_EQ(bytes_von(&Z7700, 248), bytes_von(&erwartet, 248));
  EXPECT_EQ(Version, 20);
  EXPECT_EQ(Aktuelle_sprache, 2);
  // 2, a 6 after the version and after each of the 248 bytes.
  EXPECT_EQ(neu_empfangen(), und({PC_PARAMETER_LESEN}, wiederholt(PC_ACK, 249)));
}

TEST_F(Austausch, WritingBackSendsWhatWasReadButBitsOneToSevenOfByte77) {
  ASSERT_EQ(z7700_lesen(), 0);
  Bytes gelesen = bytes_von(&Z7700, 248);
  // The byte must start as 0xFF, or clearing its upper seven bits could pass unnoticed; with 0xFF
  // read, 0x01 has to go out.
  ASSERT_EQ(gelesen[77], 0xFF);
  // Reading the record here drops the traffic of the read, so the comparison below sees the write
  // alone.
  neu_empfangen();
  ASSERT_EQ(z7700_schreiben(), 0);
  Bytes erwartet = gelesen;
  erwartet[77] = 0x01;
  EXPECT_EQ(neu_empfangen(), und({PC_PARAMETER_SCHREIBEN}, erwartet));
  ASSERT_EQ(fake.bloecke().size(), 1u);
  EXPECT_EQ(fake.bloecke()[0], erwartet);
}

TEST_F(Austausch, Command3RefusedWith7SendsNothingMore) {
  // A 7 takes the place of the go-ahead, so the exchange has to end after the command byte, with
  // none of the 248 bytes sent.
  fake.antwort_ersetzen(PC_PARAMETER_SCHREIBEN, 7);
  EXPECT_EQ(z7700_schreiben(), -1);
  EXPECT_EQ(neu_empfangen(), Bytes{PC_PARAMETER_SCHREIBEN});
  EXPECT_TRUE(fake.bloecke().empty());
}

TEST_F(Austausch, ParameterReadCutShortKeepsTheOldBlockAndVersion) {
  Z7700 = {};
  // A uniform 0x33 makes a partly copied block visible: one received byte that differed from 0x33
  // would break the comparison further down.
  std::memset(&Z7700, 0x33, sizeof Z7700);
  Version = 10;
  Aktuelle_sprache = 4;
  fake.stumm_nach(1 + 100);  // the version and 100 bytes
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(z7700_lesen(), -1);
  double dauer = sekunden_seit(t0);
  EXPECT_GT(dauer, 0.45);  // the standard wait: 51 receive calls
  EXPECT_LT(dauer, 1.2);
  EXPECT_EQ(bytes_von(&Z7700, 248), wiederholt(0x33, 248));
  EXPECT_EQ(Version, 10);
  EXPECT_EQ(Aktuelle_sprache, 4);
  // A later write sends the block it had, not a mixed one.
  fake.stumm(false);
  ASSERT_EQ(z7700_schreiben(), 0);
  Bytes erwartet = wiederholt(0x33, 248);
  // 0x33 has bit 0 set, so the masking of byte 77 leaves 0x01 here just as it does for 0xFF.
  erwartet[77] = 0x01;
  EXPECT_EQ(fake.bloecke().back(), erwartet);
}

TEST_F(Austausch, DirectoryIsReadCompleteOrNotAtAll) {
  // A complete read returns the number of bytes, 504, and not 0 as the parameter read does.
  // Callers have to compare with 504, because 0 stands for a read that was cut short.
  ASSERT_EQ(ramdisk_lesen(), 504);
  ramdisk_typ r = fake.ramdisk();
  EXPECT_EQ(bytes_von(&Ramdisk, 504), bytes_von(&r, 504));
  EXPECT_EQ(Ramdisk.anzahl_speicher, 3);
  // The start addresses add up from 0x0400. The models are 200, 300 and 50 bytes long, so the
  // second begins at 0x0400 + 200 and the end mark lies at 0x0400 + 550. Both are stored high byte
  // first, hence be16u.
  EXPECT_EQ(be16u(Ramdisk.entry[1]), 0x0400 + 200);
  EXPECT_EQ(be16u(Ramdisk.ende), 0x0400 + 200 + 300 + 50);
  EXPECT_EQ(neu_empfangen(), und({PC_RAMDISK_LESEN}, wiederholt(PC_ACK, 505)));

  // Cut short after 10 bytes: 0, not -1, and the directory stays as it was.
  Bytes vorher = bytes_von(&Ramdisk, 504);
  // The transmitter gets a different directory first; otherwise the ten bytes that still arrive
  // would equal the old ones and a partial overwrite would not show.
  fake.modelle_setzen({test::modellbild("NEU")});
  fake.stumm_nach(1 + 10);
  EXPECT_EQ(ramdisk_lesen(), 0);
  EXPECT_EQ(bytes_von(&Ramdisk, 504), vorher);
}

TEST_F(Austausch, DirectoryIsWrittenByteForByte) {
  ASSERT_EQ(ramdisk_lesen(), 504);
  // Changing the directory after the read proves that the PC's present copy is sent, not the bytes
  // that came from the transmitter.
  Ramdisk.anzahl_speicher = 0;
  std::memset(Ramdisk.prognr, 0xFF, sizeof Ramdisk.prognr);
  neu_empfangen();
  ASSERT_EQ(ramdisk_schreiben(), 0);
  Bytes gesendet = bytes_von(&Ramdisk, 504);
  EXPECT_EQ(neu_empfangen(), und({PC_RAMDISK_SCHREIBEN}, gesendet));
  ASSERT_EQ(fake.verzeichnisse().size(), 1u);
  EXPECT_EQ(fake.verzeichnisse()[0], gesendet);

  fake.antwort_ersetzen(PC_RAMDISK_SCHREIBEN, 12);
  EXPECT_EQ(ramdisk_schreiben(), -1);
  EXPECT_EQ(neu_empfangen(), Bytes{PC_RAMDISK_SCHREIBEN});
}

TEST_F(Austausch, ModelNamesAreReadForEveryMemory) {
  ASSERT_EQ(ramdisk_lesen(), 504);
  neu_empfangen();
  ASSERT_EQ(speichernamen_lesen(), 0);
  EXPECT_STREQ(Speichernamen[0], "ALPHA          ");
  EXPECT_STREQ(Speichernamen[1], "Bravo 2        ");
  EXPECT_STREQ(Speichernamen[2], "C              ");
  EXPECT_STREQ(Speichernamen[3], "               ");  // the end entry
  EXPECT_EQ(speichernamen_anzahl(), 3);
  // The acknowledgements are one for the first reply and one for each of the 3 * 15 name
  // characters, 46 in all.
  EXPECT_EQ(neu_empfangen(), und({PC_SPEICHERNAMEN_LESEN}, wiederholt(PC_ACK, 1 + 45)));
}

TEST_F(Austausch, ModelNamesWithNoMemorySendOnly19And6) {
  fake.modelle_setzen({});
  ASSERT_EQ(ramdisk_lesen(), 504);
  // The x characters make sure that the blank end entry checked below was written by this call and
  // was not left from before.
  std::memset(Speichernamen[0], 'x', 19);
  neu_empfangen();
  ASSERT_EQ(speichernamen_lesen(), 0);
  EXPECT_EQ(neu_empfangen(), (Bytes{PC_SPEICHERNAMEN_LESEN, PC_ACK}));
  EXPECT_STREQ(Speichernamen[0], "               ");
}

TEST_F(Austausch, ModelNamesNeverWritePastTheTable) {
  struct Fall {
    int anzahl;         // anzahl_speicher of both directories
    int zeichen;        // characters the transmitter sends
    int ende;           // index of the end entry
  };
  // Up to 98 names are kept and entry 98 is the last possible end entry. With 99 or more memories
  // the surplus characters are still fetched and acknowledged, 99 * 15 = 1485 for the second case,
  // so that both sides stay in step, but they are not stored. Negative counts act like an empty
  // directory.
  for (Fall f : {Fall{98, 98 * 15, 98}, Fall{99, 99 * 15, 98}, Fall{100, 100 * 15, 98}, Fall{127, 127 * 15, 98},
                 Fall{-3, 0, 0}, Fall{-128, 0, 0}}) {
    SCOPED_TRACE(f.anzahl);
    ramdisk_typ r = fake.ramdisk();
    r.anzahl_speicher = static_cast<int8_t>(f.anzahl);
    fake.ramdisk_setzen(r);
    for (int i = 0; i < 127; ++i) fake.name_setzen(i, "N" + std::to_string(i));
    // The count has to be the same on both sides: the PC works from its own directory, the
    // transmitter from the one set above.
    Ramdisk.anzahl_speicher = static_cast<int8_t>(f.anzahl);
    std::memset(Speichernamen, 'x', sizeof Speichernamen);
    neu_empfangen();
    ASSERT_EQ(speichernamen_lesen(), 0);
    Bytes gesendet = neu_empfangen();
    // The 2 stands for the command byte and the acknowledgement of the first reply; after that
    // there is one acknowledgement per character, which makes 1472 bytes for 98 memories.
    EXPECT_EQ(static_cast<int>(gesendet.size()), 2 + f.zeichen);
    EXPECT_EQ(speichernamen_anzahl(), f.ende);
    EXPECT_STREQ(Speichernamen[f.ende], "               ");
    if (f.ende > 0) {
      std::string n = "N" + std::to_string(f.ende - 1);
      n.resize(15, ' ');
      EXPECT_STREQ(Speichernamen[f.ende - 1], n.c_str());
    }
  }
}

TEST_F(Austausch, LiveValuesAndSwitchSymbols) {
  test::Geberwerte g;
  // The sixteen values run from -512 to 448 in steps of 64, so a swapped or shifted channel shows
  // at once.
  for (int i = 0; i < 16; ++i) g.prop[static_cast<size_t>(i)] = static_cast<int16_t>(i * 64 - 512);
  g.batterie = 983;
  g.scanner = 512;
  g.schalter = {-2, 0, 2, 1, -2, 0, 2, 0, 0, 0, 0, 2};
  fake.geberwerte_setzen(g);
  // A known filler shows which symbols the read sets and which it leaves alone.
  std::memset(Swi_ok, 'k', sizeof Swi_ok);
  ASSERT_EQ(geberwerte_lesen(), 0);
  for (int i = 1; i <= 16; ++i) {
    // The PC's table counts from 1 while the fake's counts from 0, so prop_geb[1] holds prop[0],
    // which is -512.
    EXPECT_EQ(prop_geb[i], (i - 1) * 64 - 512) << i;
    EXPECT_EQ(prop_gebp[i], intern_zu_prozent(prop_geb[i])) << i;
  }
  EXPECT_EQ(prop_gebp[1], -100);
  EXPECT_EQ(prop_geb[29], 983);
  EXPECT_EQ(prop_geb[32], 512);
  EXPECT_FLOAT_EQ(Hilf_volt_f, 983 * 10.0f / 1024);
  EXPECT_FLOAT_EQ(Hilf_scan_f, 2.5f);
  // The switches start at index 2: swi_ext[2] is the first value given to the fake and swi_ext[5]
  // the fourth. The symbols in Swi_ok count from 0 instead.
  EXPECT_EQ(swi_ext[2], -2);
  EXPECT_EQ(swi_ext[5], 1);
  EXPECT_EQ(Swi_ok[0], 0x19);
  EXPECT_EQ(Swi_ok[1], 0x07);
  EXPECT_EQ(Swi_ok[2], 0x18);
  EXPECT_EQ(Swi_ok[3], 'k');  // a 1 leaves the symbol as it was
  // 16, 6 after the first reply and after each of the 48 data bytes.
  EXPECT_EQ(neu_empfangen(), und({PC_GEBERWERTE_LESEN}, wiederholt(PC_ACK, 49)));
}

TEST_F(Austausch, StatusLinesGoToTheDisplay) {
  auto t0 = std::chrono::steady_clock::now();
  status_zeilen("    REMOTE Betrieb  ", "       beendet      ");
  EXPECT_LT(sekunden_seit(t0), 0.4);  // the closing wait is answered, not timed out
  ASSERT_EQ(fake.display().size(), 1u);
  EXPECT_EQ(fake.display()[0].first, "    REMOTE Betrieb  ");
  EXPECT_EQ(fake.display()[0].second, "       beendet      ");
  Bytes gesendet = neu_empfangen();
  // One command byte and two lines of 20 characters plus a zero byte each: 1 + 2 * 21 = 43. The
  // zero bytes therefore sit at 21 and 42.
  ASSERT_EQ(gesendet.size(), 43u);
  EXPECT_EQ(gesendet[0], PC_DISPLAY_SCHREIBEN);
  EXPECT_EQ(gesendet[21], 0);  // each line ends in its zero byte
  EXPECT_EQ(gesendet[42], 0);
  // Shorter texts are padded to 20 characters; code page 437 passes as is.
  status_zeilen("  ge\204ndert", "");
  EXPECT_EQ(fake.display()[1].first, "  ge\204ndert          ");
  EXPECT_EQ(fake.display()[1].second, std::string(20, ' '));
}

TEST_F(Austausch, ChecksumFixShowsItsLinesAndReadsTheBlockAgain) {
  dos::TestUhr uhr;
  dos::uhr_setzen(&uhr);
  ASSERT_EQ(z7700_lesen(), 0);
  // Changing the models after the first read leaves the PC with an outdated checksum, so the
  // comparison at the end can succeed only if the block was read again.
  fake.modelle_setzen({test::modellbild("X", 100)});
  neu_empfangen();
  checksumme_fixieren();
  ASSERT_EQ(fake.display().size(), 1u);
  EXPECT_EQ(fake.display()[0].first, "   Checksumme wird  ");
  EXPECT_EQ(fake.display()[0].second, "      fixiert       ");
  EXPECT_GE(uhr.ms, 1100u);  // 1 s after 22, 0.1 s in command 4
  std::vector<uint8_t> k = fake.kommandos();
  // The list also holds the commands from before the call, so its last three are compared. Their
  // order matters: the notice comes first, and the block is read after the fix so that it carries
  // the new sum.
  EXPECT_EQ(std::vector<uint8_t>(k.end() - 3, k.end()),
            (std::vector<uint8_t>{PC_DISPLAY_SCHREIBEN, PC_CHECKSUMME_FIXIEREN, PC_PARAMETER_LESEN}));
  EXPECT_EQ(Z7700.checksum, fake.parameter().checksum);
  // The checksum is the sum of the model's bytes modulo 256; the cast after each addition drops
  // the carry.
  uint8_t summe = 0;
  for (uint8_t b : test::modellbild("X", 100)) summe = static_cast<uint8_t>(summe + b);
  EXPECT_EQ(Z7700.checksum, summe);
}

TEST_F(Austausch, CalibrationModeIsEnteredWith5AndLeftWith6) {
  ASSERT_EQ(abgleichmodus_beginnen(), 0);
  EXPECT_TRUE(fake.abgleichmodus());
  // An ordinary exchange in between shows that the link stays usable while the mode is on.
  ASSERT_EQ(geberwerte_lesen(), 0);
  ASSERT_EQ(abgleichmodus_beenden(), 0);
  EXPECT_FALSE(fake.abgleichmodus());
}

TEST_F(Austausch, OfflineNothingIsSent) {
  offline = 1;
  EXPECT_EQ(z7700_lesen(), -1);
  EXPECT_EQ(z7700_schreiben(), -1);
  // Offline gives -1 here, unlike a read that breaks off, which gives 0.
  EXPECT_EQ(ramdisk_lesen(), -1);
  EXPECT_EQ(ramdisk_schreiben(), -1);
  EXPECT_EQ(geberwerte_lesen(), -1);
  EXPECT_EQ(speichernamen_lesen(), -1);
  EXPECT_EQ(abgleichmodus_beginnen(), -1);
  EXPECT_EQ(abgleichmodus_beenden(), -1);
  display_zeilen_senden();
  checksumme_fixieren();
  EXPECT_TRUE(neu_empfangen().empty());
  EXPECT_TRUE(fake.display().empty());
}

TEST_F(Austausch, ALateReplyWithinTheWaitCountsALaterOneTimesOut) {
  fake.verspaeten(300);  // the go-ahead of command 3
  EXPECT_EQ(z7700_schreiben(), 0);
  fake.verspaeten(800);
  fake.ruhezeit_setzen(300);
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(z7700_schreiben(), -1);
  EXPECT_LT(sekunden_seit(t0), 0.8);
  // Still the one block of the first write: without a go-ahead in time the second write must not
  // send its data.
  EXPECT_EQ(fake.bloecke().size(), 1u);
  // The transmitter was left in the middle of command 3; after a pause the
  // next exchange's read-away takes the late reply and both are in step.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  // The wait of about 0.5 s and the pause of 0.4 s together exceed the delay of 800 ms, so the
  // late go-ahead has arrived by now and can be discarded before the new command goes out.
  EXPECT_EQ(z7700_lesen(), 0);
  EXPECT_EQ(fake.bloecke().size(), 1u);
}

TEST_F(Austausch, SilenceGivesMinusOneWithinTheStandardWait) {
  fake.stumm(true);
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(geberwerte_lesen(), -1);
  double dauer = sekunden_seit(t0);
  EXPECT_GT(dauer, 0.5);   // read-away, then 51 calls of about 10 ms
  EXPECT_LT(dauer, 0.9);
  t0 = std::chrono::steady_clock::now();
  fake.stumm(false);
  EXPECT_EQ(geberwerte_lesen(), 0);  // back in step at once
  EXPECT_LT(sekunden_seit(t0), 0.2);
}

// The fake's model commands, driven by hand the way the transfers do it.
TEST_F(Austausch, FakeSendsAModelImageWithItsSum) {
  auto bild = test::modellbild("Bravo 2", 300);
  // Each acknowledgement asks for the next byte, so one call confirms the byte before and returns
  // the one after it.
  auto holen = [] {
    zeichen_senden(PC_ACK);
    EXPECT_TRUE(antwort_abwarten(ANTWORT_VERSUCHE));
    return Serieller_puffer;
  };
  for (bool falsch : {false, true}) {
    fake.falsche_summe(falsch);
    weglesen();
    zeichen_senden(PC_MODELL_LESEN);
    ASSERT_TRUE(antwort_abwarten(ANTWORT_VERSUCHE));
    // Memories are numbered from 0, so 1 selects the second model, "Bravo 2" with 300 bytes.
    zeichen_senden(1);
    ASSERT_TRUE(antwort_abwarten(ANTWORT_VERSUCHE));
    holen();
    // The length comes high byte first: 300 arrives as 1 and 44, and (1 << 8) + 44 gives 300
    // again. The two calls must stay separate statements to keep that order.
    int laenge = holen() << 8;
    laenge |= holen();
    ASSERT_EQ(laenge, 300);
    Bytes empfangen;
    uint8_t summe = 0;
    for (int i = 0; i < laenge; ++i) {
      empfangen.push_back(holen());
      summe = static_cast<uint8_t>(summe + empfangen.back());
    }
    EXPECT_EQ(empfangen, bild);
    EXPECT_EQ(holen() == summe, !falsch);
    // A wrong sum is left unconfirmed, which is why two transfers end with a single confirmation
    // in the count below.
    if (!falsch) zeichen_senden(PC_ACK);
  }
  // The next exchange starts cleanly after the unconfirmed image.
  EXPECT_EQ(z7700_lesen(), 0);
  EXPECT_EQ(fake.modell_bestaetigungen(), 1);
}

TEST_F(Austausch, FakeStoresASentModelAndGrowsItsDirectory) {
  auto bild = test::modellbild("DELTA", 500);
  ASSERT_EQ(ramdisk_lesen(), 504);
  // Returns false when the transmitter refuses the model before any data is sent, and true once
  // the sum has been answered, even if that sum was wrong. Whether the model was stored has to be
  // asked of the fake.
  auto senden = [&](bool ok) {
    zeichen_senden(PC_MODELL_SCHREIBEN);
    EXPECT_TRUE(antwort_abwarten(ANTWORT_VERSUCHE));
    // The present count is also the number of the first free memory, 3 after three models. It
    // comes from the PC's directory, which therefore has to be read beforehand.
    zeichen_senden(Ramdisk.anzahl_speicher);
    EXPECT_TRUE(antwort_abwarten(ANTWORT_VERSUCHE));
    zeichen_senden(PC_MODELL_SCHREIBEN);
    EXPECT_TRUE(antwort_abwarten(ANTWORT_VERSUCHE));
    if (Serieller_puffer != SENDER_ACK) return false;
    // The first byte of the image goes ahead of the length and is sent again as part of the data
    // below; it enters the sum once, in the loop.
    zeichen_direkt(bild[0]);
    EXPECT_TRUE(antwort_abwarten(ANTWORT_VERSUCHE));
    zeichen_senden(static_cast<uint8_t>(bild.size() >> 8));
    EXPECT_TRUE(antwort_abwarten(ANTWORT_VERSUCHE));
    zeichen_senden(static_cast<uint8_t>(bild.size() & 0xFF));
    EXPECT_TRUE(antwort_abwarten(ANTWORT_VERSUCHE));
    uint8_t summe = 0;
    for (uint8_t b : bild) {
      summe = static_cast<uint8_t>(summe + b);
      zeichen_schreiben(b);
      EXPECT_TRUE(antwort_abwarten(ANTWORT_VERSUCHE));
    }
    // Flipping the lowest bit gives a sum that is wrong for any image.
    zeichen_schreiben(ok ? summe : static_cast<uint8_t>(summe ^ 1));
    EXPECT_TRUE(antwort_abwarten(ANTWORT_VERSUCHE));
    return true;
  };
  fake.modell_ablehnen(0x15);
  EXPECT_FALSE(senden(true));
  EXPECT_EQ(fake.modell_anzahl(), 3);
  fake.modell_ablehnen(-1);
  EXPECT_TRUE(senden(false));  // a wrong sum stores nothing
  EXPECT_EQ(fake.modell_anzahl(), 3);
  // The same memory number is used again, because neither the refusal nor the wrong sum added a
  // model.
  EXPECT_TRUE(senden(true));
  ASSERT_EQ(fake.modell_anzahl(), 4);
  EXPECT_EQ(fake.modell(3), bild);
  ASSERT_EQ(ramdisk_lesen(), 504);
  EXPECT_EQ(Ramdisk.anzahl_speicher, 4);
  EXPECT_EQ(be16u(Ramdisk.length[3]), 500);
  // The new model follows the old ones, 200 + 300 + 50 = 550 bytes after 0x0400, and its 500 bytes
  // move the end to 0x0400 + 1050.
  EXPECT_EQ(be16u(Ramdisk.entry[3]), 0x0400 + 550);
  EXPECT_EQ(be16u(Ramdisk.ende), 0x0400 + 1050);
  ASSERT_EQ(speichernamen_lesen(), 0);
  EXPECT_STREQ(Speichernamen[3], "DELTA          ");
}

}  // namespace

namespace {

uint8_t summe8(const std::vector<uint8_t>& d) {
  uint8_t s = 0;
  for (uint8_t b : d) s = static_cast<uint8_t>(s + b);
  return s;
}

// A reply within the standard wait, or -1.
int antwort() { return antwort_abwarten(ANTWORT_VERSUCHE) ? Serieller_puffer : -1; }

TEST_F(Austausch, FakeTakesAMemoryWriteAndAnswersTheRunningSum) {
  std::vector<uint8_t> daten(300);
  for (size_t i = 0; i < daten.size(); ++i) daten[i] = static_cast<uint8_t>(i * 13);
  for (bool falsch : {false, true}) {
    fake.falsche_summe(falsch);
    weglesen();
    zeichen_senden(PC_SPEICHER_SCHREIBEN);
    ASSERT_GE(antwort(), 0);
    // Start and end address go out high byte first, each byte answered before the next. The end is
    // exclusive: 0x712C - 0x7000 = 300, the number of data bytes.
    for (uint8_t b : {0x70, 0x00, 0x71, 0x2C}) {  // 0x7000 .. 0x7000 + 300
      zeichen_direkt(b);
      ASSERT_GE(antwort(), 0);
    }
    int letzte_antwort = -1;
    for (uint8_t b : daten) {
      zeichen_schreiben(b);
      letzte_antwort = antwort();
    }
    EXPECT_EQ(letzte_antwort == summe8(daten), !falsch);
  }
  auto s = fake.speicherschreiben();
  // Both rounds are recorded, as the falsified sum affects the fake's answer and not what it
  // received.
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].anfang, 0x7000);
  EXPECT_EQ(s[0].ende, 0x712C);
  EXPECT_EQ(s[0].daten, daten);
}

TEST_F(Austausch, FakeDumpsARamPage) {
  std::vector<uint8_t> seite(1000);
  for (size_t i = 0; i < seite.size(); ++i) seite[i] = static_cast<uint8_t>(i ^ 0x5A);
  fake.ram_seite_setzen(1, seite);
  struct Fall {
    uint8_t kommando;
    uint8_t seite;
    std::vector<uint8_t> daten;
  };
  // The second case asks for a page that was not filled: its length is 0, the data loop does not
  // run, and the closing sum must be 0.
  for (const Fall& f : {Fall{PC_RAM_LESEN, 1, seite}, Fall{PC_RAMPAGE_LESEN, 2, {}}}) {
    weglesen();
    zeichen_senden(f.kommando);
    ASSERT_GE(antwort(), 0);
    zeichen_senden(PC_ACK);
    EXPECT_EQ(antwort(), 20);  // the version
    zeichen_senden(f.seite);
    int anzahl = antwort() << 8;
    zeichen_senden(PC_ACK);
    anzahl |= antwort();
    ASSERT_EQ(anzahl, static_cast<int>(f.daten.size()));
    zeichen_senden(PC_ACK);
    std::vector<uint8_t> empfangen;
    uint8_t summe = 0;
    for (int i = 0; i < anzahl; ++i) {
      empfangen.push_back(static_cast<uint8_t>(antwort()));
      summe = static_cast<uint8_t>(summe + empfangen.back());
      // The running sum is the acknowledgement here and draws the next byte; after the last data
      // byte it draws the transmitter's own sum.
      zeichen_senden(summe);
    }
    EXPECT_EQ(antwort(), summe);
    zeichen_senden(PC_ACK);
    EXPECT_EQ(empfangen, f.daten);
  }
  EXPECT_EQ(z7700_lesen(), 0);  // in step afterwards
}

TEST_F(Austausch, FakeRestoresRamAndRefusesAnotherMajorVersion) {
  std::vector<uint8_t> daten(999);
  for (size_t i = 0; i < daten.size(); ++i) daten[i] = static_cast<uint8_t>(i * 3);
  auto wiederherstellen = [&](uint8_t v) {
    weglesen();
    zeichen_senden(PC_RAM_SCHREIBEN);
    EXPECT_GE(antwort(), 0);
    zeichen_senden(v);
    if (antwort() != SENDER_ACK) return false;
    // The length is sent with 256 added, so its high byte is one too large: 999 becomes 1255 and
    // goes out as 0x04 and 0xE7.
    uint16_t m = static_cast<uint16_t>(daten.size() + 256);
    zeichen_senden(m >> 8);
    EXPECT_GE(antwort(), 0);
    zeichen_senden(m & 0xFF);
    EXPECT_GE(antwort(), 0);
    uint8_t summe = 0;
    for (uint8_t b : daten) {
      summe = static_cast<uint8_t>(summe + b);
      zeichen_schreiben(b);
      EXPECT_EQ(antwort(), summe);
    }
    return true;
  };
  // The fake reports version 20, so 10 is turned away right after the version byte, while 21
  // shares the leading 2 and is accepted.
  EXPECT_FALSE(wiederherstellen(10));
  EXPECT_TRUE(wiederherstellen(21));
  ASSERT_EQ(fake.ram_schreiben().size(), 1u);
  EXPECT_EQ(fake.ram_schreiben()[0], daten);
}

}  // namespace
