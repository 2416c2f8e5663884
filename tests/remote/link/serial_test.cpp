// The host serial port on a pseudo-terminal: the receive call's length, a
// byte taken as soon as it arrives, raw bytes both ways, a port that is not
// open.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/serial.h"

namespace {

using Uhr = std::chrono::steady_clock;

double ms_seit(Uhr::time_point t0) { return std::chrono::duration<double, std::milli>(Uhr::now() - t0).count(); }

// The other end of a pseudo-terminal, written and read by the test.
struct Gegenstelle {
  int master = -1;
  std::string geraet;
  Gegenstelle() {
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ::grantpt(master);
    ::unlockpt(master);
    char n[128]{};
    ::ptsname_r(master, n, sizeof n);
    geraet = n;
  }
  ~Gegenstelle() { ::close(master); }
  void schreiben(uint8_t b) const { ASSERT_EQ(::write(master, &b, 1), 1); }
  int lesen() const {
    uint8_t b;
    for (int i = 0; i < 200; ++i) {
      if (::read(master, &b, 1) == 1) return b;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return -1;
  }
};

TEST(TtyPort, ReceiveCallLastsAboutTenMillisecondsAndTakesAByteAtOnce) {
  Gegenstelle g;
  ::fcntl(g.master, F_SETFL, O_NONBLOCK);
  dos::TtyPort p;
  std::string fehler;
  ASSERT_TRUE(p.oeffnen(g.geraet, 19200, fehler)) << fehler;
  uint8_t b = 0;
  auto t0 = Uhr::now();
  EXPECT_FALSE(p.empfangen(b));
  double leer = ms_seit(t0);
  EXPECT_GE(leer, 9.5);
  EXPECT_LT(leer, 40.0);

  // Fifty empty calls: about half a second.
  t0 = Uhr::now();
  for (int i = 0; i < 50; ++i) p.empfangen(b);
  EXPECT_GE(ms_seit(t0), 490.0);
  EXPECT_LT(ms_seit(t0), 800.0);

  // A byte written 3 ms into the call is taken then, not at its end.
  std::thread schreiber([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    g.schreiben(0xA5);
  });
  t0 = Uhr::now();
  bool da = p.empfangen(b);
  double dauer = ms_seit(t0);
  schreiber.join();
  EXPECT_TRUE(da);
  EXPECT_EQ(b, 0xA5);
  EXPECT_LT(dauer, 9.0);
}

TEST(TtyPort, PassesEveryByteValueRawBothWays) {
  Gegenstelle g;
  dos::TtyPort p;
  std::string fehler;
  ASSERT_TRUE(p.oeffnen(g.geraet, 9600, fehler)) << fehler;  // the older transmitter's rate
  ::fcntl(g.master, F_SETFL, O_NONBLOCK);
  for (int v = 0; v < 256; ++v) {
    ASSERT_TRUE(p.schreiben(static_cast<uint8_t>(v)));
    ASSERT_EQ(g.lesen(), v);  // no CR/LF translation, no flow-control bytes taken
    g.schreiben(static_cast<uint8_t>(255 - v));
    uint8_t b = 0;
    ASSERT_TRUE(p.empfangen(b));
    ASSERT_EQ(b, 255 - v);
  }
  EXPECT_TRUE(p.sendebereit());
  // The line status shows a waiting byte without taking it.
  EXPECT_FALSE(p.zeichen_wartet());
  g.schreiben(0x17);
  bool wartet = false;
  for (int i = 0; i < 100 && !wartet; ++i) {
    wartet = p.zeichen_wartet();
    if (!wartet) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(wartet);
  uint8_t b = 0;
  EXPECT_TRUE(p.empfangen(b));
  EXPECT_EQ(b, 0x17);
}

TEST(TtyPort, APortThatIsNotOpenFailsAtOnce) {
  dos::TtyPort p;
  uint8_t b;
  auto t0 = Uhr::now();
  EXPECT_FALSE(p.offen());
  EXPECT_FALSE(p.empfangen(b));
  EXPECT_FALSE(p.schreiben(1));
  EXPECT_FALSE(p.sendebereit());
  EXPECT_FALSE(p.zeichen_wartet());
  p.sendepause();
  EXPECT_LT(ms_seit(t0), 2.0);

  std::string fehler;
  EXPECT_FALSE(p.oeffnen("/nonexistent/ttyX", 19200, fehler));
  EXPECT_NE(fehler.find("/nonexistent/ttyX"), std::string::npos);
  EXPECT_FALSE(p.oeffnen("/dev/null", 19200, fehler));
  EXPECT_NE(fehler.find("not a serial device"), std::string::npos);
  Gegenstelle g;
  EXPECT_FALSE(p.oeffnen(g.geraet, 12345, fehler));
  EXPECT_NE(fehler.find("12345"), std::string::npos);
  EXPECT_FALSE(p.offen());
}

TEST(TtyPort, ALineWhoseOtherEndIsGoneKeepsTheReceiveTime) {
  auto g = std::make_unique<Gegenstelle>();
  dos::TtyPort p;
  std::string fehler;
  ASSERT_TRUE(p.oeffnen(g->geraet, 19200, fehler)) << fehler;
  g.reset();  // hang-up: poll reports it at once, every time
  uint8_t b;
  auto t0 = Uhr::now();
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(p.empfangen(b));
  EXPECT_GE(ms_seit(t0), 45.0);
}

}  // namespace
