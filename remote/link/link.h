// The serial link to the Z7700: byte primitives, the reply wait and the
// exchanges of the PC mode. The PC is the master; it sends one byte at a time
// and the transmitter answers nearly every byte with one byte.
//
// Time-outs are counted in receive calls (`zeichen_empfangen`), each of which
// waits about 10 ms for a byte (the serial port's receive time): wait 50 is
// about half a second, wait 500 about five.
//
// Every exchange returns at once (with -1 where it has a result) while
// `offline` is 1.
#pragma once

#include <cstdint>
#include <string>

// Reply waits, in receive calls (a wait of N makes up to N + 1 calls).
constexpr int16_t ANTWORT_VERSUCHE = 50;
constexpr int16_t ANTWORT_VERSUCHE_LANG = 500;
constexpr int16_t ABFRAGE_VERSUCHE = 25;

constexpr int LINK_BAUD = 19200;

// Command bytes of the PC.
constexpr uint8_t PC_PARAMETER_LESEN = 2;
constexpr uint8_t PC_PARAMETER_SCHREIBEN = 3;
constexpr uint8_t PC_DISPLAY_SCHREIBEN = 4;
constexpr uint8_t PC_ABGLEICH_MODUS = 5;
constexpr uint8_t PC_ACK = 6;
constexpr uint8_t PC_VERBINDUNG = 7;
constexpr uint8_t PC_SPEICHER_SCHREIBEN = 8;
constexpr uint8_t PC_RAM_INITIALISIEREN = 9;
constexpr uint8_t PC_GRUNDEINSTELLUNG = 10;
constexpr uint8_t PC_RAMDISK_LESEN = 11;
constexpr uint8_t PC_RAMDISK_SCHREIBEN = 12;
constexpr uint8_t PC_GEBERWERTE_LESEN = 16;
constexpr uint8_t PC_MODELL_LESEN = 17;
constexpr uint8_t PC_RAM_LESEN = 18;
constexpr uint8_t PC_SPEICHERNAMEN_LESEN = 19;
constexpr uint8_t PC_MODELL_SCHREIBEN = 20;
constexpr uint8_t PC_RAM_SCHREIBEN = 21;
constexpr uint8_t PC_CHECKSUMME_FIXIEREN = 22;
constexpr uint8_t PC_KONTRAST_SETZEN = 23;
constexpr uint8_t PC_RAMPAGE_LESEN = 24;
constexpr uint8_t PC_ABFRAGE = 254;
constexpr uint8_t PC_ENDE = 255;

// Replies of the transmitter with a fixed meaning.
constexpr uint8_t SENDER_ACK = 6;
constexpr uint8_t SENDER_SERVICE = 7;
constexpr uint8_t SENDER_FEHLER = 12;

// Entries of the model-name table; the last name read is followed by an end
// entry of 15 blanks, so at most SPEICHERNAMEN_MAX - 1 names are kept.
constexpr int SPEICHERNAMEN_MAX = 99;

// Link globals.
extern int16_t Com_port;            // COM port 1..4 from remote.par
extern int16_t com;                 // UART base address in use; 0 = no port opened
extern uint8_t Serieller_puffer;    // the last byte received
extern int16_t antwort_zaehler;     // counter of the reply wait; -1 after a time-out
extern int16_t offline;             // 1 while there is no link
extern int8_t Version;              // the transmitter's software version
extern int16_t Aktuelle_sprache;    // aktuelle_sprache of the parameter block
extern char Display_zeile[3][21];   // status lines for the transmitter's display
extern char Speichernamen[SPEICHERNAMEN_MAX][20];  // model names, 15 characters each
extern int16_t prop_geb[33];        // live raw values: 1..16 inputs, 29 battery, 32 scanner
extern int16_t prop_gebp[33];       // entries 1..16 in percent
extern int16_t swi_ext[40];         // live switch positions 2..13: -2, 0 or 2
extern char Swi_ok[12];             // display symbol of each of those switches
extern float Hilf_volt_f;           // battery voltage in volts
extern float Hilf_scan_f;           // scanner level in volts

// Sets every link global to its value at program start (no port, offline).
void link_zuruecksetzen();

// Opens COM `nummer` (1..4) at 19200 baud and returns its UART base address
// (0x3F8, 0x2F8, 0x3E8, 0x2E8), or 0 for any other number or when the device
// cannot be opened (the link's port-error hook then gets the reason). The
// caller stores the result in `com`.
int16_t com_port_oeffnen(int16_t nummer);
// `com` = com_port_oeffnen(nummer), then one waiting byte is read away.
void com_port_einrichten(int16_t nummer);

// Byte primitives. All fail at once while no port is open (`com` 0).
void zeichen_senden(int16_t b);      // waits for the transmit register, sends, paces
void zeichen_schreiben(uint8_t b);   // waits for the transmit register, sends, no pacing
void zeichen_direkt(uint8_t b);      // writes at once: no wait, no pacing
bool sender_bereit();                // waits (bounded) for an empty transmit register
bool zeichen_wartet();               // a received byte is waiting (line status bit 0)
// One receive call: 1 when a byte arrived (it is then in Serieller_puffer),
// 0 when none came within the receive time.
int16_t zeichen_empfangen();
// Reads away: receive calls until one brings nothing.
void weglesen();
// The reply wait on `antwort_zaehler`: sets it to n and makes up to n + 1
// receive calls. True when a byte came (the counter then holds the calls
// left, 0 for a byte in the last call); false after a time-out (counter -1).
bool antwort_abwarten(int16_t n);
// The same wait on a counter of the caller's own.
bool antwort_abwarten(int16_t n, int16_t& zaehler);

// Exchanges.
int16_t z7700_lesen();               // command 2: 0 or -1
int16_t z7700_schreiben();           // command 3: 0 or -1
void display_zeilen_senden();        // command 4 with Display_zeile 0 and 1
int16_t abgleichmodus_beginnen();    // command 5: 0 or -1
int16_t abgleichmodus_beenden();     // 6 leaves the calibration mode: 0 or -1
int16_t ramdisk_lesen();             // command 11: 504 complete, 0 incomplete, -1 no reply
int16_t ramdisk_schreiben();         // command 12: 0 or -1
int16_t geberwerte_lesen();          // command 16: 0 or -1
int16_t speichernamen_lesen();       // command 19: 0 or -1
void checksumme_fixieren();          // command 22 with its status lines and re-read

// Puts two status lines (up to 20 characters each, padded with blanks) into
// Display_zeile and sends them (command 4).
void status_zeilen(const char* zeile1, const char* zeile2);

// The number of names in Speichernamen after the last command 19:
// `anzahl_speicher` of Ramdisk limited to 0 .. SPEICHERNAMEN_MAX - 1. The end
// entry stands at this index.
int speichernamen_anzahl();
