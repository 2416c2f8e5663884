/*
 * Runs the Model menu's operations as dialogs around the model store and the link. Most of them
 * show a list, walk the entries ticked in auswahlflags and pass each one to the store, the
 * transfer or an external tool. Model images travel through the one shared modellpuffer, so an
 * image has to be stored before the next is read. Reception, copying within the store and import
 * meet in benennen_und_speichern, which settles the name and the duplicate question. Messages
 * share the rows of mtext, and boxes 99 and 100 are closed before the code goes on.
 */
#include "remote/store/modell_menue.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "remote/link/link.h"
#include "remote/screens/dialogs.h"
#include "remote/screens/screens.h"
#include "remote/screens/parameter.h"
#include "remote/store/modellheader.h"
#include "remote/store/modellpuffer.h"
#include "remote/store/modellspeicher.h"
#include "remote/transfer/modell_transfer.h"

namespace {

// Also the upper bound of the loop that looks for ticked memories after the list has run.
constexpr int SENDER_ZEILEN = 100;   // rows of the transmitter's list
// Covers the 128 entries of the index, one flag more than the 127 that can hold a model.
constexpr int SPEICHER_ZEILEN = 128;  // rows of the store's list
constexpr const char* HINWEIS = " Select model with space ";

// The message rows; rows a step does not mention are empty.
void zeilen(const char* a, const char* b = "", const char* c = "") {
  // The text goes through "%s", so a percent sign in a model name or message is printed and not
  // taken as a format.
  std::snprintf(mtext[0], sizeof mtext[0], "%s", a);
  std::snprintf(mtext[1], sizeof mtext[1], "%s", b);
  std::snprintf(mtext[2], sizeof mtext[2], "%s", c);
}

// Discards the keys already waiting, then waits for one.
void taste_abwarten() {
  tastatur_leeren();
  dos::tastatur().taste_holen();
}

// The message box in error colours until a key.
void fehler_melden(const char* a, const char* b = "") {
  zeilen(a, b);
  meldung_zeigen(mtext, 3);
  taste_abwarten();
  maske(99, MASKE_SCHLIESSEN);
}

// A result without a first message line shows nothing. Callers can therefore pass on each result
// without testing it for ok first.
void speicher_fehler_melden(speicher_ergebnis e) {
  auto m = speicher_meldung(e);
  if (!m[0].empty()) fehler_melden(m[0].c_str(), m[1].c_str());
}

// The question box, Yes preselected: true for Yes.
bool frage(const char* a, const char* b = "") {
  zeilen(a, b);
  frage_zeigen(mtext, 3);
  int16_t antwort = maske(100, MASKE_LAUF);
  maske(100, MASKE_SCHLIESSEN);
  return antwort == 1;
}

// Counts entries, not bytes; n must not exceed the size of auswahlflags.
void flags_loeschen(int n) { std::memset(auswahlflags, 0, sizeof(int16_t) * static_cast<size_t>(n)); }

// Shows the store's list and runs it; false when it was left without a choice.
bool speicher_liste(const char* titel, const char* hinweis = HINWEIS) {
  // The flag table is shared by the lists, so ticks left from an earlier operation have to go
  // before the check boxes are bound to it.
  flags_loeschen(SPEICHER_ZEILEN);
  maske_modellliste_basistyp(Modell_header, auswahlflags, titel, hinweis);
  int16_t r = maske(bild::MODELLLISTE, MASKE_LAUF);
  // Closing the window leaves auswahlflags as the user set it; the callers read the choice from
  // there.
  maske(bild::MODELLLISTE, MASKE_SCHLIESSEN);
  return r != 0;
}

// The duplicate question's two lines.
struct Rueckfrage {
  const char* zeile1;
  const char* zeile2;
};
constexpr Rueckfrage VOM_SENDER = {" Model name aready exists !!     ", " Do you want to replace model ?   "};
constexpr Rueckfrage IM_SPEICHER = {" Model name already exists!!     ", " Do you want to transfer model?  ?"};

// Names and stores the image in `bild`, offering `angeboten` (15
// characters) in the name screen.
void benennen_und_speichern(std::span<uint8_t> bild, const char* angeboten, const Rueckfrage& rueckfrage) {
  modellname_bild_anmelden();
  // Set once before the loop, so that after an empty name or a No the screen comes back with what
  // the user typed and not with the offered name.
  std::snprintf(Filename, sizeof Filename, "%.15s", angeboten);
  for (;;) {
    maske(bild::MODELLNAME, MASKE_BAUEN);
    int16_t r = maske(bild::MODELLNAME, MASKE_LAUF);
    maske(bild::MODELLNAME, MASKE_SCHLIESSEN);
    if (r == 0) return;

    char name[16];
    name_aufbereiten(Filename, name);
    // The comparison covers 16 bytes, the 15 blanks and the terminator, which is the form of a
    // free entry. Such a name must not be stored, because the entry would count as free.
    if (std::memcmp(name, FREIER_NAME, sizeof name) == 0) {
      speicher_fehler_melden(speicher_ergebnis::name_leer);
      continue;
    }
    // Holds the index of the entry to replace, or -1 for a new one. If entry 4 already has the
    // name, Yes passes 4 on to modell_ablegen, while No returns to the name screen.
    int ersetzen = eintrag_mit_namen(name);
    if (ersetzen >= 0 && !frage(rueckfrage.zeile1, rueckfrage.zeile2)) continue;

    ablage_ergebnis e = modell_ablegen(bild, name, ersetzen);
    speicher_fehler_melden(e.ergebnis);
    // Storing is tried once; after a failure the message is shown and the image is given up.
    return;
  }
}

// Messages for a reception that failed without showing one itself.
void empfangsfehler_melden() {
  // Reads the cause from the global Empfangsfehler, so it has to run before another reception can
  // change it.
  switch (Empfangsfehler) {
    case empfang_fehler::keine_antwort:
      fehler_melden(" Keine Antwort von der Z7700 !! ", " Modell wurde nicht kopiert ");
      break;
    case empfang_fehler::zu_lang:
      fehler_melden(" Modell der Z7700 ist l\204nger als 10000 Bytes !! ", " Modell wurde nicht kopiert ");
      break;
    case empfang_fehler::checksumme:
    case empfang_fehler::keiner:
      break;
  }
}

// Turns the result of modell_senden into a message; the version case also shows the PC's own
// Version.
void sendefehler_melden(int16_t r) {
  char zeile[81];
  switch (r) {
    case SENDEN_VERSION:
      std::snprintf(zeile, sizeof zeile, "     aktuelle Version :  %3d ", Version);
      fehler_melden(" falsche Software Versionsnummer ", zeile);
      break;
    case SENDEN_SPEICHER_VOLL:
      fehler_melden(" Es ist nicht gen\201gend Modellspeicher ", "          in der Z7700 frei           ");
      break;
    case SENDEN_KEINE_ANTWORT:
      fehler_melden(" Keine Antwort von der Z7700 !! ", " Modell wurde nicht gesendet ");
      break;
    case SENDEN_ABGELEHNT:
      fehler_melden(" Die Z7700 hat das Modell abgelehnt !! ", " Modell wurde nicht gesendet ");
      break;
    default:  // sent, or the file was already reported as missing
      break;
  }
}

// A tick counts when its entry holds a model. The index i is at once the row in the list and the
// entry in Modell_header, since the list is built from entry 0 without gaps.
bool gewaehlt(int i) { return auswahlflags[i] != 0 && !eintrag_frei(i); }

}  // namespace

