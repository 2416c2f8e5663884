// The model file (.cif): reader and writer.
//
// The file is a plain sequence of records without magic number, length or
// checksum; each record's length follows from what came before it. Two
// forms exist: the older one (version 10: a one-byte record for a
// throttle-preselect control, 17 switch records) and the current one
// (version 20: a 0xAA record with slow times and blocks, 21 switch
// records). The reader recognises the older form by its content and
// upgrades it; the writer writes the current form unless told otherwise
// (cif_schreibart).
//
// The reader first reads and checks the whole file; only a file that is
// complete and whose every count and index stays inside its table replaces
// the current model. A refused file leaves the current model, its value
// tables and every other global exactly as they were.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dos {
class SichereDatei;
}
struct gmod_typ;

// Why a model file was refused.
enum class cif_fehler {
  keiner,    // read and taken as the current model
  datei,     // the file could not be opened or read
  zu_kurz,   // the file ends before its last record
  anzahl,    // a count outside its limit (flight modes, controls, ...)
  wert,      // a number that would index outside its table
};

struct cif_ergebnis {
  cif_fehler fehler = cif_fehler::keiner;
  size_t position = 0;       // byte offset at which the fault was found
  size_t laenge = 0;         // bytes that make up the model (when read)
  size_t ueberzaehlig = 0;   // bytes after the last record (ignored)
  bool form_10 = false;      // the file was in the older form and was upgraded
  std::string meldung;       // what is wrong, for the user; empty when read
  bool ok() const { return fehler == cif_fehler::keiner; }
};

// Reads a model file from a byte buffer into the current model.
cif_ergebnis cif_lesen(std::span<const uint8_t> daten);
// The same from a file opened for binary reading, positioned at its start;
// the caller opens and closes it.
cif_ergebnis cif_lesen(std::FILE* datei);
// The same from a file named by a DOS path.
cif_ergebnis cif_lesen_datei(std::string_view dos_pfad);
// Checks a model file without touching the current model.
cif_ergebnis cif_pruefen(std::span<const uint8_t> daten);

// How the writer writes the current model. The defaults give the current
// form as the firmware writes it; the model file tools that rewrite a file
// keep some things as they were read.
struct cif_schreibart {
  // Store the trim levers TA..TD as the model's trims and let each control
  // with AUTOTRIMM take over its trim into the current flight mode's block.
  bool trimm_uebernehmen = true;
  // The header's version byte: Modell.version as read instead of 20.
  bool version_wie_gelesen = false;
  // A throttle preselect in the older one-byte form (no blocks) instead of
  // the 0xAA record.
  bool gasvorwahl_form_10 = false;
  // A flight-mode block that a control does not have yet gets the defaults
  // (cif_block_vorgaben) instead of zeros.
  bool neue_bloecke_mit_vorgaben = false;
  // The slow times of a mixer input as 16-bit numbers, high byte first,
  // instead of one byte each followed by a zero.
  bool slow_16bit = false;
};

// Writes the current model as `art` says. Returns 0.
int cif_schreiben(std::vector<uint8_t>& ziel, const cif_schreibart& art);

// The defaults of a control's flight-mode block: travel 512 and -512, dual
// rate 100, everything else zero.
void cif_block_vorgaben(gmod_typ& b);

// Writes the current model in the current form. As the firmware does, it
// first stores the positions of the trim levers TA..TD as the model's trims
// and lets each control with AUTOTRIMM take over its trim into the block of
// the current flight mode. Returns 0.
int cif_schreiben(std::vector<uint8_t>& ziel);
// The same into a safe file (temporary file, renamed by the caller's
// abschliessen). Returns 0, or -1 when the write failed.
int cif_schreiben(dos::SichereDatei& datei);
// Writes the current model to a file named by a DOS path, replacing it only
// when the whole file was written. Returns 0, or -1 with the reason in
// `fehler`.
int cif_schreiben_datei(std::string_view dos_pfad, std::string* fehler = nullptr);
