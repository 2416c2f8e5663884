// The step runner on model files, the start values and the hardware hooks.
#include <gtest/gtest.h>

#include <cstring>

#include "model/cif_bauer.h"
#include "model/fixtures.h"
#include "model/templates.h"
#include "schwerstes_modell.h"
#include "simulator/firmware/hooks.h"
#include "simulator/firmware/schrittlauf.h"
#include "simulator/firmware/signal.h"
#include "simulator/firmware/zustand.h"

namespace {

class SchrittlaufTest : public ::testing::Test {
 protected:
  void SetUp() override { schrittlauf_starten(); }
  void TearDown() override { firmware_zuruecksetzen(); }
};

// Moves every stick along a triangle wave and flips the switches.
void bewegen(int schritt) {
  for (int g = 1; g <= 16; ++g) {
    int p = (schritt * 13 + g * 97) % 2048;
    // p runs from 0 to 2047: the first half climbs from -512 to 511, the second falls back to
    // -512. The offset g * 97 keeps the sticks out of phase.
    schrittlauf_geber(g, static_cast<int16_t>(p < 1024 ? p - 512 : 1535 - p));
  }
  // The position cycles through -2, 0 and 2. S1 holds each for 57 steps and S12 for 134, so the
  // switch combinations keep changing.
  for (int s = 1; s <= 12; ++s) schrittlauf_schalter(s, static_cast<int16_t>(((schritt / (50 + 7 * s)) % 3 - 1) * 2));
}

TEST_F(SchrittlaufTest, StartwerteUndHaken) {
  EXPECT_EQ(Fz_ansage_offen, 1);
  EXPECT_EQ(Runde_anzeige, 1);
  EXPECT_EQ(Failsafe_status, FAILSAFE_NICHT_VERFUEGBAR);
  EXPECT_EQ(Akku_messwert, 512);
  EXPECT_EQ(Signal_ein, 1);
  EXPECT_EQ(Ton_anforderung, 1);
  EXPECT_EQ(Mischer_aus[11], 2);
  EXPECT_EQ(Mischer_aus[12], 0);
  EXPECT_EQ(Modell_bereit, 0) << "no model yet";
  // The fail-safe toggle: not available -> on -> off.
  flagbit_umschalten();
  EXPECT_EQ(Failsafe_status, FAILSAFE_EIN);
  flagbit_umschalten();
  // The second toggle ends at 0 and does not return to "not available".
  EXPECT_EQ(Failsafe_status, 0);
  // Only the on bit is toggled; the other flag has to survive.
  Failsafe_status = FAILSAFE_GEPIEPT;
  flagbit_umschalten();
  EXPECT_EQ(Failsafe_status, FAILSAFE_GEPIEPT | FAILSAFE_EIN);
  // No radio module.
  Z7700.band = 3;
  hf_aus_setzen();
  EXPECT_EQ(Z7700.band, 7);
  EXPECT_EQ(Z7700.scanband, 7);
  EXPECT_EQ(hf_band_holen(), 7);
  Kanal_grenze = 9;
  hf_modul_setzen(7, 0);
  EXPECT_STREQ(Band_text.data(), "HFS");
  EXPECT_EQ(Kanal_grenze, 0);
  EXPECT_EQ(hw_stub_10(0), 0);
}

TEST_F(SchrittlaufTest, VollesModellLaeuft) {
  std::vector<uint8_t> datei = fixtur::voll().b;
  cif_ergebnis e = schrittlauf_modell_laden(datei);
  ASSERT_TRUE(e.ok()) << e.meldung;
  EXPECT_EQ(Modell_bereit, 1);
  // The reader rebuilt the frame: modulation 2, neutral 1.
  EXPECT_EQ(Servo_rahmen[1], 0x8A);
  for (int i = 0; i < 4000; ++i) {
    bewegen(i);
    schrittlauf_schritte(1);
    schrittlauf_ausgabe a = schrittlauf_lesen();
    for (int16_t s : a.servowert) {
      // Multi-switch channels hold a marker far above the servo range and are left out of the
      // limit check.
      if (s < MULTISCHALTER_MARKE) {
        ASSERT_LE(s, 560) << "step " << i;
        ASSERT_GE(s, -560) << "step " << i;
      }
    }
    ASSERT_GE(a.flugzustand, 0);
    ASSERT_LT(a.flugzustand, 5);
  }
  EXPECT_EQ(schrittlauf_lesen().uhr_zeit, 4000 * 25 + 3 * 25);
}

TEST_F(SchrittlaufTest, VorlagenLaufen) {
  for (int t = 0; t < BASISTYP_VORLAGEN; ++t) {
    std::vector<uint8_t> datei = basistyp_vorlage(t);
    // Starts afresh for each template, so that none runs on clocks, fades or switch positions left
    // by the one before.
    schrittlauf_starten();
    cif_ergebnis e = schrittlauf_modell_laden(datei);
    ASSERT_TRUE(e.ok()) << t << ": " << e.meldung;
    for (int i = 0; i < 600; ++i) {
      bewegen(i);
      schrittlauf_schritte(1);
    }
  }
}

// A model with a lap counter whose start comes from the file.
std::vector<uint8_t> rundenmodell(int start) {
  cif_bauer c;
  cif_bauer::kopf_felder k;
  c.kopf(k);
  c.fz(0, 0, "NORMAL");
  c.anzahl(0, 0, 0, 0);
  c.runden({2, start, 0, 0, 0, 0, 0});
  return c.b;
}

TEST_F(SchrittlaufTest, RundenstartAusDerDateiWirdBegrenzt) {
  struct fall {
    int byte;
    uint16_t start;
  } faelle[] = {{100, 99}, {0xC8, 99}, {127, 99}, {99, 99}, {5, 5}, {0, 0}};
  for (const auto& f : faelle) {
    // The start comes from one byte: 100, 127 and 0xC8 are cut to 99, while 99, 5 and 0 stay. 0xC8
    // is 200, but -56 as a signed byte, and must not slip through as a negative number.
    ASSERT_TRUE(schrittlauf_modell_laden(rundenmodell(f.byte)).ok());
    EXPECT_EQ(Uhr.runde_start, f.start) << f.byte;
    EXPECT_EQ(Uhr.rundenzaehler, f.start) << f.byte;
    // S1 is up for two steps and centred for two, so it is switched on five times. Even from a
    // start of 99 the counter may not pass 99.
    for (int i = 0; i < 20; ++i) {
      schrittlauf_schalter(1, i % 4 < 2 ? 2 : 0);
      schrittlauf_schritte(1);
    }
    EXPECT_LE(Uhr.rundenzaehler, 99);
  }
}

TEST_F(SchrittlaufTest, AbgelehnteDateiLaesstDasModellLaufen) {
  ASSERT_TRUE(schrittlauf_modell_laden(fixtur::voll().b).ok());
  std::vector<uint8_t> kurz(40, 0);
  cif_ergebnis e = schrittlauf_modell_laden(kurz);
  EXPECT_FALSE(e.ok());
  EXPECT_EQ(Modell_bereit, 1);
  // The old name shows that the rejected file was not partly written over the running model. The
  // length 7 limits the comparison to these characters of the field.
  EXPECT_EQ(std::string(Modell.name, 7), "FIXTURE");
  e = schrittlauf_modell_laden_datei("\\gibt\\es\\nicht.cif");
  EXPECT_FALSE(e.ok());
  EXPECT_EQ(Modell_bereit, 1);
}

TEST_F(SchrittlaufTest, ZuruecksetzenGibtDenStartzustand) {
  ASSERT_TRUE(schrittlauf_modell_laden(fixtur::voll().b).ok());
  // Runs long enough to move clocks, switches and mixers away from their start values; otherwise
  // the checks after the reset would prove little.
  for (int i = 0; i < 3000; ++i) {
    bewegen(i);
    schrittlauf_schritte(1);
  }
  firmware_zuruecksetzen();
  EXPECT_EQ(Uhr_zeit, 0);
  EXPECT_EQ(Simulationszeit, 0);
  // The start value is 1, not 0, so a reset that merely zeroed everything would fail here.
  EXPECT_EQ(Uhr_schritte, 1);
  EXPECT_EQ(Blend_rest, 0);
  EXPECT_EQ(Takt_korrektur, 0);
  EXPECT_EQ(Anzahl_mischer, 0);
  EXPECT_FALSE(M[0]);
  EXPECT_EQ(Z7700.kontrast, 0);
  EXPECT_EQ(Schalter_sim[16], 0);
  // The hook must point at the function again after a reset and not be left null, since loading a
  // model rebuilds the servo frame.
  EXPECT_EQ(Modell_hooks.servorahmen_aufbauen, &servorahmen_aufbauen);
}

TEST(SchwerstesModell, LaeuftMitUeberblendenUndAllenStufen) {
  modellbau::schwerstes_modell();
  int fades = 0, in_flugzustand_1 = 0;
  for (int32_t i = 0; i < 2000; ++i) {
    modellbau::schwerstes_modell_bewegen(i);
    // Calls the signal step directly; the inputs were written straight into Geberwert and
    // Schalter_sim by the line before.
    signaltakt_berechnen();
    fades += Blend_zustand != 0;
    in_flugzustand_1 += Flugzustand == 1;
    // No input of this model is a multi-switch function, so the limits hold for every servo
    // without the marker exception.
    for (int16_t v : Servowert) ASSERT_TRUE(v >= -560 && v <= 560) << "step " << i;
  }
  // Guards the test itself: S1 changes every 200 steps, so 2000 steps must include fades and time
  // in flight mode 1. Without them the limit checks would have covered only the plain case.
  EXPECT_GT(fades, 0);
  EXPECT_GT(in_flugzustand_1, 0);
  EXPECT_NE(Uhr.stop_uhr[0]->uhr_stand, -600000) << "the stopwatches run";
  firmware_zuruecksetzen();
}

}  // namespace
