// Where the report goes: the file "Print.txt" or the printer, and the
// program's flow.

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/dos_files.h"
#include "tools/drucken/drucken.h"

namespace drucken {

namespace {

const char* const BERICHT_DATEI = "Print.txt";

// Always returns false, so a failing function can store its message and return in one statement;
// with a null fehler the text is dropped.
bool fehler_setzen(std::string* fehler, std::string text) {
  if (fehler) *fehler = std::move(text);
  return false;
}

bool sicher_schreiben(const std::string& pfad, std::string_view inhalt, std::string* fehler) {
  dos::SichereDatei datei(pfad);
  // The chain stops at the first step that fails, so abschliessen runs only after the whole text
  // was accepted.
  if (!datei.offen() || !datei.schreiben_text(inhalt) || !datei.abschliessen())
    return fehler_setzen(fehler, datei.fehler().empty() ? "cannot write " + pfad : datei.fehler());
  return true;
}

}  // namespace

bool bericht_datei_schreiben(std::string_view bericht, std::string* fehler) {
  std::string text;
  // Leaves room for one added CR per 16 characters: 3200 characters reserve 3400. Shorter lines
  // only make the string grow.
  text.reserve(bericht.size() + bericht.size() / 16);
  for (char c : bericht) {
    // Expects bare line feeds: "A\n" becomes "A\r\n", but a CR already in front of the line feed
    // would be doubled.
    if (c == '\n') text += '\r';
    text += c;
  }
  return sicher_schreiben(BERICHT_DATEI, text, fehler);
}

int drucken_main(int argc, const char* const* argv) {
  if (argc < 3 || !argv[1] || !argv[2]) {
    std::fprintf(stderr, "drucken: usage: drucken.ovl <1 = Print.txt, 2 = printer> <model file>\n");
    return ENDE_AUFRUF;
  }
  drucken_zuruecksetzen();
  // Text that is not a number gives 0 and so selects the printer.
  bool datei = std::atoi(argv[1]) == 1;
  // Must follow the reset, which puts Ret back to "\n", and precede kernel_druck_cif, whose lines
  // end in Ret.
  Ret = datei ? "\n" : "\n\r";
  std::string pfad = argv[2];

  // Without a report, "Print.txt" is left empty, so that it never shows the
  // report of another model.
  auto ohne_bericht = [&] {
    // The result is ignored: the exit code stays the one for the model file.
    if (datei) bericht_datei_schreiben("");
  };
  std::vector<uint8_t> daten;
  if (!dos::datei_lesen(pfad, daten)) {
    std::fprintf(stderr, "drucken: the model file %s cannot be read; nothing was printed\n", pfad.c_str());
    ohne_bericht();
    return ENDE_NICHT_LESBAR;
  }
  cif_ergebnis e = kernel_druck_cif(std::span<const uint8_t>(daten));
  if (!e.ok()) {
    std::fprintf(stderr, "drucken: %s: %s; nothing was printed\n", pfad.c_str(), e.meldung.c_str());
    ohne_bericht();
    return ENDE_BESCHAEDIGT;
  }
  std::string fehler;
  bool ok = datei ? bericht_datei_schreiben(Fdruck, &fehler) : an_drucker_senden(Fdruck, &fehler);
  if (!ok) {
    std::fprintf(stderr, "drucken: the report of %s could not be %s: %s\n", pfad.c_str(),
                 datei ? "written to Print.txt" : "printed", fehler.c_str());
    return ENDE_SCHREIBFEHLER;
  }
  return ENDE_OK;
}

}  // namespace drucken
