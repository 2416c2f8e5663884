// The parameter and procedure screens of remote: the screens that show or
// edit values of the transmitter's parameter block Z7700, the pick lists of
// models, the screens of the service and commissioning procedures, and the
// colouring of the cells of the calibration table and of the switch check.
//
// Most screens are built through maske(n, MASKE_BAUEN) once
// parameterbilder_anmelden() has registered them; the pick lists (8, 38) and
// the calibration table (11) are built by direct calls with their tables.
// All of them are run, repainted and closed through maske.
//
// Value screens convert the parameter block's big-endian fields into edit
// values at the build and write them back after a run that ended with Enter.
// Only fields the user edited are written back, as typed; a field left as it
// was keeps its raw value in the parameter block, and a screen left with Esc
// changes nothing there.
#pragma once

#include <cstdint>

#include "platform/window_kit.h"
#include "shared/records.h"

// ---- screen numbers -----------------------------------------------------------
namespace bild {
constexpr int16_t SCANNERSCHWELLEN = 5;   // scanner thresholds
constexpr int16_t STATUS = 7;             // transmitter status overview (never run)
constexpr int16_t SENDERMODELLE = 8;      // pick list of the transmitter's models
constexpr int16_t MODELLNAME = 10;        // model name entry (Filename)
constexpr int16_t GEBERABGLEICH = 11;     // calibration table (never run)
constexpr int16_t AKKUSPANNUNGEN = 13;    // battery voltages
constexpr int16_t BETRIEBSZEITEN = 14;    // operating times
constexpr int16_t BENUTZERNAME = 15;      // user name (Eingabetext)
constexpr int16_t CODE_EINGABE = 16;      // lock code entry (Eingabetext)
constexpr int16_t CODE_NEU = 17;          // new lock code with keypad (Eingabewert)
constexpr int16_t SPRACHE = 19;           // display language -> Aktuelle_sprache
constexpr int16_t LAND = 20;              // country -> Land
constexpr int16_t WEITERE_SENDER = 21;    // more transmitters? 1 Yes, 2 No
constexpr int16_t SCANZEIT = 23;          // scan store time
constexpr int16_t INBETRIEBNAHME = 25;    // commissioning date
constexpr int16_t SERVICEDATUM = 26;      // last service date (shown only)
constexpr int16_t NAECHSTE_NUMMER = 27;   // next free serial number
constexpr int16_t SCHALTERTEST = 28;      // switch check (never run)
constexpr int16_t AUSBAU = 29;            // build to calibrate -> Z7700_typ
constexpr int16_t REFERENZ = 30;          // reference voltage (Ref_spannung)
constexpr int16_t KONTRAST = 31;          // display contrast (never run)
constexpr int16_t SENDER_OK = 34;         // transmitter OK? 1 Yes, 2 No
constexpr int16_t GEEICHT = 35;           // voltage calibrated (never run)
constexpr int16_t NUMMER_GESETZT = 36;    // serial number already set
constexpr int16_t CHECKSUMME = 37;        // checksum (never run)
constexpr int16_t MODELLLISTE = 38;       // model list of the store with base types
constexpr int16_t SERIENNUMMER = 40;      // serial number
}  // namespace bild

// ---- values these screens use that the main program defines ------------------
// The configuration values of remote.par and the run flags (defined with the
// main program, not here).
extern int16_t Land;              // country, row of Laenderdaten
extern int32_t Seriennummer;      // serial-number counter of the commissioning run
extern int16_t Z7700_typ;         // transmitter build 0..9
extern int16_t Ref_spannung;      // reference voltage in 10 mV
extern int32_t Hoechste_nummer;   // highest serial number
extern int16_t Einrichten;        // 1 during the commissioning run
// The edition flags C and D (this build: 0 and 1).
extern int16_t ausgabe_service;
extern int16_t ausgabe_2005;

// ---- edit values held here ------------------------------------------------------
// The entry buffer of screens 15 (user name, 20 characters) and 16 (lock code,
// 5 characters, hidden). The caller fills it before the build and reads it
// after the run.
constexpr int EINGABETEXT_GROESSE = 22;
extern char Eingabetext[EINGABETEXT_GROESSE];
// The 16-bit entry value of screens 17 (new lock code, the caller puts the
// old code in) and 23 (scan store time in minutes, filled by the build).
extern int16_t Eingabewert;
// The serial number edit value of screens 27, 36 and 40 (filled by the build
// from seriennummer).
extern int32_t Seriennummer_eingabe;
// The contrast bar of screen 31: 10 characters, filled by the contrast
// procedure before it builds and repaints the screen.
extern char Balken[11];

