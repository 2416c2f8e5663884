// The printer. A setting names it: the environment variable Z7700_DRUCKER
//   "|command"  the output is piped into the shell command (e.g. "|lpr");
//   a path      the output is appended to that file (a device or pipe such
//               as /dev/usb/lp0 is written directly).
// Without the setting: "|lpr" when an lpr command is on the PATH, else the
// file "PRN.txt" in the current directory.
#pragma once

#include <string>
#include <string_view>

namespace dos {

struct druckziel {
  bool befehl = false;  // true: `ziel` is a shell command
  std::string ziel;
};
druckziel drucker_ermitteln();

// Sends the bytes to the printer. False (and why) when it failed.
bool an_drucker_senden(std::string_view daten, std::string* fehler = nullptr);

}  // namespace dos
