/*
 * Keeps models as numbered files next to an index, Modell_header, that all functions here share.
 * An entry's position and its file number are separate: paths are built from the number, so
 * entries can move without touching their files. Storing and deleting take the same course: refuse
 * when the store is locked, copy the index and the affected file into memory, work on the files,
 * save the index last. If that save fails, the copies put files and index back. Reading, exporting
 * and the external tools start from an entry that has passed gueltiger_eintrag.
 */
#include "remote/store/modellspeicher.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/dos_files.h"
#include "platform/process.h"
#include "remote/store/modellheader.h"
#include "shared/common.h"
#include "shared/tables.h"

namespace {

using index_kopie = std::array<modell_header_typ, MODELL_HEADER_ANZAHL>;

index_kopie index_merken() {
  index_kopie k;
  std::memcpy(k.data(), Modell_header, sizeof Modell_header);
  return k;
}

void index_zurueck(const index_kopie& k) { std::memcpy(Modell_header, k.data(), sizeof Modell_header); }

// The range test comes first, so eintrag_frei is not asked about a negative or too large index.
bool gueltiger_eintrag(int i) { return i >= 0 && i < MODELLE_MAX && !eintrag_frei(i); }

// The file number a new model in entry j gets: j itself, as long as no other
// model holds it (which only a damaged index allows); then the lowest number
// no model holds, so that no other model's file is overwritten.
int16_t neue_nummer(int j) {
  // Entry j itself is left out, so whatever number its free slot still carries does not count as
  // taken.
  auto vergeben = [j](int n) {
    for (int k = 0; k < MODELL_HEADER_ANZAHL; ++k)
      if (k != j && !eintrag_frei(k) && Modell_header[k].nummer == n) return true;
    return false;
  };
  if (!vergeben(j)) return static_cast<int16_t>(j);
  // Example: j is 3, but entry 1 holds number 3 while entries 0 and 2 hold 0 and 2. Number 0 is
  // taken, so the new model gets 1.
  for (int n = 0; n < MODELLE_MAX; ++n)
    if (!vergeben(n)) return static_cast<int16_t>(n);
  return static_cast<int16_t>(j);
}

// What a file held before it was replaced, to put it back on failure.
struct datei_vorher {
  // Tells an empty file from none at all: the first is written back empty, the second is restored
  // by deleting what was created since.
  bool vorhanden = false;
  std::vector<uint8_t> inhalt;
};

datei_vorher vorher_merken(const std::string& pfad) {
  datei_vorher v;
  v.vorhanden = dos::datei_lesen(pfad, v.inhalt);
  return v;
}

void vorher_wiederherstellen(const std::string& pfad, const datei_vorher& v) {
  if (v.vorhanden)
    dos::datei_sicher_schreiben(pfad, v.inhalt);
  else
    dos::datei_loeschen(pfad);
}

}  // namespace

