// Connection management against the fake transmitter: the connect loop at
// start, the watchdog, the reconnect prompt and F10, with the test clock and
// the scripted keyboard.
#include <gtest/gtest.h>

#include "platform/dos_files.h"
#include "tests/remote/link/link_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Clamping n to the size returns a shorter log whole, so with three commands logged and n = 4 the
// comparison fails cleanly instead of stepping before begin().
Bytes letzte(const Bytes& b, size_t n) { return Bytes(b.end() - static_cast<long>(std::min(n, b.size())), b.end()); }

// These lines have the form AnzeigeProtokoll writes: kind, type, then the text lines joined with
// bars. The bar at the end stands before an empty third line. Octal escapes such as \224 are
// single bytes of the DOS code page, so they do not depend on the encoding of the source.
const std::string WARTEN = "meldung 1: Waiting connection   |     with Z7700       |";
const std::string VERBUNDEN = "meldung 2: Connection  | established |";
const std::string GESTOERT = "fehler: Verbindung zur Z7700 |    ist gest\224rt !!!   ";

// Fixture that starts with the link down. It installs no clock: each test chooses one before its
// first call. The clock and keyboard are members handed over by pointer; the base TearDown takes
// them out again before they are destroyed.
class Verbindung : public MitFake {
 protected:
  void SetUp() override {
    MitFake::SetUp();
    // MitFake leaves the link up; the connect loop and the watchdog's first probe have to start
    // from a link that is down.
    offline = 1;
    dos::tastatur_setzen(&tasten);
  }
  // The link as the connect loop leaves it, then the watchdog's first probe
  // on the manual clock: connected.
  void verbinden() {
    dos::uhr_setzen(&uhr);
    uhr.ms = 50000;
    Remote = 1;
    offline = 1;
    // At 50000 ms a last probe at 0 is long past, so the single call below probes at once.
    zeit_1 = 0;
    verbindung_pruefen();
    ASSERT_EQ(offline, 0);
    ASSERT_EQ(Remote, 1);
    anzeige.ereignisse.clear();
    // Moves the read mark past the handshake, so that the next neu_empfangen() holds only what the
    // test itself caused.
    neu_empfangen();
  }
  // A probe needs more than 1000 ms since the last one; exactly 1000 would send nothing.
  void sekunde() { uhr.weiter(1001); }

  // This clock moves on at every reading, which suits loops that poll until a second has passed.
  // The plain one below does not move by being read, so a test can place single watchdog calls to
  // the millisecond.
  LaufendeUhr laufende_uhr;
  dos::TestUhr uhr;
  dos::TestTastatur tasten;
};

TEST_F(Verbindung, NormalLinkComesUpAndTheFirstProbeShakesHandsAgain) {
  laufende_uhr.schritt = 400;
  dos::uhr_setzen(&laufende_uhr);
  verbindung_aufbauen();
  EXPECT_EQ(offline, 1);  // until the watchdog's first probe
  EXPECT_EQ(Remote, 1);
  EXPECT_EQ(service_verbindung, 0);
  EXPECT_EQ(Modelltypen_geladen, 1);
  // The one PC_ACK belongs to the handshake. The acknowledgements sent for each data byte of the
  // three reads do not appear in kommandos().
  EXPECT_EQ(fake.kommandos(), (Bytes{PC_ABFRAGE, PC_VERBINDUNG, PC_ACK, PC_PARAMETER_LESEN, PC_RAMDISK_LESEN,
                                     PC_SPEICHERNAMEN_LESEN}));
  z7700_typ p = fake.parameter();
  ramdisk_typ r = fake.ramdisk();
  EXPECT_EQ(bytes_von(&Z7700, 248), bytes_von(&p, 248));
  EXPECT_EQ(bytes_von(&Ramdisk, 504), bytes_von(&r, 504));
  EXPECT_STREQ(Speichernamen[1], "Bravo 2        ");
  // SetUp clears Z7700 to version 0, so the suffix also shows that the parameter block arrived
  // before the directory was formed.
  EXPECT_EQ(Basisverzeichnis, dos::aktuelles_verzeichnis() + "\\VER20");
  EXPECT_EQ(anzeige.ereignisse,
            (std::vector<std::string>{WARTEN, "schliessen", VERBUNDEN, "schliessen", "bildschirm"}));

  anzeige.ereignisse.clear();
  // The probe falls due after a few readings of 400 ms; the limit of five passes keeps a watchdog
  // that never connects from hanging the test.
  for (int i = 0; i < 5 && offline == 1; ++i) verbindung_pruefen();
  EXPECT_EQ(offline, 0);
  EXPECT_EQ(Remote, 1);
  // The watchdog repeats the handshake and reads the parameter block, but neither the model
  // directory nor the names. The date is set here too, not during the connect loop.
  EXPECT_EQ(letzte(fake.kommandos(), 4), (Bytes{PC_ABFRAGE, PC_VERBINDUNG, PC_ACK, PC_PARAMETER_LESEN}));
  EXPECT_EQ(anzeige.ereignisse, (std::vector<std::string>{"datum 1998-2-5", "menues"}));
}

