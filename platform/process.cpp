/*
 * Runs one program file as a child, blocks until it ends and folds the outcome into a single int.
 * The file is checked first, so a missing or non-executable program is answered without creating a
 * child.
 */
#include "platform/process.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos_files.h"

extern char** environ;

namespace dos {

int programm_ausfuehren(const std::string& programm, const std::vector<std::string>& argumente) {
  // A DOS program name never searches the PATH: it is a file here.
  std::string pfad = host_pfad(programm);
  if (pfad.find('/') == std::string::npos) pfad = "./" + pfad;
  struct stat st{};
  if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(pfad.c_str(), X_OK) != 0)
    return START_FEHLER;

  std::vector<char*> argv;
  for (const auto& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
  // The entries point into the strings of `argumente`; the null ends the list, also when there are
  // no arguments.
  argv.push_back(nullptr);

  pid_t pid = 0;
  if (::posix_spawn(&pid, pfad.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return START_FEHLER;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    // A signal caught by this program interrupts the wait without the child having ended, so it
    // waits again.
    if (errno != EINTR) return START_FEHLER;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child ended by signal 9 gives 137, as shells report it.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return START_FEHLER;
}

}  // namespace dos
