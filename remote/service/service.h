// Service procedures of a connected transmitter: the automatic calibration of
// the proportional inputs, the switch check, the factory parameter block, the
// empty model directory, the battery voltage calibration and the display
// contrast; the status report on the printer; and the commissioning and
// language reload runs that set up transmitters in series.
//
// The procedures work on the PC's copy of the parameter block Z7700 (values
// in the transmitter's byte order); except for the contrast, which is sent at
// once, the caller writes the block back (command 3).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// ---- service procedures ---------------------------------------------------------

// Automatic calibration of the 16 proportional inputs (screen 11): 0 done,
// -1 aborted (Esc, F1, F6), no link or a reply missing.
int16_t geber_abgleichen();
// Switch check in three steps (screen 28): 0 done, -1 aborted, no link or a
// reply missing.
int16_t schalter_testen();
// Fills the parameter block with the factory defaults (checksum, serial
// number and its mark, PROM identification and language names stay), then
// empties the model directory.
void z7700_vorbelegen();
// Empties the model directory Ramdisk (PC copy only): both counts 0, every
// memory free (prognr 0xFF, length 0, entry 0x0400), ende 0x0400.
void ramdisk_leeren();
// Battery voltage calibration: 0 = interactive (screen 30), other =
// automatic (screen 35). Stores Ref_spannung minus the mean of ten readings
// in spannung_eichen; a reading that fails stores nothing.
void spannung_eichen(int16_t automatisch);
// Sets the display contrast with the + and - keys (screen 31), sending each
// value at once (command 23): 0, or -1 when the transmitter does not answer.
int16_t kontrast_einstellen();

// The pieces of the procedures, for their callers and tests.
// The calibration values of control `geber` (1..16) from its maximum, centre
// and minimum reading, as the signed bytes stored in abgleich_oben, _mitte
// and _unten.
struct abgleich_werte {
  int8_t oben;
  int8_t mitte;
  int8_t unten;
};
abgleich_werte abgleich_berechnen(int geber, int16_t maximum, int16_t mitte, int16_t minimum);
// The reading in 10 mV units (rounded) of a mean raw battery reading.
int16_t spannung_messen(int32_t mittelwert);
// The contrast bar of screen 31 for `kontrast` (10 characters and a zero).
void kontrast_balken(uint8_t kontrast, char* balken);

// ---- status report ------------------------------------------------------------------

// Prints the status report of the parameter block on the printer (see
// statusbericht_text and remote/service/drucker.h); a printer that cannot be
// reached is reported in an error box until a key.
void statusbericht_drucken();
// The report's text: ten lines, each ending in LF CR. Sets an unknown
// scanner_tab_nr back to 0 in the block, as the status overview does.
std::string statusbericht_text();

// ---- commissioning and language reload --------------------------------------------

// The commissioning run: 0 = connect first and offer further transmitters,
// 1 = the transmitter is connected, one transmitter. Returns 0.
int16_t sender_einrichten(int16_t verbunden);
// The language reload run for a chosen country. Returns 0.
int16_t sprachen_neu_laden();
// Appends the line of the commissioned transmitter to "remote.log"; false
// when the line could not be written whole.
bool remote_log_schreiben();
// The line remote_log_schreiben appends (with its line feed).
std::string remote_log_zeile();
