/*
 * Pins down the conversions between percent, internal units and microseconds, and the life cycle
 * of the global model records. The conversion tests are pure value tables and need no state. The
 * Modellspeicher tests work on global arrays and counters, so the fixture resets these around each
 * test.
 */
#include <gtest/gtest.h>

#include "model/structures.h"
#include "shared/common.h"

namespace {

// 100 % is 512 internal units, so one percent is 5.12. The result is rounded to nearest: 30 gives
// 153.6 and so 154, while 127 gives 650.24 and so 650.
TEST(Einheiten, ProzentZuIntern) {
  const struct {
    int16_t p, v;
  } faelle[] = {{100, 512}, {30, 154}, {1, 5}, {-1, -5}, {0, 0}, {127, 650}, {-127, -650}, {-100, -512}, {50, 256}};
  for (auto f : faelle) EXPECT_EQ(prozent_zu_intern(f.p), f.v) << f.p;
}

// Rounds as well and limits the result to 127 either way: 5 / 5.12 is 0.98 and becomes 1, 2
// becomes 0, and 700 would be about 137 but stays at 127.
TEST(Einheiten, InternZuProzent) {
  const struct {
    int16_t v, p;
  } faelle[] = {{512, 100}, {154, 30}, {5, 1}, {2, 0}, {-2, 0}, {700, 127}, {-700, -127}, {650, 127}, {-650, -127}};
  for (auto f : faelle) EXPECT_EQ(intern_zu_prozent(f.v), f.p) << f.v;
}

TEST(Einheiten, EveryPercentComesBackAndMinus128BecomesMinus127) {
  for (int p = -127; p <= 127; ++p) EXPECT_EQ(intern_zu_prozent(prozent_zu_intern(static_cast<int16_t>(p))), p);
  EXPECT_EQ(intern_zu_prozent(prozent_zu_intern(-128)), -127);
}

// The two sides are not mirror images: 512 lies 550 above the centre of 1600, -512 only 549 below
// it. The slope between 512 and 560 would take 700 to about 2350, so 2300 shows the upper limit.
TEST(Einheiten, Mikrosekunden) {
  const struct {
    int16_t v, us;
  } faelle[] = {{0, 1600}, {-512, 1051}, {512, 2150}, {-700, 900}, {700, 2300}, {-560, 1000}, {560, 2202}};
  for (auto f : faelle) EXPECT_EQ(intern_zu_mikrosekunden(f.v), f.us) << f.v;
}

TEST(Einheiten, ExpoStoredFormsAndBack) {
  int16_t expo = 0, neg = 0;
  expo_zu_intern(2, -7, expo, neg);
  EXPECT_EQ(expo, 860);  // 20 e + 1000
  EXPECT_EQ(neg, 14);    // -2 e
  for (int e = -128; e <= 127; ++e) {
    for (int16_t art : {1, 2}) {
      // The start value 99 makes a conversion back that writes nothing fail for every e except 99.
      int16_t x = 0, n = 0, zurueck = 99;
      expo_zu_intern(art, static_cast<int16_t>(e), x, n);
      expo_zu_prozent(art, zurueck, x, n);
      EXPECT_EQ(zurueck, e) << "art " << art;
    }
  }
  // Any other art changes nothing.
  int16_t x = 5, n = 6, e = 7;
  expo_zu_intern(3, 20, x, n);
  expo_zu_prozent(0, e, x, n);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(n, 6);
  EXPECT_EQ(e, 7);
}

class Modellspeicher : public ::testing::Test {
 protected:
  void SetUp() override { modellzustand_zuruecksetzen(); }
  void TearDown() override { modellzustand_zuruecksetzen(); }
};

// Slots 3 and 12 stay empty although they lie below the count, so re_initialize has to cope with
// gaps.
TEST_F(Modellspeicher, ReInitializeFreesTheCountedRecordsAndKeepsTheCounts) {
  Anzahl_mischer = 14;
  for (int s = 0; s < 14; ++s)
    if (s != 3 && s != 12) {
      M[s] = mixer_anlegen();
      M[s]->mixanteil[0] = anteil_anlegen();
    }
  Anzahl_geber = 2;
  Geber_mod[0] = geber_anlegen();
  Geber_mod[1] = geber_anlegen();
  Anzahl_schalter = 21;
  for (int s = 0; s < 21; ++s) Schalter_modell[s] = schalter_anlegen();
  Anzahl_timer = 1;
  Uhr.stop_uhr[0] = stopuhr_anlegen();

  re_initialize();
  for (auto& m : M) EXPECT_FALSE(m);
  for (auto& g : Geber_mod) EXPECT_FALSE(g);
  for (auto& s : Schalter_modell) EXPECT_FALSE(s);
  for (auto& u : Uhr.stop_uhr) EXPECT_FALSE(u);
  EXPECT_EQ(Anzahl_mischer, 14);
  EXPECT_EQ(Anzahl_geber, 2);
  EXPECT_EQ(Anzahl_schalter, 21);
  EXPECT_EQ(Anzahl_timer, 1);
}

// geber_anlegen also allocates the blocks in gmod, so callers may use them without a check of
// their own.
TEST_F(Modellspeicher, NewRecordsAreZeroFilledAndAControlHasItsFiveBlocks) {
  auto g = geber_anlegen();
  for (auto& b : g->gmod) {
    ASSERT_TRUE(b);
    EXPECT_EQ(b->weg_max, 0);
    EXPECT_EQ(b->trimm_speicher, 0);
  }
  auto a = anteil_anlegen();
  for (int16_t w : a->w) EXPECT_EQ(w, 0);
}

TEST_F(Modellspeicher, ResetPutsEverythingBackToTheStartState) {
  Anzahl_mischer = 1;
  M[0] = mixer_anlegen();
  Geberwert[13] = 100;
  Kurven_puffer[12] = 5;
  Combi_schalter = 3;
  Flugzustand = 2;
  Modell.modus = 9;
  Modellzustand.Akt_mischer = 4;
  modellzustand_zuruecksetzen();
  EXPECT_FALSE(M[0]);
  EXPECT_EQ(Anzahl_mischer, 0);
  EXPECT_EQ(Geberwert[13], 0);
  // Kurven_puffer[12] and Combi_schalter were set above. They are read here through Editwerte[12]
  // and Editwerte[17], the same storage.
  EXPECT_EQ(Editwerte[12], 0);
  EXPECT_EQ(Editwerte[17], 0);
  EXPECT_EQ(Flugzustand, 0);
  EXPECT_EQ(Modell.modus, 0);
  EXPECT_EQ(Modellzustand.Akt_mischer, 0);
}

// The names are views of one array: the curve buffer starts at index 0, the other three values sit
// at 17 to 19. Moving one of them inside Editwerte breaks code that uses the other name.
TEST_F(Modellspeicher, CurveBufferAndCombiValuesShareTheEditValues) {
  Kurven_puffer[0] = 11;
  Kurven_puffer[12] = 22;
  Combi_schalter = 17;
  Combi_art = 1;
  Kurven_abschnitte = 12;
  EXPECT_EQ(Editwerte[0], 11);
  EXPECT_EQ(Editwerte[12], 22);
  EXPECT_EQ(Editwerte[17], 17);
  EXPECT_EQ(Editwerte[18], 1);
  EXPECT_EQ(Editwerte[19], 12);
}

}  // namespace
