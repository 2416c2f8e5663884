// The file work behind the Model menu: storing a model image under a name,
// deleting with renumbering, reading, importing and exporting model files,
// and starting the model file tools. No screens: the menu operations ask the
// user and show the messages; these functions change the store and tell how
// it went.
//
// Every change leaves the index and the model files consistent: when a step
// fails, what was done before it is undone (or, where a file was already
// replaced, the entries keep pointing at real files) and the index on disk
// matches the one in memory.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "remote/store/modellpuffer.h"

// Images longer than the model buffer (MODELLPUFFER_GROESSE) are refused.
// Bytes 2..16 of a model image are its name; byte 1 is its base type.
constexpr int MODELLBILD_NAME = 2;
constexpr int MODELLBILD_BASISTYP = 1;
constexpr int MODELLBILD_MINDESTLAENGE = MODELLBILD_NAME + 15;

enum class speicher_ergebnis {
  ok,
  voll,                   // no free entry among 0..126
  name_leer,              // a name of blanks only cannot name a model
  gesperrt,               // the index could not be read: the store is locked
  zu_kurz,                // not a model image: shorter than its name field
  zu_lang,                // longer than the model buffer
  nicht_lesbar,           // the model file cannot be opened or read
  datei_nicht_geschrieben,  // the model file cannot be written: nothing stored
  index_nicht_gespeichert,  // the index cannot be saved: the change is undone
  index_nachholen,          // the index cannot be saved, the change in memory
                            // stays and goes to disk with the next save
  loeschen_fehlgeschlagen,  // the model file cannot be deleted: nothing changed
  umbenennen_fehlgeschlagen,  // deleted, but a later file kept its number
  ziel_nicht_geschrieben,   // export: the target cannot be written
};

// Up to two message lines for a result (empty for ok), as the menu shows them
// in the message box. The store-full line carries the number of places.
std::array<std::string, 2> speicher_meldung(speicher_ergebnis e);

// The 15 name characters as the store keeps them: line ends become blanks,
// everything from a zero byte on becomes blanks, then the terminator.
void name_aufbereiten(const char* eingabe, char (&name)[16]);

// The name that bytes 2..16 of a model image offer, blank-padded.
void angebotener_name(std::span<const uint8_t> bild, char (&name)[16]);

// Where a stored model went.
struct ablage_ergebnis {
  speicher_ergebnis ergebnis;
  int eintrag;  // the entry that holds the model, -1 when it was not stored
};

// Names and stores a model image (the shared step of copying from the
// transmitter, copying within the store and importing): writes the name into
// bytes 2..16 of `bild`, takes the first free entry and writes the image to
// its model file, then saves the index.
// `ersetzen` -1: a new model; the entry's file number is its own position
// (or, in a damaged index where that number is taken, the lowest free one).
// `ersetzen` = an entry: that model is replaced; it keeps its entry and file
// number and its file is overwritten.
ablage_ergebnis modell_ablegen(std::span<uint8_t> bild, const char* name, int ersetzen);

// Deletes the model of entry `i`: deletes its file, moves the later entries
// (and their selection flags, when given) up by one, gives the files with
// numbers above the deleted one the next lower free number, and saves the
// index.
speicher_ergebnis modell_entfernen(int i, std::span<int16_t> auswahl = {});

// Reads a model file into `puffer`; `laenge` gets its length. zu_lang for a
// file longer than the buffer, zu_kurz for one shorter than a name field.
speicher_ergebnis modelldatei_lesen(std::string_view dos_pfad, std::span<uint8_t> puffer, int& laenge);
// The same for the model file of entry `i`.
speicher_ergebnis eintrag_lesen(int i, std::span<uint8_t> puffer, int& laenge);

// Copies the model file of entry `i` to the file `ziel` (a DOS path).
speicher_ergebnis modell_exportieren_nach(int i, std::string_view ziel);

// The argument vectors the model file tools are started with.
std::array<std::string, 3> drucken_argumente(int i, int file);
std::array<std::string, 3> umbau_argumente(int i, int version);

// Starts "drucken.ovl" for entry `i` (report to the file when `file` is 1,
// to the printer when 2) and waits for it: its exit code, or dos::START_FEHLER.
int modell_drucken_starten(int i, int file);

// Gives entry `i` base type 14, starts "umbau.ovl" for it with the
// transmitter's software version and waits for it, then saves the index. The
// entry keeps base type 14 whatever umbau did (index_nachholen when the index
// cannot be saved then). `exitcode` gets umbau's exit
// code or dos::START_FEHLER.
speicher_ergebnis modell_umbau_starten(int i, int version, int* exitcode = nullptr);
