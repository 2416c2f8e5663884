// Set-up of the tests of remote as a whole: a headless screen, a clock that
// moves on as it is read, a keyboard that plays a script, and the fake
// transmitter on COM2, all in a fresh working directory with remote.par and
// modelle/.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen_test_support.h"
#include "platform/serial.h"
#include "platform/textscreen.h"
#include "remote/ablauf.h"
#include "remote/link/link.h"
#include "remote/link/link_anzeige.h"
#include "remote/link/verbindung.h"
#include "remote/screens/dialogs.h"
#include "remote/screens/screens.h"
#include "shared/common.h"
#include "shared/records.h"
#include "support/temp_dir.h"
#include "tests/support/fake_z7700.h"

namespace programmtest {

// Thrown when the program keeps asking after the script has ended (or runs
// far too long): a session that would never end fails instead of hanging.
struct SkriptZuEnde {};

// The user, as a script: keys typed one at a time when the program waits for
// one; Alt held for one look at the shift state; keys typed ahead (seen as
// waiting by the idle loop); and actions of the test at a point of the
// session. When the script is used up a key wait gets Esc.
class ProgrammTastatur : public dos::Tastatur {
 public:
  struct Schritt {
    enum Art { TASTE, ALT, VORAB, AKTION } art;
    uint16_t taste = 0;
    std::function<void()> aktion;
  };

  ProgrammTastatur() : beginn_(std::chrono::steady_clock::now()) { dos::tastatur_setzen(this); }
  ~ProgrammTastatur() override { dos::tastatur_setzen(nullptr); }

  void tippen(std::initializer_list<uint16_t> k) {
    for (uint16_t t : k) skript.push_back({Schritt::TASTE, t, {}});
  }
  void text(const std::string& t) {
    for (char c : t) skript.push_back({Schritt::TASTE, static_cast<uint16_t>(static_cast<uint8_t>(c)), {}});
  }
  void alt() { skript.push_back({Schritt::ALT, 0, {}}); }
  void vorab(uint16_t t) { skript.push_back({Schritt::VORAB, t, {}}); }
  void dann(std::function<void()> a) { skript.push_back({Schritt::AKTION, 0, std::move(a)}); }

  bool taste_da() override {
    schritte();
    return !wartend_.empty();
  }
  uint16_t taste_ansehen() override {
    schritte();
    return wartend_.empty() ? 0 : wartend_.front();
  }
  void leeren() override {
    schritte();
    wartend_.clear();
  }
  uint16_t taste_holen() override {
    schritte();
    if (!wartend_.empty()) {
      uint16_t t = wartend_.front();
      wartend_.pop_front();
      return t;
    }
    if (skript.empty()) {
      leerlauf();
      return dos::TASTE_ESC;
    }
    Schritt s = skript.front();
    skript.pop_front();
    if (s.art != Schritt::TASTE) {
      fehler.push_back("the program waited for a key where the script holds Alt or a typed-ahead key");
      return dos::TASTE_ESC;
    }
    return s.taste;
  }
  uint8_t shift_status() override {
    schritte();
    if (!skript.empty() && (skript.front().art == Schritt::ALT || skript.front().art == Schritt::VORAB) &&
        (!alt_bereit || alt_bereit())) {
      Schritt s = skript.front();
      skript.pop_front();
      if (s.art == Schritt::ALT) return dos::SHIFT_ALT;
      wartend_.push_back(s.taste);
      return 0;
    }
    if (skript.empty()) leerlauf();
    zeit_pruefen();
    return 0;
  }

  std::deque<Schritt> skript;
  // When the Alt and typed-ahead steps may be taken (empty: at once).
  std::function<bool()> alt_bereit;
  std::vector<std::string> fehler;

