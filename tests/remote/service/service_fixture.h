// Set-up of the service tests: a headless screen with remote's screens
// registered, a test clock, a keyboard that plays a script, and the fake
// transmitter on COM2 with the link up, in a fresh working directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen_test_support.h"
#include "platform/textscreen.h"
#include "remote/link/link.h"
#include "remote/link/link_anzeige.h"
#include "remote/link/verbindung.h"
#include "remote/remote_par.h"
#include "remote/screens/dialogs.h"
#include "remote/screens/parameter.h"
#include "remote/screens/screens.h"
#include "remote/service/service.h"
#include "shared/common.h"
#include "shared/records.h"
#include "support/temp_dir.h"
#include "tests/support/fake_z7700.h"

namespace servicetest {

// Thrown when a procedure keeps polling after the script has ended.
struct SkriptZuEnde {};

// The user as a script of steps: each step may first change the world (the
// fake's live values), then its key is offered. A loop that polls the
// keyboard sees the key only after `abfragen` polls, so that it reads the
// new live values at least once; a wait for a key gets it at once.
class SkriptTastatur : public dos::Tastatur {
 public:
  struct Schritt {
    uint16_t taste;
    std::function<void()> aktion;
    int abfragen;
    std::function<bool()> bereit;  // polls see the key only while this holds
  };
  SkriptTastatur() { dos::tastatur_setzen(this); }
  ~SkriptTastatur() override { dos::tastatur_setzen(nullptr); }

  void tippen(std::initializer_list<uint16_t> k) {
    for (uint16_t t : k) skript.push_back({t, {}, 2, {}});
  }
  void dann(std::function<void()> a, uint16_t taste = 'x') { skript.push_back({taste, std::move(a), 2, {}}); }
  // A key that polls see only while `bereit` holds (a wait for a key gets
  // it at once).
  void bei(std::function<bool()> bereit, uint16_t taste) { skript.push_back({taste, {}, 1, std::move(bereit)}); }

  bool taste_da() override {
    if (wartend_) return true;
    if (skript.empty()) {
      leerlauf();
      return false;
    }
    if (skript.front().bereit && !skript.front().bereit()) {
      leerlauf();
      return false;
    }
    aktion_ausfuehren();
    if (++polls_ < skript.front().abfragen) return false;
    nehmen();
    return true;
  }
  uint16_t taste_ansehen() override { return taste_da() ? *wartend_ : 0; }
  void leeren() override { wartend_.reset(); }
  uint16_t taste_holen() override {
    if (!wartend_) {
      if (skript.empty()) {
        leerlauf();
        return dos::TASTE_ESC;
      }
      aktion_ausfuehren();
      nehmen();
    }
    uint16_t t = *wartend_;
    wartend_.reset();
    return t;
  }
  uint8_t shift_status() override { return 0; }

  std::deque<Schritt> skript;

 private:
  void aktion_ausfuehren() {
    if (skript.front().aktion) {
      auto a = std::move(skript.front().aktion);
      skript.front().aktion = nullptr;
      a();
    }
  }
  void nehmen() {
    wartend_ = skript.front().taste;
    skript.pop_front();
    polls_ = 0;
  }
  void leerlauf() {
    if (++leer_ > 200000) throw SkriptZuEnde{};
  }
  std::optional<uint16_t> wartend_;
  int polls_ = 0;
  int leer_ = 0;
};

// A test clock that moves on by 10 ms each time it is read, so that the
// connect loop's one-second probe comes after a hundred passes.
struct LaufendeUhr : dos::TestUhr {
  uint32_t ms_seit_mitternacht() override {
    weiter(10);
    return ms;
  }
};

class Service : public ::testing::Test {
 protected:
  void SetUp() override {
    dos::uhr_setzen(&uhr);
    dos::textausgabe_setzen(&ausgabe);
    link_zuruecksetzen();
    verbindung_zuruecksetzen();
    link_anzeige_setzen({});
    konfiguration_zuruecksetzen();
    bildschirme_zuruecksetzen(true);
    Bildschirm_anschluss.version = [] { return static_cast<int>(static_cast<uint8_t>(Version)); };
    std::memset(mtext, 0, sizeof mtext);
    maske(0, MASKE_START);
    parameterbilder_anmelden();
    Z7700 = test::fake_parameter();
    Ramdisk = {};
    ::setenv("Z7700_COM2", fake.geraet().c_str(), 1);
    com = com_port_oeffnen(2);
    ASSERT_EQ(com, 0x2F8);
    offline = 0;
    Version = 20;
    Z7700_typ = 9;
    Iv = 100;
  }
  void TearDown() override {
    link_zuruecksetzen();
    verbindung_zuruecksetzen();
    bildschirme_zuruecksetzen(true);
    Bildschirm_anschluss = {};
    konfiguration_zuruecksetzen();
    dos::textausgabe_setzen(nullptr);
    dos::uhr_setzen(nullptr);
    ::unsetenv("Z7700_COM2");
  }
  std::vector<uint8_t> neu_empfangen() {
    fake.ruhig_abwarten();
    auto alle = fake.empfangen();
    std::vector<uint8_t> neu(alle.begin() + static_cast<long>(gelesen_), alle.end());
    gelesen_ = alle.size();
    return neu;
  }
  // Sets the fake's live values through `f`.
  std::function<void()> geber(std::function<void(test::Geberwerte&)> f) {
    return [this, f] {
      f(werte);
      fake.geberwerte_setzen(werte);
    };
  }
  static std::string box_text() {
    return std::string(mtext[0]) + "|" + std::string(mtext[1]) + "|" + std::string(mtext[2]);
  }

  TempDir dir;
  LaufendeUhr uhr;
  dos::KopfloseAusgabe ausgabe;
  SkriptTastatur tasten;
  test::FakeZ7700 fake;
  test::Geberwerte werte;
  size_t gelesen_ = 0;
};

}  // namespace servicetest
