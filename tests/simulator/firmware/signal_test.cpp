// The signal step's order, the switch models, the switch test, the analog
// scaling, the flight-mode selection with its debounce, and the fade.
#include <gtest/gtest.h>

#include <vector>

#include "modellbau.h"
#include "simulator/firmware/signal.h"
#include "simulator/firmware/zustand.h"

using namespace modellbau;

namespace {

// Modell, Schalter_stand, Servowert and the other state are globals, so they outlive a test. Each
// test therefore starts from an empty model and resets the firmware afterwards; without the reset
// a switch or a pending flight mode would leak into the next test.
class SignalTest : public ::testing::Test {
 protected:
  void SetUp() override { leeres_modell(); }
  void TearDown() override { firmware_zuruecksetzen(); }
};

TEST_F(SignalTest, OhneModellLaufenNurUhrUndSchalter) {
  schalter(0, {SCHALTER_ANALOG, 0, 29, 0, 0, 0, 0});  // would hold 100
  // With no model ready the step still advances the clock by 25 ms and takes over the switch
  // positions. Switch S-n sits at index n + 1, because number 1 stands for "always on".
  Modell_bereit = 0;
  schalter_stellen(1, 2);
  schalter_stellen(12, -2);
  signaltakt_berechnen();
  EXPECT_EQ(Simulationszeit, 25);
  EXPECT_EQ(Schalter_stand[2], 2) << "S1 is switch number 2";
  EXPECT_EQ(Schalter_stand[13], -2) << "S12 is switch number 13";
  EXPECT_EQ(Schalter_stand[29], 0) << "switch models are not evaluated";
  EXPECT_EQ(Uhr_zeit, 0) << "the timers do not run";
}

TEST_F(SignalTest, SchalterTest) {
  Schalter_stand[5] = 2;
  Schalter_stand[6] = 0;
  Schalter_stand[7] = -2;
  // Only position 2 counts as on, and a minus sign inverts the result: -5 is off while 5 stands at
  // 2. Number 0 is off in both modes. Number 1 and the analog numbers 29 and 34 answer with modus
  // instead of a position; for the analog ones the sign changes nothing, so -34 with modus 1 is
  // on.
  struct fall {
    int16_t sw, modus, erwartet;
  } faelle[] = {
      {0, 1, SCHALTER_AUS},  {0, 0, SCHALTER_AUS},  {1, 1, SCHALTER_EIN},  {1, 0, SCHALTER_AUS},
      {29, 1, SCHALTER_EIN}, {-34, 1, SCHALTER_EIN}, {34, 0, SCHALTER_AUS}, {5, 0, SCHALTER_EIN},
      {6, 1, SCHALTER_AUS},  {7, 1, SCHALTER_AUS},  {-5, 1, SCHALTER_AUS}, {-6, 1, SCHALTER_EIN},
      {-7, 1, SCHALTER_EIN}, {-1, 0, SCHALTER_EIN}, {40, 1, SCHALTER_AUS}, {-400, 1, SCHALTER_EIN},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(schalter_ein_pruefen(f.sw, f.modus), f.erwartet) << "switch " << f.sw << " modus " << f.modus;
}

TEST_F(SignalTest, AnalogschalterSkalieren) {
  schalter(0, {SCHALTER_ANALOG, 1, 29, 0, 512, -512, 512});
  // The switch value is a share of 512: 1000 * 256 / 512 = 500, and the sign of the input is kept.
  Schalter_stand[29] = 256;
  EXPECT_EQ(analogschalter_skalieren(1000, 29), 500);
  EXPECT_EQ(analogschalter_skalieren(-1000, 29), -500);
  // Negative: mirrored within MIN..MAX of the model that carries A1.
  Schalter_stand[29] = 100;
  // Mirroring gives MIN + MAX - value = 0 + 512 - 100 = 412, and 512 * 412 / 512 = 412.
  EXPECT_EQ(analogschalter_skalieren(512, -29), 412);
  // Not an analog switch, and an analog switch without a model, negative.
  EXPECT_EQ(analogschalter_skalieren(777, 5), 777);
  EXPECT_EQ(analogschalter_skalieren(777, -30), 777);
}

TEST_F(SignalTest, AnalogschalterOhneQuelleSkaliertEingangAuf100Von512) {
  schalter(0, {SCHALTER_ANALOG, 0, 29, 0, 0, 0, 0});
  geber(0, 9, 1, 0, -1);
  mixer_typ& m = mischer(0, 0);
  eingang(m, 0, 0).anteil_schalter() = 29;
  schrittlauf_geber(1, 512);
  schrittlauf_schritte(1);
  // Without a source the switch holds a fixed 100, even though its range fields are all 0. As the
  // share of the mixer input it lets through 512 * 100 / 512 = 100.
  EXPECT_EQ(Schalter_stand[29], 100);
  EXPECT_EQ(Servowert[0], 100);
}

TEST_F(SignalTest, Logikschalter) {
  schalter(0, {SCHALTER_LOGIK, 0, 35, 0, 0, 0, 0});  // AND of nothing: on
  schalter(1, {SCHALTER_LOGIK, 1, 36, 0, 0, 0, 0});  // OR of nothing: off
  // Inputs 0 and 1 do not take part in the result. If 0 counted as off, this AND could never come
  // on; if 1 counted as on, the OR in the next model would be on from the first step.
  schalter(2, {SCHALTER_LOGIK, 0, 37, 2, -3, 1, 0}); // S1 up and S2 not up
  schalter(3, {SCHALTER_LOGIK, 1, 38, 2, 3, 0, 1});  // S1 or S2 up
  schalter(4, {SCHALTER_LOGIK, 2, 34, 0, 0, 0, 0});  // neither AND nor OR: 0
  schrittlauf_schritte(1);
  EXPECT_EQ(Schalter_stand[35], 2);
  EXPECT_EQ(Schalter_stand[36], 0);
  EXPECT_EQ(Schalter_stand[37], 0);
  EXPECT_EQ(Schalter_stand[38], 0);
  EXPECT_EQ(Schalter_stand[34], 0);
  schalter_stellen(1, 2);
  schrittlauf_schritte(1);
  EXPECT_EQ(Schalter_stand[37], 2);
  EXPECT_EQ(Schalter_stand[38], 2);
  // S2 up makes the inverted input -3 false, so the AND drops out while the OR stays on.
  schalter_stellen(2, 2);
  schrittlauf_schritte(1);
  EXPECT_EQ(Schalter_stand[37], 0);
  EXPECT_EQ(Schalter_stand[38], 2);
}

TEST_F(SignalTest, UmschalterKipptBeiJederSteigendenFlanke) {
  schalter(0, {SCHALTER_UMSCHALTER, 0, 20, 0, 0, 2, 0});  // T1 from S1
  std::vector<int16_t> verlauf;
  // Each position is held for one step. Only the change to 2 toggles: the repeated 2 in the third
  // step changes nothing, the second edge gives -2 and the third gives 2 again. The output keeps
  // its initial 0 until the first edge.
  for (int16_t s : {0, 2, 2, 0, 2, 0, 0, 2}) {
    schalter_stellen(1, s);
    schrittlauf_schritte(1);
    verlauf.push_back(Schalter_stand[20]);
  }
  EXPECT_EQ(verlauf, (std::vector<int16_t>{0, 2, 2, 2, -2, -2, -2, 2}));
}

TEST_F(SignalTest, GeberschalterEinpunkt) {
  schalter(0, {SCHALTER_GEBER_1PUNKT, 1, 23, 100, 0, 0, 0});
  schalter(1, {SCHALTER_GEBER_1PUNKT, 2, 24, 600, 0, 0, 0});  // only 510 reaches it
  schalter(2, {SCHALTER_GEBER_1PUNKT, 17, 25, 0, 0, 0, 0});   // servo channel 1
  struct fall {
    int16_t a, b, servo;
    int16_t g1, g2, g3;
  } faelle[] = {{104, 509, 4, -2, -2, -2}, {105, 510, 5, 2, 2, 2}, {-512, 512, -100, -2, 2, -2}};
  // The output changes 5 above the set point: point 100 is off at 104 and on at 105, and the servo
  // source with point 0 is off at 4 and on at 5. A set point of 600 lies beyond the control's
  // travel, yet the switch still comes on at 510.
  for (const auto& f : faelle) {
    schrittlauf_geber(1, f.a);
    schrittlauf_geber(2, f.b);
    Servowert[0] = f.servo;
    // The switch models are called directly instead of through a whole step, so they see the servo
    // value set just above.
    schaltermodelle_berechnen(0);
    EXPECT_EQ(Schalter_stand[23], f.g1) << f.a;
    EXPECT_EQ(Schalter_stand[24], f.g2) << f.b;
    EXPECT_EQ(Schalter_stand[25], f.g3) << f.servo;
  }
}

TEST_F(SignalTest, DreistufenschalterDecodiert) {
  // The source is S1 (number 2). The three numbers before it are the outputs for down, middle and
  // up, and in each position exactly one of them is 2 while the other two are -2.
  schalter(0, {SCHALTER_DREISTUFEN, 0, 14, 15, 16, 2, 0});
  struct fall {
    int16_t s, o1, o2, o3;
  } faelle[] = {{-2, 2, -2, -2}, {0, -2, 2, -2}, {2, -2, -2, 2}};
  for (const auto& f : faelle) {
    schalter_stellen(1, f.s);
    schrittlauf_schritte(1);
    EXPECT_EQ(Schalter_stand[14], f.o1) << f.s;
    EXPECT_EQ(Schalter_stand[15], f.o2) << f.s;
    EXPECT_EQ(Schalter_stand[16], f.o3) << f.s;
  }
}

TEST_F(SignalTest, AnalogschalterAusGeber) {
  schalter(0, {SCHALTER_ANALOG, 1, 29, 0, 512, -512, 512});   // A1 from control A
  schalter(1, {SCHALTER_ANALOG, -1, 30, 0, 512, -512, 512});  // A2: A's deflection
  schalter(2, {SCHALTER_ANALOG, 1, 31, 100, 400, 0, 0});      // FROM = UPTO
  struct fall {
    int16_t v, a1, a2, a3;
  } faelle[] = {{0, 256, 0, 100}, {-512, 0, 512, 100}, {512, 512, 512, 400}, {256, 384, 256, 400}};
  // A1 maps -512..512 linearly to 0..512, so 256 gives (256 + 512) * 512 / 1024 = 384. A2 follows
  // the distance from the centre, so -512 gives 512 and 256 gives 256. With FROM = UPTO there is
  // no width to divide by: A3 jumps from MIN to MAX once the control is above 0.
  for (const auto& f : faelle) {
    schrittlauf_geber(1, f.v);
    schaltermodelle_berechnen(0);
    EXPECT_EQ(Schalter_stand[29], f.a1) << f.v;
    EXPECT_EQ(Schalter_stand[30], f.a2) << f.v;
    EXPECT_EQ(Schalter_stand[31], f.a3) << f.v;
  }
}

TEST_F(SignalTest, ZweipunktschalterMitHysterese) {
  schalter(0, {SCHALTER_GEBER_2PUNKT, 1, 23, 256, -256, 0, 0});
  std::vector<int16_t> verlauf;
  // The switch comes on at 256 and goes off at -256; between the two points it keeps its state, so
  // 0 reads as off before the first crossing and as on after it. The states are stored as 1 and 0
  // here, not as 2 and -2.
  for (int16_t v : {0, 255, 256, 0, -255, -256, 0, 256}) {
    schrittlauf_geber(1, v);
    schaltermodelle_berechnen(0);
    verlauf.push_back(Schalter_stand[23]);
  }
  EXPECT_EQ(verlauf, (std::vector<int16_t>{0, 0, 1, 1, 1, 0, 0, 1}));
}

TEST_F(SignalTest, SchalternummernAusserhalbDerTabelleSchreibenNirgendwohin) {
  // The whole table is copied, so a bad number that was clamped or wrapped into range would show
  // up too. The logic model is an AND of nothing, which would write a 2 if its number were
  // accepted.
  auto vorher = Schalter_stand;
  schalter(0, {SCHALTER_LOGIK, 0, 39, 0, 0, 0, 0});
  schalter(1, {SCHALTER_DREISTUFEN, 0, -1, 500, 40, 99, 0});
  schalter(2, {SCHALTER_GEBER_1PUNKT, -5, 41, 0, 0, 0, 0});
  schalter(3, {SCHALTER_ANALOG, 77, -3, 0, 0, 0, 0});
  schaltermodelle_berechnen(0);
  EXPECT_EQ(Schalter_stand, vorher);
}

// ---- flight modes ----

class FlugzustandTest : public SignalTest {
 protected:
  // This replaces the base SetUp instead of calling it. Mode 0 gets no switch, because it is the
  // one that applies when no other mode's switch is on.
  void SetUp() override {
    leeres_modell(5);
    Modell.flugzustandsschalter[1] = 2;  // S1 up
    Modell.flugzustandsschalter[2] = 3;  // S2 up
  }
};

TEST_F(FlugzustandTest, OhneSchalterBleibtFlugzustand0) {
  for (auto& s : Modell.flugzustandsschalter) s = 0;
  for (int s = 1; s <= 12; ++s) schalter_stellen(s, 2);
  schrittlauf_schritte(20);
  EXPECT_EQ(Flugzustand, 0);
}

TEST_F(FlugzustandTest, HoechsterAktiverFlugzustandGewinnt) {
  schalter_stellen(1, 2);
  schalter_stellen(2, 2);
  schrittlauf_schritte(10);
  EXPECT_EQ(Flugzustand, 2);
  // Ten steps are enough for the debounce. Mode 3 is then always requested and beats modes 1 and
  // 2, while mode 4 is higher but its inverted "always" never comes on.
  Modell.flugzustandsschalter[3] = 1;  // always
  Modell.flugzustandsschalter[4] = -1; // never
  schrittlauf_schritte(10);
  EXPECT_EQ(Flugzustand, 3);
}

TEST_F(FlugzustandTest, WechselImSechstenSchrittAngenommen) {
  schalter_stellen(1, 2);
  for (int i = 1; i <= 5; ++i) {
    schrittlauf_schritte(1);
    EXPECT_EQ(Flugzustand, 0) << "step " << i;
  }
  schrittlauf_schritte(1);
  EXPECT_EQ(Flugzustand, 1);
  // The previous mode and the change flag are set in the very step that accepts the change, and
  // the flag lasts for that one step only.
  EXPECT_EQ(Flugzustand_vorher, 0);
  EXPECT_EQ(Flugzustand_gewechselt, 1);
  schrittlauf_schritte(1);
  EXPECT_EQ(Flugzustand_gewechselt, 0);
}

TEST_F(FlugzustandTest, OhneVerzoegerungImZweitenSchritt) {
  Z7700.goodies = GOODIE_FZ_VERZOEGERUNG_AUS;
  schalter_stellen(1, 2);
  // Even without the delay the first step does not switch; the change is taken in the step after
  // the one that sees the request.
  schrittlauf_schritte(1);
  EXPECT_EQ(Flugzustand, 0);
  schrittlauf_schritte(1);
  EXPECT_EQ(Flugzustand, 1);
}

TEST_F(FlugzustandTest, AnsageWennDerStartFlugzustandNicht0Ist) {
  schalter_stellen(1, 2);
  Ton_anforderung = 0;
  // S1 is already up in the first step, so the start-up announcement is still open when the change
  // is accepted in step six. Announcing it closes the request for good.
  schrittlauf_schritte(6);
  EXPECT_EQ(Ton_anforderung & TON_FLUGZUSTAND, TON_FLUGZUSTAND);
  EXPECT_EQ(Fz_ansage_offen, 0);
  // Only the first change after the start is announced.
  Ton_anforderung = 0;
  schalter_stellen(2, 2);
  schrittlauf_schritte(6);
  EXPECT_EQ(Flugzustand, 2);
  EXPECT_EQ(Ton_anforderung & TON_FLUGZUSTAND, 0);
}

TEST_F(FlugzustandTest, StartInFlugzustand0KeineAnsage) {
  Ton_anforderung = 0;
  // One step in mode 0 is enough to close the start-up announcement, which is why the later change
  // stays silent.
  schrittlauf_schritte(1);
  EXPECT_EQ(Fz_ansage_offen, 0);
  schalter_stellen(1, 2);
  schrittlauf_schritte(6);
  EXPECT_EQ(Flugzustand, 1);
  EXPECT_EQ(Ton_anforderung & TON_FLUGZUSTAND, 0);
}

TEST_F(FlugzustandTest, KurzesUmlegenWirdNichtAngenommenUndUmschalterWartet) {
  schalter(0, {SCHALTER_UMSCHALTER, 0, 20, 0, 0, 4, 0});  // T1 from S3
  schrittlauf_schritte(1);
  schalter_stellen(1, 2);
  schrittlauf_schritte(2);
  // The toggle's source is flicked while the change is pending.
  schalter_stellen(3, 2);
  schrittlauf_schritte(1);
  schalter_stellen(3, 0);
  schrittlauf_schritte(2);
  // Five steps have passed with the change pending, so one more would accept it. S1 goes back just
  // before that.
  EXPECT_EQ(Fz_entprell, 4);
  schalter_stellen(1, 0);
  schrittlauf_schritte(1);
  EXPECT_EQ(Flugzustand, 0);
  EXPECT_EQ(Fz_entprell, 0) << "the debounce starts again";
  schrittlauf_schritte(10);
  EXPECT_EQ(Flugzustand, 0);
  EXPECT_EQ(Schalter_stand[20], 0) << "the edge during the pending change was ignored";
  // The debounce restarts: a new request needs six steps again.
  schalter_stellen(1, 2);
  schrittlauf_schritte(5);
  EXPECT_EQ(Flugzustand, 0);
  schrittlauf_schritte(1);
  EXPECT_EQ(Flugzustand, 1);
}

// A control whose fixed value is 0 in flight mode 0 and 400 in flight
// mode 1 drives servo 1: the fade is seen on Servowert[0].
class UeberblendTest : public FlugzustandTest {
 protected:
  void SetUp() override {
    // The base SetUp must come first, since it creates the model that the control and the mixer
    // are added to.
    FlugzustandTest::SetUp();
    geber_typ& g = geber(0, 9, 5, 0, -1);
    for (int f = 0; f < 5; ++f) {
      g.gmod[f]->festwert_sw = 1;
      g.gmod[f]->festwert = f == 1 ? 400 : 0;
    }
    eingang(mischer(0, 0), 0, 0);
    // The time counts in tenths of a second, and a step takes 25 ms, so 10 makes 40 steps.
    Modell.flugzustandszeit[1] = 10;  // 1 s
    schrittlauf_schritte(3);
    schalter_stellen(1, 2);
    // Five pending steps are used up here, so the first step of each test is the sixth: the one
    // that accepts mode 1 and starts the fade.
    schrittlauf_schritte(5);
    ASSERT_EQ(Flugzustand, 0);
    ASSERT_EQ(Servowert[0], 0);
  }
};

TEST_F(UeberblendTest, EineSekundeDauert40Schritte) {
  std::vector<int> zustand, servo;
  // These are 40 fade steps, the step that ends the fade and the first one without a mix. The old
  // share is rest * 100 / time, cut to a whole percent: 975 ms gives 97, so the servo gets 3 % of
  // 400 = 12. The last mix has 25 ms left, 2 %, which gives 392.
  for (int i = 0; i < 42; ++i) {
    schrittlauf_schritte(1);
    zustand.push_back(Blend_zustand);
    servo.push_back(Servowert[0]);
  }
  EXPECT_EQ(Flugzustand, 1);
  EXPECT_EQ(servo[0], 12) << "first new-mode step: 97 % of the old mode (rest 975 ms)";
  EXPECT_EQ(servo[1], 12) << "an old-mode step keeps the mix";
  EXPECT_EQ(servo[2], 32) << "rest 925 ms: 92 %";
  int neu = 0, alt = 0;
  for (int i = 0; i < 40; ++i) {
    // New-mode steps (1) and old-mode steps (2) take turns, starting with the new mode. The output
    // only moves in the new-mode steps.
    EXPECT_EQ(zustand[i], i % 2 == 0 ? 1 : 2) << "step " << i;
    (zustand[i] == 1 ? neu : alt)++;
  }
  EXPECT_EQ(neu, 20);
  EXPECT_EQ(alt, 20);
  EXPECT_EQ(zustand[40], 0);
  EXPECT_EQ(servo[39], 392) << "last mix: 2 % of the old mode";
  EXPECT_EQ(servo[40], 392) << "the step in which the fade ends holds the outputs";
  EXPECT_EQ(servo[41], 400);
  for (int i = 1; i < 42; ++i) EXPECT_GE(servo[i], servo[i - 1]) << "the fade moves one way";
  EXPECT_EQ(Ueberblend_anzeige, 0);
}

TEST_F(UeberblendTest, ZeitWaehrendDesUeberblendensAuf0Gesetzt) {
  schrittlauf_schritte(5);
  ASSERT_GT(Blend_rest, 0);
  // The share is a division by this time, so 0 must end the fade instead of being used. Remaining
  // time and state both have to be cleared, and no output on the way may leave 0..400.
  Modell.flugzustandszeit[1] = 0;  // menu 44 between two steps
  for (int i = 0; i < 4; ++i) {
    schrittlauf_schritte(1);
    EXPECT_GE(Servowert[0], 0);
    EXPECT_LE(Servowert[0], 400);
  }
  EXPECT_EQ(Blend_zustand, 0);
  EXPECT_EQ(Blend_rest, 0);
  schrittlauf_schritte(2);
  EXPECT_EQ(Servowert[0], 400);
}

TEST_F(UeberblendTest, ZeitWaehrendDesUeberblendensVerkuerzt) {
  schrittlauf_schritte(3);
  ASSERT_EQ(Blend_rest, 925);
  // An unlimited share of 462 % would give 400 * (100 - 462) / 100 = -1448, far outside the two
  // fixed values. The bound on the loop keeps a fade that never ends from hanging the test.
  Modell.flugzustandszeit[1] = 2;  // 200 ms: the old mode's share would be 462 %
  int schritte = 0;
  while (Blend_zustand != 0 && schritte < 100) {
    schrittlauf_schritte(1);
    ++schritte;
    EXPECT_GE(Servowert[0], 0);
    EXPECT_LE(Servowert[0], 400);
  }
  EXPECT_LE(schritte, 11) << "the fade ends within the new time (200 ms)";
  schrittlauf_schritte(2);
  EXPECT_EQ(Servowert[0], 400);
}

TEST_F(UeberblendTest, ZeitNullSchaltetSofort) {
  Modell.flugzustandszeit[1] = 0;
  schrittlauf_schritte(1);
  EXPECT_EQ(Flugzustand, 1);
  EXPECT_EQ(Blend_zustand, 0);
  EXPECT_EQ(Servowert[0], 400);
}

TEST_F(UeberblendTest, NeuerWechselBeendetDasUeberblenden) {
  schrittlauf_schritte(4);
  ASSERT_GT(Blend_rest, 0);
  schalter_stellen(1, 0);
  int schritte = 0;
  // The new request has to pass the debounce while the fade is still running. When mode 0 is
  // accepted, nothing of the old fade may be left, or it would go on mixing mode 1 into the
  // output.
  while (Flugzustand != 0 && schritte < 40) {
    schrittlauf_schritte(1);
    ++schritte;
  }
  ASSERT_EQ(Flugzustand, 0);
  EXPECT_EQ(Blend_rest, 0);
  schrittlauf_schritte(2);
  EXPECT_EQ(Servowert[0], 0);
}

}  // namespace
