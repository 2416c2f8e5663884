/*
 * Checks byte swapping, integer powers, text padding, percent conversion, number and time
 * formatting, and the millisecond timer against fixed results. The formatter takes its arguments
 * from the global Itas and writes through its text pointer, so a test resets the whole struct,
 * fills it and only then calls int_to_ascii. The timer remembers its last reading, so the timer
 * tests reset it before the first read; the fixture also puts a settable clock behind it.
 */
#include "shared/common.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "platform/clock.h"

namespace {

TEST(IntelToMotorola, ReversesBytes) {
  EXPECT_EQ(static_cast<uint32_t>(intel_to_motorola(0x12345678, 4)), 0x78563412u);
  EXPECT_EQ(intel_to_motorola(0x1234, 2) & 0xFFFF, 0x3412);
  for (int32_t w : {0, 1, -1, 0x7FFFFFFF, INT32_MIN, 0x00FF00FF}) {
    EXPECT_EQ(intel_to_motorola(intel_to_motorola(w, 4), 4), w);
    EXPECT_EQ(intel_to_motorola(intel_to_motorola(w, 2), 2) & 0xFFFF, w & 0xFFFF);
  }
  EXPECT_EQ(be16(static_cast<int16_t>(0x3412)), 0x1234);
  EXPECT_EQ(be16(static_cast<int16_t>(0xFFFF)), -1);
}

TEST(Hoch, IntegerPower) {
  EXPECT_EQ(hoch(10, 0), 1);
  EXPECT_EQ(hoch(10, 3), 1000);
  EXPECT_EQ(hoch(2, 1), 2);
  EXPECT_EQ(hoch(-3, 3), -27);
}

TEST(StringGen, PadsReplacesLineFeedsAndTerminates) {
  char t[8] = {'A', 'B', 0, 'x', 'y', 'z', 'q', 'r'};
  // The zero at index 2 ends the text, so indexes 2 to 4 become spaces and index 5, the last
  // within the length, becomes the terminator. With length 1 only the terminator fits.
  string_gen(t, 6);
  EXPECT_EQ(std::string(t, 6), std::string("AB   \0", 6));
  EXPECT_EQ(t[6], 'q');  // beyond the length nothing changes
  char u[6] = {'A', '\n', 'B', 'C', 'D', 'E'};
  string_gen(u, 6);
  EXPECT_EQ(std::string(u, 6), std::string("A BCD\0", 6));
  char v[1] = {'Z'};
  string_gen(v, 1);
  EXPECT_EQ(v[0], 0);
}

TEST(InternZuProzent, RoundsHalfAwayFromZeroAndLimits) {
  // 512 stands for 100 percent. 5 gives 0.98 and rounds to 1, 2 gives 0.39 and rounds to 0, and
  // 700 gives 136.7, which is limited to 127.
  struct {
    int16_t a, p;
  } faelle[] = {{0, 0}, {512, 100}, {256, 50}, {-5, -1}, {-512, -100}, {700, 127}, {-700, -127}, {1000, 127},
                {5, 1},  {2, 0},     {-2, 0},   {-32768, -127}, {32767, 127}};
  for (auto f : faelle) EXPECT_EQ(intern_zu_prozent(f.a), f.p) << f.a;
}

struct Format {
  int16_t art;
  int32_t zahl;
  uint16_t basis;
  int16_t vorkomma, nachkomma, vorzeichen;
  const char* erwartet;
  int laenge;  // characters compared, a terminating zero included where written
};

class IntToAscii : public ::testing::TestWithParam<Format> {};

TEST_P(IntToAscii, Formats) {
  const Format& f = GetParam();
  char buf[32];
  std::memset(buf, '#', sizeof buf);
  Itas = ITOA_STRUCT{};
  Itas.art = f.art;
  Itas.zahl = f.zahl;
  Itas.text = buf;
  Itas.position = 1;
  Itas.basis = f.basis;
  Itas.vorkomma = f.vorkomma;
  Itas.nachkomma = f.nachkomma;
  Itas.vorzeichen = f.vorzeichen;
  int_to_ascii();
  EXPECT_EQ(buf[0], '#');  // nothing before `position`
  EXPECT_EQ(std::string(buf + 1, static_cast<size_t>(f.laenge)), std::string(f.erwartet, static_cast<size_t>(f.laenge)));
  EXPECT_EQ(buf[1 + f.laenge], '#');  // nothing after the field
}

constexpr int32_t T123456 = 12 * 3600 + 34 * 60 + 56;

// In art 1 the basis splits the number: 1234 with basis 100 gives 12 and 34, while surplus leading
// digits are dropped, so 12345 in three places is 345. Arts 2 and 3 take seconds, and a basis
// other than 0 adds the seconds field; 90000 s is 25 hours and wraps to 01:00. Art 4 takes
// milliseconds.
INSTANTIATE_TEST_SUITE_P(
    Table, IntToAscii,
    ::testing::Values(Format{1, 1234, 100, 2, 2, 0, "12.34", 5}, Format{1, 5, 1, 3, 0, 0, "005", 3},
                      Format{1, -25, 1, 3, 0, 1, "-025", 4}, Format{1, -25, 1, 3, 0, 0, "025", 3},
                      Format{1, 25, 1, 3, 0, 1, "+025", 4}, Format{1, 12345, 1, 3, 0, 0, "345", 3},
                      Format{1, 7, 1, 1, 2, 0, "7.00", 4}, Format{1, 1234, 10, 3, 1, 0, "123.4", 5},
                      // base 0 and the most negative value neither hang nor overflow
                      Format{1, 42, 0, 3, 0, 0, "042", 3}, Format{1, INT32_MIN, 1, 10, 0, 1, "-2147483648", 11},
                      Format{2, 3725, 0, 0, 0, 0, "01:02\0", 6}, Format{2, 3725, 10, 0, 0, 0, "01:02:05\0", 9},
                      Format{2, 90000, 0, 0, 0, 0, "01:00\0", 6}, Format{2, -3725, 0, 0, 0, 0, "01:02\0", 6},
                      Format{3, T123456, 0, 0, 0, 0, "2:34", 4}, Format{3, T123456, 10, 0, 0, 0, "2:34:56", 7},
                      Format{4, 3723450, 0, 0, 0, 0, "01:02:03.45", 11},
                      Format{4, INT32_MIN, 0, 0, 0, 0, "20:31:23.64", 11}));

TEST(IntToAscii, OtherArtWritesNothing) {
  char buf[4] = {'#', '#', '#', '#'};
  Itas = ITOA_STRUCT{};
  Itas.art = 5;
  Itas.text = buf;
  int_to_ascii();
  EXPECT_EQ(std::string(buf, 4), "####");
}

class MsTimer : public ::testing::Test {
 protected:
  dos::TestUhr uhr;
  void SetUp() override {
    // The timer gets a pointer to the member uhr, so TearDown must detach it before the fixture is
    // destroyed.
    dos::uhr_setzen(&uhr);
    ms_timer_zuruecksetzen();
  }
  void TearDown() override { dos::uhr_setzen(nullptr); }
};

TEST_F(MsTimer, NeverGoesBackExceptAtMidnight) {
  uhr.ms = 5000;
  EXPECT_EQ(ms_timer_lesen(), 5000u);
  uhr.ms = 4990;  // the clock was set back a little
  EXPECT_EQ(ms_timer_lesen(), 5000u);
  uhr.ms = 6000;
  EXPECT_EQ(ms_timer_lesen(), 6000u);
  uhr.ms = 86399990;
  EXPECT_EQ(ms_timer_lesen(), 86399990u);
  // A step back of 10 ms is held at the old reading, but a fall of nearly a whole day is taken as
  // a new day.
  uhr.ms = 15;  // midnight: the small value at once
  EXPECT_EQ(ms_timer_lesen(), 15u);
  EXPECT_EQ(ms_timer_lesen(), 15u);
}

TEST(MsTimerSystem, NonDecreasingAndBelowOneDay) {
  ms_timer_zuruecksetzen();
  uint32_t a = ms_timer_lesen();
  uint32_t b = ms_timer_lesen();
  EXPECT_LE(a, b);
  EXPECT_LT(b, 86400000u);
}

}  // namespace
