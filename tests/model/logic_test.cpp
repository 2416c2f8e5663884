#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/cif.h"
#include "model/logic.h"
#include "model/structures.h"
#include "shared/common.h"
#include "shared/tables.h"
#include "shared/texts.h"

namespace {

// A universal model with five flight modes; controls and servos as each
// test needs them.
class Logik : public ::testing::Test {
 protected:
  void SetUp() override {
    modellzustand_zuruecksetzen();
    Modell.modus = 14;
    Anzahl_fluchzustaende = 5;
    for (int f = 0; f < 5; ++f) Modell.flugzustandsschalter[f] = static_cast<int8_t>(f == 0 ? 0 : 1 + f);
  }
  void TearDown() override { modellzustand_zuruecksetzen(); }

  geber_typ& geber(int i, int16_t f, int16_t nr, int16_t a, int16_t b) {
    Geber_mod[i] = geber_anlegen();
    geber_typ& g = *Geber_mod[i];
    g.funktion() = f;
    g.geber_nr() = nr;
    g.ausgang_a() = a;
    g.ausgang_b() = b;
    g.trimmweg() = 154;
    for (auto& blk : g.gmod) {
      blk->weg_max = 512;
      blk->weg_min = -512;
      blk->dualrate = 100;
    }
    if (Anzahl_geber < i + 1) Anzahl_geber = static_cast<int8_t>(i + 1);
    return g;
  }
  // Servo slots 0..11: the listed functions or types in order, the rest
  // unassigned records.
  void servos(std::initializer_list<int16_t> typen) {
    int s = 0;
    for (int16_t t : typen) ASSERT_EQ(servo_belegen(t, static_cast<int16_t>(s++)), 0);
    for (; s < SERVO_ANZAHL; ++s) {
      M[s] = mixer_anlegen();
      M[s]->spar_servo() = static_cast<int16_t>(s);
      M[s]->spar_id() = static_cast<int16_t>(s + 100);
    }
    if (Anzahl_mischer < SERVO_ANZAHL) Anzahl_mischer = SERVO_ANZAHL;
  }
  anteil_typ& ein(int s, int j) {
    EXPECT_NE(anteil_in(s, j), nullptr) << "slot " << s << " input " << j;
    return *anteil_in(s, j);
  }
  std::string name(int s) { return std::string(Mischername[s], 9); }
  static std::string text11(int zeile) {
    std::string t(Text_11[zeile]);
    t.resize(9, ' ');
    return t;
  }
  std::vector<int> punkte(int s, int j) {
    Akt_servo = static_cast<int8_t>(s);
    Akt_anteil = static_cast<int8_t>(j);
    kurvenpunkte_berechnen();
    return std::vector<int>(Kurven_puffer.begin(), Kurven_puffer.begin() + Kurven_abschnitte + 1);
  }
  void kurve(int s, int j, std::initializer_list<int> p) {
    int k = 0;
    for (int v : p) Kurven_puffer[k++] = static_cast<int16_t>(v);
    ein(s, j).abschnitte() = static_cast<int16_t>(p.size() - 1);
    Akt_servo = static_cast<int8_t>(s);
    Akt_anteil = static_cast<int8_t>(j);
    kurvenabschnitte_berechnen();
  }
  std::vector<uint8_t> abbild() {
    std::vector<uint8_t> v;
    cif_schreiben(v);
    return v;
  }
};

TEST_F(Logik, HeliGasInAServoSlotIsCreatedFromItsTableRowAndLinked) {
  geber(0, 7, 15, 0, 1);   // GASVORW. on the trim lever TC
  geber(1, 16, 3, 2, 3);   // PITCH on stick C
  servos({-16, 2, 3});
  ASSERT_EQ(servo_belegen(52, 4), 0);
  mixer_typ& m = *M[4];
  EXPECT_EQ(m.spar_typ(), 52);
  EXPECT_EQ(m.spar_id(), 104);
  EXPECT_EQ(m.spar_servo(), 4);
  EXPECT_EQ(m.spar_prio(), 1);
  EXPECT_EQ(m.spar_max(), 512);
  EXPECT_EQ(m.spar_min(), -512);
  EXPECT_EQ(name(4), text11(52));
  const int funktionen[] = {23, 7, 16, 16, 16, 16};
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(ein(4, j).funktion(), funktionen[j]);
    EXPECT_EQ(ein(4, j).slow_stand(), 2048);
    EXPECT_EQ(ein(4, j).w[1], -1);
    EXPECT_EQ(ein(4, j).w[7], -1);
    EXPECT_EQ(punkte(4, j), (std::vector<int>{-100, 0, 100}));  // Mischer_default 63: all linear
  }
  EXPECT_EQ(anteil_in(4, 6), nullptr);
  EXPECT_EQ(ein(4, 0).quelle(), QUELLE_FESTWERT);
  EXPECT_EQ(ein(4, 2).quelle(), QUELLE_OFFEN);  // linked by the next pass
  // The flight-mode switches: input 0 flight mode 4, inputs 2..5 modes 3..0;
  // the direct-throttle input 1 starts off.
  EXPECT_EQ(ein(4, 0).anteil_schalter(), Modell.flugzustandsschalter[4]);
  EXPECT_EQ(ein(4, 1).anteil_schalter(), 0);
  for (int j = 2; j <= 5; ++j) EXPECT_EQ(ein(4, j).anteil_schalter(), Modell.flugzustandsschalter[5 - j]);

