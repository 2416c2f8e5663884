/*
 * Keeps the current model, its index entry and the settings in step with their files. Kopf_eintrag
 * is the shared one-entry window onto the index: reads fill it, and name and model writes take the
 * file number from it, so an entry has to be read before it is used. Settings pass through
 * Parameterabbild in both directions, between Z7700 and the settings file. z7700_par_laden has to
 * run first, because it opens the index and fills the image; daten_sichern ends the cycle by
 * saving, closing the index and clearing the state. Failures are collected as text in
 * Speicher_meldung while the functions return false or null.
 */
#include "simulator/firmware/speicher.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>

#include "model/cif.h"
#include "model/structures.h"
#include "model/templates.h"
#include "platform/dos_files.h"
#include "shared/common.h"
#include "simulator/firmware/signal.h"
#include "simulator/firmware/zustand.h"

namespace {

// The record size is also the file layout: entry 3 starts at byte 3 * EINTRAG_LAENGE, so a changed
// modell_header_typ no longer fits existing index files.
constexpr int EINTRAG_LAENGE = static_cast<int>(sizeof(modell_header_typ));
// Memories the store can count (anzahl_speicher is a signed byte).
constexpr int SPEICHER_MAX = 127;

auto& F = Firmwarezustand;

// The current directory followed by a fixed text.
std::string pfad(const char* rest) {
  // Trailing backslashes are dropped because the fixed texts begin with one: "C:\" and
  // "\daten\z7700.par" join to "C:\daten\z7700.par".
  std::string v = dos::aktuelles_verzeichnis();
  while (!v.empty() && v.back() == '\\') v.pop_back();
  return v + rest;
}

// Appends on a new line instead of replacing, so one operation can report several problems and the
// first cause stays on top.
void melden(const std::string& text) {
  if (!F.Speicher_meldung.empty()) F.Speicher_meldung += '\n';
  F.Speicher_meldung += text;
}

// A blank name alone marks an entry as free; its file number is not consulted.
bool eintrag_frei(const modell_header_typ& e) { return std::memcmp(e.name, FREIER_MODELLNAME, 15) == 0; }

modell_header_typ freier_eintrag() {
  modell_header_typ e{};
  std::memcpy(e.name, FREIER_MODELLNAME, 15);
  e.name[15] = 0;
  return e;
}

// Memories count from 0 in the code and from 1 in messages: index 0 reads "memory 1".
std::string speicher_text(int i) { return "memory " + std::to_string(i + 1); }

// Entry `speicher` read and in use: the memory has a model in the store.
bool eintrag_benutzt(int16_t speicher, const char* wofuer) {
  // On success the entry stays in F.Kopf_eintrag, and speicher_schreiben relies on that for the
  // file number.
  if (!modellheader_eintrag_lesen(speicher)) {
    melden(std::string("the store index has no entry for ") + speicher_text(speicher) + ": " + wofuer);
    return false;
  }
  if (eintrag_frei(F.Kopf_eintrag)) {
    melden(speicher_text(speicher) + " has no model in the store index: " + wofuer);
    return false;
  }
  return true;
}

// Updates the image in RAM only; the disk file changes when parameter_speichern runs.
void parameterabbild_schreiben() { std::memcpy(F.Parameterabbild.data(), &Z7700, Z7700_PAR_LAENGE); }

// The settings file from the parameter image.
bool parameter_speichern() {
  // After a failed read the image or Z7700 may hold zeros or defaults, and saving them would
  // destroy settings that are still on the disk.
  if (F.Parameter_gesperrt) {
    melden(parameter_pfad() + " could not be read at start; it is left as it is");
    return false;
  }
  std::string fehler;
  std::span<const uint8_t> daten(F.Parameterabbild.data(), Z7700_PAR_LAENGE);
  if (!dos::datei_sicher_schreiben(parameter_pfad(), daten, &fehler)) {
    melden("the settings could not be saved: " + fehler);
    return false;
  }
  return true;
}

}  // namespace

