// The Model menu on a store in a temporary directory, with its screens: a
// headless display, the test clock and keys typed as the program asks for
// them; and the same with the fake transmitter over a pseudo-terminal.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "platform/screen_test_support.h"
#include "platform/textscreen.h"
#include "remote/screens/dialogs.h"
#include "remote/screens/screens.h"
#include "remote/screens/parameter.h"
#include "remote/store/modell_menue.h"
#include "remote/store/modellpuffer.h"
#include "remote/transfer/modell_transfer.h"
#include "tests/remote/link/link_fixture.h"
#include "tests/remote/store/store_fixture.h"

namespace menuetest {

using Bytes = std::vector<uint8_t>;
using screentest::FOTO;
constexpr uint16_t LEER = dos::TASTE_LEER;
constexpr uint16_t RUNTER = dos::TASTE_RUNTER;
constexpr uint16_t ENTER = dos::TASTE_ENTER;
constexpr uint16_t ESC = dos::TASTE_ESC;
constexpr uint16_t ENDE = dos::TASTE_END;

inline std::string text(const Bytes& b) { return {b.begin(), b.end()}; }

// A store with its screens.
class Menue : public Speicher {
 protected:
  void SetUp() override {
    Speicher::SetUp();
    link_zuruecksetzen();
    verbindung_zuruecksetzen();
    dos::uhr_setzen(&uhr);
    dos::textausgabe_setzen(&ausgabe);
    dos::tastatur_setzen(&tasten);
    bildschirme_zuruecksetzen(true);
    Bildschirm_anschluss.version = [] { return 20; };
    maske(0, MASKE_START);
    anzeige.installieren();
    File = 1;
    Version = 20;
    modellheader_laden();
  }
  void TearDown() override {
    bildschirme_zuruecksetzen(true);
    Bildschirm_anschluss = {};
    link_anzeige_setzen({});
    link_zuruecksetzen();
    dos::seriell_setzen(nullptr);
    dos::textausgabe_setzen(nullptr);
    dos::tastatur_setzen(nullptr);
    dos::uhr_setzen(nullptr);
    Z7700 = {};
    Ramdisk = {};
    Speicher::TearDown();
  }

  // Models stored from images made here (name in bytes 2..16).
  void speichern(const std::vector<std::string>& namen) {
    uint8_t k = 0;
    for (const auto& n : namen) {
      auto b = modellbild(n, 3, 200, static_cast<uint8_t>(40 + k++));
      ASSERT_EQ(modell_ablegen(b, n.c_str(), -1).ergebnis, speicher_ergebnis::ok);
    }
  }
  // Row r of the screen, cells von .. von + n - 1.
  static std::string zeile(int r, int von = 0, int n = 80) {
    return dos::cp437_zu_utf8(dos::textbildschirm().zeile_cp437(r).substr(size_t(von), size_t(n)));
  }
  bool foto_zeigt(size_t i, const std::string& text) const {
    return i < tasten.fotos.size() && tasten.fotos[i].find(text) != std::string::npos;
  }

  dos::TestUhr uhr;
  dos::KopfloseAusgabe ausgabe;
  screentest::SkriptTastatur tasten;
  AnzeigeProtokoll anzeige;
};

// The same with the fake transmitter on COM2 and the link up.
class MenueMitSender : public Menue {
 protected:
  void SetUp() override {
    Menue::SetUp();
    sender = {bild_sender("Erstes", 400, 1), bild_sender("Zweites", 3000, 2), bild_sender("Drittes", 250, 3)};
    fake.modelle_setzen(sender);
    for (int i = 0; i < 3; ++i) fake.name_setzen(i, std::string(reinterpret_cast<char*>(&sender[size_t(i)][2]), 15));
    ::setenv("Z7700_COM2", fake.geraet().c_str(), 1);
    com = com_port_oeffnen(2);
    ASSERT_EQ(com, 0x2F8);
    offline = 0;
    ASSERT_EQ(z7700_lesen(), 0);
    ASSERT_EQ(ramdisk_lesen(), 504);
    link_anzeige().warten = [](int16_t) {};
  }
  void TearDown() override {
    ::unsetenv("Z7700_COM2");
    Menue::TearDown();
  }
  static Bytes bild_sender(const std::string& name, size_t n, uint8_t muster) {
    return modellbild(name, static_cast<uint8_t>(muster + 2), n, muster);
  }

 public:
  // The transmitter's image as stored under `name`.
  Bytes unter(Bytes b, const std::string& name) {
    std::string n = name;
    n.resize(15, ' ');
    std::memcpy(&b[2], n.data(), 15);
    return b;
  }

  test::FakeZ7700 fake;
  std::vector<Bytes> sender;
};

}  // namespace menuetest