  ASSERT_EQ(eingaenge_verknuepfen(), 0);
  EXPECT_EQ(m.spar_grenzquelle(), 1);  // the pre-selection's output b bounds HELI-GAS
  EXPECT_EQ(m.spar_grenzart(), 1);
  EXPECT_EQ(ein(4, 1).quelle(), 1);
  EXPECT_EQ(ein(4, 2).quelle(), 3);
  // -16 on the servo: PITCH is on stick C and the pre-selection on its trim
  // lever TC, so the untrimmed output b.
  EXPECT_EQ(ein(0, 0).quelle(), 3);
}

TEST_F(Logik, HeliGasLosesItsBoundWithThePreselectionControl) {
  geber(0, 7, 15, 0, 1);
  servos({52});
  eingaenge_verknuepfen();
  EXPECT_EQ(M[0]->spar_grenzart(), 1);
  Geber_mod[0]->funktion() = 9;
  eingaenge_verknuepfen();
  EXPECT_EQ(M[0]->spar_grenzart(), 0);
  EXPECT_EQ(M[0]->spar_grenzquelle(), -1);
  // A pre-selection control without output b gives no bound either.
  Geber_mod[0]->funktion() = 7;
  Geber_mod[0]->ausgang_b() = -1;
  eingaenge_verknuepfen();
  EXPECT_EQ(M[0]->spar_grenzart(), 0);
}

TEST_F(Logik, MixerInputsNameMixersThatAreCreatedRecursively) {
  servos({});
  ASSERT_EQ(mischer_anlegen(50, 12), 0);  // KOPFMIX: 54 55 56
  ASSERT_EQ(Anzahl_mischer, 17);
  const int typen[] = {50, 54, 57, 55, 56};  // V-ROLL brings FLARE before V-NICK and PITCH-MIX
  for (int s = 0; s < 5; ++s) {
    EXPECT_EQ(M[12 + s]->spar_typ(), typen[s]) << s;
    EXPECT_EQ(M[12 + s]->spar_id(), 112 + s);
    EXPECT_EQ(M[12 + s]->spar_servo(), -1);
  }
  // V-ROLL's later FLARE inputs found the FLARE it had just created.
  EXPECT_EQ(ein(13, 1).quelle(), QUELLE_OFFEN);
  EXPECT_EQ(ein(13, 2).quelle(), 114);
  EXPECT_EQ(ein(15, 0).quelle(), 114);  // V-NICK's input 0
  ASSERT_EQ(eingaenge_verknuepfen(), 0);
  EXPECT_EQ(ein(12, 0).quelle(), 113);
  EXPECT_EQ(ein(12, 1).quelle(), 115);
  EXPECT_EQ(ein(12, 2).quelle(), 116);
  EXPECT_EQ(ein(13, 1).quelle(), 114);
}

TEST_F(Logik, MixerCreationStopsAtTheThirtySlotLimit) {
  servos({});
  for (int s = 12; s < 29; ++s) ASSERT_EQ(mischer_anlegen(58, static_cast<int16_t>(s)), 0);
  ASSERT_EQ(Anzahl_mischer, 29);
  // KOPFMIX fits into slot 29, the mixers its inputs name do not.
  EXPECT_EQ(mischer_anlegen(50, 29), MISCHER_TABELLE_VOLL);
  EXPECT_EQ(Anzahl_mischer, 30);
  EXPECT_EQ(M[29]->spar_typ(), 50);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(ein(29, j).quelle(), QUELLE_OFFEN);
  EXPECT_EQ(mischer_anlegen(40, 30), MISCHER_TABELLE_VOLL);
  EXPECT_EQ(Anzahl_mischer, 30);
  // Linking cannot create them either, and says so.
  EXPECT_EQ(eingaenge_verknuepfen(), MISCHER_TABELLE_VOLL);
  EXPECT_EQ(Anzahl_mischer, 30);
}

TEST_F(Logik, DefaultCurvesOfNewInputs) {
  servos({});
  ASSERT_EQ(mischer_anlegen(40, 12), 0);  // HOEHE+: -2 8 9 4 11, default bits 1
  EXPECT_EQ(punkte(12, 0), (std::vector<int>{-100, 0, 100}));
  // SPOILER would get the half curve, but its default bit is clear: zero curve.
  for (int j = 1; j < 5; ++j) {
    EXPECT_EQ(ein(12, j).abschnitte(), 2);
    for (int w = 19; w <= 25; ++w) EXPECT_EQ(ein(12, j).w[w], 0) << j;
  }
  ASSERT_EQ(mischer_anlegen(58, 13), 0);  // MULTIMIX1: eight empty inputs
  for (int j = 0; j < 8; ++j) EXPECT_EQ(ein(13, j).funktion(), 0);
  // A SPOILER servo gets the half curve: -100 % -> 0, +100 % -> +100 %.
  ASSERT_EQ(servo_belegen(-8, 5), 0);
  EXPECT_EQ(ein(5, 0).steigung(0), 50);
  EXPECT_EQ(ein(5, 0).kurve_offset(0), 256);
  EXPECT_EQ(punkte(5, 0), (std::vector<int>{0, 50, 100}));
  EXPECT_EQ(name(5), text11(8));
}