// ---- registration and builders ------------------------------------------------
// Registers the builders of the screens built through maske action 1:
// 5, 7, 10, 13 to 17, 19 to 21, 23, 25 to 31, 34 to 37, 40. Call once at
// start-up, after maske(0, MASKE_START); calling it again is harmless.
void parameterbilder_anmelden();

// Screen 8: one row per memory of the transmitter's directory (Ramdisk), up
// to the first blank name in Speichernamen: its number, a check box bound to
// flags[row] and its name. `hinweis` is the prompt of every row, `titel` the
// window's title. The caller then runs and closes it with maske(8, ...);
// flags must outlive the window.
void maske_modellauswahl(int16_t* flags, const char* titel, const char* hinweis);

// Screen 38: one row per used entry of `kopf` (the store's index, up to the
// first free entry, at most 127): a check box bound to flags[row], the name
// and the base type's name. Run returns 2 * row + 1 for Enter on row `row`.
void maske_modellliste_basistyp(const modell_header_typ* kopf, int16_t* flags, const char* titel,
                                const char* hinweis);

// Registers the builder of screen 10 (also done by parameterbilder_anmelden):
// one field of 15 characters bound to Filename, which the caller fills before
// and reads after the run.
void modellname_bild_anmelden();

// Screen 11, the calibration table: three tables of 17 values each, of which
// elements 1 to 16 are shown (row n, 0..15, shows element n + 1 in fields
// 3n, 3n + 1, 3n + 2). The tables must outlive the window; repaint with
// maske(11, MASKE_NEU_MALEN), close with maske(11, MASKE_SCHLIESSEN).
void maske_geberabgleich(int16_t* minima, int16_t* mitten, int16_t* maxima);
// Colours row `zeile` (0..15) of screen 11: centre cell by bit 0 of
// `status`, minimum by bit 1, maximum by bit 2 (set: Farbe_fehler, clear:
// Farbe_gut). The caller repaints.
void abgleich_zeile_faerben(int16_t status, int16_t zeile);
// Colours switch field `feld` (1..12) of screen 28: Farbe_fehler when
// `zustand` is 1, else Farbe_gut. The caller repaints.
void schalter_faerben(int16_t zustand, int16_t feld);

// ---- lock code ------------------------------------------------------------------
// True when the transmitter's keypad (keys 0 to 7) can enter `code`: 0 to
// 7777 with no digit 8 or 9. Screen 17 refuses every other code.
bool code_tastbar(int32_t code);
// 1 when the decimal number in `eingabe` (blanks around it allowed, an empty
// entry counts as 0) equals `passwort` as a whole number, else 0: no part of
// it is cut off (70000 does not match 4464). An entry with anything but
// digits never matches.
int16_t code_vergleichen(const char* eingabe, int16_t passwort);

// ---- language sets ----------------------------------------------------------------
// The row of Sprachen (and of Basistypenfile) of display language `sprache`
// (0..4, aktuelle_sprache) in language set `subversion` (row of Sprachfile):
// 0 for language 0, the set's entry for 1..4, and -1 when the transmitter
// names a set or a language the tables do not have.
int sprachen_zeile(int subversion, int sprache);

// ---- conversions (used by the screens; exposed for their callers and tests) -----
// Scanner threshold, raw steps of 5/1024 V, and volts.
float schwelle_in_volt(int16_t roh);
int16_t volt_in_schwelle(float volt);
// Scan store time: steps of 300 ms and minutes.
int16_t scanzeit_in_minuten(int16_t schritte);
int16_t minuten_in_scanzeit(int16_t minuten);
// Battery voltages: 10 mV units and millivolts.
int16_t spannung_in_mv(int16_t roh);
int16_t mv_in_spannung(int16_t mv);
// Operating time in seconds and days, hours, minutes, seconds. The battery
// time's screen shows no days: betriebszeit_teile gives them all, the screen
// shows the time of day.
struct zeit_teile {
  uint32_t tage;
  int stunden;
  int minuten;
  int sekunden;
};
zeit_teile betriebszeit_teile(uint32_t sekunden);
uint32_t betriebszeit_sekunden(uint32_t tage, int stunden, int minuten, int sekunden);
// Date fields (date encoding of the parameter block) and date records.
kit::Datumsatz datum_in_satz(int32_t datum);
int32_t satz_in_datum(const kit::Datumsatz& satz);
// The three values of the Extras menu (screen 32): jitter, bit 4 and bit 5
// of goodies, from and into the parameter block.
void extras_werte_lesen(const z7700_typ& z, int16_t werte[3]);
void extras_werte_schreiben(z7700_typ& z, const int16_t werte[3]);

// The PROM date "DD.MM.YY" (8 characters and a zero byte) from the PROM
// identification secdate of the parameter block; shown on screen 7.
void promdatum_bilden(char* text);
