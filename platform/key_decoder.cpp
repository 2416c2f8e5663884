#include "platform/key_decoder.h"

#include <cstdlib>

#include "platform/keyboard.h"
#include "platform/textscreen.h"

namespace dos {
namespace {

// Scan codes of the US keyboard for the printable ASCII characters 0x20..0x7E.
constexpr uint8_t SCAN[95] = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28,  //  !"#$%&'
    0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // ()*+,-./
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // 01234567
    0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 89:;<=>?
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // @ABCDEFG
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // HIJKLMNO
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // PQRSTUVW
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // XYZ[\]^_
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // `abcdefg
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // hijklmno
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // pqrstuvw
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,        // xyz{|}~
};

uint16_t f_taste(int n) {  // F1..F10, F11, F12
  if (n >= 1 && n <= 10) return static_cast<uint16_t>((0x3A + n) << 8);
  if (n == 11) return 0x8500;
  return 0x8600;
}

// Numbers of a CSI sequence's parameters ("15;2" -> 15, 2); missing ones are 1.
std::vector<int> parameter(std::string_view p) {
  std::vector<int> werte;
  size_t i = 0;
  while (i <= p.size()) {
    size_t ende = p.find(';', i);
    if (ende == std::string_view::npos) ende = p.size();
    std::string_view teil = p.substr(i, ende - i);
    werte.push_back(teil.empty() ? 1 : std::atoi(std::string(teil).c_str()));
    i = ende + 1;
  }
  return werte;
}

}  // namespace

uint16_t zeichen_taste(uint8_t c) {
  if (c == '+') return TASTE_KP_PLUS;
  if (c == '-') return TASTE_KP_MINUS;
  if (c >= 0x20 && c < 0x7F) return static_cast<uint16_t>((SCAN[c - 0x20] << 8) | c);
  return c;
}

void Tastendecoder::einfach(uint8_t b) {
  switch (b) {
    case 0x0D:
    case 0x0A:
      taste(TASTE_ENTER);
      return;
    case 0x09:
      taste(TASTE_TAB);
      return;
    case 0x08:
    case 0x7F:
      taste(TASTE_BACKSPACE);
      return;
    case 0x00:
      taste(0x0300);  // Ctrl-@ (Ctrl-Space on most terminals)
      return;
    default:
      break;
  }
  if (b >= 1 && b <= 26) {  // Ctrl-A .. Ctrl-Z: the letter's scan code, the control character
    taste(static_cast<uint16_t>((SCAN['a' - 0x20 + (b - 1)] << 8) | b));
    return;
  }
  if (b < 0x20) {
    taste(b);
    return;
  }
  taste(zeichen_taste(b));
}

