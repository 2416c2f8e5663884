/*
 * Runs one complete session of the remote program behind remote_ausfuehren: it resets the shared
 * state, builds the screens, then makes either the normal run or a command-line run, and finishes
 * in ende(). In the normal run leerlauf() polls the link and the Alt key and hands control to
 * menueleiste(), which opens a drop-down through menue_schleife(); that loop passes the chosen
 * number to the menu's dispatch function. The functions share globals: Z7700 is the local copy of
 * the transmitter's parameter block, Filename carries a chosen path to the transfers, mtext holds
 * message lines, and L records how the run will end. Changes to Z7700 take effect in the
 * transmitter through z7700_schreiben(), which for most items is called by menue_schleife() after
 * the item returns.
 */
#include "remote/ablauf.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "platform/textscreen.h"
#include "remote/ausgabe.h"
#include "remote/link/link.h"
#include "remote/link/link_anzeige.h"
#include "remote/link/statuszeile.h"
#include "remote/link/verbindung.h"
#include "remote/menues.h"
#include "remote/noch_nicht.h"
#include "remote/remote_par.h"
#include "remote/screens/dialogs.h"
#include "remote/screens/parameter.h"
#include "remote/screens/screens.h"
#include "remote/service/service.h"
#include "remote/store/modell_menue.h"
#include "remote/store/modellheader.h"
#include "remote/store/modellpuffer.h"
#include "remote/transfer/daten_upload.h"
#include "remote/transfer/modell_transfer.h"
#include "remote/transfer/sicherung.h"
#include "shared/common.h"
#include "shared/records.h"
#include "shared/tables.h"