TEST_F(Logik, ServoMixInAServoSlotAndMixerNames) {
  servos({});
  ASSERT_EQ(servo_belegen(58, 7), 0);
  EXPECT_EQ(name(7), "SERVOMIX ");
  ASSERT_EQ(mischer_anlegen(58, 12), 0);
  EXPECT_EQ(name(12), text11(58));
  char ziel[10];
  mischername_holen(58, ziel);
  EXPECT_STREQ(ziel, text11(58).c_str());  // the last slot of that type
}

TEST_F(Logik, AssigningTheSameTypeAgainChangesNothing) {
  servos({-1});
  anteil_typ& a = ein(0, 0);
  a.anteil_schalter() = 7;
  a.slow_ein() = 30;
  kurve(0, 0, {-50, 10, 90});
  auto vorher = a.w;
  EXPECT_EQ(servo_belegen(-1, 0), -1);
  EXPECT_EQ(ein(0, 0).w, vorher);
  // Another function replaces the input's settings and drops the others.
  M[0]->mixanteil[1] = anteil_anlegen();
  EXPECT_EQ(servo_belegen(2, 0), 0);
  EXPECT_EQ(ein(0, 0).funktion(), 2);
  EXPECT_EQ(ein(0, 0).anteil_schalter(), 1);
  EXPECT_EQ(ein(0, 0).slow_ein(), 0);
  EXPECT_EQ(punkte(0, 0), (std::vector<int>{-100, 0, 100}));
  EXPECT_EQ(anteil_in(0, 1), nullptr);
  EXPECT_EQ(M[0]->spar_id(), 100);
}

TEST_F(Logik, AServoSlotWithoutARecordGetsOne) {
  Anzahl_mischer = 3;
  for (int s = 0; s < 3; ++s) servo_belegen(1, static_cast<int16_t>(s));
  ASSERT_EQ(servo_belegen(2, 8), 0);
  ASSERT_TRUE(M[8]);
  EXPECT_EQ(M[8]->spar_servo(), 8);
  EXPECT_EQ(M[8]->spar_id(), 108);
  EXPECT_EQ(Anzahl_mischer, 9);
}

TEST_F(Logik, LinkingFollowsTheSignOfTheSourceFunction) {
  geber(0, 1, 1, 4, 5);     // AILERON
  geber(1, 2, 2, -1, 6);    // ELEVATOR without output a
  geber(2, 7, 13, 7, 8);    // GASVORW. on TA: the trim lever of stick A
  geber(3, 16, 1, 9, 10);   // PITCH on stick A
  geber(4, 3, 4, -1, -1);   // RUDDER whose outputs were removed
  servos({-1, 1, -2, -16, 16, -3, 23, 0});
  ASSERT_EQ(eingaenge_verknuepfen(), 0);
  EXPECT_EQ(ein(0, 0).quelle(), 4);   // negative: output a
  EXPECT_EQ(ein(1, 0).quelle(), 5);   // positive: output b
  EXPECT_EQ(ein(2, 0).quelle(), 6);   // output a is -1: output b
  EXPECT_EQ(ein(3, 0).quelle(), 10);  // PITCH fed through the pre-selection lever: output b
  EXPECT_EQ(ein(4, 0).quelle(), 10);
  EXPECT_EQ(ein(5, 0).quelle(), QUELLE_OFFEN);  // no output left: never -1 as a slot
  EXPECT_EQ(ein(6, 0).quelle(), QUELLE_FESTWERT);
  EXPECT_EQ(ein(7, 0).quelle(), QUELLE_OFFEN);
  // Without the lever relation PITCH takes output a.
  Geber_mod[3]->geber_nr() = 3;
  eingaenge_verknuepfen();
  EXPECT_EQ(ein(3, 0).quelle(), 9);
}

