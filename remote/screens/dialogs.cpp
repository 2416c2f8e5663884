/*
 * Builds the small dialog windows and holds the key poll and string helpers that go with them.
 * Each window is made in the same order: the content is put into a menu, bild_setzen takes it over
 * under the screen number and returns the window, which is then given colours, place and size and
 * painted. The builders do not wait for a choice.
 */
#include "remote/screens/dialogs.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/keyboard.h"
#include "remote/screens/screens.h"

char mtext[3][MTEXT_BREITE] = {};
uint8_t Bild_99_aktiv = 0;
std::vector<filenamen> files;

namespace {

using kit::Feldart;

// The sign is dropped because frage_zeigen uses it to preselect No: -3 gives the same colours as
// 3.
uint8_t farbe_nach_typ(int typ) {
  switch (std::abs(typ)) {
    case 2: return Farbe_erfolg;
    case 3: return Farbe_fehler;
    default: return Farbe_normal;
  }
}

int laenge(const char* zeile) { return static_cast<int>(strnlen(zeile, MTEXT_BREITE - 1)); }

// A box a row wide at least, so that an empty first row cannot make a
// window without an inside.
int box_breite(const char* zeile) { return std::max(1, laenge(zeile)); }

}  // namespace

// The rows are read again at each repaint, so `text` must live as long as the box does.
void meldung_zeigen(const char (*text)[MTEXT_BREITE], int16_t typ) {
  Bild_99_aktiv = 1;
  tastatur_leeren();
  kit::Menue m;
  int hoehe = 1;
  m.printf("@p[0,0]@fp[@[80,#]]", static_cast<const char*>(text[0]), Feldart::TEXT_NATIONAL);
  if (text[1][0]) {
    m.printf("@p[1,0]@fp[@[80,#]]", static_cast<const char*>(text[1]), Feldart::TEXT_NATIONAL);
    hoehe = 2;
    if (text[2][0]) {
      m.printf("@p[2,0]@fp[@[80,#]]", static_cast<const char*>(text[2]), Feldart::TEXT_NATIONAL);
      hoehe = 3;
    }
  }
  m.printf("@p[0,0]@f[]", nullptr, Feldart::MENUE);
  kit::Fenster& f = bild_setzen(99, std::move(m));
  uint8_t farbe = farbe_nach_typ(typ);
  // Row 0 alone sets the width; rows 1 and 2 are not measured.
  int breite = box_breite(text[0]);
  fenster_einrichten(f, {farbe, farbe, Farbe_auswahl, kit::Rahmen::STANDARD, nullptr, 6, zentriert(breite), hoehe,
                         breite, true, true});
  f.malen();
}

void frage_zeigen(const char (*text)[MTEXT_BREITE], int16_t typ) {
  kit::Menue m;
  int breite = box_breite(text[0]);
  m.printf("@p[0,0]%-80s", static_cast<const char*>(text[0]));
  m.printf("@p[1,0]%-80s", static_cast<const char*>(text[1]));
  m.printf("@p[3,5]@f{c1}[ Yes]", nullptr, Feldart::MENUE);
  // No starts eight columns before the end of row 0: column 32 for a row of 40 characters, column
  // 0 for one of eight or fewer.
  m.printf("@p[3,%d]@f{c1}[ No   ]", std::max(0, laenge(text[0]) - 8), nullptr, Feldart::MENUE);
  kit::Fenster& f = bild_setzen(100, std::move(m));
  uint8_t farbe = farbe_nach_typ(typ);
  fenster_einrichten(f, {farbe, farbe, Farbe_auswahl, kit::Rahmen::STANDARD, nullptr, 6, zentriert(breite), 4, breite,
                         true, true});
  // Fields count from 0 here, so 1 is No, which a run of the menu reports as 2.
  if (typ < 0) f.feld_waehlen(1);
  f.malen();
}

