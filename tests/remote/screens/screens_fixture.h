// Set-up of the screen tests: a headless display, the test clock, a scripted
// keyboard, the screen manager started fresh, and the F10 hook counted.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/clock.h"
#include "platform/screen_test_support.h"
#include "platform/textscreen.h"
#include "remote/screens/dialogs.h"
#include "remote/screens/screens.h"

class Bildschirme : public ::testing::Test {
 protected:
  void SetUp() override {
    dos::uhr_setzen(&uhr);
    dos::textausgabe_setzen(&ausgabe);
    bildschirme_zuruecksetzen(true);
    Bildschirm_anschluss.f10 = [this] { ++f10; };
    Bildschirm_anschluss.version = [] { return 20; };
    std::memset(mtext, 0, sizeof mtext);
    maske(0, MASKE_START);
  }
  void TearDown() override {
    bildschirme_zuruecksetzen(true);
    Bildschirm_anschluss = {};
    dos::textausgabe_setzen(nullptr);
    dos::uhr_setzen(nullptr);
  }

  static void zeilen(const char* a, const char* b = "", const char* c = "") {
    std::snprintf(mtext[0], sizeof mtext[0], "%s", a);
    std::snprintf(mtext[1], sizeof mtext[1], "%s", b);
    std::snprintf(mtext[2], sizeof mtext[2], "%s", c);
  }
  static dos::Zelle zelle(int z, int s) { return dos::textbildschirm().zelle(z, s); }
  // Cells von .. von + n - 1 of row z as UTF-8.
  static std::string zeile(int z, int von = 0, int n = dos::BILD_SPALTEN) {
    return dos::cp437_zu_utf8(dos::textbildschirm().zeile_cp437(z).substr(static_cast<size_t>(von), static_cast<size_t>(n)));
  }
  static void vergleichen(const std::string& name, const std::string& ist) {
    screentest::vorlage_vergleichen(Z_GOLDEN_DIR, name, ist);
  }

  screentest::SkriptTastatur tasten;
  dos::TestUhr uhr;
  dos::KopfloseAusgabe ausgabe;
  int f10 = 0;
};
