// Whole memory contents between the transmitter and files in "\REP\":
//
// - the RAM dump of page 0 or 1 (command 18) or of the page the menus call
//   page 6 (command 24) into a dump file (".ram"), and its restore
//   (command 21);
// - the full backup of the model directory and every model image into a
//   backup file (".kpl"), and the full restore, which empties the
//   transmitter's model memory and sends every stored model back as memory
//   0, 1, 2, ...
//
// Dump file of page 0 or 1: the PC's parameter block Z7700 (248 bytes, the
// transmitter's byte order), the version byte the transmitter answered,
// then the dumped bytes. Dump file of page 6: the version byte, then the
// dumped bytes. Backup file: the directory ramdisk_typ (504 bytes, as the
// transmitter sent it), then the images of directory positions 0 ..
// anzahl_speicher - 1, image i being length[i] bytes long.
//
// Files are written through dos::SichereDatei: a dump or backup that fails
// at any point leaves an older file of the same name as it was. A restore
// reads and checks its whole file before it sends the first byte.
//
// Every function returns -1 at once while `offline` is 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shared/records.h"

// The title of the file-name dialog of the dumps and the backup.
inline constexpr char SICHERUNG_TITEL[] = "Please enter your filename         ";
// The directory the dumps and the backup are written to, below the current
// one.
inline constexpr char SICHERUNG_VERZEICHNIS[] = "\\REP\\";

// Dumps RAM page `seite` (0 or 1) with command 18 into a file the user names
// (extension `endung`). 0 when the file was written; -1 when the dialog was
// cancelled, the file cannot be created or written, a reply is missing, the
// data stopped short or the final sum differed (shown until a key). In
// every failure no file is written.
int16_t ram_lesen(int16_t seite, const char* endung);
// The same with command 24 and the page byte `seite` (2 for page 6); the
// file has no parameter block.
int16_t rampage_lesen(int16_t seite, const char* endung);
// Restores the dump file Filename (of page 0 or 1) with command 21, then
// writes the file's parameter block (command 3) and takes it as Z7700.
// 0 done; -1 no link, the file unreadable or not a dump that can be sent
// (shown), a reply missing, the version refused (" Falsche Softwareversion
// !! "), a data answer missing or wrong (" \232bertragungsfehler !! ") or the
// parameter block not written. Z7700 keeps the PC's copy on every failure.
int16_t ram_schreiben();

// The full backup into a file the user names in "\REP\" (extension "kpl").
// 0 done or the dialog cancelled; -1 no link, the directory cannot be read
// or is not usable, or a model cannot be read; -2 the file cannot be created
// or written (shown here). No file is written unless the backup is complete.
int16_t modelle_sichern();
// The full restore of the backup file Filename. 0 done, or ended early
// because the transmitter declined a model (shown: the models sent so far
// stay); -1 no link, the file unreadable or damaged (shown; nothing is sent
// then), the transmitter's directory not written, or a reply missing while a
// model is sent (shown with the models sent so far); -2 a model of the backup
// comes from a newer major version than the transmitter's (nothing that
// changes the transmitter is sent). Ramdisk is read from the transmitter
// again at the end and after a decline; after a missing reply the
// transmitter is asked for nothing more and Ramdisk holds the backup's
// directory.
int16_t modelle_zuruecksichern();

// ---- The files' checks (used by the restores) ----------------------------------

constexpr size_t RAM_BLOCK = sizeof(z7700_typ);  // 248
constexpr size_t RAM_KOPF = RAM_BLOCK + 1;       // block and version byte
// The restore sends the bytes from offset RAM_KOPF up to the last but one
// and announces their number plus 256 in 16 bits.
constexpr size_t RAM_SENDEN_MAX = 0xFFFF - 256;

// A dump file of page 0 or 1 as the restore sends it.
struct RamAbzug {
  z7700_typ block{};
  uint8_t version = 0;
  std::span<const uint8_t> daten;  // the bytes sent: file offsets 249 .. L - 2
};
// Takes a dump file apart. Empty when it can be restored; otherwise the
// reason, as a line for a message box.
std::string ram_datei_pruefen(std::span<const uint8_t> datei, RamAbzug& abzug);

constexpr size_t KPL_KOPF = sizeof(ramdisk_typ);  // 504
constexpr int KPL_SPEICHER_MAX = 100;             // directory positions

// A backup file taken apart.
struct Vollsicherung {
  ramdisk_typ verzeichnis{};
  std::vector<std::span<const uint8_t>> bilder;  // image of position i, version byte first
};
// Takes a backup file apart: a directory whose count lies in 0 .. 100 and
// whose lengths (each at least 1, the version byte) add up to exactly the
// rest of the file. Empty when it can be restored; otherwise the reason.
std::string kpl_datei_pruefen(std::span<const uint8_t> datei, Vollsicherung& sicherung);
// True when every image of the backup comes from a major version the
// transmitter of `version` takes (not a newer one).
bool kpl_version_passt(const Vollsicherung& sicherung, uint8_t version);
