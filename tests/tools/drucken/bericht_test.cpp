/*
 * Checks the printed model report as text. A test takes model bytes from a fixture, or changes the
 * global model and has testmodell::datei() turn it into bytes, then bericht() prints them into
 * drucken::Fdruck and returns the text. Whole reports are compared with golden files, single
 * features by searching for exact lines, and the name and curve helpers are called directly.
 * Model, print state and clock are global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/fixtures.h"
#include "platform/clock.h"
#include "tools/drucken/drucken.h"
#include "tools/modelle.h"

namespace {

using bytes_t = std::vector<uint8_t>;

// Fixture that pins the clock to 24 December 1997, so that the date in the title stays the same on
// every run and the golden files can match. A test may change uhr.datum between two reports,
// because the installed clock is this member itself.
class Modellbericht : public ::testing::Test {
 protected:
  dos::TestUhr uhr;
  void SetUp() override {
    modellzustand_zuruecksetzen();
    drucken::drucken_zuruecksetzen();
    uhr.datum = {1997, 12, 24, 3};
    dos::uhr_setzen(&uhr);
  }
  void TearDown() override {
    // The global clock pointer must be dropped here, since uhr is destroyed with the fixture and
    // the pointer would otherwise dangle.
    dos::uhr_setzen(nullptr);
    modellzustand_zuruecksetzen();
    drucken::drucken_zuruecksetzen();
  }
  // The report of a model file, with "\n" line ends.
  std::string bericht(const bytes_t& datei) {
    // Resetting first lets a test ask for several reports in a row without the earlier text
    // getting in the way.
    drucken::drucken_zuruecksetzen();
    cif_ergebnis e = drucken::kernel_druck_cif(datei);
    // A refused file is recorded as a failure but does not stop the test; ASSERT cannot be used in
    // a function that returns a value.
    EXPECT_TRUE(e.ok()) << e.meldung;
    return drucken::Fdruck;
  }
};

// A file that cannot be opened yields an empty string, which wie_golden reports as a failure with
// the file's name.
std::string golden_lesen(const std::string& name) {
  std::ifstream f(std::string(Z_GOLDEN_DIR) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Compares line by line, so that a difference names its line.
void wie_golden(const std::string& ist, const std::string& name) {
  // With this variable set, to whatever value, the current report overwrites the golden file and
  // nothing is compared, so the test passes. Check the changed files by eye before keeping them.
  if (std::getenv("Z_GOLDEN_SCHREIBEN")) {
    std::ofstream(std::string(Z_GOLDEN_DIR) + "/" + name, std::ios::binary) << ist;
    return;
  }
  std::string soll = golden_lesen(name);
  ASSERT_FALSE(soll.empty()) << name;
  std::istringstream a(ist), b(soll);
  std::string za, zb;
  int zeile = 1;
  while (true) {
    // Both lines are read before either result is tested, so a report that ends early shows up as
    // ha and hb being different.
    bool ha = static_cast<bool>(std::getline(a, za)), hb = static_cast<bool>(std::getline(b, zb));
    if (!ha || !hb) {
      EXPECT_EQ(ha, hb) << name << ": the reports differ in length at line " << zeile;
      break;
    }
    ASSERT_EQ(za, zb) << name << " line " << zeile;
    ++zeile;
  }
  // getline treats "a" and "a\n" alike, so only this last comparison notices a missing final line
  // end.
  EXPECT_EQ(ist, soll) << name;
}

TEST_F(Modellbericht, UniversalModelWithEverySettingMatchesItsGoldenReport) {
  wie_golden(bericht(fixtur::voll().b), "voll.txt");
}

TEST_F(Modellbericht, OlderFormModelMatchesItsGoldenReport) {
  wie_golden(bericht(fixtur::alt().b), "alt.txt");
}

TEST_F(Modellbericht, HelicopterWithCurvesTimersAndCoPilotMatchesItsGoldenReport) {
  wie_golden(bericht(testmodell::heli()), "heli.txt");
}

TEST_F(Modellbericht, TrainerTemplateMatchesItsGoldenReport) {
  wie_golden(bericht(basistyp_vorlage(0)), "train1.txt");
}

// The search is for exact text: blanks and line ends in the searched strings count, and so pin the
// column layout of the report too.
bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

TEST_F(Modellbericht, TitleShowsTheDateDayFirstAndTheVersionAsMajorDotMinor) {
  std::string r = bericht(fixtur::voll().b);
  EXPECT_TRUE(enthaelt(r, "VELTRANIX Z7700 Print routine  24/12/97\n"));
  EXPECT_TRUE(enthaelt(r, "Version     :  2.0\n"));
  uhr.datum = {2003, 2, 7, 5};
  r = bericht(fixtur::alt().b);
  EXPECT_TRUE(enthaelt(r, "VELTRANIX Z7700 Print routine  07/02/03\n"));
  EXPECT_TRUE(enthaelt(r, "Version     :  1.0\n"));
}

TEST_F(Modellbericht, LogicSwitchesOnlyWithTwentyOneSwitchRecords) {
  EXPECT_TRUE(enthaelt(bericht(fixtur::voll().b), "    Logic Switch       L4      OR\n"));
  EXPECT_FALSE(enthaelt(bericht(fixtur::alt().b), "Logic Switch"));
}

// Index 1 is flight mode 2, as the array counts from 0. Its switch set to 0 must remove the mode
// from the flight mode list, the travel lines (Fm2) and the curves (FZ2), while mode 3 keeps its
// number and does not move up.
TEST_F(Modellbericht, FlightModeWithSwitchZeroIsLeftOutEverywhere) {
  testmodell::heli();
  Modell.flugzustandsschalter[1] = 0;
  flugzustandsschalter_setzen();
  std::string r = bericht(testmodell::datei());
  EXPECT_TRUE(enthaelt(r, "  Flightmode  1 :"));
  EXPECT_FALSE(enthaelt(r, "  Flightmode  2 :"));
  EXPECT_TRUE(enthaelt(r, "  Flightmode  3 :"));
  EXPECT_TRUE(enthaelt(r, "  Fm1: Trv MIN"));
  EXPECT_FALSE(enthaelt(r, "  Fm2: Trv MIN"));
  EXPECT_TRUE(enthaelt(r, "        FZ1 :"));
  EXPECT_FALSE(enthaelt(r, "        FZ2 :"));
  EXPECT_TRUE(enthaelt(r, "        FZ3 :"));
}

TEST_F(Modellbericht, OnlyTheFirstThrottleCurveMixerAndNoHeliSectionWithoutPitch) {
  testmodell::heli();
  // Slot of the throttle curve mixer that heli() created; the report must print this one.
  int gas = testmodell::erster_slot(52);
  // A second HELI-GAS in a free slot, with other curves.
  M[Anzahl_mischer] = mixer_anlegen();
  // The copy goes into the first unused slot, at index Anzahl_mischer, which is only counted once
  // it is complete.
  mixer_typ& zweiter = *M[Anzahl_mischer];
  zweiter.spar_typ() = 52;
  zweiter.spar_id() = static_cast<int16_t>(MISCHER_ID_BASIS + Anzahl_mischer);
  // The shares are copied by value into newly allocated ones, so the new curve set below does not
  // alter the first mixer.
  for (int j = 0; j < 6; ++j) {
    zweiter.mixanteil[j] = anteil_anlegen();
    *zweiter.mixanteil[j] = *M[gas]->mixanteil[j];
  }
  ++Anzahl_mischer;
  // After the increment the new mixer is at Anzahl_mischer - 1. Its first point, 10, would print
  // as (10 + 100) / 2 = 55%, which is why "P1=  55%" must be absent.
  testmodell::kurve_setzen(Anzahl_mischer - 1, 5, {10, 20, 30});
  std::string r = bericht(testmodell::datei());
  EXPECT_TRUE(enthaelt(r, "        FZ1 :   P1=   0%  P2=  25%  P3=  50%  P4=  75%  P5= 100%\n"));
  EXPECT_FALSE(enthaelt(r, "P1=  55%"));

  // Without the pitch control the heli curves are not printed.
  testmodell::heli();
  // heli() has to build the model again, because printing a report releases it. Then each control
  // with function 16 gets 19, leaving none that calls for the heli section.
  for (int k = 0; k < Anzahl_geber; ++k)
    if (Geber_mod[k]->funktion() == 16) Geber_mod[k]->funktion() = 19;
  r = bericht(testmodell::datei());
  EXPECT_FALSE(enthaelt(r, "Heli Kurven"));
  EXPECT_FALSE(enthaelt(r, "Throt curve"));
}

TEST_F(Modellbericht, ThrottleCurvePointsAreHalvedTowardZeroAndAutorotationIsAFixedValue) {
  testmodell::heli();
  int gas = testmodell::erster_slot(52);
  testmodell::kurve_setzen(gas, 5, {-100, -3, 1});
  // Share 5 supplies the FZ1 line and share 0 the autorotation line, where only the first point,
  // -27, is shown.
  testmodell::kurve_setzen(gas, 0, {-27, 0, 0});
  std::string r = bericht(testmodell::datei());
  // (p + 100) / 2: 0, 48, 50; the autorotation value (-27 + 100) / 2 = 36.
  EXPECT_TRUE(enthaelt(r, "        FZ1 :   P1=   0%  P2=  48%  P3=  50%  \n"));
  EXPECT_TRUE(enthaelt(r, "    Autorotation :   Fixed Val   =  36%\n"));
  EXPECT_TRUE(enthaelt(r, "    Direktgasschalter =  S02 \n"));
}

TEST_F(Modellbericht, StopwatchWithoutSwitchIsNotListedAndCountUpHasNoStart) {
  std::string r = bericht(testmodell::heli());
  EXPECT_TRUE(enthaelt(r, "  Timer   1   : manuel        RESET          Countdown            \n"
                          "                Switch    S03^               Start bei    01:02:05\n"));
  EXPECT_TRUE(enthaelt(r, "  Timer   2   : automatic     RESET          Count Up             \n"
                          "                Switch    S04 \n"));
  testmodell::heli();
  // Index 1 is timer 2. Without a switch its entry must vanish from the report.
  Uhr.stop_uhr[1]->uhr_schalter = 0;
  r = bericht(testmodell::datei());
  EXPECT_FALSE(enthaelt(r, "  Timer   2"));
}

TEST_F(Modellbericht, MixerSlowTimesArePrintedInSeconds) {
  // 25 and 250 tenths of a second, as the simulator stores them.
  std::string r = bericht(testmodell::heli());
  EXPECT_TRUE(enthaelt(r, "      Switch     :  ON       Slow  ON : 2.50   Slow OFF : 25.00\n"));
}

// A plane (one flight mode) whose header counts five: the file holds one
// block per control. Every later record must still be read where it is.
TEST_F(Modellbericht, PlaneWithFiveFlightModesInItsHeaderReadsOneBlockPerControl) {
  basistyp_vorlage_bauen(0);
  Anzahl_fluchzustaende = 5;
  // The switches become 1, 11, 12, 13 and 14. None may be 0, or its flight mode would be left out
  // and the Fm5 line below could not appear.
  for (int f = 0; f < 5; ++f) Modell.flugzustandsschalter[f] = static_cast<int8_t>(f == 0 ? 1 : 10 + f);
  Geber_mod[0]->gmod[0]->weg_max = prozent_zu_intern(80);
  Geber_mod[0]->gmod[0]->weg_min = prozent_zu_intern(-70);
  std::string r = bericht(testmodell::datei());
  EXPECT_TRUE(enthaelt(r, "  Fm1: Trv MIN  :  -70%    Trv MAX :   80%"));
  // The flight modes the file has no block for show the full travel.
  EXPECT_TRUE(enthaelt(r, "  Fm5: Trv MIN  : -100%    Trv MAX :  100%"));
  // These records come after the control blocks in the file. Reading five blocks per control
  // instead of one would shift them and garble these lines.
  EXPECT_TRUE(enthaelt(r, "    3-Pos Switch     1  W1-X    from Switch    S01^\n"));
  EXPECT_TRUE(enthaelt(r, "    Transfer 3          T3      from Switch    S05^\n\n"));
  EXPECT_TRUE(enthaelt(r, "  Servo  4         RUDDER   \n"));
}

TEST_F(Modellbericht, ControlWithoutStoredBlocksShowsFullTravel) {
  basistyp_vorlage_bauen(14);
  Modell.flugzustandsschalter[0] = 1;
  // Index 5 is the sixth control, printed as F.
  Geber_mod[5]->funktion() = 37;  // SONDER 7: no settings of its own in the file
  std::string r = bericht(testmodell::datei());
  EXPECT_TRUE(enthaelt(r, "  CONTROL  F            SONDER 7   \n"
                          "  -------------------------------- \n"
                          "  Trim     = 30  %\n"
                          "  Slow auf = 0.00       Slow ab  = 0.00\n"
                          "\n"
                          "  Fm1: Trv MIN  : -100%    Trv MAX :  100%   Centre :    0%"));
}

TEST_F(Modellbericht, SwitchNames) {
  basistyp_vorlage_bauen(14);
  // G1 fed by control C, G2 by trim lever TB, G3 by servo channel 3, A1 by
  // control E reversed.
  Schalter_modell[5]->w[1] = 3;
  Schalter_modell[6]->w[1] = 14;
  // Sources 1 to 12 are controls and 13 to 16 trim levers, so 19 comes out as servo channel 19 -
  // 16 = 3.
  Schalter_modell[7]->w[1] = 19;
  Schalter_modell[11]->w[1] = -5;
  struct fall {
    int nummer;
    const char* name;
  } faelle[] = {
      {2, "S01^"},   {-2, "S01 "},  {0, "OFF  "},  {1, " ON  "},  {-1, " ON  "},  {13, "S12^"},
      {14, "W1-1^"}, {22, "T3^"},   {23, "G1-C^"}, {-23, "G1-C "}, {24, "G2TB^"}, {25, "G303^"},
      {29, "A1-E^"}, {30, "A2--^"}, {38, "LOG4^"}, {39, "???^"},  {-128, "??? "},
  };
  for (const fall& f : faelle) {
    std::string s;
    drucken::schaltername_setzen(s, f.nummer);
    EXPECT_EQ(s, f.name) << f.nummer;
  }
}

TEST_F(Modellbericht, ControlLetters) {
  // The letters skip J, so 10 is K. Numbers 13 to 16 are the trim levers, while 0 and 17 lie just
  // outside the range and give "-".
  const char* soll[] = {"-", "A", "B", "C", "D", "E", "F", "G", "H", "I", "K", "L", "M", "TA", "TB", "TC", "TD", "-"};
  for (int n = 0; n <= 17; ++n) {
    std::string s;
    drucken::gebername_setzen(s, n);
    EXPECT_EQ(s, soll[n]) << n;
  }
}

TEST_F(Modellbericht, CurveLinesByNumberOfSections) {
  // The points run from -60 to 60 in steps of 10, so each printed value tells its index: P7 is 6 *
  // 10 - 60 = 0.
  for (int i = 0; i < 13; ++i) drucken::Hilf_int[i] = static_cast<int16_t>(i * 10 - 60);
  struct fall {
    int anz;
    const char* zeilen;
  } faelle[] = {
      {2, "             FZ1 :   P1= -60%  P2= -50%  P3= -40%  \n"},
      {4, "             FZ1 :   P1= -60%  P2= -50%  P3= -40%  P4= -30%  P5= -20%\n"},
      {6,
       "             FZ1 :   P1= -60%  P2= -50%  P3= -40%  P4= -30%  P5= -20%\n"
       "                     P6= -10%  P7=   0%  \n"},
      {8,
       "             FZ1 :   P1= -60%  P2= -50%  P3= -40%  P4= -30%  P5= -20%\n"
       "                     P6= -10%  P7=   0%  P8=  10%  P9=  20%  \n"},
      {12,
       "             FZ1 :   P1= -60%  P2= -50%  P3= -40%  P4= -30%  P5= -20%\n"
       "                     P6= -10%  P7=   0%  P8=  10%  P9=  20%  P10=  30%\n"
       "                     P11=  40% P12=  50% P13=  60%\n"},
  };
  // A curve of n sections has n + 1 points, so 12 sections print 13. Lines break after five
  // points, and the blanks differ from P10 on; the expected strings fix both.
  for (const fall& f : faelle) {
    drucken::Fdruck.clear();
    drucken::kurve_malen("FZ1", f.anz);
    EXPECT_EQ(drucken::Fdruck, f.zeilen) << f.anz;
  }
}

TEST_F(Modellbericht, ServoCurvesByNumberOfSections) {
  basistyp_vorlage_bauen(14);
  // Lists of 5, 7, 9 and 13 points make curves of 4, 6, 8 and 12 sections. Servo curves print the
  // stored percentages as they are, unlike the throttle curve, which is shifted and halved.
  testmodell::kurve_setzen(0, 0, {-100, -50, 0, 50, 100});
  testmodell::kurve_setzen(1, 0, {-100, -80, -40, 0, 40, 80, 100});
  testmodell::kurve_setzen(2, 0, {-100, -90, -60, -30, 0, 30, 60, 90, 100});
  testmodell::kurve_setzen(3, 0, {-100, -90, -80, -60, -40, -20, 0, 20, 40, 60, 80, 90, 100});
  std::string r = bericht(testmodell::datei());
  EXPECT_TRUE(enthaelt(r, "      Curve      : P1=-100%  P2= -50%  P3=   0%  P4=  50%  P5= 100%\n\n"));
  EXPECT_TRUE(enthaelt(r, "      Curve      : P1=-100%  P2= -80%  P3= -40%  P4=   0%  P5=  40%\n"
                          "         P6=  80%  P7= 100%  \n"));
  EXPECT_TRUE(enthaelt(r, "      Curve      : P1=-100%  P2= -90%  P3= -60%  P4= -30%  P5=   0%\n"
                          "         P6=  30%  P7=  60%  P8=  90%  P9= 100%  \n"));
  EXPECT_TRUE(enthaelt(r, "      Curve      : P1=-100%  P2= -90%  P3= -80%  P4= -60%  P5= -40%\n"
                          "         P6= -20%  P7=   0%  P8=  20%  P9=  40%  P10=  60%\n"
                          "         P11=  80% P12=  90% P13= 100%\n"));
}

TEST_F(Modellbericht, DamagedFilesAreRefusedWithoutAReport) {
  bytes_t gut = fixtur::voll().b;
  // Three files have a wrong length: empty, cut to 200 bytes, and one byte short. Two have the
  // full length but a single byte out of range, at 87 + 5 * 14 = 157 and at 30.
  std::vector<bytes_t> kaputt;
  kaputt.push_back({});
  kaputt.push_back(bytes_t(gut.begin(), gut.begin() + 200));
  kaputt.push_back(bytes_t(gut.begin(), gut.end() - 1));
  bytes_t zuviele_geber = gut;
  zuviele_geber[87 + 5 * 14] = 17;
  kaputt.push_back(zuviele_geber);
  bytes_t modulation = gut;
  modulation[30] = 8;
  kaputt.push_back(modulation);
  for (size_t i = 0; i < kaputt.size(); ++i) {
    // Clearing the output before each file ensures that an empty Fdruck speaks for this file
    // alone. A refusal must also carry a message.
    drucken::drucken_zuruecksetzen();
    cif_ergebnis e = drucken::kernel_druck_cif(kaputt[i]);
    EXPECT_FALSE(e.ok()) << i;
    EXPECT_FALSE(e.meldung.empty()) << i;
    EXPECT_TRUE(drucken::Fdruck.empty()) << i;
  }
}

TEST_F(Modellbericht, SwitchNumbersOutsideTheTableArePrintedAsUnknown) {
  // The teacher pairs' switches are not bound by the file check.
  bytes_t d = fixtur::voll().b;
  // -100 is stored as byte 156 and read back as signed. The file is still accepted, so the name
  // lookup itself must cope with the number; the missing "^" shows that the sign was kept.
  d[33] = static_cast<uint8_t>(-100);
  d[32] = 3;
  std::string r = bericht(d);
  EXPECT_TRUE(enthaelt(r, "  Lehrergeber A :  ???   von Kanal 3\n"));
}

TEST_F(Modellbericht, ModelIsReleasedAfterTheReport) {
  bericht(fixtur::voll().b);
  // All four pointer tables must be empty once the report is done. Tests that print twice
  // therefore build the model again before the second report.
  for (auto& g : Geber_mod) EXPECT_FALSE(g);
  for (auto& m : M) EXPECT_FALSE(m);
  for (auto& s : Schalter_modell) EXPECT_FALSE(s);
  for (auto& u : Uhr.stop_uhr) EXPECT_FALSE(u);
}

}  // namespace
