/*
 * Checks how the 128-entry index of the model store is read, cleaned up in memory, sorted and
 * saved. The tests write raw index bytes or fill the global Modell_header table, call the load,
 * sort or save function, and compare the table (index_liste) with the disk (index_auf_platte). A
 * load fills the table and decides whether the store is locked, and both carry over to the calls
 * after it. Two tests break a save off in mid-write, one by a file size limit and one by killing a
 * child process, and require the old index to survive byte for byte.
 */
#include "remote/store/modellheader.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "store_fixture.h"

namespace {

// An entry has 26 bytes: 2 for the number, 15 blanks, and 9 zeros for the name's terminator and
// the three remaining fields (4 + 2 + 2). The blank name marks it as free; the number 0 cannot,
// because a model may own file 0.
std::string freier_eintrag() { return std::string(2, '\0') + std::string(15, ' ') + std::string(9, '\0'); }

// A raw index record as the file holds it.
std::string roh_eintrag(int16_t nummer, const std::string& name, int16_t basistyp, int32_t res1 = 0,
                        int16_t res2 = 0) {
  modell_header_typ e{};
  e.nummer = nummer;
  std::memset(e.name, ' ', 15);
  std::memcpy(e.name, name.data(), std::min<size_t>(name.size(), 16));
  e.res1 = res1;
  e.basistyp = basistyp;
  e.res2 = res2;
  return std::string(reinterpret_cast<const char*>(&e), sizeof e);
}

// 128 entries of 26 bytes make 3328. The padding hits that size only if the given records are
// whole; two records get 126 free ones behind them.
std::string index_aus(const std::vector<std::string>& eintraege) {
  std::string s;
  for (const auto& e : eintraege) s += e;
  while (s.size() < 3328) s += freier_eintrag();
  return s;
}

using Index = Speicher;

TEST_F(Index, MissingIndexIsCreatedWith128FreeEntries) {
  EXPECT_EQ(modellheader_laden(), index_zustand::neu_angelegt);
  std::string datei = index_datei();
  ASSERT_EQ(datei.size(), 3328u);
  for (size_t i = 0; i < 128; ++i) EXPECT_EQ(datei.substr(i * 26, 26), freier_eintrag()) << "entry " << i;
  EXPECT_EQ(modelle_anzahl(), 0);
  EXPECT_EQ(erster_freier_eintrag(), 0);
  EXPECT_TRUE(modellheader_fehler().empty());
}

TEST_F(Index, ReadsTheLittleEndianFieldsOfEachEntry) {
  dir_.schreiben("modelle/modelle.hdr",
                 index_aus({roh_eintrag(0, "Erster", 0x0102, 0x01020304, 0x0506), roh_eintrag(1, "Zweiter", 24)}));
  EXPECT_EQ(modellheader_laden(), index_zustand::geladen);
  EXPECT_EQ(std::string(Modell_header[0].name, 16), std::string("Erster         ") + '\0');
  modell_header_typ e0 = Modell_header[0];  // packed fields: compare copies
  EXPECT_EQ(int{e0.basistyp}, 0x0102);
  EXPECT_EQ(int{e0.res1}, 0x01020304);
  EXPECT_EQ(int{e0.res2}, 0x0506);
  EXPECT_EQ(int{Modell_header[1].nummer}, 1);
  EXPECT_EQ(modelle_anzahl(), 2);
  // Saving writes back exactly what was read.
  std::string vorher = index_datei();
  ASSERT_TRUE(modellheader_speichern());
  EXPECT_EQ(index_datei(), vorher);
}

TEST_F(Index, EntriesBeyondTheEndOfAShortFileAreFreeAndTheFileIsKeptAside) {
  // Two whole entries and a piece of a third: no phantom models behind them.
  std::string kurz = roh_eintrag(0, "A", 3) + roh_eintrag(1, "B", 3) + roh_eintrag(2, "C", 3).substr(0, 10);
  // 26 + 26 + 10 = 62 bytes. The piece of the third record holds its number and eight characters
  // of its name, and still must not count as a model.
  dir_.schreiben("modelle/modelle.hdr", kurz);
  dir_.schreiben("modelle/0.cif", "model A");
  dir_.schreiben("modelle/1.cif", "model B");

  EXPECT_EQ(modellheader_laden(), index_zustand::falsche_groesse);
  // A wrong size does not lock the store: the whole entries stay usable, and the damaged file has
  // been copied aside before a later save can replace it.
  EXPECT_FALSE(modellspeicher_gesperrt());
  EXPECT_EQ(modelle_anzahl(), 2);
  EXPECT_EQ(erster_freier_eintrag(), 2);
  for (int i = 2; i < 128; ++i) EXPECT_TRUE(eintrag_frei(i)) << i;
  EXPECT_EQ(dir_.lesen("modelle/modelle.bad"), kurz);
  EXPECT_NE(modellheader_fehler().find("modelle.bad"), std::string::npos);
  EXPECT_EQ(index_datei(), kurz) << "nothing is written at load";

  // Deleting in the phantom range touches no model file.
  EXPECT_EQ(modell_entfernen(2), speicher_ergebnis::ok);
  EXPECT_EQ(dir_.lesen("modelle/0.cif"), "model A");
  EXPECT_EQ(index_liste(), "A:0 B:1");

  // A second damaged load does not overwrite the first copy.
  dir_.schreiben("modelle/modelle.hdr", index_aus({roh_eintrag(0, "X", 1)}) + "tail");
  EXPECT_EQ(modellheader_laden(), index_zustand::falsche_groesse);
  EXPECT_EQ(dir_.lesen("modelle/modelle.bad"), kurz);
  EXPECT_EQ(dir_.lesen("modelle/modelle.b01").size(), 3332u);
  EXPECT_EQ(index_liste(), "X:0");
}

TEST_F(Index, ZeroFilledEntriesAreFreeNotModelsOfFileZero) {
  // What a power loss can leave: a full-size file zeroed behind entry 0.
  std::string datei = roh_eintrag(0, "A", 3) + std::string(3328 - 26, '\0');
  dir_.schreiben("modelle/modelle.hdr", datei);
  dir_.schreiben("modelle/0.cif", "model A");
  EXPECT_EQ(modellheader_laden(), index_zustand::geladen);
  EXPECT_EQ(modelle_anzahl(), 1);
  EXPECT_EQ(erster_freier_eintrag(), 1);
  // Entry 1 reads as number 0 with an empty name. If it were taken for a model, deleting it would
  // remove 0.cif, which belongs to A.
  EXPECT_EQ(modell_entfernen(1), speicher_ergebnis::ok);
  EXPECT_EQ(dir_.lesen("modelle/0.cif"), "model A");
}

TEST_F(Index, NamesWithAZeroByteInsideAreBlankPadded) {
  std::string e = roh_eintrag(0, std::string("Imp\0xyz", 7), 3);
  e[2 + 15] = 'Q';  // no terminator either
  dir_.schreiben("modelle/modelle.hdr", index_aus({e}));
  modellheader_laden();
  EXPECT_EQ(std::string(Modell_header[0].name, 16), std::string("Imp            ") + '\0');
}

TEST_F(Index, AnIndexThatCannotBeReadLocksTheStore) {
  // A directory with something in it stands where the index should be, so it can be neither read
  // as a file nor replaced by one.
  dir_.verzeichnis("modelle/modelle.hdr/inhalt");
  EXPECT_EQ(modellheader_laden(), index_zustand::nicht_lesbar);
  EXPECT_TRUE(modellspeicher_gesperrt());
  EXPECT_FALSE(modellheader_fehler().empty());
  EXPECT_FALSE(modellheader_speichern());
  EXPECT_TRUE(std::filesystem::is_directory(dir_.datei("modelle/modelle.hdr/inhalt")));
  auto bild = modellbild("A");
  EXPECT_EQ(modell_ablegen(bild, "A", -1).ergebnis, speicher_ergebnis::gesperrt);
  EXPECT_FALSE(dir_.gibt_es("modelle/0.cif"));
}

TEST_F(Index, WithoutTheModelDirectoryTheIndexCannotBeCreated) {
  std::filesystem::remove(dir_.datei("modelle"));
  EXPECT_EQ(modellheader_laden(), index_zustand::nicht_anlegbar);
  EXPECT_FALSE(modellheader_fehler().empty());
  EXPECT_EQ(modelle_anzahl(), 0);
  auto bild = modellbild("A");
  // Failing to create the index does not lock the store, so storing gets as far as the model file
  // and fails there.
  EXPECT_EQ(modell_ablegen(bild, "A", -1).ergebnis, speicher_ergebnis::datei_nicht_geschrieben);
  EXPECT_EQ(modelle_anzahl(), 0);
}

TEST_F(Index, FindsTheDirectoryWithoutRegardToCase) {
  std::filesystem::rename(dir_.datei("modelle"), dir_.datei("MODELLE"));
  EXPECT_EQ(modellheader_laden(), index_zustand::neu_angelegt);
  EXPECT_TRUE(dir_.gibt_es("MODELLE/modelle.hdr"));
}

struct SortFall {
  const char* titel;
  std::vector<std::pair<std::string, int>> vorher;  // names and file numbers; "" = free
  std::string nachher;
};

void PrintTo(const SortFall& f, std::ostream* os) { *os << f.titel; }

class Sortieren : public Speicher, public ::testing::WithParamInterface<SortFall> {};

TEST_P(Sortieren, SortsUsedEntriesByByteOrderAndKeepsTheirNumbers) {
  modellheader_laden();
  const auto& fall = GetParam();
  for (size_t i = 0; i < fall.vorher.size(); ++i) {
    const auto& [name, nummer] = fall.vorher[i];
    name_aufbereiten(name.c_str(), Modell_header[i].name);
    Modell_header[i].nummer = static_cast<int16_t>(nummer);
    // The base type is tied to the file number, so the check after sorting notices a record whose
    // fields were torn apart.
    Modell_header[i].basistyp = static_cast<int16_t>(nummer + 10);
  }
  ASSERT_TRUE(modellheader_sortieren());
  EXPECT_EQ(index_liste(), fall.nachher);
  EXPECT_EQ(index_auf_platte(), fall.nachher);
  for (int i = 0; i < 128; ++i) {
    if (eintrag_frei(i)) continue;
    EXPECT_EQ(Modell_header[i].basistyp, Modell_header[i].nummer + 10);
  }
}

// The order is by unsigned byte value: blank (32), digits, capitals, small letters, then \201
// (129), which as a signed char would be -127 and come first. Names that differ only in the 16th
// character are equal once cut, so they keep their order. In AFreeEntryIsNeverMoved the gap stays
// at entry 1, and A behind it is not pulled ahead of B.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Sortieren,
    ::testing::Values(SortFall{"CapitalsFirst", {{"Zebra", 0}, {"apple", 1}, {"Alpha", 2}}, "Alpha:2 Zebra:0 apple:1"},
                      SortFall{"EqualNamesKeepTheirOrder", {{"Same", 0}, {"Aaa", 1}, {"Same", 2}, {"Same", 3}},
                               "Aaa:1 Same:0 Same:2 Same:3"},
                      SortFall{"LeadingBlanksFirst", {{"b", 0}, {"9", 1}, {"  z", 2}}, "  z:2 9:1 b:0"},
                      SortFall{"OnlyFifteenCharactersCount",
                               {{"ABCDEFGHIJKLMNOz", 0}, {"ABCDEFGHIJKLMNOa", 1}},
                               "ABCDEFGHIJKLMNO:0 ABCDEFGHIJKLMNO:1"},
                      SortFall{"AFreeEntryIsNeverMoved", {{"B", 0}, {"", 0}, {"A", 1}}, "B:0 A:1"},
                      SortFall{"HighBytesAfterLetters", {{"\201ber", 0}, {"zz", 1}}, "zz:1 \201ber:0"}),
    [](const auto& info) { return std::string(info.param.titel); });