TEST_F(Verbindung, ServiceLinkBuildsTheStatusOverview) {
  fake.service(true);
  laufende_uhr.schritt = 400;
  dos::uhr_setzen(&laufende_uhr);
  verbindung_aufbauen();
  EXPECT_EQ(service_verbindung, 1);
  EXPECT_EQ(Modelltypen_geladen, 1);
  EXPECT_EQ(anzeige.ereignisse,
            (std::vector<std::string>{WARTEN, "schliessen", "status", VERBUNDEN, "schliessen", "bildschirm"}));
  // The watchdog keeps the kind of link it was at start.
  fake.service(false);
  for (int i = 0; i < 5 && offline == 1; ++i) verbindung_pruefen();
  EXPECT_EQ(offline, 0);
  EXPECT_EQ(service_verbindung, 1);
}

TEST_F(Verbindung, Reply12AtTheHandshakeDisablesTheModelMenu) {
  struct Fall {
    bool service;
    int16_t ausgabe_pc;
    std::string box;
  };
  const std::string NICHT_GELADEN =
      "meldung 3: Standard Modelle sowie die Sprachen |     sind noch nicht geladen !!      |";
  const std::string KUNDENDIENST =
      "meldung 3: Bei Ihrer Anlage sind Fehler aufgetreten !!    CODE  |"
      "    Bitte rufen Sie den Kundendienst an.        F001  |";
  // The "not loaded" box needs both a service link and ausgabe_pc 0. Changing either one gives the
  // customer service box.
  for (const Fall& f : {Fall{true, 0, NICHT_GELADEN}, Fall{false, 0, KUNDENDIENST}, Fall{true, 1, KUNDENDIENST}}) {
    SCOPED_TRACE(f.box);
    fake.service(f.service);
    fake.handshake_fehler(true);
    fake.protokoll_loeschen();
    anzeige.ereignisse.clear();
    laufende_uhr.schritt = 400;
    dos::uhr_setzen(&laufende_uhr);
    verbindung_aufbauen(f.ausgabe_pc);
    EXPECT_EQ(Modelltypen_geladen, 0);
    EXPECT_EQ(service_verbindung, f.service ? 1 : 0);
    // The box waits for a key. No key is queued, so the hook returns Esc and the test does not
    // block.
    std::vector<std::string> erwartet{WARTEN, "schliessen", f.box, "taste", "schliessen"};
    if (f.service) erwartet.push_back("status");
    erwartet.insert(erwartet.end(), {VERBUNDEN, "schliessen", "bildschirm"});
    EXPECT_EQ(anzeige.ereignisse, erwartet);
    // The program goes on: the block, directory and names are read.
    EXPECT_EQ(letzte(fake.kommandos(), 3), (Bytes{PC_PARAMETER_LESEN, PC_RAMDISK_LESEN, PC_SPEICHERNAMEN_LESEN}));
    EXPECT_EQ(Remote, 1);
  }
}

