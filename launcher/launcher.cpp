#include "launcher/launcher.h"

#include "platform/process.h"

int launcher_ausfuehren(const std::string* erstes_argument, const programm_starter& starten) {
  std::vector<std::string> remote_argv{"main.exe"};
  if (erstes_argument) remote_argv.push_back(*erstes_argument);
  for (;;) {
    int code = starten("remote.ovl", remote_argv);
    if (code == dos::START_FEHLER) return 255;
    if (code != 2) return code;
    // remote asked for the simulation; how the simulator ends does not matter.
    starten("Z7700.ovl", {});
  }
}
