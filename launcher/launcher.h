// The launcher: runs remote and, when remote asks for it, the simulator, in
// turn, each as a child it waits for.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Starts a program by file name with an exact argv; returns its exit code or
// dos::START_FEHLER.
using programm_starter = std::function<int(const std::string&, const std::vector<std::string>&)>;

// The launcher's loop. `erstes_argument` is passed on to remote when given.
// Returns the launcher's exit code.
int launcher_ausfuehren(const std::string* erstes_argument, const programm_starter& starten);