std::string index_pfad() { return pfad("\\modelle\\modelle.hdr"); }
std::string index_temp_pfad() { return pfad("\\modelle\\modelle.tmp"); }
std::string modelldatei_pfad(int nummer) { return pfad("\\modelle\\") + std::to_string(nummer) + ".cif"; }
std::string parameter_pfad() { return pfad("\\daten\\z7700.par"); }
std::string vorlage_pfad(int basistyp) {
  if (basistyp < 0 || basistyp >= BASISTYP_VORLAGEN) return "";
  return pfad("\\daten\\") + Basistyp_vorlage[basistyp];
}

z7700_typ z7700_standardwerte() {
  z7700_typ z{};
  z.version = 20;
  // 20 characters and the terminator make the 21 bytes; a text of another length needs another
  // count.
  std::memcpy(z.user_name, "   ZENKO qx 7700    ", 21);
  z.spannung = 743;
  z.scan_stern_zeit = 1000;
  z.scan_sw_abschalt = 300;
  z.spannung_eichen = 0;
  z.betriebszeit = 0;
  z.v_max = 800;
  z.v_min = 680;
  z.entlade_spannung = 600;
  z.drehzahl = 12345;
  z.passwort = 0;
  z.piepser = 1;
  z.gross_klein = 0;
  z.schloss = 0;
  z.rotorblaetter = 4;
  z.scan_speicher = 0;
  z.kontrast = 160;
  z.goodies = 0;
  return z;
}

// ---- the index ----

void modellheader_schliessen() { F.Header_datei.reset(); }

bool modellheader_oeffnen() {
  modellheader_schliessen();
  const std::string p = index_pfad();
  std::FILE* f = dos::datei_oeffnen(p, "rb");
  if (!f) {
    // Only a missing index may be created. One that exists but cannot be opened is left alone,
    // otherwise a passing read error would wipe the whole store.
    if (dos::existiert(p)) {
      melden("the store index " + p + " cannot be read");
      return false;
    }
    // A missing index is created with 128 free entries.
    std::vector<uint8_t> leer(MODELL_HEADER_ANZAHL * EINTRAG_LAENGE);
    const modell_header_typ e = freier_eintrag();
    for (int i = 0; i < MODELL_HEADER_ANZAHL; ++i) std::memcpy(leer.data() + i * EINTRAG_LAENGE, &e, EINTRAG_LAENGE);
    std::string fehler;
    if (!dos::datei_sicher_schreiben(p, leer, &fehler)) {
      melden("the store index could not be created: " + fehler);
      return false;
    }
    f = dos::datei_oeffnen(p, "rb");
    if (!f) {
      melden("the store index " + p + " cannot be read");
      return false;
    }
  }
  F.Header_datei.reset(f);
  // Preloads entry 0 so that Kopf_eintrag matches the newly opened index; a failure here does not
  // make opening fail.
  modellheader_eintrag_lesen(0);
  return true;
}

bool modellheader_eintrag_lesen(int i) {
  std::FILE* f = F.Header_datei.get();
  if (!f || i < 0 || i >= MODELL_HEADER_ANZAHL) return false;
  // Read into a local first: a short read then leaves Kopf_eintrag untouched.
  modell_header_typ e;
  if (std::fseek(f, static_cast<long>(i) * EINTRAG_LAENGE, SEEK_SET) != 0) return false;
  if (std::fread(&e, 1, EINTRAG_LAENGE, f) != static_cast<size_t>(EINTRAG_LAENGE)) {
    std::clearerr(f);
    return false;
  }
  F.Kopf_eintrag = e;
  return true;
}

