// The model and settings storage in a temporary tree: first start, reading
// and writing by kind, shut-down, the index rewrite through modelle.tmp,
// unique names, base-type templates, and what happens when files are
// missing, damaged or cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/cif.h"
#include "model/cif_bauer.h"
#include "model/templates.h"
#include "simulator/firmware/schrittlauf.h"
#include "simulator/firmware/speicher.h"
#include "simulator/firmware/zustand.h"
#include "support/temp_dir.h"

namespace {

// Names have a fixed width of 15 characters, filled with spaces; a longer name is cut. Comparisons
// must use this form, because "BETA" alone never equals a stored name.
std::string name15(const std::string& n) {
  std::string s = n;
  s.resize(15, ' ');
  return s;
}

// An index of the given entries (file number, name), the rest free.
std::vector<uint8_t> index_bytes(const std::vector<std::pair<int, std::string>>& eintraege) {
  // The index is always 128 entries of 26 bytes. A free entry is recognised by its blank name, not
  // by its file number, which is 0 and so the same as that of a valid file 0.cif.
  std::vector<uint8_t> b(128 * 26);
  for (int i = 0; i < 128; ++i) {
    modell_header_typ e{};
    std::string n = i < static_cast<int>(eintraege.size()) ? name15(eintraege[i].second) : name15("");
    std::memcpy(e.name, n.data(), 15);
    e.nummer = static_cast<int16_t>(i < static_cast<int>(eintraege.size()) ? eintraege[i].first : 0);
    e.basistyp = static_cast<int16_t>(i < static_cast<int>(eintraege.size()) ? 14 : 0);
    std::memcpy(b.data() + i * 26, &e, 26);
  }
  return b;
}

std::vector<uint8_t> als_bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// A small model file with the given name.
std::vector<uint8_t> modelldatei(const char* name, int modulation = 1) {
  cif_bauer c;
  cif_bauer::kopf_felder k;
  k.name = name;
  k.modulation = modulation;
  c.kopf(k);
  c.fz(0, 0, "NORMAL");
  c.anzahl(0, 0, 0, 0);
  c.runden({0, 0, 0, 0, 0, 0, 0});
  return c.b;
}

std::vector<std::string> dateien(const std::string& verzeichnis) {
  std::vector<std::string> v;
  for (const auto& e : std::filesystem::directory_iterator(verzeichnis)) v.push_back(e.path().filename().string());
  // The directory iterator promises no order, so the names are sorted to make them comparable with
  // a fixed list.
  std::sort(v.begin(), v.end());
  return v;
}

// A store in d: modelle/ with the index and a model file per entry, daten/.
void store_in(TempDir& d, const std::vector<std::pair<int, std::string>>& eintraege) {
  d.verzeichnis("modelle");
  d.verzeichnis("daten");
  d.schreiben("modelle/modelle.hdr", index_bytes(eintraege));
  // Model files are named after the file number in the entry, not after the entry's position, so
  // memory 1 may well live in 7.cif.
  for (const auto& [nr, name] : eintraege) d.schreiben("modelle/" + std::to_string(nr) + ".cif", modelldatei(name.c_str()));
}

void einstellungen_in(TempDir& d, const z7700_typ& z) {
  // The settings file is the plain memory image of the structure, so any change to its layout
  // changes the file format.
  d.schreiben("daten/z7700.par", std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(&z),
                                                     reinterpret_cast<const uint8_t*>(&z) + sizeof z));
}

// The name starts 2 bytes into the entry, after the file number.
std::string index_name_in(TempDir& d, int i) { return d.lesen("modelle/modelle.hdr").substr(i * 26 + 2, 15); }

class SpeicherTest : public ::testing::Test {
 protected:
  // Google Test builds a new fixture object for each test, so each one gets its own temporary
  // directory, while the firmware globals have to be reset in TearDown.
  void SetUp() override { schrittlauf_starten(); }
  void TearDown() override { firmware_zuruecksetzen(); }

  void store(const std::vector<std::pair<int, std::string>>& eintraege) { store_in(dir, eintraege); }
  void einstellungen(const z7700_typ& z) { einstellungen_in(dir, z); }
  std::string index_name(int i) { return index_name_in(dir, i); }

  TempDir dir;
};

