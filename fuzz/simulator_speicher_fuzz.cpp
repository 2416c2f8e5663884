// libFuzzer target for the simulator's storage: byte 0 is the length of
// "\daten\z7700.par" (0 = no file), then come its bytes, the rest is
// "\modelle\modelle.hdr". A model file 0.cif lies beside the index.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/templates.h"
#include "simulator/firmware/speicher.h"
#include "simulator/firmware/zustand.h"

namespace {

void pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

void schreiben(const std::string& name, const uint8_t* d, size_t n) {
  std::ofstream f(name, std::ios::binary);
  f.write(reinterpret_cast<const char*>(d), static_cast<std::streamsize>(n));
}

size_t groesse(const char* name) {
  std::error_code ec;
  auto n = std::filesystem::file_size(name, ec);
  return ec ? 0 : static_cast<size_t>(n);
}

std::string Baum;

void baum_entfernen() {
  std::error_code ec;
  std::filesystem::remove_all(Baum, ec);
}

// A scratch tree, in memory where the system has one, made current once and
// removed when the fuzzer ends.
void baum_anlegen() {
  if (!Baum.empty()) return;
  std::string basis = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
  std::string muster = basis + "/z7700-fuzz-XXXXXX";
  if (!::mkdtemp(muster.data()) || ::chdir(muster.c_str()) != 0) std::abort();
  Baum = muster;
  std::atexit(baum_entfernen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
  if (laenge < 1) return 0;
  baum_anlegen();
  std::filesystem::remove_all("modelle");
  std::filesystem::remove_all("daten");
  std::filesystem::create_directory("modelle");
  std::filesystem::create_directory("daten");
  size_t par = daten[0];
  if (par > laenge - 1) par = laenge - 1;
  if (daten[0] != 0) schreiben("daten/z7700.par", daten + 1, par);
  const size_t index = laenge - 1 - par;
  schreiben("modelle/modelle.hdr", daten + 1 + par, index);
  static const std::vector<uint8_t> vorlage = [] {
    std::vector<uint8_t> v = basistyp_vorlage(14);
    firmware_zuruecksetzen();
    return v;
  }();
  schreiben("modelle/0.cif", vorlage.data(), vorlage.size());

  firmware_zuruecksetzen();
  z7700_par_laden();
  pruefen(Ramdisk.anzahl_speicher >= 0 && Ramdisk.anzahl_speicher <= 127);
  for (int i = 0; i < Ramdisk.anzahl_speicher; ++i) speicher_lesen(SPEICHER_NAME, static_cast<int16_t>(i));
  speicher_lesen(SPEICHER_STATUS, 0);
  Akt_speicher = 0;
  speicher_lesen(SPEICHER_MODELL, 0);
  if (Ramdisk.anzahl_speicher <= 12) modellname_eindeutig_machen();
  std::memcpy(Namenspuffer.data(), "FUZZ", 5);
  speicher_schreiben(SPEICHER_NAME, 0);
  daten_sichern();
  // The index keeps its size (or is whole when it was created), and the
  // settings file has its 248 bytes.
  const size_t neu = groesse("modelle/modelle.hdr");
  pruefen(neu == index || neu == 128 * 26);
  pruefen(groesse("daten/z7700.par") == 248 || (daten[0] != 0 && groesse("daten/z7700.par") == par));
  firmware_zuruecksetzen();
  return 0;
}