TEST_F(Logik, RemovingAMixerRenumbersTheLaterOnes) {
  geber(0, 1, 1, 0, 1);
  geber(1, 9, 5, 2, 3);
  servos({58, 58});  // two servo mixers
  ASSERT_EQ(mischer_anlegen(43, 12), 0);  // FLAPERON, fed to servo 0
  ASSERT_EQ(mischer_anlegen(45, 13), 0);  // SNAPFLAP, fed to nothing
  ASSERT_EQ(mischer_anlegen(47, 14), 0);  // DELTA, fed to servo 1
  ein(0, 0).funktion() = 43;
  ein(1, 0).funktion() = 47;
  ASSERT_EQ(Anzahl_mischer, 15);
  eingaenge_verknuepfen();
  ASSERT_EQ(ein(1, 0).quelle(), 114);
  std::memcpy(Mischername[14], "MEIN NAME", 9);

  mischer_aufraeumen(0);
  ASSERT_EQ(Anzahl_mischer, 14);
  EXPECT_EQ(M[13]->spar_typ(), 47);
  EXPECT_EQ(M[13]->spar_id(), 113);
  EXPECT_EQ(ein(1, 0).quelle(), 113);
  EXPECT_EQ(ein(0, 0).quelle(), 112);
  EXPECT_EQ(name(13), "MEIN NAME");
  EXPECT_FALSE(M[14]);
  EXPECT_EQ(std::string(Mischername[14]), "          ");
}

TEST_F(Logik, DifferentialIsSpreadWithAlternatingSignsOutsideTheCombiMixers) {
  geber(0, 1, 1, 0, 1);
  servos({-1, 1});
  ASSERT_EQ(mischer_anlegen(43, 12), 0);  // FLAPERON: input 0 is -1
  ASSERT_EQ(mischer_anlegen(64, 13), 0);  // COMBI Q: input 0 is -1
  Modellzustand.Edit_flugzustand = 2;
  int16_t wert = 20, schalter = 5;
  differenzierung_bearbeiten(2, wert, schalter);
  EXPECT_EQ(ein(0, 0).diff_wert(2), 20);
  EXPECT_EQ(ein(1, 0).diff_wert(2), -20);
  EXPECT_EQ(ein(12, 0).diff_wert(2), 20);
  EXPECT_EQ(ein(12, 0).diff_sw(2), 5);
  EXPECT_EQ(ein(13, 0).diff_wert(2), 0);
  EXPECT_EQ(ein(0, 0).diff_wert(0), 0);
  int16_t w = 0, s = 0;
  differenzierung_bearbeiten(1, w, s);
  EXPECT_EQ(w, 20);
  EXPECT_EQ(s, 5);
}

TEST_F(Logik, CombiSwitchCouplesTheRudderAndRemovalUndoesIt) {
  geber(0, 1, 1, 0, 1);
  geber(1, 3, 4, 2, 3);
  servos({-1, -3});
  eingaenge_verknuepfen();
  Combi_schalter = 5;
  EXPECT_EQ(combi_mischer_bearbeiten(5), 1);
  EXPECT_EQ(Combi_aktiv, 1);
  EXPECT_EQ(Combi_art, 0);  // COMBI S: the rudder inputs are coupled
  ASSERT_EQ(Anzahl_mischer, 13);
  EXPECT_EQ(M[12]->spar_typ(), 63);
  EXPECT_EQ(Combi_platz, 12);
  EXPECT_EQ(ein(1, 0).funktion(), 63);
  EXPECT_EQ(ein(1, 0).quelle(), 112);
  EXPECT_EQ(ein(12, 0).quelle(), 2);  // COMBI S input 0: rudder, output a
  EXPECT_EQ(ein(12, 1).anteil_schalter(), 1);
  EXPECT_EQ(ein(12, 2).anteil_schalter(), 1);
  EXPECT_EQ(Combi_schalter, 1);
  EXPECT_EQ(ein(0, 0).funktion(), -1);  // the aileron stays

  // With the coupling in place the switch goes to both coupling inputs.
  Combi_schalter = -7;
  combi_mischer_bearbeiten(5);
  EXPECT_EQ(ein(12, 1).anteil_schalter(), -7);
  EXPECT_EQ(ein(12, 2).anteil_schalter(), -7);

  EXPECT_EQ(combi_mischer_bearbeiten(3), 0);
  EXPECT_EQ(ein(1, 0).funktion(), -3);
  EXPECT_EQ(ein(1, 0).quelle(), 2);
  EXPECT_EQ(Anzahl_mischer, 12);
  EXPECT_FALSE(M[12]);
  EXPECT_EQ(Combi_platz, 255);
}

TEST_F(Logik, CombiSwitchWithoutRudderOrAileronCreatesNothing) {
  geber(0, 2, 2, 0, 1);
  servos({-2});
  Combi_schalter = 5;
  EXPECT_EQ(combi_mischer_bearbeiten(5), 0);
  EXPECT_EQ(Combi_schalter, 0);
  EXPECT_EQ(Anzahl_mischer, 12);
}

TEST_F(Logik, CombiCurveIsSharedByBothCouplingInputs) {
  geber(0, 1, 1, 0, 1);
  geber(1, 3, 4, 2, 3);
  servos({-1, -3});
  Combi_schalter = 5;
  combi_mischer_bearbeiten(5);
  combi_mischer_bearbeiten(1);
  ASSERT_EQ(Kurven_abschnitte, 2);
  Kurven_puffer[0] = -40;
  Kurven_puffer[2] = 40;
  combi_mischer_bearbeiten(2);
  EXPECT_EQ(punkte(12, 1), (std::vector<int>{-40, 0, 40}));
  EXPECT_EQ(punkte(12, 2), (std::vector<int>{-40, 0, 40}));
}

