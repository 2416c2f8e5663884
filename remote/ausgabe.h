// The edition flags of remote: four words fixed when the program is built
// that select variants of it (what "remote.par" holds, which menus a link
// opens, the title line, the service-date question, the command-line runs).
// Nothing changes them at run time. The functions that depend on them take
// the edition as an argument that defaults to this build's, so that the
// other editions can be checked too.
#pragma once

#include <cstdint>

// This build: A = 0, B = 0, C = 0, D = 1 (defined in remote_par.cpp).
extern int16_t ausgabe_pc;       // A: short remote.par, customer-service box, no service date
extern int16_t ausgabe_dis;      // B: short Service menu, locked uploads, no service date
extern int16_t ausgabe_service;  // C: service edition title, RAM Init menu
extern int16_t ausgabe_2005;     // D: "SPRACHE"/"EINRICHTEN", RAM Init and Extras menus

struct Ausgabe {
  int16_t pc = 0;
  int16_t dis = 0;
  int16_t service = 0;
  int16_t jahr2005 = 0;
};

// The four flags of this build.
inline Ausgabe diese_ausgabe() { return {ausgabe_pc, ausgabe_dis, ausgabe_service, ausgabe_2005}; }
