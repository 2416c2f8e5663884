// Writes the fifteen base-type templates into a directory:
//   vorlagen_schreiben [directory]
// The directory is a DOS path (default "daten", below the current
// directory) and must exist. Exit code 0 when all fifteen were written.
#include <cstdio>
#include <string>

#include "model/templates.h"
#include "platform/dos_files.h"

int main(int argc, char** argv) {
  std::string verzeichnis = argc > 1 ? argv[1] : "daten";
  if (!dos::existiert(verzeichnis)) {
    std::fprintf(stderr, "vorlagen_schreiben: the directory %s does not exist\n", verzeichnis.c_str());
    return 1;
  }
  int fehler = 0;
  for (int t = 0; t < BASISTYP_VORLAGEN; ++t) {
    std::string pfad = verzeichnis + "\\" + Basistyp_vorlage[t];
    std::string grund;
    if (!dos::datei_sicher_schreiben(pfad, basistyp_vorlage(t), &grund)) {
      std::fprintf(stderr, "vorlagen_schreiben: %s: %s\n", pfad.c_str(), grund.c_str());
      ++fehler;
    }
  }
  return fehler == 0 ? 0 : 1;
}
