/*
 * Shows a stack of text windows, runs one of them at a time as an input form, and converts between
 * program variables and the characters in their fields. A run loops through scrolling, redrawing
 * and handling one key; edits go into a buffer and reach the bound variable only when the field is
 * left and the value passes its check. The stack of shown windows is shared state: each redraw
 * starts from a blank screen and paints the windows bottom to top, so a covered area needs no
 * saving. The stack holds plain pointers and owns nothing, so a window takes itself off it when
 * destroyed.
 */
#include "platform/window_kit.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/textscreen.h"

namespace kit {
namespace {

// The shown windows, bottom first. Never destroyed: windows held in static
// storage may be destroyed after it at program exit.
std::vector<Fenster*>& stapel() {
  // Allocated once on first use and deliberately never freed, so the destructor of a late static
  // window still finds a valid list to remove itself from.
  static auto* s = new std::vector<Fenster*>;
  return *s;
}
bool im_stapel(const Fenster* f) { return std::find(stapel().begin(), stapel().end(), f) != stapel().end(); }
void entfernen(const Fenster* f) {
  auto& s = stapel();
  // Does nothing when the window is not in the list, so callers need not test first.
  s.erase(std::remove(s.begin(), s.end(), f), s.end());
}
void nach_oben(Fenster* f) {
  // Removing before appending keeps each window in the list at most once; a second entry would be
  // drawn twice and break the order.
  entfernen(f);
  stapel().push_back(f);
}

// Frame characters: corners top left, top right, bottom left, bottom right,
// horizontal, vertical.
constexpr uint8_t EINFACH_ZEICHEN[6] = {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
constexpr uint8_t DOPPELT_ZEICHEN[6] = {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};
constexpr uint8_t HAKEN = 0xFB;  // check mark

// Fills a numeric cell of n characters: "42" in 4 cells gives two blanks and 42, while "12345" in
// 4 cells gives four stars, so a number that does not fit is never shown cut to a wrong value.
std::string rechtsbuendig(const std::string& t, int n) {
  if (static_cast<int>(t.size()) > n) return std::string(static_cast<size_t>(n), '*');
  return std::string(static_cast<size_t>(n) - t.size(), ' ') + t;
}

// A decimal number in n cells, right-aligned, with as many decimals as fit
// (at most `hoechstens`, -1 for no limit). Digits beyond are cut off, not
// rounded; a tiny allowance keeps a float such as 2.6 (2.5999999) at 2.60.
std::string dezimal_text(double v, int n, int hoechstens) {
  if (!std::isfinite(v)) return std::string(static_cast<size_t>(std::max(n, 0)), '*');
  bool negativ = v < 0;
  double betrag = std::fabs(v);
  // The cap keeps the conversion to long long defined for huge values.
  auto ganz = static_cast<long long>(std::min(betrag, 9.0e17));
  int ganzlaenge = static_cast<int>(std::to_string(ganz).size()) + (negativ ? 1 : 0);
  // One cell goes to the point and one to a minus sign. For -3.14159 in 6 cells the integer part
  // takes 2, which leaves 6 - 2 - 1 = 3 decimals and the text -3.141.
  int stellen = n - ganzlaenge - 1;
  if (hoechstens >= 0) stellen = std::min(stellen, hoechstens);
  stellen = std::min(stellen, 9);
  if (stellen <= 0) {
    // The sign is dropped when the digits shown are all zero, so -0.4 without decimals reads 0 and
    // not -0.
    std::string t = (negativ && ganz ? "-" : "") + std::to_string(ganz);
    return rechtsbuendig(t, n);
  }
  double faktor = std::pow(10.0, stellen);
  // Splitting one scaled integer keeps both parts consistent: 2.5999999 with 3 decimals becomes
  // 2599.9999 + 0.001, floored to 2600, and so 2.600. Cutting the fraction separately would miss
  // the carry.
  auto skaliert = static_cast<long long>(std::floor(betrag * faktor + 1e-3));
  long long g = skaliert / static_cast<long long>(faktor);
  long long b = skaliert % static_cast<long long>(faktor);
  std::string bruch = std::to_string(b);
  // Restores the leading zeros that the integer lost: a remainder of 5 with 3 decimals must read
  // 005.
  bruch.insert(0, static_cast<size_t>(stellen) - std::min(bruch.size(), static_cast<size_t>(stellen)), '0');
  std::string t = std::string(negativ && skaliert ? "-" : "") + std::to_string(g) + "." + bruch;
  return rechtsbuendig(t, n);
}

std::string zwei(int v) {
  char p[8];
  // The double remainder brings negative values into 0 to 99 as well, so the result is two
  // characters for any input: 1995 gives 95, 7 gives 07.
  std::snprintf(p, sizeof p, "%02d", ((v % 100) + 100) % 100);
  return p;
}

// Drops inner blanks too, so digits typed with gaps between them still read as one number.
std::string ohne_leer(const std::string& s) {
  std::string t;
  for (char c : s)
    if (c != ' ') t += c;
  return t;
}

std::string rechts_gekuerzt(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string getrimmt(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// The month counts from 1 here, unlike Datumsatz, and must lie in 1 to 12 because it indexes the
// table. 2000 is a leap year by the 400 rule, 1900 is not.
int tage_im_monat(int monat1, int jahr) {
  static const int tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (monat1 == 2 && ((jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0)) return 29;
  return tage[monat1 - 1];
}

bool zahl_lesen(const std::string& s, long long& v) {
  std::string t = ohne_leer(s);
  // An emptied number field means 0, not an error.
  if (t.empty()) {
    v = 0;
    return true;
  }
  // strtoll sets errno on overflow but does not clear it on success, so a stale value would refuse
  // a good number.
  errno = 0;
  char* ende = nullptr;
  v = std::strtoll(t.c_str(), &ende, 10);
  // The whole text must be consumed: "1-2" stops at the second sign and a lone "-" converts
  // nothing, and both are refused.
  return errno == 0 && ende && *ende == 0;
}

std::string bereich_text(const std::pair<double, double>& b) {
  char p[80];
  std::snprintf(p, sizeof p, " Value out of range (%g,%g) ", b.first, b.second);
  return p;
}

// Filters single keystrokes without regard to position; a minus in the middle of a number passes
// here and is caught when wert_uebernehmen parses the value.
bool zeichen_erlaubt(const Feld& f, uint8_t c) {
  switch (f.art) {
    case Feldart::TEXT:
    case Feldart::VERDECKT:
      return c >= 0x20 && c < 0x7F;
    case Feldart::TEXT_NATIONAL:
      return (c >= 0x20 && c < 0x7F) || c >= 0x80;
    case Feldart::GANZZAHL:
    case Feldart::LANGZAHL:
      return (c >= '0' && c <= '9') || c == '-';
    case Feldart::DEZIMAL:
      return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ',';
    case Feldart::DATUM:
    case Feldart::ZEIT:
      return c >= '0' && c <= '9';
    default:
      return false;
  }
}

}  // namespace

int jahr_aus_zwei_ziffern(int zwei_ziffern) { return zwei_ziffern < 80 ? 2000 + zwei_ziffern : 1900 + zwei_ziffern; }

int Feld::positionen() const { return static_cast<int>(std::count(position.begin(), position.end(), true)); }

bool Feld::waehlbar() const {
  // Fields bound to a const char array are excluded as well, since there is nothing to write back
  // to.
  if (geschuetzt || art == Feldart::DOPPELT || art == Feldart::ZEICHEN) return false;
  return !std::holds_alternative<const char*>(variable);
}

// Narrower than waehlbar: menu items and check boxes can be current, but have no edit buffer, so
// the arrow keys move between fields there.
bool Feld::editierbar() const {
  if (!waehlbar() || positionen() == 0) return false;
  switch (art) {
    case Feldart::TEXT:
    case Feldart::TEXT_NATIONAL:
    case Feldart::VERDECKT:
    case Feldart::GANZZAHL:
    case Feldart::LANGZAHL:
    case Feldart::DEZIMAL:
    case Feldart::DATUM:
    case Feldart::ZEIT:
      return true;
    default:
      return false;
  }
}

// The result has exactly as many characters as the field has value positions, whatever the kind.
// The edit buffer and the mask merge rely on that length. A null variable gives blanks.
std::string wert_text(const Feld& f) {
  const int n = f.positionen();
  std::string t;
  auto text_lesen = [&]() {
    const char* p = nullptr;
    if (auto* a = std::get_if<char*>(&f.variable)) p = *a;
    if (auto* b = std::get_if<const char*>(&f.variable)) p = *b;
    std::string s;
    if (p)
      for (int i = 0; i < n && p[i]; ++i) s += p[i];
    return s;
  };
  switch (f.art) {
    case Feldart::MENUE:
      break;
    case Feldart::TEXT:
    case Feldart::TEXT_NATIONAL:
      t = text_lesen();
      break;
    case Feldart::VERDECKT:
      // Only the length of the text shows, one star per character.
      t.assign(text_lesen().size(), '*');
      break;
    case Feldart::GANZZAHL:
      if (auto* p = std::get_if<int16_t*>(&f.variable); p && *p) t = rechtsbuendig(std::to_string(**p), n);
      break;
    case Feldart::LANGZAHL:
      if (auto* p = std::get_if<int32_t*>(&f.variable); p && *p) t = rechtsbuendig(std::to_string(**p), n);
      break;
    case Feldart::DEZIMAL:
      if (auto* p = std::get_if<float*>(&f.variable); p && *p) t = dezimal_text(**p, n, -1);
      break;
    case Feldart::DOPPELT:
      if (auto* p = std::get_if<double*>(&f.variable); p && *p) t = dezimal_text(**p, n, 1);
      break;
    case Feldart::DATUM:
      if (auto* p = std::get_if<Datumsatz*>(&f.variable); p && *p) {
        const Datumsatz& d = **p;
        // The stored month counts from 0: day 7, month 2, year 2024 gives 070324. The separators
        // come from the mask, not from here.
        t = d.jahr <= 0 ? zwei(d.tag) + "0000" : zwei(d.tag) + zwei(d.monat + 1) + zwei(d.jahr);
      }
      break;
    case Feldart::ZEIT:
      if (auto* p = std::get_if<Datumsatz*>(&f.variable); p && *p)
        t = zwei((*p)->stunde) + zwei((*p)->minute) + zwei((*p)->sekunde);
      break;
    case Feldart::ZEICHEN:
      if (auto* a = std::get_if<char*>(&f.variable); a && *a) t = std::string(1, **a);
      if (auto* b = std::get_if<const char*>(&f.variable); b && *b) t = std::string(1, **b);
      if (auto* c = std::get_if<uint8_t*>(&f.variable); c && *c) t = std::string(1, static_cast<char>(**c));
      // A zero byte is shown as a blank.
      if (!t.empty() && t[0] == 0) t[0] = ' ';
      break;
    case Feldart::KONTROLLKASTEN:
      if (auto* p = std::get_if<int16_t*>(&f.variable); p && *p) t = std::string(1, static_cast<char>(**p ? HAKEN : ' '));
      break;
  }
  t.resize(static_cast<size_t>(n), ' ');
  return t;
}

// Checks come before the store in each case, so a refused entry leaves the variable as it was. The
// reason may be null when the caller does not need it.
bool wert_uebernehmen(Feld& f, const std::string& eingabe, std::string* grund) {
  auto nein = [&](const char* warum) {
    if (grund) *grund = warum;
    return false;
  };
  auto im_bereich = [&](double v) {
    // Both limits belong to the range; a field without one accepts whatever its type can hold.
    if (!f.bereich || (v >= f.bereich->first && v <= f.bereich->second)) return true;
    if (grund) *grund = bereich_text(*f.bereich);
    return false;
  };
  switch (f.art) {
    case Feldart::TEXT:
    case Feldart::TEXT_NATIONAL:
    case Feldart::VERDECKT: {
      auto* p = std::get_if<char*>(&f.variable);
      if (!p || !*p) return true;
      // Trailing blanks are only padding of the edit buffer, so they are not stored; leading ones
      // are kept.
      std::string t = rechts_gekuerzt(eingabe.substr(0, static_cast<size_t>(f.positionen())));
      std::memcpy(*p, t.data(), t.size());
      (*p)[t.size()] = 0;
      return true;
    }
    case Feldart::GANZZAHL: {
      long long v;
      // The range of the variable's type is tested before the narrowing cast: 40000 is refused
      // here instead of wrapping to a negative number.
      if (!zahl_lesen(eingabe, v) || v < INT16_MIN || v > INT16_MAX) return nein(" Invalid number ");
      if (!im_bereich(static_cast<double>(v))) return false;
      if (auto* p = std::get_if<int16_t*>(&f.variable); p && *p) **p = static_cast<int16_t>(v);
      return true;
    }
    case Feldart::LANGZAHL: {
      long long v;
      if (!zahl_lesen(eingabe, v) || v < INT32_MIN || v > INT32_MAX) return nein(" Invalid number ");
      if (!im_bereich(static_cast<double>(v))) return false;
      if (auto* p = std::get_if<int32_t*>(&f.variable); p && *p) **p = static_cast<int32_t>(v);
      return true;
    }
    case Feldart::DEZIMAL: {
      std::string t = ohne_leer(eingabe);
      // A comma counts as a decimal point, so 3,5 is read as 3.5; a second one leaves unparsed
      // text behind and the entry is refused.
      std::replace(t.begin(), t.end(), ',', '.');
      double v = 0;
      if (!t.empty()) {
        char* ende = nullptr;
        v = std::strtod(t.c_str(), &ende);
        if (!ende || *ende || !std::isfinite(v)) return nein(" Invalid number ");
      }
      if (!im_bereich(v)) return false;
      if (auto* p = std::get_if<float*>(&f.variable); p && *p) **p = static_cast<float>(v);
      return true;
    }
    case Feldart::DATUM: {
      std::string z = eingabe;
      // Blanks count as zeros, so a day typed as blank and 7 reads as 07. An empty date becomes
      // 000000 and is refused for its month 0.
      std::replace(z.begin(), z.end(), ' ', '0');
      if (z.size() < 6) return nein(" Invalid date ");
      int tag = std::atoi(z.substr(0, 2).c_str()), monat = std::atoi(z.substr(2, 2).c_str()),
          jj = std::atoi(z.substr(4, 2).c_str());
      auto* p = std::get_if<Datumsatz*>(&f.variable);
      // With 1924 stored, an unchanged 24 stays 1924, while 25 becomes 2025.
      int alt = p && *p ? (*p)->jahr : 0;
      // A year shown with the same two digits keeps its century.
      int jahr = alt > 0 && alt % 100 == jj ? alt : jahr_aus_zwei_ziffern(jj);
      // The month is tested before tage_im_monat uses it as an index. 290224 passes because the
      // year is a leap year, 290223 does not.
      if (monat < 1 || monat > 12 || tag < 1 || tag > tage_im_monat(monat, jahr)) return nein(" Invalid date ");
      if (p && *p) {
        (*p)->tag = tag;
        (*p)->monat = monat - 1;
        (*p)->jahr = jahr;
      }
      return true;
    }
    case Feldart::ZEIT: {
      std::string z = eingabe;
      std::replace(z.begin(), z.end(), ' ', '0');
      if (z.size() < 6) return nein(" Invalid time ");
      int h = std::atoi(z.substr(0, 2).c_str()), m = std::atoi(z.substr(2, 2).c_str()),
          s = std::atoi(z.substr(4, 2).c_str());
      if (h > 23 || m > 59 || s > 59) return nein(" Invalid time ");
      if (auto* p = std::get_if<Datumsatz*>(&f.variable); p && *p) {
        (*p)->stunde = h;
        (*p)->minute = m;
        (*p)->sekunde = s;
      }
      return true;
    }
    // The remaining kinds take no typed value; they count as accepted and nothing is stored.
    default:
      return true;
  }
}

// The first field that can be current is chosen at once; the index stays -1 when there is none.
Fenster::Fenster(Menue menue) : menue_(std::move(menue)) { aktuell_ = naechstes(-1, 1); }

// Takes the pointer off the stack so that no later redraw follows it. The screen itself is not
// refreshed here; schliessen does that.
Fenster::~Fenster() { entfernen(this); }

void Fenster::farben(uint8_t regulaer, uint8_t fenster, uint8_t aktuell) {
  regulaer_ = regulaer;
  fensterfarbe_ = fenster;
  aktuell_farbe_ = aktuell;
}
void Fenster::rahmen(Rahmen art) { rahmen_ = art; }
void Fenster::titel(std::string_view titel) { titel_ = std::string(titel); }
void Fenster::position(int zeile, int spalte) {
  zeile_ = zeile;
  spalte_ = spalte;
}
void Fenster::hoehe(int zeilen) { hoehe_ = std::max(0, zeilen); }
void Fenster::breite(int spalten) { breite_ = std::max(0, spalten); }
void Fenster::schatten(int breite, uint8_t attribut) {
  schatten_ = std::max(0, breite);
  schatten_farbe_ = attribut;
}
void Fenster::sondertaste(Sondertaste handler) { sondertaste_ = std::move(handler); }
void Fenster::feld_schuetzen(int feld, bool geschuetzt) {
  if (feld < 0 || feld >= feldanzahl()) return;
  menue_.feld(feld).geschuetzt = geschuetzt;
}
void Fenster::feld_farben(int feld, uint8_t regulaer, uint8_t aktuell) {
  if (feld < 0 || feld >= feldanzahl()) return;
  menue_.feld(feld).farbe = regulaer;
  menue_.feld(feld).farbe_aktuell = aktuell;
}
void Fenster::feld_waehlen(int feld) {
  if (feld < 0 || feld >= feldanzahl()) return;
  aktuell_ = feld;
  // Scrolls with the size set so far, so a later change of height or width is only taken into
  // account at the next scroll, for instance when a run starts.
  sichtbar_machen();
}

void Fenster::malen() {
  nach_oben(this);
  neu_zeichnen();
}

void Fenster::neu_malen() {
  if (!im_stapel(this)) stapel().push_back(this);
  neu_zeichnen();
}

void Fenster::schliessen() {
  laeuft_ = false;
  edit_ = false;
  bool war = im_stapel(this);
  entfernen(this);
  // Redrawing uncovers what lay beneath; closing a window that was not shown leaves the screen
  // alone.
  if (war) neu_zeichnen();
}

bool Fenster::sichtbar() const { return im_stapel(this); }

// Merges the value into the mask: ##.##.## with 070324 gives 07.03.24. The field being edited
// takes its characters from the buffer, so that unsaved typing is visible.
std::string Fenster::darstellung(int k) const {
  const Feld& f = menue_.feld(k);
  std::string werte;
  if (laeuft_ && edit_ && k == aktuell_) {
    werte = puffer_;
    if (f.art == Feldart::VERDECKT)
      for (char& c : werte)
        if (c != ' ') c = '*';
  } else {
    werte = wert_text(f);
  }
  std::string t;
  size_t w = 0;
  for (size_t j = 0; j < f.maske.size(); ++j) {
    if (f.position[j])
      t += w < werte.size() ? werte[w++] : ' ';
    else
      t += f.maske[j];
  }
  return t;
}

void Fenster::zeichnen() const {
  auto& b = dos::textbildschirm();
  const bool mit_rahmen = rahmen_ != Rahmen::KEINER;
  const int r = mit_rahmen ? 1 : 0;
  // These four are the outermost cells, frame included: inside row 5 with height 3 and a frame
  // gives rows 4 to 8.
  const int oz = zeile_ - r, ls = spalte_ - r;
  const int uz = zeile_ + hoehe_ - 1 + r, rs = spalte_ + breite_ - 1 + r;

  // The text comes first because the fields are painted over it.
  for (int z = 0; z < hoehe_; ++z)
    for (int s = 0; s < breite_; ++s) b.setzen(zeile_ + z, spalte_ + s, menue_.zeichen(oben_ + z, links_ + s), fensterfarbe_);

  for (int k = 0; k < menue_.feldanzahl(); ++k) {
    const Feld& f = menue_.feld(k);
    int mz = f.zeile - oben_;
    // Rows scrolled out of view are skipped whole; columns are clipped per character below, so a
    // wide field can show partly.
    if (mz < 0 || mz >= hoehe_ || f.maske.empty()) continue;
    uint8_t attr = f.farbe.value_or(regulaer_);
    // The highlight appears only during a run; a window merely on display shows its fields in
    // their regular colours.
    if (laeuft_ && k == aktuell_) attr = f.farbe_aktuell.value_or(aktuell_farbe_);
    std::string t = darstellung(k);
    for (size_t j = 0; j < t.size(); ++j) {
      int ms = f.spalte + static_cast<int>(j) - links_;
      if (ms < 0 || ms >= breite_) continue;
      b.setzen(zeile_ + mz, spalte_ + ms, static_cast<uint8_t>(t[j]), attr);
    }
  }

  if (mit_rahmen) {
    const uint8_t* z = rahmen_ == Rahmen::EINFACH ? EINFACH_ZEICHEN : DOPPELT_ZEICHEN;
    b.setzen(oz, ls, z[0], fensterfarbe_);
    b.setzen(oz, rs, z[1], fensterfarbe_);
    b.setzen(uz, ls, z[2], fensterfarbe_);
    b.setzen(uz, rs, z[3], fensterfarbe_);
    for (int s = spalte_; s < spalte_ + breite_; ++s) {
      b.setzen(oz, s, z[4], fensterfarbe_);
      b.setzen(uz, s, z[4], fensterfarbe_);
    }
    for (int y = zeile_; y < zeile_ + hoehe_; ++y) {
      b.setzen(y, ls, z[5], fensterfarbe_);
      b.setzen(y, rs, z[5], fensterfarbe_);
    }
    // A text in a frame line, centred, with a blank on each side.
    auto zeile_text = [&](int y, const std::string& roh) {
      std::string t = getrimmt(roh);
      if (t.empty() || breite_ <= 0) return;
      t = " " + t + " ";
      if (static_cast<int>(t.size()) > breite_) t.resize(static_cast<size_t>(breite_));
      int start = spalte_ + (breite_ - static_cast<int>(t.size())) / 2;
      for (size_t j = 0; j < t.size(); ++j) b.setzen(y, start + static_cast<int>(j), static_cast<uint8_t>(t[j]), fensterfarbe_);
    };
    zeile_text(oz, titel_);
    bool prompt_zeile = rahmen_ == Rahmen::STANDARD || rahmen_ == Rahmen::ROLLBALKEN || rahmen_ == Rahmen::TITEL_PROMPT;
    if (prompt_zeile && laeuft_ && aktuell_ >= 0) zeile_text(uz, menue_.feld(aktuell_).prompt);
    if (rahmen_ == Rahmen::ROLLBALKEN && hoehe_ > 0) {
      if (hoehe_ >= 2) {
        b.setzen(zeile_, rs, 0x1E, fensterfarbe_);
        b.setzen(zeile_ + hoehe_ - 1, rs, 0x1F, fensterfarbe_);
      }
      int bahn = hoehe_ - 2;
      if (bahn > 0) {
        for (int y = 0; y < bahn; ++y) b.setzen(zeile_ + 1 + y, rs, 0xB0, fensterfarbe_);
        int gesamt = menue_.zeilen();
        int pos = 0;
        // Maps the scroll offset onto the track. With height 10, 30 rows and offset 10 the track
        // has 8 cells and the mark stands at 10 * 7 / 20 = 3; offset 20 puts it at 7, the last
        // cell. The condition also prevents a division by zero.
        if (gesamt > hoehe_) pos = oben_ * (bahn - 1) / (gesamt - hoehe_);
        b.setzen(zeile_ + 1 + std::clamp(pos, 0, bahn - 1), rs, 0xDB, fensterfarbe_);
      }
    }
  }

  if (schatten_ > 0) {
    // The shadow changes attributes only, so the characters beneath stay readable. This strip
    // starts one row below the top edge and includes the lower right corner; the next loop covers
    // the row under the window.
    for (int y = oz + 1; y <= uz + 1; ++y)
      for (int s = rs + 1; s <= rs + schatten_; ++s) b.attribut_setzen(y, s, schatten_farbe_);
    for (int s = ls + schatten_; s <= rs; ++s) b.attribut_setzen(uz + 1, s, schatten_farbe_);
  }
}

bool Fenster::cursor(int& zeile, int& spalte) const {
  if (!laeuft_ || !edit_ || aktuell_ < 0) return false;
  const Feld& f = menue_.feld(aktuell_);
  int n = f.positionen();
  // After the last character is typed cursor_ equals n, which is no cell of the field, so the
  // cursor is shown on the last position instead.
  int ziel = std::min(cursor_, n - 1), w = 0;
  for (size_t j = 0; j < f.maske.size(); ++j) {
    // Literal mask characters are not counted: in ##.##.## buffer index 2 stands at mask column 3.
    if (!f.position[j]) continue;
    if (w++ == ziel) {
      int mz = f.zeile - oben_, ms = f.spalte + static_cast<int>(j) - links_;
      if (mz < 0 || mz >= hoehe_ || ms < 0 || ms >= breite_) return false;
      zeile = zeile_ + mz;
      spalte = spalte_ + ms;
      return true;
    }
  }
  return false;
}

// Searches in a circle and tries the starting field last, so a sole candidate is its own
// neighbour. A negative start means from outside: forward finds the first field, backward the
// last. Returns -1 when no field qualifies.
int Fenster::naechstes(int von, int richtung) const {
  const int n = menue_.feldanzahl();
  if (n == 0) return -1;
  int start = von < 0 ? (richtung > 0 ? -1 : n) : von;
  for (int i = 1; i <= n; ++i) {
    // Adding n corrects the negative remainder of C++: from field 0 backwards with 5 fields, -1
    // becomes 4.
    int k = ((start + richtung * i) % n + n) % n;
    if (menue_.feld(k).waehlbar()) return k;
  }
  return -1;
}

void Fenster::sichtbar_machen() {
  if (aktuell_ < 0) return;
  const Feld& f = menue_.feld(aktuell_);
  if (f.zeile < oben_) oben_ = f.zeile;
  // Scrolls no further than needed: with height 5 a field in row 9 makes row 5 the top row.
  if (f.zeile >= oben_ + hoehe_) oben_ = f.zeile - hoehe_ + 1;
  int ende = f.spalte + std::max<int>(1, static_cast<int>(f.maske.size()));
  if (ende > links_ + breite_) links_ = ende - breite_;
  // Comes after the right edge so that the start of a field wider than the window wins: width 10,
  // column 4 and 20 characters give an offset of 14 first, then 4.
  if (f.spalte < links_) links_ = f.spalte;
  oben_ = std::max(0, oben_);
  links_ = std::max(0, links_);
}

// Sets up the edit state for the current field and must follow each change of aktuell_ in a run;
// otherwise the buffer would still belong to the former field.
void Fenster::feld_betreten() {
  edit_ = aktuell_ >= 0 && menue_.feld(aktuell_).editierbar();
  geaendert_ = false;
  cursor_ = 0;
  einfuegen_ = false;
  if (!edit_) return;
  const Feld& f = menue_.feld(aktuell_);
  puffer_ = wert_text(f);
  if (f.art == Feldart::VERDECKT) {
    // The edit buffer holds the real characters; the display hides them.
    const char* p = std::get<char*>(f.variable);
    // wert_text would deliver stars here, and storing the buffer would then overwrite the real
    // text with them.
    puffer_.assign(static_cast<size_t>(f.positionen()), ' ');
    for (int i = 0; p && i < f.positionen() && p[i]; ++i) puffer_[static_cast<size_t>(i)] = p[i];
  }
  // Dates and times are typed over digit by digit; other values are replaced
  // by the first character typed.
  frisch_ = f.art != Feldart::DATUM && f.art != Feldart::ZEIT;
}

// Returns whether the field may be left. With still set, as on Esc, a refused value is dropped
// without a notice; otherwise the notice waits for a key and editing goes on.
bool Fenster::feld_verlassen(bool still) {
  // geaendert_ records keystrokes, not a comparison, so an untouched field is neither checked nor
  // written, even if its value lies outside the range.
  if (!edit_ || !geaendert_) {
    edit_ = false;
    return true;
  }
  Feld& f = menue_.feld(aktuell_);
  std::string grund;
  if (wert_uebernehmen(f, puffer_, &grund)) {
    f.bearbeitet = true;
    edit_ = false;
    geaendert_ = false;
    return true;
  }
  if (still) {
    edit_ = false;
    geaendert_ = false;
    return false;
  }
  notiz(grund);
  // The refused text stays visible, but the next character typed replaces it, even in a date or
  // time.
  frisch_ = true;
  cursor_ = 0;
  return false;
}

void Fenster::wechseln(int ziel) {
  if (ziel < 0 || ziel == aktuell_) return;
  // Must run while aktuell_ still names the old field, because the buffer is stored through that
  // index.
  if (!feld_verlassen(false)) return;
  aktuell_ = ziel;
  feld_betreten();
}

// Handles one key and returns -1 to go on, or the result that ends the run. The order matters: Esc
// and Enter first, then editing, then the check box, then movement, and the special-key handler
// for what is left.
int Fenster::taste(uint16_t t) {
  using namespace dos;
  if (t == TASTE_ESC) {
    if (edit_ && geaendert_) feld_verlassen(true);
    return 0;
  }
  if (t == TASTE_ENTER) {
    if (aktuell_ < 0) return 0;
    if (!feld_verlassen(false)) return -1;
    return aktuell_ + 1;
  }
  if (edit_) {
    const Feld& f = menue_.feld(aktuell_);
    const int n = f.positionen();
    auto text_ende = [&]() { return static_cast<int>(rechts_gekuerzt(puffer_).size()); };
    switch (t) {
      case TASTE_LINKS:
        frisch_ = false;
        cursor_ = std::max(0, cursor_ - 1);
        return -1;
      case TASTE_RECHTS:
        frisch_ = false;
        cursor_ = std::min(n, cursor_ + 1);
        return -1;
      case TASTE_HOME:
        frisch_ = false;
        cursor_ = 0;
        return -1;
      case TASTE_END:
        frisch_ = false;
        cursor_ = std::min(n, text_ende());
        return -1;
      case TASTE_INS:
        einfuegen_ = !einfuegen_;
        // frisch_ is left as it is, so the first character typed after Ins still replaces the
        // whole value.
        return -1;
      case TASTE_BACKSPACE:
        frisch_ = false;
        if (cursor_ > 0) {
          puffer_.erase(static_cast<size_t>(cursor_ - 1), 1);
          // The added blank keeps the buffer at n characters: Backspace at position 2 of 1234
          // gives 134 and a blank, with the cursor at 1.
          puffer_ += ' ';
          --cursor_;
          geaendert_ = true;
        }
        return -1;
      case TASTE_DEL:
        frisch_ = false;
        if (cursor_ < n) {
          puffer_.erase(static_cast<size_t>(cursor_), 1);
          puffer_ += ' ';
          geaendert_ = true;
        }
        return -1;
      default:
        break;
    }
    auto c = static_cast<uint8_t>(t & 0xFF);
    // Codes whose low byte is no printable character fall through to the movement keys below.
    if (c >= 0x20 && c != 0x7F) {
      if (!zeichen_erlaubt(f, c)) return -1;  // not for this field: ignored
      if (frisch_) {
        puffer_.assign(static_cast<size_t>(n), ' ');
        cursor_ = 0;
        frisch_ = false;
      }
      if (cursor_ >= n) return -1;
      if (einfuegen_) {
        puffer_.insert(static_cast<size_t>(cursor_), 1, static_cast<char>(c));
        // What inserting pushes past the end is lost: X inserted at position 1 of ABCD gives AXBC.
        puffer_.resize(static_cast<size_t>(n));
      } else {
        puffer_[static_cast<size_t>(cursor_)] = static_cast<char>(c);
      }
      ++cursor_;
      geaendert_ = true;
      return -1;
    }
  }
  // Editable fields have already consumed the blank as text, so only check boxes react here. The
  // flag changes at once, without the buffer, and Esc does not undo it.
  if (aktuell_ >= 0 && (t & 0xFF) == ' ') {
    Feld& f = menue_.feld(aktuell_);
    if (f.art == Feldart::KONTROLLKASTEN) {
      if (auto* p = std::get_if<int16_t*>(&f.variable); p && *p) **p = **p ? 0 : 1;
      f.bearbeitet = true;
      return -1;
    }
  }
  switch (t) {
    case TASTE_TAB:
    case TASTE_RUNTER:
      wechseln(naechstes(aktuell_, 1));
      return -1;
    case TASTE_SHIFT_TAB:
    case TASTE_HOCH:
      wechseln(naechstes(aktuell_, -1));
      return -1;
    case TASTE_RECHTS:
      wechseln(naechstes(aktuell_, 1));
      return -1;
    case TASTE_LINKS:
      wechseln(naechstes(aktuell_, -1));
      return -1;
    case TASTE_HOME:
      wechseln(naechstes(-1, 1));
      return -1;
    case TASTE_END:
      wechseln(naechstes(-1, -1));
      return -1;
    case TASTE_PGDN:
    case TASTE_PGUP: {
      if (aktuell_ < 0) return -1;
      int richtung = t == TASTE_PGDN ? 1 : -1;
      int ziel = aktuell_;
      // Moves by up to one row less than the window height, counted in selectable fields, not in
      // rows. Unlike the arrow keys it stops at the first or last field instead of wrapping.
      for (int schritt = 0; schritt < std::max(1, hoehe_ - 1); ++schritt) {
        int k = ziel + richtung;
        while (k >= 0 && k < feldanzahl() && !menue_.feld(k).waehlbar()) k += richtung;
        if (k < 0 || k >= feldanzahl()) break;
        ziel = k;
      }
      wechseln(ziel);
      return -1;
    }
    default:
      break;
  }
  // Calling an empty std::function would throw, hence the test.
  if (sondertaste_) sondertaste_(*this, t);
  return -1;
}

int Fenster::ausfuehren() {
  nach_oben(this);
  laeuft_ = true;
  // Protection may have changed since the field was chosen, so the choice is checked again;
  // without any selectable field the index becomes -1 and Enter then ends the run with 0.
  if (aktuell_ < 0 || aktuell_ >= feldanzahl() || !menue_.feld(aktuell_).waehlbar()) aktuell_ = naechstes(aktuell_, 1);
  feld_betreten();
  int ergebnis;
  for (;;) {
    // Scrolling precedes drawing so that the current field is in view before the run blocks for
    // the next key.
    sichtbar_machen();
    neu_zeichnen();
    ergebnis = taste(dos::tastatur().taste_holen());
    if (ergebnis >= 0) break;
  }
  laeuft_ = false;
  edit_ = false;
  // Removes the highlight and cursor of the run; skipped when the window was taken off the stack
  // during it.
  if (im_stapel(this)) neu_zeichnen();
  return ergebnis;
}

void anzeige_starten() {
  // Only the list is emptied; the windows belong to their creators and can be shown again.
  stapel().clear();
  auto& b = dos::textbildschirm();
  b.fuellen(' ', 0x07);
  b.cursor(0, 0, false);
  b.aktualisieren();
}

void anzeige_beenden() {
  stapel().clear();
  auto& b = dos::textbildschirm();
  // The blank screen is handed over before the output ends.
  b.fuellen(' ', 0x07);
  b.cursor(0, 0, false);
  b.aktualisieren();
  dos::textausgabe().beenden();
}

bool monochrom() { return dos::textausgabe().monochrom(); }

void neu_zeichnen() {
  auto& b = dos::textbildschirm();
  b.fuellen(' ', 0x07);
  for (const Fenster* f : stapel()) f->zeichnen();
  int z = 0, s = 0;
  // Only the topmost window may show a cursor. While a notice lies over a running window the
  // cursor is hidden, since the notice itself is not running.
  bool an = !stapel().empty() && stapel().back()->cursor(z, s);
  b.cursor(z, s, an);
  b.aktualisieren();
}

void pause(int hundertstel) {
  dos::textbildschirm().aktualisieren();
  // Zero or a negative time only refreshes the screen; 50 waits 500 ms.
  if (hundertstel > 0) dos::uhr().schlafen_ms(static_cast<uint32_t>(hundertstel) * 10u);
}

void notiz(std::string_view text) {
  Menue m;
  m.text(text);
  Fenster f(std::move(m));
  uint8_t farbe = monochrom() ? 0x70 : 0x4F;
  f.farben(farbe, farbe, farbe);
  f.rahmen(Rahmen::STANDARD);
  // The width is limited so that the frame fits on the screen; longer text is cut at the right.
  int breite = std::min<int>(static_cast<int>(text.size()), dos::BILD_SPALTEN - 2);
  f.position(12, (dos::BILD_SPALTEN - breite) / 2);
  f.hoehe(1);
  f.breite(breite);
  f.schatten(1, 0x08);
  f.malen();
  // The key only dismisses the notice and is not passed on to the window beneath.
  dos::tastatur().taste_holen();
  // The destructor alone would leave the box on the screen, because it does not redraw.
  f.schliessen();
}

}  // namespace kit
