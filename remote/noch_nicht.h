// Operations of remote that are not built yet. Each entry point has the name
// and the arguments of the operation it stands for and says plainly, in a
// message box, that the operation is not there yet; it then returns
// NOCH_NICHT_DA, a result none of the callers acts on (no error box, no
// "done" path that would continue as after a real transfer). When an
// operation is built, its entry point here is deleted and the real one
// linked in its place.
#pragma once

#include <cstdint>

// The result of an operation that is not there yet.
constexpr int16_t NOCH_NICHT_DA = -99;

// Shows " <was> " / " is not available in this version of remote yet "
// until a key is pressed.
void noch_nicht_da(const char* was);
// The same for a screen whose builder is not registered.
void bild_fehlt(int16_t nummer);

// Service procedures.
int16_t geber_abgleichen();
void spannung_eichen(int16_t automatisch);
int16_t kontrast_einstellen();
// Empties the model directory Ramdisk (PC copy only): both counts 0, every
// memory free (prognr 0xFF, length 0, entry 0x0400), ende 0x0400. This one
// is complete: clearing the transmitter's memory must never be followed by
// writing back the old directory. It moves to the service procedures with
// them.
void ramdisk_leeren();

// Status report on the printer.
void statusbericht_drucken();

// Commissioning and language reload runs.
int16_t sender_einrichten(int16_t verbunden);
int16_t sprachen_neu_laden();
