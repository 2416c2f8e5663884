// Operating times, stopwatches, the lap counter and the announcements.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "modellbau.h"
#include "simulator/firmware/signal.h"
#include "simulator/firmware/zustand.h"

using namespace modellbau;

namespace {

// Shared start for the clock tests: an empty model before each test and a full reset after it, so
// that counters and switches do not carry over.
class UhrTest : public ::testing::Test {
 protected:
  void SetUp() override { leeres_modell(); }
  void TearDown() override { firmware_zuruecksetzen(); }
  // One step; the sound requests it raised.
  uint16_t schritt() {
    // Cleared first, so that the result holds the requests of this one step and none left from
    // earlier ones.
    Ton_anforderung = 0;
    schrittlauf_schritte(1);
    return Ton_anforderung;
  }
};

TEST_F(UhrTest, ZwoelfhundertfuenfzigSchritteZaehlenEinenMehr) {
  schrittlauf_schritte(1249);
  EXPECT_EQ(Uhr_zeit, 1249 * 25);
  schrittlauf_schritte(1);
  // Step 1250 adds 50 ms instead of 25: 1250 * 25 = 31250, plus one extra timer step of 25. The
  // operating time of 31 is these 31275 ms cut to whole seconds.
  EXPECT_EQ(Uhr_zeit, 31275);
  EXPECT_EQ(Uhr.bz_all, 31) << "1251 timer steps";
  schrittlauf_schritte(1250);
  // The extra step comes again after a further 1250, so the correction is periodic and not a
  // one-time offset.
  EXPECT_EQ(Uhr_zeit, 2 * 31275);
}

TEST(Betriebszeiten, AusDenEinstellungenUndBegrenzt) {
  // Works without the fixture, because the operating times have to come in through the settings at
  // the start. For that reason it sets the model state by hand and resets the firmware itself at
  // the end.
  z7700_typ z{};
  z.betriebszeit = INT32_MAX - 1;
  z.akku_betriebszeit = BZ_AKKU_MAX - 1;
  schrittlauf_starten(&z);
  Modell_bereit = 1;
  Anzahl_fluchzustaende = 1;
  EXPECT_EQ(Uhr.bz_all, INT32_MAX - 1);
  // 200 steps are 5 s, while both counters stand one below their limits, so a missing limit would
  // show as an overflow or as a value above BZ_AKKU_MAX.
  schrittlauf_schritte(200);
  EXPECT_EQ(Uhr.bz_all, INT32_MAX) << "stops at the top";
  EXPECT_EQ(Uhr.bz_akku, BZ_AKKU_MAX) << "stops at 100 hours";
  firmware_zuruecksetzen();
}

TEST(Piepmuster, Tabelle) {
  // There is no fixture here, so a reset gives the known state, with coach_countup off, that the
  // table relies on.
  firmware_zuruecksetzen();
  // t is in seconds, negative before the zero point. The table shows pattern 1 at multiples of 30
  // beyond a minute, pattern 3 within the last minute at steps of 5 and from -10 to 10 at each
  // second, and pattern 4 at 0. INT32_MIN is included because its negation does not fit in 32
  // bits.
  struct fall {
    int32_t t;
    int16_t muster;
  } faelle[] = {
      {-600, 1}, {-590, 0}, {-240, 1}, {-239, 0}, {-210, 1}, {-120, 1}, {-95, 0}, {-90, 1}, {-61, 0},
      {-60, 3},  {-55, 3},  {-54, 0},  {-10, 3},  {-9, 3},   {-1, 3},   {0, 4},   {1, 3},   {9, 3},
      {10, 3},   {11, 0},   {30, 3},   {60, 3},   {90, 1},   {210, 1},  {240, 1}, {250, 0}, {300, 1},
      {INT32_MIN, 0},
  };
  for (const auto& f : faelle) EXPECT_EQ(piepmuster_berechnen(f.t), f.muster) << f.t;
  Uhr.coach_countup = 1;
  // The flag silences the time after zero. The countdown and zero itself keep their patterns.
  EXPECT_EQ(piepmuster_berechnen(60), 0) << "no announcements while counting up";
  EXPECT_EQ(piepmuster_berechnen(-60), 3);
  EXPECT_EQ(piepmuster_berechnen(0), 4);
}

TEST_F(UhrTest, StoppuhrZaehltVomStartwertHoch) {
  Uhr.coach_t2_sw = 1;
  // Stopwatch 0 is switched off so that its own requests do not mix with those of stopwatch 1.
  stopuhr(0, 0, 0, 0);
  stopuhr_typ& u = stopuhr(1, 2, 120, 1);  // S1, 2 minutes, automatic reset
  // A leftover reading that the automatic reset must replace: the clock starts at minus the
  // preset, -120, and counts up to 0.
  u.uhr_stand = 55;
  schalter_stellen(1, 2);
  uint16_t ton = schritt();
  EXPECT_EQ(u.uhr_stand, -120);
  EXPECT_EQ(ton & (TON_START | TON_MUSTER_4), TON_START | TON_MUSTER_4);
  EXPECT_EQ(ton & TON_ANSAGE_UHR1, TON_ANSAGE_UHR1) << "the start signal";
  // Run to 0 and record which seconds were announced.
  std::vector<int32_t> angesagt;
  uint16_t bei_null = 0;
  // 40 steps make a second. The bound allows one second more than the 120 needed, so a clock that
  // stands still ends the loop and fails the ASSERT instead of hanging.
  for (int i = 0; i < 40 * 121 && u.uhr_stand < 0; ++i) {
    int32_t vorher = u.uhr_stand;
    ton = schritt();
    // Looks at the steps in which the reading changes, so each second can enter the list at most
    // once. -120 is missing from the list because it was announced by the start step above.
    if (u.uhr_stand != vorher && (ton & TON_ANSAGE_UHR1)) angesagt.push_back(u.uhr_stand);
    if (u.uhr_stand == 0) bei_null = ton;
  }
  ASSERT_EQ(u.uhr_stand, 0);
  std::vector<int32_t> erwartet = {-90, -60, -55, -50, -45, -40, -35, -30, -25, -20, -15, -10,
                                   -9,  -8,  -7,  -6,  -5,  -4,  -3,  -2,  -1,  0};
  EXPECT_EQ(angesagt, erwartet);
  EXPECT_EQ(bei_null & (TON_ANSAGE_UHR1 | TON_MUSTER_4), TON_ANSAGE_UHR1 | TON_MUSTER_4);
  // It counts on past 0; switched off it keeps its value.
  schrittlauf_schritte(40);
  EXPECT_EQ(u.uhr_stand, 1);
  schalter_stellen(1, 0);
  schrittlauf_schritte(100);
  EXPECT_EQ(u.uhr_stand, 1);
  EXPECT_EQ(u.uhr_aktiv, 0);
  // Without automatic reset it continues where it stopped.
  u.uhr_reset = 0;
  schalter_stellen(1, 2);
  // One step for switching on and 40 for the second.
  schrittlauf_schritte(41);
  EXPECT_EQ(u.uhr_stand, 2);
}

TEST_F(UhrTest, StoppuhrenZweiBisVierMeldenNull) {
  stopuhr(0, 0, 0, 0);
  stopuhr(1, 0, 0, 0);
  stopuhr_typ& u = stopuhr(2, 1, 1, 1);  // always on, 1 s
  uint16_t ton = schritt();
  EXPECT_EQ(u.uhr_stand, -1);
  // Each pass overwrites ton, so the check after the loop sees the requests of the last step, the
  // one in which the clock reaches 0.
  for (int i = 0; i < 40; ++i) ton = schritt();
  EXPECT_EQ(u.uhr_stand, 0);
  EXPECT_EQ(ton & TON_MUSTER_4, TON_MUSTER_4);
}

TEST_F(UhrTest, StoppuhrNullInMillisekunden) {
  Uhr.coach_t1_sw = 1;
  stopuhr_typ& u = stopuhr(0, 1, 2, 1);
  uint16_t ton = schritt();
  // Stopwatch 0 takes its preset in seconds but counts in milliseconds, 25 per step: 2 becomes
  // -2000, and 80 steps lead to 0. The 80th is made apart from the other 79 so that its requests
  // can be checked.
  EXPECT_EQ(u.uhr_stand, -2000);
  EXPECT_EQ(ton & (TON_START | TON_MUSTER_4 | TON_ANSAGE_UHR0), TON_START | TON_MUSTER_4 | TON_ANSAGE_UHR0);
  for (int i = 0; i < 79; ++i) schritt();
  ton = schritt();
  EXPECT_EQ(u.uhr_stand, 0);
  EXPECT_EQ(ton & (TON_ANSAGE_UHR0 | TON_MUSTER_4), TON_ANSAGE_UHR0 | TON_MUSTER_4);
  // It stops at 99:59:59.
  u.uhr_stand = UHR0_MS_MAX - 25;
  schrittlauf_schritte(3);
  EXPECT_EQ(u.uhr_stand, UHR0_MS_MAX);
}

TEST_F(UhrTest, AltSchrittImUeberblendenHolenDieStoppuhrenNach) {
  stopuhr_typ& u = stopuhr(0, 1, 0, 0);
  schritt();
  // Readings after one normal step, the base for the comparisons below.
  const int32_t stand = u.uhr_stand;
  const int16_t teiler = Sekunden_teiler[0];
  // With argument 2 the running time goes on from 25 to 50 ms while the stopwatch stands still.
  // The next call with 1 then adds both steps at once, 2 * 25 = 50, so no stopwatch time is lost.
  uhren_berechnen(2);
  EXPECT_EQ(u.uhr_stand, stand);
  EXPECT_EQ(Sekunden_teiler[0], teiler) << "the operating times do not catch up";
  EXPECT_EQ(Uhr_zeit, 50);
  uhren_berechnen(1);
  EXPECT_EQ(u.uhr_stand, stand + 50);
  EXPECT_EQ(Uhr_schritte, 1);
}

TEST_F(UhrTest, SehrGrosseStartwerte) {
  stopuhr_typ& u0 = stopuhr(0, 1, INT32_MIN, 1);
  stopuhr_typ& u1 = stopuhr(1, 1, INT32_MAX, 1);
  stopuhr_typ& u2 = stopuhr(2, 1, INT32_MIN, 1);
  // 50 steps are a little over a second. Stopwatch 1 shows normal counting from -INT32_MAX, up by
  // 1. For the other two the negated preset does not fit, so they start at INT32_MAX and must stay
  // there while they run.
  schrittlauf_schritte(50);
  EXPECT_EQ(u0.uhr_stand, INT32_MAX) << "kept within 32 bits";
  EXPECT_EQ(u1.uhr_stand, -INT32_MAX + 1);
  EXPECT_EQ(u2.uhr_stand, INT32_MAX);
}

TEST_F(UhrTest, CopilotLautstaerkeUndAnsageschalter) {
  Uhr.coach_t1_sw = 2;  // S1
  Uhr.coach_t2_sw = 3;  // S2
  EXPECT_EQ(schritt(), 0);
  schalter_stellen(1, 2);
  // The request comes from the change from off to on. S1 stays on afterwards, which is why
  // switching S2 brings up the second announcement alone.
  EXPECT_EQ(schritt(), TON_ANSAGE_UHR0);
  EXPECT_EQ(schritt(), 0) << "only the switching on";
  schalter_stellen(2, 2);
  EXPECT_EQ(schritt(), TON_ANSAGE_UHR1);
  // ON counts as off for the switch announcement.
  Uhr.coach_t1_sw = 1;
  schalter_stellen(1, 0);
  EXPECT_EQ(schritt(), 0);
  // With the volume set, no beep patterns.
  Uhr.coach_vol = 1;
  stopuhr(0, 1, 1, 1);
  EXPECT_EQ(schritt(), TON_START | TON_ANSAGE_UHR0) << "the start signal without its beep";
}

// ---- lap counter ----

class RundenTest : public UhrTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, so that the lap switch is assigned on the fresh model.
    UhrTest::SetUp();
    Uhr.zaehler_sw = 2;  // S1
  }
  // A rising edge of the lap switch after `schritte` steps.
  uint16_t runde(int schritte) {
    schalter_stellen(1, 0);
    // The last step is the one inside schritt(), so two edges lie exactly `schritte` steps apart.
    // At least 2 are needed, or no step would see the switch off and there would be no edge.
    schrittlauf_schritte(schritte - 1);
    schalter_stellen(1, 2);
    return schritt();
  }
};