void fehler_zeigen(const char (*text)[MTEXT_BREITE]) {
  kit::Menue m;
  m.printf("@p[0,0]@fp[@[80,#]]", static_cast<const char*>(text[0]), Feldart::TEXT_NATIONAL);
  if (text[1][0]) m.printf("@p[1,0]@fp[@[80,#]]", static_cast<const char*>(text[1]), Feldart::TEXT_NATIONAL);
  kit::Fenster& f = bild_setzen(106, std::move(m));
  int breite = box_breite(text[0]);
  // The height is fixed at 2, so an empty row 1 leaves a blank line.
  fenster_einrichten(f, {Farbe_fehler, Farbe_fehler, Farbe_auswahl, kit::Rahmen::STANDARD, nullptr, 8,
                         zentriert(breite), 2, breite, true, true});
  f.malen();
}

void hinweis_zeigen(const char* text) {
  kit::Menue m;
  m.text(text);  // shown as it stands
  kit::Fenster& f = bild_setzen(104, std::move(m));
  int breite = std::max(1, static_cast<int>(std::strlen(text)));
  fenster_einrichten(f, {Farbe_normal, Farbe_normal, Farbe_auswahl, kit::Rahmen::STANDARD, nullptr, 6,
                         zentriert(breite), 1, breite, true, true});
  f.malen();
}

namespace {
// Shared by screens 103 and 105, so the list lies exactly over the empty one. The width of 14
// holds a name of 12 characters with a blank on either side.
void liste_einrichten(kit::Fenster& f) {
  fenster_einrichten(f, {Farbe_normal, Farbe_normal, Farbe_auswahl, kit::Rahmen::ROLLBALKEN, nullptr, 4, 10, 10, 14,
                         true, true});
  f.malen();
}
}  // namespace

void maske_dateiliste(int16_t anzahl) {
  kit::Menue m;
  // Limits the count to the entries there are: 30 asked for with 12 in `files` shows 12, a
  // negative count shows none.
  int n = std::clamp<int>(anzahl, 0, static_cast<int>(files.size()));
  for (int i = 0; i < n; ++i)
    m.printf("@p[%d,1]@f[%s]", i, nullptr, Feldart::MENUE, static_cast<const char*>(files[static_cast<size_t>(i)].name));
  liste_einrichten(bild_setzen(103, std::move(m)));
}

void leerliste_bauen() { liste_einrichten(bild_setzen(105, kit::Menue{})); }

void maske_leerliste() { maske(105, MASKE_BAUEN); }

int16_t taste_pruefen(int16_t art) {
  dos::Tastatur& t = dos::tastatur();
  if (!t.taste_da()) return 0;
  uint16_t k = t.taste_holen();
  // Waiting keys are dropped even when the one taken does not count, so with `art` 1 any other key
  // is lost.
  tastatur_leeren();
  switch (art) {
    case 0: return 1;
    // Key codes above 32767 come out negative.
    case 2: return static_cast<int16_t>(k);
    case 1: return k == dos::TASTE_ESC || k == dos::TASTE_F1 || k == dos::TASTE_F6 ? 1 : 0;
    default: return 0;
  }
}

void string_rechts(char* text, int16_t n) {
  if (n < 0) n = 0;
  size_t l = std::strlen(text);
  if (l <= static_cast<size_t>(n)) return;
  // The ranges can overlap, hence memmove; the extra byte is the terminating zero. "ABCDEF" with n
  // = 4 moves five bytes from offset 2 and leaves "CDEF".
  std::memmove(text, text + (l - static_cast<size_t>(n)), static_cast<size_t>(n) + 1);
}

void string_abschneiden(char* text, int16_t n) {
  // A negative n leaves the text as it is, whereas string_rechts treats it as 0 and empties the
  // text.
  if (n < 0) return;
  // Only inside the text: past its end it is already that short.
  if (static_cast<size_t>(n) <= std::strlen(text)) text[n] = 0;
}