// Checks the link and the model count, reads the names, shows the list, then receives and stores
// the ticked models one after another. A model that fails is reported and the next one is tried.
int16_t modell_vom_sender_kopieren() {
  if (offline != 0) return -1;
  if (Ramdisk.anzahl_speicher <= 0) {
    zeilen(" Keine Modelle in Z7700 vorhanden !! ");
    meldung_zeigen(mtext, 3);
    warten(300);
    maske(99, MASKE_SCHLIESSEN);
    return 0;
  }
  // The list is built from Speichernamen, so the names have to be read before it is shown.
  if (speichernamen_lesen() != 0) {
    fehler_melden(" Keine Antwort von der Z7700 !! ");
    return -1;
  }
  flags_loeschen(SENDER_ZEILEN);
  maske_modellauswahl(auswahlflags, " Copy one model   ", HINWEIS);
  int16_t r = maske(bild::SENDERMODELLE, MASKE_LAUF);
  maske(bild::SENDERMODELLE, MASKE_SCHLIESSEN);
  if (r == 0) return 0;

  // Overwritten by each reception, so the caller learns how the last one went, not whether all
  // succeeded.
  int16_t ergebnis = 0;
  for (int i = 0; i < SENDER_ZEILEN; ++i) {
    if (!auswahlflags[i]) continue;
    int16_t laenge = 0;
    ergebnis = modell_empfangen(static_cast<int16_t>(i), modellpuffer, &laenge);
    if (ergebnis != 0) {
      // Whatever the transmitter still sends of this model is not for the next.
      weglesen();
      empfangsfehler_melden();
      continue;
    }
    // The span covers the received length, so bytes left in modellpuffer by a longer model before
    // it are not stored.
    benennen_und_speichern(std::span(modellpuffer, static_cast<size_t>(laenge)),
                           i < SPEICHERNAMEN_MAX ? Speichernamen[i] : FREIER_NAME, VOM_SENDER);
  }
  return ergebnis;
}

