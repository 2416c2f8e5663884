// A model store in a temporary directory: \modelle\ exists, the index in
// memory starts as at program start.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "remote/store/modellheader.h"
#include "remote/store/modellspeicher.h"
#include "shared/tables.h"
#include "support/temp_dir.h"

// A model image: version byte, base type, the name in bytes 2..16, then
// `laenge` - 17 bytes of payload that tell images apart.
inline std::vector<uint8_t> modellbild(const std::string& name, uint8_t basistyp = 3, size_t laenge = 300,
                                       uint8_t muster = 0) {
  std::vector<uint8_t> b(laenge);
  b[0] = 20;
  b[1] = basistyp;
  for (size_t i = 0; i < 15 && 2 + i < laenge; ++i) b[2 + i] = static_cast<uint8_t>(i < name.size() ? name[i] : ' ');
  for (size_t i = 17; i < laenge; ++i) b[i] = static_cast<uint8_t>(i * 7 + muster);
  return b;
}

inline std::vector<uint8_t> als_bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The name of an entry without its padding.
inline std::string eintragsname(int i) {
  std::string n(Modell_header[i].name, 15);
  return n.substr(0, n.find_last_not_of(' ') + 1);
}

class Speicher : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.verzeichnis("modelle");
    modellheader_zuruecksetzen();
  }
  void TearDown() override { modellheader_zuruecksetzen(); }

  // Loads a new index and stores models under these names, one after the
  // other (file numbers 0, 1, ...); image k has payload pattern k.
  void modelle_anlegen(const std::vector<std::string>& namen) {
    modellheader_laden();
    uint8_t k = 0;
    for (const auto& n : namen) {
      auto bild = modellbild(n, 3, 300, k++);
      ASSERT_EQ(modell_ablegen(bild, n.c_str(), -1).ergebnis, speicher_ergebnis::ok) << n;
    }
  }

  std::string modelldatei(int nummer) const { return dir_.lesen("modelle/" + std::to_string(nummer) + ".cif"); }
  bool gibt_modelldatei(int nummer) const { return dir_.gibt_es("modelle/" + std::to_string(nummer) + ".cif"); }
  std::string index_datei() const { return dir_.lesen("modelle/modelle.hdr"); }

  // The index as a list "name:number" of the used entries, in index order.
  static std::string index_liste() {
    std::string s;
    for (int i = 0; i < MODELL_HEADER_ANZAHL; ++i)
      if (!eintrag_frei(i)) s += (s.empty() ? "" : " ") + eintragsname(i) + ":" + std::to_string(Modell_header[i].nummer);
    return s;
  }

  // The same list for the index file on disk.
  std::string index_auf_platte() const {
    std::string roh = index_datei();
    EXPECT_EQ(roh.size(), 3328u);
    std::string s;
    for (size_t i = 0; i + 26 <= roh.size(); i += 26) {
      modell_header_typ e;
      std::memcpy(&e, roh.data() + i, 26);
      if (std::strncmp(e.name, FREIER_NAME, 15) == 0) continue;
      std::string n(e.name, 15);
      s += (s.empty() ? "" : " ") + n.substr(0, n.find_last_not_of(' ') + 1) + ":" + std::to_string(e.nummer);
    }
    return s;
  }

  TempDir dir_;
};
