// remote (remote.ovl): the transmitter link and model management, in the
// terminal. The launcher starts it and reads its exit code: 0 to end, 2 to
// run the simulator and start remote again.
#include <cstdio>
#include <string>

#include "platform/terminal.h"
#include "remote/ablauf.h"

int main(int argc, char** argv) {
  std::string fehler;
  if (!dos::terminal_starten(&fehler)) {
    std::fprintf(stderr, "remote: %s\n", fehler.c_str());
    return 1;
  }
  int ergebnis = remote_ausfuehren(argc, argv);
  dos::terminal_beenden();
  return ergebnis;
}
