// Feeds arbitrary bytes as \modelle\modelle.hdr to the index loader.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "remote/store/modellheader.h"

namespace {

// Run once per process, through the static in the entry point. mkdtemp writes the final name into
// muster, so it must be a writable array; the chdir makes the relative "modelle" paths land in the
// scratch directory.
bool vorbereiten() {
  char muster[] = "/tmp/fuzz-index-XXXXXX";
  if (!::mkdtemp(muster) || ::chdir(muster) != 0) std::abort();
  ::mkdir("modelle", 0755);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool bereit = vorbereiten();
  (void)bereit;
  std::error_code ec;
  // Sorting also saves the index, so the directory is emptied first; otherwise one input could see
  // files left by the previous one.
  std::filesystem::remove_all("modelle", ec);
  std::filesystem::create_directory("modelle", ec);
  if (std::FILE* f = std::fopen("modelle/modelle.hdr", "wb")) {
    // An empty input still creates the file, so a zero-length index is tested and not a missing
    // one.
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  modellheader_zuruecksetzen();
  modellheader_laden();
  for (int i = 0; i < MODELL_HEADER_ANZAHL; ++i) {
    // Every name is 15 characters and a zero byte after a load.
    if (std::memchr(Modell_header[i].name, 0, 15) != nullptr || Modell_header[i].name[15] != 0) std::abort();
  }
  int n = modelle_anzahl();
  if (n < 0 || n > MODELLE_MAX) std::abort();
  modellheader_sortieren();
  return 0;
}
