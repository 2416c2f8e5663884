// reader: reads the Z5560's model memory into a .D56 dump file, in the
// terminal. Ends with 0, or 1 when the dump file could not be written.
#include <cstdio>
#include <string>

#include "migration/reader/reader.h"
#include "platform/terminal.h"

int main() {
  std::string fehler;
  if (!dos::terminal_starten(&fehler)) {
    std::fprintf(stderr, "reader: %s\n", fehler.c_str());
    return 1;
  }
  int ergebnis = reader::reader_ausfuehren();
  dos::terminal_beenden();
  if (!reader::Port_fehler.empty()) std::fprintf(stderr, "reader: %s\n", reader::Port_fehler.c_str());
  if (!reader::Dump_fehler.empty()) std::fprintf(stderr, "reader: %s\n", reader::Dump_fehler.c_str());
  return ergebnis;
}