std::array<std::string, 2> speicher_meldung(speicher_ergebnis e) {
  switch (e) {
    case speicher_ergebnis::ok:
      return {"", ""};
    case speicher_ergebnis::voll: {
      char text[81];
      std::snprintf(text, sizeof text, " alle %d Modellspeicherpl\204tze belegt !! ", MODELLE_MAX);
      return {text, ""};
    }
    case speicher_ergebnis::name_leer:
      return {" Ein Name nur aus Leerzeichen ist nicht erlaubt !! ", ""};
    case speicher_ergebnis::gesperrt:
      return {" Modellspeicher gesperrt: modelle.hdr nicht lesbar !! ", ""};
    case speicher_ergebnis::zu_kurz:
      return {" Datei ist keine Modelldatei (zu kurz) !! ", ""};
    case speicher_ergebnis::zu_lang:
      return {" Modelldatei ist l\204nger als 10000 Bytes !! ", ""};
    case speicher_ergebnis::nicht_lesbar:
      return {" Modelldatei kann nicht gelesen werden !! ", ""};
    case speicher_ergebnis::datei_nicht_geschrieben:
      return {" Modelldatei kann nicht geschrieben werden !! ", " Modell wurde nicht gespeichert "};
    case speicher_ergebnis::index_nicht_gespeichert:
      return {" \\modelle\\modelle.hdr kann nicht gespeichert werden !! ", " Modellspeicher bleibt wie vorher "};
    case speicher_ergebnis::index_nachholen:
      return {" \\modelle\\modelle.hdr kann nicht gespeichert werden !! ",
              " Es wird beim n\204chsten Speichern nachgeholt "};
    case speicher_ergebnis::loeschen_fehlgeschlagen:
      return {" Modelldatei kann nicht gel\224scht werden !! ", " Modell bleibt im Speicher "};
    case speicher_ergebnis::umbenennen_fehlgeschlagen:
      return {" Modelldatei kann nicht umbenannt werden !! ", " Modell gel\224scht, Dateinummern mit L\201cke "};
    case speicher_ergebnis::ziel_nicht_geschrieben:
      return {" Zieldatei kann nicht geschrieben werden !! ", " Modell wurde nicht kopiert "};
  }
  // Reached only by a value outside the enumeration, since each enumerator returns within the
  // switch.
  return {"", ""};
}

void name_aufbereiten(const char* eingabe, char (&name)[16]) {
  // strncpy sets no terminator when the input has 15 or more characters; the zeroed 16th byte
  // supplies it. A null input leaves only zeros for string_gen to work on.
  std::memset(name, 0, sizeof name);
  if (eingabe) std::strncpy(name, eingabe, 15);
  string_gen(name, sizeof name);
}

void angebotener_name(std::span<const uint8_t> bild, char (&name)[16]) {
  std::memset(name, 0, sizeof name);
  // Stops at the end of a short image: one of 10 bytes yields its bytes 2..9, so 8 characters, and
  // the rest stays zero for string_gen.
  for (size_t i = 0; i < 15 && MODELLBILD_NAME + i < bild.size(); ++i)
    name[i] = static_cast<char>(bild[MODELLBILD_NAME + i]);
  string_gen(name, sizeof name);
}

ablage_ergebnis modell_ablegen(std::span<uint8_t> bild, const char* name, int ersetzen) {
  if (modellspeicher_gesperrt()) return {speicher_ergebnis::gesperrt, -1};
  if (bild.size() < MODELLBILD_MINDESTLAENGE) return {speicher_ergebnis::zu_kurz, -1};
  if (bild.size() > MODELLPUFFER_GROESSE) return {speicher_ergebnis::zu_lang, -1};
  char n[16];
  name_aufbereiten(name, n);
  // Compares all 16 bytes, padding included, so it depends on name_aufbereiten having brought the
  // name into its fixed form.
  if (std::memcmp(n, FREIER_NAME, sizeof n) == 0) return {speicher_ergebnis::name_leer, -1};

  index_kopie vorher = index_merken();
  int j;
  // A replacement index that is out of range or names a free entry is treated like -1: the model
  // goes into a new entry.
  if (ersetzen >= 0 && gueltiger_eintrag(ersetzen)) {
    // The replaced model's entry and file number carry the new image.
    j = ersetzen;
  } else {
    j = erster_freier_eintrag();
    if (j < 0) return {speicher_ergebnis::voll, -1};
    Modell_header[j].nummer = neue_nummer(j);
  }
  // Copies 15 characters without the terminator; the length check above guarantees that bytes
  // 2..16 exist. The caller's image keeps the new name even if storing fails later.
  std::memcpy(&bild[MODELLBILD_NAME], n, 15);
  modell_header_typ& e = Modell_header[j];
  std::memcpy(e.name, n, sizeof e.name);
  e.basistyp = bild[MODELLBILD_BASISTYP];

  std::string pfad = modellpfad(e.nummer);
  // Must be read before the write below replaces the file. For a new entry there is usually no
  // file, and undoing then means deleting the new one.
  datei_vorher alt = vorher_merken(pfad);
  if (!dos::datei_sicher_schreiben(pfad, bild)) {
    index_zurueck(vorher);
    return {speicher_ergebnis::datei_nicht_geschrieben, -1};
  }
  if (!modellheader_speichern()) {
    vorher_wiederherstellen(pfad, alt);
    index_zurueck(vorher);
    return {speicher_ergebnis::index_nicht_gespeichert, -1};
  }
  return {speicher_ergebnis::ok, j};
}

