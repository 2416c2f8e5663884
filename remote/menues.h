// The fixed frame of remote's display and its menus: the background
// (screen 0), the menu bar on the top row (1), the title line on the bottom
// row (18) and the drop-down menus Model (2), Adjustment (3), Service (4),
// RAM Init (24) and Extras (32). They are built, run, repainted and closed
// through maske; a menu's run gives the number of the chosen item (from 1,
// separator rows not counted) or 0 for Esc.
#pragma once

#include <cstdint>
#include <string>

#include "remote/ausgabe.h"

constexpr int16_t BILD_HINTERGRUND = 0;
constexpr int16_t BILD_MENUELEISTE = 1;
constexpr int16_t BILD_MODELLMENUE = 2;
constexpr int16_t BILD_ABGLEICHMENUE = 3;
constexpr int16_t BILD_SERVICEMENUE = 4;
constexpr int16_t BILD_STATUS = 7;
constexpr int16_t BILD_TITEL = 18;
constexpr int16_t BILD_RAMINITMENUE = 24;
constexpr int16_t BILD_EXTRASMENUE = 32;

// Items of the menu bar.
constexpr int16_t PUNKT_MODELL = 1;
constexpr int16_t PUNKT_ABGLEICH = 2;
constexpr int16_t PUNKT_SERVICE = 3;
constexpr int16_t PUNKT_RAMINIT = 4;
constexpr int16_t PUNKT_SIMULATION = 5;
constexpr int16_t PUNKT_EXTRAS = 6;
constexpr int16_t PUNKT_ENDE = 7;

// Registers the builders of the screens above with maske.
void menues_anmelden();

// Sets the enabled state of menu-bar items 2 to 6 from the link flags and the
// edition; does not repaint (maske(1, 5) does, and sets item 1 from
// Modelltypen_geladen as it does so).
void hauptmenue_freigeben(const Ausgabe& ausgabe = diese_ausgabe());

// The builders, for the edition given (the registered ones use this build's).
void hintergrund_bauen();
void menueleiste_bauen();
void modellmenue_bauen();
void abgleichmenue_bauen();
void servicemenue_bauen(const Ausgabe& ausgabe = diese_ausgabe());
void raminitmenue_bauen(const Ausgabe& ausgabe = diese_ausgabe());
void extrasmenue_bauen();
void titelzeile_bauen(const Ausgabe& ausgabe = diese_ausgabe());

// The row of 80 characters the title line shows for the edition and the
// link kind; empty when none is written.
std::string titelzeile_text(const Ausgabe& ausgabe, bool service_verbindung);
