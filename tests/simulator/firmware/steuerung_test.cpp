// The control stage: trim and automatic trim, fixed value, throttle curve,
// expo, dual rate, travel and idle modes, slow filter.
#include <gtest/gtest.h>

#include <vector>

#include "modellbau.h"
#include "simulator/firmware/signal.h"
#include "simulator/firmware/zustand.h"

using namespace modellbau;

namespace {

// Control 0 on stick A (with trim lever TA) into outputs 0 (a) and 1 (b).
class GeberTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fresh state comes first, because g points into the model that leeres_modell has just
    // prepared and each test changes its settings through that pointer.
    leeres_modell(5);
    g = &geber(0, 1, 1, 0, 1);
  }
  void TearDown() override { firmware_zuruecksetzen(); }

  gmod_typ& block(int f = 0) { return *g->gmod[f]; }
  // Output a and b after one step with the stick at v.
  int32_t a_bei(int16_t v) {
    // The return value is output a. Output b of the same step stays in Geberausgang[1], so a test
    // must read it before the next call of a_bei.
    schrittlauf_geber(1, v);
    schrittlauf_schritte(1);
    return Geberausgang[0];
  }
  geber_typ* g = nullptr;
};

TEST_F(GeberTest, GrundeinstellungGibtDenKnueppelWeiter) {
  for (int16_t v : {-512, -300, -1, 0, 1, 255, 512}) {
    EXPECT_EQ(a_bei(v), v);
    EXPECT_EQ(Geberausgang[1], v);
  }
}

TEST_F(GeberTest, DualRate50Prozent) {
  block().dualrate_sw = 1;
  block().dualrate = 50;
  // 50 % of 512 is 256. The negative side scales alike, and output b follows the dual rate as
  // well.
  EXPECT_EQ(a_bei(512), 256);
  EXPECT_EQ(a_bei(-512), -256);
  EXPECT_EQ(Geberausgang[1], -256);
}

TEST_F(GeberTest, DualRateMitAnalogschalter) {
  block().dualrate_sw = 29;
  block().dualrate = 50;
  // The switch gets number 29, the same number that dualrate_sw names above; that link makes the
  // dual rate proportional instead of on or off.
  schalter(0, {SCHALTER_ANALOG, 0, 29, 0, 0, 0, 0});
  struct fall {
    int16_t max;
    int32_t erwartet;
  } faelle[] = {
      {512, 256},   // 100 %: the dual rate, as with an ordinary switch
      {256, 384},   // 50 %: halfway between the dual rate and 100 %
      {0, 512},     // 0 %: the full travel
      {700, 256},   // above 100 % counts as 100 %
      {-200, 512},  // below 0 % counts as 0 %
  };
  for (const auto& f : faelle) {
    Schalter_modell[0]->w[1] = 1;  // from control B at full travel
    Schalter_modell[0]->w[3] = f.max;
    Schalter_modell[0]->w[4] = f.max;
    Schalter_modell[0]->w[5] = -512;
    Schalter_modell[0]->w[6] = 512;
    // At 50 % the result is the mean of the reduced and the full travel: (256 + 512) / 2 = 384.
    EXPECT_EQ(a_bei(512), f.erwartet) << "A1 = " << f.max;
  }
}

TEST_F(GeberTest, Expo50BeiHalbemKnueppel) {
  block().expo_sw = 1;
  // Fills the values for both stick directions from one percentage, which is why the curve below
  // is symmetric.
  expo_zu_intern(2, 50, block().expo, block().expo_neg);
  // Expo 50 adds half of the distance left to the end: 256 + (512 - 256) / 2 = 384. At the ends
  // and at 0 there is nothing to add.
  EXPECT_EQ(a_bei(256), 384);
  EXPECT_EQ(a_bei(-256), -384);
  EXPECT_EQ(a_bei(512), 512);
  EXPECT_EQ(a_bei(0), 0);
}

TEST_F(GeberTest, Gaskurve20ProzentInDerMitte) {
  g->funktion() = 4;
  block().expo_sw_gas = 1;
  block().expo = 20;
  // 20 % of 512 is 102.4, which gives 102. The throttle curve bends at the centre and leaves both
  // ends where they are.
  EXPECT_EQ(a_bei(0), 102);
  EXPECT_EQ(a_bei(512), 512);
  EXPECT_EQ(a_bei(-512), -512);
}

TEST_F(GeberTest, TrimmVerschiebtDieMitte) {
  schrittlauf_geber(13, 512);  // TA
  // A lever at full travel is worth 154 steps at stick centre. With this kind of trim the ends
  // keep their values, so the shift fades out towards -512 and 512.
  EXPECT_EQ(a_bei(0), 154);
  EXPECT_EQ(a_bei(512), 512);
  EXPECT_EQ(a_bei(-512), -512);
  EXPECT_EQ(Geberausgang[1], -512) << "output b carries no trim";
  // The same stick position gives the same result after a visit to both ends, so the trim does not
  // add up over steps.
  EXPECT_EQ(a_bei(0), 154);
  EXPECT_EQ(Geberausgang[1], 0);
  // TRIM TRV: the whole curve moves.
  g->autotrimm() = 2;
  // -512 + 154 = -358. At the other end 512 + 154 = 666 runs into the limit.
  EXPECT_EQ(a_bei(-512), -358);
  EXPECT_EQ(a_bei(512), 512) << "limited to +-512";
}

