// Connection management: waiting for the transmitter at start, the watchdog
// that probes it once a second and brings the link back, the reconnect
// prompt, and the end of the PC mode with byte 255.
//
// States (offline, Remote): waiting at start (1, 0); offline run (1, 0);
// connected (0, 1); lost (1, 1), the error box at every unanswered probe;
// left after 255 (1, 0), probed quietly.
#pragma once

#include <cstdint>
#include <string>

constexpr int32_t ABFRAGE_INTERVALL_MS = 1000;  // at most one probe per second
constexpr int32_t NACHFRAGE_MS = 5000;          // the reconnect prompt asks again after this

extern int16_t Remote;               // 1 = the transmitter is in its PC mode as far as we know
extern char service_verbindung;      // 1 = service link (the probe was answered with 7)
extern char Modelltypen_geladen;     // 1 = the Model menu may be used
extern int32_t zeit_1;               // millisecond time of the last probe
extern int32_t zeit_2;               // millisecond time just read
// Base directory of the data files: the current directory, followed by
// "\VER20" for a transmitter of version 20.
extern std::string Basisverzeichnis;

// Sets the link flags to their values at program start.
void verbindung_zuruecksetzen();

// The connect loop at start: probes with 254 once a second until the
// transmitter answers 6 (normal link) or 7 (service link), shakes hands
// (7, 6; a 12 to the 6 disables the Model menu), reads the parameter block,
// the model directory and the names, and leaves `offline` 1 so that the
// watchdog's first probe shakes hands again and enables the menus. Alt held
// ends the waiting for an offline run. `ausgabe_pc` is the edition flag A.
void verbindung_aufbauen(int16_t ausgabe_pc = 0);

// The watchdog, for every pass of the idle loop: at most once per
// ABFRAGE_INTERVALL_MS it probes the transmitter and brings the link up,
// keeps it, or marks it lost.
void verbindung_pruefen();

// The reconnect prompt: asks the user to restart the transmitter in its PC
// mode, sends 255 and waits for the link. 0 when it is up again, -1 when the
// user gave up (or refused with Esc at the first message, `abbrechbar` 1).
int16_t verbindung_herstellen(int16_t abbrechbar);

// Forms Basisverzeichnis from the current directory and Z7700.version.
void basisverzeichnis_bilden();

// Sends 255 (the transmitter leaves its PC mode) and sets Remote to 0.
void pc_modus_beenden();
// F10 (BIOS key 0x4400) ends the PC mode at once: true when `taste` was F10.
// For the idle loop's key look and the screens' special-key handler.
bool f10_behandeln(uint16_t taste);
