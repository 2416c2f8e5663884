// Test equipment for screens: a keyboard that plays a script of keys the way
// a user types them (only when the program waits for a key), with markers at
// which the screen is photographed, and snapshots of the 80 x 25 cells.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/textscreen.h"

namespace screentest {

// A key code no keyboard gives: take a snapshot here, then go on.
constexpr uint16_t FOTO = 0xFFFF;

// The screen as 25 UTF-8 lines, then 25 lines of attributes with one letter
// per cell and the legend of the letters.
inline std::string schnappschuss() {
  const auto& b = dos::textbildschirm();
  std::ostringstream s;
  s << b.text() << "\n";
  std::map<uint8_t, char> legende;
  std::string zeilen;
  for (int z = 0; z < dos::BILD_ZEILEN; ++z) {
    for (int c = 0; c < dos::BILD_SPALTEN; ++c) {
      uint8_t a = b.zelle(z, c).attribut;
      auto it = legende.find(a);
      if (it == legende.end()) it = legende.emplace(a, static_cast<char>('a' + legende.size())).first;
      zeilen += it->second;
    }
    zeilen += '\n';
  }
  s << "legend:";
  for (auto [a, c] : legende) {
    char p[8];
    std::snprintf(p, sizeof p, " %c=%02X", c, a);
    s << p;
  }
  s << "\n" << zeilen;
  return s.str();
}

// Keys typed one at a time as the program asks for them: nothing counts as
// waiting in advance (so discarding waiting keys loses nothing), and when the
// script is used up Esc is typed, so nothing can wait for ever.
class SkriptTastatur : public dos::Tastatur {
 public:
  std::deque<uint16_t> tasten;
  std::vector<std::string> fotos;
  uint8_t shift = 0;
  // true: the keys count as typed ahead (taste_da, look-ahead, discard).
  bool vorab = false;

  SkriptTastatur() { dos::tastatur_setzen(this); }
  ~SkriptTastatur() override { dos::tastatur_setzen(nullptr); }

  void tippen(std::initializer_list<uint16_t> k) { tasten.insert(tasten.end(), k); }
  void text(const std::string& t) {
    for (char c : t) tasten.push_back(static_cast<uint8_t>(c));
  }

  bool taste_da() override {
    fotografieren();
    return vorab && !tasten.empty();
  }
  uint16_t taste_ansehen() override {
    fotografieren();
    return vorab && !tasten.empty() ? tasten.front() : 0;
  }
  void leeren() override {
    if (vorab) tasten.clear();
  }
  uint16_t taste_holen() override {
    fotografieren();
    if (tasten.empty()) return dos::TASTE_ESC;
    uint16_t t = tasten.front();
    tasten.pop_front();
    return t;
  }
  uint8_t shift_status() override { return shift; }

 private:
  void fotografieren() {
    while (!tasten.empty() && tasten.front() == FOTO) {
      tasten.pop_front();
      fotos.push_back(schnappschuss());
    }
  }
};

// Compares a snapshot with the stored one in `verzeichnis`/`name`.txt. With
// Z_GOLDEN_UPDATE=1 in the environment the stored one is written instead.
inline void vorlage_vergleichen(const std::string& verzeichnis, const std::string& name, const std::string& ist) {
  std::string pfad = verzeichnis + "/" + name + ".txt";
  if (const char* u = std::getenv("Z_GOLDEN_UPDATE"); u && std::string(u) == "1") {
    std::ofstream(pfad, std::ios::binary) << ist;
    return;
  }
  std::ifstream in(pfad, std::ios::binary);
  ASSERT_TRUE(in) << "no snapshot " << pfad << " (run with Z_GOLDEN_UPDATE=1 to write it)";
  std::stringstream soll;
  soll << in.rdbuf();
  if (soll.str() == ist) return;
  std::string ist_pfad = testing::TempDir() + name + ".actual.txt";
  std::ofstream(ist_pfad, std::ios::binary) << ist;
  // Name the first line that differs.
  std::istringstream a(soll.str()), b(ist);
  std::string za, zb;
  int zeile = 1;
  while (std::getline(a, za) && std::getline(b, zb) && za == zb) ++zeile;
  ADD_FAILURE() << "snapshot " << name << " differs from line " << zeile << ":\n  stored: " << za << "\n  actual: " << zb
                << "\n(whole snapshot in " << ist_pfad << ")";
}

}  // namespace screentest