TEST_F(SpeicherTest, ErsterStartLegtZ7700ParMitDenStandardwertenAn) {
  dir.verzeichnis("modelle");
  dir.verzeichnis("daten");
  EXPECT_TRUE(z7700_par_laden()) << Speicher_meldung;
  // The vector starts as 248 zeros, so each byte not set below is checked to be zero as well.
  std::vector<uint8_t> erwartet(248, 0);
  erwartet[0] = 0x14;
  std::memcpy(erwartet.data() + 2, "   ZENKO qx 7700    ", 20);
  for (auto [pos, wert] : std::vector<std::pair<int, int>>{{24, 0xE7}, {25, 0x02}, {26, 0xE8}, {27, 0x03}, {28, 0x2C},
                                                           {29, 0x01}, {48, 0x20}, {49, 0x03}, {50, 0xA8}, {51, 0x02},
                                                           {60, 0x58}, {61, 0x02}, {64, 0x39}, {65, 0x30}, {70, 0x01},
                                                           {76, 0x04}, {136, 0xA0}})
    erwartet[pos] = static_cast<uint8_t>(wert);
  EXPECT_EQ(als_bytes(dir.lesen("daten/z7700.par")), erwartet);
  EXPECT_EQ(Z7700.spannung, 743);
  EXPECT_EQ(Ramdisk.anzahl_speicher, 1) << "one memory only without z7700.par";
  EXPECT_EQ(als_bytes(dir.lesen("modelle/modelle.hdr")), index_bytes({})) << "a missing index gets 128 free entries";
}

TEST_F(SpeicherTest, OhneVerzeichnisseWirdNichtsGeschrieben) {
  // Missing directories are not created. Loading reports the failure but still leaves usable
  // defaults in memory, and saving fails without leaving anything behind.
  EXPECT_FALSE(z7700_par_laden());
  EXPECT_FALSE(Speicher_meldung.empty());
  EXPECT_EQ(Z7700.kontrast, 160) << "the defaults all the same";
  EXPECT_FALSE(daten_sichern());
  EXPECT_TRUE(dateien(dir.pfad()).empty());
}

TEST_F(SpeicherTest, EinstellungenLesenUndSpeicherZaehlen) {
  // Entry 5 is blank, so counting stops there with 5 memories, although entry 6 has a name again.
  std::vector<std::pair<int, std::string>> e = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}, {5, ""}, {6, "G"}};
  store(e);
  std::vector<uint8_t> kurz(100, 0x11);
  dir.schreiben("daten/z7700.par", kurz);
  EXPECT_TRUE(z7700_par_laden()) << Speicher_meldung;
  EXPECT_EQ(Ramdisk.anzahl_speicher, 5) << "up to the first free entry";
  const uint8_t* z = reinterpret_cast<const uint8_t*>(&Z7700);
  EXPECT_EQ(z[99], 0x11);
  // The rest of the structure is zero here and does not get the default values: those are used
  // when the file is missing, not when it is short.
  EXPECT_EQ(z[100], 0) << "a short file fills only its length";
  EXPECT_EQ(dir.lesen("daten/z7700.par").size(), 100u) << "an existing file is not rewritten at start";
}

TEST_F(SpeicherTest, HundertAchtundzwanzigBelegteEintraege) {
  std::vector<std::pair<int, std::string>> e;
  for (int i = 0; i < 128; ++i) e.push_back({i, "M" + std::to_string(i)});
  dir.verzeichnis("modelle");
  dir.verzeichnis("daten");
  dir.schreiben("modelle/modelle.hdr", index_bytes(e));
  einstellungen(z7700_standardwerte());
  z7700_par_laden();
  // With no free entry to stop at, the count ends at 127, although all 128 entries have names.
  EXPECT_EQ(Ramdisk.anzahl_speicher, 127);
}

