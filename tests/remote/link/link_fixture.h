// Shared set-up of the link tests: a clean link state, hooks that record what
// the link shows, and the fake transmitter on a pseudo-terminal.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/serial.h"
#include "remote/link/link.h"
#include "remote/link/link_anzeige.h"
#include "remote/link/verbindung.h"
#include "shared/common.h"
#include "shared/records.h"
#include "tests/support/fake_z7700.h"

// Everything the link shows and asks, as lines of text.
struct AnzeigeProtokoll {
  std::vector<std::string> ereignisse;
  int frage_antwort = 1;
  std::deque<uint16_t> tasten;  // keys for the key waits; Esc when none is left
  std::function<void()> bei_auffrischen;  // runs on every menu refresh

  static std::string z(const char* s) { return s ? s : ""; }

  void installieren() {
    LinkAnzeige a;
    a.meldung_zeigen = [this](const char* z0, const char* z1, const char* z2, int typ) {
      ereignisse.push_back("meldung " + std::to_string(typ) + ":" + z(z0) + "|" + z(z1) + "|" + z(z2));
    };
    a.meldung_schliessen = [this] { ereignisse.push_back("schliessen"); };
    a.fehler_zeigen = [this](const char* z0, const char* z1) {
      ereignisse.push_back("fehler:" + z(z0) + "|" + z(z1));
    };
    a.fehler_schliessen = [this] { ereignisse.push_back("fehler schliessen"); };
    a.frage = [this](const char* z0, const char* z1, int typ) {
      ereignisse.push_back("frage " + std::to_string(typ) + ":" + z(z0) + "|" + z(z1));
      return frage_antwort;
    };
    a.taste_abwarten = [this] {
      ereignisse.push_back("taste");
      if (tasten.empty()) return dos::TASTE_ESC;
      uint16_t t = tasten.front();
      tasten.pop_front();
      return t;
    };
    a.menues_auffrischen = [this] {
      ereignisse.push_back("menues");
      if (bei_auffrischen) bei_auffrischen();
    };
    a.statusuebersicht_bauen = [this] { ereignisse.push_back("status"); };
    a.bildschirm_erneuern = [this] { ereignisse.push_back("bildschirm"); };
    a.datum_setzen = [this](int j, int m, int t) {
      ereignisse.push_back("datum " + std::to_string(j) + "-" + std::to_string(m) + "-" + std::to_string(t));
    };
    a.port_fehler = [this](const std::string& t) { ereignisse.push_back("port:" + t); };
    link_anzeige_setzen(a);
  }
  int anzahl(const std::string& anfang) const {
    int n = 0;
    for (const auto& e : ereignisse)
      if (e.rfind(anfang, 0) == 0) ++n;
    return n;
  }
};

// A test clock that moves on by `schritt` ms every time it is read, so that
// the connect loop's one-second probe comes after a few passes.
struct LaufendeUhr : dos::TestUhr {
  uint32_t schritt = 100;
  uint32_t ms_seit_mitternacht() override {
    weiter(schritt);
    return ms;
  }
};

inline double sekunden_seit(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A clean link state at start and end of every test.
class LinkTest : public ::testing::Test {
 protected:
  void SetUp() override { aufraeumen(); }
  void TearDown() override { aufraeumen(); }
  static void aufraeumen() {
    link_zuruecksetzen();
    verbindung_zuruecksetzen();
    link_anzeige_setzen({});
    dos::seriell_setzen(nullptr);
    dos::uhr_setzen(nullptr);
    dos::tastatur_setzen(nullptr);
    ms_timer_zuruecksetzen();
    Z7700 = {};
    Ramdisk = {};
    for (const char* n : {"Z7700_COM1", "Z7700_COM2", "Z7700_COM3", "Z7700_COM4"}) ::unsetenv(n);
  }
};

// The link on COM2, pointed at the fake through Z7700_COM2, with the link
// up (offline 0).
class MitFake : public LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    fake.modelle_setzen({test::modellbild("ALPHA"), test::modellbild("Bravo 2", 300), test::modellbild("C", 50)});
    ::setenv("Z7700_COM2", fake.geraet().c_str(), 1);
    com = com_port_oeffnen(2);
    ASSERT_EQ(com, 0x2F8);
    offline = 0;
    anzeige.installieren();
  }
  // The bytes the fake received since the last call.
  std::vector<uint8_t> neu_empfangen() {
    fake.ruhig_abwarten();
    auto alle = fake.empfangen();
    std::vector<uint8_t> neu(alle.begin() + static_cast<long>(gelesen), alle.end());
    gelesen = alle.size();
    return neu;
  }
  test::FakeZ7700 fake;
  AnzeigeProtokoll anzeige;
  size_t gelesen = 0;
};

inline std::vector<uint8_t> bytes_von(const void* p, size_t n) {
  auto b = static_cast<const uint8_t*>(p);
  return std::vector<uint8_t>(b, b + n);
}