namespace {

constexpr Statuszeile EIN = "         EIN        ";
constexpr Statuszeile AUS = "         AUS        ";

// What the run has decided so far.
struct Lauf {
  int exit_code = REMOTE_ENDE;
  bool ende = false;          // the idle loop ends
  // Keeps ende() from asking for the service date after a command-line run.
  bool sonderlauf = false;    // a command-line run was made
  int16_t typ_zurueck = 0;    // the Z7700_typ written back at the end
};
Lauf L;

// Rewrites all three lines, so text from an earlier message cannot remain below a shorter one. A
// null pointer gives an empty line and an overlong text is cut to the buffer. The arguments must
// not point into mtext itself, since snprintf may not read from the buffer it writes.
void zeilen(const char* a, const char* b = "", const char* c = "") {
  std::snprintf(mtext[0], sizeof mtext[0], "%s", a ? a : "");
  std::snprintf(mtext[1], sizeof mtext[1], "%s", b ? b : "");
  std::snprintf(mtext[2], sizeof mtext[2], "%s", c ? c : "");
}

// Empties the keyboard buffer first, so that a key typed before the message appeared does not
// dismiss it unseen.
uint16_t taste_abwarten() {
  tastatur_leeren();
  return dos::tastatur().taste_holen();
}

// Message box of type `typ` until a key is pressed.
void box(int16_t typ, const char* a, const char* b = "") {
  // Blocks until the key arrives and then closes screen 99, the same one the link's
  // meldung_schliessen callback closes.
  zeilen(a, b);
  meldung_zeigen(mtext, typ);
  taste_abwarten();
  maske(99, MASKE_SCHLIESSEN);
}

// Yes/no question: 1 Yes, 2 No, 0 Esc.
int16_t frage(int16_t typ, const char* a, const char* b) {
  // Callers here compare the answer with 1, so No and Esc both count as a refusal.
  zeilen(a, b);
  frage_zeigen(mtext, typ);
  int16_t antwort = maske(100, MASKE_LAUF);
  maske(100, MASKE_SCHLIESSEN);
  return antwort;
}

// Shown when a transfer function returns -2; the line names the version this program has.
void version_falsch() {
  char zeile[MTEXT_BREITE];
  std::snprintf(zeile, sizeof zeile, "     aktuelle Version :  %3d ", static_cast<int>(Version));
  box(3, " falsche Software Versionsnummer ", zeile);
}

// Builds, runs and closes screen `nummer`. False, after saying so, when the
// screen does not exist.
bool bild_ausfuehren(int16_t nummer, int16_t& ergebnis) {
  // Cleared before anything can fail, so the caller reads 0 for a missing screen.
  ergebnis = 0;
  maske(nummer, MASKE_BAUEN);
  if (!bild_fenster(nummer)) {
    bild_fehlt(nummer);
    return false;
  }
  ergebnis = maske(nummer, MASKE_LAUF);
  maske(nummer, MASKE_SCHLIESSEN);
  return true;
}

// Short form for callers that need not tell a missing screen from one that returned 0: both give 0
// here. Where the difference matters, as with bild::AUSBAU, the two-argument form is used.
int16_t bild_ausfuehren(int16_t nummer) {
  int16_t ergebnis = 0;
  bild_ausfuehren(nummer, ergebnis);
  return ergebnis;
}

// Shows a screen that is not run until a key is pressed.
void bild_bis_taste(int16_t nummer) {
  maske(nummer, MASKE_BAUEN);
  if (!bild_fenster(nummer)) {
    bild_fehlt(nummer);
    return;
  }
  taste_abwarten();
  maske(nummer, MASKE_SCHLIESSEN);
}

// `basis` followed by `rest` ("\rep"), without doubling the backslash.
std::string unter(std::string basis, const char* rest) {
  // "C:\" with "\rep" gives "C:\rep", and "C:\Z" with "\rep" gives "C:\Z\rep". One trailing
  // backslash is removed at most, and `rest` has to bring its own.
  if (!basis.empty() && basis.back() == '\\') basis.pop_back();
  return basis + rest;
}

// The file chooser with the mask `maske_text`, started in `verzeichnis`; the
// current directory is the same afterwards. The chosen path goes to Filename.
bool datei_waehlen(const char* maske_text, const std::string& verzeichnis) {
  // The buffer serves both ways: it goes in holding the mask and comes back holding the chosen
  // path.
  char puffer[PFAD_GROESSE];
  std::snprintf(puffer, sizeof puffer, "%s", maske_text);
  std::string vorher = dos::aktuelles_verzeichnis();
  dos::verzeichnis_wechseln(verzeichnis);  // one that is missing leaves the chooser where it is
  int16_t gewaehlt = datei_auswaehlen(puffer, 0, 1, sizeof puffer);
  // Restored before the result is looked at, so a cancelled choice also leaves the directory as it
  // was. Filename keeps its former value in that case, which is why callers must test the return
  // value before starting a transfer.
  dos::verzeichnis_wechseln(vorher);
  if (gewaehlt != 1) return false;
  std::snprintf(Filename, sizeof Filename, "%s", puffer);
  return true;
}

// Failure is reported but not returned; the callers carry on either way.
void par_schreiben() {
  if (remote_par_schreiben()) return;
  std::string grund = " " + remote_par_fehler() + " ";
  box(3, " remote.par could not be written: ", grund.c_str());
}

// A locked model store is no error here: saving is then expected to fail and passes without a box.
// sortieren() treats the lock the same way.
void index_speichern() {
  if (modellheader_speichern() || modellspeicher_gesperrt()) return;
  box(3, modellheader_fehler().c_str());
}

void sortieren() {
  if (!modellheader_sortieren() && !modellspeicher_gesperrt()) box(3, modellheader_fehler().c_str());
}

// ---- Model menu ------------------------------------------------------------------

void modelle_zurueckladen() {
  // Two separate tests guard the transfer: -1 ends the attempt without a further box, while a call
  // that returned otherwise but left `offline` set gets the error box below.
  if (verbindung_herstellen(1) == -1) return;
  status("   RAMDISK  wird    ", "      geladen       ");
  if (offline != 0) {
    box(3, " Communication Error!!     ");
    return;
  }
  if (!datei_waehlen("*.kpl", unter(dos::aktuelles_verzeichnis(), "\\rep"))) return;
  // Asked after the file has been chosen and before the first transfer call, so cancelling either
  // step leaves the transmitter's models alone.
  if (frage(3, " Achtung !!  alle in der Z7700 vorhandenen ", "             Modellspeicher gehen verloren ") != 1)
    return;
  // -1 is a failed transfer and -2 a wrong version; zero or more is success, after which the link
  // is set up again with verbindung_herstellen(0).
  int16_t r = modelle_zuruecksichern();
  if (r == -1) {
    box(3, " Communication Error!!     ");
  } else if (r == -2) {
    version_falsch();
  } else if (r >= 0) {
    status("   RAMDISK laden    ", "      beendet       ");
    verbindung_herstellen(0);
  }
}

void modellmenue_punkt(int16_t punkt) {
  switch (punkt) {
    case 1:
      ramdisk_lesen();
      if (modell_vom_sender_kopieren() == -1)
        box(3, "    Communication Error !! ");
      else
        status("  ein Modell senden ", "       beendet      ");
      break;
    case 2:
      // The RAM disk is read and sorted before the model is copied, and read again afterwards
      // whether or not the copy succeeded, so the local picture follows what the transmitter now
      // holds.
      ramdisk_lesen();
      sortieren();
      if (modell_zum_sender_kopieren() == -1)
        box(3, "    Communication Error !! ");
      else
        status("  ein Modell laden  ", "       beendet      ");
      ramdisk_lesen();
      break;
    case 3:
      status("    RAMDISK wird    ", "      gesendet      ");
      if (modelle_sichern() == -1) box(3, " Communication Error!!     ");
      status("   RAMDISK senden   ", "      beendet       ");
      break;
    case 4:
      modelle_zurueckladen();
      break;
    // From here to item 11 the index is sorted before the item runs. A failed sort shows its
    // message, but the item still starts.
    case 5: sortieren(); modell_kopieren(); break;
    case 6: sortieren(); modell_loeschen(); break;
    case 7: sortieren(); modell_drucken(); break;
    case 8: sortieren(); modellliste_zeigen(); break;
    case 9: sortieren(); modell_universal_wandeln(); break;
    case 10: sortieren(); modell_exportieren(); break;
    case 11: sortieren(); modell_importieren(); break;
    default: break;
  }
}

// ---- Adjustment menu ---------------------------------------------------------------

// The code entry (screen 16): true when the number typed is the lock code.
bool code_richtig() {
  // Cleared so that text left by another input screen cannot take part in the comparison.
  std::memset(Eingabetext, 0, sizeof Eingabetext);
  bild_ausfuehren(bild::CODE_EINGABE);
  return code_vergleichen(Eingabetext, be16(Z7700.passwort)) == 1;
}

// The new lock code on the keypad screen (17), which starts with the old one.
void code_neu_eingeben() {
  // The code is held in the block in big-endian order, so be16 is applied on reading as well as on
  // writing.
  Eingabewert = be16(Z7700.passwort);
  int16_t r = bild_ausfuehren(bild::CODE_NEU);
  // The old code stays when the screen returns 0 or code_tastbar rejects the value. What changes
  // is the local block; menue_schleife() writes it after the item.
  if (r != 0 && code_tastbar(Eingabewert)) Z7700.passwort = be16(Eingabewert);
}

void benutzername_aendern() {
  // \204 is a-umlaut in the DOS code pages 437 and 850. The octal form ends after three digits, so
  // a letter that follows cannot be taken as part of the escape, as a to f would be after a hex
  // one.
  status("  Benutzername wird ", "      ge\204ndert      ");
  if (code_richtig()) {
    // user_name takes 20 bytes with no terminator guaranteed. Clearing the buffer first leaves a
    // zero behind the 20 copied bytes, so the screen starts with a proper string.
    std::memset(Eingabetext, 0, sizeof Eingabetext);
    std::memcpy(Eingabetext, Z7700.user_name, 20);
    int16_t r = bild_ausfuehren(bild::BENUTZERNAME);
    string_gen(Eingabetext, 21);
    // Copies exactly the field's 20 bytes; a 20-character name therefore ends up without a
    // terminating zero in the block.
    if (r != 0) std::memcpy(Z7700.user_name, Eingabetext, 20);
  } else {
    box(3, " Incorrect Password   ");
  }
  status("    Set username    ", "   \204ndern beendet   ");
}

void codeschloss_aendern() {
  status("  Codeschloss wird  ", "      ge\204ndert      ");
  if (code_richtig())
    code_neu_eingeben();
  else
    box(3, "  Falsches Passwort   ");
  status("    Codeschloss     ", "   \204ndern beendet   ");
}

// Also called from the service menu as item 7, so a change here affects both menus.
void scanspeicher_aendern() {
  status("  Scanspeicher wird ", "      ge\204ndert      ");
  bild_ausfuehren(bild::SCANZEIT);
  status("  Scanspeicher ist  ", "      ge\204ndert      ");
}

void abgleichmenue_punkt(int16_t punkt) {
  switch (punkt) {
    case 1: benutzername_aendern(); break;
    case 2: codeschloss_aendern(); break;
    case 3: scanspeicher_aendern(); break;
    default: break;
  }
}

// ---- Service menu -----------------------------------------------------------------

void sprache_aendern() {
  status("  aktuelle Sprache  ", "   wird  ge\204ndert   ");
  // A result of 0 leaves before the block is touched and before anything is sent.
  if (bild_ausfuehren(bild::SPRACHE) == 0) return;
  Z7700.aktuelle_sprache = static_cast<int8_t>(Aktuelle_sprache);
  status("  aktuelle Sprache  ", "   \204ndern beendet   ");
  // Written here, ahead of the write menue_schleife() makes later, so that the new language goes
  // out before the base types that belong to it.
  z7700_schreiben();
  warten(20);
  // The set and the language come from the transmitter: only a pair the
  // tables know names a base-type file.
  int zeile = sprachen_zeile(Z7700.subversion, Z7700.aktuelle_sprache);
  // A pair without a table row and a row with an empty file name both end as an empty string, so
  // the one test below catches both and no base types are sent.
  const char* datei = zeile >= 0 ? Basistypenfile[static_cast<size_t>(zeile)] : "";
  if (datei[0] == 0) {
    char z[MTEXT_BREITE];
    std::snprintf(z, sizeof z, " Sprachsatz %d / Sprache %d ist unbekannt: ", static_cast<int>(Z7700.subversion),
                  static_cast<int>(Z7700.aktuelle_sprache));
    box(3, z, " keine Basistypen gesendet ");
  } else {
    std::string pfad = unter(Basisverzeichnis, "\\daten\\") + datei;
    // basistypen_senden() takes no argument; Filename is filled here just as datei_waehlen() fills
    // it for the RAM Init menu.
    std::snprintf(Filename, sizeof Filename, "%s", pfad.c_str());
    if (basistypen_senden() == -2) version_falsch();
  }
  // Run after either branch, since the parameter block was written even if no base types followed.
  zeichen_empfangen();
  checksumme_fixieren();
}

// Screens started here change the local block or shared values; the block is written by
// menue_schleife() after return. sprache_aendern() additionally writes it itself in the middle of
// its sequence.
void servicemenue_punkt(int16_t punkt) {
  switch (punkt) {
    case 1:
      status("   Automatischer    ", "     Abgleich       ");
      geber_abgleichen();
      status("   Automatischer    ", " Abgleich  beendet  ");
      break;
    case 2:
      status("      Spannung      ", "       eichen       ");
      spannung_eichen(0);
      status("    Spannung ist    ", "       geeicht      ");
      break;
    case 3:
      status("   Akkuspannungen   ", "   werden geladen   ");
      bild_ausfuehren(bild::AKKUSPANNUNGEN);
      status("   Akkuspannungen   ", "   laden  beendet   ");
      break;
    case 4:
      status("   Betriebszeiten   ", "   werden geladen   ");
      bild_ausfuehren(bild::BETRIEBSZEITEN);
      status("   Betriebszeiten   ", "   laden  beendet   ");
      break;
    case 5:
      status("   Passwort  wird   ", "      ge\204ndert      ");
      code_neu_eingeben();
      status("  Passwort  \204ndern  ", "       beendet      ");
      break;
    case 6:
      status("   Scannerschwellen ", "   werden geladen   ");
      bild_ausfuehren(bild::SCANNERSCHWELLEN);
      status("  Scannerschwellen  ", "   laden  beendet   ");
      break;
    case 7:
      scanspeicher_aendern();
      break;
    case 8:
      status("Datum Inbetriebnahme", "    wird ge\204ndert   ");
      bild_ausfuehren(bild::INBETRIEBNAHME);
      status("Datum Inbetriebnahme", "    ist ge\204ndert    ");
      break;
    case 9:
      status("    Servicedatum    ", "       \204ndern       ");
      bild_ausfuehren(bild::SERVICEDATUM);
      status("    Servicedatum    ", "      ge\204ndert      ");
      break;
    case 10:
      status("  Seriennummer wird ", "      ge\204ndert      ");
      bild_ausfuehren(bild::SERIENNUMMER);
      status("  Seriennummer ist  ", "      ge\204ndert      ");
      break;
    case 11:
      sprache_aendern();
      break;
    case 12:
      kontrast_einstellen();
      break;
    default:
      break;
  }
}

// ---- RAM Init menu ----------------------------------------------------------------

// The number the digits before the extension of a file name give ("EUROPA2.SPR"
// gives 2); -1 when there are none.
int nummer_vor_endung(const char* pfad) {
  // Looks for the dot behind the last backslash, so a dot in a directory name cannot be mistaken
  // for the extension. A name without a dot is searched from its end.
  const char* name = std::strrchr(pfad, '\\');
  name = name ? name + 1 : pfad;
  const char* punkt = std::strrchr(name, '.');
  const char* ende = punkt ? punkt : name + std::strlen(name);
  // Walks back over the digits, four at most: "EUROPA2.SPR" stops at the A and leaves "2", while
  // "X12345.SPR" would give 2345. The limit also keeps atoi far from overflow.
  const char* anfang = ende;
  while (anfang > name && anfang[-1] >= '0' && anfang[-1] <= '9' && ende - anfang < 4) --anfang;
  // Keeps "no digits" (-1) apart from a real 0; sprachsatz_setzen() rejects both.
  if (anfang == ende) return -1;
  return std::atoi(std::string(anfang, ende).c_str());
}

// The language-set fields of the parameter block for set number n (1..4).
void sprachsatz_setzen(const char* pfad) {
  int n = nummer_vor_endung(pfad);
  // Checked before n is used as an index. A name outside the range leaves the whole set of fields
  // unchanged.
  if (n < 1 || n > SPRACHFILE_ANZAHL) {
    box(3, " Die Datei nennt keinen Sprachsatz 1..4: ", " Sprachsatz und Sprachnamen bleiben unver\204ndert ");
    return;
  }
  const sprachfile_typ& s = Sprachfile[static_cast<size_t>(n - 1)];
  // File numbers start at 1, subversion and the table at 0: "EUROPA2.SPR" gives n = 2, table row 1
  // and subversion 1.
  Z7700.subversion = static_cast<int8_t>(n - 1);
  // The length comes from the destination, so the table's text fields must be at least as long as
  // those of the block.
  std::memcpy(Z7700.sprache_text[0], s.zusatz_sprache_1, sizeof Z7700.sprache_text[0]);
  std::memcpy(Z7700.sprache_text[1], s.zusatz_sprache_2, sizeof Z7700.sprache_text[1]);
  std::memcpy(Z7700.sprache_text[2], s.zusatz_sprache_3, sizeof Z7700.sprache_text[2]);
}

// The number the last seven characters of a synthesizer table's name begin
// with ("USA__014.SYN" gives 14).
int synthesizer_nummer(const char* pfad) {
  size_t l = std::strlen(pfad);
  // Seven characters are three digits plus ".SYN": from "USA__014.SYN" the pointer stands at
  // "014.SYN". A shorter path is read from its start.
  const char* p = l >= 7 ? pfad + l - 7 : pfad;
  char ziffern[8] = {};
  // Stops at the first character that is not a digit, which includes the terminating zero, so a
  // short path is not overrun. The eighth byte of the buffer stays zero and ends the string. If
  // the first character is no digit, as in "U_7.SYN", the result is 0.
  for (int i = 0; i < 7 && p[i] >= '0' && p[i] <= '9'; ++i) ziffern[i] = p[i];
  return std::atoi(ziffern);
}

void modellspeicher_loeschen() {
  status("Modellspeicher  wird", "   Initialisiert    ");
  weglesen();
  if (frage(3, " Achtung !!  Alle Modelldaten in der Z7700 gehen verloren ",
            "     Wollen Sie Modellspeicher tats\204chlich l\224schen ??     ") != 1)
    return;
  // The first step that cannot be undone, hence placed behind the question.
  zeichen_senden(PC_RAM_INITIALISIEREN);
  if (!antwort_abwarten(ABFRAGE_VERSUCHE)) {
    box(3, " Keine Antwort von der Z7700 !! ", " Modellspeicher wurde nicht initialisiert ");
    return;
  }
  status(" Modellspeicher ist ", "   Initialisiert    ");
  // Reached only after the transmitter has answered; without an answer the RAM disk is neither
  // emptied nor written here. The link is then set up again.
  ramdisk_leeren();
  ramdisk_schreiben();
  verbindung_herstellen(0);
}

void raminitmenue_punkt(int16_t punkt) {
  // The two directories have different roots: saved RAM images are looked for below the current
  // directory, supplied data below Basisverzeichnis. Both are worked out anew at each call, so a
  // changed current directory counts.
  const std::string rep = unter(dos::aktuelles_verzeichnis(), "\\rep");
  const std::string daten = unter(Basisverzeichnis, "\\daten");
  switch (punkt) {
    case 1:
    case 2:
      status("    RAMDISK wird    ", "      gesendet      ");
      // Menu items 1 and 2 become the arguments 0 and 1.
      if (ram_lesen(static_cast<int16_t>(punkt - 1), "ram") == -1) box(3, " Fehler bei \232bertragung !! ");
      status("   RAMDISK senden   ", "      beendet       ");
      break;
    case 3:
      status("   RAMDISK  wird    ", "      geladen       ");
      if (datei_waehlen("*.ram", rep)) {
        if (ram_schreiben() == -1) box(3, " Fehler bei \232bertragung !! ");
        box(3, "    Wenn  Prozessorplatine gewechselt wurde,     ",
            " ist ein Neuabgleich des Senders erforderlich !! ");
      }
      status("   RAMDISK laden    ", "      beendet       ");
      checksumme_fixieren();
      break;
    case 4:
      status("   Modelle werden   ", "      geladen       ");
      // The && keeps the transfer from starting when no file was chosen, since Filename would then
      // still name an earlier one. The two calls after it run in either case.
      if (datei_waehlen("*.mod", daten) && basistypen_senden() == -2) version_falsch();
      zeichen_empfangen();
      checksumme_fixieren();
      break;
    case 5:
      status("Synthesizertabellen ", "   werden geladen   ");
      if (datei_waehlen("*.syn", daten)) {
        // Set before the tables are sent and before z7700_schreiben() below, so that the block
        // names the table just chosen. The field holds one byte: 14 stays 14, and of 300 the low
        // byte 44 would remain.
        Z7700.scanner_tab_nr = static_cast<int8_t>(synthesizer_nummer(Filename) & 0xFF);
        synthesizertabellen_senden();
      }
      zeichen_empfangen();
      z7700_schreiben();
      checksumme_fixieren();
      break;
    case 6:
      status("  Sprachen werden   ", "      geladen       ");
      if (datei_waehlen("*.spr", daten)) {
        // Done while Filename still holds the chosen path; the set number comes from the file's
        // name, not from its content.
        sprachsatz_setzen(Filename);
        sprachen_senden();
      }
      zeichen_empfangen();
      z7700_schreiben();
      checksumme_fixieren();
      status("  aktuelle Sprache  ", "   wird  ge\204ndert   ");
      bild_ausfuehren(bild::SPRACHE);
      // This assignment comes after the item's own z7700_schreiben(), so it relies on the write
      // that menue_schleife() makes once the item returns.
      Z7700.aktuelle_sprache = static_cast<int8_t>(Aktuelle_sprache);
      status("  aktuelle Sprache  ", "   \204ndern beendet   ");
      break;
    case 7:
      modellspeicher_loeschen();
      break;
    case 8:
      status("  RAMPAGE 6 wird    ", "      gesendet      ");
      if (rampage_lesen(2, "ram") == -1) box(3, " Fehler bei \232bertragung !! ");
      status("   RAMDISK senden   ", "      beendet       ");
      // The screen is shown after the read has ended and stays until a key is pressed.
      bild_bis_taste(bild::CHECKSUMME);
      break;
    default:
      break;
  }
}

// ---- Extras menu ------------------------------------------------------------------

// Toggles a bit of goodies and shows its new state; `aus_bit` when a set bit
// switches the feature off.
void umschalten(uint8_t bit, Statuszeile name, bool aus_bit) {
  // XOR flips the one bit and leaves the other features alone; the cast is needed because the
  // operands are promoted to int.
  Z7700.goodies = static_cast<uint8_t>(Z7700.goodies ^ bit);
  bool an = (Z7700.goodies & bit) != 0;
  // For GOODIE_FZ_VERZOEGERUNG_AUS the meaning is reversed: the bit goes from 0 to 1, `an` becomes
  // true, is inverted here, and AUS is shown.
  if (aus_bit) an = !an;
  status(name, an ? EIN : AUS);
}

// Commissioning of a further transmitter from the Extras menu.
void weiteren_sender_einrichten() {
  // The screen returns its choice through Z7700_typ itself, so the present type must be kept
  // before the screen runs.
  const int16_t vorher = Z7700_typ;
  int16_t ergebnis = 0;
  // A missing screen is treated like a screen left without a choice.
  if (!bild_ausfuehren(bild::AUSBAU, ergebnis)) Z7700_typ = 0;
  if (Z7700_typ == 0) {
    // Nothing chosen: the run goes on with the build it had.
    Z7700_typ = vorher;
    z7700_lesen();
    return;
  }
  // The screen counts from 1 so that 0 can mean "nothing chosen"; choice 3 becomes type 2.
  Z7700_typ = static_cast<int16_t>(Z7700_typ - 1);
  // Without this, ende() would put the earlier type back and remote.par would lose the new one. It
  // is set before the link is tried, so it holds even if that fails.
  L.typ_zurueck = Z7700_typ;
  if (verbindung_herstellen(1) == -1) return;
  sender_einrichten(1);
  // The set-up has used the display, so the menu underneath is repainted before the saves, which
  // may open boxes of their own.
  maske(BILD_EXTRASMENUE, MASKE_NEU_MALEN);
  par_schreiben();
  index_speichern();
  geberwerte_lesen();
  z7700_lesen();
}

void extrasmenue_punkt(int16_t punkt) {
  switch (punkt) {
    case 1: umschalten(GOODIE_KAVELMONT, "     Kavelmont      ", false); break;
    case 2: umschalten(GOODIE_MIKROSEKUNDEN, "   mikrosekunden    ", false); break;
    case 3: umschalten(GOODIE_SPANNUNG, "    Voltanzeige     ", false); break;
    case 4: umschalten(GOODIE_FZ_VERZOEGERUNG_AUS, "  FZ - Verz\224gerung  ", true); break;
    case 5:
      // Shown before and after checksumme_fixieren(), so that the user can compare the two states.
      bild_bis_taste(bild::CHECKSUMME);
      checksumme_fixieren();
      bild_bis_taste(bild::CHECKSUMME);
      break;
    case 7: statusbericht_drucken(); break;
    case 10: weiteren_sender_einrichten(); break;
    default: break;
  }
}

// ---- menu bar -----------------------------------------------------------------------

// What a drop-down menu does after every pass, the last one included.
enum class Nach {
  nichts,
  parameter,         // write the parameter block
  status_parameter,  // on a service link repaint the status overview, then write the block
};

// A drop-down menu: run until Esc, each chosen item dispatched.
void menue_schleife(int16_t bild, Nach nach, const std::function<void(int16_t)>& punkt) {
  // Built once and reused for each pass; closing it is left to the single exit below.
  maske(bild, MASKE_BAUEN);
  for (;;) {
    int16_t wahl = maske(bild, MASKE_LAUF);
    // 0 is Esc and is not dispatched, but the pass still runs through the steps below. A menu with
    // a write mode therefore writes the block once even if it is opened and left at once.
    if (wahl != 0) punkt(wahl);
    if (nach == Nach::status_parameter && service_verbindung == 1) maske(BILD_STATUS, MASKE_NEU_MALEN);
    if (nach != Nach::nichts) z7700_schreiben();
    if (wahl == 0) break;
  }
  maske(bild, MASKE_SCHLIESSEN);
}

void simulation() {
  // Entry 0 stands for the whole store: if it is free, no model is taken to exist. This relies on
  // used entries starting at the front of the index.
  if (!eintrag_frei(0)) {
    L.exit_code = REMOTE_SIMULATION;
    // Sorted before the loop ends, so that the index ende() saves is the sorted one.
    sortieren();
    L.ende = true;
    return;
  }
  box(2, " Es sind keine Modelle im Simulationsspeicher vorhanden ",
      "     Z7700 Simulation kann nicht ausgef\201hrt werden ");
}

// Runs the menu bar once; false when it was left with Esc.
bool menueleiste(int16_t& punkt) {
  // `punkt` counts from 1 and the fields from 0, so item 5 selects field 4. As it still holds the
  // previous choice, the bar reopens on the menu last used. The caller must not pass 0; leerlauf()
  // replaces it with 1.
  if (kit::Fenster* f = bild_fenster(BILD_MENUELEISTE)) f->feld_waehlen(punkt - 1);
  maske(BILD_MENUELEISTE, MASKE_NEU_MALEN);
  punkt = maske(BILD_MENUELEISTE, MASKE_LAUF);
  switch (punkt) {
    case PUNKT_MODELL: menue_schleife(BILD_MODELLMENUE, Nach::nichts, modellmenue_punkt); break;
    case PUNKT_ABGLEICH: menue_schleife(BILD_ABGLEICHMENUE, Nach::parameter, abgleichmenue_punkt); break;
    case PUNKT_SERVICE: menue_schleife(BILD_SERVICEMENUE, Nach::status_parameter, servicemenue_punkt); break;
    case PUNKT_RAMINIT: menue_schleife(BILD_RAMINITMENUE, Nach::status_parameter, raminitmenue_punkt); break;
    case PUNKT_SIMULATION: simulation(); break;
    case PUNKT_EXTRAS: menue_schleife(BILD_EXTRASMENUE, Nach::status_parameter, extrasmenue_punkt); break;
    case PUNKT_ENDE:
      L.exit_code = REMOTE_ENDE;
      status("    REMOTE Betrieb  ", "       beendet      ");
      L.ende = true;
      return false;
    // Esc gives false, which ends menu mode in leerlauf(). After a drop-down the result is true
    // and the bar comes up again without Alt being held.
    default:
      return false;
  }
  return true;
}

void leerlauf() {
  int16_t punkt = 1;
  bool menuemodus = false;
  while (!L.ende) {
    if (punkt == 0) punkt = 1;
    funktionstaste_lesen();
    // Must come before the test of `offline` below, so that the values are read according to the
    // link's present state.
    verbindung_pruefen();
    if (offline == 0) geberwerte_lesen();
    if (alt_gedrueckt() || menuemodus) {
      menuemodus = menueleiste(punkt);
    } else if (offline != 0) {
      // Nothing to read while there is no link: a short pause keeps the
      // loop from spinning.
      warten(1);
    }
  }
}

// ---- start and end ------------------------------------------------------------------

// The link's boxes, questions and repaints on remote's screens.
void anzeige_einrichten() {
  // The callbacks capture nothing and work on globals, so they hold no reference into this
  // function after it returns.
  LinkAnzeige a;
  a.meldung_zeigen = [](const char* z0, const char* z1, const char* z2, int typ) {
    zeilen(z0, z1, z2);
    meldung_zeigen(mtext, static_cast<int16_t>(typ));
  };
  a.meldung_schliessen = [] { maske(99, MASKE_SCHLIESSEN); };
  a.fehler_zeigen = [](const char* z0, const char* z1) {
    zeilen(z0, z1);
    fehler_zeigen(mtext);
  };
  // Errors have a screen of their own, 106, and so need a different close from messages, which use
  // 99.
  a.fehler_schliessen = [] { maske(106, MASKE_SCHLIESSEN); };
  a.frage = [](const char* z0, const char* z1, int typ) -> int { return frage(static_cast<int16_t>(typ), z0, z1); };
  a.taste_abwarten = [] { return taste_abwarten(); };
  a.warten = [](int16_t n) { warten(n); };
  a.alt_gedrueckt = [] { return alt_gedrueckt() != 0; };
  a.menues_auffrischen = [] {
    hauptmenue_freigeben();
    maske(BILD_MENUELEISTE, MASKE_NEU_MALEN);
    if (service_verbindung == 1) maske(BILD_STATUS, MASKE_NEU_MALEN);
  };
  a.statusuebersicht_bauen = [] { maske(BILD_STATUS, MASKE_BAUEN); };
  a.bildschirm_erneuern = [] {
    maske(BILD_TITEL, MASKE_SCHLIESSEN);
    maske(BILD_TITEL, MASKE_BAUEN);
    maske(BILD_MENUELEISTE, MASKE_NEU_MALEN);
  };
  a.datum_setzen = [](int jahr, int monat0, int tag) {
    // Starting from a fresh record keeps parts of an earlier date out of the fields not set here.
    Date = kit::Datumsatz{};
    Date.jahr = jahr;
    Date.monat = monat0;
    Date.tag = tag;
  };
  a.port_fehler = [](const std::string& text) {
    std::string zeile = " " + text + " ";
    box(3, " The serial port cannot be used: ", zeile.c_str());
  };
  link_anzeige_setzen(a);
  Bildschirm_anschluss.f10 = [] { pc_modus_beenden(); };
  // The step through uint8_t keeps the number within 0 to 255; a byte 0xC8 gives 200 rather than
  // -56.
  Bildschirm_anschluss.version = [] { return static_cast<int>(static_cast<uint8_t>(Version)); };
}

// Everything the program keeps, as at its start.
void zuruecksetzen() {
  // The state lives in globals, so a second call in the same process would otherwise inherit
  // `ende` and leave its idle loop at once. This must run before remote.par and the index are
  // read, as it would wipe what they loaded.
  L = Lauf{};
  link_zuruecksetzen();
  verbindung_zuruecksetzen();
  konfiguration_zuruecksetzen();
  modellheader_zuruecksetzen();
  bildschirme_zuruecksetzen(true);
  ms_timer_zuruecksetzen();
  Z7700 = {};
  Ramdisk = {};
  std::memset(mtext, 0, sizeof mtext);
  std::memset(Filename, 0, sizeof Filename);
  std::memset(modellpuffer, 0, sizeof modellpuffer);
  std::memset(auswahlflags, 0, sizeof auswahlflags);
}

// What reading the configuration and the index found, once the display is up.
void startmeldungen() {
  std::vector<std::string> m = remote_par_meldung();
  // A non-empty report is expected to have at least two lines. A missing remote.par gets box type
  // 1, other findings type 3.
  if (!m.empty()) box(remote_par_bericht().zustand == par_zustand::fehlt ? 1 : 3, m[0].c_str(), m[1].c_str());
  index_zustand z = modellheader_zustand();
  // An index that was newly created is as good as a loaded one here and gives no message.
  if (z != index_zustand::geladen && z != index_zustand::neu_angelegt) box(3, modellheader_fehler().c_str());
}

void einrichtlauf() {
  int16_t ergebnis = 0;
  if (!bild_ausfuehren(bild::AUSBAU, ergebnis)) Z7700_typ = 0;
  // With 0 nothing is set up and L.typ_zurueck keeps the type read from remote.par, which ende()
  // then writes back.
  if (Z7700_typ != 0) {
    // Same shift as in weiteren_sender_einrichten(): the choice counts from 1, the type from 0.
    Z7700_typ = static_cast<int16_t>(Z7700_typ - 1);
    L.typ_zurueck = Z7700_typ;
    sender_einrichten(0);
    par_schreiben();
    index_speichern();
  }
}

void sprachlauf() {
  sprachen_neu_laden();
  par_schreiben();
  index_speichern();
}

int ende() {
  maske(BILD_TITEL, MASKE_SCHLIESSEN);
  if (service_verbindung == 1) maske(BILD_STATUS, MASKE_SCHLIESSEN);
  maske(BILD_MENUELEISTE, MASKE_SCHLIESSEN);
  maske(BILD_HINTERGRUND, MASKE_SCHLIESSEN);

  // Must stand before par_schreiben(), because the normal run replaced Z7700_typ with a working
  // value that would otherwise go into remote.par.
  Z7700_typ = L.typ_zurueck;
  par_schreiben();
  index_speichern();

  // The new service date can only reach a transmitter that is still linked.
  if (L.exit_code == REMOTE_ENDE && !L.sonderlauf && ausgabe_pc == 0 && ausgabe_dis == 0 &&
      service_verbindung == 1 && offline == 0) {
    // Esc counts as No here, leaving the stored date as it is.
    if (frage(3, " Wollen Sie das Servicedatum aktualisieren ? ", "") == 1) {
      // Packed into one number and stored big-endian, as the block expects; the write follows
      // directly because no menu loop will do it any more.
      Z7700.service_datum = be32(datum_packen(Datum_heute.jahr, Datum_heute.monat, Datum_heute.tag));
      if (z7700_schreiben() != 0) box(3, " Servicedatum wurde nicht gespeichert: ", " keine Antwort von der Z7700 ");
    }
  }
  // Skipped when the exit code is REMOTE_SIMULATION, so PC mode is not ended here on the way to
  // the simulation.
  if (L.exit_code == REMOTE_ENDE) pc_modus_beenden();

  // Comes after the last possible box, since the saves and the date question above still need the
  // screens. The callbacks are removed after that, so the link no longer reaches into a closed
  // display.
  maske(0, MASKE_ENDE);
  link_anzeige_setzen({});
  Bildschirm_anschluss = {};
  return L.exit_code;
}

}  // namespace

