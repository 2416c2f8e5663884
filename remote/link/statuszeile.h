// Lines for the transmitter's display, checked when the program is compiled.
#pragma once

#include <cstddef>

#include "remote/link/link.h"

// A line of the transmitter's display: exactly 20 characters.
struct Statuszeile {
  template <size_t N>
  consteval Statuszeile(const char (&s)[N]) : text(s) {
    if (N != 21) throw "a status line has 20 characters";
  }
  const char* text;
};

// Puts two lines on the transmitter's display (command 4).
inline void status(Statuszeile a, Statuszeile b) { status_zeilen(a.text, b.text); }
