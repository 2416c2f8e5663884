/*
 * Keeps the windows of all text screens in one array indexed by screen number, and their
 * registered builders in a map beside it. maske looks up both and dispatches the action: a builder
 * stores its window through bild_setzen, run and repaint use the stored window and do nothing
 * without one, and closing destroys it. MASKE_START comes before any screen, since it picks the
 * colours, starts the display and sets the date records. The keyboard helpers at the end share the
 * F10 callback in Bildschirm_anschluss.
 */
#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "remote/screens/dialogs.h"
#include "remote/screens/screens.h"

// PC text attributes, background in the high four bits and foreground in the low four: 0x17 is
// light grey on blue. These starting values equal the colour column of farben_waehlen.
uint8_t Farbe_hintergrund = 0x17;
uint8_t Farbe_normal = 0x70;
uint8_t Farbe_gesperrt = 0x7F;
uint8_t Farbe_auswahl = 0x07;
uint8_t Farbe_erfolg = 0x2E;
uint8_t Farbe_schatten = 0x08;
uint8_t Farbe_fehler = 0x4E;
uint8_t Farbe_eingabe = 0x1F;
uint8_t Farbe_gut = 0x1A;
uint8_t Farbe_liste = 0x78;

kit::Datumsatz Date{};
kit::Datumsatz Datum_heute{};
double ver_double = 0;

BildschirmAnschluss Bildschirm_anschluss;

namespace {

constexpr int HOECHSTE_NUMMER = 106;

// The array owns the windows; an empty slot means the screen is not built. Being a local static,
// it is set up at first use, whatever the order in which other globals are initialised.
std::array<std::unique_ptr<kit::Fenster>, HOECHSTE_NUMMER + 1>& fenster() {
  static std::array<std::unique_ptr<kit::Fenster>, HOECHSTE_NUMMER + 1> f;
  return f;
}

std::map<int16_t, Bildbeschreibung>& anmeldungen() {
  static std::map<int16_t, Bildbeschreibung> a;
  return a;
}

using Bereiche = std::initializer_list<std::pair<int, int>>;

// Both ends of a range belong to it.
bool in(int n, Bereiche bereiche) {
  for (auto [von, bis] : bereiche)
    if (n >= von && n <= bis) return true;
  return false;
}

// The screens each action serves.
constexpr std::pair<int, int> ALLE[] = {{0, 5}, {7, 8}, {10, 11}, {13, 21}, {23, 32}, {34, 40}, {99, 106}};
// Leaves out 6, 9, 12, 22, 33 and 41 to 98; maske returns 0 for them before it looks anything up.
bool ist_bild(int n) {
  for (auto [von, bis] : ALLE)
    if (n >= von && n <= bis) return true;
  return false;
}
// 8, 11 and 38 are missing because direct calls with their tables build them; they can still be
// run.
bool mit_bau(int n) { return in(n, {{0, 5}, {7, 7}, {10, 10}, {13, 21}, {23, 32}, {34, 37}, {40, 40}, {105, 105}}); }
bool mit_lauf(int n) {
  return in(n, {{1, 5}, {7, 8}, {10, 11}, {13, 17}, {19, 21}, {23, 32}, {34, 34}, {36, 36}, {38, 40}, {99, 100},
                {103, 103}, {106, 106}});
}
bool mit_neu_malen(int n) {
  return in(n, {{0, 5}, {7, 8}, {10, 11}, {13, 17}, {19, 21}, {23, 32}, {34, 34}, {39, 39}, {99, 100}, {106, 106}});
}

void farben_waehlen(bool mono) {
  Farbe_hintergrund = mono ? 0x0F : 0x17;
  Farbe_normal = 0x70;
  Farbe_gesperrt = mono ? 0x77 : 0x7F;
  Farbe_auswahl = 0x07;
  Farbe_erfolg = mono ? 0x70 : 0x2E;
  Farbe_schatten = 0x08;
  Farbe_fehler = mono ? 0xF0 : 0x4E;
  Farbe_eingabe = mono ? 0x0F : 0x1F;
  Farbe_gut = 0x1A;
  Farbe_liste = 0x78;
}

// Does not check the number, so callers must keep it within 0 to HOECHSTE_NUMMER. An empty slot is
// left alone, which makes closing twice harmless.
void schliessen(int16_t nummer) {
  auto& f = fenster()[static_cast<size_t>(nummer)];
  if (f) {
    f->schliessen();
    f.reset();
  }
}

}  // namespace

// A second registration under the same number replaces the first.
void bild_anmelden(int16_t nummer, Bildbeschreibung beschreibung) { anmeldungen()[nummer] = std::move(beschreibung); }

kit::Fenster* bild_fenster(int16_t nummer) {
  if (nummer < 0 || nummer > HOECHSTE_NUMMER) return nullptr;
  return fenster()[static_cast<size_t>(nummer)].get();
}

// The reference holds only until the screen is closed or set again. A number out of range gets a
// shared spare window that bild_fenster never returns, so the caller can still go on configuring
// it.
kit::Fenster& bild_setzen(int16_t nummer, kit::Menue menue) {
  static kit::Fenster verworfen{kit::Menue{}};
  if (nummer < 0 || nummer > HOECHSTE_NUMMER) return verworfen;
  schliessen(nummer);
  auto& f = fenster()[static_cast<size_t>(nummer)];
  f = std::make_unique<kit::Fenster>(std::move(menue));
  return *f;
}