TEST_F(SpeicherTest, LesenNachArt) {
  store({{3, "ALPHA"}, {7, "BETA"}, {9, "GAMMA"}});
  // The index still names memory 2, only its file is damaged. That separates a failed model read
  // from a free memory.
  dir.schreiben("modelle/9.cif", std::string("kaputt"));
  einstellungen(z7700_standardwerte());
  ASSERT_TRUE(z7700_par_laden()) << Speicher_meldung;
  ASSERT_EQ(Ramdisk.anzahl_speicher, 3);
  // 1: names.
  const char* n = static_cast<const char*>(speicher_lesen(SPEICHER_NAME, 1));
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(std::string(n, 15), name15("BETA"));
  EXPECT_EQ(speicher_lesen(SPEICHER_NAME, 200), nullptr);
  // 2: the model of memory 1 is file 7.
  EXPECT_EQ(speicher_lesen(SPEICHER_MODELL, 1), &Modell);
  EXPECT_EQ(std::string(Modell.name, 15), name15("BETA"));
  EXPECT_EQ(Modell_bereit, 1);
  // A damaged file and a missing one leave the model as it was.
  Speicher_meldung.clear();
  EXPECT_EQ(speicher_lesen(SPEICHER_MODELL, 2), nullptr);
  EXPECT_FALSE(Speicher_meldung.empty());
  std::filesystem::remove(dir.datei("modelle/3.cif"));
  EXPECT_EQ(speicher_lesen(SPEICHER_MODELL, 0), nullptr);
  EXPECT_EQ(speicher_lesen(SPEICHER_MODELL, 130), nullptr);
  EXPECT_EQ(std::string(Modell.name, 15), name15("BETA"));
  // 3 and 4.
  EXPECT_EQ(static_cast<const char*>(speicher_lesen(SPEICHER_STATUS, 0))[0], 0);
  // Changing the value in memory only shows that reading the settings really fetches them from the
  // file again.
  Z7700.kontrast = 1;
  EXPECT_EQ(speicher_lesen(SPEICHER_PARAMETER, 0), &Z7700);
  EXPECT_EQ(Z7700.kontrast, 160);
}

TEST_F(SpeicherTest, BeendenSchreibtModellUndEinstellungen) {
  store({{3, "ALPHA"}, {7, "BETA"}});
  einstellungen(z7700_standardwerte());
  const std::string index_vorher = dir.lesen("modelle/modelle.hdr");
  const std::string alpha = dir.lesen("modelle/3.cif");
  ASSERT_TRUE(z7700_par_laden());
  // Saving writes the model to the current memory, so this must match the memory that is read
  // next. Entry 1 carries file number 7, hence 7.cif changes and 3.cif must not.
  Akt_speicher = 1;
  ASSERT_EQ(speicher_lesen(SPEICHER_MODELL, 1), &Modell);
  Modell.modulation = 3;
  Z7700.passwort = 1234;
  Z7700.goodies = 0x08;
  EXPECT_TRUE(daten_sichern()) << Speicher_meldung;
  const std::string beta = dir.lesen("modelle/7.cif");
  EXPECT_EQ(static_cast<uint8_t>(beta[30]), 3) << "the model was written back";
  const std::string par = dir.lesen("daten/z7700.par");
  ASSERT_EQ(par.size(), 248u);
  // 1234 is 0x04D2, stored with the low byte first.
  EXPECT_EQ(static_cast<uint8_t>(par[68]), 0xD2);
  EXPECT_EQ(static_cast<uint8_t>(par[69]), 0x04);
  EXPECT_EQ(static_cast<uint8_t>(par[137]), 0x08);
  EXPECT_EQ(dir.lesen("modelle/3.cif"), alpha);
  EXPECT_EQ(dir.lesen("modelle/modelle.hdr"), index_vorher);
  // The exact lists also show that no temporary file is left behind after saving.
  EXPECT_EQ(dateien(dir.datei("modelle")), (std::vector<std::string>{"3.cif", "7.cif", "modelle.hdr"}));
  EXPECT_EQ(dateien(dir.datei("daten")), (std::vector<std::string>{"z7700.par"}));
}

TEST_F(SpeicherTest, FehlgeschlagenesLesenUeberschreibtKeinenAnderenSpeicher) {
  store({{0, "ALPHA"}, {1, "BETA"}});
  dir.schreiben("modelle/0.cif", std::string("kaputt"));
  einstellungen(z7700_standardwerte());
  ASSERT_TRUE(z7700_par_laden());
  // Memory 1 is current; then memory 0 is made current, but cannot be read.
  Akt_speicher = 1;
  ASSERT_EQ(speicher_lesen(SPEICHER_MODELL, 1), &Modell);
  const std::string beta = dir.lesen("modelle/1.cif");
  // From here the current memory is 0, but Modell still holds BETA because the read fails. Writing
  // now would put BETA into 0.cif, so both ways of saving must refuse until a model has been
  // loaded for this memory.
  Akt_speicher = 0;
  EXPECT_EQ(speicher_lesen(SPEICHER_MODELL, 0), nullptr);
  Speicher_meldung.clear();
  EXPECT_FALSE(speicher_schreiben(SPEICHER_MODELL, 0));
  EXPECT_FALSE(daten_sichern());
  EXPECT_NE(Speicher_meldung.find("not saved"), std::string::npos) << Speicher_meldung;
  EXPECT_EQ(dir.lesen("modelle/0.cif"), "kaputt") << "memory 0's file is left alone";
  EXPECT_EQ(dir.lesen("modelle/1.cif"), beta);
  EXPECT_EQ(dir.lesen("daten/z7700.par").size(), 248u) << "the settings are saved all the same";
}

