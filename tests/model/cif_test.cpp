/*
 * Feeds byte images of model files to the reader and compares the resulting globals, the error
 * reports and the bytes the writer gives back. Reader and writer work on shared global state, so
 * the fixture resets that state before and after a test and counts the calls of the servo-frame
 * hook. A typical round trip reads an image, sets the trim levers from its header and then writes,
 * because the writer takes the header trims from the levers. The tests for damaged input load one
 * model first, take a snapshot of it and compare after the refused reads.
 */
#include "model/cif.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/fixtures.h"
#include "model/logic.h"
#include "model/structures.h"
#include "platform/dos_files.h"
#include "shared/common.h"
#include "support/temp_dir.h"

namespace {

using bytes_t = std::vector<uint8_t>;

// The hook takes no argument, so its count lives at namespace scope, and SetUp puts it back to 0.
int rahmen_aufrufe = 0;
void rahmen_zaehlen() { ++rahmen_aufrufe; }

class Modelldatei : public ::testing::Test {
 protected:
  // The reset comes first, so that a test starts from the start state whatever ran before it, and
  // the hook is installed last, on top of that state.
  void SetUp() override {
    modellzustand_zuruecksetzen();
    rahmen_aufrufe = 0;
    Modell_hooks.servorahmen_aufbauen = rahmen_zaehlen;
  }
  // The hook is taken out again so that later tests in the same process do not call into this
  // counter.
  void TearDown() override {
    Modell_hooks.servorahmen_aufbauen = nullptr;
    modellzustand_zuruecksetzen();
  }

  static cif_ergebnis lesen(const bytes_t& b) { return cif_lesen(std::span<const uint8_t>(b)); }
  // EXPECT instead of ASSERT, since an ASSERT macro can return only from a void function. After a
  // failed write the caller still gets whatever bytes are in v.
  static bytes_t schreiben() {
    bytes_t v;
    EXPECT_EQ(cif_schreiben(v), 0);
    return v;
  }
  // The trim levers standing where the header's trims say, so that the
  // writer gives the header back as it was.
  static void trimmhebel(const bytes_t& b) {
    // The trims are header bytes 19 to 22 and the levers are Geberwert 13 to 16. The bytes hold
    // signed percent, so the cast matters: 0xE2 is -30, not 226.
    for (int i = 0; i < 4; ++i) Geberwert[13 + i] = prozent_zu_intern(static_cast<int8_t>(b[19 + i]));
  }
  static std::string text(const char* t, size_t n) { return std::string(t, n); }
};

// Everything a refused read must leave as it was: the records (by
// address), the general settings, the counts and the globals around them.
struct schnappschuss {
  // The image holds the written form of the model. It shows changed contents that the addresses in
  // zeiger cannot show.
  bytes_t abbild;
  modell_typ modell;
  // The addresses are compared and never dereferenced, so they may outlive the records they came
  // from.
  std::vector<const void*> zeiger;
  std::vector<int> werte;