TEST_F(RundenTest, AufwaertsZaehlen) {
  EXPECT_EQ(runde(10), TON_RUNDE | TON_MUSTER_1);
  EXPECT_EQ(Uhr.rundenzaehler, 1);
  // 10 steps of 25 ms. The counter gives the place of the running lap, so finished lap 1 is stored
  // at index 0.
  EXPECT_EQ(Uhr.runden_speicher[0], 250);
  EXPECT_EQ(Runde_anzeige, 2);
  EXPECT_EQ(runde(8), TON_RUNDE | TON_MUSTER_1);
  EXPECT_EQ(Uhr.runden_speicher[1], 200);
  schrittlauf_schritte(4);
  EXPECT_EQ(Uhr.runden_speicher[2], 100) << "the lap running now";
}

TEST_F(RundenTest, ErsteFlankeNachDemZuruecksetzen) {
  Runde_neu = 1;
  Uhr.runden_speicher[0] = 0;
  schrittlauf_schritte(5);
  EXPECT_EQ(Uhr.runden_speicher[0], 0) << "no running lap before the first edge";
  // After a reset the first edge starts the timing and counts nothing, which is why it has its own
  // sound. The next edge, 6 steps later, closes the first lap with 150 ms.
  EXPECT_EQ(runde(4), TON_RUNDE_ERSTE | TON_MUSTER_1);
  EXPECT_EQ(Uhr.rundenzaehler, 0);
  EXPECT_EQ(Runde_neu, 0);
  EXPECT_EQ(runde(6), TON_RUNDE | TON_MUSTER_1);
  EXPECT_EQ(Uhr.runden_speicher[0], 150);
}

