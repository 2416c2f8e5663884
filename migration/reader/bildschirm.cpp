// The text-mode unit of the reader: a window on the PC text screen with its
// own cursor, writes that wrap at the window's right edge and scroll it at
// its bottom, the boxes, the questions and the speaker.
#include <algorithm>
#include <cstdio>

#include "migration/reader/reader.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/textscreen.h"

namespace reader {
namespace {

// Both corners are 1-based and belong to the window; the default is the whole screen.
struct Fenster {
  int x1 = 1, y1 = 1, x2 = dos::BILD_SPALTEN, y2 = dos::BILD_ZEILEN;
};
// Window, cursor and attribute are shared by all functions of this unit. The cursor counts from
// the window's corner, so a new window has to reset it, as fenster() does.
Fenster akt;
int cx = 1;  // cursor within the window, 1-based
int cy = 1;
uint8_t attribut = NORMAL_ATTRIBUT;

class StillerLautsprecher : public Lautsprecher {
 public:
  void ton(int) override {}
  void aus() override {}
};
StillerLautsprecher stiller;
// Never null: it points to the silent speaker until another is set. The object is not owned and
// must outlive its use here.
Lautsprecher* akt_lautsprecher = &stiller;

int breite() { return akt.x2 - akt.x1 + 1; }
int hoehe() { return akt.y2 - akt.y1 + 1; }

// Window corner and cursor both count from 1 and the screen from 0, hence the - 2: a window
// starting in row 5 with the cursor in its row 1 gives screen row 4.
void cursor_zeigen() {
  dos::textbildschirm().cursor(akt.y1 + cy - 2, akt.x1 + cx - 2, true);
}

// Copies from top to bottom, so that each row is read before it is overwritten. The last row is
// then blanked in the current attribute; a window of one row is only blanked.
void hochrollen() {
  auto& s = dos::textbildschirm();
  for (int y = akt.y1; y < akt.y2; ++y)
    for (int x = akt.x1; x <= akt.x2; ++x) {
      dos::Zelle z = s.zelle(y, x - 1);  // row below (0-based y == 1-based y + 1)
      s.setzen(y - 1, x - 1, z.zeichen, z.attribut);
    }
  for (int x = akt.x1; x <= akt.x2; ++x) s.setzen(akt.y2 - 1, x - 1, ' ', attribut);
}

// On the last row the cursor stays where it is and the contents move up instead.
void neue_zeile() {
  cx = 1;
  if (cy < hoehe()) {
    ++cy;
  } else {
    hochrollen();
  }
}

// Shows the cursor and brings the screen up to date before waiting, so that the user sees what is
// being asked.
uint16_t taste() {
  auto& s = dos::textbildschirm();
  cursor_zeigen();
  s.aktualisieren();
  return dos::tastatur().taste_holen();
}

}  // namespace

// The far corner is clamped against the near one already clamped, so the window has at least one
// cell: (10, 5, 3, 2) becomes the single cell (10, 5). The screen contents are not touched.
void fenster(int x1, int y1, int x2, int y2) {
  x1 = std::clamp(x1, 1, dos::BILD_SPALTEN);
  x2 = std::clamp(x2, x1, dos::BILD_SPALTEN);
  y1 = std::clamp(y1, 1, dos::BILD_ZEILEN);
  y2 = std::clamp(y2, y1, dos::BILD_ZEILEN);
  akt = Fenster{x1, y1, x2, y2};
  cx = cy = 1;
}

void bild_loeschen() {
  auto& s = dos::textbildschirm();
  for (int y = akt.y1; y <= akt.y2; ++y)
    for (int x = akt.x1; x <= akt.x2; ++x) s.setzen(y - 1, x - 1, ' ', attribut);
  cx = cy = 1;
}

// Clears to the window's right edge without moving the cursor.
void zeile_loeschen_ab() {
  auto& s = dos::textbildschirm();
  for (int x = akt.x1 + cx - 1; x <= akt.x2; ++x) s.setzen(akt.y1 + cy - 2, x - 1, ' ', attribut);
}

// A position outside the window is ignored, not clamped; the cursor stays where it was.
void gehe_zu(int x, int y) {
  if (x < 1 || y < 1 || x > breite() || y > hoehe()) return;
  cx = x;
  cy = y;
}

int spalte() { return cx; }
int zeile() { return cy; }
void text_farbe(uint8_t a) { attribut = a; }

void schreiben(std::string_view text) {
  auto& s = dos::textbildschirm();
  for (char ch : text) {
    auto c = static_cast<uint8_t>(ch);
    if (c == '\r') {
      cx = 1;
    } else if (c == '\n') {
      // A line feed alone keeps the column, but neue_zeile() sets it to 1, so it is saved here.
      // Starting a fresh line takes "\r\n".
      int x = cx;
      neue_zeile();
      cx = x;
    } else if (c == '\b') {
      // Only moves the cursor, and no further than column 1; erasing takes a blank written over
      // the character.
      if (cx > 1) --cx;
    } else if (c == 7) {
      piepton();
    } else {
      s.setzen(akt.y1 + cy - 2, akt.x1 + cx - 2, c, attribut);
      // The wrap comes right after the last column is filled, not before the next character. Text
      // that exactly fills a row and then ends with "\r\n" therefore leaves an empty row, and
      // filling the bottom right cell scrolls the window.
      if (cx < breite()) {
        ++cx;
      } else {
        neue_zeile();
      }
    }
  }
  cursor_zeigen();
  s.aktualisieren();
}

void zeilenende() { schreiben("\r\n"); }

void schreiben_zeile(std::string_view text) {
  schreiben(text);
  zeilenende();
}

void ganzer_bildschirm_loeschen() {
  fenster(1, 1, dos::BILD_SPALTEN, dos::BILD_ZEILEN);
  bild_loeschen();
}

Lautsprecher& lautsprecher() { return *akt_lautsprecher; }
// Passing null returns to the silent speaker.
void lautsprecher_setzen(Lautsprecher* l) { akt_lautsprecher = l ? l : &stiller; }
void verzoegern(int ms) { dos::uhr().schlafen_ms(static_cast<uint32_t>(ms)); }

void rahmen_zeichnen(int x, int y, int breite_, int hoehe_) {
  fenster(1, 1, dos::BILD_SPALTEN, dos::BILD_ZEILEN);
  auto& s = dos::textbildschirm();
  int r = x + breite_ - 1;
  int u = y + hoehe_ - 1;
  // The frame goes straight into the cells: the cursor would scroll the
  // screen at its bottom right corner.
  auto setzen = [&](int sx, int sy, uint8_t c) { s.setzen(sy - 1, sx - 1, c, attribut); };
  for (int i = x + 1; i < r; ++i) {
    setzen(i, y, 205);
    setzen(i, u, 205);
  }
  for (int j = y + 1; j < u; ++j) {
    setzen(x, j, 186);
    setzen(r, j, 186);
  }
  setzen(x, y, 201);
  setzen(r, y, 187);
  setzen(x, u, 200);
  setzen(r, u, 188);
  // The whole interior is cleared first, then the window is narrowed by one column on each side as
  // a margin. With x = 10 and a width of 20 the frame takes columns 10 and 29, 11 to 28 are
  // cleared, and text runs from 12 to 27.
  fenster(x + 1, y + 1, r - 1, u - 1);
  bild_loeschen();
  fenster(x + 2, y + 1, r - 2, u - 1);
  s.aktualisieren();
}

void fenster_loeschen(int x, int y, int breite_, int hoehe_) {
  fenster(x, y, x + breite_ - 1, y + hoehe_ - 1);
  bild_loeschen();
  dos::textbildschirm().aktualisieren();
}

// Afterwards the normal attribute is set, not the one in use before the call.
void text_invers_schreiben(std::string_view text) {
  text_farbe(INVERS_ATTRIBUT);
  schreiben(text);
  text_farbe(NORMAL_ATTRIBUT);
}

void hex_ausgeben(uint8_t b) {
  char t[3];
  std::snprintf(t, sizeof t, "%02X", b);
  schreiben(t);
}

// Blocks for 50 ms, also when a character 7 in a text triggers it.
void piepton() {
  lautsprecher().ton(880);
  verzoegern(50);
  lautsprecher().aus();
}

// Enter ends the input, possibly with an empty text. Characters not in erlaubt, or beyond maximum,
// are dropped without an echo. Keys whose low byte is 0 are ignored.
std::string zeile_eingeben(std::string_view erlaubt, size_t maximum) {
  piepton();
  std::string text;
  for (;;) {
    auto c = static_cast<char>(taste() & 0xFF);
    if (c == 13) break;
    if (c == 8) {
      if (!text.empty()) {
        text.pop_back();
        // Back one column, a blank over the character, and back again.
        schreiben("\b \b");
      }
    } else if (c != 0 && erlaubt.find(c) != std::string_view::npos && text.size() < maximum) {
      text += c;
      schreiben(std::string_view(&c, 1));
    }
  }
  return text;
}

void taste_j_abwarten() {
  piepton();
  schreiben("( J ) : ");
  for (;;) {
    auto c = static_cast<char>(taste() & 0xFF);
    if (c == 'J' || c == 'j' || c == 13) return;
  }
}

namespace {
// Enter counts as yes and '-' as no; any other key is ignored and the wait goes on.
bool ja_nein_antwort() {
  schreiben("(J/N) : ");
  for (;;) {
    auto c = static_cast<char>(taste() & 0xFF);
    if (c == 'J' || c == 'j' || c == 13) return true;
    if (c == 'N' || c == 'n' || c == '-') return false;
  }
}
}  // namespace

bool ja_nein_fragen() {
  piepton();
  return ja_nein_antwort();
}

bool fehler_ja_nein_fragen() {
  fehlerton_ausgeben();
  return ja_nein_antwort();
}

// Nine falling tones of 20 ms and a last one of 200 ms: the caller is held for about 380 ms.
void fehlerton_ausgeben() {
  for (int hz : {1046, 987, 880, 784, 698, 659, 587, 523, 494}) {
    lautsprecher().ton(hz);
    verzoegern(20);
  }
  lautsprecher().ton(440);
  verzoegern(200);
  lautsprecher().aus();
}

}  // namespace reader
