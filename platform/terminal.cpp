/*
 * Connects an ncurses screen to the program's text screen and keyboard interfaces. The output side
 * redraws only the cells that changed since its last pass; the input side passes bytes with their
 * arrival time to a key decoder and queues the resulting codes. Both exist from terminal_starten
 * to terminal_beenden, which install and remove them. They meet on a resize, which arrives through
 * the input and forces a full redraw.
 */
#include "platform/terminal.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <langinfo.h>
#include <linux/keyboard.h>
#include <linux/tiocl.h>
#include <ncursesw/curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/key_decoder.h"
#include "platform/keyboard.h"
#include "platform/textscreen.h"

namespace dos {
namespace {

// PC colour order (blue = 1, red = 4) to the terminal's (red = 1, blue = 4).
constexpr short PC_ZU_CURSES[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Plain ASCII for the glyphs of code page 437 on a terminal without UTF-8.
char ascii_ersatz(uint8_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<char>(c);
  // The ranges here overlap, so the order of the tests decides: 0xBA gives '|' here, while 0xBB
  // falls through to the '+' below.
  if (c == 0xB3 || c == 0xBA || (c >= 0xB4 && c <= 0xB9) || c == 0xCC) return '|';
  if (c == 0xC4 || c == 0xCD) return '-';
  if (c >= 0xB0 && c <= 0xB2) return '#';
  if (c >= 0xB3 && c <= 0xDA) return '+';
  if (c >= 0xDB && c <= 0xDF) return '#';
  if (c == 0xFB) return 'x';
  if (c == 0x18 || c == 0x1E) return '^';
  if (c == 0x19 || c == 0x1F) return 'v';
  if (c == 0x10 || c == 0x1A) return '>';
  if (c == 0x11 || c == 0x1B) return '<';
  // Letters with accents: the letter itself where it is plain to see.
  switch (c) {
    case 0x81: case 0x96: case 0x97: case 0xA3: return 'u';
    case 0x84: case 0x83: case 0x85: case 0x86: case 0xA0: return 'a';
    case 0x94: case 0x93: case 0x95: case 0xA2: return 'o';
    case 0x8E: case 0x8F: return 'A';
    case 0x99: return 'O';
    case 0x9A: return 'U';
    case 0xE1: return 's';
    case 0x82: case 0x88: case 0x89: case 0x8A: return 'e';
    default: return c == 0 || c == 0xFF ? ' ' : '?';
  }
}

uint32_t jetzt_ms() {
  using namespace std::chrono;
  // Cut to 32 bits, the value wraps after about 49.7 days, so compare two times by their signed
  // difference, as taste_holen does.
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

class CursesAusgabe : public Textausgabe {
 public:
  void einrichten() {
    // Depends on the LC_CTYPE locale having been set before; terminal_starten does that first.
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    farbig_ = has_colors();
    if (farbig_) {
      start_color();
      // 129 is 8 backgrounds times 16 foregrounds plus pair 0, which is left to the terminal's
      // defaults.
      sechzehn_ = COLORS >= 16 && COLOR_PAIRS >= 129;
      for (short bg = 0; bg < 8; ++bg)
        for (short fg = 0; fg < (sechzehn_ ? 16 : 8); ++fg) {
          // PC colour 12, bright red: 12 & 7 is 4, which maps to COLOR_RED (1), and 8 is added for
          // the bright half, giving 9.
          short f = static_cast<short>(PC_ZU_CURSES[fg & 7] + (fg >= 8 ? 8 : 0));
          init_pair(paar(bg, fg), f, PC_ZU_CURSES[bg]);
        }
    }
    gueltig_ = false;
  }

  void ausgeben(const Zellen& zellen, int cz, int cs, bool cursor_an) override {
    // After beenden the terminal may show other things, so the first output afterwards draws every
    // cell. The wrefresh below brings curses back from endwin.
    if (!aktiv_) {
      aktiv_ = true;
      gueltig_ = false;
    }
    int h = 0, w = 0;
    getmaxyx(stdscr, h, w);
    // A new size makes letzte_ useless, because it also holds cells that were cut off and never
    // drawn.
    if (h != hoehe_ || w != breite_) {
      hoehe_ = h;
      breite_ = w;
      gueltig_ = false;
      werase(stdscr);
    }
    for (int z = 0; z < std::min(h, BILD_ZEILEN); ++z)
      for (int s = 0; s < std::min(w, BILD_SPALTEN); ++s) {
        const Zelle& zelle = zellen[z * BILD_SPALTEN + s];
        if (gueltig_ && letzte_[z * BILD_SPALTEN + s] == zelle) continue;
        zeichnen(z, s, zelle);
      }
    letzte_ = zellen;
    gueltig_ = true;
    if (cursor_an && cz < h && cs < w) {
      curs_set(1);
      wmove(stdscr, cz, cs);
    } else {
      curs_set(0);
      // The hidden cursor is parked at the start of the last visible row: row 23 with 24 lines,
      // row 24 with 50.
      wmove(stdscr, std::min(h, BILD_ZEILEN) - 1, 0);
    }
    wrefresh(stdscr);
  }

  bool monochrom() const override { return !farbig_; }

  void beenden() override {
    aktiv_ = false;
    endwin();
  }

  // Needed when the terminal's contents may be lost although the cells did not change.
  void alles_neu() { gueltig_ = false; }

 private:
  // Pairs start at 1. Background 1 with foreground 2 is pair 11 with 8 foregrounds and pair 19
  // with 16; the highest is 1 + 7 * 16 + 15 = 128.
  short paar(int bg, int fg) const { return static_cast<short>(1 + bg * (sechzehn_ ? 16 : 8) + fg); }

  void zeichnen(int z, int s, const Zelle& zelle) {
    uint8_t a = zelle.attribut;
    // Bit 7 is kept out of the background because it means blinking: 0x9E is foreground 14 on
    // background 1, blinking.
    int fg = a & 0x0F, bg = (a >> 4) & 7;
    attr_t attrs = A_NORMAL;
    short p = 0;
    bool zeigen = true;
    if (farbig_) {
      if (sechzehn_) {
        p = paar(bg, fg);
      } else {
        // With 8 foregrounds, colour 12 becomes colour 4 in bold.
        p = paar(bg, fg & 7);
        if (fg & 8) attrs |= A_BOLD;
      }
    } else {
      // The monochrome adapter: light background is reverse, 1 underlines,
      // black on black hides.
      if (bg == 7) attrs |= A_REVERSE;
      if ((fg & 7) == 1 && bg == 0) attrs |= A_UNDERLINE;
      if (fg & 8) attrs |= A_BOLD;
      // Masking with 7 makes 0x08 hide like 0x00. The cell is still written, as a blank, so that
      // an older character disappears.
      if ((fg & 7) == 0 && bg == 0) zeigen = false;
    }
    if (a & 0x80) attrs |= A_BLINK;
    wchar_t w[2] = {L' ', 0};
    if (zeigen) {
      if (utf8_)
        w[0] = static_cast<wchar_t>(cp437_zu_unicode(zelle.zeichen));
      else
        w[0] = static_cast<wchar_t>(static_cast<unsigned char>(ascii_ersatz(zelle.zeichen)));
    }
    cchar_t cc;
    setcchar(&cc, w, attrs, p, nullptr);
    mvwadd_wch(stdscr, z, s, &cc);
  }

  bool utf8_ = true;
  bool farbig_ = false;
  bool sechzehn_ = false;
  // True while letzte_ matches what was drawn; false makes the next ausgeben draw all visible
  // cells.
  bool gueltig_ = false;
  bool aktiv_ = true;
  int hoehe_ = -1;
  int breite_ = -1;
  Zellen letzte_{};
};

class CursesTastatur : public Tastatur {
 public:
  void einrichten() {
    // The byte carries the request in and the answer out, so it must be set again before each
    // call. Success means that standard input is a Linux console.
    char arg = TIOCL_GETSHIFTSTATE;
    konsole_ = ::ioctl(STDIN_FILENO, TIOCLINUX, &arg) == 0;
  }

  bool taste_da() override {
    abholen(0);
    return !tasten_.empty();
  }

  uint16_t taste_ansehen() override {
    abholen(0);
    return tasten_.empty() ? 0 : tasten_.front();
  }

  // Blocks until a key code is queued. While the decoder has a deadline open, the wait ends there,
  // so that it can settle its input without a further byte.
  uint16_t taste_holen() override {
    while (tasten_.empty()) {
      std::optional<uint32_t> frist = decoder_.frist();
      int warten = -1;
      if (frist) {
        // The signed difference stays right across the wrap: deadline 5 at time 0xFFFFFFFB gives
        // 10 ms. A deadline already past is negative and becomes 0.
        auto rest = static_cast<int32_t>(*frist - jetzt_ms());
        warten = std::max(0, rest);
      }
      abholen(warten);
    }
    uint16_t t = tasten_.front();
    tasten_.pop_front();
    return t;
  }

  void leeren() override {
    // Fetches what the terminal has already sent, so that those keys are dropped too.
    abholen(0);
    tasten_.clear();
  }

  uint8_t shift_status() override {
    // Comes first so that an Alt event still waiting in the input counts for this answer.
    abholen(0);
    uint8_t s = 0;
    if (konsole_) {
      char arg = TIOCL_GETSHIFTSTATE;
      if (::ioctl(STDIN_FILENO, TIOCLINUX, &arg) == 0) {
        auto k = static_cast<unsigned char>(arg);
        if (k & (1 << KG_SHIFT)) s |= SHIFT_LINKS;
        if (k & (1 << KG_CTRL)) s |= SHIFT_CTRL;
        if (k & ((1 << KG_ALT) | (1 << KG_ALTGR))) s |= SHIFT_ALT;
      }
    }
    // The flag serves one query only: asking twice after one Alt event reports it the first time
    // alone, unless the console says that Alt is held.
    if (alt_merker_) {
      s |= SHIFT_ALT;
      alt_merker_ = false;
    }
    return s;
  }

  // Not owned; while it is null, a resize is ignored.
  CursesAusgabe* ausgabe = nullptr;

 private:
  // Reads what the terminal sent; waits up to `warten_ms` for the first byte
  // (-1: until one comes).
  void abholen(int warten_ms) {
    wtimeout(stdscr, warten_ms);
    int c = wgetch(stdscr);
    while (c != ERR) {
      // KEY_RESIZE lies above 255, so it cannot be mistaken for an input byte.
      if (c == KEY_RESIZE) {
        if (ausgabe) {
          ausgabe->alles_neu();
          textbildschirm().aktualisieren();
        }
      } else if (c >= 0 && c < 256) {
        decoder_.byte(static_cast<uint8_t>(c), jetzt_ms());
      }
      // Only the first byte may be waited for; the rest is drained without waiting.
      wtimeout(stdscr, 0);
      c = wgetch(stdscr);
    }
    // Runs even when no byte came, so that the decoder notices a deadline that has passed.
    decoder_.zeit(jetzt_ms());
    while (!decoder_.ereignisse.empty()) {
      Tastenereignis e = decoder_.ereignisse.front();
      decoder_.ereignisse.pop_front();
      // An Alt event is not a key: it sets the flag for shift_status and never enters the queue.
      if (e.art == Tastenereignis::ALT)
        alt_merker_ = true;
      else
        tasten_.push_back(e.code);
    }
  }

  Tastendecoder decoder_;
  std::deque<uint16_t> tasten_;
  bool alt_merker_ = false;
  bool konsole_ = false;
};

CursesAusgabe* ausgabe_ = nullptr;
CursesTastatur* tastatur_ = nullptr;
SCREEN* bildschirm_ = nullptr;

void beim_ende() {
  // After terminal_beenden the pointer is null and nothing is left to restore.
  if (bildschirm_) endwin();
}

}  // namespace

bool terminal_starten(std::string* fehler) {
  if (bildschirm_) return true;
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    if (fehler) *fehler = "standard input and output must be a terminal";
    return false;
  }
  // Only the character set follows the locale: numbers keep their point.
  std::setlocale(LC_CTYPE, "");
  // newterm returns null on failure, where initscr would end the program.
  bildschirm_ = newterm(nullptr, stdout, stdin);
  if (!bildschirm_) {
    if (fehler) *fehler = std::string("cannot set up the terminal (TERM=") + (std::getenv("TERM") ? std::getenv("TERM") : "") + ")";
    return false;
  }
  set_term(bildschirm_);
  cbreak();
  noecho();
  // Keeps Return as a carriage return instead of turning it into a newline.
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // the decoder reads the sequences itself
  // Input keeps all 8 bits, which the bytes of UTF-8 characters need.
  meta(stdscr, TRUE);
  // Without this, writing the bottom right cell could scroll the window.
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  curs_set(0);
  // The terminal can be started again after an end, but the exit handler is registered only once.
  static bool registriert = false;
  if (!registriert) {
    registriert = true;
    std::atexit(beim_ende);
  }
  ausgabe_ = new CursesAusgabe;
  // Needs curses running, since it asks for the colours.
  ausgabe_->einrichten();
  tastatur_ = new CursesTastatur;
  tastatur_->einrichten();
  tastatur_->ausgabe = ausgabe_;
  textausgabe_setzen(ausgabe_);
  tastatur_setzen(tastatur_);
  // Shows what the programs had drawn before the terminal was there.
  textbildschirm().aktualisieren();
  return true;
}

void terminal_beenden() {
  if (!bildschirm_) return;
  // Both are uninstalled before they are deleted, so that the screen and keyboard interfaces never
  // refer to freed objects.
  textausgabe_setzen(nullptr);
  tastatur_setzen(nullptr);
  endwin();
  delscreen(bildschirm_);
  // Null marks the terminal as ended, for terminal_aktiv, for a second call and for the exit
  // handler.
  bildschirm_ = nullptr;
  delete ausgabe_;
  delete tastatur_;
  ausgabe_ = nullptr;
  tastatur_ = nullptr;
}

bool terminal_aktiv() { return bildschirm_ != nullptr; }

}  // namespace dos