TEST_F(Verbindung, AltGivesAnOfflineRunWithOrWithoutAPort) {
  for (bool mit_port : {true, false}) {
    SCOPED_TRACE(mit_port);
    if (!mit_port) com = 0;
    Z7700 = {};
    anzeige.ereignisse.clear();
    // Left Shift is held as well, so the loop must test the Alt bit and not compare the whole
    // shift state.
    tasten.shift = dos::SHIFT_ALT | dos::SHIFT_LINKS;
    dos::uhr_setzen(&uhr);
    verbindung_aufbauen();
    EXPECT_EQ(offline, 1);
    EXPECT_EQ(Remote, 0);
    EXPECT_EQ(Modelltypen_geladen, 1);
    // An offline run shows the same boxes as a real connection; only offline and Remote tell them
    // apart.
    EXPECT_EQ(anzeige.ereignisse,
              (std::vector<std::string>{WARTEN, "schliessen", VERBUNDEN, "schliessen", "bildschirm"}));
    EXPECT_EQ(Basisverzeichnis, dos::aktuelles_verzeichnis());
    // Every exchange returns at once.
    auto t0 = std::chrono::steady_clock::now();
    // A single empty receive call lasts about 10 ms, so the limit for both reads together leaves
    // no room for even one.
    EXPECT_EQ(z7700_lesen(), -1);
    EXPECT_EQ(ramdisk_lesen(), -1);
    EXPECT_LT(sekunden_seit(t0), 0.01);
  }
  EXPECT_TRUE(neu_empfangen().empty());
}

TEST_F(Verbindung, WithoutAPortTheLoopWaitsWithoutSpinning) {
  com = 0;
  // Twenty readings without a key, then Alt from the fixed state: 20 passes of 10 ms give the 200
  // ms expected below.
  tasten.shift_folge = std::deque<uint8_t>(20, 0);
  tasten.shift = dos::SHIFT_ALT;
  dos::uhr_setzen(&uhr);
  verbindung_aufbauen();
  EXPECT_GE(uhr.ms, 200u);  // a hundredth of a second per pass
  EXPECT_EQ(Modelltypen_geladen, 1);
}

TEST_F(Verbindung, AWrongProbeReplyOrAMissingHandshakeReplyKeepsWaiting) {
  struct Fall {
    uint8_t kommando;
    int antwort;
  };
  for (Fall f : {Fall{PC_ABFRAGE, 0x55}, Fall{PC_VERBINDUNG, test::FakeZ7700::KEINE_ANTWORT}}) {
    SCOPED_TRACE(f.kommando);
    fake.antwort_ersetzen(f.kommando, f.antwort);
    // With the fake in service mode, service_verbindung still being 0 afterwards shows that an
    // unfinished handshake does not set it.
    fake.service(true);
    fake.protokoll_loeschen();
    laufende_uhr.schritt = 400;
    dos::uhr_setzen(&laufende_uhr);
    tasten.shift_folge = std::deque<uint8_t>(7, 0);  // two probes, then Alt
    tasten.shift = dos::SHIFT_ALT;
    verbindung_aufbauen();
    EXPECT_GE(fake.anzahl(PC_ABFRAGE), 2);
    EXPECT_EQ(fake.anzahl(PC_PARAMETER_LESEN), 0);
    EXPECT_EQ(offline, 1);
    EXPECT_EQ(Remote, 0);
    EXPECT_EQ(service_verbindung, 0);
    // Takes the replacement out again: the second case needs a proper probe reply to get as far as
    // PC_VERBINDUNG.
    fake.antwort_ersetzen(f.kommando, -1);
  }
}

TEST_F(Verbindung, WatchdogProbesAtMostOncePerSecondAndRestartsAtMidnight) {
  verbinden();
  zeit_1 = static_cast<int32_t>(uhr.ms);
  uhr.weiter(1000);
  verbindung_pruefen();
  EXPECT_TRUE(neu_empfangen().empty());
  EXPECT_TRUE(anzeige.ereignisse.empty());  // nothing at all happens
  uhr.weiter(1);
  verbindung_pruefen();
  EXPECT_EQ(neu_empfangen(), Bytes{PC_ABFRAGE});
  EXPECT_EQ(anzeige.ereignisse, std::vector<std::string>{"menues"});
  // 30 steps of 40 ms make 1200 ms. The 26th step reaches 1040 ms and probes; the 160 ms left are
  // too short for another.
  for (int i = 0; i < 30; ++i) {
    uhr.weiter(40);
    verbindung_pruefen();
  }
  EXPECT_EQ(neu_empfangen(), Bytes{PC_ABFRAGE});  // one in 1.2 s of calls
  EXPECT_EQ(offline, 0);

  // Half a second before midnight, which is 86400000 ms. This probe leaves zeit_1 far above the
  // times that follow.
  uhr.ms = 86399500;
  verbindung_pruefen();
  neu_empfangen();
  uhr.ms = 200;  // past midnight
  // The time is now smaller than zeit_1. The watchdog takes 200 as its new start without probing;
  // otherwise the difference would stay negative for nearly a day. The next probe is due at 1201,
  // 1001 ms later.
  verbindung_pruefen();
  EXPECT_TRUE(neu_empfangen().empty());
  EXPECT_EQ(zeit_1, 200);
  uhr.ms = 1201;
  verbindung_pruefen();
  EXPECT_EQ(neu_empfangen(), Bytes{PC_ABFRAGE});
}

