// Turns the bytes a terminal sends into BIOS key codes.
//
// Terminals send plain bytes for characters, UTF-8 for national letters and
// escape sequences for function and cursor keys. The decoder knows the
// sequences of xterm and its relatives, of the Linux console, rxvt, screen
// and tmux. A terminal cannot report the Alt key held on its own, and desktop
// terminals often keep F1 and F10 for themselves, so:
//
//   Esc then a digit      F1 .. F10 (Esc 1 = F1 ... Esc 9 = F9, Esc 0 = F10)
//   Alt with a key        "Alt held" (the key itself is dropped); so is Esc
//                         then a letter or another key typed within the Esc
//                         time, and F12
//   Esc alone             Esc, once the Esc time has passed; Esc Esc at once
//   '+' and '-'           the keypad's codes 0x4E2B and 0x4A2D, whichever
//                         '+' or '-' key was pressed
//   keypad Enter          Enter 0x1C0D
//
// "Alt held" is not a key: the keyboard keeps it in the shift state, where
// the next look at the Alt bit takes it.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

struct Tastenereignis {
  enum Art : uint8_t { TASTE, ALT };
  Art art = TASTE;
  uint16_t code = 0;  // the BIOS key code of a TASTE
  bool operator==(const Tastenereignis&) const = default;
};

class Tastendecoder {
 public:
  // Bytes of one sequence that the terminal sends arrive within this time.
  static constexpr uint32_t SEQUENZ_MS = 60;
  // After Esc alone, the time in which a digit makes a function key and
  // another key an Alt chord.
  static constexpr uint32_t ESC_MS = 400;

  // One byte received at time `ms` (milliseconds on any steady clock).
  void byte(uint8_t b, uint32_t ms);
  // No byte came until `ms`: decides a pending Esc or sequence when due.
  void zeit(uint32_t ms);
  // The time at which a pending Esc or sequence is decided when no further
  // byte comes; empty when nothing is pending.
  std::optional<uint32_t> frist() const;
  // Forgets a pending Esc or sequence.
  void zuruecksetzen();

  // Decoded events, oldest first.
  std::deque<Tastenereignis> ereignisse;

 private:
  enum Zustand : uint8_t { NICHTS, ESC, ESC_ESC, SEQUENZ, UTF8 };
  void sequenz_fertig();
  void taste(uint16_t code) { ereignisse.push_back({Tastenereignis::TASTE, code}); }
  void alt() { ereignisse.push_back({Tastenereignis::ALT, 0}); }
  void einfach(uint8_t b);

  Zustand zustand_ = NICHTS;
  std::string puffer_;  // the sequence after its Esc, or the UTF-8 bytes
  size_t utf8_laenge_ = 0;
  uint32_t seit_ = 0;    // when the pending state began
  uint32_t zuletzt_ = 0; // when its last byte came
};

// The BIOS key code of a character typed without Ctrl or Alt: the scan code of
// the key that gives it on a US keyboard, and the character ('+' and '-' get
// the keypad's scan codes, 0x4E and 0x4A).
uint16_t zeichen_taste(uint8_t zeichen);

// Decodes a whole byte string that arrived at once, then lets the pending time
// run out (for tests and tools).
std::vector<Tastenereignis> tasten_dekodieren(std::string_view bytes);

// A line that tells the user the key mapping of the terminal.
const char* tastenbelegung_hinweis();

}  // namespace dos