int16_t modell_zum_sender_kopieren() {
  if (offline != 0) return -1;
  if (!speicher_liste(" Copy to TX                  Basetype")) return 0;
  for (int i = 0; i < MODELLE_MAX; ++i) {
    if (!gewaehlt(i)) continue;
    // The path comes from the entry's file number and not from i: sorting moves entries, but each
    // keeps its number.
    std::string pfad = modellpfad(Modell_header[i].nummer);
    std::snprintf(Filename, sizeof Filename, "%s", pfad.c_str());
    char name[16];
    std::memcpy(name, Modell_header[i].name, sizeof name);
    // Terminates the copy whatever the entry's last byte holds.
    name[15] = 0;
    sendefehler_melden(modell_senden(pfad, name));
  }
  return 0;
}

// Reads each ticked model into modellpuffer and stores it again under a name the user enters. An
// entry that cannot be read is reported and skipped.
void modell_kopieren() {
  if (!speicher_liste(" Copy model                  Basetype")) return;
  for (int i = 0; i < MODELLE_MAX; ++i) {
    if (!gewaehlt(i)) continue;
    int laenge = 0;
    speicher_ergebnis e = eintrag_lesen(i, std::span(modellpuffer), laenge);
    if (e != speicher_ergebnis::ok) {
      speicher_fehler_melden(e);
      continue;
    }
    char name[16];
    std::memcpy(name, Modell_header[i].name, sizeof name);
    // The source's own name is offered. Left unchanged it matches the source entry, so the
    // duplicate question appears.
    benennen_und_speichern(std::span(modellpuffer, static_cast<size_t>(laenge)), name, IM_SPEICHER);
  }
}

// Asks once for the whole selection and then once per model, since a deletion changes the index
// while it is being walked.
void modell_loeschen() {
  if (!speicher_liste(" Delete model                Basetype")) return;
  int gesetzt = 0;
  // Counts through gewaehlt, so ticks on free entries alone do not bring up the question.
  for (int i = 0; i < MODELLE_MAX; ++i) gesetzt += gewaehlt(i) ? 1 : 0;
  if (gesetzt == 0) return;
  if (!frage(" Do you want to delete the selected model??                 ")) return;

  // Handed to modell_entfernen so that the ticks can be moved along with the entries. If entry 3
  // goes and entry 4 moves up, the tick of 4 has to move to 3.
  std::span<int16_t> flags(auswahlflags, SPEICHER_ZEILEN);
  int i = 0;
  while (i < MODELLE_MAX) {
    if (!gewaehlt(i)) {
      ++i;
      continue;
    }
    char zeile[81];
    std::snprintf(zeile, sizeof zeile, " Delete     %.15s  Are you sure??        ", Modell_header[i].name);
    if (frage(zeile)) {
      speicher_ergebnis e = modell_entfernen(i, flags);
      if (e == speicher_ergebnis::ok) {
        // The flags moved with the entries: look at every entry again.
        i = 0;
        continue;
      }
      speicher_fehler_melden(e);
      // After this failure the scan starts again as it does after a success; other failures clear
      // the tick and go on to the next entry.
      if (e == speicher_ergebnis::umbenennen_fehlgeschlagen) {
        i = 0;
        continue;
      }
      // Not deleted: it is not asked about again.
      auswahlflags[i] = 0;
      ++i;
      continue;
    }
    if (!modellheader_speichern()) speicher_fehler_melden(speicher_ergebnis::index_nachholen);
    ++i;
  }
}