TEST_F(GeberTest, LeerlaufModi) {
  // Function 4 is the one for which the idle modes and the throttle curve are tested. The idle end
  // is raised by 154 plus the lever's share of -154 to 154, so in mode 3 lever 512 gives -512 +
  // 308 = -204 and lever -512 gives no raise. Mode 2 turns stick and lever round: stick 512 with
  // lever 0 gives -358, and lever 512 removes the raise.
  g->funktion() = 4;
  struct fall {
    int16_t modus, hebel, knueppel;
    int32_t a, b;
  } faelle[] = {
      {3, 0, -512, -358, -512}, {3, 0, 512, 512, 512},     {3, 512, -512, -204, -512},
      {3, -512, -512, -512, -512}, {2, 0, 512, -358, -512}, {2, 0, -512, 512, 512},
      {2, 512, 512, -512, -512},
  };
  for (const auto& f : faelle) {
    g->leerlauf() = f.modus;
    schrittlauf_geber(13, f.hebel);
    EXPECT_EQ(a_bei(f.knueppel), f.a) << "mode " << f.modus << " lever " << f.hebel << " stick " << f.knueppel;
    EXPECT_EQ(Geberausgang[1], f.b) << "mode " << f.modus << " stick " << f.knueppel;
  }
}

TEST_F(GeberTest, LeerlaufUmgekehrterWegUndGeberOhneTrimmhebel) {
  g->funktion() = 4;
  g->leerlauf() = 3;
  block().weg_max = -512;
  block().weg_min = 512;
  // The raised idle value is -512 + 154 = -358, and the swapped travel limits then reverse its
  // sign.
  EXPECT_EQ(a_bei(-512), 358);
  // A control without a trim lever keeps output a in the idle modes.
  g->geber_nr() = 5;
  // A marker that the stick value 300 could not produce by chance, so an unwanted write to output
  // a would show.
  Geberausgang[0] = 77;
  schrittlauf_geber(5, 300);
  schrittlauf_schritte(1);
  EXPECT_EQ(Geberausgang[0], 77);
}

TEST_F(GeberTest, Slow10BrauchtVierzigSchritte) {
  g->slow_auf() = 10;
  g->slow_ab() = 10;
  schrittlauf_geber(1, -512);
  // From 0 to -512 the filter needs 512 / 25.6 = 20 steps, so 30 are enough to settle. The later
  // numbers hold only from a start at the very end, hence the ASSERT below.
  schrittlauf_schritte(30);
  ASSERT_EQ(Geberausgang[0], -512);
  schrittlauf_geber(1, 512);
  std::vector<int32_t> verlauf;
  for (int i = 0; i < 41; ++i) {
    schrittlauf_schritte(1);
    verlauf.push_back(Geberausgang[0]);
  }
  // Slow 10 is 1 s, or 40 steps of 25 ms, for the travel of 1024, so 1024 / 40 = 25.6 each. The
  // fraction is carried on: -512 + 25.6 gives -486, and -512 + 51.2 = -460.8 gives -460.
  EXPECT_EQ(verlauf[0], -486) << "25.6 steps per step";
  EXPECT_EQ(verlauf[1], -460);
  EXPECT_LT(verlauf[38], 512);
  EXPECT_EQ(verlauf[39], 512) << "a full travel takes slow x 100 ms: 40 steps";
  EXPECT_EQ(verlauf[40], 512);
  for (int i = 1; i < 40; ++i) EXPECT_GT(verlauf[i], verlauf[i - 1]);
  EXPECT_EQ(Geberausgang[1], 512) << "output b is filtered too";
}

TEST_F(GeberTest, FestwertUndOhneGeber) {
  block().festwert_sw = 2;  // S1 up
  block().festwert = 400;
  schalter_stellen(1, 2);
  // While the fixed value is switched on the stick has no influence, and both outputs carry it.
  EXPECT_EQ(a_bei(-100), 400);
  EXPECT_EQ(Geberausgang[1], 400);
  // Scaled by an analog switch.
  schalter(0, {SCHALTER_ANALOG, 0, 29, 0, 0, 0, 0});
  block().festwert_sw = 29;
  // 40000 / 512 is 78 in integer division. The stick stands at -100, yet the expected factor is
  // positive.
  EXPECT_EQ(a_bei(-100), 400 * 100 / 512);
  // Without a physical control the outputs keep their values.
  block().festwert_sw = 0;
  g->geber_nr() = -1;
  // Another marker value: the step must leave it alone although the stick has moved to 300.
  Geberausgang[0] = 55;
  EXPECT_EQ(a_bei(300), 55);
}

