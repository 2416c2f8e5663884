/*
 * Delivers a finished report either through a pipe to a shell command or to a file or device on
 * the host. The target is worked out from the environment for each report, and then one of two
 * senders takes the bytes. The pipe sender judges success by the command's exit status as well as
 * by the bytes written, the file sender by the bytes alone. A failure comes back as false, with a
 * text if the caller passed a string for it.
 */
#include "platform/printer.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/dos_files.h"

namespace dos {

namespace {

const char* const DRUCKER_DATEI = "PRN.txt";

// The constant false lets a failing caller store the reason and leave in one return statement.
// With a null pointer the text is dropped.
bool fehler_setzen(std::string* fehler, std::string text) {
  if (fehler) *fehler = std::move(text);
  return false;
}

bool sicher_schreiben(const std::string& pfad, std::string_view inhalt, std::string* fehler) {
  SichereDatei datei(pfad);
  // The chain stops at the first step that fails, so abschliessen() runs only after the whole text
  // was accepted.
  if (!datei.offen() || !datei.schreiben_text(inhalt) || !datei.abschliessen())
    return fehler_setzen(fehler, datei.fehler().empty() ? "cannot write " + pfad : datei.fehler());
  return true;
}

bool auf_dem_pfad(const char* befehl) {
  const char* pfad = std::getenv("PATH");
  if (!pfad) return false;
  std::string p = pfad;
  size_t anfang = 0;
  // The comparison includes the end so that an empty last entry is looked at too: "/bin:" has size
  // 5, and its second round starts at 5 and yields "".
  while (anfang <= p.size()) {
    size_t ende = p.find(':', anfang);
    if (ende == std::string::npos) ende = p.size();
    std::string dir = p.substr(anfang, ende - anfang);
    // An empty PATH entry means the current directory.
    if (dir.empty()) dir = ".";
    std::string datei = dir + "/" + befehl;
    struct stat st{};
    // Directories can carry the execute bit as well, hence the test for a regular file.
    if (::stat(datei.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(datei.c_str(), X_OK) == 0) return true;
    anfang = ende + 1;
  }
  return false;
}

bool an_befehl_senden(const std::string& befehl, std::string_view bericht, std::string* fehler) {
  // Output still buffered here goes out first, so that it stands before whatever the command
  // prints.
  std::fflush(nullptr);
  // A command that stops reading early must not end this program.
  struct sigaction ignorieren{}, vorher{};
  // While the signal is ignored, writing to a closed pipe fails with an error that the checks
  // below see. Both ways out put the previous handling back.
  ignorieren.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignorieren, &vorher);
  std::FILE* rohr = ::popen(befehl.c_str(), "w");
  if (!rohr) {
    ::sigaction(SIGPIPE, &vorher, nullptr);
    return fehler_setzen(fehler, "cannot start the print command \"" + befehl + "\": " + std::strerror(errno));
  }
  bool geschrieben = std::fwrite(bericht.data(), 1, bericht.size(), rohr) == bericht.size();
  // fflush stands first so that it runs even after a short fwrite. Bytes that were only buffered
  // can fail here, before pclose.
  geschrieben = std::fflush(rohr) == 0 && geschrieben;
  int status = ::pclose(rohr);
  ::sigaction(SIGPIPE, &vorher, nullptr);
  if (status == -1) return fehler_setzen(fehler, "the print command \"" + befehl + "\" could not be waited for");
  // A shell that cannot find the command ends with 127, so a misspelt name shows up here and not
  // at popen.
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
    return fehler_setzen(fehler, "the print command \"" + befehl + "\" ended with exit code " +
                                     std::to_string(WEXITSTATUS(status)));
  if (WIFSIGNALED(status))
    return fehler_setzen(fehler, "the print command \"" + befehl + "\" was ended by signal " +
                                     std::to_string(WTERMSIG(status)));
  // Checked last, because a bad exit status explains more than a short write that may only follow
  // from it.
  if (!geschrieben) return fehler_setzen(fehler, "the print command \"" + befehl + "\" did not take the whole report");
  return true;
}

bool an_datei_senden(const std::string& pfad, std::string_view bericht, std::string* fehler) {
  std::string host = host_pfad(pfad);
  struct stat st{};
  // A path that does not exist skips this branch and becomes a new printer file below.
  if (::stat(host.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) return fehler_setzen(fehler, "the printer " + host + " is a directory");
    // A printer device or a pipe: written as it is.
    std::FILE* f = std::fopen(host.c_str(), "wb");
    if (!f) return fehler_setzen(fehler, "cannot open the printer " + host + ": " + std::strerror(errno));
    bool ok = std::fwrite(bericht.data(), 1, bericht.size(), f) == bericht.size();
    // fclose stands first so that the stream is closed even after a short write; its result counts
    // because buffered bytes may fail only now.
    ok = std::fclose(f) == 0 && ok;
    return ok ? true : fehler_setzen(fehler, "cannot write to the printer " + host);
  }
  // A printer file: each report is added behind the ones printed before.
  std::vector<uint8_t> alt;
  // A missing file counts as empty. One that exists but cannot be read stops here, since writing
  // on would replace the earlier reports with the new one alone.
  if (::stat(host.c_str(), &st) == 0 && !datei_lesen(pfad, alt))
    return fehler_setzen(fehler, "cannot read the printer file " + host);
  std::string inhalt(alt.begin(), alt.end());
  inhalt.append(bericht);
  return sicher_schreiben(pfad, inhalt, fehler);
}

}  // namespace

druckziel drucker_ermitteln() {
  const char* e = std::getenv("Z7700_DRUCKER");
  if (e && *e) {
    // "|lpr -h" becomes the command "lpr -h". A lone "|" gives an empty command, which
    // an_drucker_senden rejects.
    if (e[0] == '|') return {true, e + 1};
    return {false, e};
  }
  if (auf_dem_pfad("lpr")) return {true, "lpr"};
  return {false, DRUCKER_DATEI};
}

bool an_drucker_senden(std::string_view bericht, std::string* fehler) {
  druckziel z = drucker_ermitteln();
  if (z.befehl) {
    // A shell given only blanks does nothing and ends with code 0, which could pass for a printed
    // report.
    if (z.ziel.find_first_not_of(" \t") == std::string::npos)
      return fehler_setzen(fehler, "Z7700_DRUCKER names no print command after the '|'");
    return an_befehl_senden(z.ziel, bericht, fehler);
  }
  return an_datei_senden(z.ziel, bericht, fehler);
}

}  // namespace dos