TEST_F(Logik, ServoAssignmentRebuildsTheCouplingAroundTheNewServo) {
  geber(0, 1, 1, 0, 1);
  geber(1, 3, 4, 2, 3);
  servos({-1, -3});
  Combi_schalter = 5;
  combi_mischer_bearbeiten(5);
  ASSERT_EQ(Combi_aktiv, 1);
  Akt_servo = 2;
  Modellzustand.Kandidat_typ = -3;  // a second rudder servo
  modellstruktur_aktualisieren();
  EXPECT_EQ(Combi_aktiv, 1);
  EXPECT_EQ(ein(1, 0).funktion(), 63);
  EXPECT_EQ(ein(2, 0).funktion(), 63);
  EXPECT_EQ(ein(2, 0).quelle(), ein(1, 0).quelle());
  EXPECT_EQ(Anzahl_mischer, 13);
  EXPECT_EQ(Akt_servo, 2);
}

TEST_F(Logik, ReassigningAFunctionKeepsItsSettingsWithTheFunction) {
  geber_typ& q = geber(0, 1, 1, 0, 1);
  geber(1, 2, 2, 2, 3);
  q.gmod[0]->mitte = 77;
  q.slow_auf() = 9;
  geber_umsortieren(1, 2);  // AILERON now at position 2
  EXPECT_EQ(Geber_mod[1]->funktion(), 1);
  EXPECT_EQ(Geber_mod[1]->gmod[0]->mitte, 77);
  EXPECT_EQ(Geber_mod[1]->slow_auf(), 9);
  EXPECT_EQ(Geber_mod[1]->geber_nr(), 2);
  EXPECT_EQ(Geber_mod[1]->ausgang_a(), 2);  // the outputs stay with the position
  EXPECT_EQ(Geber_mod[0]->funktion(), 2);
  EXPECT_EQ(Geber_mod[0]->geber_nr(), 1);
  EXPECT_EQ(Geber_mod[0]->ausgang_a(), 0);

  // A new function: the defaults, with the physical control chosen on menu 32.
  Modellzustand.Gewaehlter_geber = 6;
  geber_umsortieren(4, 1);
  geber_typ& g = *Geber_mod[0];
  EXPECT_EQ(g.funktion(), 4);
  EXPECT_EQ(g.geber_nr(), 6);
  EXPECT_EQ(g.leerlauf(), 3);
  EXPECT_EQ(g.trimmweg(), 154);
  for (int f = 0; f < 5; ++f) {
    EXPECT_EQ(g.gmod[f]->dualrate, 60);
    EXPECT_EQ(g.gmod[f]->weg_min, -512);
    EXPECT_EQ(g.gmod[f]->fz_schalter, Modell.flugzustandsschalter[f]);
  }
  EXPECT_EQ(gebertyp_holen(1), 4);
  EXPECT_EQ(gebertyp_holen(9), 0);
}

TEST_F(Logik, ControlSelection) {
  geber(0, 0, 1, 0, 1);
  geber(1, 0, 2, 2, 3);
  Modellzustand.Akt_geber = 1;
  EXPECT_EQ(geber_auswaehlen(0), -1);  // nothing assigned
  EXPECT_EQ(Modellzustand.Akt_geber, 1);
  Geber_mod[0]->funktion() = 4;
  EXPECT_EQ(geber_auswaehlen(1), 1);
  EXPECT_EQ(Modellzustand.Akt_geber, 0);
  EXPECT_EQ(geber_auswaehlen(0), 0);
  EXPECT_EQ(geber_auswaehlen(2), 0);  // the only one: it stays
}

TEST_F(Logik, ServoSelectionSkipsEmptySlotsAndHeliMixersOutsideTheServos) {
  servos({1, 0, 2});
  ASSERT_EQ(mischer_anlegen(49, 12), 0);  // HECKROTOR in a free slot
  ASSERT_EQ(mischer_anlegen(58, 13), 0);
  Akt_servo = 0;
  Akt_anteil = 3;
  EXPECT_EQ(servo_auswaehlen(1, 1), 1);
  EXPECT_EQ(Akt_servo, 2);  // slot 1 has type 0
  EXPECT_EQ(Akt_anteil, 0);  // slot 2 has no input 3
  EXPECT_EQ(Modellzustand.Kandidat_typ, 2);
  EXPECT_EQ(servo_auswaehlen(1, 1), 1);
  EXPECT_EQ(Akt_servo, 13);  // HECKROTOR only counts in a servo slot
  EXPECT_EQ(servo_auswaehlen(2, 0), 1);
  EXPECT_EQ(Akt_servo, 2);
  // Among the servos only: up from 2 finds nothing above and comes back.
  EXPECT_EQ(servo_auswaehlen(1, 0), 1);
  EXPECT_EQ(Akt_servo, 2);
}

