/*
 * Turns remote.par into the configuration variables and back, with one table of lines driving both
 * directions. Reading matches the lines to the table by position, not by label, and stores a
 * number or 0 for each. What the last reading found stays in Bericht, which the user message and
 * the writer consult later. A file that could not be read is protected only if remote_par_lesen
 * ran before remote_par_schreiben.
 */
#include "remote/remote_par.h"

#include <cstdio>
#include <limits>
#include <span>

#include "platform/dos_files.h"
#include "remote/link/link.h"

int16_t ausgabe_pc = 0;
int16_t ausgabe_dis = 0;
int16_t ausgabe_service = 0;
int16_t ausgabe_2005 = 1;

int16_t Land = 0;
int32_t Seriennummer = 0;
int16_t Z7700_typ = 0;
int16_t Ref_spannung = 0;
int32_t Hoechste_nummer = 0;
int16_t Sw1 = 0, Sw2 = 0, Sw3 = 0, Sw4 = 0;
int16_t Swa = 0;
int16_t Iv = 0;
int16_t Sprache = 0;
int16_t Einrichten = 0;
int16_t File = 0;

namespace {

constexpr char DATEI[] = "remote.par";

// Starts as gelesen, so a write without an earlier read is not refused.
ParBericht Bericht;
std::string Fehler;

// One line of the file: its value (none for the comment line) and the text
// that follows the nine value characters.
struct Zeile {
  // Selects the integer type wert is cast to, so it must match the variable: int8_t, int16_t or
  // int32_t. KOMMENTAR has no variable and its wert is null.
  enum Art { BYTE, WORT, LANG, KOMMENTAR } art;
  void* wert;
  const char* rest;
};

// The long form, in file order.
const Zeile LANGFORM[] = {
    {Zeile::BYTE, &Version, "     Version"},
    {Zeile::WORT, &Land, "     Land"},
    {Zeile::LANG, &Seriennummer, "     Seriennummer"},
    {Zeile::WORT, &Z7700_typ, "     Z7700 Typ"},
    {Zeile::WORT, &Ref_spannung, "     referenz Spannung"},
    {Zeile::LANG, &Hoechste_nummer, "     hoechste Seriennummer"},
    {Zeile::KOMMENTAR, nullptr, "              Schwellwert = Volt * 1024 / 5"},
    {Zeile::WORT, &Sw1, "     Scannerschwelle 1"},
    {Zeile::WORT, &Sw2, "     Scannerschwelle 2"},
    {Zeile::WORT, &Sw3, "     Scannerschwelle 3"},
    {Zeile::WORT, &Sw4, "     Scannerschwelle 4"},
    {Zeile::WORT, &Swa, "     Scannerschwelle Einschaltscan"},
    {Zeile::WORT, &Iv, "     Intervall f\201r Autoabgleich   "},
    {Zeile::WORT, &File, "     1 = FILE    2 = DRUCKER   "},
    {Zeile::WORT, &Com_port, "     COM-Port"},
};
// The short form: Version, Land, File, Com_port.
const Zeile KURZFORM[] = {LANGFORM[0], LANGFORM[1], LANGFORM[13], LANGFORM[14]};

// KURZFORM picks its entries from LANGFORM by index (13 is File, 14 is Com_port), so a line
// inserted before them in the long form shifts the short one.
std::span<const Zeile> form(bool kurz) {
  if (kurz) return KURZFORM;
  return LANGFORM;
}

long long wert_von(const Zeile& z) {
  switch (z.art) {
    case Zeile::BYTE: return *static_cast<int8_t*>(z.wert);
    case Zeile::WORT: return *static_cast<int16_t*>(z.wert);
    case Zeile::LANG: return *static_cast<int32_t*>(z.wert);
    case Zeile::KOMMENTAR: break;
  }
  return 0;
}

// Narrows without a check of its own; callers pass 0 or a value that passt has accepted.
void setzen(const Zeile& z, long long v) {
  switch (z.art) {
    case Zeile::BYTE: *static_cast<int8_t*>(z.wert) = static_cast<int8_t>(v); break;
    case Zeile::WORT: *static_cast<int16_t*>(z.wert) = static_cast<int16_t>(v); break;
    case Zeile::LANG: *static_cast<int32_t*>(z.wert) = static_cast<int32_t>(v); break;
    case Zeile::KOMMENTAR: break;
  }
}

// Keeps a number from wrapping when it is stored: for a BYTE 127 passes, while 128 is refused and
// does not become -128.
bool passt(const Zeile& z, long long v) {
  switch (z.art) {
    case Zeile::BYTE: return v >= std::numeric_limits<int8_t>::min() && v <= std::numeric_limits<int8_t>::max();
    case Zeile::WORT: return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
    case Zeile::LANG: return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
    case Zeile::KOMMENTAR: break;
  }
  return true;
}

// The integer the line begins with (blanks first, then an optional sign and
// the digits); false when it begins with none or it has more digits than any
// value can hold.
bool zahl_lesen(std::string_view zeile, long long& wert) {
  size_t i = 0;
  while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) ++i;
  bool negativ = false;
  if (i < zeile.size() && (zeile[i] == '-' || zeile[i] == '+')) negativ = zeile[i++] == '-';
  size_t anfang = i;
  long long v = 0;
  while (i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9') {
    // Refuses the thirteenth digit before v could overflow; leading zeros count as digits too.
    // Whatever follows the digits is ignored, which is how the label is skipped.
    if (i - anfang >= 12) return false;
    v = v * 10 + (zeile[i] - '0');
    ++i;
  }
  // A blank line, a lone sign or a line that starts with text ends up here.
  if (i == anfang) return false;
  wert = negativ ? -v : v;
  return true;
}