TEST_F(Index, SortingAFullStoreLeavesEntry127Free) {
  modellheader_laden();
  for (int i = 0; i < 127; ++i) {
    char name[16];
    // Names fall while numbers rise: entry 0 gets M126 with file 0, and entry 126 gets M000 with
    // file 126, which sorting brings to the front.
    std::snprintf(name, sizeof name, "M%03d", 126 - i);
    name_aufbereiten(name, Modell_header[i].name);
    Modell_header[i].nummer = static_cast<int16_t>(i);
  }
  ASSERT_TRUE(modellheader_sortieren());
  EXPECT_EQ(eintragsname(0), "M000");
  EXPECT_EQ(Modell_header[0].nummer, 126);
  EXPECT_EQ(eintragsname(126), "M126");
  EXPECT_TRUE(eintrag_frei(127));
  // Entry 127 is free but not offered: 127 models are the limit, and -1 means full.
  EXPECT_EQ(erster_freier_eintrag(), -1);
}

// A save that breaks off after 1000 bytes: the file size limit makes the
// write fail in the middle, as a full disk would.
class DateiGrenze {
 public:
  explicit DateiGrenze(rlim_t grenze) {
    ::getrlimit(RLIMIT_FSIZE, &vorher_);
    rlimit neu = vorher_;
    // Only the soft limit is lowered. A process without privileges may raise it again up to the
    // hard limit, which the destructor relies on.
    neu.rlim_cur = grenze;
    ::setrlimit(RLIMIT_FSIZE, &neu);
  }
  ~DateiGrenze() { ::setrlimit(RLIMIT_FSIZE, &vorher_); }