void fenster_einrichten(kit::Fenster& f, const Fenstereinstellung& e) {
  f.farben(e.regulaer, e.fenster, e.aktuell);
  f.rahmen(e.rahmen);
  if (e.titel) f.titel(e.titel);
  f.position(e.zeile, e.spalte);
  f.hoehe(e.hoehe);
  f.breite(e.breite);
  if (e.schatten) f.schatten(1, Farbe_schatten);
  if (e.sondertaste) f.sondertaste(sondertaste_behandeln);
}

int16_t maske(int16_t nummer, int16_t aktion) {
  // The program supplies ten times the version, so 20 becomes 2.0. Without a callback the old
  // value stays.
  if (Bildschirm_anschluss.version) ver_double = Bildschirm_anschluss.version() * 0.1;
  switch (aktion) {
    case MASKE_START: {
      farben_waehlen(kit::monochrom());
      kit::anzeige_starten();
      // Date fields always show day, month, year.
      dos::Datum heute = dos::uhr().heute();
      Datum_heute = kit::Datumsatz{};
      Datum_heute.tag = heute.tag;
      // The clock counts months from 1, the date record from 0: March arrives as 3 and is stored
      // as 2.
      Datum_heute.monat = heute.monat - 1;
      Datum_heute.jahr = heute.jahr;
      Date = Datum_heute;
      return 0;
    }
    case MASKE_ENDE:
      kit::anzeige_beenden();
      return 0;
    default:
      break;
  }
  if (!ist_bild(nummer)) return 0;
  auto eintrag = anmeldungen().find(nummer);
  const Bildbeschreibung* b = eintrag == anmeldungen().end() ? nullptr : &eintrag->second;
  kit::Fenster* f = bild_fenster(nummer);
  switch (aktion) {
    case MASKE_BAUEN:
      if (!mit_bau(nummer)) return 0;
      // Screen 105 has its own builder, so a registration under that number would not be used.
      if (nummer == 105)
        leerliste_bauen();
      else if (b && b->bauen)
        b->bauen();
      return 0;
    case MASKE_LAUF: {
      if (!mit_lauf(nummer) || !f) return 0;
      // Keys typed before the screen runs must not act on it.
      tastatur_leeren();
      auto ergebnis = static_cast<int16_t>(f->ausfuehren());
      // Also called after Esc, with 0, so the write-back itself has to tell leaving from
      // accepting.
      if (b && b->nach_lauf) return b->nach_lauf(ergebnis);
      return ergebnis;
    }
    case MASKE_SCHLIESSEN:
      schliessen(nummer);
      if (nummer == 99) Bild_99_aktiv = 0;
      return 0;
    case MASKE_NEU_MALEN:
      if (!mit_neu_malen(nummer) || !f) return 0;
      // f was fetched before this call, so the callback may change the contents but must not close
      // or rebuild its own screen.
      if (b && b->vor_neu_malen) b->vor_neu_malen();
      f->neu_malen();
      return 0;
    default:
      return 0;
  }
}

int16_t alt_gedrueckt() { return (dos::tastatur().shift_status() & dos::SHIFT_ALT) ? 1 : 0; }

void tastatur_leeren() { dos::tastatur().leeren(); }

void warten(int16_t n) { kit::pause(n); }

// Returning 0 even for F10 lets the window go on handling the key.
int sondertaste_behandeln(kit::Fenster&, uint16_t taste) {
  if (taste == dos::TASTE_F10 && Bildschirm_anschluss.f10) Bildschirm_anschluss.f10();
  return 0;
}

int16_t funktionstaste_lesen() {
  dos::Tastatur& t = dos::tastatur();
  if (!t.taste_da()) return 0;
  uint16_t k = t.taste_ansehen();
  if (k == 0) k = t.taste_holen();  // a keyboard that cannot look ahead
  // The key must be read before this, as the call empties the whole buffer.
  tastatur_leeren();
  switch (k) {
    case dos::TASTE_F1: return 1;
    case dos::TASTE_F2: return 2;
    case dos::TASTE_F3: return 3;
    case dos::TASTE_F4: return 4;
    case dos::TASTE_F6: return 6;
    case dos::TASTE_F10:
      if (Bildschirm_anschluss.f10) Bildschirm_anschluss.f10();
      return 10;
    default:
      // Key codes from 0x8000 up come out negative in the 16-bit result.
      return static_cast<int16_t>(k);
  }
}

// Bildschirm_anschluss is left as it was, so callbacks set earlier stay connected.
void bildschirme_zuruecksetzen(bool auch_anmeldungen) {
  for (int16_t n = 0; n <= HOECHSTE_NUMMER; ++n) schliessen(n);
  Bild_99_aktiv = 0;
  if (auch_anmeldungen) anmeldungen().clear();
  farben_waehlen(false);
  Date = Datum_heute = kit::Datumsatz{};
  ver_double = 0;
}
