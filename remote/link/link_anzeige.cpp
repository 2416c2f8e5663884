/*
 * Passes each request of the link to a hook in one shared set, or to a plain default when that
 * hook is empty. The link calls only the link_ui functions and so needs no knowledge of the
 * screens. Hooks without a useful default, such as the menu repaints, simply do nothing when
 * empty. The defaults call each other through link_ui, so a single installed hook also serves the
 * defaults of others.
 */
#include "remote/link/link_anzeige.h"

#include <cstdio>
#include <string_view>

#include "platform/clock.h"
#include "platform/keyboard.h"

namespace {

// link_anzeige() hands out a reference to this object, so single hooks can be changed in place;
// link_anzeige_setzen replaces the whole set.
LinkAnzeige anzeige;

// A box text without its padding blanks, for the plain default output.
std::string_view bereinigt(const char* s) {
  // Null counts as an empty line. The result points into the caller's text and is valid only as
  // long as that text is.
  if (!s) return {};
  std::string_view v(s);
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  return v;
}

// Joins the lines that are not blank: "  A  ", "" and " B " come out as "A / B".
void ausgeben(const char* art, const char* z0, const char* z1, const char* z2) {
  std::string text;
  for (const char* z : {z0, z1, z2}) {
    std::string_view v = bereinigt(z);
    if (v.empty()) continue;
    if (!text.empty()) text += " / ";
    text += v;
  }
  std::fprintf(stderr, "remote: %s: %s\n", art, text.c_str());
}

}  // namespace

LinkAnzeige& link_anzeige() { return anzeige; }
void link_anzeige_setzen(const LinkAnzeige& a) { anzeige = a; }

namespace link_ui {

void meldung(const char* zeile0, const char* zeile1, const char* zeile2, int typ) {
  if (anzeige.meldung_zeigen) {
    anzeige.meldung_zeigen(zeile0, zeile1, zeile2, typ);
    return;
  }
  ausgeben(typ == 3 ? "error" : "message", zeile0, zeile1, zeile2);
}

void meldung_schliessen() {
  if (anzeige.meldung_schliessen) anzeige.meldung_schliessen();
}

void fehler(const char* zeile0, const char* zeile1) {
  if (anzeige.fehler_zeigen) {
    anzeige.fehler_zeigen(zeile0, zeile1);
    return;
  }
  ausgeben("link", zeile0, zeile1, nullptr);
}

void fehler_schliessen() {
  if (anzeige.fehler_schliessen) anzeige.fehler_schliessen();
}

// The default first drops keys already waiting, so that an earlier keystroke cannot answer a
// message that has just appeared.
uint16_t taste_abwarten() {
  if (anzeige.taste_abwarten) return anzeige.taste_abwarten();
  dos::Tastatur& t = dos::tastatur();
  while (t.taste_da()) t.taste_holen();
  return t.taste_holen();
}

int frage(const char* zeile0, const char* zeile1, int typ) {
  if (anzeige.frage) return anzeige.frage(zeile0, zeile1, typ);
  ausgeben("question", zeile0, zeile1, nullptr);
  // Goes through the key hook if one is installed, even though the question itself is the default
  // one.
  uint16_t k = taste_abwarten();
  if (k == dos::TASTE_ESC) return 0;
  char c = static_cast<char>(k & 0xFF);
  if (k == dos::TASTE_ENTER || c == 'j' || c == 'J' || c == 'y' || c == 'Y') return 1;
  return 2;
}

void warten(int16_t hundertstel) {
  if (anzeige.warten) {
    anzeige.warten(hundertstel);
    return;
  }
  // The test comes before the cast because a negative value would turn into a huge unsigned pause.
  // 100 gives 1000 ms.
  if (hundertstel > 0) dos::uhr().schlafen_ms(static_cast<uint32_t>(hundertstel) * 10u);
}

bool alt_gedrueckt() {
  if (anzeige.alt_gedrueckt) return anzeige.alt_gedrueckt();
  return (dos::tastatur().shift_status() & dos::SHIFT_ALT) != 0;
}

void menues_auffrischen() {
  if (anzeige.menues_auffrischen) anzeige.menues_auffrischen();
}

void statusuebersicht_bauen() {
  if (anzeige.statusuebersicht_bauen) anzeige.statusuebersicht_bauen();
}

void bildschirm_erneuern() {
  if (anzeige.bildschirm_erneuern) anzeige.bildschirm_erneuern();
}

void datum_setzen(int jahr, int monat0, int tag) {
  if (anzeige.datum_setzen) anzeige.datum_setzen(jahr, monat0, tag);
}

void port_fehler(const std::string& text) {
  if (anzeige.port_fehler) {
    anzeige.port_fehler(text);
    return;
  }
  std::fprintf(stderr, "remote: %s\n", text.c_str());
}

}  // namespace link_ui
