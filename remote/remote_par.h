// remote's configuration "remote.par" in the current directory and the
// globals it sets. Each line holds a value right-aligned in nine characters,
// five blanks and a label; only the value is read. The long form has 15
// lines (a comment line among them), the short form of the PC edition four:
// Version, Land, File and Com_port.
//
// The file is code page 437 text written with CR LF line ends; LF alone is
// read as well. A missing file leaves every value 0. A damaged one (a line
// missing, a value that is not a number or does not fit its variable) is
// read as far as it is sound: each unreadable value is 0, the file itself is
// copied aside before the end of the run can replace it, and the caller shows
// remote_par_meldung().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "remote/ausgabe.h"

// The configuration values (0 while "remote.par" has not been read). Version
// and Com_port (remote/link/link.h) are set from the file as well.
extern int16_t File;             // print target of the model report: 1 file, 2 printer
extern int16_t Land;             // country, row of Laenderdaten
extern int32_t Seriennummer;     // serial-number counter of the commissioning run
extern int16_t Z7700_typ;        // transmitter build 0..9 (9 while a normal run works)
extern int16_t Ref_spannung;     // reference voltage of the voltage calibration in 10 mV
extern int32_t Hoechste_nummer;  // highest serial number
extern int16_t Sw1, Sw2, Sw3, Sw4;  // default scanner thresholds (volts * 1024 / 5)
extern int16_t Swa;              // default threshold of the power-on channel check
extern int16_t Iv;               // threshold of the automatic calibration

// The command-line runs: language reload ("SPRACHE"), commissioning
// ("EINRICHTEN").
extern int16_t Sprache;
extern int16_t Einrichten;

// Sets every configuration value and the two run flags to 0.
void konfiguration_zuruecksetzen();

// What the last reading found.
enum class par_zustand {
  gelesen,      // every line of the form read
  fehlt,        // there is no remote.par
  unlesbar,     // there is one, but it cannot be read: it is never replaced
  beschaedigt,  // read as far as it was sound
};
struct ParBericht {
  par_zustand zustand = par_zustand::gelesen;
  std::vector<int> zeilen;  // the lines (from 1) that were missing or unreadable
  std::string beiseite;     // where the damaged file was copied ("" when it could not be)
};

// Reads "remote.par" in the form of the edition (`kurz`: flag A).
void remote_par_lesen(bool kurz = ausgabe_pc != 0);
// Writes "remote.par" in the form of the edition; false when it could not be
// written (remote_par_fehler() tells why), the old file then stays as it was.
// A file that exists but could not be read is not replaced.
bool remote_par_schreiben(bool kurz = ausgabe_pc != 0);

// The two halves without the file: the text of the file for the values now
// set, and the values taken from a file's contents.
std::string remote_par_text(bool kurz);
ParBericht remote_par_auswerten(std::string_view inhalt, bool kurz);

const ParBericht& remote_par_bericht();
const std::string& remote_par_fehler();
// The message for the user about the last reading: empty when the file was
// read whole, else two lines for a message box.
std::vector<std::string> remote_par_meldung();