TEST_F(Verbindung, LinkLostShowsTheErrorBoxAtEveryProbeAndComesBackWithAHandshake) {
  verbinden();
  fake.stumm(true);
  sekunde();
  verbindung_pruefen();
  EXPECT_EQ(offline, 1);
  // Remote stays 1 when the link is lost, and that is what brings the error box at each failed
  // probe.
  EXPECT_EQ(Remote, 1);
  EXPECT_EQ(anzeige.ereignisse, (std::vector<std::string>{GESTOERT, "fehler schliessen", "menues"}));
  sekunde();
  verbindung_pruefen();
  EXPECT_EQ(anzeige.anzahl("fehler:"), 2);

  fake.stumm(false);
  fake.protokoll_loeschen();
  anzeige.ereignisse.clear();
  sekunde();
  verbindung_pruefen();
  EXPECT_EQ(offline, 0);
  EXPECT_EQ(Remote, 1);
  EXPECT_EQ(fake.kommandos(), (Bytes{PC_ABFRAGE, PC_VERBINDUNG, PC_ACK, PC_PARAMETER_LESEN}));
  EXPECT_EQ(anzeige.ereignisse, (std::vector<std::string>{"datum 1998-2-5", "menues"}));
}

TEST_F(Verbindung, PuttingTheLineBackGivesANewHandshakeWithinAboutASecond) {
  // Starts from the installed hooks and replaces only the wait, so events are still recorded. The
  // real clock is used from here on.
  LinkAnzeige a = link_anzeige();
  a.warten = [](int16_t) {};  // the box's second on screen is not what is timed here
  link_anzeige_setzen(a);
  dos::uhr_setzen(nullptr);
  ms_timer_zuruecksetzen();
  Remote = 1;
  zeit_1 = 0;
  verbindung_pruefen();
  ASSERT_EQ(offline, 0);

  fake.stumm(true);
  auto t0 = std::chrono::steady_clock::now();
  while (offline == 0 && sekunden_seit(t0) < 3) verbindung_pruefen();
  ASSERT_EQ(offline, 1);
  // Up to one second passes before the next probe is due; the rest is for that probe to time out.
  EXPECT_LT(sekunden_seit(t0), 1.6);

  fake.stumm(false);
  t0 = std::chrono::steady_clock::now();
  while (offline == 1 && sekunden_seit(t0) < 3) verbindung_pruefen();
  EXPECT_EQ(offline, 0);
  EXPECT_LT(sekunden_seit(t0), 1.3);
}

TEST_F(Verbindung, F10SendsExactlyOne255AndTheLinkIsLeftQuietly) {
  verbinden();
  EXPECT_FALSE(f10_behandeln(dos::TASTE_F1));
  EXPECT_FALSE(f10_behandeln(0x4444));
  EXPECT_TRUE(neu_empfangen().empty());
  EXPECT_TRUE(f10_behandeln(dos::TASTE_F10));
  EXPECT_EQ(Remote, 0);
  EXPECT_EQ(neu_empfangen(), Bytes{PC_ENDE});
  EXPECT_FALSE(fake.pc_modus());
  // The probes fail as they do on a lost link, but Remote is 0 after F10, so no box appears.
  // Probing goes on, which is why switching on the transmitter reconnects below.
  for (int i = 0; i < 2; ++i) {
    sekunde();
    verbindung_pruefen();
    EXPECT_EQ(offline, 1);
  }
  EXPECT_EQ(anzeige.anzahl("fehler:"), 0);  // left, not lost: no box

  fake.einschalten();
  sekunde();
  verbindung_pruefen();
  EXPECT_EQ(offline, 0);
  EXPECT_EQ(Remote, 1);
  // Counts over the whole log, so a 255 repeated by the later probes or the reconnect would show.
  auto alle = fake.empfangen();
  EXPECT_EQ(std::count(alle.begin(), alle.end(), PC_ENDE), 1);
}