// Finds its target by file number, not by position, and takes the new content from Kopf_eintrag,
// which the caller must have filled and changed beforehand.
bool modellheader_eintrag_schreiben(int16_t nummer) {
  std::FILE* f = F.Header_datei.get();
  if (!f) {
    melden("the store index is not open: the name is not stored");
    return false;
  }
  // The new index, complete, in modelle.tmp.
  std::vector<uint8_t> neu(MODELL_HEADER_ANZAHL * EINTRAG_LAENGE);
  // Earlier single-entry reads leave the file position anywhere, so the copy has to start from the
  // beginning.
  std::rewind(f);
  for (int i = 0; i < MODELL_HEADER_ANZAHL; ++i) {
    modell_header_typ e;
    // An index shorter than 128 entries gets free entries behind its end.
    if (std::fread(&e, 1, EINTRAG_LAENGE, f) != static_cast<size_t>(EINTRAG_LAENGE)) e = freier_eintrag();
    // Free entries are skipped even when their number matches, since a free entry's number means
    // nothing and it would otherwise become a second copy of the model's entry.
    if (e.nummer == nummer && !eintrag_frei(e)) e = F.Kopf_eintrag;
    std::memcpy(neu.data() + i * EINTRAG_LAENGE, &e, EINTRAG_LAENGE);
  }
  std::clearerr(f);
  std::string fehler;
  if (!dos::datei_sicher_schreiben(index_temp_pfad(), neu, &fehler)) {
    melden("the store index could not be rewritten: " + fehler);
    return false;
  }
  // modelle.tmp takes the place of the index in one step: there is
  // always a whole index on the disk.
  modellheader_schliessen();
  // std::rename works on host paths, so both names are translated first.
  const std::string tmp = dos::host_pfad(index_temp_pfad()), hdr = dos::host_pfad(index_pfad());
  bool ok = std::rename(tmp.c_str(), hdr.c_str()) == 0;
  if (!ok) melden("the store index could not be replaced by " + index_temp_pfad() + ": " + std::strerror(errno));
  // Reopened even after a failed rename, so that reading goes on with the old index while the
  // result is still false.
  std::FILE* wieder = dos::datei_oeffnen(index_pfad(), "rb");
  if (!wieder) {
    melden("the store index " + index_pfad() + " cannot be read");
    return false;
  }
  F.Header_datei.reset(wieder);
  return ok;
}

// ---- the memory interface ----

void* speicher_lesen(int16_t art, int16_t speicher) {
  // Runs for every kind, so even a status or parameter request can replace Kopf_eintrag and with
  // it a name pointer handed out earlier.
  const bool da = modellheader_eintrag_lesen(speicher);
  switch (art) {
    case SPEICHER_NAME:
      if (!da) return nullptr;
      if (F.Kopf_eintrag.nummer == -1 && speicher > Ramdisk.anzahl_speicher) return nullptr;
      return F.Kopf_eintrag.name;
    case SPEICHER_MODELL: {
      void* ergebnis = nullptr;
      if (!da) {
        melden("the store index has no entry for " + speicher_text(speicher) + ": no model read");
      } else {
        // Set before the read, because the servo frame is rebuilt at the end of reading a model
        // file.
        Modell_hooks.servorahmen_aufbauen = servorahmen_aufbauen;
        const std::string p = modelldatei_pfad(F.Kopf_eintrag.nummer);
        cif_ergebnis e = cif_lesen_datei(p);
        if (e.ok()) {
          // Recorded only after a successful read; speicher_schreiben compares against it before
          // it overwrites a model file.
          F.Modell_speicher = speicher;
          rundenzaehler_begrenzen();
          ergebnis = &Modell;
        } else {
          melden(speicher_text(speicher) + ": " + e.meldung);
        }
      }
      Akt_servo = 0;
      return ergebnis;
    }
    case SPEICHER_STATUS:
      // This is the raw number, not a digit character: 45 memories give the byte 4, and fewer than
      // 10 give 0, which reads as an empty string.
      F.Speicherstatus[0] = static_cast<char>(Ramdisk.anzahl_speicher / 10);
      F.Speicherstatus[1] = 0;
      return F.Speicherstatus.data();
    case SPEICHER_PARAMETER:
      std::memcpy(&Z7700, F.Parameterabbild.data(), Z7700_PAR_LAENGE);
      return &Z7700;
    default:
      return nullptr;
  }
}