  static schnappschuss nehmen() {
    schnappschuss s;
    // The writer runs before Modell is copied because it stores the lever trims into Modell.
    // Copied the other way round, the snapshot would hold older trims than the model it is
    // compared with later.
    cif_schreiben(s.abbild);
    s.modell = Modell;
    // Empty slots go in as null pointers, so a slot that a refused read had filled or emptied
    // shows up as a difference.
    for (auto& g : Geber_mod) s.zeiger.push_back(g.get());
    for (auto& m : M) {
      s.zeiger.push_back(m.get());
      if (m)
        for (auto& a : m->mixanteil) s.zeiger.push_back(a.get());
    }
    for (auto& sw : Schalter_modell) s.zeiger.push_back(sw.get());
    for (auto& u : Uhr.stop_uhr) s.zeiger.push_back(u.get());
    s.werte = {Anzahl_geber, Anzahl_schalter, Anzahl_mischer, Anzahl_timer, Anzahl_fluchzustaende, Uhr_auswahl,
               Akt_servo, Akt_anteil, Modell_bereit, Signal_ein, Combi_aktiv, Uhr.rundenzaehler, Servowert[0],
               Servowert[11], Trimm_uebernommen[0], Flugzustand};
    for (int16_t e : Editwerte) s.werte.push_back(e);
    // Of the name, only the place of its first NUL within 11 characters is kept, or -1 when there
    // is none. This tells a terminated name from one filled with blanks.
    for (auto& n : Mischername) s.werte.push_back(static_cast<int>(std::string(n, 11).find('\0')));
    return s;
  }
  // Modell is compared before nehmen runs again, because nehmen calls the writer, which itself
  // changes the trims in Modell.
  void vergleichen() const {
    schnappschuss jetzt;
    jetzt.modell = Modell;
    EXPECT_EQ(std::memcmp(&jetzt.modell, &modell, sizeof modell), 0) << "Modell changed";
    auto n = nehmen();
    EXPECT_EQ(n.zeiger, zeiger) << "records were replaced";
    EXPECT_EQ(n.werte, werte);
    EXPECT_EQ(n.abbild, abbild);
  }
};

// The levers are set between reading and writing. Without that step the writer would put the
// current lever positions into header bytes 19 to 22, and the images would differ there.
TEST_F(Modelldatei, CurrentFormIsWrittenBackByteForByte) {
  bytes_t datei = fixtur::voll().b;
  cif_ergebnis e = lesen(datei);
  ASSERT_TRUE(e.ok()) << e.meldung;
  EXPECT_EQ(e.laenge, datei.size());
  EXPECT_EQ(e.ueberzaehlig, 0u);
  EXPECT_FALSE(e.form_10);
  trimmhebel(datei);
  EXPECT_EQ(schreiben(), datei);
  // And once more from what was written.
  ASSERT_TRUE(lesen(datei).ok());
  // This read ran over a model that was already filled, so it also shows that nothing of the
  // earlier records leaks into the result.
  EXPECT_EQ(schreiben(), datei);
}

TEST_F(Modelldatei, TheReaderFillsTheModel) {
  // Set beforehand to show that a successful read leaves the signal flag as it finds it.
  Signal_ein = 1;
  ASSERT_TRUE(lesen(fixtur::voll().b).ok());
  EXPECT_EQ(Modell_bereit, 1);
  EXPECT_EQ(Signal_ein, 1);
  // One successful read asks for the servo frame exactly once.
  EXPECT_EQ(rahmen_aufrufe, 1);
  EXPECT_EQ(Modell.version, 20);
  EXPECT_EQ(Modell.modus, 14);
  // Fifteen characters padded with blanks, then the NUL that the file itself does not hold.
  EXPECT_EQ(text(Modell.name, 16), std::string("FIXTURE        ") + '\0');
  EXPECT_EQ(Modell.res1, 7);
  EXPECT_EQ(Modell.display_mode, 5);  // byte 23 = 0x35
  // The upper half of the same byte 23: 0x35 gives 3 here and 5 for the display mode.
  EXPECT_EQ(Uhr_auswahl, 3);
  EXPECT_EQ(Modell.modulation, 2);
  EXPECT_EQ(Modell.lehrer_gebernr[3], 4);
  EXPECT_EQ(Modell.lehrer_geberschalter[3], 29);
  // The builder writes reserve byte i as pattern + i, so a pattern of 1 ends with 1 + 29 = 30.
  EXPECT_EQ(Modell.reserve[29], 30);
  EXPECT_EQ(Modell.flugzustandszeit[4], 255);
  EXPECT_EQ(text(Modell.flugzustandsname[4], 13), std::string("START AB 12 ") + '\0');
  EXPECT_EQ(Anzahl_fluchzustaende, 5);
  EXPECT_EQ(Anzahl_geber, 8);
  EXPECT_EQ(Anzahl_schalter, 21);
  EXPECT_EQ(Anzahl_mischer, 17);
  EXPECT_EQ(Anzahl_timer, 2);

  geber_typ& quer = *Geber_mod[0];
  // Travels are kept in internal steps, 512 for 100 %, so 30 % is 153.6 and becomes 154.
  EXPECT_EQ(quer.trimmweg(), 154);
  EXPECT_EQ(quer.autotrimm(), 1);
  EXPECT_EQ(quer.gmod[0]->weg_max, 512);
  EXPECT_EQ(quer.gmod[0]->mitte, prozent_zu_intern(5));
  EXPECT_EQ(quer.gmod[0]->dualrate, 70);  // kept in percent
  EXPECT_EQ(quer.gmod[0]->expo, 1400);    // 20 e + 1000
  EXPECT_EQ(quer.gmod[0]->expo_neg, -40);
  // The trim is stored relative to the trim travel: 51 * 1024 / 154 = 339. The writer goes back
  // with 339 * 154 / 1024, cut to 50 steps, which is again 10 % after rounding.
  EXPECT_EQ(quer.gmod[0]->trimm_speicher, 51 * 1024 / 154);
  for (int f = 0; f < 5; ++f) EXPECT_EQ(quer.gmod[f]->fz_schalter, Modell.flugzustandsschalter[f]);
  EXPECT_EQ(Geber_mod[1]->leerlauf(), 3);
  // The byte is 0xC8; read as signed it would give -56.
  EXPECT_EQ(Geber_mod[1]->slow_auf(), 200);  // unsigned
  EXPECT_EQ(Geber_mod[1]->gmod[0]->expo, 20);  // throttle curve: e itself
  EXPECT_EQ(Geber_mod[1]->gmod[0]->festwert, 256);
  EXPECT_EQ(Geber_mod[2]->slow_ab(), 34);
  EXPECT_EQ(Geber_mod[4]->pitch_max(), -1);
  EXPECT_EQ(Geber_mod[5]->ausgang_b(), -1);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(Trimm_uebernommen[k], 1);

  // Word 0 is the kind of the switch, and words that a kind does not use stay 0. Percent values
  // arrive in internal steps, such as 256 for 50 %.
  EXPECT_EQ(Schalter_modell[0]->w, (std::array<int16_t, 7>{6, 0, 14, 15, 16, 2, 0}));
  EXPECT_EQ(Schalter_modell[2]->w, (std::array<int16_t, 7>{4, 0, 20, 0, 0, 4, 0}));
  EXPECT_EQ(Schalter_modell[5]->w, (std::array<int16_t, 7>{5, 1, 23, 128, 0, 0, 0}));
  EXPECT_EQ(Schalter_modell[6]->w, (std::array<int16_t, 7>{8, 18, 24, 256, -256, 0, 0}));
  EXPECT_EQ(Schalter_modell[12]->w, (std::array<int16_t, 7>{7, -2, 30, 102, 410, -256, 256}));
  EXPECT_EQ(Schalter_modell[20]->w, (std::array<int16_t, 7>{3, 1, 38, 35, -36, 37, 38}));

  EXPECT_EQ(text(Mischername[0], 10), fixtur::typname(1) + '\0');
  EXPECT_EQ(text(Mischername[5], 10), std::string("MYSERVO  ") + '\0');
  EXPECT_EQ(text(Mischername[13], 10), std::string("MEINMIX  ") + '\0');
  // With 17 mixers, slot 17 is the first unused one. Its tenth character is a blank too, where the
  // names of used slots have their NUL.
  EXPECT_EQ(text(Mischername[17], 10), "          ");
  EXPECT_EQ(M[4]->spar_grenzquelle(), 5);
  EXPECT_EQ(M[4]->spar_grenzart(), 1);
  EXPECT_EQ(M[1]->spar_faktor(), -1);
  EXPECT_EQ(M[12]->spar_servo(), -1);
  EXPECT_EQ(Combi_aktiv, 1);
  anteil_typ& a = *M[8]->mixanteil[0];
  EXPECT_EQ(a.slow_ein(), 25);
  EXPECT_EQ(a.slow_aus(), 250);
  EXPECT_EQ(a.slow_stand(), 0);
  EXPECT_EQ(a.anteil_schalter(), 29);
  EXPECT_EQ(M[0]->mixanteil[0]->diff_wert(0), 20);
  EXPECT_EQ(M[0]->mixanteil[0]->diff_sw(3), -29);
  EXPECT_EQ(M[0]->mixanteil[0]->diff_sw(4), 38);
  EXPECT_EQ(M[0]->mixanteil[0]->w[7], -1);
  EXPECT_EQ(M[5]->mixanteil[1]->quelle(), 116);
  EXPECT_EQ(M[4]->mixanteil[0]->quelle(), QUELLE_FESTWERT);
  EXPECT_EQ(M[4]->mixanteil[3]->abschnitte(), 12);

  EXPECT_EQ(Uhr.stop_uhr[0]->uhr_start, 3600);
  EXPECT_EQ(Uhr.stop_uhr[0]->uhr_stand, 5000);
  EXPECT_EQ(Uhr.stop_uhr[0]->uhr_reset, 1);
  EXPECT_EQ(Uhr.stop_uhr[0]->uhr_aktiv, 1);
  // The builder writes an unsigned 32-bit word, and the reader takes the same bits as signed, so a
  // negative time survives.
  EXPECT_EQ(Uhr.stop_uhr[1]->uhr_stand, -1000);
  EXPECT_EQ(Uhr.stop_uhr[1]->uhr_schalter, -20);
  EXPECT_EQ(Uhr.zaehler_sw, 20);
  EXPECT_EQ(Uhr.runde_start, 10);
  // The running counter starts from the lap start value that was just read.
  EXPECT_EQ(Uhr.rundenzaehler, 10);
  EXPECT_EQ(Uhr.coach_t2_sw, -3);
  EXPECT_EQ(Uhr.coach_countup, 1);
}

// An older file has 17 switch records and another layout for control geber1. The reader converts
// it while reading, so the writer needs to know the current form only.
TEST_F(Modelldatei, OlderFormIsUpgradedToTheCurrentForm) {
  // Not const, because the square brackets of std::map used on pos below can insert.
  cif_bauer alt = fixtur::alt();
  cif_ergebnis e = lesen(alt.b);
  ASSERT_TRUE(e.ok()) << e.meldung;
  EXPECT_TRUE(e.form_10);
  EXPECT_EQ(Modell.version, 20);
  EXPECT_EQ(Anzahl_schalter, 21);
  // The four added logic switches take slots 17 to 20 and carry their own numbers 35 to 38, with
  // both inputs unset.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Schalter_modell[17 + i]->w, (std::array<int16_t, 7>{3, 0, static_cast<int16_t>(35 + i), 0, 0, 0, 0}));

  // The expected file: version 20, 21 switch records, the throttle
  // preselect record 0xAA 0 0 and five blocks of 100 %, -100 %, 0 %.
  bytes_t erwartet(alt.b.begin(), alt.b.begin() + static_cast<long>(alt.pos["geber1"]));
  erwartet[0] = 20;
  // The second count byte is the number of switch records: the old 17 plus the four added ones.
  erwartet[alt.pos["anzahl"] + 1] = 21;
  // The new control record is its four-byte head, three extra bytes and five blocks of three
  // bytes. It replaces everything from geber1 up to the first switch record, so geber1 has to be
  // the last control of the fixture.
  for (int v : {7, 15, 2, 3, 0xAA, 0, 0}) erwartet.push_back(static_cast<uint8_t>(v));
  for (int j = 0; j < 5; ++j)
    for (int v : {100, -100, 0}) erwartet.push_back(static_cast<uint8_t>(v));
  size_t mischer = alt.pos["mischer0"];
  // The old switch records follow unchanged. The added ones go behind them and before the first
  // mixer, since the file keeps switches and mixers in separate runs.
  erwartet.insert(erwartet.end(), alt.b.begin() + static_cast<long>(alt.pos["schalter0"]),
                  alt.b.begin() + static_cast<long>(mischer));
  for (int i = 0; i < 4; ++i)
    for (int v : {3, 0, 35 + i, 0, 0, 0, 0}) erwartet.push_back(static_cast<uint8_t>(v));
  erwartet.insert(erwartet.end(), alt.b.begin() + static_cast<long>(mischer), alt.b.end());

  bytes_t neu = schreiben();
  EXPECT_EQ(neu, erwartet);
  // The upgraded file reads as the current form and stays as it is.
  e = lesen(neu);
  ASSERT_TRUE(e.ok()) << e.meldung;
  EXPECT_FALSE(e.form_10);
  EXPECT_EQ(schreiben(), erwartet);
}

// The number of flight-mode records in the header and the number of blocks behind a control are
// separate. Each case also writes the model back, to show that the writer counts the blocks as the
// reader does.
TEST_F(Modelldatei, FlightModeCountAndBlocks) {
  // A plane (one flight mode) with five flight modes in its header: one
  // block per control but five flight-mode records.
  {
    cif_bauer c;
    cif_bauer::kopf_felder k;
    k.modus = 0;
    k.n_fz = 5;
    c.kopf(k);
    for (int i = 0; i < 5; ++i) c.fz(0, 0, "F");
    c.anzahl(1, 0, 0, 0);
    c.geber("g", 2, 2, 0, 1, {30, 0});
    // The single block of eight bytes; its first value of 50 % becomes 256 steps.
    c.bytes({50, -50, 0, 0, 100, 0, 0, 0});
    c.runden({0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(lesen(c.b).ok());
    EXPECT_EQ(Geber_mod[0]->gmod[0]->weg_max, 256);
    // The modes without a block in the file get the default travel of 100 %, not zero.
    for (int f = 1; f < 5; ++f) EXPECT_EQ(Geber_mod[0]->gmod[f]->weg_max, 512);
    EXPECT_EQ(schreiben(), c.b);
  }
  // A glider with two flight modes: 2 AND 5 = 0 blocks in the file, the
  // first two blocks hold the defaults, the others are zero.
  {
    cif_bauer c;
    cif_bauer::kopf_felder k;
    k.modus = 3;
    k.n_fz = 2;
    c.kopf(k);
    c.fz(0, 0, "A");
    c.fz(5, 0, "B");
    c.anzahl(1, 0, 0, 0);
    // The head and two extra bytes are the whole record here, so the lap data follow at once. A
    // reader that expected two blocks would run into them.
    c.geber("g", 1, 1, 0, 1, {30, 0});
    c.runden({0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(lesen(c.b).ok());
    for (int f = 0; f < 2; ++f) {
      EXPECT_EQ(Geber_mod[0]->gmod[f]->weg_max, 512);
      EXPECT_EQ(Geber_mod[0]->gmod[f]->weg_min, -512);
      EXPECT_EQ(Geber_mod[0]->gmod[f]->dualrate, 100);
    }
    EXPECT_EQ(Geber_mod[0]->gmod[2]->weg_max, 0);
    EXPECT_EQ(Geber_mod[0]->gmod[2]->dualrate, 0);
    EXPECT_EQ(schreiben(), c.b);
  }
  // Three flight modes: modes 4 and 5 have switch 0 and blank names.
  {
    cif_bauer c;
    cif_bauer::kopf_felder k;
    k.n_fz = 3;
    c.kopf(k);
    for (int i = 0; i < 3; ++i) c.fz(2 + i, 5, "MODE");
    c.anzahl(0, 0, 0, 0);
    c.runden({0, 0, 0, 0, 0, 0, 0});
    // Old contents are planted in modes 4 and 5, so that the checks below prove that the reader
    // overwrites them and does not merely find them empty.
    Modell.flugzustandsschalter[4] = 9;
    std::memcpy(Modell.flugzustandsname[3], "OLD NAME", 8);
    ASSERT_TRUE(lesen(c.b).ok());
    EXPECT_EQ(Modell.flugzustandsschalter[3], 0);
    EXPECT_EQ(Modell.flugzustandsschalter[4], 0);
    EXPECT_EQ(text(Modell.flugzustandsname[3], 13), std::string(12, ' ') + '\0');
    EXPECT_EQ(schreiben(), c.b);
  }
}

// NUL bytes in the model name become blanks. The name in a mixer record counts only for a
// MULTIMIX; mixer 0 gets the name of its type whatever the file says.
TEST_F(Modelldatei, NamesWithZeroBytesAndForeignMixerNames) {
  cif_bauer c = fixtur::voll();
  bytes_t d = c.b;
  std::memcpy(&d[2], "ABC", 3);
  std::memset(&d[5], 0, 12);  // twelve NUL bytes after the name
  std::memcpy(&d[c.pos["mischer0"]], "XXXXXXXXX", 9);
  // The newline comes back as a blank, so the name keeps its nine characters.
  std::memcpy(&d[c.pos["mischer13"]], "NEUER\nMIX", 9);
  ASSERT_TRUE(lesen(d).ok());
  EXPECT_EQ(text(Modell.name, 16), std::string("ABC") + std::string(12, ' ') + '\0');
  EXPECT_EQ(text(Mischername[0], 9), fixtur::typname(1));  // the type's display name
  EXPECT_EQ(text(Mischername[13], 9), "NEUER MIX");        // a MULTIMIX keeps its own
  bytes_t neu = schreiben();
  EXPECT_EQ(std::string(neu.begin() + 2, neu.begin() + 17), "ABC            ");
}

// In an input record bytes 5 and 7 are the two slow times, and bytes 6 and 8 are filler. The
// reader ignores the filler and the writer puts zeros there, so the result is compared with the
// undamaged image.
TEST_F(Modelldatei, SlowBytesAreOneByteEachWithAZeroBehind) {
  cif_bauer c = fixtur::voll();
  bytes_t d = c.b;
  size_t e = c.pos["m8e0"];
  EXPECT_EQ(d[e + 5], 25);
  EXPECT_EQ(d[e + 7], 250);
  d[e + 6] = 7;
  d[e + 8] = 9;
  ASSERT_TRUE(lesen(d).ok());
  EXPECT_EQ(M[8]->mixanteil[0]->slow_ein(), 25);
  EXPECT_EQ(M[8]->mixanteil[0]->slow_aus(), 250);
  trimmhebel(d);
  EXPECT_EQ(schreiben(), c.b);
}

// The start time stands two bytes into the record, behind reset and switch. The fixture's 3600 is
// 0x0E10, so the bytes are 00 00 0E 10.
TEST_F(Modelldatei, StopwatchValuesAreBigEndian) {
  cif_bauer c = fixtur::voll();
  size_t u = c.pos["uhr0"];
  EXPECT_EQ(bytes_t(c.b.begin() + static_cast<long>(u) + 2, c.b.begin() + static_cast<long>(u) + 6),
            (bytes_t{0x00, 0x00, 0x0E, 0x10}));
  ASSERT_TRUE(lesen(c.b).ok());
  // Four different bytes, so that any exchange of two of them is noticed.
  Uhr.stop_uhr[0]->uhr_start = 0x12345678;
  bytes_t neu = schreiben();
  EXPECT_EQ(bytes_t(neu.begin() + static_cast<long>(u) + 2, neu.begin() + static_cast<long>(u) + 6),
            (bytes_t{0x12, 0x34, 0x56, 0x78}));
}

// The stored trim is computed by a division by the trim travel. A travel of 0 gives a stored trim
// of 0 in all five blocks.
TEST_F(Modelldatei, ATrimTravelOfZeroIsReadWithoutDividing) {
  cif_bauer c = fixtur::voll();
  bytes_t d = c.b;
  // Byte 4 is the first one behind the four-byte head of the control record and holds the trim
  // travel in percent.
  d[c.pos["geber0"] + 4] = 0;
  ASSERT_TRUE(lesen(d).ok());
  EXPECT_EQ(Geber_mod[0]->trimmweg(), 0);
  for (int f = 0; f < 5; ++f) EXPECT_EQ(Geber_mod[0]->gmod[f]->trimm_speicher, 0);
  bytes_t neu = schreiben();
  EXPECT_EQ(neu[c.pos["geber0"] + 6 + 7], 0);  // the trim byte of block 0
}

// With 154 steps for 30 %, the division gives 154 * 1024 / 5 = 31539. The reader limits the result
// to 20480 on either side.
TEST_F(Modelldatei, TheStoredTrimKeepsToItsRangeOnASmallTrimTravel) {
  cif_bauer c = fixtur::voll();
  bytes_t d = c.b;
  d[c.pos["geber0"] + 4] = 1;  // 1 % = 5 steps; the trim of block 3 is 30 %
  ASSERT_TRUE(lesen(d).ok());
  EXPECT_EQ(Geber_mod[0]->gmod[3]->trimm_speicher, 20480);
  EXPECT_EQ(Geber_mod[0]->gmod[4]->trimm_speicher, -20480);
}

// The byte 0xC8 is taken as signed, -56, and kept in an unsigned 16-bit value: 65536 - 56 = 65480.
// The low byte is still 0xC8, so the file comes back unchanged.
TEST_F(Modelldatei, ALapCounterStartIsKeptAsRead) {
  cif_bauer c = fixtur::voll();
  bytes_t d = c.b;
  d[c.pos["runden"] + 1] = 0xC8;
  ASSERT_TRUE(lesen(d).ok());
  EXPECT_EQ(Uhr.runde_start, 65480);
  EXPECT_EQ(Uhr.rundenzaehler, 65480);
  trimmhebel(d);
  EXPECT_EQ(schreiben(), d);
}

// Mixer ids run from 100 for slot 0 to 129 for slot 29. The last mixer reads id 128, the mixer
// just before it, so both ends of a link near the table's end are covered.
TEST_F(Modelldatei, MixerIdsOfTheLastSlotsAreReachable) {
  cif_bauer c;
  cif_bauer::kopf_felder k;
  k.n_fz = 1;
  c.kopf(k);
  c.fz(0, 0, "");
  c.anzahl(0, 0, 30, 0);
  for (int s = 0; s < 29; ++s) {
    // Servo channels end at 11, so the mixers from slot 12 on have -1 for no servo. The mark "m"
    // is overwritten on each pass and not used for an offset.
    c.mischer("m", fixtur::typname(0).c_str(), 0, 100, -100, 0, -1, 0, s < 12 ? s : -1, 100 + s, 0, 1, 0);
  }
  c.mischer("m29", "LETZTER", 58, 100, -100, 0, -1, 0, -1, 129, 0, 1, 1);
  c.eingang("e", 40, 128, -1, 1, 0, 0, {}, {-100, 0, 100});
  c.runden({0, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(lesen(c.b).ok());
  EXPECT_EQ(M[29]->spar_id(), 129);
  EXPECT_EQ(M[29]->mixanteil[0]->quelle(), 128);
  EXPECT_EQ(schreiben(), c.b);
}

// Extra bytes are no error. The result reports them apart from the length that was really used.
TEST_F(Modelldatei, BytesAfterTheLastRecordAreIgnored) {
  bytes_t d = fixtur::voll().b;
  size_t l = d.size();
  d.insert(d.end(), {1, 2, 3});
  cif_ergebnis e = lesen(d);
  ASSERT_TRUE(e.ok());
  EXPECT_EQ(e.laenge, l);
  EXPECT_EQ(e.ueberzaehlig, 3u);
}

TEST_F(Modelldatei, ASwitchOfAnotherKindIsItsKindByteOnly) {
  cif_bauer c;
  cif_bauer::kopf_felder k;
  c.kopf(k);
  c.fz(0, 0, "");
  c.anzahl(0, 2, 0, 0);
  // Two complete switch records of one byte each, kinds 0 and 9. Had the reader taken more bytes
  // for either one, the lap data behind them would be short.
  c.bytes({0, 9});
  c.runden({0, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(lesen(c.b).ok());
  EXPECT_EQ(Schalter_modell[1]->w, (std::array<int16_t, 7>{9, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(schreiben(), c.b);
}

TEST_F(Modelldatei, MinusOneHundredTwentyEightPercentComesBackAsMinus127) {
  cif_bauer c = fixtur::voll();
  bytes_t d = c.b;
  size_t g = c.pos["geber3"] + 6;  // block 0 of the schalt control: weg_max
  d[g] = 0x80;
  ASSERT_TRUE(lesen(d).ok());
  trimmhebel(d);
  bytes_t neu = schreiben();
  ASSERT_EQ(neu.size(), d.size());
  // The whole image is compared, so that the changed value is shown to affect its own byte and no
  // neighbour.
  for (size_t i = 0; i < d.size(); ++i)
    if (i == g)
      EXPECT_EQ(static_cast<int8_t>(neu[i]), -127);
    else
      EXPECT_EQ(neu[i], d[i]) << "byte " << i;
}

TEST_F(Modelldatei, TheWriterStoresTheTrimLevers) {
  cif_bauer c = fixtur::voll();
  ASSERT_TRUE(lesen(c.b).ok());
  // In percent these are 100 and -30, the values expected in header bytes 19 and 22.
  Geberwert[13] = 512;
  Geberwert[16] = -154;
  // AUTOTRIMM on control 0: its trim goes into the block of the current
  // flight mode once its take-over state allows it.
  Trimm_uebernommen[0] = 0;
  Flugzustand = 2;
  int16_t vorher = Geber_mod[0]->gmod[2]->trimm_speicher;
  bytes_t neu = schreiben();
  EXPECT_EQ(neu[19], 100);
  EXPECT_EQ(static_cast<int8_t>(neu[22]), -30);
  EXPECT_EQ(Modell.trim_a, 100);
  // The lever is added to the stored value of flight mode 2 and does not replace it. The block of
  // mode 1 stays at 0.
  EXPECT_EQ(Geber_mod[0]->gmod[2]->trimm_speicher, vorher + 512);
  EXPECT_EQ(Trimm_uebernommen[0], 1);
  EXPECT_EQ(Geber_mod[0]->gmod[1]->trimm_speicher, 0);
  int16_t t = Geber_mod[0]->gmod[2]->trimm_speicher;
  // The offset is 6 bytes for head and extras, two blocks of 8, then byte 7, the trim. The stored
  // value is scaled back by the travel of 154 before it becomes percent.
  EXPECT_EQ(static_cast<int8_t>(neu[c.pos["geber0"] + 6 + 2 * 8 + 7]), intern_zu_prozent(static_cast<int16_t>(t * 154 / 1024)));
  // Written again, nothing more is taken over.
  schreiben();
  // The state is 1 by now. Without that guard every save would add the lever once more.
  EXPECT_EQ(Geber_mod[0]->gmod[2]->trimm_speicher, t);
}

// The second file has no combi mixer, so the flag has to be cleared by the read and not merely
// left alone.
TEST_F(Modelldatei, CombiIsOnlyActiveWhileTheModelHoldsACombiMixer) {
  ASSERT_TRUE(lesen(fixtur::voll().b).ok());
  ASSERT_EQ(Combi_aktiv, 1);
  ASSERT_TRUE(lesen(fixtur::alt().b).ok());
  EXPECT_EQ(Combi_aktiv, 0);
}

// The first image may hold empty names, which the reader turns into blanks. That is why the
// comparison uses the second image and not the first.
TEST_F(Modelldatei, EvenTheStartStateIsWrittenAsAFileTheReaderTakes) {
  bytes_t leer = schreiben();
  cif_ergebnis e = lesen(leer);
  ASSERT_TRUE(e.ok()) << e.meldung;
  EXPECT_EQ(Anzahl_fluchzustaende, 1);
  // The empty names come back as blanks; from then on the file stays.
  bytes_t blank = schreiben();
  ASSERT_TRUE(lesen(blank).ok());
  EXPECT_EQ(schreiben(), blank);
}

// ---- damaged files ----

TEST_F(Modelldatei, ATruncatedFileIsRefusedAtEveryLengthAndTheModelStays) {
  bytes_t voll = fixtur::voll().b;
  // The model in memory is the older fixture while the damaged images come from the other one, so
  // a partly applied read would show in the snapshot.
  ASSERT_TRUE(lesen(fixtur::alt().b).ok());
  auto vorher = schnappschuss::nehmen();
  for (size_t l = 0; l < voll.size(); ++l) {
    bytes_t kurz(voll.begin(), voll.begin() + static_cast<long>(l));
    cif_ergebnis e = lesen(kurz);
    ASSERT_EQ(e.fehler, cif_fehler::zu_kurz) << "length " << l;
    ASSERT_NE(e.meldung.find("ends early"), std::string::npos);
  }
  vorher.vergleichen();
}

// Each row damages one byte of a good file. The read has to fail with the given kind of error,
// name that byte's position and leave the loaded model alone.
TEST_F(Modelldatei, CountsAndIndexesOutsideTheirTablesAreRefused) {
  cif_bauer c = fixtur::voll();
  // The at call throws for an unknown mark, where square brackets would quietly yield offset 0 and
  // damage the version byte.
  auto p = [&](const char* name, size_t plus) { return c.pos.at(name) + plus; };
  // Offsets count from the mark of a record. For a mixer, 9 skips the name; for an input, 9 skips
  // its head to reach the differential record; for a control, 6, 7 or 8 skips head and extras,
  // depending on its function.
  const struct {
    const char* was;
    size_t wo;
    int wert;
    cif_fehler fehler;
  } faelle[] = {
      {"no flight mode", p("kopf", 56), 0, cif_fehler::anzahl},
      {"six flight modes", p("kopf", 56), 6, cif_fehler::anzahl},
      {"base type 25", p("kopf", 1), 25, cif_fehler::wert},
      {"base type -1", p("kopf", 1), -1, cif_fehler::wert},
      {"modulation 8", p("kopf", 30), 8, cif_fehler::wert},
      {"neutral kind 2", p("kopf", 31), 2, cif_fehler::wert},
      {"teacher switch 39", p("kopf", 18), 39, cif_fehler::wert},
      {"fail-safe switch -39", p("kopf", 24), -39, cif_fehler::wert},
      {"flight-mode switch -128", p("kopf", 87), -128, cif_fehler::wert},
      {"17 controls", p("anzahl", 0), 17, cif_fehler::anzahl},
      {"negative controls", p("anzahl", 0), -1, cif_fehler::anzahl},
      {"51 switch models", p("anzahl", 1), 51, cif_fehler::anzahl},
      {"31 mixers", p("anzahl", 2), 31, cif_fehler::anzahl},
      {"6 stopwatches", p("anzahl", 3), 6, cif_fehler::anzahl},
      {"control function 40", p("geber0", 0), 40, cif_fehler::wert},
      {"control function -128", p("geber0", 0), -128, cif_fehler::wert},
      {"control number 17", p("geber0", 1), 17, cif_fehler::wert},
      {"output a 20", p("geber0", 2), 20, cif_fehler::wert},
      {"output b 20", p("geber1", 3), 20, cif_fehler::wert},
      {"dual-rate switch 39", p("geber0", 6 + 3), 39, cif_fehler::wert},
      {"throttle-curve switch -39", p("geber1", 8 + 5), -39, cif_fehler::wert},
      {"motor expo switch 40", p("geber6", 7 + 4), 40, cif_fehler::wert},
      {"three-position source 39", p("schalter0", 1), 39, cif_fehler::wert},
      {"three-position source negative", p("schalter0", 1), -2, cif_fehler::wert},
      {"three-position output 39", p("schalter0", 4), 39, cif_fehler::wert},
      {"toggle source negative", p("schalter2", 1), -4, cif_fehler::wert},
      {"toggle own number 39", p("schalter2", 2), 39, cif_fehler::wert},
      {"control switch own number -1", p("schalter5", 1), -1, cif_fehler::wert},
      {"control switch source 29", p("schalter5", 2), 29, cif_fehler::wert},
      {"control switch source negative", p("schalter5", 2), -1, cif_fehler::wert},
      {"analog switch source -29", p("schalter11", 2), -29, cif_fehler::wert},
      {"logic switch input 39", p("schalter17", 4), 39, cif_fehler::wert},
      {"mixer type 65", p("mischer0", 9), 65, cif_fehler::wert},
      {"mixer type -40", p("mischer0", 9), -40, cif_fehler::wert},
      {"bounding output 20", p("mischer4", 9 + 4), 20, cif_fehler::wert},
      {"servo channel 12", p("mischer0", 9 + 6), 12, cif_fehler::wert},
      {"mixer id 99", p("mischer0", 9 + 7), 99, cif_fehler::wert},
      {"mixer id 130", p("mischer0", 9 + 7), 130, cif_fehler::wert},
      {"nine inputs", p("mischer0", 9 + 10), 9, cif_fehler::anzahl},
      {"source function 65", p("m0e0", 0), 65, cif_fehler::wert},
      {"no curve sections", p("m0e0", 1), 0, cif_fehler::wert},
      {"13 curve sections", p("m0e0", 1), 13, cif_fehler::wert},
      {"source slot 20", p("m0e0", 2), 20, cif_fehler::wert},
      {"source -3", p("m0e0", 2), -3, cif_fehler::wert},
      {"source 99", p("m0e0", 2), 99, cif_fehler::wert},
      {"source 130", p("m0e0", 2), 130, cif_fehler::wert},
      {"input switch 39", p("m0e0", 4), 39, cif_fehler::wert},
      {"differential switch 39", p("m0e0", 9 + 3), 39, cif_fehler::wert},
      {"stopwatch switch 39", p("uhr0", 1), 39, cif_fehler::wert},
      {"lap switch -39", p("runden", 0), -39, cif_fehler::wert},
      {"announcement switch 39", p("runden", 3), 39, cif_fehler::wert},
      {"co-pilot count-up 8", p("runden", 6), 8, cif_fehler::wert},
  };
  ASSERT_TRUE(lesen(fixtur::alt().b).ok());
  auto vorher = schnappschuss::nehmen();
  for (const auto& f : faelle) {
    bytes_t d = c.b;
    // The cast wraps negative values into a byte: -39 is written as 0xD9.
    d[f.wo] = static_cast<uint8_t>(f.wert);
    cif_ergebnis e = lesen(d);
    EXPECT_EQ(e.fehler, f.fehler) << f.was << ": " << e.meldung;
    EXPECT_FALSE(e.meldung.empty()) << f.was;
    EXPECT_EQ(e.position, f.wo) << f.was << ": " << e.meldung;
    // The check without loading has to come to the same verdict as the reader.
    ASSERT_EQ(cif_pruefen(std::span<const uint8_t>(d)).fehler, f.fehler) << f.was;
  }
  vorher.vergleichen();
  // The unchanged file is taken.
  EXPECT_TRUE(lesen(c.b).ok());
}

// The counterpart of the table above, with the last accepted values. Sources, for instance, are -2
// to 19 and 100 to 129, while -3, 20, 99 and 130 are refused there.
TEST_F(Modelldatei, ValuesAtTheEdgesOfTheirTablesAreTaken) {
  cif_bauer c = fixtur::voll();
  auto p = [&](const char* name, size_t plus) { return c.pos.at(name) + plus; };
  const struct {
    size_t wo;
    int wert;
  } faelle[] = {
      {p("kopf", 30), 7},       {p("kopf", 18), -38},   {p("geber0", 1), 16},
      {p("geber0", 1), -1},     {p("geber0", 2), 19},     {p("geber0", 2), -128}, {p("geber0", 0), -1},
      {p("mischer0", 9), -39},  {p("mischer0", 9 + 6), -5}, {p("mischer0", 9 + 7), 129},
      {p("m0e0", 2), 129},      {p("m0e0", 2), -2},       {p("m0e0", 2), 19},     {p("schalter5", 2), 28},
      {p("schalter11", 2), -28}, {p("runden", 6), -103},   {p("mischer4", 9 + 4), -7},
  };
  for (const auto& f : faelle) {
    bytes_t d = c.b;
    d[f.wo] = static_cast<uint8_t>(f.wert);
    cif_ergebnis e = lesen(d);
    EXPECT_TRUE(e.ok()) << "byte " << f.wo << " = " << f.wert << ": " << e.meldung;
  }
}

TEST_F(Modelldatei, TheLastBaseTypeIsTaken) {
  cif_bauer c;
  cif_bauer::kopf_felder k;
  k.modus = 24;
  c.kopf(k);
  c.fz(0, 0, "");
  c.anzahl(0, 0, 0, 0);
  c.runden({0, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(lesen(c.b).ok());
  EXPECT_EQ(Modell.modus, 24);
}

// The length of a control record depends on its function byte. A changed function moves the start
// of what follows, and the reader notices it although 23 is a valid value.
TEST_F(Modelldatei, AControlFunctionChangeShiftsTheRecordAndIsCaughtAsShort) {
  // A steuer record read as an ohne record: the rest no longer adds up.
  cif_bauer c = fixtur::voll();
  bytes_t d = c.b;
  d[c.pos["geber0"]] = 23;
  EXPECT_FALSE(lesen(d).ok());
}

// ---- files ----

TEST_F(Modelldatei, FilesAreWrittenSafelyAndReadBack) {
  TempDir dir;
  bytes_t datei = fixtur::voll().b;
  ASSERT_TRUE(lesen(datei).ok());
  trimmhebel(datei);
  std::string fehler;
  // Written in upper case and read in lower case below: the file layer finds the same file under
  // both spellings.
  ASSERT_EQ(cif_schreiben_datei("MODELL.CIF", &fehler), 0) << fehler;
  std::vector<uint8_t> auf_platte;
  ASSERT_TRUE(dos::datei_lesen("modell.cif", auf_platte));
  EXPECT_EQ(auf_platte, datei);

  // Without this reset the counts below could still come from the model read at the start.
  modellzustand_zuruecksetzen();
  ASSERT_TRUE(cif_lesen_datei("modell.cif").ok());
  EXPECT_EQ(Anzahl_mischer, 17);

  std::FILE* f = dos::datei_oeffnen("modell.cif", "rb");
  ASSERT_NE(f, nullptr);
  modellzustand_zuruecksetzen();
  EXPECT_TRUE(cif_lesen(f).ok());
  // Reading from an open stream does not close it; that stays with the caller.
  std::fclose(f);
  EXPECT_EQ(Anzahl_geber, 8);

  // The levers are set again after the resets above, since the writer takes the header trims from
  // them.
  trimmhebel(datei);
  {
    // The writer only fills the stream, and abschliessen completes the file. The block ends before
    // the file is read back.
    dos::SichereDatei s("ZWEI.CIF");
    ASSERT_EQ(cif_schreiben(s), 0);
    ASSERT_TRUE(s.abschliessen());
  }
  ASSERT_TRUE(dos::datei_lesen("zwei.cif", auf_platte));
  EXPECT_EQ(auf_platte, datei);
}

TEST_F(Modelldatei, FileFaultsAreReportedAndKeepTheModel) {
  TempDir dir;
  ASSERT_TRUE(lesen(fixtur::voll().b).ok());
  auto vorher = schnappschuss::nehmen();
  cif_ergebnis e = cif_lesen_datei("FEHLT.CIF");
  EXPECT_EQ(e.fehler, cif_fehler::datei);
  EXPECT_NE(e.meldung.find("FEHLT.CIF"), std::string::npos);
  // Two valid bytes, version 20 and base type 14, so the read fails for its length and not for a
  // wrong value.
  dir.schreiben("kurz.cif", std::string("\x14\x0e"));
  EXPECT_EQ(cif_lesen_datei("KURZ.CIF").fehler, cif_fehler::zu_kurz);
  // The cast selects the overload for an open stream.
  EXPECT_EQ(cif_lesen(static_cast<std::FILE*>(nullptr)).fehler, cif_fehler::datei);
  vorher.vergleichen();
  // A file in a directory that does not exist is not written.
  std::string fehler;
  EXPECT_EQ(cif_schreiben_datei("\\FEHLT\\1.CIF", &fehler), -1);
  EXPECT_FALSE(fehler.empty());
}

}  // namespace