// The lines of a text: LF ends a line, a CR before it is dropped; a last
// line without LF counts when it holds anything.
std::vector<std::string_view> zeilen_von(std::string_view text) {
  std::vector<std::string_view> z;
  while (!text.empty()) {
    size_t lf = text.find('\n');
    // Without an LF, lf is npos and substr takes the whole rest. "1\r\n2" gives the lines "1" and
    // "2"; "1\r\n" gives just "1", because nothing is left after the LF.
    std::string_view zeile = text.substr(0, lf);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    z.push_back(zeile);
    if (lf == std::string_view::npos) break;
    text.remove_prefix(lf + 1);
  }
  return z;
}

// Copies a damaged file beside it under a name not yet taken.
std::string beiseite_legen(std::span<const uint8_t> inhalt) {
  // Tries remote.bad, then remote.b01 to remote.b99. Copies already there are kept, and when all
  // the names are taken the result is empty.
  for (int i = 0; i < 100; ++i) {
    char name[16];
    if (i == 0)
      std::snprintf(name, sizeof name, "remote.bad");
    else
      std::snprintf(name, sizeof name, "remote.b%02d", i);
    if (dos::existiert(name)) continue;
    // A failed write ends the search; no further name is tried.
    if (!dos::datei_sicher_schreiben(name, inhalt)) return "";
    return name;
  }
  return "";
}

}  // namespace

// The edition flags (ausgabe_pc and the others) are left alone. Clearing Bericht also lifts the
// write refusal that an unreadable file had set.
void konfiguration_zuruecksetzen() {
  for (const Zeile& z : LANGFORM)
    if (z.art != Zeile::KOMMENTAR) setzen(z, 0);
  Sprache = 0;
  Einrichten = 0;
  Bericht = {};
  Fehler.clear();
}

// Nine is a minimum width: 5 is written as eight blanks and the digit, while a ten-digit serial
// number pushes its label one place to the right. Such a line still reads back, since reading
// stops at the first character that is no digit.
std::string remote_par_text(bool kurz) {
  std::string text;
  for (const Zeile& z : form(kurz)) {
    char zeile[96];
    if (z.art == Zeile::KOMMENTAR)
      std::snprintf(zeile, sizeof zeile, "%s\r\n", z.rest);
    else
      std::snprintf(zeile, sizeof zeile, "%9lld%s\r\n", wert_von(z), z.rest);
    text += zeile;
  }
  return text;
}

