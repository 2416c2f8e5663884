/*
 * Checks the layer that gives DOS paths, masks, directory searches and file operations on a host
 * file system. Paths are built from cwd with backslashes and arbitrary case, while the TempDir
 * helper looks at the same files under their host names, so each test sees both sides. The
 * safe-write tests check that a file is either replaced whole or left as it was.
 */
#include "platform/dos_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "support/temp_dir.h"

namespace {

class DosFiles : public ::testing::Test {
 protected:
  TempDir dir;
  // Must stay below dir: members are initialised in order of declaration, and the current
  // directory has to be the temporary one by the time it is read.
  std::string cwd = dos::aktuelles_verzeichnis();
};

TEST_F(DosFiles, CurrentDirectoryIsDosFormOfHostDirectory) {
  EXPECT_EQ(cwd.substr(0, 2), "C:");
  EXPECT_EQ(dos::host_pfad(cwd), dir.pfad());
  // Drives count from 1 for A, so C is 3.
  EXPECT_EQ(dos::aktuelles_laufwerk(), 3);
}

TEST_F(DosFiles, ComponentsMatchWithoutRegardToCase) {
  dir.verzeichnis("daten");
  dir.schreiben("daten/europa1.spr", "x");
  dir.schreiben("daten/Deutsch.SYN", "y");
  EXPECT_EQ(dos::host_pfad(cwd + "\\DATEN\\EUROPA1.SPR"), dir.datei("daten/europa1.spr"));
  EXPECT_EQ(dos::host_pfad(cwd + "\\daten\\deutsch.syn"), dir.datei("daten/Deutsch.SYN"));
  std::vector<uint8_t> inhalt;
  ASSERT_TRUE(dos::datei_lesen(cwd + "\\DATEN\\EUROPA1.SPR", inhalt));
  EXPECT_EQ(inhalt, std::vector<uint8_t>{'x'});
}

// Each component is resolved by itself: MODELLE finds the existing modelle, while 12.cif does not
// exist and is passed through as written. This is what lets new files be created. A path without a
// drive stays relative.
TEST_F(DosFiles, MissingComponentsKeepTheirSpelling) {
  dir.verzeichnis("modelle");
  EXPECT_EQ(dos::host_pfad(cwd + "\\MODELLE\\12.cif"), dir.datei("modelle/12.cif"));
  EXPECT_EQ(dos::host_pfad(cwd + "\\Neu\\A.B"), dir.datei("Neu/A.B"));
  EXPECT_EQ(dos::host_pfad("rel\\x.txt"), "rel/x.txt");
  EXPECT_EQ(dos::host_pfad("C:\\"), "/");
}

// Needs a host file system that tells case apart, as otherwise both writes go to one file.
TEST_F(DosFiles, ExactSpellingWinsOverOtherCase) {
  dir.schreiben("a.txt", "1");
  dir.schreiben("A.TXT", "2");
  EXPECT_EQ(dos::host_pfad(cwd + "\\A.TXT"), dir.datei("A.TXT"));
  EXPECT_EQ(dos::host_pfad(cwd + "\\a.txt"), dir.datei("a.txt"));
}

TEST(DosMask, MatchesLikeDos) {
  struct Fall {
    const char* maske;
    const char* name;
    bool passt;
  } faelle[] = {
      {"*.*", "ABC.KPL", true},   {"*.*", "ABC", true},        {"*.KPL", "ABC.KPL", true},
      {"*.kpl", "ABC.KPL", true}, {"*.KPL", "ABC.RAM", false}, {"*", "ABC", true},
      {"*", "ABC.KPL", false},    {"?.CIF", "1.CIF", true},    {"?.CIF", "12.CIF", false},
      {"??.CIF", "1.CIF", true},  {"A*.*", "AB.X", true},      {"A*.*", "BA.X", false},
      {"*.SY?", "D.SYN", true},   {"EUROPA?.SPR", "EUROPA4.SPR", true},
  };
  for (const auto& f : faelle) EXPECT_EQ(dos::maske_passt(f.maske, f.name), f.passt) << f.maske << " " << f.name;
}

TEST_F(DosFiles, FindFirstNextListsDotsFirstThenUpperCase83Names) {
  dir.verzeichnis("sub");
  dir.verzeichnis("sub/daten");
  dir.schreiben("sub/b.kpl", "bb");
  dir.schreiben("sub/a.KPL", "a");
  dir.schreiben("sub/langer_name.kpl", "x");  // no 8.3 form: not seen
  dir.schreiben("sub/c.ram", "x");
  dos::ffblk blk;
  std::vector<std::string> namen;
  // With FA_DIREC the search returns directories as well as files. The second search below passes
  // 0 and gets files only.
  for (int r = dos::findfirst(cwd + "\\SUB\\*.*", blk, dos::FA_DIREC); r == 0; r = dos::findnext(blk)) {
    namen.push_back(blk.ff_name + std::string(blk.ff_attrib & dos::FA_DIREC ? "/" : ""));
  }
  EXPECT_EQ(namen, (std::vector<std::string>{"./", "../", "A.KPL", "B.KPL", "C.RAM", "DATEN/"}));

  namen.clear();
  for (int r = dos::findfirst(cwd + "\\sub\\*.kpl", blk, 0); r == 0; r = dos::findnext(blk)) {
    namen.push_back(blk.ff_name);
    if (namen.back() == "B.KPL") {
      EXPECT_EQ(blk.ff_fsize, 2u);
    }
  }
  EXPECT_EQ(namen, (std::vector<std::string>{"A.KPL", "B.KPL"}));
  EXPECT_EQ(dos::findfirst(cwd + "\\nirgends\\*.*", blk, 0), -1);
  EXPECT_EQ(dos::findfirst(cwd + "\\sub\\*.xyz", blk, 0), -1);
}

TEST_F(DosFiles, ChangeDirectoryTakesDosPaths) {
  dir.verzeichnis("Rep");
  ASSERT_EQ(dos::verzeichnis_wechseln(cwd + "\\REP"), 0);
  EXPECT_EQ(dos::aktuelles_verzeichnis(), cwd + "\\Rep");
  EXPECT_EQ(dos::verzeichnis_wechseln(cwd + "\\gibtsnicht"), -1);
  EXPECT_EQ(dos::aktuelles_verzeichnis(), cwd + "\\Rep");
}

// POSIX rename would silently replace the target. Here it returns -1 and leaves the target alone,
// so a caller has to delete the old file first.
TEST_F(DosFiles, RenameRefusesExistingTargetAsDosDoes) {
  dir.schreiben("a.tmp", "neu");
  dir.schreiben("a.hdr", "alt");
  EXPECT_EQ(dos::datei_umbenennen(cwd + "\\A.TMP", cwd + "\\A.HDR"), -1);
  EXPECT_EQ(dir.lesen("a.hdr"), "alt");
  ASSERT_EQ(dos::datei_loeschen(cwd + "\\A.HDR"), 0);
  EXPECT_EQ(dos::datei_umbenennen(cwd + "\\A.TMP", cwd + "\\a.hdr"), 0);
  EXPECT_EQ(dir.lesen("a.hdr"), "neu");
  EXPECT_EQ(dos::datei_loeschen(cwd + "\\A.HDR"), 0);
  EXPECT_EQ(dos::datei_loeschen(cwd + "\\A.HDR"), -1);
}

TEST_F(DosFiles, SafeWriteReplacesWholeFile) {
  dir.verzeichnis("modelle");
  dir.schreiben("modelle/modelle.hdr", "alt");
  std::vector<uint8_t> neu{'n', 'e', 'u', 0, 1};
  ASSERT_TRUE(dos::datei_sicher_schreiben(cwd + "\\MODELLE\\MODELLE.HDR", neu));
  // The length is given because the content holds a zero byte, at which a plain C string would
  // end.
  EXPECT_EQ(dir.lesen("modelle/modelle.hdr"), std::string("neu\0\1", 5));
  // Nothing is left behind beside it.
  dos::ffblk blk;
  int n = 0;
  for (int r = dos::findfirst(cwd + "\\modelle\\*.*", blk, 0); r == 0; r = dos::findnext(blk)) ++n;
  EXPECT_EQ(n, 1);
}

TEST_F(DosFiles, AbandonedSafeWriteLeavesOldFileWhole) {
  dir.schreiben("remote.par", "alt");
  {
    dos::SichereDatei d(cwd + "\\remote.par");
    ASSERT_TRUE(d.offen());
    d.schreiben_text("halb geschrieben");
    // destroyed without abschliessen, as when a save fails half-way
  }
  // Leaving the block ran the destructor. The old content must survive, and the count of 1 below
  // shows that the half-written data left no second file.
  EXPECT_EQ(dir.lesen("remote.par"), "alt");
  int dateien = 0;
  dos::ffblk blk;
  for (int r = dos::findfirst("*.*", blk, 0); r == 0; r = dos::findnext(blk)) ++dateien;
  EXPECT_EQ(dateien, 1);
}

TEST_F(DosFiles, SafeWriteIntoMissingDirectoryFailsWithReason) {
  std::string fehler;
  EXPECT_FALSE(dos::datei_sicher_schreiben(cwd + "\\fehlt\\x.cif", std::vector<uint8_t>{1}, &fehler));
  EXPECT_FALSE(fehler.empty());
}

// The replaced file must not fall back to default permissions: 0600 has to come through. The mask
// 0777 strips the file type bits from st_mode.
TEST_F(DosFiles, SafeWriteKeepsPermissionsOfOldFile) {
  dir.schreiben("x.par", "alt");
  ::chmod(dir.datei("x.par").c_str(), 0600);
  ASSERT_TRUE(dos::datei_sicher_schreiben(cwd + "\\x.par", std::vector<uint8_t>{'n'}));
  struct stat st{};
  ASSERT_EQ(::stat(dir.datei("x.par").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