TEST_F(Logik, ServoSelectionWithoutAnyTypeAnswers255) {
  servos({});
  Akt_servo = 4;
  EXPECT_EQ(static_cast<uint8_t>(servo_auswaehlen(1, 0)), 255);
  EXPECT_EQ(static_cast<uint8_t>(servo_auswaehlen(0, 1)), 255);
}

TEST_F(Logik, MixerSelectionOnlyOffersEditableMixers) {
  servos({});
  mischer_anlegen(43, 12);
  mischer_anlegen(59, 13);
  mischer_anlegen(45, 14);
  mischer_anlegen(60, 15);
  Modellzustand.Akt_mischer = -1;
  EXPECT_EQ(mischer_auswaehlen(0), 1);
  EXPECT_EQ(Modellzustand.Akt_mischer, 13);
  EXPECT_EQ(mischer_auswaehlen(1), 1);
  EXPECT_EQ(Modellzustand.Akt_mischer, 15);
  EXPECT_EQ(mischer_auswaehlen(1), 1);  // the last editable one stays selected
  EXPECT_EQ(Modellzustand.Akt_mischer, 15);
  EXPECT_EQ(mischer_auswaehlen(2), 1);
  EXPECT_EQ(Modellzustand.Akt_mischer, 13);
  M[13]->spar_typ() = 44;
  M[15]->spar_typ() = 44;
  EXPECT_EQ(mischer_auswaehlen(1), -1);
  EXPECT_EQ(Modellzustand.Akt_mischer, -1);
}

TEST_F(Logik, TrimContribution) {
  geber(0, 1, 1, 0, 1);
  Geberwert[13] = 512;
  EXPECT_EQ(trimmwert_holen(0), 154);
  Trimm_uebernommen[0] = 1;  // the lever is ignored, only the stored trim counts
  Geber_mod[0]->gmod[0]->trimm_speicher = 256;
  EXPECT_EQ(trimmwert_holen(0), 77);
}

TEST_F(Logik, SwashPlateRotationInDegrees) {
  servos({});
  ASSERT_EQ(mischer_anlegen(54, 12), 0);  // V-ROLL (with FLARE)
  ASSERT_EQ(mischer_anlegen(55, Anzahl_mischer), 0);
  kurve(12, 5, {-100, 0, 100});  // flight mode 0: its last point 100 %
  Modellzustand.Edit_flugzustand = 0;
  EXPECT_EQ(taumelscheibe_drehen(1), 0);
  EXPECT_EQ(Modellzustand.Wert_p, 45);
  Modellzustand.Wert_p = 10;
  EXPECT_EQ(taumelscheibe_drehen(2), 0);
  EXPECT_EQ(punkte(12, 5), (std::vector<int>{-22, 0, 22}));
  int nick = -1;
  for (int s = 12; s < Anzahl_mischer; ++s)
    if (M[s]->spar_typ() == 55) nick = s;
  ASSERT_GE(nick, 0);
  EXPECT_EQ(punkte(nick, 5), (std::vector<int>{22, 0, -22}));
  taumelscheibe_drehen(1);
  EXPECT_EQ(Modellzustand.Wert_p, 10);
}

TEST_F(Logik, CopyingAFlightModeToItselfChangesNothing) {
  geber(0, 1, 1, 0, 1).gmod[2]->mitte = 50;
  servos({52, 56, 49});
  auto vorher = abbild();
  flugzustand_kopieren(2, 2);
  EXPECT_EQ(abbild(), vorher);
}