TEST_F(SpeicherTest, OhneZ7700ParUndMitLeeremSpeicherEntstehtKeineModelldatei) {
  dir.verzeichnis("modelle");
  dir.verzeichnis("daten");
  z7700_par_laden();
  ASSERT_EQ(Ramdisk.anzahl_speicher, 1);
  Akt_speicher = 0;
  EXPECT_EQ(speicher_lesen(SPEICHER_MODELL, 0), nullptr);
  // There is no model to save, so the result is false, yet the settings are still written. The
  // blank entry 0 must not lead to a new 0.cif either.
  EXPECT_FALSE(daten_sichern());
  EXPECT_EQ(dateien(dir.datei("modelle")), (std::vector<std::string>{"modelle.hdr"}));
  EXPECT_EQ(als_bytes(dir.lesen("modelle/modelle.hdr")), index_bytes({}));
  EXPECT_TRUE(dir.gibt_es("daten/z7700.par"));
}

TEST_F(SpeicherTest, IndexUmschreibenBehaeltDieAnderenEintraege) {
  store({{0, "ALPHA"}, {1, "BETA"}, {2, "GAMMA"}});
  einstellungen(z7700_standardwerte());
  const std::string vorher = dir.lesen("modelle/modelle.hdr");
  ASSERT_TRUE(z7700_par_laden());
  // The comparison is always with the index before both renames, so in the second pass entry 1 has
  // to be left out: it already carries its new name.
  for (int speicher : {1, 0}) {
    std::string neu = speicher == 1 ? "NEUER NAME" : "ERSTER";
    // The buffer is zeroed first, so the new name ends at a zero byte and no rest of a longer
    // earlier name follows it. The index receives it filled with spaces to 15 characters, then a
    // zero.
    std::memset(Namenspuffer.data(), 0, 16);
    std::memcpy(Namenspuffer.data(), neu.data(), neu.size());
    EXPECT_TRUE(speicher_schreiben(SPEICHER_NAME, static_cast<int16_t>(speicher))) << Speicher_meldung;
    const std::string nachher = dir.lesen("modelle/modelle.hdr");
    ASSERT_EQ(nachher.size(), vorher.size());
    EXPECT_EQ(nachher.substr(speicher * 26 + 2, 16), name15(neu) + '\0');
    for (int i = 0; i < 128; ++i) {
      if (i == speicher || (i == 1 && speicher == 0)) continue;
      EXPECT_EQ(nachher.substr(i * 26, 26), vorher.substr(i * 26, 26)) << "entry " << i;
    }
  }
  EXPECT_EQ(dateien(dir.datei("modelle")), (std::vector<std::string>{"0.cif", "1.cif", "2.cif", "modelle.hdr"}))
      << "modelle.tmp has taken the place of the index";
  EXPECT_EQ(std::string(static_cast<const char*>(speicher_lesen(SPEICHER_NAME, 1)), 15), name15("NEUER NAME"))
      << "the new index is open again";
}

TEST_F(SpeicherTest, NamensschreibenFuerFreienSpeicherOderLeerenNamen) {
  store({{0, "ALPHA"}});
  einstellungen(z7700_standardwerte());
  // All three refused writes are checked against this one copy, so the index must come through
  // each of them byte for byte.
  const std::string vorher = dir.lesen("modelle/modelle.hdr");
  ASSERT_TRUE(z7700_par_laden());
  // Memory 1 is free, with file number 0 like memory 0: renaming it must
  // not rename memory 0.
  std::memcpy(Namenspuffer.data(), "BETA", 5);
  EXPECT_FALSE(speicher_schreiben(SPEICHER_NAME, 1));
  EXPECT_FALSE(speicher_schreiben(SPEICHER_NAME, 300));
  // A blank name would make memory 0 a free entry.
  std::memset(Namenspuffer.data(), ' ', 15);
  EXPECT_FALSE(speicher_schreiben(SPEICHER_NAME, 0));
  EXPECT_EQ(dir.lesen("modelle/modelle.hdr"), vorher);
}

