// drucken (drucken.ovl): prints every setting of one model file as a plain
// text report: general settings, teacher and pupil, flight modes, controls,
// switches, differential, combi switch, helicopter curves, servos and
// mixers, stopwatches, lap counter and co-pilot.
//
// remote starts it as "drucken.ovl" with argv[0] "remote.ovl", argv[1] the
// print target (1 = the file "Print.txt" in the current directory, any other
// value = the printer) and argv[2] the DOS path of the model file.
//
// "Print.txt" is a text file: its lines end in CR LF. The printer gets the
// report as a binary stream whose lines end in LF CR; which printer that is,
// the setting Z7700_DRUCKER tells (see drucker_ermitteln).
//
// The report reads the model with its own reader, which keeps every value
// as it is stored (percent bytes stay percent, the expo byte stays the
// stored byte); it reads only a file that the model file check accepts, so
// a damaged file is refused with a message instead of printing garbage.
#pragma once

#include "platform/printer.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/cif.h"

namespace drucken {

// Exit codes.
constexpr int ENDE_OK = 0;              // the report was written
constexpr int ENDE_AUFRUF = 1;          // argv[1] or argv[2] missing
constexpr int ENDE_BESCHAEDIGT = 2;     // the model file is damaged: no report
constexpr int ENDE_SCHREIBFEHLER = 3;   // the report could not be written or printed
constexpr int ENDE_NICHT_LESBAR = 255;  // the model file cannot be opened or read

// The report as far as it is written (code page 437; every line ends in Ret).
extern std::string Fdruck;
// The line end of the report: "\n" for the file (written in text mode, so
// CR LF in the file), "\n\r" for the printer.
extern std::string Ret;
// The 13 curve points that kurve_malen prints.
extern std::array<int16_t, 13> Hilf_int;

// Empties the report and sets Ret back to "\n".
void drucken_zuruecksetzen();

// Checks the model file; when it is sound, reads it into the current model
// (model/structures.h) with the values as stored, appends its report to
// Fdruck and releases the model. A refused file appends nothing. The date in
// the title is today's date of dos::uhr().
cif_ergebnis kernel_druck_cif(std::span<const uint8_t> daten);

// The name of switch number `nummer` as the report prints it: "S01^" for 2,
// "S01 " for -2, "OFF  " for 0, " ON  " for 1, "G1-C^" for a control switch
// G1 fed by control C. Uses the switch records of the current model.
void schaltername_setzen(std::string& schaltername, int nummer);

// The letter or letters of control number 1..16: A..I, K, L, M, TA..TD
// ("-" for any other number).
void gebername_setzen(std::string& gebername, int nummer);

// Prints one curve line with the label `txt` and the first anz + 1 values
// of Hilf_int.
void kurve_malen(const char* txt, int anz);

// "Print.txt" in the current directory, as DOS text mode writes it: every
// line feed of the report becomes CR LF.
bool bericht_datei_schreiben(std::string_view bericht, std::string* fehler = nullptr);

// The printer is the platform's (the setting Z7700_DRUCKER).
using dos::an_drucker_senden;
using dos::drucker_ermitteln;
using dos::druckziel;

// The program: prints the model file argv[2]. Messages go to stderr.
// Returns the exit code.
int drucken_main(int argc, const char* const* argv);

}  // namespace drucken