TEST_F(Logik, CopyingAFlightModeCopiesBlocksDifferentialAndHeliCurves) {
  geber(0, 16, 3, 2, 3);
  geber(1, 1, 1, 0, 1).gmod[0]->mitte = 40;
  servos({52, 56, 49, -1});
  eingaenge_verknuepfen();
  ein(3, 0).diff_wert(0) = 25;
  ein(3, 0).diff_sw(0) = 4;
  kurve(0, 5, {-100, 33, 100});  // HELI-GAS, flight mode 0
  kurve(0, 0, {10, 10, 10});     // HELI-GAS, flight mode 4
  kurve(1, 5, {-80, 20, 90});    // PITCH-MIX, flight mode 0
  kurve(2, 1, {5, 5, 5});        // HECKROTOR, flight mode 4
  Flugzustand = 3;

  flugzustand_kopieren(0, 1);
  EXPECT_EQ(Geber_mod[1]->gmod[1]->mitte, 40);
  EXPECT_EQ(ein(3, 0).diff_wert(1), 25);
  EXPECT_EQ(ein(3, 0).diff_sw(1), 4);
  EXPECT_EQ(punkte(0, 4), (std::vector<int>{-100, 32, 100}));  // through the 0..100 throttle scale
  EXPECT_EQ(punkte(1, 4), (std::vector<int>{-80, 20, 90}));
  EXPECT_EQ(Flugzustand, 3);

  flugzustand_kopieren(0, 4);
  EXPECT_EQ(punkte(0, 0), (std::vector<int>{10, 10, 10}));
  EXPECT_EQ(punkte(2, 1), (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(punkte(1, 1), (std::vector<int>{-80, 20, 90}));
  EXPECT_EQ(Flugzustand, 3);
}

TEST_F(Logik, FlightModeSwitchesGoIntoTheControlsAndHeliInputs) {
  geber(0, 1, 1, 0, 1);
  servos({56, 52});
  for (int f = 0; f < 5; ++f) Modell.flugzustandsschalter[f] = static_cast<int8_t>(-10 - f);
  flugzustandsschalter_setzen();
  for (int f = 0; f < 5; ++f) EXPECT_EQ(Geber_mod[0]->gmod[f]->fz_schalter, -10 - f);
  EXPECT_EQ(ein(0, 0).anteil_schalter(), 0);  // PITCH-MIX keeps input 0 off
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(ein(0, j).anteil_schalter(), -10 - (5 - j));
  EXPECT_EQ(ein(1, 0).anteil_schalter(), -14);
  EXPECT_EQ(ein(1, 1).anteil_schalter(), 0);  // direct throttle keeps its switch
}

TEST_F(Logik, ParametersOfferedOnMenu22) {
  geber(0, 1, 1, 0, 1);
  Modellzustand.Akt_geber = 0;
  Modellzustand.Geberparameter = 0;
  std::vector<int> gesehen;
  for (int i = 0; i < 7; ++i) {
    geberparameter_auswaehlen(1);
    gesehen.push_back(Modellzustand.Geberparameter);
  }
  EXPECT_EQ(gesehen, (std::vector<int>{1, 2, 3, 4, 5, 8, 8}));  // bounces back at the end
  geberparameter_auswaehlen(2);
  EXPECT_EQ(Modellzustand.Geberparameter, 5);

  const struct {
    int16_t funktion;
    std::vector<int> angeboten;
  } faelle[] = {
      {0, {10}},         {-1, {0}},           {4, {0, 3, 6, 7, 9}}, {7, {0, 1, 7}},
      {9, {0, 1, 7, 9}}, {13, {0, 1, 2, 3, 4, 5}}, {16, {4, 5, 17}}, {19, {0, 1, 4, 7, 9}},
      {25, {0, 3, 4, 7, 9}}, {23, {0}},        {31, {10}},
  };
  for (const auto& f : faelle) {
    Geber_mod[0]->funktion() = f.funktion;
    std::vector<int> a;
    for (int16_t x = 0; x < 18; ++x)
      if (geberparameter_angeboten(x)) a.push_back(x);
    EXPECT_EQ(a, f.angeboten) << f.funktion;
  }
  // PITCH with the heli mixers offers their curves.
  servos({52, 56, 49, 57});
  Geber_mod[0]->funktion() = 16;
  std::vector<int> a;
  for (int16_t x = 0; x < 18; ++x)
    if (geberparameter_angeboten(x)) a.push_back(x);
  EXPECT_EQ(a, (std::vector<int>{4, 5, 11, 12, 13, 14, 15, 17}));
}

TEST_F(Logik, Menu22LoadsAndStoresParameters) {
  auto& z = Modellzustand;
  geber_typ& g = geber(0, 4, 3, 0, 1);  // GAS
  g.gmod[0]->weg_max = 400;
  g.gmod[0]->weg_min = -300;
  z.Akt_geber = 0;
  Geberwert[3] = 100;
  z.Geberparameter = 0;
  geberparameter_laden();  // TRV: the stick is on the positive side
  EXPECT_EQ(Kurven_abschnitte, 1);
  EXPECT_EQ(z.Wert_p, intern_zu_prozent(400));
  EXPECT_EQ(z.Wert_s, intern_zu_prozent(-300));
  z.Wert_p = 90;
  geberparameter_speichern();
  EXPECT_EQ(g.gmod[0]->weg_max, prozent_zu_intern(90));
  EXPECT_EQ(g.gmod[0]->weg_min, prozent_zu_intern(intern_zu_prozent(-300)));

  // With idle at the positive end the two travels change places on the page.
  g.leerlauf() = 2;
  geberparameter_laden();
  EXPECT_EQ(z.Wert_s, 90);
  z.Wert_s = 80;
  geberparameter_speichern();
  EXPECT_EQ(g.gmod[0]->weg_max, prozent_zu_intern(80));

  // EXPO of a throttle function: the throttle-curve switch and form 1.
  z.Geberparameter = 3;
  g.gmod[0]->expo_sw_gas = 5;
  g.gmod[0]->expo = 20;
  geberparameter_laden();
  EXPECT_EQ(z.Wert_s, 5);
  EXPECT_EQ(z.Wert_p, 20);
  z.Wert_s = -1;
  z.Wert_p = -30;
  geberparameter_speichern();
  EXPECT_EQ(g.gmod[0]->expo_sw_gas, 1);  // -1 becomes ON
  EXPECT_EQ(g.gmod[0]->expo, -30);

  // AUTOTRIMM: storing P = 1 is the trim reset.
  z.Geberparameter = 5;
  g.gmod[0]->trimm_speicher = 300;
  Trimm_uebernommen[0] = 1;
  z.Wert_s = 1;
  z.Wert_p = 1;
  geberparameter_speichern();
  EXPECT_EQ(g.autotrimm() & 1, 1);
  EXPECT_EQ(z.Wert_p, 2);
  EXPECT_EQ(g.gmod[0]->trimm_speicher, 0);
  EXPECT_EQ(Trimm_uebernommen[0], 0);
  EXPECT_EQ(Ton_anforderung & 0x0010, 0x0010);

  // The flight mode being edited is the current one.
  Flugzustand = 2;
  z.Geberparameter = 1;
  g.gmod[2]->mitte = prozent_zu_intern(-25);
  geberparameter_laden();
  EXPECT_EQ(z.Edit_flugzustand, 2);
  EXPECT_EQ(z.Wert_p, -25);
}

TEST_F(Logik, ThrottleCurveOnMenu22UsesTheZeroToHundredScale) {
  auto& z = Modellzustand;
  geber(0, 16, 3, 2, 3);
  servos({52});
  eingaenge_verknuepfen();
  kurve(0, 5, {-100, 0, 100});
  z.Akt_geber = 0;
  z.Geberparameter = 11;
  geberparameter_laden();
  EXPECT_EQ(z.Editseite_ergebnis, 0);  // the HELI-GAS slot
  EXPECT_EQ(z.Wert_s, 1);              // 3 points
  EXPECT_EQ(Kurvenpunkt, 1);           // the centre (pitch output 0)
  EXPECT_EQ(z.Wert_p, 50);
  z.Wert_p = 60;
  geberparameter_speichern();
  EXPECT_EQ(punkte(0, 5), (std::vector<int>{-100, 20, 100}));
  // Without HELI-GAS the lookup fails and says so.
  servo_belegen(1, 0);
  geberparameter_laden();
  EXPECT_EQ(z.Editseite_ergebnis, -1);
}

TEST_F(Logik, HeliMixerLookupsByFlightMode) {
  servos({52, 49});
  auto& z = Modellzustand;
  EXPECT_EQ(mischer_suchen(57, 1), -1);  // no FLARE
  z.Edit_flugzustand = 1;
  kurve(1, 4, {-60, 10, 80});
  Akt_servo = 5;
  EXPECT_EQ(mischer_suchen(49, 3), 1);
  EXPECT_EQ(Akt_anteil, 4);  // input 5 - f
  EXPECT_EQ(z.Wert_p, 80);
  z.Wert_p = -30;
  mischer_suchen(49, 4);  // a flat curve
  EXPECT_EQ(punkte(1, 4), (std::vector<int>{-30, -30, -30}));

  // HELI-GAS: the direct-throttle switch and flight mode 4's throttle.
  z.Wert_s = -1;
  EXPECT_EQ(heligas_bearbeiten(2), 0);
  EXPECT_EQ(ein(0, 1).anteil_schalter(), 1);
  ein(0, 1).anteil_schalter() = 21;
  heligas_bearbeiten(1);
  EXPECT_EQ(z.Wert_s, 21);
  z.Wert_p = 40;
  heligas_bearbeiten(4);
  EXPECT_EQ(punkte(0, 0), (std::vector<int>{40, 40, 40}));
  z.Wert_p = 0;
  heligas_bearbeiten(3);
  EXPECT_EQ(z.Wert_p, 40);
  servo_belegen(1, 0);
  EXPECT_EQ(heligas_bearbeiten(1), -1);

  for (int16_t t = 40; t <= 64; ++t)
    EXPECT_EQ(flugzustandsmischer_pruefen(t), t == 49 || t == 52 || (t >= 54 && t <= 57) ? 1 : 0) << t;
}

TEST_F(Logik, MixerNameOfATypeTheModelLacks) {
  servos({});
  mischer_anlegen(58, 12);
  ein(12, 0).funktion() = 47;
  Modellzustand.Akt_mischer = 12;
  Akt_anteil = 0;
  char ziel[10];
  mischername_holen(47, ziel);  // no DELTA: the name of the type the input names
  EXPECT_EQ(std::string(ziel, 9), std::string(Text_11[47], 9));
  EXPECT_EQ(ziel[9], 0);
}

TEST_F(Logik, ControlDefaultsKeepTheReservedWordAndTheOutputs) {
  geber_typ& g = geber(0, 1, 1, 7, 8);
  g.gmod[3]->wort_6 = 99;
  g.gmod[3]->expo = 1400;
  g.slow_rest_a() = 5;
  Modellzustand.Gewaehlter_geber = 2;
  geber_initialisieren(0, -8);
  EXPECT_EQ(g.funktion(), 8);
  EXPECT_EQ(g.leerlauf(), 3);
  EXPECT_EQ(g.geber_nr(), 2);
  EXPECT_EQ(g.ausgang_a(), 7);
  EXPECT_EQ(g.slow_rest_a(), 5);
  EXPECT_EQ(g.gmod[3]->wort_6, 99);
  EXPECT_EQ(g.gmod[3]->expo, 0);
}

}  // namespace
