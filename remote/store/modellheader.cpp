/*
 * Keeps the model store's index in Modell_header and moves it to and from disk as one block.
 * Loading first makes every entry free, then takes over what the file holds, and records its
 * finding, a problem text and a possible lock in the variables below. Saving respects that lock,
 * so an index that could be neither read nor copied aside is not overwritten. The lookups rely on
 * names padded to 15 characters and on used entries standing without gaps from entry 0.
 */
#include "remote/store/modellheader.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "platform/dos_files.h"
#include "shared/common.h"
#include "shared/tables.h"

namespace {

index_zustand Zustand = index_zustand::geladen;
// Set by a load that fails, and cleared by the next load or by the reset; saving refuses while it
// is true.
bool Gesperrt = false;
// Keeps the last problem: a later successful save does not clear it, a new load does.
std::string Fehler;
std::string Beiseite;

// Current directory + rest, without doubling the separator at the root.
std::string im_verzeichnis(const char* rest) {
  std::string pfad = dos::aktuelles_verzeichnis();
  if (!pfad.empty() && pfad.back() == '\\') pfad.pop_back();
  return pfad + rest;
}

void frei_machen(modell_header_typ& e) {
  // Number and base type are zeroed as well, so nothing of a former model remains in a free entry.
  e = modell_header_typ{};
  std::memcpy(e.name, FREIER_NAME, sizeof e.name);
}

void alle_frei() {
  for (auto& e : Modell_header) frei_machen(e);
}

// An entry as read from the file: an entry without any name byte is what a
// zero-filled or cut-off file leaves, not a model; every other name is made
// 15 characters, blank-padded and terminated.
void eintrag_bereinigen(modell_header_typ& e) {
  bool leer = true;
  for (char c : e.name) leer = leer && c == 0;
  if (leer) {
    frei_machen(e);
    return;
  }
  string_gen(e.name, sizeof e.name);
}

// Copies the damaged index beside it under a name that is not taken yet.
bool beiseite_legen(std::span<const uint8_t> inhalt) {
  // Tries modelle.bad, then modelle.b01 to modelle.b99. If all 100 exist it gives up, and the
  // caller locks the store.
  for (int i = 0; i < 100; ++i) {
    char name[32];
    if (i == 0)
      std::snprintf(name, sizeof name, "\\modelle\\modelle.bad");
    else
      std::snprintf(name, sizeof name, "\\modelle\\modelle.b%02d", i);
    std::string pfad = im_verzeichnis(name);
    if (dos::existiert(pfad)) continue;
    if (!dos::datei_sicher_schreiben(pfad, inhalt)) return false;
    Beiseite = pfad;
    return true;
  }
  return false;
}

// The entries' memory image is the file format, so a change to the layout of modell_header_typ
// changes the file.
std::span<const uint8_t> index_bytes() {
  return {reinterpret_cast<const uint8_t*>(Modell_header), sizeof Modell_header};
}

}  // namespace

std::string modellpfad(int nummer) { return im_verzeichnis("\\modelle\\") + std::to_string(nummer) + ".cif"; }

std::string indexpfad() { return im_verzeichnis("\\modelle\\modelle.hdr"); }

index_zustand modellheader_laden() {
  Zustand = index_zustand::geladen;
  // The lock has to be lifted before the load, because creating a new index goes through
  // modellheader_speichern, which refuses while it is set.
  Gesperrt = false;
  Fehler.clear();
  Beiseite.clear();
  // Done before reading, so that entries a short file does not reach are free, and a new index is
  // written with free entries.
  alle_frei();

  std::string pfad = indexpfad();
  std::FILE* f = dos::datei_oeffnen(pfad, "rb");
  if (!f) {
    if (dos::existiert(pfad)) {
      // There is an index, but it cannot be read: never replace it.
      Gesperrt = true;
      Zustand = index_zustand::nicht_lesbar;
      Fehler = " \\modelle\\modelle.hdr nicht lesbar: Modellspeicher gesperrt !! ";
      return Zustand;
    }
    if (modellheader_speichern()) {
      Zustand = index_zustand::neu_angelegt;
    } else {
      Zustand = index_zustand::nicht_anlegbar;
      Fehler = " \\modelle\\modelle.hdr kann nicht angelegt werden !! ";
    }
    return Zustand;
  }

  std::vector<uint8_t> inhalt;
  uint8_t puffer[4096];
  size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) inhalt.insert(inhalt.end(), puffer, puffer + n);
  // fread returns 0 at the end of the file and on an error alike; ferror tells them apart and has
  // to be asked before fclose.
  bool lesefehler = std::ferror(f) != 0;
  std::fclose(f);
  // Nothing read so far is taken over, so the entries stay free while the store is locked.
  if (lesefehler) {
    Gesperrt = true;
    Zustand = index_zustand::nicht_lesbar;
    Fehler = " \\modelle\\modelle.hdr nicht lesbar: Modellspeicher gesperrt !! ";
    return Zustand;
  }

  // Counts whole entries: a file of 100 bytes gives 100 / 26 = 3, and the remaining 22 bytes are
  // ignored. A longer file is limited to the 128 entries of the table.
  size_t ganze = std::min(inhalt.size(), sizeof Modell_header) / sizeof(modell_header_typ);
  if (ganze > 0) std::memcpy(Modell_header, inhalt.data(), ganze * sizeof(modell_header_typ));
  for (size_t i = 0; i < ganze; ++i) eintrag_bereinigen(Modell_header[i]);

  if (inhalt.size() != sizeof Modell_header) {
    Zustand = index_zustand::falsche_groesse;
    if (beiseite_legen(inhalt)) {
      std::string name = Beiseite.substr(Beiseite.find_last_of('\\') + 1);
      char text[96];
      std::snprintf(text, sizeof text, " modelle.hdr hat %zu statt %d Bytes, gesichert als %s ", inhalt.size(),
                    MODELL_HEADER_DATEIGROESSE, name.c_str());
      Fehler = text;
    } else {
      // Without a copy the damaged file must stay as it is.
      Gesperrt = true;
      Fehler = " modelle.hdr hat falsche Gr\224\341e: Modellspeicher gesperrt !! ";
    }
  }
  return Zustand;
}