TEST_F(SpeicherTest, FehlgeschlagenesUmschreibenLaesstDenIndexGanz) {
  store({{0, "ALPHA"}, {1, "BETA"}});
  einstellungen(z7700_standardwerte());
  const std::string vorher = dir.lesen("modelle/modelle.hdr");
  ASSERT_TRUE(z7700_par_laden());
  // A directory that is not empty takes the name of the temporary file, so opening it for writing
  // fails. The rewrite must then give up before it touches modelle.hdr.
  dir.verzeichnis("modelle/modelle.tmp/x");  // modelle.tmp cannot be written
  std::memcpy(Namenspuffer.data(), "NEU", 4);
  Speicher_meldung.clear();
  EXPECT_FALSE(speicher_schreiben(SPEICHER_NAME, 1));
  EXPECT_FALSE(Speicher_meldung.empty());
  EXPECT_EQ(dir.lesen("modelle/modelle.hdr"), vorher);
  EXPECT_EQ(std::string(static_cast<const char*>(speicher_lesen(SPEICHER_NAME, 1)), 15), name15("BETA"))
      << "the old index is still open";
}

TEST_F(SpeicherTest, FehlgeschlagenesModellschreibenWirdGemeldet) {
  store({{0, "ALPHA"}});
  einstellungen(z7700_standardwerte());
  ASSERT_TRUE(z7700_par_laden());
  ASSERT_EQ(speicher_lesen(SPEICHER_MODELL, 0), &Modell);
  // The file has to go first, since a directory cannot be created over it. With the directory in
  // place the write fails even for a user with full rights.
  std::filesystem::remove(dir.datei("modelle/0.cif"));
  dir.verzeichnis("modelle/0.cif/x");
  Speicher_meldung.clear();
  EXPECT_FALSE(speicher_schreiben(SPEICHER_MODELL, 0));
  EXPECT_NE(Speicher_meldung.find("could not be saved"), std::string::npos) << Speicher_meldung;
}

TEST_F(SpeicherTest, UnlesbareEinstellungenWerdenNichtUeberschrieben) {
  store({{0, "ALPHA"}});
  // A directory under this name means the settings exist but cannot be read. That must not be
  // taken for a first start, where defaults are written, and the later save must leave it alone
  // too.
  dir.verzeichnis("daten/z7700.par/x");
  EXPECT_FALSE(z7700_par_laden());
  EXPECT_FALSE(daten_sichern());
  EXPECT_TRUE(dir.gibt_es("daten/z7700.par/x"));
}

// ---- unique names ----

// The current model, named `name`, in memory `akt` of a store in d.
void eindeutig_vorbereiten(TempDir& d, const std::vector<std::pair<int, std::string>>& eintraege, int akt,
                           const std::string& name) {
  // The cases of one test call this several times, so the state of the previous store is dropped
  // before the new one is loaded.
  firmware_zuruecksetzen();
  store_in(d, eintraege);
  einstellungen_in(d, z7700_standardwerte());
  // In a helper a failed ASSERT only returns from the helper; the calling test carries on.
  ASSERT_TRUE(z7700_par_laden());
  Akt_speicher = static_cast<int8_t>(akt);
  // The name goes straight into Modell without reading the model file. Only the name and the
  // current memory matter for the search.
  std::memcpy(Modell.name, name15(name).data(), 15);
  Modell.name[15] = 0;
}

std::string modellname() { return std::string(Modell.name, 15); }

TEST_F(SpeicherTest, EindeutigDurchZaehlerInDenLetztenZweiStellen) {
  // The last two columns are a counter in which anything but a digit counts as 0. "4X" is read as
  // 40 and becomes 41, blanks and "XY" become 01, and 99 wraps to 00.
  struct fall {
    std::string name, ergebnis;
  } faelle[] = {
      {"MODEL", "MODEL        01"},
      {"SEGLER       07", "SEGLER       08"},
      {"ZWEI         4X", "ZWEI         41"},
      {"ABC          XY", "ABC          01"},
      {"VOLL         99", "VOLL         00"},
  };
  for (const auto& f : faelle) {
    TempDir d;
    eindeutig_vorbereiten(d, {{0, f.name}, {1, f.name}}, 1, f.name);
    EXPECT_EQ(modellname_eindeutig_machen(), 1) << f.name;
    EXPECT_EQ(modellname(), f.ergebnis);
    EXPECT_EQ(index_name_in(d, 1), f.ergebnis) << "stored in the index";
    EXPECT_EQ(index_name_in(d, 0), name15(f.name));
    // The firmware is reset while d still exists, so none of its state outlasts the directory it
    // was loaded from.
    firmware_zuruecksetzen();
  }
}