bool speicher_schreiben(int16_t art, int16_t speicher) {
  // Kind 4 and unknown kinds count as done, without an index read and without refreshing the
  // parameter image.
  if (art < SPEICHER_NAME || art > SPEICHER_STATUS) return true;
  bool ok = true;
  if (art == SPEICHER_NAME) {
    ok = eintrag_benutzt(speicher, "the name is not stored");
    if (ok) {
      // 15 characters up to the terminator, blank-padded.
      char name[16];
      // At most 15 characters are taken: "ABC" is stored as ABC followed by 12 blanks.
      size_t n = strnlen(F.Namenspuffer.data(), 15);
      std::memset(name, ' ', 15);
      std::memcpy(name, F.Namenspuffer.data(), n);
      name[15] = 0;
      if (std::memcmp(name, FREIER_MODELLNAME, 15) == 0) {
        // A blank name would turn the memory into a free entry and hide
        // every model behind it from the store.
        melden("a blank name is not stored for " + speicher_text(speicher));
        ok = false;
      } else {
        std::memcpy(F.Kopf_eintrag.name, name, 16);
        ok = modellheader_eintrag_schreiben(F.Kopf_eintrag.nummer);
      }
    }
  } else if (art == SPEICHER_MODELL) {
    ok = eintrag_benutzt(speicher, "its model is not saved");
    if (ok && F.Modell_speicher != speicher) {
      melden("the model in memory is not the model of " + speicher_text(speicher) + ": it is not saved there");
      ok = false;
    }
    if (ok) {
      std::string fehler;
      if (cif_schreiben_datei(modelldatei_pfad(F.Kopf_eintrag.nummer), &fehler) != 0) {
        melden("the model of " + speicher_text(speicher) + " could not be saved: " + fehler);
        ok = false;
      }
    }
    Akt_servo = 0;
  }
  // Reached after a failed name or model write too, so current settings still get into the image.
  parameterabbild_schreiben();
  return ok;
}

void speicher_kopieren(int16_t, int16_t) {}

// Compares the current name with the other memories and raises the counter on each clash, storing
// the new name at once. A non-digit counts as 0, so a name with blanks in both positions first
// becomes "01".
int16_t modellname_eindeutig_machen() {
  auto ziffer = [](char c) { return c >= '0' && c <= '9' ? c - '0' : 0; };
  int16_t geaendert = 0;
  // Each change moves the counter on; after 100 changes every counter value
  // has been tried and the search stops.
  int aenderungen = 0;
  for (int i = 0; i < Ramdisk.anzahl_speicher; ++i) {
    if (i == Akt_speicher) continue;
    const char* name = static_cast<const char*>(speicher_lesen(SPEICHER_NAME, static_cast<int16_t>(i)));
    if (!name) continue;
    char puffer[16];
    std::memcpy(puffer, name, 15);
    puffer[15] = 0;
    string_gen(puffer, 16);
    if (std::memcmp(puffer, Modell.name, 15) != 0) continue;
    if (++aenderungen > 100) break;
    // The counter after 99 starts again at 00.
    int z = (ziffer(Modell.name[13]) * 10 + ziffer(Modell.name[14]) + 1) % 100;
    Modell.name[13] = static_cast<char>('0' + z / 10);
    Modell.name[14] = static_cast<char>('0' + z % 10);
    std::memcpy(F.Namenspuffer.data(), Modell.name, 15);
    F.Namenspuffer[15] = 0;
    speicher_schreiben(SPEICHER_NAME, Akt_speicher);
    geaendert = 1;
    // The new name may equal one that was already passed, so the search restarts; the loop's
    // increment turns -1 into 0.
    i = -1;  // from memory 0 again
  }
  return geaendert;
}

// ---- start-up and shut-down ----