bool modellheader_speichern() {
  if (Gesperrt) {
    Fehler = " Modellspeicher gesperrt: modelle.hdr wird nicht ersetzt !! ";
    return false;
  }
  if (!dos::datei_sicher_schreiben(indexpfad(), index_bytes())) {
    Fehler = " \\modelle\\modelle.hdr kann nicht gespeichert werden !! ";
    return false;
  }
  return true;
}

// Compares neighbours and starts again from the front after each swap: C, A, B becomes A, C, B and
// then A, B, C. Equal names are not swapped and so keep their order. The limit keeps i + 1 at 126
// or below, so entry 127 is not touched. With a locked store the entries are sorted in memory, but
// the result is false.
bool modellheader_sortieren() {
  int i = 0;
  while (i < MODELL_HEADER_ANZAHL - 2) {
    if (!eintrag_frei(i + 1) && namen_vergleichen(Modell_header[i].name, Modell_header[i + 1].name) > 0) {
      std::swap(Modell_header[i], Modell_header[i + 1]);
      i = 0;
    } else {
      ++i;
    }
  }
  return modellheader_speichern();
}

index_zustand modellheader_zustand() { return Zustand; }
const std::string& index_beiseite() { return Beiseite; }
const std::string& modellheader_fehler() { return Fehler; }
bool modellspeicher_gesperrt() { return Gesperrt; }

void modellheader_zuruecksetzen() {
  // Zeroed names are not blank, so eintrag_frei does not take these entries as free; a load has to
  // follow before the lookups mean anything.
  for (auto& e : Modell_header) e = modell_header_typ{};
  Zustand = index_zustand::geladen;
  Gesperrt = false;
  Fehler.clear();
  Beiseite.clear();
}

bool eintrag_frei(int i) {
  // An index outside the table counts as free, so callers find no model there and nothing is read.
  if (i < 0 || i >= MODELL_HEADER_ANZAHL) return true;
  return std::strncmp(Modell_header[i].name, FREIER_NAME, 15) == 0;
}

int modelle_anzahl() {
  int n = 0;
  while (n < MODELLE_MAX && !eintrag_frei(n)) ++n;
  return n;
}

int erster_freier_eintrag() {
  for (int i = 0; i < MODELLE_MAX; ++i)
    if (std::memcmp(Modell_header[i].name, FREIER_NAME, sizeof FREIER_NAME) == 0) return i;
  return -1;
}

// `name` has to be padded with blanks like the stored names; a bare "ASTIR" would not match the
// padded entry.
int eintrag_mit_namen(const char* name) {
  for (int i = 0; i < MODELLE_MAX; ++i)
    if (!eintrag_frei(i) && std::strncmp(Modell_header[i].name, name, 15) == 0) return i;
  return -1;
}

int namen_vergleichen(const char* a, const char* b) {
  for (int i = 0; i < 15; ++i) {
    // Compared as unsigned, so that characters from 128 up sort behind the ASCII letters and not
    // before them.
    auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
  return 0;
}

const char* basistyp_name(int basistyp) {
  // The number comes from the index file, so it is checked before it is used on the table.
  if (basistyp < 0 || basistyp >= MODELLTYP_ANZAHL) return "???";
  return Modelltyp[static_cast<size_t>(basistyp)].name;
}
