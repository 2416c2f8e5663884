// reader: copies the whole model memory of a Z5560 transmitter to the PC.
//
// It asks the transmitter for its memory block by block over the serial line
// (9600 baud, 8N1), collects the blocks in a memory image and writes them to
// a dump file NAME.D56 in the current directory, which converter reads later.
// The serial port is kept in "PROG.INI" in the current directory: one line,
// "COM1" to "COM4".
//
// Block protocol, per block n (0..127):
//   PC:          n  0xCF  0xCF
//   transmitter: (other bytes, skipped)  0x06
//   PC:          0x14
//   transmitter: 256 data bytes, then their XOR
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reader {

constexpr uint8_t Z5560_BLOCK_MARKE = 0xCF;
constexpr uint8_t Z5560_ACK = 0x06;
constexpr uint8_t Z5560_DATEN_ANFORDERN = 0x14;
constexpr int Z5560_VERSUCHE = 5;
constexpr int Z5560_ANZAHL_BLOCK = 115;
constexpr int Z5560_VERSION_BLOCK = 127;
constexpr int Z5560_BLOCKLAENGE = 256;
constexpr int Z5560_BLOECKE = 128;
constexpr int BAUD = 9600;

// How long an awaited byte may take, in receive calls of the serial port
// (10 ms each): for the acknowledgement (bytes skipped before it count too),
// for each data byte and for the check byte.
constexpr int Z5560_EMPFANGSRUNDEN = 20;
extern int Empfangsrunden;

// Bytes still waiting on the line that are discarded before a block request
// at most: a line that keeps sending cannot hold the reader there.
constexpr int VERWERFEN_GRENZE = 4096;

// --- Global state ----------------------------------------------------------
extern std::string Port_name;      // first line of PROG.INI as read
extern uint16_t Port_basis;        // UART base of the port; 0 while none is set
extern int Port_nummer;            // 1..4; 0 while none is set
extern std::string Port_fehler;    // why the port's device could not be opened
extern std::vector<uint8_t> Speicherabbild;  // 32768 bytes, byte j of block n at j * 128 + n
extern uint8_t Speicher_anzahl;
extern uint8_t Letzter_block;
extern std::string Dump_fehler;    // why the dump file could not be written
extern bool Dump_fehlgeschlagen;

// Back to the state of a fresh start (closes the port).
void reader_zuruecksetzen();

// The whole program: PROG.INI, the read, the dump file. Returns the exit
// code: 0, or 1 when the dump file could not be written.
int reader_ausfuehren();

// --- PROG.INI ----------------------------------------------------------------
// The first line of a PROG.INI's bytes: up to the first CR or LF, at most 255
// characters.
std::string prog_ini_zeile(std::string_view inhalt);
// 1..4 for exactly "COM1" to "COM4", else 0.
int port_nummer(std::string_view name);
// UART base address of COM1..COM4; 0 for anything else.
uint16_t port_basis_von(int nummer);

bool prog_ini_lesen();
void prog_ini_erstellen();
void uart_einstellen();

// --- Transmitter -------------------------------------------------------------
bool block_lesen(uint16_t port_basis, int n);
// Byte j of block n in the memory image.
uint8_t abbild_byte(int n, int j);
bool version_pruefen();
bool sender_lesen();
// The blocks 0..Letzter_block as the dump file holds them.
std::vector<uint8_t> dump_inhalt(int erster, int letzter);

// --- Dump file ---------------------------------------------------------------
inline constexpr const char* DATEINAME_ZEICHEN =
    "_-ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";
void d56_dateiname_eingeben();
bool d56_datei_schreiben(int x, int y, int erster, int letzter, const std::string& name);
bool datei_vorhanden(const std::string& name);
void auslesen_durchfuehren();

// --- Screen, keyboard and speaker -----------------------------------------
// A text-mode unit in the manner of the PC's: a window on the 80 x 25
// screen (1-based, inclusive), a cursor inside it, writes that wrap and
// scroll within the window.
void fenster(int x1, int y1, int x2, int y2);
void bild_loeschen();          // clears the window, cursor to (1, 1)
void zeile_loeschen_ab();      // clears from the cursor to the window's right edge
void gehe_zu(int x, int y);    // cursor within the window
int spalte();                  // cursor column within the window
int zeile();                   // cursor row within the window
void text_farbe(uint8_t attribut);
void schreiben(std::string_view text);
void zeilenende();
void schreiben_zeile(std::string_view text);  // text, then a line end
void ganzer_bildschirm_loeschen();

constexpr uint8_t NORMAL_ATTRIBUT = 0x07;
constexpr uint8_t INVERS_ATTRIBUT = 0x70;

// The PC speaker. The host has none to drive, so the default one is silent;
// the durations are kept all the same, through the clock.
class Lautsprecher {
 public:
  virtual ~Lautsprecher() = default;
  virtual void ton(int hz) = 0;
  virtual void aus() = 0;
};
Lautsprecher& lautsprecher();
void lautsprecher_setzen(Lautsprecher* l);
void verzoegern(int ms);

void rahmen_zeichnen(int x, int y, int breite, int hoehe);
void fenster_loeschen(int x, int y, int breite, int hoehe);
void text_invers_schreiben(std::string_view text);
void hex_ausgeben(uint8_t b);
std::string zeile_eingeben(std::string_view erlaubt, size_t maximum);
void taste_j_abwarten();
bool ja_nein_fragen();
bool fehler_ja_nein_fragen();
void fehlerton_ausgeben();
void piepton();

}  // namespace reader