int remote_ausfuehren(int argc, char** argv) {
  zuruecksetzen();
  // Set after the reset. With `offline` at 1 the idle loop reads no transmitter values until a
  // link has been made.
  offline = 1;
  Modelltypen_geladen = 0;
  Remote = 0;
  service_verbindung = 0;

  // The words count only as the first argument, in capitals, and while ausgabe_2005 is 1;
  // otherwise the argument is ignored.
  if (ausgabe_2005 == 1 && argc > 1 && argv[1]) {
    if (std::strcmp(argv[1], "SPRACHE") == 0) Sprache = 1;
    if (std::strcmp(argv[1], "EINRICHTEN") == 0) Einrichten = 1;
  }

  remote_par_lesen();
  modellheader_laden();

  dos::textbildschirm().fuellen(' ', 0x07);
  // Installed before the COM port is set up further down, so that the port_fehler box is available
  // if the port cannot be used.
  anzeige_einrichten();
  menues_anmelden();
  maske(0, MASKE_START);
  parameterbilder_anmelden();
  maske(BILD_HINTERGRUND, MASKE_BAUEN);
  maske(BILD_MENUELEISTE, MASKE_BAUEN);
  hauptmenue_freigeben();
  maske(BILD_MENUELEISTE, MASKE_NEU_MALEN);
  maske(BILD_TITEL, MASKE_BAUEN);
  startmeldungen();

  com_port_einrichten(Com_port);
  // Taken after remote.par was read and before the normal run sets Z7700_typ to 9; ende() restores
  // it from here.
  L.typ_zurueck = Z7700_typ;

  // Commissioning has precedence if both flags are set. Neither command-line run enters
  // leerlauf(), but both still finish through ende().
  if (Einrichten == 1) {
    L.sonderlauf = true;
    einrichtlauf();
  } else if (Sprache == 1) {
    L.sonderlauf = true;
    sprachlauf();
  } else {
    Z7700_typ = 9;
    verbindung_aufbauen(ausgabe_pc);
    leerlauf();
  }
  return ende();
}