 private:
  void schritte() {
    while (!skript.empty() && skript.front().art == Schritt::AKTION) {
      auto a = std::move(skript.front().aktion);
      skript.pop_front();
      a();
    }
  }
  void leerlauf() {
    if (++leer_ > 5000) throw SkriptZuEnde{};
  }
  void zeit_pruefen() {
    if (std::chrono::steady_clock::now() - beginn_ > std::chrono::seconds(20)) throw SkriptZuEnde{};
  }
  std::deque<uint16_t> wartend_;
  int leer_ = 0;
  std::chrono::steady_clock::time_point beginn_;
};

// A test clock that moves on by 100 ms each time it is read, so that the
// one-second probes come after a few passes; `bei_lesen` runs at each read.
struct LaufendeUhr : dos::TestUhr {
  std::function<void()> bei_lesen;
  uint32_t ms_seit_mitternacht() override {
    weiter(100);
    if (bei_lesen) bei_lesen();
    return ms;
  }
};

// The long form of remote.par with these values, CR LF, as remote writes it.
struct ParWerte {
  int version = 20, land = 0;
  long seriennummer = 0;
  int typ = 0, ref = 0;
  long hoechste = 0;
  int sw1 = 0, sw2 = 0, sw3 = 0, sw4 = 0, swa = 0, iv = 0, file = 0, com = 0;
};
inline std::string par_text(const ParWerte& w, const char* ende = "\r\n") {
  char t[2048];
  std::snprintf(t, sizeof t,
                "%9d     Version%s%9d     Land%s%9ld     Seriennummer%s%9d     Z7700 Typ%s%9d     referenz Spannung%s"
                "%9ld     hoechste Seriennummer%s              Schwellwert = Volt * 1024 / 5%s"
                "%9d     Scannerschwelle 1%s%9d     Scannerschwelle 2%s%9d     Scannerschwelle 3%s"
                "%9d     Scannerschwelle 4%s%9d     Scannerschwelle Einschaltscan%s"
                "%9d     Intervall f\201r Autoabgleich   %s%9d     1 = FILE    2 = DRUCKER   %s%9d     COM-Port%s",
                w.version, ende, w.land, ende, w.seriennummer, ende, w.typ, ende, w.ref, ende, w.hoechste, ende, ende,
                w.sw1, ende, w.sw2, ende, w.sw3, ende, w.sw4, ende, w.swa, ende, w.iv, ende, w.file, ende, w.com, ende);
  return t;
}

// An index file of the store with these names in entries 0, 1, ...
inline std::vector<uint8_t> index_mit(const std::vector<std::string>& namen) {
  std::vector<uint8_t> b(MODELL_HEADER_ANZAHL * sizeof(modell_header_typ), 0);
  for (int i = 0; i < MODELL_HEADER_ANZAHL; ++i) {
    modell_header_typ e{};
    std::memset(e.name, ' ', 15);
    if (static_cast<size_t>(i) < namen.size()) {
      e.nummer = static_cast<int16_t>(i);
      std::memcpy(e.name, namen[static_cast<size_t>(i)].data(), std::min<size_t>(15, namen[static_cast<size_t>(i)].size()));
      e.basistyp = 14;
    }
    std::memcpy(&b[static_cast<size_t>(i) * sizeof e], &e, sizeof e);
  }
  return b;
}

inline std::vector<uint8_t> bytes_von(const void* p, size_t n) {
  auto b = static_cast<const uint8_t*>(p);
  return std::vector<uint8_t>(b, b + n);
}

// A whole session of remote against the fake transmitter.
class Sitzung : public ::testing::Test {
 protected:
  void SetUp() override {
    dos::uhr_setzen(&uhr);
    dos::textausgabe_setzen(&ausgabe);
    ::setenv("Z7700_COM2", fake.geraet().c_str(), 1);
    verzeichnis.verzeichnis("modelle");
    verzeichnis.verzeichnis("REP");
    par.com = 2;
    fake.modelle_setzen({test::modellbild("ALPHA"), test::modellbild("Bravo 2", 300)});
    // Alt only once the link is up, so that the connect loop does not take
    // it for an offline run.
    tasten.alt_bereit = [this] {
      if (offline == 0) verbunden_ = true;
      return verbunden_;
    };
  }
  void TearDown() override {
    EXPECT_TRUE(tasten.fehler.empty()) << tasten.fehler.front();
    link_zuruecksetzen();
    verbindung_zuruecksetzen();
    link_anzeige_setzen({});
    dos::textausgabe_setzen(nullptr);
    dos::uhr_setzen(nullptr);
    ::unsetenv("Z7700_COM2");
  }

  // Runs remote with these arguments after argv[0]; -1 when the script ran
  // out while the program still asked.
  int starten(std::vector<std::string> argumente = {}) {
    if (par_anlegen && !verzeichnis.gibt_es("remote.par")) verzeichnis.schreiben("remote.par", par_text(par));
    std::vector<std::string> a = {"remote.ovl"};
    a.insert(a.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    try {
      return remote_ausfuehren(static_cast<int>(a.size()), argv.data());
    } catch (const SkriptZuEnde&) {
      ADD_FAILURE() << "the session did not end with its script";
      return -1;
    }
  }
  // Offline run: Alt in the connect loop.
  void offline_starten() { tasten.alt_bereit = {}; }

  // The command bytes and status-line pairs the fake took, after it is idle.
  std::vector<std::pair<std::string, std::string>> anzeigen() {
    fake.ruhig_abwarten();
    return fake.display();
  }
  static std::pair<std::string, std::string> paar(const char* a, const char* b) { return {a, b}; }
  // Whether the pair (a, b) was shown.
  bool gezeigt(const char* a, const char* b) {
    for (auto& p : anzeigen())
      if (p.first == a && p.second == b) return true;
    return false;
  }
  // The text rows of the message box (screen 99) while it is open.
  static std::string box_text() {
    return std::string(mtext[0]) + "|" + std::string(mtext[1]) + "|" + std::string(mtext[2]);
  }

  TempDir verzeichnis;
  test::FakeZ7700 fake;
  LaufendeUhr uhr;
  dos::KopfloseAusgabe ausgabe;
  ProgrammTastatur tasten;
  ParWerte par;
  bool par_anlegen = true;  // starten() writes remote.par from `par` when there is none
  bool verbunden_ = false;
};

}  // namespace programmtest