TEST_F(GeberTest, PitchMaxKehrtUm) {
  g->pitch_max() = -1;
  // A negative pitch_max reverses the output without any change to the travel limits.
  EXPECT_EQ(a_bei(300), -300);
}

TEST_F(GeberTest, AutotrimmHebelZaehltErstNachDerMitte) {
  g->autotrimm() = 1;
  // The state runs from 1 (lever ignored) to 2 (lever has been near the centre) to 0 (lever in
  // use). The three lever positions below must come in this order, because each step moves the
  // state on from the one before.
  Trimm_uebernommen[0] = 1;  // as after a model load
  block().trimm_speicher = 0;
  // Clears earlier requests, so that the sound found at the end comes from these steps.
  Ton_anforderung = 0;
  schrittlauf_geber(13, 300);
  EXPECT_EQ(a_bei(0), 0) << "the lever is ignored after the load";
  schrittlauf_geber(13, 10);
  EXPECT_EQ(a_bei(0), 0);
  EXPECT_EQ(Trimm_uebernommen[0], 2);
  EXPECT_EQ(Ton_anforderung & TON_RUNDE_AB, 0);
  schrittlauf_geber(13, 300);
  // 46200 / 512 gives 90: the lever counts with its full position once it is released, not from
  // the point where it was picked up.
  EXPECT_EQ(a_bei(0), 154 * 300 / 512);
  EXPECT_EQ(Trimm_uebernommen[0], 0);
  EXPECT_EQ(Ton_anforderung & TON_RUNDE_AB, TON_RUNDE_AB) << "the lever is active again";
}

TEST_F(GeberTest, AutotrimmUebernimmtDenHebelBeimFlugzustandswechsel) {
  g->autotrimm() = 1;
  Modell.flugzustandsschalter[1] = 2;
  block(0).trimm_speicher = 100;
  schrittlauf_geber(13, 300);
  schrittlauf_schritte(2);
  // The lever's 300 and the stored 100 add up to 400 before scaling, which gives 61600 / 512 =
  // 120.
  EXPECT_EQ(Geberausgang[0], 154 * 400 / 512) << "lever and stored trim";
  schalter_stellen(1, 2);
  schrittlauf_schritte(6);
  // The checks below compare the state after the change, so they have no meaning unless the new
  // flight mode is reached.
  ASSERT_EQ(Flugzustand, 1);
  EXPECT_EQ(block(0).trimm_speicher, 400) << "the lever's trim stays with the flight mode left";
  EXPECT_EQ(Geberausgang[0], 0) << "the new mode starts from its own stored trim";
  // State 1 again: the lever still stands at 300, and without this block the new flight mode would
  // jump by that amount.
  EXPECT_EQ(Trimm_uebernommen[0], 1);
}

TEST_F(GeberTest, OhneAutotrimmWirdDerGespeicherteTrimmGeloescht) {
  Modell.flugzustandsschalter[1] = 2;
  block(0).trimm_speicher = 100;
  schrittlauf_schritte(1);
  // With autotrimm left off, a single step wipes the stored value, so a leftover 100 cannot shift
  // the output.
  EXPECT_EQ(block(0).trimm_speicher, 0);
}

TEST_F(GeberTest, MultischalterKanalNurAusgangB) {
  g->funktion() = 31;
  Geberausgang[0] = 11;
  Geberwert[1] = 512;
  Multiphase = 4;
  // Called directly rather than through a step, so that Geberwert and Multiphase are just the
  // values set here.
  geber_berechnen();
  EXPECT_EQ(Geberausgang[1], 500) << "(512 + 512) / 2 + 30, at most 500";
  EXPECT_EQ(Geberausgang[0], 11);
  Geberwert[1] = 0;
  Multiphase = 3;
  geber_berechnen();
  // The lower side mirrors the upper one: (0 - 512) / 2 - 30 = -286. At -512 the same sum is -542,
  // which is held at -500.
  EXPECT_EQ(Geberausgang[1], -286);
  Geberwert[1] = -512;
  geber_berechnen();
  EXPECT_EQ(Geberausgang[1], -500);
}

TEST_F(GeberTest, AusgaengeAusserhalbDerTabelle) {
  g->ausgang_a() = -1;
  g->ausgang_b() = 25;
  // Switches the slow filter on too, so that its work for outputs without a place in the table is
  // covered along with the plain write.
  g->slow_auf() = 5;
  // A copy of the whole table, since a wrong index would more likely change some other output than
  // the two used elsewhere.
  auto vorher = Geberausgang;
  schrittlauf_geber(1, 300);
  schrittlauf_schritte(3);
  EXPECT_EQ(Geberausgang, vorher);
  g->geber_nr() = 40;
  schrittlauf_schritte(1);
  EXPECT_EQ(Geberausgang, vorher);
}

}  // namespace
