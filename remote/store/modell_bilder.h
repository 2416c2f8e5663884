// The screens of the Model menu: the pick list of the transmitter's models
// (screen 8), the pick list of the store with the base types (screen 38) and
// the model name entry (screen 10). The callers build the lists with the
// flag table they pass (one check box per row) and run and close them through
// maske; the table must stay as it is until the list is closed.
#pragma once

#include <cstdint>

#include "shared/records.h"

constexpr int16_t BILD_MODELLAUSWAHL = 8;
constexpr int16_t BILD_MODELLNAME = 10;
constexpr int16_t BILD_MODELLLISTE = 38;

// Screen 8: one row per memory of the transmitter's directory (Ramdisk), up
// to the first blank name in Speichernamen: its number, a check box bound to
// flags[row] and its name. `hinweis` is the prompt of every row.
void maske_modellauswahl(int16_t* flags, const char* titel, const char* hinweis);

// Screen 38: one row per used entry of `kopf` (up to the first free one): a
// check box bound to flags[row], the name and the base type's name.
void maske_modellliste_basistyp(const modell_header_typ* kopf, int16_t* flags, const char* titel,
                                const char* hinweis);

// Registers the builder of screen 10 with maske: one field of 15 characters
// bound to Filename, which the caller fills before and reads after the run.
void modellname_bild_anmelden();
