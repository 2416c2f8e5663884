/*
 * Checks the conversion between the curve points in Kurven_puffer and the segments stored in a
 * mixer input, along with the functions that change the number of points, invert a curve or find
 * the point nearest to the input. The functions take no arguments: they work on the input chosen
 * by Akt_servo and Akt_anteil and exchange points through the shared buffer. A test therefore
 * fills the buffer and the section count first, calls the conversion and then reads the buffer or
 * the segments.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/logic.h"
#include "model/structures.h"
#include "shared/common.h"

namespace {

// One mixer in slot 0 with one input whose curve the tests convert.
class Kurve : public ::testing::Test {
 protected:
  // The mixer and its input must exist before Akt_servo and Akt_anteil point at them, since a()
  // dereferences both slots without a check.
  void SetUp() override {
    modellzustand_zuruecksetzen();
    Anzahl_mischer = 1;
    M[0] = mixer_anlegen();
    M[0]->mixanteil[0] = anteil_anlegen();
    Akt_servo = 0;
    Akt_anteil = 0;
  }
  void TearDown() override { modellzustand_zuruecksetzen(); }
  anteil_typ& a() { return *M[0]->mixanteil[0]; }
  // Sets the section count to one less than the number of points and leaves the segments alone;
  // kurvenabschnitte_berechnen has to follow where they are needed. The list must not be empty.
  void punkte(std::initializer_list<int> p) {
    int k = 0;
    for (int v : p) Kurven_puffer[k++] = static_cast<int16_t>(v);
    a().abschnitte() = static_cast<int16_t>(p.size() - 1);
  }
  // The argument is the number of sections, so n + 1 points are returned.
  std::vector<int> puffer(int n) { return std::vector<int>(Kurven_puffer.begin(), Kurven_puffer.begin() + n + 1); }
};

TEST_F(Kurve, ThreePointsGiveTwoStraightSegmentsAndBack) {
  punkte({-100, 0, 100});
  kurvenabschnitte_berechnen();
  EXPECT_EQ(Kurven_abschnitte, 2);
  EXPECT_EQ(a().kurve_x(0), -512);
  // Slopes are in percent: a rise of 100 % over half the input range of 1024 steps is 100.
  EXPECT_EQ(a().steigung(0), 100);
  EXPECT_EQ(a().kurve_offset(0), 0);
  EXPECT_EQ(a().kurve_x(1), 0);
  EXPECT_EQ(a().steigung(1), 100);
  EXPECT_EQ(a().kurve_offset(1), 0);
  EXPECT_EQ(a().kurve_x(2), 512);  // end mark
  // A wrong centre is planted, so that the 0 below can come only from the segments.
  Kurven_puffer[1] = 55;
  kurvenpunkte_berechnen();
  EXPECT_EQ(puffer(2), (std::vector<int>{-100, 0, 100}));
}

TEST_F(Kurve, SegmentStartsOfThirteenAndSevenPoints) {
  punkte({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  kurvenabschnitte_berechnen();
  // Twelve sections are 85.33 steps wide, and the starts are cut toward zero: -426.67 becomes -426
  // and 426.67 becomes 426.
  const int x13[] = {-512, -426, -341, -256, -170, -85, 0, 85, 170, 255, 341, 426};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(a().kurve_x(i), x13[i]) << i;
  EXPECT_EQ(a().kurve_x(12), 512);

  punkte({0, 0, 0, 0, 0, 0, 0});
  kurvenabschnitte_berechnen();
  EXPECT_EQ(a().kurve_x(3), 0);
  EXPECT_EQ(a().kurve_x(5), 341);
}

// Every value -127..127 next to every other, at every point count: the
// points come back exactly from the segments.
TEST_F(Kurve, PointsToSegmentsToPointsIsExactForEveryValue) {
  for (int n : {2, 4, 6, 8, 12}) {
    int fehler = 0;
    // The limit of five failures per point count keeps a broken conversion from flooding the log
    // with up to 65025 pairs.
    for (int p = -127; p <= 127 && fehler < 5; ++p)
      for (int q = -127; q <= 127 && fehler < 5; ++q) {
        a().abschnitte() = static_cast<int16_t>(n);
        for (int k = 0; k <= n; ++k) Kurven_puffer[k] = static_cast<int16_t>(k % 2 ? q : p);
        kurvenabschnitte_berechnen();
        // All 13 places are cleared, so that a point left over from the input cannot pass for a
        // converted one.
        for (int k = 0; k <= 12; ++k) Kurven_puffer[k] = 0;
        kurvenpunkte_berechnen();
        for (int k = 0; k <= n; ++k)
          if (Kurven_puffer[k] != (k % 2 ? q : p)) {
            ADD_FAILURE() << "n " << n << " point " << k << " of " << p << "/" << q << " came back as "
                          << Kurven_puffer[k];
            ++fehler;
          }
      }
  }
}

TEST_F(Kurve, MinusOneHundredTwentyEightComesBackAsMinusOneHundredTwentySeven) {
  punkte({-128, 0, -128});
  kurvenabschnitte_berechnen();
  kurvenpunkte_berechnen();
  EXPECT_EQ(puffer(2), (std::vector<int>{-127, 0, -127}));
}

TEST_F(Kurve, ChangingThePointCount) {
  // New points lie on the old lines, with the step cut to whole percent. For 12 sections it is 100
  // / 6 = 16, giving -100, -84 up to -20, while the old points -100, 0 and 100 stay exact.
  const struct {
    int index;
    std::vector<int> erwartet;
  } faelle[] = {
      {2, {-100, -50, 0, 50, 100}},
      {5, {-100, -84, -68, -52, -36, -20, 0, 16, 32, 48, 64, 80, 100}},
      {3, {-100, -67, -34, 0, 33, 66, 100}},
      {4, {-100, -75, -50, -25, 0, 25, 50, 75, 100}},
      {1, {-100, 0, 100}},
      {0, {-100, 0, 100}},
  };
  for (const auto& f : faelle) {
    punkte({-100, 0, 100});
    Punktzahl_index = static_cast<int8_t>(f.index);
    punktzahl_aendern();
    int m = static_cast<int>(f.erwartet.size()) - 1;
    EXPECT_EQ(a().abschnitte(), m);
    if (f.index == 0) {
      // The OFF row: its second point is 0 whatever it was.
      EXPECT_EQ(Kurven_puffer[1], 0);
    }
    EXPECT_EQ(puffer(m), f.erwartet) << "row " << f.index;
  }
  // OFF sets the centre to 0 even when the curve had another centre.
  punkte({-100, 40, 100});
  Punktzahl_index = 0;
  punktzahl_aendern();
  EXPECT_EQ(puffer(2), (std::vector<int>{-100, 0, 100}));
}

// The new points between are the middles of the kept ones, (-90 + 30) / 2 = -30 and (30 + 80) / 2
// = 55, and not the old points 3 and 9.
TEST_F(Kurve, ThirteenPointsBackToFiveKeepTheEndsAndCentre) {
  punkte({-90, 1, 2, 3, 4, 5, 30, 7, 8, 9, 10, 11, 80});
  Punktzahl_index = 2;
  punktzahl_aendern();
  EXPECT_EQ(puffer(4), (std::vector<int>{-90, -30, 30, 55, 80}));
}

// Two sections give row 1, never the OFF row 0, although both rows stand for three points.
TEST_F(Kurve, PointCountIndexFromTheSections) {
  const struct {
    int n, index;
  } faelle[] = {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {12, 5}};
  for (auto f : faelle) {
    a().abschnitte() = static_cast<int16_t>(f.n);
    Punktzahl_index = 0;
    punktzahlindex_holen();
    EXPECT_EQ(Punktzahl_index, f.index) << f.n;
  }
}

TEST_F(Kurve, InvertNegatesThePointsOfTheLastCurve) {
  punkte({-100, 20, 100});
  kurvenabschnitte_berechnen();
  // Point 3 lies behind the end of this three-point curve and must keep its value.
  Kurven_puffer[3] = 7;
  kurve_invertieren();
  EXPECT_EQ(puffer(3), (std::vector<int>{100, -20, -100, 7}));
}

// With 12 sections the centre is point 6. A pending offset is used up by one call, and the result
// stays within the curve: point 0 with an offset of -5 is still 0.
TEST_F(Kurve, NearestCurvePointFollowsTheInput) {
  a().abschnitte() = 12;
  a().quelle() = 3;
  Geberausgang[3] = 0;  // centre
  EXPECT_EQ(kurvenpunkt_suchen(), 6);
  Geberausgang[3] = -512;
  EXPECT_EQ(kurvenpunkt_suchen(), 0);
  // A pending offset moves the point while the input stays near it.
  Punktversatz = 2;
  EXPECT_EQ(kurvenpunkt_suchen(), 2);
  EXPECT_EQ(Punktversatz, 0);
  Punktversatz = -5;
  EXPECT_EQ(kurvenpunkt_suchen(), 0);
  // A fixed-value input has its point 2; an unlinked one reads 0.
  a().quelle() = QUELLE_FESTWERT;
  EXPECT_EQ(kurvenpunkt_suchen(), 2);
  a().quelle() = QUELLE_OFFEN;
  EXPECT_EQ(kurvenpunkt_suchen(), 6);
  // A value beyond the end of the curve is nearest to the end point.
  a().quelle() = 100;
  Mischerwert[0] = 560;
  EXPECT_EQ(kurvenpunkt_suchen(), 12);
}

}  // namespace
