// The model store's index: \modelle\modelle.hdr below the current directory,
// 128 entries of modell_header_typ (26 bytes each, 3328 bytes, little-endian),
// held in memory as the global Modell_header.
//
// Entries 0..126 hold models (room for 127), entry 127 is never filled. The
// used entries are a dense prefix and their file numbers are 0..n-1; a model's
// file is \modelle\<nummer>.cif. A free entry has a name of 15 blanks.
#pragma once

#include <cstdint>
#include <string>

#include "shared/records.h"

// Bytes of the index file.
constexpr int MODELL_HEADER_DATEIGROESSE = MODELL_HEADER_ANZAHL * static_cast<int>(sizeof(modell_header_typ));
// Entries that can hold a model.
constexpr int MODELLE_MAX = MODELL_HEADER_ANZAHL - 1;
// The name of a free entry.
constexpr char FREIER_NAME[] = "               ";

// What the last load found.
enum class index_zustand {
  geladen,          // read whole
  neu_angelegt,     // there was none: a new index of free entries was written
  nicht_anlegbar,   // there was none and it could not be created (no \modelle\?)
  falsche_groesse,  // the file had the wrong size: read as far as it went, the
                    // file itself copied aside (index_beiseite())
  nicht_lesbar,     // the file exists but cannot be read: the store is locked
};

// Model file of file number `nummer`: current directory + "\modelle\<n>.cif".
std::string modellpfad(int nummer);
// The index file: current directory + "\modelle\modelle.hdr".
std::string indexpfad();

// Loads the index into Modell_header; creates a new one of free entries when
// there is none. Entries beyond the end of a short file are free, an entry of
// zero bytes only (no name at all) is free, every name is blank-padded to 15
// characters and terminated. A file of the wrong size is copied aside before
// anything can overwrite it. An index that exists but cannot be read (or
// copied aside) locks the store: no save replaces it.
index_zustand modellheader_laden();

// Writes the whole index through a temporary file, so that a failed save
// leaves the old index whole. False when it could not be saved (or the store
// is locked); modellheader_fehler() then tells why.
bool modellheader_speichern();

// Sorts the used entries by name (stable; each name keeps its file number and
// base type) and saves the index. Renames no files.
bool modellheader_sortieren();

// The last load's finding, the file the damaged index was copied to, and the
// text of the last problem with the index (empty when there was none).
index_zustand modellheader_zustand();
const std::string& index_beiseite();
const std::string& modellheader_fehler();
// True while the store must not be changed (its index could not be read).
bool modellspeicher_gesperrt();
// Back to the state of program start: every entry zero, no finding, unlocked.
void modellheader_zuruecksetzen();

// Entry tests. `eintrag_frei`: the first 15 characters are blanks.
bool eintrag_frei(int i);
// Models stored: the entries before the first free one.
int modelle_anzahl();
// The first entry among 0..126 whose whole name is 15 blanks, or -1.
int erster_freier_eintrag();
// The first used entry among 0..126 with this name (15 characters), or -1.
int eintrag_mit_namen(const char* name);

// Names compared as the sort does: unsigned bytes, case-sensitive, at most 15
// characters, ending at a zero byte.
int namen_vergleichen(const char* a, const char* b);

// The name of base type `basistyp` for the lists; "???" for a number outside
// the table.
const char* basistyp_name(int basistyp);