speicher_ergebnis modell_entfernen(int i, std::span<int16_t> auswahl) {
  if (modellspeicher_gesperrt()) return speicher_ergebnis::gesperrt;
  // A free or invalid entry counts as already removed: ok, with nothing changed.
  if (!gueltiger_eintrag(i)) return speicher_ergebnis::ok;

  index_kopie vorher = index_merken();
  std::vector<int16_t> auswahl_vorher(auswahl.begin(), auswahl.end());
  auto flag_schieben = [&](int nach, int von) {
    // With no flags passed the span is empty and nothing moves. Checking the source is enough, as
    // the target is always one lower.
    if (static_cast<size_t>(von) < auswahl.size()) auswahl[static_cast<size_t>(nach)] = auswahl[static_cast<size_t>(von)];
  };

  // Taken before the entries move up, because the move overwrites entry i and its number.
  int d = Modell_header[i].nummer;
  std::string pfad = modellpfad(d);
  datei_vorher geloescht = vorher_merken(pfad);
  // A file that is already gone does not stop the removal. On failure neither index nor flags have
  // been touched, so there is nothing to undo.
  if (dos::existiert(pfad) && dos::datei_loeschen(pfad) != 0) return speicher_ergebnis::loeschen_fehlgeschlagen;

  // The later entries move up; entry 127 feeds the last move.
  for (int k = i; k < MODELLE_MAX && !eintrag_frei(k); ++k) {
    // Example: entries 0..3 are used and 1 is deleted. 2 goes to 1, 3 to 2, the free 4 to 3, and
    // the loop ends at 4.
    Modell_header[k] = Modell_header[k + 1];
    flag_schieben(k, k + 1);
  }

  // Each model with a number above the free one takes it over, the lowest
  // such first in index order, until the numbers close up again.
  speicher_ergebnis ergebnis = speicher_ergebnis::ok;
  // Holds only renames that really took place, in order, so that a failed index save can reverse
  // them.
  std::vector<std::pair<int, int>> umbenannt;  // (from, to)
  int k = 0;
  // d is the free number and grows with each pass, so the loop ends. Example: numbers 0, 2, 3 with
  // d = 1: 2 becomes 1 and frees 2, then 3 becomes 2 and frees 3, and no higher number is left.
  while (k < MODELLE_MAX) {
    modell_header_typ& e = Modell_header[k];
    if (eintrag_frei(k) || e.nummer <= d) {
      ++k;
      continue;
    }
    std::string von = modellpfad(e.nummer), nach = modellpfad(d);
    if (dos::existiert(von)) {
      if (dos::datei_umbenennen(von, nach) != 0) {
        // Earlier renames stay, and this entry keeps its old number, which still matches its file.
        // The index is therefore saved below even with a gap.
        ergebnis = speicher_ergebnis::umbenennen_fehlgeschlagen;
        break;
      }
      umbenannt.emplace_back(e.nummer, d);
    } else if (dos::existiert(nach)) {
      // A stray file holds the number: leave this model where it is.
      ergebnis = speicher_ergebnis::umbenennen_fehlgeschlagen;
      break;
    }
    // Also reached when neither file exists: the entry is renumbered without a rename.
    int frei = e.nummer;
    e.nummer = static_cast<int16_t>(d);
    d = frei;
    k = 0;
  }

  if (!modellheader_speichern()) {
    // Backwards, because each rename moved a file into the number freed before it. After 2 to 1
    // and 3 to 2, file 2 must return to 3 before file 1 can return to 2.
    for (auto it = umbenannt.rbegin(); it != umbenannt.rend(); ++it)
      dos::datei_umbenennen(modellpfad(it->second), modellpfad(it->first));
    // Only now is the deleted model's path free again; until the renames are reversed, another
    // model's file may occupy it.
    if (geloescht.vorhanden) dos::datei_sicher_schreiben(pfad, geloescht.inhalt);
    index_zurueck(vorher);
    std::copy(auswahl_vorher.begin(), auswahl_vorher.end(), auswahl.begin());
    return speicher_ergebnis::index_nicht_gespeichert;
  }
  return ergebnis;
}

