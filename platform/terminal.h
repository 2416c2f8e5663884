// The terminal as the PC's screen and keyboard, drawn and read with ncurses.
//
// The 80 x 25 cells are drawn at the terminal's top left (a smaller terminal
// shows what fits), code page 437 as Unicode (box drawing included; plain
// ASCII stand-ins when the terminal's locale is not UTF-8). The PC colours
// are mapped to the terminal's: bright foregrounds as the colours 8 to 15
// where the terminal has 16, else as bold; bit 7 blinks; a terminal without
// colours counts as the monochrome adapter.
//
// Keys are decoded as platform/key_decoder.h describes. The shift state comes
// from the Linux console itself when the program runs on one (Alt really
// held); everywhere the Alt chords and F12 set "Alt held" for the next look.
#pragma once

#include <string>

namespace dos {

// Installs the terminal as textausgabe() and tastatur(). False, with the
// reason in `fehler`, when standard input or output is not a terminal or the
// terminal cannot be set up; nothing is changed then.
bool terminal_starten(std::string* fehler = nullptr);
// Gives the terminal back (also done at program exit) and installs the
// defaults again.
void terminal_beenden();
bool terminal_aktiv();

}  // namespace dos
