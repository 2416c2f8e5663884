// The PC text screen: 80 x 25 cells, each a code page 437 character and a PC
// attribute byte (high nibble background, bit 7 blink, low nibble
// foreground). The programs draw into the cell buffer; a back end shows it:
// the terminal (platform/terminal.h) or none at all for tests, which read the
// cells back as text and attributes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dos {

constexpr int BILD_ZEILEN = 25;
constexpr int BILD_SPALTEN = 80;

struct Zelle {
  uint8_t zeichen = ' ';
  uint8_t attribut = 0x07;
  bool operator==(const Zelle&) const = default;
};

using Zellen = std::array<Zelle, BILD_ZEILEN * BILD_SPALTEN>;

// Code page 437 and Unicode. Every byte has a glyph: 0x00 is a blank, 0x01 to
// 0x1F and 0x7F the PC's symbols (smileys, arrows, notes), 0x80 to 0xFF the
// national letters, box drawing and Greek letters.
char32_t cp437_zu_unicode(uint8_t zeichen);
// The code page 437 byte for a Unicode character; -1 when there is none.
int unicode_zu_cp437(char32_t zeichen);
// A code page 437 text as UTF-8.
std::string cp437_zu_utf8(std::string_view text);
// A UTF-8 text as code page 437 ('?' for characters the code page lacks).
std::string utf8_zu_cp437(std::string_view text);
// Appends one character as UTF-8.
void utf8_anhaengen(std::string& ziel, char32_t zeichen);

// Where the screen's contents go.
class Textausgabe {
 public:
  virtual ~Textausgabe() = default;
  // Shows the cells; the cursor is shown at (zeile, spalte) when `cursor_an`.
  virtual void ausgeben(const Zellen& zellen, int cursor_zeile, int cursor_spalte, bool cursor_an) = 0;
  // True when the display shows no colours (the PC's monochrome adapter).
  virtual bool monochrom() const = 0;
  // The display ends (the program leaves text mode).
  virtual void beenden() {}
};

// The output for tests and runs without a terminal: shows nothing, remembers
// how often it was asked to, and reports colour unless told otherwise.
class KopfloseAusgabe : public Textausgabe {
 public:
  bool mono = false;
  int ausgaben = 0;
  bool beendet = false;
  void ausgeben(const Zellen&, int, int, bool) override { ++ausgaben; }
  bool monochrom() const override { return mono; }
  void beenden() override { beendet = true; }
};

class Textbildschirm {
 public:
  Textbildschirm();

  // Writes one cell; cells outside the screen are ignored.
  void setzen(int zeile, int spalte, uint8_t zeichen, uint8_t attribut);
  // Changes only the attribute of a cell (shadows).
  void attribut_setzen(int zeile, int spalte, uint8_t attribut);
  // A cell; outside the screen a blank in attribute 0x07.
  Zelle zelle(int zeile, int spalte) const;
  void fuellen(uint8_t zeichen, uint8_t attribut);
  void cursor(int zeile, int spalte, bool an);
  int cursor_zeile() const { return cursor_zeile_; }
  int cursor_spalte() const { return cursor_spalte_; }
  bool cursor_an() const { return cursor_an_; }
  const Zellen& zellen() const { return zellen_; }

  // Hands the cells to the back end.
  void aktualisieren();

  // Snapshots for tests and diagnostics: a row as code page 437 bytes or as
  // UTF-8, the whole screen as 25 UTF-8 lines joined by '\n', a row's
  // attributes as 80 two-digit hexadecimal numbers without separators.
  std::string zeile_cp437(int zeile) const;
  std::string zeile_text(int zeile) const;
  std::string text() const;
  std::string zeile_attribute(int zeile) const;

 private:
  Zellen zellen_;
  int cursor_zeile_ = 0;
  int cursor_spalte_ = 0;
  bool cursor_an_ = false;
};

// The one screen.
Textbildschirm& textbildschirm();

// The back end in use; until one is installed a KopfloseAusgabe.
Textausgabe& textausgabe();
void textausgabe_setzen(Textausgabe* ausgabe);

}  // namespace dos