 private:
  rlimit vorher_{};
};

TEST_F(Index, AFailedSaveLeavesTheOldIndexWhole) {
  modelle_anlegen({"A", "B"});
  std::string alt = index_datei();
  name_aufbereiten("C", Modell_header[2].name);
  Modell_header[2].nummer = 2;

  // SIGXFSZ ends the process by default. When it is ignored, the write fails with an error
  // instead, which the save can report.
  auto alter_handler = std::signal(SIGXFSZ, SIG_IGN);
  bool ok;
  {
    // The limit holds for the whole process, so the inner block lifts it before anything else is
    // written.
    DateiGrenze grenze(1000);
    ok = modellheader_speichern();
  }
  std::signal(SIGXFSZ, alter_handler);

  EXPECT_FALSE(ok);
  EXPECT_FALSE(modellheader_fehler().empty());
  EXPECT_EQ(index_datei(), alt);
  int dateien = 0;
  for (auto& e : std::filesystem::directory_iterator(dir_.datei("modelle"))) (void)e, ++dateien;
  EXPECT_EQ(dateien, 3) << "no temporary file is left behind";
}

TEST_F(Index, AProgramKilledWhileSavingLeavesTheOldIndexReadable) {
  modelle_anlegen({"A", "B"});
  std::string alt = index_datei();

  pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  // The table is changed in the child's copy of the memory; the parent still holds A and B. Should
  // the save not be killed, the child leaves by _exit, so it runs neither the rest of the test nor
  // the fixture's cleanup on the shared directory, and the parent notices the missing signal.
  if (kind == 0) {
    // The size limit's signal kills the child in the middle of the write.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit grenze{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &grenze);
    name_aufbereiten("C", Modell_header[2].name);
    modellheader_speichern();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save was expected to be killed";
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);

  EXPECT_EQ(index_datei(), alt);
  // The table in memory is dropped first, so the list below has to come from the file.
  modellheader_zuruecksetzen();
  EXPECT_EQ(modellheader_laden(), index_zustand::geladen);
  EXPECT_EQ(index_liste(), "A:0 B:1");
}

