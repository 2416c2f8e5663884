/*
 * Checks the conversion of a model file to the universal model: base type 14 with five flight
 * modes. Files built record by record are compared byte for byte with the expected result; other
 * models are read with the simulator's ::cif_lesen before and after the conversion, and the two
 * images are compared setting by setting. The last group runs the program itself on files in a
 * temporary directory. Reading fills the global model and writing takes it from there, so the
 * state is reset before each conversion, and whatever a test needs from it must be copied before
 * the next read.
 */
#include "tools/umbau/umbau.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/cif_bauer.h"
#include "model/cif_layout.h"
#include "model/fixtures.h"
#include "model/logic.h"
#include "model/structures.h"
#include "model/templates.h"
#include "platform/dos_files.h"
#include "platform/process.h"
#include "shared/tables.h"
#include "shared/texts.h"
#include "support/temp_dir.h"
#include "tools/modelle.h"

namespace {

using bytes_t = std::vector<uint8_t>;

class Umbau : public ::testing::Test {
 protected:
  void SetUp() override {
    modellzustand_zuruecksetzen();
    // Version is a global that umbauen also changes. Tests that call umbau::cif_lesen directly
    // rely on the value set here.
    umbau::Version = 20;
  }
  void TearDown() override { modellzustand_zuruecksetzen(); }
};

// Reads and writes through the global model and leaves it loaded, which is why mischernamen can
// fetch umbau's mixer names right after this call. A refused file is reported by EXPECT only, and
// the function still returns whatever was written.
bytes_t umbauen(const bytes_t& datei, int version = 20) {
  umbau::Version = static_cast<uint8_t>(version);
  modellzustand_zuruecksetzen();
  cif_ergebnis e = umbau::cif_lesen(datei);
  EXPECT_TRUE(e.ok()) << e.meldung;
  bytes_t neu;
  umbau::cif_schreiben(neu);
  return neu;
}

// ---- one model, byte for byte ----

// A trainer (base type 0, one flight mode) with a control of each class that
// has settings, the throttle preselect in either form, a mixer with a
// stored name, a MULTIMIX with two inputs whose slow fields use both bytes.
bytes_t trainer(bool vorwahl_alt) {
  // The calls follow the order of the records in the file: header, flight modes, counts, controls,
  // switches, mixers, stopwatches, lap counter. trainer_universal keeps the same order, so the two
  // functions can be read side by side.
  cif_bauer c;
  cif_bauer::kopf_felder k;
  k.modus = 0;
  k.name = "TRAINER";
  k.res1 = 5;
  k.lehrerschalter = 2;
  k.trims[0] = 10;
  k.trims[1] = -20;
  k.trims[3] = -128;
  k.byte23 = 0x21;
  k.fs_sw = 3;
  k.modulation = 1;
  k.neutral = 1;
  k.lehrer[0] = 1;
  k.lehrer[1] = 2;
  k.n_fz = 1;
  k.reserve_muster = 1;
  c.kopf(k);
  c.fz(1, 7, "NORMAL");
  // The counts have to match the records below: 4 controls, 2 + 3 + 6 + 6 + 4 = 21 switch records,
  // 2 mixers and 1 stopwatch.
  c.anzahl(4, 21, 2, 1);
  c.geber("quer", 1, 1, 0, 1, {30, 1});
  c.bytes({100, -100, 5, 6, 70, -7, 20, 10});
  c.geber("gas", 4, 3, 2, 3, {3, 200, 10, 25});
  c.bytes({100, -128, 0, 9, 50, 23, 20});
  // The older preselect record is a single byte without a settings block. The other form starts
  // with 0xAA, has two more bytes, and is followed by a block of three bytes for each flight mode
  // stored.
  if (vorwahl_alt) {
    c.geber("vorwahl", 7, 15, 4, 5, {1});
  } else {
    c.geber("vorwahl", 7, 15, 4, 5, {0xAA, 12, 34});
    c.bytes({90, -80, 5});
  }
  c.geber("pitch", 16, 2, 6, 7, {30, 2, -1});
  c.bytes({6, 2, 14, 15, 16});
  c.bytes({6, 3, 17, 18, 19});
  for (int i = 0; i < 3; ++i) c.bytes({4, 4 + i, 20 + i});
  for (int i = 0; i < 6; ++i) c.bytes({5, 23 + i, 1 + i, 10 * i});
  for (int i = 0; i < 6; ++i) c.bytes({7, 29 + i, 0, 0, 100, -100, 100});
  for (int i = 0; i < 4; ++i) c.bytes({3, i & 1, 35 + i, 2, -3, 0, 0});
  // This stored name is expected to be lost, because the mixer is not a MULTIMIX. The next one has
  // type 58, which is in the MULTIMIX range, and keeps "MYMIX".
  c.mischer("m0", "WASAUCH", -1, 100, -100, 0, -1, 0, 0, 100, 0, 1, 1);
  c.eingang("m0e0", -1, 0, -1, 1, 25, 250, {-1, 2, 0, 0, 0, 0, 20, -20, 0, 0, 0}, {-100, 0, 100});
  c.mischer("m1", "MYMIX", 58, 100, -100, 0, -1, 0, 1, 101, 0, 1, 2);
  c.eingang("m1e0", 3, 4, 7, 1, 0, 0, {}, {-100, -40, 0, 60, 100});
  c.bytes({9, 2, 2, -1, 5, 1, 2, 3, 4});  // slow fields 0x0102 and 0x0304
  c.bytes({-50, 0, 50});
  c.stopuhr(1, 3, 3600, 5000);
  c.runden({20, 10, 1, 2, -3, 1, 1});
  return c.b;
}

// What umbau makes of it: base type 14, five flight modes, five blocks per
// control, the German name, the MULTIMIX filled up to eight inputs.
bytes_t trainer_universal(bool vorwahl_alt, int version) {
  // The expected bytes are spelled out here instead of being taken from umbau, so a change in its
  // output shows up as a difference.
  cif_bauer c;
  cif_bauer::kopf_felder k;
  k.modus = 14;
  k.name = "TRAINER";
  k.res1 = 5;
  k.lehrerschalter = 2;
  k.trims[0] = 10;
  k.trims[1] = -20;
  k.trims[3] = -128;  // the trims are carried over as read
  k.byte23 = 0x21;
  k.fs_sw = 3;
  k.modulation = 1;
  k.neutral = 1;
  k.lehrer[0] = 1;
  k.lehrer[1] = 2;
  k.n_fz = 5;
  k.reserve_muster = 1;
  c.kopf(k);
  c.fz(1, 7, "NORMAL");
  // An added flight mode has switch 0, time 0 and twelve X as its name.
  for (int i = 0; i < 4; ++i) c.fz(0, 0, "XXXXXXXXXXXX");
  c.anzahl(4, 21, 2, 1);
  c.geber("quer", 1, 1, 0, 1, {30, 1});
  c.bytes({100, -100, 5, 6, 70, -7, 20, 10});
  // The one block of the source stays first; blocks 1 to 4 are filled with defaults.
  for (int j = 1; j < 5; ++j) c.bytes({100, -100, 0, 0, 100, 0, 0, 0});
  c.geber("gas", 4, 3, 2, 3, {3, 200, 10, 25});
  c.bytes({100, -127, 0, 9, 50, 23, 20});  // -128 % comes back as -127 %
  for (int j = 1; j < 5; ++j) c.bytes({100, -100, 0, 0, 0, 0, 0});
  // For version 10 the one-byte record is written whatever the source had, so the values 12 and 34
  // and the block 90, -80, 5 are dropped. For other versions an older record becomes a 0xAA record
  // with two zeros and five default blocks, while a 0xAA record keeps its values and gets four
  // more blocks.
  if (version == 10) {
    c.geber("vorwahl", 7, 15, 4, 5, {1});
  } else if (vorwahl_alt) {
    c.geber("vorwahl", 7, 15, 4, 5, {0xAA, 0, 0});
    for (int j = 0; j < 5; ++j) c.bytes({100, -100, 0});
  } else {
    c.geber("vorwahl", 7, 15, 4, 5, {0xAA, 12, 34});
    c.bytes({90, -80, 5});
    for (int j = 1; j < 5; ++j) c.bytes({100, -100, 0});
  }
  c.geber("pitch", 16, 2, 6, 7, {30, 2, -1});
  c.bytes({6, 2, 14, 15, 16});
  c.bytes({6, 3, 17, 18, 19});
  for (int i = 0; i < 3; ++i) c.bytes({4, 4 + i, 20 + i});
  for (int i = 0; i < 6; ++i) c.bytes({5, 23 + i, 1 + i, 10 * i});
  for (int i = 0; i < 6; ++i) c.bytes({7, 29 + i, 0, 0, 100, -100, 100});
  for (int i = 0; i < 4; ++i) c.bytes({3, i & 1, 35 + i, 2, -3, 0, 0});
  c.mischer("m0", "QUER", -1, 100, -100, 0, -1, 0, 0, 100, 0, 1, 1);
  c.eingang("m0e0", -1, 0, -1, 1, 25, 250, {-1, 2, 0, 0, 0, 0, 20, -20, 0, 0, 0}, {-100, 0, 100});
  // The last argument is the number of inputs. It rises from 2 to 8, and the loop below supplies
  // the six free ones, j = 2 to 7.
  c.mischer("m1", "MYMIX", 58, 100, -100, 0, -1, 0, 1, 101, 0, 1, 8);
  c.eingang("m1e0", 3, 4, 7, 1, 0, 0, {}, {-100, -40, 0, 60, 100});
  c.bytes({9, 2, 2, -1, 5, 1, 2, 3, 4});
  c.bytes({-50, 0, 50});
  for (int j = 2; j < 8; ++j) c.eingang("frei", 0, -1, 0, 0, 0, 0, {}, {-100, 0, 100});
  c.stopuhr(1, 3, 3600, 5000);
  c.runden({20, 10, 1, 2, -3, 1, 1});
  return c.b;
}

TEST_F(Umbau, TrainerBecomesUniversalByteForByte) {
  struct fall {
    bool vorwahl_alt;
    int version;
  } faelle[] = {{false, 20}, {false, 10}, {true, 20}, {true, 10}, {false, 0}, {true, 30}};
  for (const fall& f : faelle) {
    SCOPED_TRACE(std::string(f.vorwahl_alt ? "one-byte" : "0xAA") + " preselect, version " +
                 std::to_string(f.version));
    bytes_t ist = umbauen(trainer(f.vorwahl_alt), f.version);
    bytes_t soll = trainer_universal(f.vorwahl_alt, f.version);
    // The sizes must agree before the loop indexes both vectors. The casts make a mismatch print
    // as numbers instead of characters.
    ASSERT_EQ(ist.size(), soll.size());
    for (size_t i = 0; i < soll.size(); ++i) ASSERT_EQ(int(ist[i]), int(soll[i])) << "byte " << i;
  }
}

TEST_F(Umbau, ConvertingTheResultAgainChangesNothing) {
  for (int version : {10, 20}) {
    // Both passes use the same version, because the version decides which preselect record is
    // written.
    bytes_t einmal = umbauen(trainer(false), version);
    EXPECT_EQ(umbauen(einmal, version), einmal) << version;
  }
  bytes_t voll = umbauen(fixtur::voll().b);
  EXPECT_EQ(umbauen(voll), voll);
}

TEST_F(Umbau, VersionByteAndSwitchRecordsAreWrittenAsRead) {
  struct fall {
    const char* name;
    bytes_t datei;
    int version_byte;
    int schalter;
  };
  bytes_t alt = fixtur::alt().b;
  bytes_t alt_20 = alt;
  // Version byte and number of switch records are crossed, so that neither can be derived from the
  // other.
  alt_20[0] = 20;
  bytes_t voll = fixtur::voll().b;
  bytes_t voll_10 = voll;
  voll_10[0] = 10;
  const fall faelle[] = {
      {"older form", alt, 10, 17},
      {"17 switch records, version 20", alt_20, 20, 17},
      {"current form", voll, 20, 21},
      {"21 switch records, version 10", voll_10, 10, 21},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // umbauen runs with version 20 in all four cases, yet two results must start with 10: byte 0
    // comes from the source file and not from umbau::Version.
    bytes_t neu = umbauen(f.datei);
    EXPECT_EQ(neu[0], f.version_byte);
    EXPECT_EQ(neu[1], 14);
    EXPECT_EQ(neu[56], 5);
    // The header takes 87 bytes and each of the five flight modes 14 (switch, time, twelve
    // characters of name). The counts start at 87 + 70 = 157 with the controls, so the number of
    // switch records is at 158.
    EXPECT_EQ(neu[87 + 5 * 14 + 1], f.schalter);
    // The simulator reads the result; it adds the logic switches only to a
    // model of 17 switch records.
    modellzustand_zuruecksetzen();
    cif_ergebnis e = ::cif_lesen(std::span<const uint8_t>(neu));
    ASSERT_TRUE(e.ok()) << e.meldung;
    EXPECT_EQ(Anzahl_schalter, 21);
    EXPECT_EQ(Modell.modus, 14);
  }
}

// ---- every setting is carried over ----

struct geber_bild {
  std::array<int16_t, 12> gpar;
  std::array<gmod_typ, FLUGZUSTAENDE_MAX> bloecke;
};
struct mischer_bild {
  std::array<int16_t, 10> spar;
  std::string name;
  // Holds only the inputs that exist, so its size is the number of inputs of the mixer.
  std::vector<std::array<int16_t, 60>> eingaenge;
};
struct modell_bild {
  // The images hold copies and no pointers into the global model. An image taken before the
  // conversion thus stays valid when the model is reset and read again.
  modell_typ kopf;
  int n_fz, geber, schalter, mischer, timer;
  std::vector<geber_bild> g;
  std::vector<std::array<int16_t, 7>> s;
  std::vector<mischer_bild> m;
  std::vector<stopuhr_typ> u;
  int16_t runden[7];
};

// The model as the simulator reads it.
modell_bild lesen(const bytes_t& datei) {
  // Uses the simulator's reader and not umbau's, so a result that only umbau itself could read
  // would fail here.
  modellzustand_zuruecksetzen();
  cif_ergebnis e = ::cif_lesen(std::span<const uint8_t>(datei));
  EXPECT_TRUE(e.ok()) << e.meldung;
  modell_bild b{};
  b.kopf = Modell;
  b.n_fz = Anzahl_fluchzustaende;
  b.geber = Anzahl_geber;
  b.schalter = Anzahl_schalter;
  b.mischer = Anzahl_mischer;
  b.timer = Anzahl_timer;
  for (int k = 0; k < Anzahl_geber; ++k) {
    geber_bild g{};
    g.gpar = Geber_mod[k]->gpar;
    for (int j = 0; j < FLUGZUSTAENDE_MAX; ++j) g.bloecke[j] = *Geber_mod[k]->gmod[j];
    b.g.push_back(g);
  }
  for (int k = 0; k < Anzahl_schalter; ++k) b.s.push_back(Schalter_modell[k]->w);
  for (int k = 0; k < Anzahl_mischer; ++k) {
    mischer_bild m{};
    m.spar = M[k]->spar;
    m.name = Mischername[k];
    for (auto& a : M[k]->mixanteil)
      if (a) m.eingaenge.push_back(a->w);
    b.m.push_back(m);
  }
  for (int k = 0; k < Anzahl_timer; ++k) b.u.push_back(*Uhr.stop_uhr[k]);
  const int16_t r[7] = {Uhr.zaehler_sw, static_cast<int16_t>(Uhr.runde_start), Uhr.coach_vol, Uhr.coach_t1_sw,
                        Uhr.coach_t2_sw, Uhr.coach_minuten, Uhr.coach_countup};
  std::memcpy(b.runden, r, sizeof r);
  return b;
}

// Must be called directly after umbauen: the next reset or read replaces the names.
std::vector<std::string> mischernamen() {
  std::vector<std::string> namen;
  for (int k = 0; k < Anzahl_mischer; ++k) namen.push_back(Mischername[k]);
  return namen;
}

// Compares the raw bytes, so every field counts, including one that is added later.
bool gleich(const gmod_typ& a, const gmod_typ& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Compares a model with what umbau made of it (`namen`: the mixer names
// umbau wrote).
void wie_vorher(const modell_bild& vor, const modell_bild& nach, const std::vector<std::string>& namen) {
  EXPECT_EQ(nach.kopf.modus, 14);
  EXPECT_EQ(nach.n_fz, 5);
  EXPECT_EQ(std::string(nach.kopf.name), vor.kopf.name);
  EXPECT_EQ(std::memcmp(nach.kopf.reserve, vor.kopf.reserve, sizeof vor.kopf.reserve), 0);
  EXPECT_EQ(nach.kopf.modulation, vor.kopf.modulation);
  EXPECT_EQ(nach.kopf.lehrerschalter, vor.kopf.lehrerschalter);
  for (int i = 0; i < 5; ++i) {
    // Flight modes the source had must be unchanged; the rest up to five must have the values of
    // an unused one.
    if (i < vor.n_fz) {
      EXPECT_EQ(nach.kopf.flugzustandsschalter[i], vor.kopf.flugzustandsschalter[i]) << i;
      EXPECT_EQ(nach.kopf.flugzustandszeit[i], vor.kopf.flugzustandszeit[i]) << i;
      EXPECT_EQ(std::string(nach.kopf.flugzustandsname[i]), vor.kopf.flugzustandsname[i]) << i;
    } else {
      EXPECT_EQ(nach.kopf.flugzustandsschalter[i], 0) << i;
      EXPECT_EQ(nach.kopf.flugzustandszeit[i], 0) << i;
      EXPECT_EQ(std::string(nach.kopf.flugzustandsname[i]), "XXXXXXXXXXXX") << i;
    }
  }
  ASSERT_EQ(nach.geber, vor.geber);
  // The number of blocks per control in the source file is a bitwise AND and not the smaller of
  // the two numbers, so it can be 0 although there are flight modes.
  int n_vor = vor.n_fz & Modelltyp[vor.kopf.modus].flugzustaende;
  gmod_typ vorgabe{};
  vorgabe.weg_max = 512;
  vorgabe.weg_min = -512;
  vorgabe.dualrate = 100;
  for (int k = 0; k < vor.geber; ++k) {
    EXPECT_EQ(nach.g[k].gpar, vor.g[k].gpar) << "control " << k;
    // A block written as the defaults reads with the stored form of expo 0.
    cif_layout::geberklasse kl = cif_layout::klasse_von(vor.g[k].gpar[8]);
    bool bloecke = cif_layout::block_laenge(kl) > 0;
    gmod_typ leer = vorgabe;
    if (kl == cif_layout::geberklasse::steuer || kl == cif_layout::geberklasse::motor) leer.expo = 1000;
    for (int j = 0; j < 5; ++j) {
      // Three cases: a control class without blocks in the file reads with the plain defaults, a
      // block the source had is kept, and an added block gets the defaults of its class.
      gmod_typ soll = !bloecke ? vorgabe : j < n_vor ? vor.g[k].bloecke[j] : leer;
      // The switch in each block is expected to equal the one in the new header, so it is taken
      // from there for old and added blocks alike.
      soll.fz_schalter = nach.kopf.flugzustandsschalter[j];
      EXPECT_TRUE(gleich(nach.g[k].bloecke[j], soll)) << "control " << k << " block " << j;
    }
  }
  EXPECT_EQ(nach.s, vor.s);
  ASSERT_EQ(nach.mischer, vor.mischer);
  for (int k = 0; k < vor.mischer; ++k) {
    SCOPED_TRACE("mixer " + std::to_string(k));
    const mischer_bild &a = vor.m[k], &b = nach.m[k];
    EXPECT_EQ(b.spar, a.spar);
    // The type may be stored negative, as with -1 in the trainer; its absolute value selects the
    // name.
    int t = a.spar[9] < 0 ? -a.spar[9] : a.spar[9];
    bool multimix = t >= 58 && t <= 62;
    if (multimix) {
      EXPECT_EQ(namen[k], a.name);
      ASSERT_EQ(b.eingaenge.size(), 8u);
    } else {
      // Types below 40 index Int_gebermodell directly, and the others index Mischer_liste from 40
      // on, so type 52 is entry 12.
      int zeile = t < 40 ? Int_gebermodell[t].name : Mischer_liste[t - 40].name;
      std::string deutsch = kopie_umbau::Text_11[zeile];
      // Only nine characters are compared: a short name is padded with blanks, "QUER" with five of
      // them, and a longer one is cut.
      deutsch.resize(9, ' ');
      EXPECT_EQ(namen[k].substr(0, 9), deutsch);
      ASSERT_EQ(b.eingaenge.size(), a.eingaenge.size());
    }
    // Covers the inputs of the source only. The contents of the free inputs added to a MULTIMIX
    // are checked byte for byte in the trainer test.
    for (size_t j = 0; j < a.eingaenge.size(); ++j) EXPECT_EQ(b.eingaenge[j], a.eingaenge[j]) << "input " << j;
  }
  ASSERT_EQ(nach.timer, vor.timer);
  for (int k = 0; k < vor.timer; ++k) EXPECT_EQ(std::memcmp(&nach.u[k], &vor.u[k], sizeof(stopuhr_typ)), 0);
  EXPECT_EQ(std::memcmp(nach.runden, vor.runden, sizeof vor.runden), 0);
}

TEST_F(Umbau, EveryBaseTypeBecomesUniversalWithItsSettings) {
  std::vector<std::pair<std::string, bytes_t>> modelle;
  for (int t : {0, 2, 4, 5, 10, 12, 13, 14}) modelle.push_back({"template " + std::to_string(t), basistyp_vorlage(t)});
  modelle.push_back({"heli with curves", testmodell::heli()});
  modelle.push_back({"fixture", fixtur::voll().b});
  for (const auto& [name, datei] : modelle) {
    SCOPED_TRACE(name);
    modell_bild vor = lesen(datei);
    bytes_t neu = umbauen(datei);
    // Fetched before lesen(neu) below, which resets the model and reads it with the simulator's
    // own names.
    std::vector<std::string> namen = mischernamen();
    EXPECT_TRUE(cif_pruefen(neu).ok());
    wie_vorher(vor, lesen(neu), namen);
  }
}

TEST_F(Umbau, GliderWithTwoFlightModesGetsFiveDefaultBlocks) {
  // 2 AND 5 = 0: the file has no blocks at all.
  basistyp_vorlage_bauen(3);
  Anzahl_fluchzustaende = 2;
  Modell.flugzustandsschalter[1] = 14;
  // Set in memory only. With no blocks in the file the 50 % cannot be stored, so the result must
  // show the default 512, which is 100 %.
  Geber_mod[0]->gmod[0]->weg_max = prozent_zu_intern(50);
  bytes_t datei = testmodell::datei();
  modell_bild vor = lesen(datei);
  bytes_t neu = umbauen(datei);
  std::vector<std::string> namen = mischernamen();
  modell_bild nach = lesen(neu);
  wie_vorher(vor, nach, namen);
  EXPECT_EQ(nach.g[0].bloecke[0].weg_max, 512);
  EXPECT_EQ(nach.kopf.flugzustandsschalter[1], 14);
}

TEST_F(Umbau, OlderFormModelKeepsItsRecordsAndGetsTheOlderPreselectOnlyForVersion10) {
  bytes_t alt = fixtur::alt().b;
  for (int version : {10, 20}) {
    bytes_t neu = umbauen(alt, version);
    modellzustand_zuruecksetzen();
    cif_ergebnis e = ::cif_lesen(std::span<const uint8_t>(neu));
    ASSERT_TRUE(e.ok()) << e.meldung;
    // The simulator takes the file as the older form by its preselect record
    // or its 17 switch records.
    EXPECT_TRUE(e.form_10);
    EXPECT_EQ(Modell.modus, 14);
  }
  // Length: the 0xAA record has 2 more bytes and 5 blocks of 3.
  EXPECT_EQ(umbauen(alt, 20).size(), umbauen(alt, 10).size() + 2 + 5 * 3);
}

TEST_F(Umbau, ADamagedFileIsRefusedAndTheModelStays) {
  bytes_t gut = fixtur::voll().b;
  // An empty file, one that ends right after the 87 bytes of the header, and one that lacks its
  // last byte.
  std::vector<bytes_t> kaputt = {{}, bytes_t(gut.begin(), gut.begin() + 87), bytes_t(gut.begin(), gut.end() - 1)};
  bytes_t fz = gut;
  // Byte 56 is the number of flight modes, and a model has at most five.
  fz[56] = 6;
  kaputt.push_back(fz);
  bytes_t typ = gut;
  typ[1] = 25;
  kaputt.push_back(typ);
  // A known model is loaded first. If a refused file were partly taken over, the base type would
  // no longer be 10.
  basistyp_vorlage_bauen(10);
  for (size_t i = 0; i < kaputt.size(); ++i) {
    cif_ergebnis e = umbau::cif_lesen(kaputt[i]);
    EXPECT_FALSE(e.ok()) << i;
    EXPECT_FALSE(e.meldung.empty()) << i;
    EXPECT_EQ(Modell.modus, 10) << i;
  }
}

TEST_F(Umbau, TheSimulatorsMixerNamesAreNotChanged) {
  // umbau names the mixers in German only while it reads.
  umbauen(fixtur::voll().b);
  // The pointer must be back on the simulator's table after the conversion, or its mixers would go
  // on being named in German.
  EXPECT_EQ(Namen_text_11, &Text_11);
}

// ---- the program ----

class UmbauProgramm : public ::testing::Test {
 protected:
  TempDir dir;
  void SetUp() override {
    modellzustand_zuruecksetzen();
    dir.verzeichnis("modelle");
  }
  void TearDown() override { modellzustand_zuruecksetzen(); }
  int starten(std::vector<std::string> argumente) {
    std::vector<const char*> argv;
    for (const auto& a : argumente) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    return umbau::umbau_main(static_cast<int>(argumente.size()), argv.data());
  }
  bytes_t lesen(const std::string& name) {
    std::string s = dir.lesen(name);
    // Makes the content comparable with the byte vectors of the builder; values from 128 up keep
    // their bits.
    return bytes_t(s.begin(), s.end());
  }
  std::string modellpfad(const std::string& name) { return dos::aktuelles_verzeichnis() + "\\MODELLE\\" + name; }
};

TEST_F(UmbauProgramm, ConvertsTheFileInPlace) {
  dir.schreiben("modelle/0.cif", trainer(false));
  // The name is given in capitals, but the result is read back from the lower-case file: the
  // existing file has to be found and replaced.
  EXPECT_EQ(starten({"remote.ovl", "20", modellpfad("0.CIF")}), umbau::ENDE_OK);
  EXPECT_EQ(lesen("modelle/0.cif"), trainer_universal(false, 20));
  // The version is the low byte of the decimal number: 266 is 10.
  dir.schreiben("modelle/0.cif", trainer(false));
  EXPECT_EQ(starten({"remote.ovl", "266", "modelle\\0.cif"}), umbau::ENDE_OK);
  EXPECT_EQ(lesen("modelle/0.cif"), trainer_universal(false, 10));
}

TEST_F(UmbauProgramm, ExitCodesAndADamagedFileLeftAsItWas) {
  bytes_t voll = fixtur::voll().b;
  bytes_t kurz(voll.begin(), voll.end() - 5);
  dir.schreiben("modelle/kurz.cif", kurz);
  struct fall {
    std::vector<std::string> argv;
    int code;
  } faelle[] = {
      {{"remote.ovl", "20", "modelle\\kurz.cif"}, umbau::ENDE_BESCHAEDIGT},
      {{"remote.ovl", "20", "modelle\\fehlt.cif"}, umbau::ENDE_NICHT_LESBAR},
      {{"remote.ovl", "20", "modelle"}, umbau::ENDE_NICHT_LESBAR},
      {{"remote.ovl", "20"}, umbau::ENDE_AUFRUF},
      {{"remote.ovl"}, umbau::ENDE_AUFRUF},
  };
  for (const fall& f : faelle) EXPECT_EQ(starten(f.argv), f.code) << f.argv.size() << " " << f.code;
  // A damaged file must not be shortened or rewritten, so all its bytes are compared.
  EXPECT_EQ(lesen("modelle/kurz.cif"), kurz);
  EXPECT_FALSE(dir.gibt_es("modelle/fehlt.cif"));
  // Nothing but the damaged file is left in the directory (no temporary file).
  int dateien = 0;
  // Counted after all five calls, so a leftover from any of them would raise the number.
  for (const auto& e : std::filesystem::directory_iterator(dir.datei("modelle"))) {
    (void)e;
    ++dateien;
  }
  EXPECT_EQ(dateien, 1);
}

TEST_F(UmbauProgramm, AFailedWriteLeavesTheOldFileWhole) {
  dir.schreiben("modelle/0.cif", trainer(false));
  // The copy lies in the directory the test runs in, so the shell can start it as ./umbau.ovl and
  // the model path can be relative.
  std::filesystem::copy_file(Z_UMBAU, dir.datei("umbau.ovl"));
  // Files cannot grow here: the converted model cannot be written.
  int st = std::system("trap '' XFSZ; ulimit -f 0; exec ./umbau.ovl 20 modelle/0.cif 2>/dev/null");
  // Ruled out first, because a program ended by a signal has no exit status to compare.
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), umbau::ENDE_SCHREIBFEHLER);
  // The old content would already be gone if the model file itself were emptied before the write
  // failed.
  EXPECT_EQ(lesen("modelle/0.cif"), trainer(false));
}

TEST_F(UmbauProgramm, RunsAsRemoteStartsIt) {
  dir.schreiben("modelle/0.cif", fixtur::alt().b);
  std::filesystem::copy_file(Z_UMBAU, dir.datei("umbau.ovl"));
  EXPECT_EQ(dos::programm_ausfuehren("umbau.ovl", {"remote.ovl", "10", modellpfad("0.CIF")}), 0);
  bytes_t neu = lesen("modelle/0.cif");
  // Guards the fixed positions read below, the highest of which is 56.
  ASSERT_GT(neu.size(), 87u);
  EXPECT_EQ(neu[0], 10);
  EXPECT_EQ(neu[1], 14);
  EXPECT_EQ(neu[56], 5);
  // No 7.cif was written, and the caller sees the failed read as 255.
  EXPECT_EQ(dos::programm_ausfuehren("umbau.ovl", {"remote.ovl", "10", modellpfad("7.CIF")}), 255);
}

}  // namespace