TEST_F(RundenTest, HundertsteFlankeWirdIgnoriert) {
  Uhr.rundenzaehler = 99;
  // 99 is the last count. A further edge is dropped without a sound.
  EXPECT_EQ(runde(3), 0);
  EXPECT_EQ(Uhr.rundenzaehler, 99);
}

TEST_F(RundenTest, AbwaertsZaehlen) {
  // A start value other than 0 turns the counter round. Lap times are still stored from index 0
  // upwards, so with 3 laps to go the first one lands there.
  Uhr.runde_start = 3;
  Uhr.rundenzaehler = 3;
  EXPECT_EQ(runde(4), TON_RUNDE | TON_RUNDE_AB);
  EXPECT_EQ(Uhr.rundenzaehler, 2);
  EXPECT_EQ(Uhr.runden_speicher[0], 100);
  EXPECT_EQ(runde(4), TON_RUNDE | TON_RUNDE_AB);
  // The edge that brings the counter to 0 raises a request of its own on top of the usual two.
  EXPECT_EQ(runde(4), TON_RUNDE | TON_RUNDE_AB | TON_RUNDE_NULL);
  EXPECT_EQ(Uhr.rundenzaehler, 0);
  EXPECT_EQ(Runde_anzeige, 1);
  EXPECT_EQ(runde(4), 0) << "at 0 nothing more is counted";
}