bool z7700_par_laden() {
  bool ok = true;
  // Zeroed first, so a settings file shorter than the image leaves zeros behind its end.
  F.Parameterabbild.fill(0);
  F.Parameterabbild_da = true;
  F.Parameter_gesperrt = false;
  // Must come before the memories are counted, because counting reads index entries.
  if (!modellheader_oeffnen()) ok = false;
  const std::string p = parameter_pfad();
  std::FILE* f = dos::datei_oeffnen(p, "rb");
  if (f) {
    size_t n = std::fread(F.Parameterabbild.data(), 1, Z7700_PAR_LAENGE, f);
    bool fehler = std::ferror(f) != 0;
    std::fclose(f);
    if (fehler) {
      // What was read stays; the file is not overwritten at shut-down.
      F.Parameter_gesperrt = true;
      melden(p + " could not be read whole (" + std::to_string(n) + " bytes)");
      ok = false;
    }
    speicher_lesen(SPEICHER_PARAMETER, 0);
    Ramdisk.letzter_speicher = 0;
    // Counting stops at the first free entry; used entries behind a gap are not included.
    int anzahl = 0;
    while (anzahl < SPEICHER_MAX && modellheader_eintrag_lesen(anzahl) && !eintrag_frei(F.Kopf_eintrag)) ++anzahl;
    Ramdisk.anzahl_speicher = static_cast<int8_t>(anzahl);
  } else {
    Z7700 = z7700_standardwerte();
    Ramdisk.letzter_speicher = 0;
    Ramdisk.anzahl_speicher = 1;
    if (dos::existiert(p)) {
      F.Parameter_gesperrt = true;
      melden(p + " cannot be read: the settings start from their defaults");
      ok = false;
    } else {
      std::string fehler;
      // Written straight from Z7700, since the image still holds only zeros at this point.
      std::span<const uint8_t> daten(reinterpret_cast<const uint8_t*>(&Z7700), Z7700_PAR_LAENGE);
      if (!dos::datei_sicher_schreiben(p, daten, &fehler)) {
        melden("the settings file could not be created: " + fehler);
        ok = false;
      }
    }
  }
  return ok;
}

// A failed step does not stop the later ones. The model is saved while the index is open, and the
// image is cleared only after it has been written.
bool daten_sichern() {
  bool ok = true;
  if (Ramdisk.anzahl_speicher != 0 && !speicher_schreiben(SPEICHER_MODELL, Akt_speicher)) ok = false;
  // Kind 3 stores nothing itself; it is called to copy Z7700 into the image that
  // parameter_speichern writes next.
  speicher_schreiben(SPEICHER_STATUS, Akt_speicher);
  if (!parameter_speichern()) ok = false;
  modellheader_schliessen();
  re_initialize();
  // No memory has index -1, so nothing can be saved as a model until one is loaded again.
  F.Modell_speicher = -1;
  F.Parameterabbild.fill(0);
  F.Parameterabbild_da = false;
  return ok;
}

bool basistyp_laden(int16_t t) {
  if (t < 0 || t >= BASISTYP_VORLAGEN) return false;
  Modell_hooks.servorahmen_aufbauen = servorahmen_aufbauen;
  cif_ergebnis e = cif_lesen_datei(vorlage_pfad(t));
  if (!e.ok()) {
    melden("the base-type template " + vorlage_pfad(t) + " cannot be loaded: " + e.meldung);
    return false;
  }
  // The template now belongs to the current memory, so the next save goes into that memory's model
  // file, not into the template.
  F.Modell_speicher = Akt_speicher;
  rundenzaehler_begrenzen();
  return true;
}

int16_t pc_schnittstelle_empfangen(uint8_t*, int16_t, int16_t, int16_t, int16_t) { return 0; }
int16_t pc_schnittstelle_senden(const uint8_t*, int16_t, int16_t, int16_t, int16_t) { return 0; }

void* block_kopieren(void* ziel, const void* quelle, int32_t anzahl, int16_t modus) {
  // memmove allows the two areas to overlap; a count of zero or below copies nothing.
  if (modus != 4 && anzahl > 0) std::memmove(ziel, quelle, static_cast<size_t>(anzahl));
  return ziel;
}