ParBericht remote_par_auswerten(std::string_view inhalt, bool kurz) {
  ParBericht b;
  std::vector<std::string_view> zeilen = zeilen_von(inhalt);
  int nr = 0;
  for (const Zeile& z : form(kurz)) {
    ++nr;
    if (z.art == Zeile::KOMMENTAR) {
      // A comment line only has to be present, its text is not compared. It still counts in nr, so
      // the lines after it keep their places.
      if (static_cast<size_t>(nr) > zeilen.size()) b.zeilen.push_back(nr);
      continue;
    }
    long long v = 0;
    // The count is checked first, because the index is valid only for a line that exists.
    bool gut = static_cast<size_t>(nr) <= zeilen.size() && zahl_lesen(zeilen[static_cast<size_t>(nr - 1)], v) &&
               passt(z, v);
    if (!gut) {
      b.zeilen.push_back(nr);
      // v may hold a number that was read but did not fit, so it is cleared before it is stored.
      v = 0;
    }
    setzen(z, v);
  }
  b.zustand = b.zeilen.empty() ? par_zustand::gelesen : par_zustand::beschaedigt;
  return b;
}

void remote_par_lesen(bool kurz) {
  std::vector<uint8_t> inhalt;
  if (!dos::datei_lesen(DATEI, inhalt)) {
    // No variable is set on this path; they are 0 only if they were 0 before the call.
    Bericht = {};
    Bericht.zustand = dos::existiert(DATEI) ? par_zustand::unlesbar : par_zustand::fehlt;
    return;
  }
  std::string_view text(reinterpret_cast<const char*>(inhalt.data()), inhalt.size());
  Bericht = remote_par_auswerten(text, kurz);
  if (Bericht.zustand == par_zustand::beschaedigt) Bericht.beiseite = beiseite_legen(inhalt);
}

bool remote_par_schreiben(bool kurz) {
  Fehler.clear();
  // The refusal lasts until another reading or konfiguration_zuruecksetzen changes the state.
  if (Bericht.zustand == par_zustand::unlesbar) {
    Fehler = "it exists but could not be read, so it is kept as it is";
    return false;
  }
  std::string text = remote_par_text(kurz);
  std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (dos::datei_sicher_schreiben(DATEI, bytes, &Fehler)) return true;
  if (Fehler.empty()) Fehler = "cannot be written";
  return false;
}

const ParBericht& remote_par_bericht() { return Bericht; }
const std::string& remote_par_fehler() { return Fehler; }

std::vector<std::string> remote_par_meldung() {
  switch (Bericht.zustand) {
    case par_zustand::gelesen:
      return {};
    case par_zustand::fehlt:
      return {" remote.par not found: every setting is 0 (no COM port) ",
              " It is written with the settings in use when remote ends. "};
    case par_zustand::unlesbar:
      return {" remote.par cannot be read: every setting is 0 (no COM port) ",
              " The file is kept as it is and not written at the end. "};
    case par_zustand::beschaedigt:
      break;
  }
  std::string liste;
  for (int z : Bericht.zeilen) liste += (liste.empty() ? "" : ", ") + std::to_string(z);
  std::string erste = " remote.par is damaged (line " + liste + "): those settings are 0 ";
  // The fixed words take 53 characters, which leaves 25 for the list: "1, 2, 3, 4, 5, 6, 7, 8, 9"
  // just fits, and with 10 added the row gives the number of lines instead.
  if (erste.size() > 78) erste = " remote.par is damaged: the settings of " + std::to_string(Bericht.zeilen.size()) +
                                 " lines are 0 ";
  std::string zweite = Bericht.beiseite.empty() ? " The damaged file could not be copied aside. "
                                                : " The damaged file was kept as " + Bericht.beiseite + ". ";
  return {erste, zweite};
}