void Tastendecoder::byte(uint8_t b, uint32_t ms) {
  zeit(ms);
  switch (zustand_) {
    case NICHTS:
      if (b == 0x1B) {
        zustand_ = ESC;
        seit_ = zuletzt_ = ms;
      } else if (b >= 0xC2 && b <= 0xF4) {
        zustand_ = UTF8;
        puffer_.assign(1, static_cast<char>(b));
        utf8_laenge_ = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        seit_ = zuletzt_ = ms;
      } else if (b >= 0x80) {
        // Not UTF-8: a terminal set to a single-byte code; take it as Latin-1.
        int p = unicode_zu_cp437(b);
        if (p >= 0) taste(static_cast<uint16_t>(p));
      } else {
        einfach(b);
      }
      return;
    case ESC:
      zustand_ = NICHTS;
      if ((b == '[' || b == 'O') && ms - seit_ <= SEQUENZ_MS) {
        zustand_ = SEQUENZ;
        puffer_.assign(1, static_cast<char>(b));
        zuletzt_ = ms;
      } else if (b == 0x1B) {
        // Esc Esc: Esc at once. The second Esc may still begin a sequence
        // (a cursor key pressed right after Esc).
        taste(TASTE_ESC);
        zustand_ = ESC_ESC;
        seit_ = zuletzt_ = ms;
      } else if (b >= '0' && b <= '9') {
        taste(f_taste(b == '0' ? 10 : b - '0'));
      } else if (b >= 0x20) {
        alt();  // an Alt chord; the key itself is dropped
      } else {
        // Esc and then Enter, Tab or another control key: both as they are.
        taste(TASTE_ESC);
        einfach(b);
      }
      return;
    case ESC_ESC:
      // Only what the terminal sends together with the second Esc belongs
      // to it (zeit() has ended this state when nothing came).
      zustand_ = NICHTS;
      if (b == '[' || b == 'O') {
        zustand_ = SEQUENZ;
        puffer_.assign(1, static_cast<char>(b));
        zuletzt_ = ms;
      } else if (b >= '0' && b <= '9') {
        taste(f_taste(b == '0' ? 10 : b - '0'));
      } else if (b >= 0x20 && b != 0x1B) {
        alt();
      } else {
        byte(b, ms);
      }
      return;
    case SEQUENZ: {
      if (b < 0x20 || b >= 0x80) {  // not part of a sequence: drop what came, take the byte afresh
        zustand_ = NICHTS;
        byte(b, ms);
        return;
      }
      zuletzt_ = ms;
      if (puffer_.size() > 16) {  // no sequence is that long: drop it up to its end
        if (b >= 0x40 && b <= 0x7E) zustand_ = NICHTS;
        return;
      }
      puffer_ += static_cast<char>(b);
      bool fertig;
      if (puffer_[0] == 'O') {
        fertig = true;  // SS3 and one final byte
      } else if (puffer_ == "[[") {
        fertig = false;  // the Linux console's F1..F5: Esc [ [ A..E
      } else if (puffer_.size() == 3 && puffer_[1] == '[') {
        fertig = true;
      } else {
        fertig = b >= 0x40 && b <= 0x7E;
      }
      if (fertig) {
        zustand_ = NICHTS;
        sequenz_fertig();
      }
      return;
    }
    case UTF8:
      if ((b & 0xC0) != 0x80) {  // broken sequence: drop it, take the byte afresh
        zustand_ = NICHTS;
        byte(b, ms);
        return;
      }
      puffer_ += static_cast<char>(b);
      zuletzt_ = ms;
      if (puffer_.size() == utf8_laenge_) {
        zustand_ = NICHTS;
        std::string cp = utf8_zu_cp437(puffer_);
        auto z = static_cast<uint8_t>(cp[0]);
        if (cp.size() == 1 && z != '?') taste(z >= 0x20 && z < 0x7F ? zeichen_taste(z) : z);
      }
      return;
  }
}

