// The byte primitives and the reply wait on a scripted line: receive calls
// are counted exactly.
#include <gtest/gtest.h>

#include "tests/remote/link/link_fixture.h"
#include "tests/remote/link/skript_port.h"

namespace {

class Primitive : public LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    dos::seriell_setzen(&port);
    com = 0x3F8;
    offline = 0;
  }
  SkriptPort port;
};

TEST_F(Primitive, WaitNMakesNPlusOneCallsAndCountsAByteInTheLast) {
  struct Fall {
    int16_t n;
    int aufruf;        // receive call in which the byte arrives (0: none)
    bool erfolg;
    int16_t zaehler;   // antwort_zaehler afterwards
    int aufrufe;       // receive calls made
  };
  const Fall faelle[] = {
      {50, 1, true, 50, 1},  {50, 50, true, 1, 50}, {50, 51, true, 0, 51},
      {50, 52, false, -1, 51}, {50, 0, false, -1, 51}, {25, 26, true, 0, 26},
      {25, 27, false, -1, 26}, {500, 501, true, 0, 501}, {500, 0, false, -1, 501},
      {0, 1, true, 0, 1},    {0, 2, false, -1, 1},
  };
  for (const Fall& f : faelle) {
    SkriptPort p;
    dos::seriell_setzen(&p);
    Serieller_puffer = 0x55;
    if (f.aufruf) p.kommt(0x42, f.aufruf);
    bool r = antwort_abwarten(f.n);
    SCOPED_TRACE("wait " + std::to_string(f.n) + ", byte in call " + std::to_string(f.aufruf));
    EXPECT_EQ(r, f.erfolg);
    EXPECT_EQ(antwort_zaehler, f.zaehler);
    EXPECT_EQ(p.empfangsaufrufe, f.aufrufe);
    // A time-out leaves the previous byte.
    EXPECT_EQ(Serieller_puffer, f.erfolg ? 0x42 : 0x55);
  }
}

TEST_F(Primitive, WaitOnOwnCounterLeavesTheGlobalOne) {
  antwort_zaehler = 7;
  int16_t eigener = 0;
  port.kommt(6, 50);
  EXPECT_TRUE(antwort_abwarten(ANTWORT_VERSUCHE, eigener));
  EXPECT_EQ(eigener, 1);  // in the 50th call: within the first 50
  EXPECT_EQ(antwort_zaehler, 7);
}

TEST_F(Primitive, ReadAwayEndsOnTheFirstEmptyCallAndOnAnEndlessLine) {
  port.kommen({1, 2, 3});
  weglesen();
  EXPECT_EQ(port.empfangsaufrufe, 4);
  EXPECT_EQ(Serieller_puffer, 3);
  port.dauernd = 0x99;
  port.empfangsaufrufe = 0;
  weglesen();  // must come back
  EXPECT_GT(port.empfangsaufrufe, 100);
  EXPECT_LT(port.empfangsaufrufe, 100000);
}

TEST_F(Primitive, WithoutAPortEverythingFailsAtOnce) {
  com = 0;
  port.kommt(6);
  zeichen_senden(2);
  zeichen_schreiben(2);
  zeichen_direkt(2);
  EXPECT_TRUE(port.gesendet.empty());
  EXPECT_EQ(zeichen_empfangen(), 0);
  EXPECT_FALSE(antwort_abwarten(ANTWORT_VERSUCHE_LANG));
  EXPECT_EQ(port.empfangsaufrufe, 0);
  EXPECT_FALSE(zeichen_wartet());

  // The program's own port, never opened: no call waits.
  dos::seriell_setzen(nullptr);
  com = 0x3F8;
  auto t0 = std::chrono::steady_clock::now();
  zeichen_senden(254);
  EXPECT_FALSE(antwort_abwarten(ANTWORT_VERSUCHE_LANG));
  weglesen();
  EXPECT_LT(sekunden_seit(t0), 0.05);
}

TEST_F(Primitive, FirstReplyOfCommand2IsTheLongWait) {
  // No reply: the read-away's call and 501 calls of the long wait.
  EXPECT_EQ(z7700_lesen(), -1);
  EXPECT_EQ(port.empfangsaufrufe, 1 + 501);
  EXPECT_EQ(port.gesendet, std::vector<uint8_t>{PC_PARAMETER_LESEN});
  port.empfangsaufrufe = 0;
  EXPECT_EQ(ramdisk_lesen(), -1);
  EXPECT_EQ(port.empfangsaufrufe, 1 + 501);
  // Command 3's go-ahead is the standard wait.
  port.empfangsaufrufe = 0;
  EXPECT_EQ(z7700_schreiben(), -1);
  EXPECT_EQ(port.empfangsaufrufe, 1 + 51);
}

TEST_F(Primitive, AParameterReplyInTheLastCallOfEachWaitStillCounts) {
  // Every reply arrives in the last receive call its wait allows.
  int index = 0;
  port.bei_senden = [&](uint8_t b) {
    if (b == PC_PARAMETER_LESEN) {
      port.kommt(20, 501);
    } else if (b == PC_ACK && index < 248) {
      port.kommt(static_cast<uint8_t>(index++), 51);
    }
  };
  ASSERT_EQ(z7700_lesen(), 0);
  EXPECT_EQ(Version, 20);
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&Z7700);
  for (int i = 0; i < 248; ++i) ASSERT_EQ(p[i], i) << i;
  EXPECT_EQ(antwort_zaehler, 0);
}

TEST_F(Primitive, GeberwerteKeepValuesOnATimeOut) {
  prop_geb[1] = 111;
  prop_geb[2] = 222;
  // Reply to 16, then input 1 high and low, then input 2 high only.
  port.bei_senden = [&](uint8_t b) {
    if (b == PC_GEBERWERTE_LESEN) port.kommen({6, 0x01, 0x00, 0x7F});
  };
  EXPECT_EQ(geberwerte_lesen(), -1);
  EXPECT_EQ(prop_geb[1], 256);
  EXPECT_EQ(prop_gebp[1], 50);
  EXPECT_EQ(prop_geb[2], 222);
}

TEST_F(Primitive, ComPortNumbersAndDevices) {
  AnzeigeProtokoll a;
  a.installieren();
  for (int16_t n : {0, 5, -1, 255}) EXPECT_EQ(com_port_oeffnen(n), 0) << n;
  EXPECT_TRUE(a.ereignisse.empty());  // no port touched, nothing reported
  EXPECT_FALSE(dos::com_port().offen());

  EXPECT_EQ(dos::com_geraet(1), "/dev/ttyS0");
  EXPECT_EQ(dos::com_geraet(4), "/dev/ttyS3");
  EXPECT_EQ(dos::com_geraet(5), "");
  ::setenv("Z7700_COM3", "/dev/ttyUSB7", 1);
  EXPECT_EQ(dos::com_geraet(3), "/dev/ttyUSB7");
  ::setenv("Z7700_COM3", "", 1);
  EXPECT_EQ(dos::com_geraet(3), "/dev/ttyS2");

  ::setenv("Z7700_COM4", "/nonexistent/tty", 1);
  EXPECT_EQ(com_port_oeffnen(4), 0);
  ASSERT_EQ(a.ereignisse.size(), 1u);
  EXPECT_NE(a.ereignisse[0].find("COM4"), std::string::npos);
  EXPECT_NE(a.ereignisse[0].find("/nonexistent/tty"), std::string::npos);
  ::setenv("Z7700_COM4", "/dev/null", 1);
  EXPECT_EQ(com_port_oeffnen(4), 0);
  EXPECT_NE(a.ereignisse.back().find("not a serial device"), std::string::npos);
}

}  // namespace