TEST_F(SpeicherTest, EindeutigSuchtNachJederAenderungVonVorn) {
  // MODEL clashes with entry 0 and becomes 01, which clashes with entry 1 and becomes 02. Since a
  // new counter can match an entry already passed, each change starts the search again. The
  // memory's own entry is not a clash, or the second call could never return 0.
  eindeutig_vorbereiten(dir, {{0, "MODEL"}, {1, "MODEL        01"}, {2, "MODEL"}}, 2, "MODEL");
  EXPECT_EQ(modellname_eindeutig_machen(), 1);
  EXPECT_EQ(modellname(), "MODEL        02");
  EXPECT_EQ(index_name(2), "MODEL        02");
  EXPECT_EQ(modellname_eindeutig_machen(), 0) << "already unique";
}

TEST_F(SpeicherTest, EindeutigEndetAuchWennAlleZaehlerBelegtSind) {
  std::vector<std::pair<int, std::string>> e;
  // All counters from 00 to 99 are taken, so counting on would wrap round forever. The search has
  // to stop by itself and still reports that it changed the name.
  for (int i = 0; i < 100; ++i) e.push_back({i, "X            " + std::string{char('0' + i / 10), char('0' + i % 10)}});
  e.push_back({100, "X            00"});
  eindeutig_vorbereiten(dir, e, 100, "X            00");
  EXPECT_EQ(modellname_eindeutig_machen(), 1);
}

// ---- base-type templates ----

TEST_F(SpeicherTest, BasistypLaden) {
  store({{0, "ALPHA"}});
  einstellungen(z7700_standardwerte());
  std::vector<uint8_t> vorlage = basistyp_vorlage(14);
  // The template bytes are held in vorlage, so resetting the firmware after building them loses
  // nothing.
  firmware_zuruecksetzen();
  dir.schreiben(std::string("daten/") + Basistyp_vorlage[14], vorlage);
  ASSERT_TRUE(z7700_par_laden());
  dir.schreiben("modelle/0.cif", std::string("kaputt"));
  Akt_speicher = 0;
  // The failed read leaves memory 0 without a loaded model, the state in which saving is refused.
  // Loading a base type has to lift that, otherwise the write at the end would fail.
  ASSERT_EQ(speicher_lesen(SPEICHER_MODELL, 0), nullptr);
  EXPECT_FALSE(basistyp_laden(3)) << "no such template file";
  EXPECT_FALSE(basistyp_laden(15));
  EXPECT_FALSE(basistyp_laden(-1));
  EXPECT_TRUE(basistyp_laden(14)) << Speicher_meldung;
  EXPECT_EQ(Modell.modus, 14);
  EXPECT_EQ(Modell_bereit, 1);
  // The template is stored under the current memory.
  EXPECT_TRUE(speicher_schreiben(SPEICHER_MODELL, 0)) << Speicher_meldung;
  // Loading and saving must reproduce the template byte for byte, so nothing may be lost or added
  // on the way through Modell.
  EXPECT_EQ(als_bytes(dir.lesen("modelle/0.cif")), vorlage);
}

// This is a plain TEST without the fixture, as these functions work on the buffers passed in and
// need no store.
TEST(SpeicherHaken, OhneWirkung) {
  uint8_t puffer[4] = {1, 2, 3, 4}, ziel[4] = {};
  EXPECT_EQ(pc_schnittstelle_empfangen(puffer, 1, 1, 255, 0), 0);
  EXPECT_EQ(pc_schnittstelle_senden(puffer, 1), 0);
  // The destination is returned even when the mode copies nothing; mode 1 below does the actual
  // copy.
  EXPECT_EQ(block_kopieren(ziel, puffer, 4, 4), ziel);
  EXPECT_EQ(ziel[0], 0) << "mode 4 copies nothing";
  block_kopieren(ziel, puffer, 4, 1);
  EXPECT_EQ(ziel[3], 4);
}

}  // namespace