TEST_F(RundenTest, ZeitLaeuftUeberDasEndeDes32BitZaehlers) {
  // 90 ms have passed since the lap began and the step adds 25, which makes 115 although Uhr_zeit
  // wraps to a negative value in between.
  Uhr_zeit = INT32_MAX - 10;
  Runde_startzeit = INT32_MAX - 100;
  Simulationszeit = INT32_MAX;
  schrittlauf_schritte(1);
  EXPECT_EQ(Uhr.runden_speicher[0], 115) << "the lap time across the wrap";
  // INT32_MAX + 1 wraps to INT32_MIN, and the other 24 ms follow.
  EXPECT_EQ(Simulationszeit, INT32_MIN + 24);
}

TEST_F(RundenTest, StartUeber99WirdBegrenzt) {
  struct fall {
    uint16_t start, zaehler;
  } faelle[] = {{100, 100}, {65480, 65480}, {3, 50}, {0, 300}};
  for (const auto& f : faelle) {
    Uhr.runde_start = f.start;
    Uhr.rundenzaehler = f.zaehler;
    for (int i = 0; i < 3; ++i) runde(2);
    EXPECT_LE(Uhr.runde_start, 99);
    EXPECT_LE(Uhr.rundenzaehler, 99);
  }
  // The last case starts from 0, and limiting the counter must not change the counting direction.
  EXPECT_EQ(Uhr.runde_start, 0);
}

}  // namespace
