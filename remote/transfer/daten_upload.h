// Data files into the transmitter's memory with command 8: the base types
// (a "*.mod" file: one version byte, then the bytes for address 0x0000 on),
// a synthesizer table ("*.syn") and a language set ("*.spr"), each copied
// byte for byte to its own start address under a progress box.
//
// Each sends the file named by Filename (remote/transfer/modell_transfer.h),
// which the caller sets, and returns
//    0  done;
//   -1  no link, a reply missing, the user aborted (Esc, F1 or F6), the
//       final sum differed, or the file cannot be read or does not fit;
//   -2  (base types only) the file's major version is not the
//       transmitter's; nothing was sent.
// The file is read and checked before the first byte goes out: a file that
// cannot be read, is empty or would run past address 0xFFFF sends nothing.
// A missing reply, an unreadable file and a wrong final sum are shown here
// until a key is pressed; an abort by key is not. What follows an upload
// (reading away a byte, command 3, fixing the checksum) is left to the caller.
#pragma once

#include <cstdint>

// Start addresses in the transmitter's memory.
constexpr uint16_t ADR_BASISTYPEN = 0x0000;
constexpr uint16_t ADR_SYNTHITABELLE = 0x5800;
constexpr uint16_t ADR_SPRACHEN = 0x7000;

// The base types: every byte of the file but the first (its version byte).
// After the data the connect handshake (7, 6) is sent again, also after a
// wrong final sum.
int16_t basistypen_senden();
// The synthesizer table: every byte of the file.
int16_t synthesizertabellen_senden();
// The language set: every byte of the file but the last.
int16_t sprachen_senden();
