// The simulator's model and settings storage: the firmware's memory-by-kind
// interface with files behind it.
//
// Memory i is entry i of the model store's index "\modelle\modelle.hdr"
// (the store remote manages); its model is "\modelle\<file number>.cif";
// the settings live in "\daten\z7700.par" (248 bytes, the PC's byte order).
// Every path is the current directory followed by the fixed text.
//
// The simulator never adds or removes a model file or an index entry: it
// rewrites the entry of the current memory and the current model's file.
// Every file is written through a temporary file that replaces the old one
// only when it is complete, and every failure is reported: the functions
// answer false (or NULL) and `Speicher_meldung` (zustand.h) tells why.
//
// The current model is written only into the file of the memory it belongs
// to: the memory whose file it was read from, or for which a base-type
// template was loaded (`Firmwarezustand.Modell_speicher`). A model that
// stayed in memory after a failed read is thus never written over another
// memory's file, and a memory without an index entry gets no file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/records.h"

// Kinds of the memory interface.
constexpr int16_t SPEICHER_NAME = 1;
constexpr int16_t SPEICHER_MODELL = 2;
constexpr int16_t SPEICHER_STATUS = 3;
constexpr int16_t SPEICHER_PARAMETER = 4;

// The name of a free index entry.
constexpr char FREIER_MODELLNAME[] = "               ";

// The paths: current directory + fixed text.
std::string index_pfad();             // \modelle\modelle.hdr
std::string index_temp_pfad();        // \modelle\modelle.tmp
std::string modelldatei_pfad(int nummer);  // \modelle\<nummer>.cif
std::string parameter_pfad();         // \daten\z7700.par
std::string vorlage_pfad(int basistyp);    // \daten\<template>, "" outside 0..14

// Reads index entry `speicher` first, then by kind:
// 1: the entry's 15-character name (valid until the next index read), NULL
//    when there is no such entry;
// 2: reads the entry's model file as the current model; &Modell, or NULL when
//    it cannot be opened or is refused (the current model stays as it was);
// 3: a one-character text holding anzahl_speicher / 10;
// 4: copies the parameter image into Z7700; &Z7700.
// Akt_servo becomes 0 after kind 2.
void* speicher_lesen(int16_t art, int16_t speicher);

// Reads index entry `speicher` first, then by kind:
// 1: the entry takes the name in Namenspuffer and the index is rewritten;
// 2: the current model is written into the entry's model file;
// 3: nothing of its own.
// After 1..3 Z7700 is copied into the parameter image. True when done;
// false (with Speicher_meldung) when nothing or not everything was written.
bool speicher_schreiben(int16_t art, int16_t speicher);

// The firmware's copy hook; nothing in the simulator.
void speicher_kopieren(int16_t von, int16_t nach);

// Makes the current model's name unique in the store by a two-digit
// counter in name positions 13 and 14. 1 when the name changed, else 0.
int16_t modellname_eindeutig_machen();

// Start-up: the parameter image, the index (created when missing), the
// settings (defaults and a new "\daten\z7700.par" when missing) and the
// number of memories. False when something could not be read or written
// (Speicher_meldung).
bool z7700_par_laden();

// Shut-down: the current model into its memory's file (when the store has a
// memory), the settings into "\daten\z7700.par"; closes the index and frees
// the model and the parameter image. False when a file could not be written
// (Speicher_meldung lists every problem).
bool daten_sichern();

// The index.
bool modellheader_oeffnen();
// Entry i into Kopf_eintrag; false (Kopf_eintrag as it was) when the index
// has no entry i.
bool modellheader_eintrag_lesen(int i);
// Rewrites the index through "\modelle\modelle.tmp": Kopf_eintrag takes the
// place of every used entry with file number `nummer`; the other entries
// stay as they are. The old index is replaced only by a complete new one.
bool modellheader_eintrag_schreiben(int16_t nummer);
void modellheader_schliessen();

// Loads the base-type template t (0..14) from "\daten\" as the current model
// of the current memory. False when it cannot be read (the model stays).
bool basistyp_laden(int16_t t);

// The PC-link hooks: nothing in the simulator; 0.
int16_t pc_schnittstelle_empfangen(uint8_t* puffer, int16_t anzahl, int16_t a = 0, int16_t b = 0, int16_t c = 0);
int16_t pc_schnittstelle_senden(const uint8_t* puffer, int16_t anzahl, int16_t a = 0, int16_t b = 0, int16_t c = 0);

// Copies `anzahl` bytes unless modus is 4; returns ziel.
void* block_kopieren(void* ziel, const void* quelle, int32_t anzahl, int16_t modus);

// The 248 bytes of Z7700 with the first-start defaults (all other fields 0).
z7700_typ z7700_standardwerte();