speicher_ergebnis modelldatei_lesen(std::string_view dos_pfad, std::span<uint8_t> puffer, int& laenge) {
  laenge = 0;
  std::FILE* f = dos::datei_oeffnen(dos_pfad, "rb");
  if (!f) return speicher_ergebnis::nicht_lesbar;
  size_t n = std::fread(puffer.data(), 1, puffer.size(), f);
  // Tries one byte beyond the buffer: a file that fills it exactly gives EOF and is accepted, one
  // byte more makes it zu_lang.
  bool mehr = std::fgetc(f) != EOF;
  bool fehler = std::ferror(f) != 0;
  std::fclose(f);
  // Checked before the length, since a read error also ends fread early and would otherwise pass
  // for a short file. On any failure laenge stays 0, though puffer may already be partly
  // overwritten.
  if (fehler) return speicher_ergebnis::nicht_lesbar;
  if (mehr) return speicher_ergebnis::zu_lang;
  if (n < MODELLBILD_MINDESTLAENGE) return speicher_ergebnis::zu_kurz;
  laenge = static_cast<int>(n);
  return speicher_ergebnis::ok;
}

speicher_ergebnis eintrag_lesen(int i, std::span<uint8_t> puffer, int& laenge) {
  laenge = 0;
  if (!gueltiger_eintrag(i)) return speicher_ergebnis::nicht_lesbar;
  return modelldatei_lesen(modellpfad(Modell_header[i].nummer), puffer, laenge);
}

speicher_ergebnis modell_exportieren_nach(int i, std::string_view ziel) {
  std::vector<uint8_t> inhalt;
  // The source is read in full before the target is written, so an unreadable model leaves ziel
  // untouched.
  if (!gueltiger_eintrag(i) || !dos::datei_lesen(modellpfad(Modell_header[i].nummer), inhalt))
    return speicher_ergebnis::nicht_lesbar;
  if (!dos::datei_sicher_schreiben(ziel, inhalt)) return speicher_ergebnis::ziel_nicht_geschrieben;
  return speicher_ergebnis::ok;
}

// Indexes Modell_header without a check; modell_drucken_starten tests the entry first.
std::array<std::string, 3> drucken_argumente(int i, int file) {
  return {"remote.ovl", std::to_string(file), modellpfad(Modell_header[i].nummer)};
}

std::array<std::string, 3> umbau_argumente(int i, int version) {
  return {"remote.ovl", std::to_string(version), modellpfad(Modell_header[i].nummer)};
}

int modell_drucken_starten(int i, int file) {
  if (!gueltiger_eintrag(i)) return dos::START_FEHLER;
  auto a = drucken_argumente(i, file);
  return dos::programm_ausfuehren("drucken.ovl", {a.begin(), a.end()});
}

speicher_ergebnis modell_umbau_starten(int i, int version, int* exitcode) {
  // Set in advance, so that the early returns below also report that umbau did not run.
  if (exitcode) *exitcode = dos::START_FEHLER;
  if (modellspeicher_gesperrt()) return speicher_ergebnis::gesperrt;
  if (!gueltiger_eintrag(i)) return speicher_ergebnis::nicht_lesbar;
  Modell_header[i].basistyp = BASISTYP_UNIVERSAL;
  auto a = umbau_argumente(i, version);
  int code = dos::programm_ausfuehren("umbau.ovl", {a.begin(), a.end()});
  if (exitcode) *exitcode = code;
  return modellheader_speichern() ? speicher_ergebnis::ok : speicher_ergebnis::index_nachholen;
}
