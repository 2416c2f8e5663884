// Common functions of the programs: byte order, number and time formatting,
// integer power, fixed-length texts, percent, and the millisecond clock.
#pragma once

#include <cstdint>

// Reverses the order of the low `anz_bytes` bytes (2 or 4) of `wert`. Applied
// to a big-endian field it gives the number, applied to a number the field.
int32_t intel_to_motorola(int32_t wert, int16_t anz_bytes);

// The transmitter's 16- and 32-bit fields as numbers, and back.
inline int16_t be16(int16_t feld) { return static_cast<int16_t>(intel_to_motorola(static_cast<uint16_t>(feld), 2)); }
inline uint16_t be16u(uint16_t feld) { return static_cast<uint16_t>(intel_to_motorola(feld, 2)); }
inline int32_t be32(int32_t feld) { return intel_to_motorola(feld, 4); }
inline uint32_t be32u(uint32_t feld) { return static_cast<uint32_t>(intel_to_motorola(static_cast<int32_t>(feld), 4)); }

// The request record of int_to_ascii.
struct ITOA_STRUCT {
  int16_t art;               // 1 number, 2 hh:mm[:ss], 3 h:mm[:ss], 4 hh:mm:ss.hh
  int32_t zahl;              // the number, seconds (2, 3) or milliseconds (4)
  char* text;                // output buffer
  int16_t position;          // index in text of the first character written
  int16_t vorkomma;          // art 1: integer digits
  int16_t nachkomma;         // art 1: decimals
  uint16_t basis;            // art 1: divisor; art 2, 3: 10 = with seconds
  int16_t fuehrende_nullen;  // carried, not read
  int16_t vorzeichen;        // art 1: 1 = sign character first
};
extern ITOA_STRUCT Itas;

// Formats Itas into Itas.text. Writes a terminating zero only for art 2.
void int_to_ascii();

// `man` to the power `exp` (exp >= 0) in 32-bit arithmetic.
int32_t hoch(int32_t man, int32_t exp);

// Makes `textfill` exactly laenge - 1 characters: line feeds become blanks,
// everything from the first zero byte on becomes blanks, then the character
// at laenge - 1 becomes 0.
void string_gen(char* textfill, int16_t laenge);

// Internal control value (512 = 100 %) to percent, rounded half away from
// zero, limited to +-127.
int16_t intern_zu_prozent(int16_t a);

// Milliseconds since midnight, never less than the last value except at the
// midnight wrap.
uint32_t ms_timer_lesen();
// Forgets the last value (program start; tests).
void ms_timer_zuruecksetzen();
