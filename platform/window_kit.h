// The window kit of the text-mode programs: menus laid out with layout
// strings, windows on them with colours, frames, titles, prompt lines and
// shadows, and the run in which the user moves between fields and edits them.
//
// Layout strings (Menue::printf) hold text and directives:
//   @p[r,c]        continue at row r, column c of the menu (0-based)
//   @f[mask]       a field; each '#' of the mask is one character of the value,
//                  other characters stand as they are; a mask without '#' is a
//                  menu item whose text is the mask. Takes two arguments: the
//                  variable (nullptr for an item) and the Feldart.
//   @fp[mask]      the same, protected: shown, never current
//   @fd2[mask]     two more arguments: the prompt shown in the frame's bottom
//                  line while the field is current, and a range "(lo,hi)";
//                  either may be nullptr
//   @f{name}[mask] a named field (the name is kept, nothing more)
//   @[n,text]      n copies of text, also inside masks ("@f[@[20,#]]")
//   %d %s %-14s %2x %% ...  printf conversions, also inside masks and in @p
//   '\n'           next row, column 0
// Arguments are taken in the order in which conversions and fields stand in
// the string; a field takes its own (variable, kind, prompt, range) where its
// directive begins. Text that a conversion puts in is always shown as it is,
// even when it holds '#', '@' or '%'. Texts are code page 437 bytes.
//
// Field numbers count from 0 in the order the fields were laid out, protected
// ones included; a run returns the number plus 1 of the field on which the
// user pressed Enter, or 0 for Esc.
//
// Keys in a run: Up/Down, Tab/Shift-Tab and, outside editable fields,
// Left/Right, Home/End and PgUp/PgDn move between the fields that are not
// protected. In an editable field Left/Right/Home/End move the cursor,
// Backspace and Del delete, Ins switches between overwriting and inserting,
// and the first character typed replaces the whole value. Space toggles a
// check box. A value is checked when the field is left (by moving or Enter):
// a refused one gives the kit's notice and the field stays current. Esc keeps
// the values already taken over and the pending one when it is valid. Every
// other key goes to the window's special-key handler.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace kit {

enum class Feldart : uint8_t {
  MENUE,           // a choice, no variable
  // The text kinds show a char array up to its zero byte or its positions;
  // an edited value is written back without trailing blanks and ends with a
  // zero byte, so the array needs the positions plus one byte. A const char
  // array can only be shown.
  TEXT,            // char array: printable ASCII
  TEXT_NATIONAL,   // char array: also the characters 128 to 255
  VERDECKT,        // char array, each character shown as '*'
  GANZZAHL,        // int16_t
  LANGZAHL,        // int32_t
  DEZIMAL,         // float, with a decimal point
  DOPPELT,         // double, one decimal, display only
  DATUM,           // Datumsatz: day/month/year, two digits each
  ZEIT,            // Datumsatz: hh.mm.ss
  ZEICHEN,         // one byte (char or uint8_t), display only
  KONTROLLKASTEN,  // int16_t flag: check mark (0xFB) when set; Space toggles
};

// A date and time record: the month counts from 0, the year is the full year.
struct Datumsatz {
  int sekunde = 0;
  int minute = 0;
  int stunde = 0;
  int tag = 0;
  int monat = 0;
  int jahr = 0;
  bool operator==(const Datumsatz&) const = default;
};

// Reads a two-digit year: 00 to 79 are 2000 to 2079, 80 to 99 are 1980 to 1999.
int jahr_aus_zwei_ziffern(int zwei);

enum class Rahmen : uint8_t {
  KEINER,        // no frame
  EINFACH,       // single line; a title stands in its top line
  STANDARD,      // double line; the bottom line shows the current field's prompt
  ROLLBALKEN,    // the standard frame with a scroll bar on its right side
  TITEL_PROMPT,  // the standard frame with the title in its top line
};

// One argument of a layout string.
class Arg {
 public:
  using Wert = std::variant<std::monostate, long long, unsigned long long, double, const char*, char*, std::string,
                            int16_t*, int32_t*, float*, double*, uint8_t*, Datumsatz*, Feldart>;
  Arg(std::nullptr_t) {}
  template <class T>
    requires(std::is_integral_v<T> && std::is_signed_v<T>)
  Arg(T v) : wert(static_cast<long long>(v)) {}
  template <class T>
    requires(std::is_integral_v<T> && std::is_unsigned_v<T>)
  Arg(T v) : wert(static_cast<unsigned long long>(v)) {}
  Arg(double v) : wert(v) {}
  Arg(const char* v) : wert(v) {}
  Arg(char* v) : wert(v) {}
  Arg(std::string v) : wert(std::move(v)) {}
  Arg(std::string_view v) : wert(std::string(v)) {}
  Arg(int16_t* v) : wert(v) {}
  Arg(int32_t* v) : wert(v) {}
  Arg(float* v) : wert(v) {}
  Arg(double* v) : wert(v) {}
  Arg(uint8_t* v) : wert(v) {}
  Arg(Datumsatz* v) : wert(v) {}
  Arg(Feldart v) : wert(v) {}
  Wert wert;
};

// A field of a menu.
struct Feld {
  using Variable = std::variant<std::monostate, char*, const char*, int16_t*, int32_t*, float*, double*, uint8_t*,
                                Datumsatz*>;
  int zeile = 0;
  int spalte = 0;
  std::string maske;              // as shown: literal characters and '#' at the value positions
  std::vector<bool> position;     // per mask character: a value position
  Feldart art = Feldart::MENUE;
  Variable variable;
  bool geschuetzt = false;
  std::string name;
  std::string prompt;
  std::optional<std::pair<double, double>> bereich;
  std::optional<uint8_t> farbe;
  std::optional<uint8_t> farbe_aktuell;
  bool bearbeitet = false;  // the user changed the value since the menu was built

