// One model between the PC and the transmitter: command 17 reads the image
// of a transmitter memory into a buffer, command 20 stores a model file as a
// new memory. Images are opaque bytes, version byte first.
//
// Both show their progress in the message box through the link's display
// hooks (remote/link/link_anzeige.h); a box shown again before it is closed
// is the same box repainted with new lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "remote/store/modellpuffer.h"

// Room for the path of the file to send.
constexpr int FILENAME_GROESSE = 200;
// The largest end of the used model memory at which a further model is sent.
constexpr uint16_t SPEICHER_ENDE_MAX = 0xEFFF;
// How often the ready poll of command 20 is sent before the transmitter
// counts as silent (each poll takes a pause and a wait, about a second).
constexpr int BEREIT_VERSUCHE = 20;

// The model file modell_senden sends (set by the caller).
extern char Filename[FILENAME_GROESSE];

// Why the last modell_empfangen failed.
enum class empfang_fehler {
  keiner,
  keine_antwort,  // a reply missing
  checksumme,     // the sum byte did not match (already reported to the user)
  zu_lang,        // the announced length does not fit the buffer
};
extern empfang_fehler Empfangsfehler;

// Receives the image of transmitter memory `speicher` into `puffer` (room for
// `groesse` bytes, the model buffer by default) and its length into `laenge`.
// 0 on success, -1 on a missing reply, a wrong sum (shown until a key) or a
// length above `groesse` (refused before the first data byte); Empfangsfehler
// tells which. Neither checks the link flag nor reads away waiting bytes.
int16_t modell_empfangen(int16_t speicher, uint8_t* puffer, int16_t* laenge, int groesse = MODELLPUFFER_GROESSE);

// Results of modell_senden.
constexpr int16_t SENDEN_OK = 0;
constexpr int16_t SENDEN_VERSION = -1;        // the file comes from a newer software than the transmitter's
constexpr int16_t SENDEN_SPEICHER_VOLL = -2;  // the transmitter's model memory is full
constexpr int16_t SENDEN_KEINE_ANTWORT = -3;  // a reply missing, or no link
constexpr int16_t SENDEN_DATEIFEHLER = -4;    // the file cannot be opened or read, or is empty
constexpr int16_t SENDEN_ABGELEHNT = -5;      // the transmitter declined the model

// Sends the model file `Filename` as a new transmitter memory (the next after
// the used ones), showing `name` in its progress text. Afterwards the
// parameter block and the model directory are read again. SENDEN_* result;
// a file that cannot be opened is shown (" falscher Filename ") for half a
// second, every other failure is left to the caller to report.
int16_t modell_senden(const char* name);
// The same for the file `pfad` (a DOS path of any length).
int16_t modell_senden(std::string_view pfad, const char* name);
