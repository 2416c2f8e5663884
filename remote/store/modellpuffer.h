// The model buffer and the selection flags, set up once for the whole run:
// the buffer holds one model image on its way between the transmitter, the
// store and a file; the flags are the check boxes of the pick lists (one per
// row).
#pragma once

#include <cstdint>

constexpr int MODELLPUFFER_GROESSE = 10000;
constexpr int AUSWAHLFLAGS_ANZAHL = 200;

extern uint8_t modellpuffer[MODELLPUFFER_GROESSE];
extern int16_t auswahlflags[AUSWAHLFLAGS_ANZAHL];