TEST_F(Index, PathsFollowTheCurrentDirectoryHoweverLong) {
  std::string tief = "ein_ziemlich_langer_verzeichnisname_fuer_den_test";
  std::string rel;
  // Six names of 49 characters and five slashes give 299, and "\modelle\7.cif" adds 14, so the
  // path passes 300 wherever the test directory lies.
  for (int i = 0; i < 6; ++i) rel += (rel.empty() ? "" : "/") + tief;
  dir_.verzeichnis(rel + "/modelle");
  ASSERT_EQ(::chdir(dir_.datei(rel).c_str()), 0);
  std::string erwartet = dos::aktuelles_verzeichnis() + "\\modelle\\7.cif";
  EXPECT_GT(erwartet.size(), 300u);
  EXPECT_EQ(modellpfad(7), erwartet);
  EXPECT_EQ(indexpfad(), dos::aktuelles_verzeichnis() + "\\modelle\\modelle.hdr");

  EXPECT_EQ(modellheader_laden(), index_zustand::neu_angelegt);
  auto bild = modellbild("Tief");
  EXPECT_EQ(modell_ablegen(bild, "Tief", -1).ergebnis, speicher_ergebnis::ok);
  EXPECT_TRUE(dir_.gibt_es(rel + "/modelle/0.cif"));
  ASSERT_EQ(::chdir(dir_.pfad().c_str()), 0);
}

TEST(BasistypName, NamesFromTheTableAndAPlaceholderOutsideIt) {
  EXPECT_STREQ(basistyp_name(0), "Trainer 1xQuer");
  EXPECT_STREQ(basistyp_name(14), Modelltyp[14].name);
  EXPECT_STREQ(basistyp_name(24), Modelltyp[24].name);
  // -1 and 25 lie just outside the table's 0 to 24, 255 is the most a model's type byte can hold,
  // and 300 fits only the 16-bit field of the index.
  for (int t : {-1, 25, 255, 300}) EXPECT_STREQ(basistyp_name(t), "???") << t;
}

}  // namespace
