// What the link shows and asks while it connects and watches the line: the
// message boxes, the link-error box, the question, the key wait, the pauses
// and the menu repaints. The screens plug their windows in here; every hook
// left empty falls back to a plain default (texts to stderr, keys from the
// platform keyboard, pauses on the platform clock), so the link runs without
// any screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct LinkAnzeige {
  // Message box (screen 99) with up to three lines (an empty line is not
  // shown) and type 1 normal, 2 success, 3 error. It stays until closed.
  std::function<void(const char* zeile0, const char* zeile1, const char* zeile2, int typ)> meldung_zeigen;
  std::function<void()> meldung_schliessen;
  // Link-error box (screen 106) with two lines; stays until closed.
  std::function<void(const char* zeile0, const char* zeile1)> fehler_zeigen;
  std::function<void()> fehler_schliessen;
  // Yes/no question (screen 100), run and closed: 1 Yes, 2 No, 0 Esc.
  // Default: the next key, Enter, 'j' or 'y' for Yes, Esc for Esc, else No.
  std::function<int(const char* zeile0, const char* zeile1, int typ)> frage;
  // Discards waiting keys and waits for one; gives its BIOS key code.
  std::function<uint16_t()> taste_abwarten;
  // Pauses n hundredths of a second.
  std::function<void(int16_t hundertstel)> warten;
  // True while Alt is held.
  std::function<bool()> alt_gedrueckt;
  // The link state changed: set the menu items' enabled state, repaint the
  // menu bar and, on a service link, the status overview.
  std::function<void()> menues_auffrischen;
  // A service link came up at start: build the status overview (screen 7).
  std::function<void()> statusuebersicht_bauen;
  // End of the connect loop: close and build the title line again and
  // repaint the menu bar.
  std::function<void()> bildschirm_erneuern;
  // The transmitter's commissioning date, taken apart for the date record.
  std::function<void(int jahr, int monat0, int tag)> datum_setzen;
  // The serial device could not be opened; says why.
  std::function<void(const std::string& text)> port_fehler;
};

// The hooks in use (members may be empty).
LinkAnzeige& link_anzeige();
// Installs a set of hooks; a default-constructed set restores the defaults.
void link_anzeige_setzen(const LinkAnzeige& a);

// The link's calls of the hooks, with the defaults for empty ones.
namespace link_ui {
void meldung(const char* zeile0, const char* zeile1, const char* zeile2, int typ);
void meldung_schliessen();
void fehler(const char* zeile0, const char* zeile1);
void fehler_schliessen();
int frage(const char* zeile0, const char* zeile1, int typ);
uint16_t taste_abwarten();
void warten(int16_t hundertstel);
bool alt_gedrueckt();
void menues_auffrischen();
void statusuebersicht_bauen();
void bildschirm_erneuern();
void datum_setzen(int jahr, int monat0, int tag);
void port_fehler(const std::string& text);
}  // namespace link_ui
