// The mixer stage and the servo frame.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "modellbau.h"
#include "simulator/firmware/signal.h"
#include "simulator/firmware/zustand.h"

using namespace modellbau;

namespace {

// Controls on sticks A, B, C into output slots 0, 1, 2 (output a only).
class MischerTest : public ::testing::Test {
 protected:
  // leeres_modell comes first because it restarts the firmware state; geber then adds its records
  // to the empty model. Five flight modes are set so that a test can give settings to a mode that
  // is not active.
  void SetUp() override {
    leeres_modell(5);
    geber(0, 1, 1, 0, -1);
    geber(1, 2, 2, 1, -1);
    geber(2, 3, 3, 2, -1);
  }
  // Slots, controls and outputs are globals, so what one test builds has to be cleared before the
  // next one starts.
  void TearDown() override { firmware_zuruecksetzen(); }
  // Sticks left out go back to 0: knueppel(100) also centres B and C, even if an earlier call had
  // moved them.
  void knueppel(int16_t a, int16_t b = 0, int16_t c = 0) {
    schrittlauf_geber(1, a);
    schrittlauf_geber(2, b);
    schrittlauf_geber(3, c);
  }
};

TEST_F(MischerTest, SummeDerEingaenge) {
  mixer_typ& m = mischer(0, 0);
  eingang(m, 0, 0);
  eingang(m, 1, 1);
  eingang(m, 2, 2).quelle() = QUELLE_OFFEN;  // not linked: skipped
  knueppel(100, 50, 300);
  schrittlauf_schritte(1);
  // 100 + 50. If the open input counted, C's 300 would make it 450, still below the limit of 512
  // and therefore visible.
  EXPECT_EQ(Servowert[0], 150);
  EXPECT_EQ(Mischerwert[0], 150);
}

TEST_F(MischerTest, PrioritaetNimmtNurDenErstenEingeschaltetenEingang) {
  mixer_typ& m = mischer(0, 0);
  m.spar_prio() = 1;
  // Switch numbers in the model are one above the S number: 2 is S1, which schalter_stellen
  // addresses as 1.
  eingang(m, 0, 0).anteil_schalter() = 2;  // S1
  eingang(m, 1, 1).anteil_schalter() = 3;  // S2
  knueppel(100, 50);
  schalter_stellen(1, 2);
  schalter_stellen(2, 2);
  schrittlauf_schritte(1);
  EXPECT_EQ(Servowert[0], 100) << "both on: only the first";
  schalter_stellen(1, 0);
  schrittlauf_schritte(1);
  EXPECT_EQ(Servowert[0], 50);
  m.spar_prio() = 0;
  schalter_stellen(1, 2);
  schrittlauf_schritte(1);
  EXPECT_EQ(Servowert[0], 150) << "without priority both count";
}

TEST_F(MischerTest, Differenzierung) {
  mixer_typ& m = mischer(0, 0);
  anteil_typ& a = eingang(m, 0, 0);
  // Switch 1 is always on. With 30 the positive side loses 30 %, so 400 becomes 280 while -400
  // passes unchanged; the sign of the value picks the side.
  a.diff_sw(0) = 1;
  a.diff_wert(0) = 30;
  struct fall {
    int16_t x, erwartet;
  } faelle[] = {{400, 280}, {-400, -400}, {0, 0}};
  for (const auto& f : faelle) {
    knueppel(f.x);
    schrittlauf_schritte(1);
    EXPECT_EQ(Servowert[0], f.erwartet) << f.x;
  }
  a.diff_wert(0) = -30;
  knueppel(-400);
  schrittlauf_schritte(1);
  EXPECT_EQ(Servowert[0], -280) << "a negative differential reduces the negative side";
  // The differential of another flight mode does not count.
  a.diff_wert(0) = 0;
  // Index 1 belongs to flight mode 1, while mode 0 is active. If its 50 % were applied, 400 would
  // come out as 200.
  a.diff_sw(1) = 1;
  a.diff_wert(1) = 50;
  knueppel(400);
  schrittlauf_schritte(1);
  EXPECT_EQ(Servowert[0], 400);
}

TEST_F(MischerTest, KurvenabschnittWahl) {
  mixer_typ& m = mischer(0, 0);
  anteil_typ& a = eingang(m, 0, 0);
  // Four segments: slope 50 from -512, 100 from -256, 200 from 0, 0 at 256 from 256.
  a.abschnitte() = 4;
  const int16_t seg[4][3] = {{-512, 50, 0}, {-256, 100, 0}, {0, 200, 0}, {256, 0, 256}};
  for (int i = 0; i < 4; ++i) {
    a.kurve_x(i) = seg[i][0];
    a.steigung(i) = seg[i][1];
    a.kurve_offset(i) = seg[i][2];
  }
  // Four segments need five points; the last one only closes the range of the last segment.
  a.kurve_x(4) = 512;
  m.spar_max() = 1000;
  // y is slope * x / 100 + offset, cut toward zero: -257 gives -128. The cases sit on the joints:
  // -256 already belongs to the second segment (-256, not -128), while 256 still belongs to the
  // third (512, not 256).
  struct fall {
    int16_t x, y;
  } faelle[] = {{-512, -256}, {-257, -128}, {-256, -256}, {-1, -1}, {0, 0}, {100, 200}, {256, 512}, {400, 256}, {512, 256}};
  for (const auto& f : faelle) {
    knueppel(f.x);
    schrittlauf_schritte(1);
    EXPECT_EQ(Mischerwert[0], f.y) << f.x;
  }
}

// The segment of x as the rule reads: 0 below the second segment's start,
// else the first segment 1..n-2 whose range holds x, else the last.
int64_t kurve_nach_regel(const anteil_typ& a, int64_t x) {
  // The last segment is the default. With one segment k is 0 on either path, and with one or two
  // the loop below has nothing to search.
  int n = a.abschnitte();
  int k = n - 1;
  if (x < a.kurve_x(1)) {
    k = 0;
  } else {
    for (int j = 1; j <= n - 2; ++j) {
      // Both ends count and the first hit wins, so a point shared by two of these segments goes to
      // the lower one.
      if (a.kurve_x(j) <= x && x <= a.kurve_x(j + 1)) {
        k = j;
        break;
      }
    }
  }
  // x is 64 bits wide, so the product cannot overflow, and the division cuts toward zero.
  return a.steigung(k) * x / 100 + a.kurve_offset(k);
}

TEST_F(MischerTest, KurvenAllerPunktzahlenWieDieRegel) {
  // Slot 12 doubles stick A (x up to +-1000); slot 13 puts it through the curve.
  mixer_typ& m12 = mischer(12, -1, 40);
  eingang(m12, 0, 0);
  m12.spar_faktor() = 2;
  // Doubling +-512 gives +-1024, which these limits cut to +-1000. The comparison below therefore
  // starts from the value slot 12 really holds, not from 2 * v.
  m12.spar_max() = 1000;
  m12.spar_min() = -1000;
  mixer_typ& m13 = mischer(13, -1, 40);
  anteil_typ& a = eingang(m13, 0, 112);
  // kurve_nach_regel knows no limits. Steep random curves go far beyond 512, so the slot's limits
  // have to be wide enough not to clip them.
  m13.spar_max() = 30000;
  m13.spar_min() = -30000;
  // The fixed seed repeats the same curves on each run, so a failure can be reproduced.
  std::mt19937 zufall(7);
  std::uniform_int_distribution<int> punkt(-127, 127);
  for (int n : {2, 4, 6, 8, 12, 1, 3, 5}) {
    for (int runde = 0; runde < 4; ++runde) {
      a.abschnitte() = static_cast<int16_t>(n);
      for (int p = 0; p <= n; ++p) Kurven_puffer[p] = static_cast<int16_t>(punkt(zufall));
      // kurvenabschnitte_berechnen takes no arguments: Akt_servo and Akt_anteil name the input,
      // and Kurven_puffer holds its n + 1 points. These and abschnitte must be set before the
      // call.
      Akt_servo = 13;
      Akt_anteil = 0;
      kurvenabschnitte_berechnen();
      for (int v = -512; v <= 512; v += 3) {
        knueppel(static_cast<int16_t>(v));
        schrittlauf_schritte(1);
        int64_t erwartet = kurve_nach_regel(a, Mischerwert[12]);
        ASSERT_EQ(Mischerwert[13], erwartet) << "n " << n << " x " << Mischerwert[12];
      }
    }
  }
}

TEST_F(MischerTest, UngueltigeKurveUndUnbekannteQuellen) {
  mixer_typ& m = mischer(0, 0);
  eingang(m, 0, 0).abschnitte() = 0;     // no usable curve: straight through
  eingang(m, 1, 25);                     // no such output slot
  eingang(m, 2, 140);                    // no such mixer
  eingang(m, 3, QUELLE_FESTWERT).anteil_schalter() = 29;  // the constant 512, scaled
  schalter(0, {SCHALTER_ANALOG, 0, 29, 0, 0, 0, 0});      // A1 holds 100
  knueppel(120);
  schrittlauf_schritte(1);
  // The two unknown sources add nothing. The stick gives 120 and the constant 512 scaled by
  // 100/512 gives 100, together 220.
  EXPECT_EQ(Servowert[0], 120 + 512 * 100 / 512);
}

TEST_F(MischerTest, QuellenZuerstUndZyklen) {
  // Slot 13 takes mixer 112 (slot 12), which is computed first for it.
  eingang(mischer(12, -1, 40), 0, 0);
  eingang(mischer(13, -1, 40), 0, 112);
  knueppel(100);
  schrittlauf_schritte(1);
  // One step has to carry the stick through both slots; a source value from the step before would
  // leave 0 here.
  EXPECT_EQ(Mischerwert[13], 100);

  // A cycle: 14 = control + 15, 15 = 14. The mixer reached again inside the
  // cycle gives its value of the step before.
  mixer_typ& m14 = mischer(14, -1, 40);
  eingang(m14, 0, 0);
  eingang(m14, 1, 115);
  eingang(mischer(15, -1, 40), 0, 114);
  std::vector<int16_t> verlauf;
  for (int i = 0; i < 7; ++i) {
    schrittlauf_schritte(1);
    verlauf.push_back(Mischerwert[15]);
  }
  // Each step adds the stick's 100 to the value carried round the cycle. The sixth would reach 600
  // and is held at the slot's limit of 512, so the cycle cannot run away.
  EXPECT_EQ(verlauf, (std::vector<int16_t>{100, 200, 300, 400, 500, 512, 512}));
}

TEST_F(MischerTest, AusgeschalteterMischerGrenzeFaktorMitteUndLimits) {
  mixer_typ& m = mischer(0, 0);
  eingang(m, 0, 0);
  knueppel(300, 100);
  // The bound is the current value of control output 1, here stick B at 100. spar_grenzart picks
  // the side: 1 cuts 300 down to 100, -1 lifts -300 up to 100.
  m.spar_grenzquelle() = 1;
  m.spar_grenzart() = 1;
  schrittlauf_schritte(1);
  EXPECT_EQ(Servowert[0], 100) << "upper bound by output 1";
  m.spar_grenzart() = -1;
  knueppel(-300, 100);
  schrittlauf_schritte(1);
  EXPECT_EQ(Servowert[0], 100) << "lower bound by output 1";
  // A bound without a valid output slot is no bound.
  for (int16_t q : {-1, 20, 300}) {
    m.spar_grenzquelle() = q;
    schrittlauf_schritte(1);
    EXPECT_EQ(Servowert[0], -300) << "bound source " << q;
  }
  m.spar_grenzart() = 0;
  m.spar_faktor() = 2;
  m.spar_mitte() = 10;
  knueppel(100);
  schrittlauf_schritte(1);
  // 100 * 2 + 10: the factor comes before the centre offset. The other order would give 220.
  EXPECT_EQ(Servowert[0], 210);
  m.spar_max() = 150;
  schrittlauf_schritte(1);
  EXPECT_EQ(Servowert[0], 150);
  // Raised above 560 so that the fixed servo range does the last cut: 400 * 2 + 10 = 810, then
  // 700, then 560.
  m.spar_max() = 700;
  knueppel(400);
  schrittlauf_schritte(1);
  EXPECT_EQ(Servowert[0], 560) << "servo outputs stay within +-560";
  EXPECT_EQ(Mischerwert[0], 560);
  Mischer_aus[0] = 3;
  schrittlauf_schritte(1);
  EXPECT_EQ(Servowert[0], 10) << "the inputs' sum forced to 0, the offset stays";
}

TEST_F(MischerTest, ServotestUndUeberblendEndeHalten) {
  eingang(mischer(3, 3), 0, 0);
  knueppel(200);
  // Servotest_nr counts from 1, with 0 for no test, so 4 means servo index 3. Only the servo
  // output is taken away; the mixer value is still computed.
  Servotest_nr = 4;
  schrittlauf_schritte(1);
  EXPECT_EQ(Servowert[3], 0);
  EXPECT_EQ(Mischerwert[3], 200);
  Servotest_nr = 0;
  schrittlauf_schritte(1);
  EXPECT_EQ(Servowert[3], 200);
  Ueberblend_anzeige = 1;
  knueppel(300);
  mischer_berechnen();
  EXPECT_EQ(Servowert[3], 200) << "the step in which a fade ends holds the outputs";
}

TEST_F(MischerTest, SlowAmEingang) {
  anteil_typ& a = eingang(mischer(0, 0), 0, 0);
  a.slow_ein() = 10;
  a.slow_aus() = 5;
  knueppel(512);
  std::vector<int16_t> auf;
  for (int i = 0; i < 21; ++i) {
    schrittlauf_schritte(1);
    auf.push_back(Servowert[0]);
  }
  // 512 in 20 steps is 25.6 a step, so the first shows 25 and the nineteenth is still short of the
  // end. At slow 5 a step is twice as large, and the double travel again takes 20.
  EXPECT_EQ(auf[0], 25);
  EXPECT_LT(auf[18], 512);
  EXPECT_EQ(auf[19], 512) << "half the travel in 20 steps at slow 10";
  knueppel(-512);
  int schritte = 0;
  // The bound of 200 ends the loop if the output never arrives; the check on schritte then fails
  // instead of the test hanging.
  while (Servowert[0] > -512 && schritte < 200) {
    schrittlauf_schritte(1);
    ++schritte;
  }
  EXPECT_EQ(schritte, 20) << "the whole travel in 20 steps at slow 5";
}

TEST_F(MischerTest, MultischalterKanal) {
  mixer_typ& m = mischer(5, 5);
  eingang(m, 0, 1, 32);  // K-VELM 2 from output 1
  knueppel(0, 321);
  Multiphase = 0;
  servorahmen_aufbauen();
  // A copy, because the next servorahmen_aufbauen writes into the same buffer. The controls are
  // then computed before the mixers, which read their outputs.
  auto rahmen = Servo_rahmen;
  geber_berechnen();
  mischer_berechnen();
  // 32766 is a marker and not a position: it tells that this channel carries a multi-switch. The
  // position itself, 321, goes to Multiwert.
  EXPECT_EQ(Servowert[5], 32766);
  EXPECT_EQ(Multiwert[1][5], 321) << "phase 0 fills slot 5";
  EXPECT_EQ(Multiphase, 1);
  servorahmen_aufbauen();
  // Servo i sits in bytes 2 + 2 * i and the one after, so servo 5 has 12 and 13. They keep their
  // old content; the marker must not be encoded as a position.
  EXPECT_EQ(Servo_rahmen[12], rahmen[12]);
  EXPECT_EQ(Servo_rahmen[13], rahmen[13]);
  // A multi-switch input whose control is gone, and no servo channel.
  m.mixanteil[0]->quelle() = QUELLE_OFFEN;
  m.spar_servo() = -1;
  // A value the stage would not produce here, so that any write to the slot shows.
  Servowert[5] = 7;
  auto multi = Multiwert;
  mischer_berechnen();
  EXPECT_EQ(Multiwert, multi);
  EXPECT_EQ(Servowert[5], 7);
}

TEST_F(MischerTest, UngueltigeServoUndId) {
  // Servos run from 0 to 11, so 12 is one too far, and id 200 lies beyond the slots of M. Whole
  // arrays are compared to catch a write to a wrong place.
  mixer_typ& m = mischer(0, 12);
  eingang(m, 0, 0);
  m.spar_id() = 200;
  auto servo = Servowert;
  auto werte = Mischerwert;
  knueppel(100);
  schrittlauf_schritte(1);
  EXPECT_EQ(Servowert, servo);
  EXPECT_EQ(Mischerwert, werte);
  Anzahl_mischer = 40;  // a count beyond the table
  schrittlauf_schritte(1);
}

// ---- the servo frame ----

std::vector<uint8_t> rahmen() { return std::vector<uint8_t>(Servo_rahmen.begin(), Servo_rahmen.end()); }

TEST(Servorahmen, NachDemStart) {
  schrittlauf_starten();
  std::vector<uint8_t> erwartet = {0x00, 0x81};
  // A servo at 0 is sent as 2048, split into 2048 / 64 = 32 and a remainder of 0, each with 128
  // added: 0xA0 and 0x80.
  for (int i = 0; i < 12; ++i) {
    erwartet.push_back(0xA0);
    erwartet.push_back(0x80);
  }
  erwartet.push_back(0xFF);
  EXPECT_EQ(rahmen(), erwartet);
  firmware_zuruecksetzen();
}

TEST(Servorahmen, ModulationenUndSchueler) {
  schrittlauf_starten();
  struct fall {
    int8_t modulation, neutral;
    int16_t servo;
    uint8_t b1, hi, lo;
  } faelle[] = {
      {0, 0, 500, 0x80, 0xA7, 0xBF},   // PPM: x 1023 / 1000
      {2, 0, 560, 0x82, 0xA8, 0x80},   // at most 512
      {3, 1, -560, 0x8B, 0x98, 0x81},  // at least -511, neutral
      {4, 0, 512, 0x84, 0xA7, 0x93},   // PCM: x 9125 / 10000
  };
  for (const auto& f : faelle) {
    Modell.modulation = f.modulation;
    Modell.neutral = f.neutral;
    Servowert[0] = f.servo;
    servorahmen_aufbauen();
    // 0x80 plus the modulation, plus 8 for neutral: modulation 3 with neutral gives 0x8B.
    EXPECT_EQ(Servo_rahmen[1], f.b1) << int(f.modulation);
    // Servo 500 in PPM scales to 511, and 2048 + 511 = 2559 is 39 * 64 + 63, hence 0xA7 and 0xBF.
    // The cut to -511..512 comes after scaling: 560 gives 572 and then 512.
    EXPECT_EQ(Servo_rahmen[2], f.hi) << int(f.modulation);
    EXPECT_EQ(Servo_rahmen[3], f.lo) << int(f.modulation);
    EXPECT_EQ(Servo_rahmen[26], 0xFF);
  }
  // Pupil mode: the raw controls A..M and mode 1.
  Schueler_modus = 2;
  // Set to 4 so that the 0x81 expected below can only come from pupil mode. The controls go out
  // unscaled: -512 + 2048 = 1536.
  Modell.modulation = 4;
  Modell.neutral = 0;
  Geberwert[1] = -512;
  Geberwert[12] = 100;
  servorahmen_aufbauen();
  EXPECT_EQ(Servo_rahmen[1], 0x81);
  EXPECT_EQ(Servo_rahmen[2], 1536 / 64 + 128);
  EXPECT_EQ(Servo_rahmen[3], 128);
  EXPECT_EQ(Servo_rahmen[24], 2148 / 64 + 128);
  EXPECT_EQ(Servo_rahmen[25], 2148 % 64 + 128);
  firmware_zuruecksetzen();
}

TEST(Servorahmen, DerSchrittBautIhnNichtNeu) {
  leeres_modell();
  geber(0, 1, 1, 0, -1);
  eingang(mischer(0, 0), 0, 0);
  // Taken before the stick moves. The step changes Servowert only, so whoever needs a current
  // frame has to call servorahmen_aufbauen.
  auto vorher = rahmen();
  schrittlauf_geber(1, 400);
  schrittlauf_schritte(3);
  EXPECT_EQ(Servowert[0], 400);
  EXPECT_EQ(rahmen(), vorher);
  firmware_zuruecksetzen();
}

}  // namespace