TEST_F(Verbindung, ReconnectPromptRefusedWithEscSendsNothing) {
  dos::uhr_setzen(&uhr);
  anzeige.tasten = {dos::TASTE_ESC};
  EXPECT_EQ(verbindung_herstellen(1), -1);
  // The refusal comes before PC_ENDE is sent, so the transmitter is left undisturbed.
  EXPECT_TRUE(neu_empfangen().empty());
  ASSERT_EQ(anzeige.ereignisse.size(), 3u);
  EXPECT_EQ(anzeige.ereignisse[0],
            "meldung 3: Hold the MINUS key on the Tx whilst switching on to connect.               |"
            " When the message \"Verbindung hergestellt\" appears, release the MINUS key |" +
                std::string(76, ' '));
  EXPECT_EQ(anzeige.ereignisse[1], "taste");
  EXPECT_EQ(anzeige.ereignisse[2], "schliessen");
}

TEST_F(Verbindung, ReconnectPromptSends255AndWaitsForTheTransmitter) {
  verbinden();
  // Esc does not refuse when the prompt cannot be refused.
  anzeige.tasten = {dos::TASTE_ESC};
  // The user switches the transmitter on again after the first probe.
  anzeige.bei_auffrischen = [&] {
    // Plays the user: the hook runs at a menu refresh, while verbindung_herstellen is still
    // waiting, and acts only once the 255 has ended PC mode.
    if (!fake.pc_modus()) fake.einschalten();
  };
  EXPECT_EQ(verbindung_herstellen(0), 0);
  EXPECT_EQ(offline, 0);
  EXPECT_EQ(Remote, 1);
  Bytes k = fake.kommandos();
  ASSERT_GE(k.size(), 5u);
  EXPECT_EQ(k[k.size() - 5], PC_ENDE);
  EXPECT_EQ(letzte(k, 4), (Bytes{PC_ABFRAGE, PC_VERBINDUNG, PC_ACK, PC_PARAMETER_LESEN}));
  EXPECT_EQ(anzeige.anzahl("frage"), 0);
  EXPECT_EQ(anzeige.anzahl("fehler:"), 0);
}

TEST_F(Verbindung, ReconnectPromptAsksEveryFiveSecondsAndNoGivesUp) {
  verbinden();
  anzeige.tasten = {dos::TASTE_ENTER};
  // The transmitter answers every probe at once, but never with 6 or 7.
  fake.antwort_ersetzen(PC_ABFRAGE, 0x55);
  anzeige.bei_auffrischen = [&] { fake.einschalten(); };
  int fragen = 0;
  LinkAnzeige a = link_anzeige();
  // Replaces the recording hook but writes the same line format, so anzahl() below still finds the
  // questions.
  a.frage = [&](const char* z0, const char* z1, int typ) {
    anzeige.ereignisse.push_back("frage " + std::to_string(typ) + ":" + z0 + "|" + z1);
    return ++fragen < 2 ? 1 : 2;  // Yes once, then No
  };
  link_anzeige_setzen(a);
  uint32_t t0 = uhr.ms;
  EXPECT_EQ(verbindung_herstellen(1), -1);
  EXPECT_EQ(offline, 1);
  EXPECT_EQ(Remote, 0);
  EXPECT_EQ(fragen, 2);
  // Two periods of five seconds: Yes after the first starts another, No after the second gives up.
  EXPECT_GE(uhr.ms - t0, 10000u);
  EXPECT_LT(uhr.ms - t0, 10500u);
  EXPECT_EQ(anzeige.anzahl("frage 3: Z7700 ist nicht bereit ( Einschalten mit gedr\201ckter MINUS Taste ) |"
                           " Wollen Sie weiter auf Z7700 warten ? "),
            2);
  // Probes lie more than 1000 ms apart, so ten seconds hold nine for certain but not always ten.
  EXPECT_GE(fake.anzahl(PC_ABFRAGE), 9);
}

TEST_F(Verbindung, BaseDirectoryTakesVer20OnlyForVersion20) {
  // 19 and 21 are the neighbours that a comparison by range would let through; 0 is the cleared
  // block of an offline run.
  for (auto [v, endung] : {std::pair{20, "\\VER20"}, {19, ""}, {21, ""}, {0, ""}}) {
    Z7700.version = static_cast<uint8_t>(v);
    basisverzeichnis_bilden();
    EXPECT_EQ(Basisverzeichnis, dos::aktuelles_verzeichnis() + endung) << v;
  }
}

}  // namespace
