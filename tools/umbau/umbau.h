// umbau (umbau.ovl): rewrites one model file so that the model becomes a
// model of the universal base type 14 with five flight modes. Every other
// setting is carried over; the flight modes the file did not have are added
// as "XXXXXXXXXXXX" with switch 0, and every control gets five flight-mode
// blocks, the added ones holding the defaults. The header's version byte and
// the number of switch records are written as they were read; the version of
// the transmitter decides only the form of a throttle-preselect record.
//
// remote starts it as "umbau.ovl" with argv[0] "remote.ovl", argv[1] the
// transmitter's software version in decimal (20 = 2.0) and argv[2] the DOS
// path of the model file. A damaged model file is refused with a message and
// left as it was; the new file replaces the old one only once it is written
// whole.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/cif.h"

namespace umbau {

// Exit codes.
constexpr int ENDE_OK = 0;              // converted
constexpr int ENDE_AUFRUF = 1;          // argv[1] or argv[2] missing
constexpr int ENDE_BESCHAEDIGT = 2;     // the model file is damaged: refused, unchanged
constexpr int ENDE_SCHREIBFEHLER = 3;   // the new file could not be written: the old one is whole
constexpr int ENDE_NICHT_LESBAR = 255;  // the model file cannot be opened or read

// The transmitter's software version from the command line (low byte of
// the decimal number). 10 writes a throttle preselect in the older one-byte
// form, any other version in the 0xAA form.
extern uint8_t Version;

// Reads a model file into the current model (model/structures.h) the way
// umbau takes it: checked and converted as the simulator's reader does, but
// 17 switch records stay 17, the version byte stays as read, the flight
// modes from the header's count on are named "XXXXXXXXXXXX", every control
// has its defaults in all five blocks, the mixers get the German type names
// (MULTIMIX1..5 keep theirs) and are filled up to eight inputs when they are
// MULTIMIX mixers, and the slow times of the mixer inputs keep both bytes
// of their fields. A refused file leaves the current model as it was.
cif_ergebnis cif_lesen(std::span<const uint8_t> daten);

// Writes the current model as a model of base type 14 with five flight
// modes (Modell.modus and Anzahl_fluchzustaende are set so), without trim
// take-over. Returns 0.
int cif_schreiben(std::vector<uint8_t>& ziel);

// The program: converts the model file argv[2] in place; messages go to
// stderr. Returns the exit code.
int umbau_main(int argc, const char* const* argv);

}  // namespace umbau
