// The PROG.INI line reader over arbitrary bytes: the port line is never
// longer than 255 characters, holds no line end, and names a port only when
// it is exactly one of the four names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "migration/reader/reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view inhalt(reinterpret_cast<const char*>(data), size);
  std::string zeile = reader::prog_ini_zeile(inhalt);
  if (zeile.size() > 255) std::abort();
  if (zeile.find_first_of("\r\n") != std::string::npos) std::abort();
  if (inhalt.substr(0, zeile.size()) != zeile) std::abort();
  int n = reader::port_nummer(zeile);
  if (n < 0 || n > 4) std::abort();
  if (n != 0 && (zeile.size() != 4 || zeile.substr(0, 3) != "COM" || zeile[3] != static_cast<char>('0' + n)))
    std::abort();
  if ((n != 0) != (reader::port_basis_von(n) != 0)) std::abort();
  return 0;
}