  int positionen() const;
  // Can become current: not protected, not display only, variable writable.
  bool waehlbar() const;
  bool editierbar() const;
};

// The contents of a window: text rows and fields.
class Menue {
 public:
  template <class... A>
  Menue& printf(std::string_view layout, A&&... args) {
    return drucken(layout, {Arg(std::forward<A>(args))...});
  }
  Menue& drucken(std::string_view layout, std::initializer_list<Arg> args);
  Menue& drucken(std::string_view layout, const std::vector<Arg>& args);
  // Plain text at the current position, directives not interpreted.
  Menue& text(std::string_view text);

  int feldanzahl() const { return static_cast<int>(felder_.size()); }
  Feld& feld(int n) { return felder_.at(static_cast<size_t>(n)); }
  const Feld& feld(int n) const { return felder_.at(static_cast<size_t>(n)); }
  // Extent of text and fields.
  int zeilen() const;
  int spalten() const;
  // The text character at a menu cell (blank where nothing was written).
  uint8_t zeichen(int zeile, int spalte) const;

 private:
  friend class Layout;
  void setzen(int zeile, int spalte, uint8_t c);
  std::vector<std::string> text_;
  std::vector<Feld> felder_;
  int zeile_ = 0;
  int spalte_ = 0;
};

class Fenster {
 public:
  // The special-key handler: called with each key the window does not use
  // itself; 0 lets the key take its ordinary course (it is then ignored).
  using Sondertaste = std::function<int(Fenster&, uint16_t taste)>;

  explicit Fenster(Menue menue);
  ~Fenster();
  Fenster(const Fenster&) = delete;
  Fenster& operator=(const Fenster&) = delete;

  // Regular field colour, window colour (text, background, frame) and the
  // colour of the current field.
  void farben(uint8_t regulaer, uint8_t fenster, uint8_t aktuell);
  void rahmen(Rahmen art);
  void titel(std::string_view titel);
  // Top left cell of the window's inside; the frame lies around it.
  void position(int zeile, int spalte);
  void hoehe(int zeilen);
  void breite(int spalten);
  void schatten(int breite, uint8_t attribut);
  void sondertaste(Sondertaste handler);
  void feld_schuetzen(int feld, bool geschuetzt = true);
  void feld_farben(int feld, uint8_t regulaer, uint8_t aktuell);
  // Makes a field current (ignored for a protected one when the run starts).
  void feld_waehlen(int feld);
  int aktuelles_feld() const { return aktuell_; }
  bool bearbeitet(int feld) const { return menue_.feld(feld).bearbeitet; }
  int feldanzahl() const { return menue_.feldanzahl(); }
  Menue& menue() { return menue_; }
  const Menue& menue() const { return menue_; }

  // Shows the window on top of all others.
  void malen();
  // Draws the window again where it stands among the others (on top when it
  // was not shown).
  void neu_malen();
  // Lets the user work in the window: field number + 1 on Enter, 0 on Esc.
  int ausfuehren();
  // Takes the window off the screen; it can be shown again.
  void schliessen();
  bool sichtbar() const;

  int zeile() const { return zeile_; }
  int spalte() const { return spalte_; }
  int hoehe() const { return hoehe_; }
  int breite() const { return breite_; }
  int oben() const { return oben_; }

  // Draws into the text screen (the kit's composition calls this).
  void zeichnen() const;
  // Where the cursor stands while the window runs; false when hidden.
  bool cursor(int& zeile, int& spalte) const;

 private:
  int taste(uint16_t t);
  bool feld_verlassen(bool still);
  void feld_betreten();
  void wechseln(int ziel);
  int naechstes(int von, int richtung) const;
  void sichtbar_machen();
  std::string darstellung(int feld) const;

  Menue menue_;
  uint8_t regulaer_ = 0x07;
  uint8_t fensterfarbe_ = 0x07;
  uint8_t aktuell_farbe_ = 0x70;
  Rahmen rahmen_ = Rahmen::KEINER;
  std::string titel_;
  int zeile_ = 0;
  int spalte_ = 0;
  int hoehe_ = 1;
  int breite_ = 1;
  int schatten_ = 0;
  uint8_t schatten_farbe_ = 0x08;
  Sondertaste sondertaste_;
  int aktuell_ = -1;
  int oben_ = 0;
  int links_ = 0;
  bool laeuft_ = false;
  // The value being edited in the current field.
  bool edit_ = false;
  bool geaendert_ = false;
  bool frisch_ = true;
  bool einfuegen_ = false;
  std::string puffer_;
  int cursor_ = 0;
};

// The display: started, ended, colour or monochrome.
void anzeige_starten();
void anzeige_beenden();
bool monochrom();
// Draws every shown window, bottom to top, and hands the screen to the back end.
void neu_zeichnen();
// Pauses for n hundredths of a second (the screen is brought up to date first).
void pause(int hundertstel);
// The kit's own notice (a refused entry): a box until the next key.
void notiz(std::string_view text);

// The value of a field as its value positions show it (for tests and for
// screens that show values without a window).
std::string wert_text(const Feld& feld);
// Takes a value typed into a field's positions; false and the reason when it
// is refused (bad number, out of range, no such date).
bool wert_uebernehmen(Feld& feld, const std::string& eingabe, std::string* grund);

}  // namespace kit
