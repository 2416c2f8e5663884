/*
 * Checks storing, deleting, copying, importing, exporting, printing and converting models without
 * going through the screens. The table in memory, the index on disk and the numbered .cif files
 * have to agree, also after a failure, which the tests provoke by putting a non-empty directory
 * where a file should go. An entry is a position in the table and the file number is a value
 * inside it; after sorting the two differ, so calls take the entry while files are checked by
 * number. The fixture Speicher is shared by the suites, some of which are mere aliases of it.
 */
#include "remote/store/modellspeicher.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/process.h"
#include "store_fixture.h"

namespace {

std::string als_text(const std::vector<uint8_t>& b) { return {b.begin(), b.end()}; }

// An image as the store writes it: the name blank-padded in bytes 2..16.
std::string gespeichert(std::vector<uint8_t> bild, const std::string& name) {
  // Brings the name to exactly 15 characters: a shorter one is padded, a longer one cut. The image
  // is passed by value, so the caller's bytes keep their old name.
  std::string n = name;
  n.resize(15, ' ');
  std::memcpy(&bild[2], n.data(), 15);
  return als_text(bild);
}

using Ablegen = Speicher;

TEST_F(Ablegen, NewModelsTakeTheFirstFreeEntryAndItsNumber) {
  modellheader_laden();
  auto a = modellbild("from tx A", 7, 400, 1);
  auto b = modellbild("from tx B", 200, 1234, 2);
  auto ea = modell_ablegen(a, "Alpha", -1);
  // The newline does not become part of the name: entry and file both hold "Beta" and 11 blanks.
  auto eb = modell_ablegen(b, "Beta\n", -1);
  ASSERT_EQ(ea.ergebnis, speicher_ergebnis::ok);
  ASSERT_EQ(eb.ergebnis, speicher_ergebnis::ok);
  EXPECT_EQ(ea.eintrag, 0);
  EXPECT_EQ(eb.eintrag, 1);

  // The file is the image with the entered name in bytes 2..16.
  EXPECT_EQ(modelldatei(0), gespeichert(modellbild("", 7, 400, 1), "Alpha"));
  EXPECT_EQ(modelldatei(1), gespeichert(modellbild("", 200, 1234, 2), "Beta"));
  EXPECT_EQ(als_text(a), modelldatei(0)) << "the buffer carries the new name too";
  // Read as a signed byte, 200 would become -56.
  EXPECT_EQ(Modell_header[1].basistyp, 200) << "byte 1 taken as 0..255";
  EXPECT_EQ(index_auf_platte(), "Alpha:0 Beta:1");
  EXPECT_EQ(std::string(Modell_header[1].name, 16), std::string("Beta           ") + '\0');
}

TEST_F(Ablegen, ReplacingKeepsEntryAndFileNumber) {
  modelle_anlegen({"A", "B", "C"});
  // Set by hand here, so it survives only if replacing updates the existing entry instead of
  // building it anew.
  Modell_header[1].res1 = 77;
  auto neu = modellbild("anything", 14, 999, 9);
  ASSERT_EQ(eintrag_mit_namen("B              "), 1);
  // The last argument is the entry to replace, where -1 asks for a new one. The entry's file
  // number stays, so no fourth file may appear.
  auto e = modell_ablegen(neu, "B", 1);
  ASSERT_EQ(e.ergebnis, speicher_ergebnis::ok);
  EXPECT_EQ(e.eintrag, 1);
  EXPECT_EQ(index_auf_platte(), "A:0 B:1 C:2");
  EXPECT_EQ(modelle_anzahl(), 3);
  EXPECT_EQ(modelldatei(1), gespeichert(modellbild("", 14, 999, 9), "B"));
  EXPECT_EQ(Modell_header[1].basistyp, 14);
  EXPECT_EQ(int32_t{Modell_header[1].res1}, 77) << "the reserves keep their values";
  EXPECT_FALSE(gibt_modelldatei(3));
}

TEST_F(Ablegen, ImportedNamesAreBlankPadded) {
  modellheader_laden();
  // A file whose name field holds a zero byte, and a name screen that gives
  // back the name without padding.
  std::vector<uint8_t> bild = modellbild("Imp");
  std::memcpy(&bild[2], "Imp\0xyzxyzxyzxy", 15);
  char angeboten[16];
  // What stands behind the zero byte is dropped and replaced by blanks. The target needs 16 bytes:
  // 15 for the name and one for the terminator.
  angebotener_name(bild, angeboten);
  EXPECT_EQ(std::string(angeboten, 16), std::string("Imp            ") + '\0');
  ASSERT_EQ(modell_ablegen(bild, "Imp", -1).ergebnis, speicher_ergebnis::ok);
  EXPECT_EQ(modelldatei(0).substr(2, 15), "Imp            ");
  EXPECT_EQ(std::string(Modell_header[0].name, 16), std::string("Imp            ") + '\0');
}

TEST_F(Ablegen, RefusesWhatCannotBeAModel) {
  modellheader_laden();
  auto bild = modellbild("x");
  EXPECT_EQ(modell_ablegen(bild, "               ", -1).ergebnis, speicher_ergebnis::name_leer);
  EXPECT_EQ(modell_ablegen(bild, "", -1).ergebnis, speicher_ergebnis::name_leer);
  // Sixteen bytes end one short of the name field, which reaches byte 16, so the image has no room
  // for a whole name.
  auto kurz = modellbild("x", 3, 16);
  EXPECT_EQ(modell_ablegen(kurz, "Kurz", -1).ergebnis, speicher_ergebnis::zu_kurz);
  auto lang = modellbild("x", 3, 10001);
  EXPECT_EQ(modell_ablegen(lang, "Lang", -1).ergebnis, speicher_ergebnis::zu_lang);
  // Exactly 10000 bytes are still accepted. The model gets file 0, so the refused calls before it
  // used up no entry or number.
  auto genau = modellbild("x", 3, 10000);
  EXPECT_EQ(modell_ablegen(genau, "Genau", -1).ergebnis, speicher_ergebnis::ok);
  EXPECT_EQ(index_liste(), "Genau:0");
  EXPECT_FALSE(gibt_modelldatei(1));
}

TEST_F(Ablegen, AFullStoreStoresNothingAndEntry127StaysFree) {
  modellheader_laden();
  for (int i = 0; i < 127; ++i) {
    auto bild = modellbild("m", 3, 20);
    std::string name = "M" + std::to_string(i);
    ASSERT_EQ(modell_ablegen(bild, name.c_str(), -1).ergebnis, speicher_ergebnis::ok) << i;
  }
  std::string index = index_datei();
  auto bild = modellbild("m", 3, 20);
  EXPECT_EQ(modell_ablegen(bild, "Neu", -1).ergebnis, speicher_ergebnis::voll);
  EXPECT_EQ(speicher_meldung(speicher_ergebnis::voll)[0], " alle 127 Modellspeicherpl\204tze belegt !! ");
  EXPECT_FALSE(gibt_modelldatei(127));
  EXPECT_EQ(index_datei(), index);
  EXPECT_TRUE(eintrag_frei(127));

  // Replacing still works; deleting the last and adding again too.
  EXPECT_EQ(modell_ablegen(bild, "M5", 5).ergebnis, speicher_ergebnis::ok);
  // No model follows the last one, so nothing moves up; entry 126 and file number 126 become free
  // together and the next new model gets both.
  EXPECT_EQ(modell_entfernen(126), speicher_ergebnis::ok);
  EXPECT_EQ(modell_ablegen(bild, "Neu", -1).ergebnis, speicher_ergebnis::ok);
  EXPECT_EQ(Modell_header[126].nummer, 126);
  EXPECT_TRUE(eintrag_frei(127));
}

TEST_F(Ablegen, AModelFileThatCannotBeWrittenStoresNothing) {
  modelle_anlegen({"A"});
  std::string index = index_datei();
  // B would get entry 1 and with it 1.cif, but a non-empty directory of that name cannot be
  // overwritten. The entry must not be kept without its file.
  dir_.verzeichnis("modelle/1.cif/besetzt");
  auto bild = modellbild("B");
  EXPECT_EQ(modell_ablegen(bild, "B", -1).ergebnis, speicher_ergebnis::datei_nicht_geschrieben);
  EXPECT_EQ(index_liste(), "A:0");
  EXPECT_EQ(index_datei(), index);
}

TEST_F(Ablegen, AnIndexThatCannotBeSavedUndoesTheStoredModel) {
  modelle_anlegen({"A", "B"});
  std::string alt_b = modelldatei(1);
  // The index file is blocked by a directory from now on.
  std::filesystem::remove(dir_.datei("modelle/modelle.hdr"));
  // The index was read before it was blocked, so the store is not locked. The failure shows up
  // only when the index is saved, and the model file has to be taken back.
  dir_.verzeichnis("modelle/modelle.hdr/besetzt");

  auto neu = modellbild("C");
  EXPECT_EQ(modell_ablegen(neu, "C", -1).ergebnis, speicher_ergebnis::index_nicht_gespeichert);
  EXPECT_FALSE(gibt_modelldatei(2)) << "the new file is removed again";
  EXPECT_EQ(index_liste(), "A:0 B:1");

  auto ersatz = modellbild("B", 9, 50);
  EXPECT_EQ(modell_ablegen(ersatz, "B", 1).ergebnis, speicher_ergebnis::index_nicht_gespeichert);
  EXPECT_EQ(modelldatei(1), alt_b) << "the replaced file is put back";
  EXPECT_EQ(Modell_header[1].basistyp, 3);
}

TEST_F(Ablegen, InADamagedIndexANewModelDoesNotTakeAnotherModelsFile) {
  modelle_anlegen({"A", "B"});
  // Entry 1 carries file number 2 (not dense): a model in entry 2 must not get
  // file 2.
  ASSERT_EQ(std::rename(dir_.datei("modelle/1.cif").c_str(), dir_.datei("modelle/2.cif").c_str()), 0);
  // Entry 1 now owns 2.cif and number 1 is unused. The new model goes into entry 2 but takes
  // number 1; using its position as the number would overwrite B's file.
  Modell_header[1].nummer = 2;
  std::string b = modelldatei(2);
  auto bild = modellbild("C");
  auto e = modell_ablegen(bild, "C", -1);
  ASSERT_EQ(e.ergebnis, speicher_ergebnis::ok);
  EXPECT_EQ(index_liste(), "A:0 B:2 C:1");
  EXPECT_EQ(modelldatei(2), b);
}

using Loeschen = Speicher;

TEST_F(Loeschen, DeletingBOfABCDRenumbersTheLaterFiles) {
  modelle_anlegen({"A", "B", "C", "D"});
  std::string a = modelldatei(0), c = modelldatei(2), d = modelldatei(3);
  EXPECT_EQ(modell_entfernen(1), speicher_ergebnis::ok);
  EXPECT_EQ(index_liste(), "A:0 C:1 D:2");
  EXPECT_EQ(index_auf_platte(), "A:0 C:1 D:2");
  EXPECT_TRUE(eintrag_frei(3));
  EXPECT_EQ(modelldatei(0), a);
  EXPECT_EQ(modelldatei(1), c);
  EXPECT_EQ(modelldatei(2), d);
  EXPECT_FALSE(gibt_modelldatei(3));
}

TEST_F(Loeschen, AfterSortingTheNumbersCloseUpInScanOrder) {
  modelle_anlegen({"D", "A", "C", "B"});  // D0 A1 C2 B3
  std::vector<std::string> inhalt = {modelldatei(0), modelldatei(1), modelldatei(2), modelldatei(3)};
  ASSERT_TRUE(modellheader_sortieren());
  ASSERT_EQ(index_liste(), "A:1 B:3 C:2 D:0");
  EXPECT_EQ(modell_entfernen(3), speicher_ergebnis::ok);  // D, file 0
  // A (1) is found first and takes 0, then B (3) takes the 1 that A left.
  EXPECT_EQ(index_liste(), "A:0 B:1 C:2");
  EXPECT_EQ(index_auf_platte(), "A:0 B:1 C:2");
  // inhalt is indexed by the old file number: A had 1, B had 3 and C keeps 2, so the numbers 0 to
  // 2 are in use again without a gap.
  EXPECT_EQ(modelldatei(0), inhalt[1]);
  EXPECT_EQ(modelldatei(1), inhalt[3]);
  EXPECT_EQ(modelldatei(2), inhalt[2]);
  EXPECT_FALSE(gibt_modelldatei(3));
}

TEST_F(Loeschen, DeletingTheOnlyModelLeavesAnEmptyStore) {
  modelle_anlegen({"Solo"});
  EXPECT_EQ(modell_entfernen(0), speicher_ergebnis::ok);
  for (int i = 0; i < 128; ++i) EXPECT_TRUE(eintrag_frei(i));
  EXPECT_EQ(index_auf_platte(), "");
  EXPECT_FALSE(gibt_modelldatei(0));
}

TEST_F(Loeschen, SelectionFlagsMoveWithTheEntries) {
  modelle_anlegen({"A", "B", "C", "D"});
  std::vector<int16_t> flags(200, 0);
  flags[1] = 1;
  flags[3] = 1;
  // The flags run parallel to the entries and have to shift with them: D's tick goes from 3 to 2,
  // C arrives unticked at 1, and 3 is cleared. Otherwise a caller that goes on through its choice
  // would hit the wrong model.
  EXPECT_EQ(modell_entfernen(1, flags), speicher_ergebnis::ok);
  EXPECT_EQ(flags[0], 0);
  EXPECT_EQ(flags[1], 0);  // C
  EXPECT_EQ(flags[2], 1);  // D
  EXPECT_EQ(flags[3], 0);
}

TEST_F(Loeschen, AFileThatCannotBeDeletedLeavesEverythingAsItWas) {
  modelle_anlegen({"A", "B", "C"});
  std::string index = index_datei();
  // Entry 1's file is a directory with something in it: unlink fails.
  std::filesystem::remove(dir_.datei("modelle/1.cif"));
  dir_.verzeichnis("modelle/1.cif/besetzt");
  EXPECT_EQ(modell_entfernen(1), speicher_ergebnis::loeschen_fehlgeschlagen);
  EXPECT_EQ(index_liste(), "A:0 B:1 C:2");
  EXPECT_EQ(index_datei(), index);
  EXPECT_TRUE(gibt_modelldatei(2));
}

TEST_F(Loeschen, AMissingModelFileIsNoObstacle) {
  modelle_anlegen({"A", "B", "C"});
  std::string c = modelldatei(2);
  std::filesystem::remove(dir_.datei("modelle/1.cif"));
  // A file that is already gone counts as deleted, so an entry whose file was lost can still be
  // removed, and C closes up to number 1.
  EXPECT_EQ(modell_entfernen(1), speicher_ergebnis::ok);
  EXPECT_EQ(index_liste(), "A:0 C:1");
  EXPECT_EQ(modelldatei(1), c);
}

TEST_F(Loeschen, AFailedRenameKeepsEveryEntryOnItsOwnFile) {
  modelle_anlegen({"A", "B", "C"});
  std::string b = modelldatei(1), c = modelldatei(2);
  // A stray file takes file name 0 in other letters: 1.cif cannot become 0.cif.
  dir_.schreiben("modelle/0.CIF", "stray");
  // File names are matched without regard to case, so once A's 0.cif is gone the stray 0.CIF
  // occupies the name and 1.cif cannot move there. A stays deleted, while B and C keep the numbers
  // 1 and 2 in entries 0 and 1: a gap in the numbers is accepted, an entry pointing to the wrong
  // file is not.
  EXPECT_EQ(modell_entfernen(0), speicher_ergebnis::umbenennen_fehlgeschlagen);
  EXPECT_FALSE(speicher_meldung(speicher_ergebnis::umbenennen_fehlgeschlagen)[0].empty());
  EXPECT_EQ(index_liste(), "B:1 C:2");
  EXPECT_EQ(index_auf_platte(), "B:1 C:2");
  EXPECT_EQ(modelldatei(1), b);
  EXPECT_EQ(modelldatei(2), c);
  EXPECT_EQ(dir_.lesen("modelle/0.CIF"), "stray");
  EXPECT_FALSE(dir_.gibt_es("modelle/0.cif"));
}

TEST_F(Loeschen, AnIndexThatCannotBeSavedUndoesTheDeletion) {
  modelle_anlegen({"A", "B", "C", "D"});
  std::vector<std::string> inhalt = {modelldatei(0), modelldatei(1), modelldatei(2), modelldatei(3)};
  std::filesystem::remove(dir_.datei("modelle/modelle.hdr"));
  dir_.verzeichnis("modelle/modelle.hdr/besetzt");
  std::vector<int16_t> flags(200, 0);
  flags[1] = 1;

  // The undo has to cover everything a deletion changes: B's file comes back with its content, C
  // and D return to numbers 2 and 3, and the caller's flags stand as before.
  EXPECT_EQ(modell_entfernen(1, flags), speicher_ergebnis::index_nicht_gespeichert);
  EXPECT_EQ(index_liste(), "A:0 B:1 C:2 D:3");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(modelldatei(i), inhalt[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(flags[1], 1);
}

using Dateien = Speicher;

TEST_F(Dateien, CopyingWithinTheStoreGivesTheCopyItsOwnFile) {
  modelle_anlegen({"Quelle"});
  std::string quelle = modelldatei(0);
  std::vector<uint8_t> puffer(MODELLPUFFER_GROESSE);
  int laenge = 0;
  ASSERT_EQ(eintrag_lesen(0, puffer, laenge), speicher_ergebnis::ok);
  EXPECT_EQ(laenge, 300);
  // Only the bytes that were read are handed on; the rest of the buffer is not part of the model.
  ASSERT_EQ(modell_ablegen(std::span(puffer).first(static_cast<size_t>(laenge)), "Kopie", -1).ergebnis,
            speicher_ergebnis::ok);
  EXPECT_EQ(index_auf_platte(), "Quelle:0 Kopie:1");
  EXPECT_EQ(modelldatei(0), quelle);
  std::string kopie = quelle;
  kopie.replace(2, 15, "Kopie          ");
  EXPECT_EQ(modelldatei(1), kopie);
}

TEST_F(Dateien, ReadingRefusesMissingShortAndOverlongFiles) {
  modellheader_laden();
  std::vector<uint8_t> puffer(MODELLPUFFER_GROESSE, 0xEE);
  // Starts at -1 so that the 0 expected after a failure must come from the call itself. An
  // overlong file gives 0 as well, not a partial length.
  int laenge = -1;
  EXPECT_EQ(modelldatei_lesen("fehlt.cif", puffer, laenge), speicher_ergebnis::nicht_lesbar);
  EXPECT_EQ(laenge, 0);
  dir_.schreiben("kurz.cif", std::string(16, 'k'));
  EXPECT_EQ(modelldatei_lesen("kurz.cif", puffer, laenge), speicher_ergebnis::zu_kurz);
  dir_.schreiben("lang.cif", std::string(10001, 'l'));
  EXPECT_EQ(modelldatei_lesen("lang.cif", puffer, laenge), speicher_ergebnis::zu_lang);
  EXPECT_EQ(laenge, 0);
  dir_.schreiben("genau.cif", std::string(10000, 'g'));
  EXPECT_EQ(modelldatei_lesen("genau.cif", puffer, laenge), speicher_ergebnis::ok);
  EXPECT_EQ(laenge, 10000);
  EXPECT_EQ(eintrag_lesen(0, puffer, laenge), speicher_ergebnis::nicht_lesbar) << "a free entry";
}

TEST_F(Dateien, ImportingAFileFromAnotherDirectory) {
  modelle_anlegen({"Alt"});
  dir_.verzeichnis("fremd");
  auto datei = modellbild("Fremd", 5, 321, 4);
  std::memcpy(&datei[2], "Fremd\0\0\0\0\0\0\0\0\0\0", 15);
  dir_.schreiben("fremd/FREMD.CIF", datei);

  std::vector<uint8_t> puffer(MODELLPUFFER_GROESSE);
  int laenge = 0;
  // The path asks for FREMD\fremd.cif while the disk holds fremd/FREMD.CIF, so both the directory
  // and the file have to be found without regard to case.
  ASSERT_EQ(modelldatei_lesen(dos::aktuelles_verzeichnis() + "\\FREMD\\fremd.cif", puffer, laenge),
            speicher_ergebnis::ok);
  auto bild = std::span(puffer).first(static_cast<size_t>(laenge));
  char name[16];
  angebotener_name(bild, name);
  ASSERT_EQ(modell_ablegen(bild, name, -1).ergebnis, speicher_ergebnis::ok);
  EXPECT_EQ(index_auf_platte(), "Alt:0 Fremd:1");
  EXPECT_EQ(Modell_header[1].basistyp, 5);
  EXPECT_EQ(modelldatei(1), gespeichert(datei, "Fremd"));
}

TEST_F(Dateien, ExportingCopiesTheModelFileByteForByte) {
  modelle_anlegen({"A", "B"});
  std::string ziel = dos::aktuelles_verzeichnis() + "\\export.cif";
  EXPECT_EQ(modell_exportieren_nach(1, ziel), speicher_ergebnis::ok);
  EXPECT_EQ(dir_.lesen("export.cif"), modelldatei(1));

  // Two ways in which the target cannot be written: a non-empty directory bears its name, or the
  // directory it should go into does not exist.
  dir_.verzeichnis("besetzt.cif/voll");
  EXPECT_EQ(modell_exportieren_nach(0, dos::aktuelles_verzeichnis() + "\\besetzt.cif"),
            speicher_ergebnis::ziel_nicht_geschrieben);
  EXPECT_EQ(modell_exportieren_nach(0, dos::aktuelles_verzeichnis() + "\\fehlt\\x.cif"),
            speicher_ergebnis::ziel_nicht_geschrieben);
  std::filesystem::remove(dir_.datei("modelle/0.cif"));
  // The missing source has to be noticed before the target is touched, otherwise the failed call
  // would destroy the earlier export.
  EXPECT_EQ(modell_exportieren_nach(0, ziel), speicher_ergebnis::nicht_lesbar);
  EXPECT_EQ(dir_.lesen("export.cif"), modelldatei(1)) << "an earlier export stays";
}

TEST(SpeicherMeldung, EveryFailureHasItsOwnFirstLine) {
  std::vector<std::string> gesehen;
  // The results are listed by hand, so a new failure is covered only once it is added here.
  for (auto e : {speicher_ergebnis::voll, speicher_ergebnis::name_leer, speicher_ergebnis::gesperrt,
                 speicher_ergebnis::zu_kurz, speicher_ergebnis::zu_lang, speicher_ergebnis::nicht_lesbar,
                 speicher_ergebnis::datei_nicht_geschrieben, speicher_ergebnis::loeschen_fehlgeschlagen,
                 speicher_ergebnis::umbenennen_fehlgeschlagen, speicher_ergebnis::ziel_nicht_geschrieben}) {
    auto m = speicher_meldung(e);
    EXPECT_FALSE(m[0].empty());
    EXPECT_LE(m[0].size(), 80u);
    EXPECT_LE(m[1].size(), 80u);
    EXPECT_EQ(std::count(gesehen.begin(), gesehen.end(), m[0]), 0) << m[0];
    gesehen.push_back(m[0]);
  }
  EXPECT_EQ(speicher_meldung(speicher_ergebnis::ok)[0], "");
}

// The model file tools, replaced by stubs that note their argv.
class Werkzeuge : public Speicher {
 protected:
  // The copy bears the tool's name and is therefore started in its place. It writes to stub.log
  // its name, the number of arguments and each argument in brackets.
  void stub(const std::string& name) {
    std::filesystem::copy_file(Z_STUB_CHILD, dir_.datei(name), std::filesystem::copy_options::overwrite_existing);
  }
  std::string pfad_von(int nummer) { return dos::aktuelles_verzeichnis() + "\\modelle\\" + std::to_string(nummer) + ".cif"; }
};

TEST_F(Werkzeuge, PrintStartsDruckenWithTargetAndModelPath) {
  modelle_anlegen({"A", "B", "C"});
  stub("drucken.ovl");
  // The file holds exit codes for successive starts: the first run returns 5, the second finds no
  // further line and returns 0.
  dir_.schreiben("drucken.ovl.codes", "5\n");
  // The first argument is the entry, the second the target: (2, 1) is logged as [1] with the path
  // of 2.cif.
  EXPECT_EQ(modell_drucken_starten(2, 1), 5);
  EXPECT_EQ(modell_drucken_starten(0, 2), 0);
  EXPECT_EQ(dir_.lesen("stub.log"), "drucken.ovl 3 [remote.ovl] [1] [" + pfad_von(2) + "]\n" +
                                        "drucken.ovl 3 [remote.ovl] [2] [" + pfad_von(0) + "]\n");
  EXPECT_EQ(index_liste(), "A:0 B:1 C:2");
}

TEST_F(Werkzeuge, PrintingWithoutDruckenReportsNothingAndChangesNothing) {
  modelle_anlegen({"A"});
  std::string index = index_datei();
  EXPECT_EQ(modell_drucken_starten(0, 1), dos::START_FEHLER);
  EXPECT_EQ(index_datei(), index);
}

TEST_F(Werkzeuge, ConvertStartsUmbauWithTheVersionAndSavesBaseType14) {
  modelle_anlegen({"A", "B"});
  stub("umbau.ovl");
  dir_.schreiben("umbau.ovl.codes", "3\n");
  int code = 0;
  // The tool's exit code 3 is only passed on through code; it neither changes the result nor keeps
  // the base type from becoming 14.
  EXPECT_EQ(modell_umbau_starten(1, 20, &code), speicher_ergebnis::ok);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(dir_.lesen("stub.log"), "umbau.ovl 3 [remote.ovl] [20] [" + pfad_von(1) + "]\n");
  modellheader_laden();
  EXPECT_EQ(Modell_header[1].basistyp, 14);
  EXPECT_EQ(Modell_header[0].basistyp, 3);
}

TEST_F(Werkzeuge, AConvertWhoseUmbauCannotStartStillGivesBaseType14) {
  modelle_anlegen({"A"});
  int code = 0;
  EXPECT_EQ(modell_umbau_starten(0, 10, &code), speicher_ergebnis::ok);
  EXPECT_EQ(code, dos::START_FEHLER);
  modellheader_laden();
  EXPECT_EQ(Modell_header[0].basistyp, 14);
}

TEST_F(Werkzeuge, AConvertWhoseIndexCannotBeSavedKeepsBaseType14ForTheNextSave) {
  modelle_anlegen({"A"});
  stub("umbau.ovl");
  std::filesystem::remove(dir_.datei("modelle/modelle.hdr"));
  dir_.verzeichnis("modelle/modelle.hdr/besetzt");
  // Unlike storing or deleting, this is not undone: the tool has already run on the model file, so
  // the entry keeps 14 in memory and the next save that succeeds can carry it to the disk.
  EXPECT_EQ(modell_umbau_starten(0, 20), speicher_ergebnis::index_nachholen);
  EXPECT_EQ(Modell_header[0].basistyp, 14);
  EXPECT_TRUE(dir_.gibt_es("stub.log"));
}

}  // namespace
