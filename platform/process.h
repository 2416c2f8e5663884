// Running a child program, as DOS's spawn does: the program file is found by
// its name in the current directory (without regard to case), started with
// exactly the argument vector given, and waited for.
#pragma once

#include <string>
#include <vector>

namespace dos {

// Could not start the program (missing, not executable). Every exit code of a
// child that ran is 0..255, or 128 + the signal that ended it.
constexpr int START_FEHLER = -1;

// Starts `programm` (a file in the current directory, e.g. "remote.ovl") with
// argv exactly `argumente` (argv[0] included; empty means no argv at all),
// waits for it and returns its exit code, or START_FEHLER.
int programm_ausfuehren(const std::string& programm, const std::vector<std::string>& argumente);

}  // namespace dos