// Uses the same list with an empty prompt; what was ticked is ignored.
void modellliste_zeigen() { speicher_liste(" List models                 Basetype", ""); }

void modell_importieren() {
  // The store's paths are built from the current directory, and the file selection may change it.
  // It is therefore restored straight after the selection, also when that was cancelled.
  std::string vorher = dos::aktuelles_verzeichnis();
  std::vector<char> pfad(4096, 0);
  // The buffer carries the search pattern in and the chosen path out, which is why it is far
  // larger than the pattern.
  std::snprintf(pfad.data(), pfad.size(), "*.cif");
  int16_t gewaehlt_ = datei_auswaehlen(pfad.data(), 0, 1, pfad.size());
  dos::verzeichnis_wechseln(vorher);
  if (gewaehlt_ == 0) return;

  int laenge = 0;
  speicher_ergebnis e = modelldatei_lesen(pfad.data(), std::span(modellpuffer), laenge);
  if (e != speicher_ergebnis::ok) {
    speicher_fehler_melden(e);
    return;
  }
  auto bild = std::span(modellpuffer, static_cast<size_t>(laenge));
  char name[16];
  // The name offered is taken from the image and not from the file name.
  angebotener_name(bild, name);
  benennen_und_speichern(bild, name, IM_SPEICHER);
}

void modell_exportieren() {
  if (!speicher_liste(" Model to Copy               BaseType", " select model with space ")) return;
  for (int i = 0; i < MODELLE_MAX; ++i) {
    if (!gewaehlt(i)) continue;
    char titel[81];
    std::snprintf(titel, sizeof titel, " Model name     %.15s is to be saved as", Modell_header[i].name);
    char ziel[PFAD_GROESSE] = {};
    // Leaving the name entry skips this model; the remaining ticked ones are still offered.
    if (dateiname_eingeben(titel, ziel, "\\", "cif") != 1) continue;
    speicher_fehler_melden(modell_exportieren_nach(i, ziel));
  }
}

// File chooses the wording of the title and is passed on to the report tool. Each ticked model is
// confirmed separately, and a No skips just that one.
void modell_drucken() {
  char titel[81];
  if (File == 2)
    std::snprintf(titel, sizeof titel, " Print model    auf %8s", "Print  ");
  else
    std::snprintf(titel, sizeof titel, " Print model       %8s", File == 1 ? "File" : "");
  if (!speicher_liste(titel)) return;
  for (int i = 0; i < MODELLE_MAX; ++i) {
    if (!gewaehlt(i)) continue;
    char zeile[81];
    std::snprintf(zeile, sizeof zeile, " \"Print\" %.15s to \"PRINT.TXT\" correct??  ", Modell_header[i].name);
    if (frage(zeile)) modell_drucken_starten(i, File);
  }
}

void modell_universal_wandeln() {
  if (!speicher_liste(" Convert model               Basetype")) return;
  for (int i = 0; i < MODELLE_MAX; ++i) {
    if (!gewaehlt(i)) continue;
    // The result is reported per model, so one failure does not stop the remaining conversions.
    speicher_fehler_melden(modell_umbau_starten(i, Version));
  }
}
