// The small dialogs of remote: the message box (screen 99), the yes/no
// question (100), the one-line notice (104), the link-error box (106), the
// file-name dialog (39) and the file chooser (103 on 105), with the drive
// functions, the abort-key poll and two string functions.
//
// The builders paint their window and keep it under its screen number; the
// callers run, repaint and close it with maske (remote/screens/screens.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The message buffer: three rows of 80 characters and a terminating zero.
// A row whose first byte is zero is empty.
constexpr int MTEXT_BREITE = 81;
extern char mtext[3][MTEXT_BREITE];

// 1 from the build of a message box until maske(99, 3) closes it.
extern uint8_t Bild_99_aktiv;

// An entry of the file chooser: a name of up to 12 characters and its kind.
struct filenamen {
  char name[13];
  int16_t art;
};
constexpr int16_t EINTRAG_LAUFWERK = -1;
constexpr int16_t EINTRAG_VERZEICHNIS = 16;
constexpr int16_t EINTRAG_DATEI = 0;
// The chooser's entries: drives, then directories, then files. Not limited:
// the list scrolls.
extern std::vector<filenamen> files;

// Room the callers' path buffers have (Filename and the like).
constexpr size_t PFAD_GROESSE = 200;

// Message box, screen 99: the rows of `text` (up to three; row 2 only when
// row 1 is there), type 1 normal, 2 success, 3 error. The box shows the rows
// as they are at each repaint, so a caller can count progress in them.
void meldung_zeigen(const char (*text)[MTEXT_BREITE], int16_t typ);
// Question, screen 100: rows 0 and 1 of `text` and the choices Yes (1) and
// No (2); a negative type preselects No (its absolute value gives the colours).
void frage_zeigen(const char (*text)[MTEXT_BREITE], int16_t typ);
// Link-error box, screen 106: rows 0 and 1 of `text`.
void fehler_zeigen(const char (*text)[MTEXT_BREITE]);
// Notice, screen 104: one line.
void hinweis_zeigen(const char* text);
// File list, screen 103: the first `anzahl` entries of `files`.
void maske_dateiliste(int16_t anzahl);
// The empty list behind the file list, screen 105 (through maske(105, 1)).
void maske_leerliste();
// The builder of screen 105 (maske's action 1 calls it).
void leerliste_bauen();

// The file-name dialog: asks for a name in the directory formed by the
// current directory and `unterverzeichnis` (which the user may change with
// Path, through the chooser), with the extension `endung` (without the point,
// may be empty). `name` (at least PFAD_GROESSE bytes) holds the name field's
// first 8 characters at entry and the full path after an accepted name.
// 1 when a name was accepted, 0 when cancelled. The current directory is the
// same afterwards.
int16_t dateiname_eingeben(const char* titel, char* name, const char* unterverzeichnis, const char* endung);
// Builds screen 39 (dateiname_eingeben uses it): the name field over the
// first 8 characters of `name`, the path shown (its end, when it is longer
// than the field), the title and the extension.
void maske_dateiname(const char* titel, char* name, const char* pfad, const char* endung);

// The file chooser. At entry `puffer` holds the file mask in its first 12
// characters ("*.kpl"); it receives the chosen path. `modus` 1 browses for a
// directory (Esc takes the current one), 0 picks a file. `zurueck` 1 restores
// the current directory of the entry. 1 when something was chosen, 0 after
// Esc in file mode (or when the chosen path does not fit `groesse`).
int16_t datei_auswaehlen(char* puffer, int16_t modus, int16_t zurueck, size_t groesse = PFAD_GROESSE);

// Floppy drives: 1 = A:, 2 = B:. 1 ready, 0 not ready, -1 for every other
// drive (counted as ready). This host has no floppy: A: and B: are not ready.
int16_t laufwerk_bereit(int16_t laufwerk);
// Fills the 26 entries of `tabelle` with the drive letters present ('A' ...),
// 255 for none; gives the number of logical drives, the entries to examine.
// Here: A:, B: and C:, the host's root.
int16_t laufwerke_ermitteln(int16_t tabelle[26]);

// The keyboard poll of long operations: 0 when no key is waiting; otherwise
// takes it, discards the rest and gives for `art` 0: 1; 2: the key code;
// 1: 1 for the abort keys Esc, F1 and F6, else 0; other `art`: 0.
int16_t taste_pruefen(int16_t art);

// Keeps the rightmost n characters of `text`.
void string_rechts(char* text, int16_t n);
// Ends `text` at position n (when it is longer).
void string_abschneiden(char* text, int16_t n);
