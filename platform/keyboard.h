// The BIOS keyboard: key codes with the scan code in the high byte and the
// character in the low byte, key waiting and the shift state. The terminal or
// the simulator's window feeds it; tests install a scripted keyboard.
#pragma once

#include <cstdint>
#include <deque>

namespace dos {

// BIOS key codes the programs test.
constexpr uint16_t TASTE_ESC = 0x011B;
constexpr uint16_t TASTE_ENTER = 0x1C0D;
constexpr uint16_t TASTE_BACKSPACE = 0x0E08;
constexpr uint16_t TASTE_TAB = 0x0F09;
constexpr uint16_t TASTE_SHIFT_TAB = 0x0F00;
constexpr uint16_t TASTE_LEER = 0x3920;
constexpr uint16_t TASTE_F1 = 0x3B00;
constexpr uint16_t TASTE_F2 = 0x3C00;
constexpr uint16_t TASTE_F3 = 0x3D00;
constexpr uint16_t TASTE_F4 = 0x3E00;
constexpr uint16_t TASTE_F5 = 0x3F00;
constexpr uint16_t TASTE_F6 = 0x4000;
constexpr uint16_t TASTE_F7 = 0x4100;
constexpr uint16_t TASTE_F8 = 0x4200;
constexpr uint16_t TASTE_F9 = 0x4300;
constexpr uint16_t TASTE_F10 = 0x4400;
constexpr uint16_t TASTE_HOME = 0x4700;
constexpr uint16_t TASTE_HOCH = 0x4800;
constexpr uint16_t TASTE_PGUP = 0x4900;
constexpr uint16_t TASTE_LINKS = 0x4B00;
constexpr uint16_t TASTE_RECHTS = 0x4D00;
constexpr uint16_t TASTE_END = 0x4F00;
constexpr uint16_t TASTE_RUNTER = 0x5000;
constexpr uint16_t TASTE_PGDN = 0x5100;
constexpr uint16_t TASTE_INS = 0x5200;
constexpr uint16_t TASTE_DEL = 0x5300;
constexpr uint16_t TASTE_KP_PLUS = 0x4E2B;   // '+' on the keypad
constexpr uint16_t TASTE_KP_MINUS = 0x4A2D;  // '-' on the keypad

// Bits of the BIOS shift state.
constexpr uint8_t SHIFT_RECHTS = 0x01;
constexpr uint8_t SHIFT_LINKS = 0x02;
constexpr uint8_t SHIFT_CTRL = 0x04;
constexpr uint8_t SHIFT_ALT = 0x08;

class Tastatur {
 public:
  virtual ~Tastatur() = default;
  // True when a key is waiting (does not take it).
  virtual bool taste_da() = 0;
  // Takes the next key; waits for one when none is waiting.
  virtual uint16_t taste_holen() = 0;
  // The shift state (SHIFT_* bits).
  virtual uint8_t shift_status() = 0;
  // The next waiting key without taking it; 0 when none is waiting (and for
  // a keyboard that cannot look ahead).
  virtual uint16_t taste_ansehen() { return 0; }
  // Discards every waiting key.
  virtual void leeren() {
    while (taste_da()) taste_holen();
  }
};

// The keyboard in use. Until a front end installs one, a keyboard without
// keys: taste_holen gives Esc, so nothing waits forever.
Tastatur& tastatur();
void tastatur_setzen(Tastatur* t);

// A scripted keyboard for tests: keys are taken in order; when none is left
// taste_holen gives Esc, so a test can never hang on a missing key.
class TestTastatur : public Tastatur {
 public:
  std::deque<uint16_t> tasten;
  uint8_t shift = 0;
  // Shift states to report on successive shift_status calls before `shift`.
  std::deque<uint8_t> shift_folge;
  bool taste_da() override { return !tasten.empty(); }
  uint16_t taste_ansehen() override { return tasten.empty() ? 0 : tasten.front(); }
  void leeren() override { tasten.clear(); }
  uint16_t taste_holen() override {
    if (tasten.empty()) return TASTE_ESC;
    uint16_t t = tasten.front();
    tasten.pop_front();
    return t;
  }
  uint8_t shift_status() override {
    if (!shift_folge.empty()) {
      uint8_t s = shift_folge.front();
      shift_folge.pop_front();
      return s;
    }
    return shift;
  }
};

}  // namespace dos
