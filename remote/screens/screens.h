// remote's screen manager: every text screen has a number and goes through
// `maske`, which starts and ends the display, builds a screen, runs it,
// writes its edit values back, repaints and closes it. Also the colour set,
// the date records, the keyboard functions and the special-key handler that
// every ordinary screen carries.
//
// The screens of the menus and of the value and procedure screens register
// their builders here (bild_anmelden); the dialogs (remote/screens/dialogs.h)
// build theirs directly and keep the windows under their numbers.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/window_kit.h"

// maske's actions.
constexpr int16_t MASKE_START = 0;
constexpr int16_t MASKE_BAUEN = 1;
constexpr int16_t MASKE_LAUF = 2;
constexpr int16_t MASKE_SCHLIESSEN = 3;
constexpr int16_t MASKE_ENDE = 4;
constexpr int16_t MASKE_NEU_MALEN = 5;

// The colour set, chosen once by maske(0, 0): the monochrome column when the
// display has no colours, else the colour column.
extern uint8_t Farbe_hintergrund;  // full-screen windows
extern uint8_t Farbe_normal;       // menus, most dialogs
extern uint8_t Farbe_gesperrt;     // locked items
extern uint8_t Farbe_auswahl;      // current item of menus and boxes
extern uint8_t Farbe_erfolg;       // boxes of type 2
extern uint8_t Farbe_schatten;     // shadows
extern uint8_t Farbe_fehler;       // boxes of type 3, the link-error box
extern uint8_t Farbe_eingabe;      // current field of entry screens
extern uint8_t Farbe_gut;          // unmarked cells of the check tables
extern uint8_t Farbe_liste;        // the base-type column of the model list
// A disabled menu-bar item: grey on grey, regular and current.
constexpr uint8_t FARBE_AUS = 0x77;

// The date records (month from 0, full year). `Date` is today's date from
// maske(0, 0) until the connection set-up puts the commissioning date in;
// `Datum_heute` keeps today's date for a new service date.
extern kit::Datumsatz Date;
extern kit::Datumsatz Datum_heute;
// The transmitter's software version as a number with one decimal (2.0);
// every call of maske sets it.
extern double ver_double;

// Screen `nummer`, action `aktion` (MASKE_*). Run: the number of the field on
// which the user pressed Enter (from 1), 0 for Esc, or what the screen's
// write-back makes of it. Every other action and any number or action not
// listed for the screens gives 0.
int16_t maske(int16_t nummer, int16_t aktion);

// 1 while Alt is held (bit 3 of the shift state), else 0.
int16_t alt_gedrueckt();
// Discards every waiting key.
void tastatur_leeren();
// Waits n hundredths of a second.
void warten(int16_t n);
// Looks at the next waiting key, then discards all waiting keys: 0 for none,
// 1..4 for F1..F4, 6 for F6, 10 for F10 (which also ends the transmitter's
// PC mode), any other key as its BIOS key code.
int16_t funktionstaste_lesen();
// The special-key handler of ordinary screens: F10 ends the transmitter's PC
// mode; every key then takes its ordinary course (0).
int sondertaste_behandeln(kit::Fenster& fenster, uint16_t taste);

// How the screens reach the rest of the program; the program sets these.
struct BildschirmAnschluss {
  // F10: send byte 255 to the transmitter and set Remote to 0.
  std::function<void()> f10;
  // The transmitter's software version (ten times the version, `Version`).
  std::function<int()> version;
};
extern BildschirmAnschluss Bildschirm_anschluss;

// What a screen built through maske does at each action.
struct Bildbeschreibung {
  // Action 1: converts the screen's values into its edit values, then builds
  // and paints the window (bild_setzen, fenster_einrichten, malen).
  std::function<void()> bauen;
  // After the run of action 2, with the run's result: writes the edit values
  // back; gives maske's result. Empty: the run's result.
  std::function<int16_t(int16_t ergebnis)> nach_lauf;
  // Action 5: refreshes the screen's contents before it is repainted.
  std::function<void()> vor_neu_malen;
};
void bild_anmelden(int16_t nummer, Bildbeschreibung beschreibung);

// The window of screen `nummer`; nullptr while it is not built.
kit::Fenster* bild_fenster(int16_t nummer);
// Opens a window on `menue` and keeps it under `nummer` (a window still kept
// there is closed first).
kit::Fenster& bild_setzen(int16_t nummer, kit::Menue menue);

// The window settings of a screen, applied in this order.
struct Fenstereinstellung {
  uint8_t regulaer;
  uint8_t fenster;
  uint8_t aktuell;
  kit::Rahmen rahmen;
  const char* titel;  // nullptr: none
  int zeile;
  int spalte;
  int hoehe;
  int breite;
  bool schatten;      // a one-cell shadow in Farbe_schatten
  bool sondertaste;   // sondertaste_behandeln as the special-key handler
};
void fenster_einrichten(kit::Fenster& fenster, const Fenstereinstellung& e);

// Column of a window of width `breite` centred on the screen.
inline int zentriert(int breite) { return (80 - breite) / 2; }

// Closes every screen and sets the screens' globals back (for tests; the
// registered builders stay unless `anmeldungen` is true).
void bildschirme_zuruecksetzen(bool anmeldungen = false);