void Tastendecoder::sequenz_fertig() {
  const std::string& s = puffer_;
  char ende = s.back();
  if (s[0] == 'O') {
    switch (ende) {
      case 'A': taste(TASTE_HOCH); return;
      case 'B': taste(TASTE_RUNTER); return;
      case 'C': taste(TASTE_RECHTS); return;
      case 'D': taste(TASTE_LINKS); return;
      case 'H': taste(TASTE_HOME); return;
      case 'F': taste(TASTE_END); return;
      case 'P': taste(TASTE_F1); return;
      case 'Q': taste(TASTE_F2); return;
      case 'R': taste(TASTE_F3); return;
      case 'S': taste(TASTE_F4); return;
      case 'M': taste(TASTE_ENTER); return;
      case 'k': taste(TASTE_KP_PLUS); return;
      case 'm': taste(TASTE_KP_MINUS); return;
      case 'j': taste(0x372A); return;  // keypad *
      case 'o': taste(0x352F); return;  // keypad /
      case 'n': taste(0x342E); return;  // keypad .
      case 'l': taste(0x332C); return;  // keypad ,
      default:
        if (ende >= 'p' && ende <= 'y') taste(zeichen_taste(static_cast<uint8_t>('0' + (ende - 'p'))));
        return;
    }
  }
  // CSI: "[" parameters final.
  if (s.size() == 3 && s[1] == '[') {  // Linux console F1..F5
    if (ende >= 'A' && ende <= 'E') taste(f_taste(ende - 'A' + 1));
    return;
  }
  std::vector<int> p = parameter(std::string_view(s).substr(1, s.size() - 2));
  int mod = p.size() >= 2 ? p[1] - 1 : 0;  // bit 0 Shift, bit 1 Alt, bit 2 Ctrl
  bool shift = mod & 1, ctrl = mod & 4;
  if (mod & 2) {
    alt();  // Alt with a cursor or function key: Alt held
    return;
  }
  auto f = [&](int n) {
    if (n == 12) {
      alt();  // F12 is the terminal's Alt key
      return;
    }
    uint16_t code = f_taste(n);
    if (n <= 10 && shift) code = static_cast<uint16_t>((0x53 + n) << 8);
    if (n <= 10 && ctrl) code = static_cast<uint16_t>((0x5D + n) << 8);
    taste(code);
  };
  switch (ende) {
    case 'A': taste(TASTE_HOCH); return;
    case 'B': taste(TASTE_RUNTER); return;
    case 'C': taste(ctrl ? 0x7400 : TASTE_RECHTS); return;
    case 'D': taste(ctrl ? 0x7300 : TASTE_LINKS); return;
    case 'H': taste(ctrl ? 0x7700 : TASTE_HOME); return;
    case 'F': taste(ctrl ? 0x7500 : TASTE_END); return;
    case 'Z': taste(TASTE_SHIFT_TAB); return;
    case 'P': f(1); return;
    case 'Q': f(2); return;
    case 'R': f(3); return;
    case 'S': f(4); return;
    case '~':
      switch (p[0]) {
        case 1: case 7: taste(ctrl ? 0x7700 : TASTE_HOME); return;
        case 2: taste(TASTE_INS); return;
        case 3: taste(TASTE_DEL); return;
        case 4: case 8: taste(ctrl ? 0x7500 : TASTE_END); return;
        case 5: taste(ctrl ? 0x8400 : TASTE_PGUP); return;
        case 6: taste(ctrl ? 0x7600 : TASTE_PGDN); return;
        case 11: case 12: case 13: case 14: case 15: f(p[0] - 10); return;
        case 17: case 18: case 19: case 20: case 21: f(p[0] - 11); return;
        case 23: f(11); return;
        case 24: f(12); return;
        default: return;
      }
    default:
      return;  // a sequence we do not know: dropped
  }
}

void Tastendecoder::zeit(uint32_t ms) {
  switch (zustand_) {
    case NICHTS:
      return;
    case ESC:
      if (ms - seit_ >= ESC_MS) {
        zustand_ = NICHTS;
        taste(TASTE_ESC);
      }
      return;
    case ESC_ESC:
      if (ms - seit_ > SEQUENZ_MS) zustand_ = NICHTS;
      return;
    case SEQUENZ:
      if (ms - zuletzt_ > SEQUENZ_MS) {
        zustand_ = NICHTS;
        // Esc '[' or Esc 'O' typed by hand: an Alt chord. Cut sequences are dropped.
        if (puffer_.size() == 1) alt();
      }
      return;
    case UTF8:
      if (ms - zuletzt_ > SEQUENZ_MS) zustand_ = NICHTS;
      return;
  }
}

std::optional<uint32_t> Tastendecoder::frist() const {
  switch (zustand_) {
    case NICHTS: return std::nullopt;
    case ESC: return seit_ + ESC_MS;
    case ESC_ESC: return seit_ + SEQUENZ_MS + 1;
    case SEQUENZ:
    case UTF8: return zuletzt_ + SEQUENZ_MS + 1;
  }
  return std::nullopt;
}

void Tastendecoder::zuruecksetzen() {
  zustand_ = NICHTS;
  puffer_.clear();
}

std::vector<Tastenereignis> tasten_dekodieren(std::string_view bytes) {
  Tastendecoder d;
  for (char c : bytes) d.byte(static_cast<uint8_t>(c), 1000);
  d.zeit(1000 + Tastendecoder::ESC_MS + Tastendecoder::SEQUENZ_MS + 1);
  return {d.ereignisse.begin(), d.ereignisse.end()};
}

const char* tastenbelegung_hinweis() {
  return "Alt: F12, Alt+key or Esc+letter   F1..F10: Esc 1..Esc 0   Esc Esc: Esc at once";
}

}  // namespace dos
