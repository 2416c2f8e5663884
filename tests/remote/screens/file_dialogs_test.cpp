#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "screens_fixture.h"
#include "support/temp_dir.h"

namespace {

using screentest::FOTO;

class Dateiauswahl : public Bildschirme {
 protected:
  void SetUp() override {
    Bildschirme::SetUp();
    start = dos::aktuelles_verzeichnis();
  }
  std::vector<std::string> eintraege() const {
    std::vector<std::string> n;
    for (const auto& e : files) n.push_back(e.name);
    return n;
  }
  void runter(int n) {
    for (int i = 0; i < n; ++i) tasten.tippen({dos::TASTE_RUNTER});
  }
  TempDir dir;
  std::string start;
};

TEST_F(Dateiauswahl, ListsDrivesDirectoriesAndFilesInTheirOrder) {
  dir.verzeichnis("DATEN");
  dir.schreiben("B.KPL", "b");
  dir.schreiben("A.KPL", "a");
  dir.schreiben("C.RAM", "c");
  char puffer[PFAD_GROESSE] = "*.kpl";
  runter(6);
  tasten.tippen({FOTO, dos::TASTE_ENTER});
  EXPECT_EQ(datei_auswaehlen(puffer, 0, 1), 1);
  EXPECT_EQ(eintraege(), (std::vector<std::string>{"<  A  >", "<  B  >", "<  C  >", "..          ", "DATEN       ",
                                                    "a       .kpl", "b       .kpl"}));
  EXPECT_EQ(std::string(puffer), start + "\\b.kpl");
  ASSERT_EQ(tasten.fotos.size(), 1u);
  vergleichen("dateiliste", tasten.fotos[0]);
  EXPECT_EQ(bild_fenster(103), nullptr);
  EXPECT_EQ(bild_fenster(105), nullptr);
}

TEST_F(Dateiauswahl, NamesArePaddedAroundTheirPoint) {
  dir.schreiben("LONGNAME.TXT", "");
  dir.schreiben("README", "");
  dir.schreiben("A#B.KPL", "");
  dir.schreiben("X.Y", "");
  char puffer[PFAD_GROESSE] = "*.*";
  tasten.tippen({FOTO, dos::TASTE_ESC});
  EXPECT_EQ(datei_auswaehlen(puffer, 0, 1), 0);
  EXPECT_EQ(std::string(puffer), "*.*");  // nothing chosen: the buffer stays
  EXPECT_EQ(eintraege(), (std::vector<std::string>{"<  A  >", "<  B  >", "<  C  >", "..          ", "a#b     .kpl",
                                                    "longname.txt", "readme      ", "x       .y  "}));
  // The '#' of a name is shown as it is.
  EXPECT_NE(tasten.fotos[0].find("\u2551 a#b     .kpl \u2591"), std::string::npos);
}

// A mask without a file name, such as a directory's path, finds no file, as
// the DOS search for it finds none: the list holds drives and directories.
TEST_F(Dateiauswahl, AMaskWithoutAFileNameListsNoFiles) {
  dir.verzeichnis("REP");
  dir.schreiben("A.KPL", "");
  dir.schreiben("REP/OLD.KPL", "");
  for (const char* maske : {"REP\\", "C:", ""}) {
    char puffer[PFAD_GROESSE];
    std::snprintf(puffer, sizeof puffer, "%s", maske);
    tasten.tippen({dos::TASTE_ESC});
    EXPECT_EQ(datei_auswaehlen(puffer, 0, 1), 0) << maske;
    EXPECT_EQ(eintraege(), (std::vector<std::string>{"<  A  >", "<  B  >", "<  C  >", "..          ", "REP         "}))
        << maske;
  }
}

TEST_F(Dateiauswahl, DirectoriesUpAndDown) {
  dir.verzeichnis("A/B");
  ASSERT_EQ(dos::verzeichnis_wechseln(start + "\\A\\B"), 0);
  // Directory mode: ".." twice, then Esc takes the directory reached.
  char puffer[PFAD_GROESSE] = "*.*";
  tasten.tippen({dos::TASTE_RUNTER, dos::TASTE_RUNTER, dos::TASTE_RUNTER, dos::TASTE_ENTER});
  tasten.tippen({dos::TASTE_RUNTER, dos::TASTE_RUNTER, dos::TASTE_RUNTER, dos::TASTE_ENTER, dos::TASTE_ESC});
  EXPECT_EQ(datei_auswaehlen(puffer, 1, 0), 1);
  EXPECT_EQ(std::string(puffer), start + "\\");
  EXPECT_EQ(dos::aktuelles_verzeichnis(), start);  // zurueck 0: it stays where the user went
  // Into A, and back with zurueck 1.
  char p2[PFAD_GROESSE] = "*.*";
  runter(4);
  tasten.tippen({dos::TASTE_ENTER, dos::TASTE_ESC});
  EXPECT_EQ(datei_auswaehlen(p2, 1, 1), 1);
  EXPECT_EQ(std::string(p2), start + "\\A\\");
  EXPECT_EQ(dos::aktuelles_verzeichnis(), start);
}

TEST_F(Dateiauswahl, UpFromADirectoryBelowTheRootLeadsToTheRoot) {
  ASSERT_EQ(::chdir("/tmp"), 0);  // C:\tmp; the fixture's directory is restored at the end
  char puffer[PFAD_GROESSE] = "*.*";
  tasten.tippen({dos::TASTE_RUNTER, dos::TASTE_RUNTER, dos::TASTE_RUNTER, dos::TASTE_ENTER, dos::TASTE_ESC});
  EXPECT_EQ(datei_auswaehlen(puffer, 1, 1), 1);
  EXPECT_EQ(std::string(puffer), "C:\\");
  EXPECT_EQ(dos::aktuelles_verzeichnis(), "C:\\tmp");
}

TEST_F(Dateiauswahl, FloppyDrivesAreNotReady) {
  int16_t tabelle[26];
  EXPECT_EQ(laufwerke_ermitteln(tabelle), 3);
  EXPECT_EQ(tabelle[0], 'A');
  EXPECT_EQ(tabelle[1], 'B');
  EXPECT_EQ(tabelle[2], 'C');
  for (int k = 3; k < 26; ++k) EXPECT_EQ(tabelle[k], 255);
  EXPECT_EQ(laufwerk_bereit(1), 0);
  EXPECT_EQ(laufwerk_bereit(2), 0);
  EXPECT_EQ(laufwerk_bereit(3), -1);

  dir.schreiben("A.KPL", "");
  char puffer[PFAD_GROESSE] = "*.kpl";
  // A: then the notice until a key, the same list again; C: stays on the
  // current directory; then the file.
  tasten.tippen({dos::TASTE_ENTER, FOTO, 'x', FOTO, dos::TASTE_RUNTER, dos::TASTE_RUNTER, dos::TASTE_ENTER});
  runter(4);
  tasten.tippen({dos::TASTE_ENTER});
  EXPECT_EQ(datei_auswaehlen(puffer, 0, 1), 1);
  EXPECT_EQ(std::string(puffer), start + "\\a.kpl");
  ASSERT_EQ(tasten.fotos.size(), 2u);
  vergleichen("laufwerk_nicht_bereit", tasten.fotos[0]);
  EXPECT_EQ(tasten.fotos[1].find("Laufwerk nicht bereit"), std::string::npos);
}

TEST_F(Dateiauswahl, EscInFileModeChoosesNothing) {
  char puffer[PFAD_GROESSE] = "*.kpl";
  tasten.tippen({dos::TASTE_ESC});
  EXPECT_EQ(datei_auswaehlen(puffer, 0, 0), 0);
  EXPECT_EQ(dos::aktuelles_verzeichnis(), start);
}

TEST_F(Dateiauswahl, LongListsAreNotCut) {
  for (int i = 0; i < 200; ++i) dir.schreiben("F" + std::to_string(i) + ".KPL", "");
  char puffer[PFAD_GROESSE] = "*.kpl";
  tasten.tippen({dos::TASTE_END, dos::TASTE_ENTER});
  EXPECT_EQ(datei_auswaehlen(puffer, 0, 1), 1);
  EXPECT_EQ(files.size(), 3u + 1u + 200u);
  EXPECT_EQ(std::string(puffer), start + "\\f99.kpl");  // the last in byte order
}

TEST_F(Dateiauswahl, AChosenPathTooLongForTheBufferIsRefused) {
  dir.schreiben("A.KPL", "");
  char puffer[8] = "*.kpl";
  runter(4);
  tasten.tippen({dos::TASTE_ENTER, FOTO, 'x'});
  EXPECT_EQ(datei_auswaehlen(puffer, 0, 1, sizeof puffer), 0);
  EXPECT_STREQ(puffer, "*.kpl");
  ASSERT_EQ(tasten.fotos.size(), 1u);
  EXPECT_NE(tasten.fotos[0].find(" Pfad zu lang ! "), std::string::npos);
}

class Dateiname : public Dateiauswahl {
 protected:
  char name[PFAD_GROESSE] = "";
  const char* titel = "Please enter your filename         ";
};

TEST_F(Dateiname, TheDialog) {
  ASSERT_EQ(::chdir("/tmp"), 0);  // a path of known length for the snapshot
  tasten.tippen({FOTO, dos::TASTE_ESC});
  EXPECT_EQ(dateiname_eingeben(titel, name, "\\REP\\", "kpl"), 0);
  ASSERT_EQ(tasten.fotos.size(), 1u);
  vergleichen("dateiname", tasten.fotos[0]);
}

TEST_F(Dateiname, OkGivesTheFullPath) {
  dir.verzeichnis("REP");
  tasten.text("backup");
  tasten.tippen({dos::TASTE_TAB, dos::TASTE_TAB, dos::TASTE_TAB, dos::TASTE_ENTER});
  EXPECT_EQ(dateiname_eingeben(titel, name, "\\REP\\", "kpl"), 1);
  EXPECT_EQ(std::string(name), start + "\\REP\\backup.kpl");
  EXPECT_EQ(dos::aktuelles_verzeichnis(), start);
}

TEST_F(Dateiname, WithoutExtensionNoPoint) {
  tasten.text("dump");
  tasten.tippen({dos::TASTE_TAB, dos::TASTE_TAB, dos::TASTE_TAB, dos::TASTE_ENTER});
  EXPECT_EQ(dateiname_eingeben(titel, name, "\\", ""), 1);
  EXPECT_EQ(std::string(name), start + "\\dump");
}

TEST_F(Dateiname, AnEmptyOrBadNameIsRefused) {
  // Ok with no name, then with a name holding a path separator: each time the
  // notice, then the dialog again; Cancel ends it.
  tasten.tippen({dos::TASTE_TAB, dos::TASTE_TAB, dos::TASTE_TAB, dos::TASTE_ENTER, FOTO, 'x'});
  tasten.text("a/b");
  tasten.tippen({dos::TASTE_TAB, dos::TASTE_TAB, dos::TASTE_TAB, dos::TASTE_ENTER, FOTO, 'x'});
  tasten.tippen({dos::TASTE_TAB, dos::TASTE_TAB, dos::TASTE_ENTER});
  EXPECT_EQ(dateiname_eingeben(titel, name, "\\", "kpl"), 0);
  ASSERT_EQ(tasten.fotos.size(), 2u);
  for (const auto& f : tasten.fotos) EXPECT_NE(f.find(" Please enter a valid filename ! "), std::string::npos);
  EXPECT_FALSE(dir.gibt_es(".kpl"));
}

TEST_F(Dateiname, AnExistingFileIsOverwrittenOnlyAfterYes) {
  dir.schreiben("alt.kpl", "x");
  tasten.text("alt");
  tasten.tippen({dos::TASTE_TAB, dos::TASTE_TAB, dos::TASTE_TAB, dos::TASTE_ENTER, FOTO, dos::TASTE_RECHTS,
                 dos::TASTE_ENTER});
  // The dialog again, the name still there: Ok, then Yes.
  tasten.tippen({dos::TASTE_TAB, dos::TASTE_TAB, dos::TASTE_TAB, dos::TASTE_ENTER, dos::TASTE_ENTER});
  EXPECT_EQ(dateiname_eingeben(titel, name, "\\", "kpl"), 1);
  EXPECT_EQ(std::string(name), start + "\\alt.kpl");
  ASSERT_EQ(tasten.fotos.size(), 1u);
  EXPECT_NE(tasten.fotos[0].find("File already exists !!"), std::string::npos);
  EXPECT_NE(tasten.fotos[0].find("Do you wish to overwrite file ??"), std::string::npos);
}

TEST_F(Dateiname, EnterOnTheNameShowsTheDialogAgain) {
  tasten.text("abc");
  tasten.tippen({dos::TASTE_ENTER, FOTO, dos::TASTE_ESC});
  EXPECT_EQ(dateiname_eingeben(titel, name, "\\", "kpl"), 0);
  ASSERT_EQ(tasten.fotos.size(), 1u);
  EXPECT_NE(tasten.fotos[0].find(" Filename    : abc     .kpl"), std::string::npos);
}

TEST_F(Dateiname, PathBrowsesForTheDirectory) {
  dir.verzeichnis("REP/ALT");
  dir.schreiben("REP/ALT/OLD.KPL", "");
  // Path, into REP, into ALT, Esc: the path is now ...\REP\ALT\.
  tasten.tippen({dos::TASTE_TAB, dos::TASTE_ENTER});
  runter(4);
  tasten.tippen({dos::TASTE_ENTER});
  runter(4);
  tasten.tippen({dos::TASTE_ENTER, dos::TASTE_ESC});
  tasten.text("neu");
  tasten.tippen({dos::TASTE_TAB, dos::TASTE_TAB, dos::TASTE_TAB, dos::TASTE_ENTER});
  EXPECT_EQ(dateiname_eingeben(titel, name, "\\", "kpl"), 1);
  EXPECT_EQ(std::string(name), start + "\\REP\\ALT\\neu.kpl");
  EXPECT_EQ(dos::aktuelles_verzeichnis(), start);
}

// Path hands the chooser the path itself as its mask: a directory, not a file
// mask, so the list holds drives and directories only, whatever files and
// extensions the directories hold.
TEST_F(Dateiname, PathListsDrivesAndDirectoriesOnly) {
  dir.verzeichnis("REP");
  dir.schreiben("NEU.KPL", "");
  dir.schreiben("REP/OLD.KPL", "");
  dir.schreiben("REP/OLD.CIF", "");
  tasten.tippen({dos::TASTE_TAB, dos::TASTE_ENTER, FOTO});
  runter(4);
  tasten.tippen({dos::TASTE_ENTER, dos::TASTE_ESC, FOTO, dos::TASTE_ESC});
  EXPECT_EQ(dateiname_eingeben(titel, name, "\\", "kpl"), 0);
  // The last list shown, in REP.
  EXPECT_EQ(eintraege(), (std::vector<std::string>{"<  A  >", "<  B  >", "<  C  >", "..          "}));
  ASSERT_EQ(tasten.fotos.size(), 2u);
  EXPECT_NE(tasten.fotos[0].find("\u2551 REP          \u2591"), std::string::npos);
  EXPECT_EQ(tasten.fotos[0].find("neu"), std::string::npos);
  EXPECT_NE(tasten.fotos[1].find("\\REP\\ "), std::string::npos);  // the directory taken
  EXPECT_EQ(tasten.fotos[1].find("old"), std::string::npos);
}

TEST_F(Dateiname, ALongPathKeepsTheDialogOnTheScreen) {
  std::string tief = "EIN_LANGER_NAME/NOCH_EIN_LANGER/UND_NOCH_EINER/UND_NOCH_MEHR";
  dir.verzeichnis(tief);
  std::string unter = "\\" + tief + "\\";
  std::replace(unter.begin(), unter.end(), '/', '\\');
  tasten.tippen({FOTO, dos::TASTE_ESC});
  EXPECT_EQ(dateiname_eingeben(titel, name, unter.c_str(), "kpl"), 0);
  ASSERT_EQ(tasten.fotos.size(), 1u);
  std::istringstream in(tasten.fotos[0]);
  std::string zeile;
  for (int i = 0; i < 7 && std::getline(in, zeile); ++i) {
  }
  // Row 6 holds the path: its end, after "...", inside the frame.
  EXPECT_NE(zeile.find("...") , std::string::npos);
  EXPECT_NE(zeile.find("UND_NOCH_MEHR\\"), std::string::npos);
  std::string cp = dos::utf8_zu_cp437(zeile);
  EXPECT_EQ(static_cast<uint8_t>(cp[0]), 0xB3);   // the left frame at column 0
  EXPECT_EQ(static_cast<uint8_t>(cp[79]), 0xB3);  // the right one at column 79
}

}  // namespace
