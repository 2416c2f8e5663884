// The Model menu's operations on the store, driven through their screens
// with scripted keys.
#include "tests/remote/store/menue_fixture.h"

#include <filesystem>

namespace {

using namespace menuetest;

TEST_F(Menue, CopyingWithinTheStoreUnderANewName) {
  speichern({"Quelle"});
  // The space key ticks the first entry, Enter accepts it, and the photo catches the name screen
  // while it still offers the source's name; only then is the new name typed.
  tasten.tippen({LEER, ENTER, FOTO});
  tasten.text("Ziel");
  tasten.tippen({ENTER});
  modell_kopieren();
  EXPECT_TRUE(foto_zeigt(0, "Name  : Quelle")) << tasten.fotos[0];
  EXPECT_EQ(index_auf_platte(), "Quelle:0 Ziel:1");
  // The name field is bytes 2 to 16, so 15 characters are swapped: "Ziel" plus 11 blanks. Every
  // other byte of the copy has to equal the source.
  std::string erwartet = modelldatei(0);
  erwartet.replace(2, 15, "Ziel           ");
  EXPECT_EQ(modelldatei(1), erwartet);
}

TEST_F(Menue, CopyingUnderTheSourcesOwnNameAsksAndNoReturnsToTheName) {
  speichern({"Quelle"});
  std::string index = index_datei();
  // Own name: the question, No (Down, Enter), the name screen again, Esc.
  tasten.tippen({LEER, ENTER, ENTER, FOTO, RUNTER, ENTER, ESC});
  modell_kopieren();
  EXPECT_TRUE(foto_zeigt(0, "Model name already exists!!")) << tasten.fotos[0];
  EXPECT_TRUE(foto_zeigt(0, "Do you want to transfer model?  ")) << tasten.fotos[0];
  // A key left over would mean that a screen was skipped, so the empty queue shows that No led
  // back to the name screen, where the final Esc was used up.
  EXPECT_TRUE(tasten.tasten.empty());
  EXPECT_EQ(index_datei(), index);
}

TEST_F(Menue, DeletingBOfABCDThroughTheScreens) {
  speichern({"A", "B", "C", "D"});
  std::string c = modelldatei(2), d = modelldatei(3);
  tasten.tippen({RUNTER, LEER, ENTER, ENTER, FOTO, ENTER});
  modell_loeschen();
  EXPECT_TRUE(foto_zeigt(0, " Delete     B                Are you sure??")) << tasten.fotos[0];
  // C and D move up one entry and their files are renumbered with them, 2 to 1 and 3 to 2, which
  // the content checks below confirm.
  EXPECT_EQ(index_auf_platte(), "A:0 C:1 D:2");
  EXPECT_EQ(modelldatei(1), c);
  EXPECT_EQ(modelldatei(2), d);
  EXPECT_FALSE(gibt_modelldatei(3));
}

TEST_F(Menue, ADeclinedDeletionIsAskedAgainAfterTheNextOne) {
  speichern({"A", "B", "C"});
  // A and B chosen; A declined, B confirmed, then A asked again and declined.
  tasten.tippen({LEER, RUNTER, LEER, ENTER, ENTER});
  tasten.tippen({FOTO, RUNTER, ENTER});  // A: No
  tasten.tippen({FOTO, ENTER});          // B: Yes
  tasten.tippen({FOTO, RUNTER, ENTER});  // A again: No
  modell_loeschen();
  EXPECT_TRUE(tasten.tasten.empty());
  // Two models are ticked but three questions come: after B is deleted the asking starts over, and
  // A is still ticked because No does not clear the choice.
  ASSERT_EQ(tasten.fotos.size(), 3u);
  EXPECT_TRUE(foto_zeigt(0, "Delete     A "));
  EXPECT_TRUE(foto_zeigt(1, "Delete     B "));
  EXPECT_TRUE(foto_zeigt(2, "Delete     A "));
  EXPECT_EQ(index_auf_platte(), "A:0 C:1");
}

TEST_F(Menue, NoDeletionWithoutAChoiceOrWithoutYes) {
  speichern({"A", "B"});
  std::string index = index_datei();
  tasten.tippen({ENTER});  // nothing ticked
  modell_loeschen();
  tasten.tippen({LEER, ENTER, RUNTER, ENTER});  // the first question answered No
  modell_loeschen();
  tasten.tippen({ESC});
  modell_loeschen();
  EXPECT_TRUE(tasten.tasten.empty());
  EXPECT_EQ(index_datei(), index);
  EXPECT_TRUE(gibt_modelldatei(0));
}

TEST_F(Menue, TheListShowsNamesAndBaseTypesAndAPlaceholderForAForeignType) {
  speichern({"Eins", "Zwei"});
  // Type 200 lies outside the type table. It is set in memory only, so the list has to take the
  // type from Modell_header and not from the model file.
  Modell_header[1].basistyp = 200;
  tasten.tippen({FOTO, ESC});
  modellliste_zeigen();
  ASSERT_EQ(tasten.fotos.size(), 1u);
  // The title is cut to the window's width.
  EXPECT_TRUE(foto_zeigt(0, " List models                 Basetyp"));
  EXPECT_TRUE(foto_zeigt(0, "Eins             Segler 2xQuer")) << tasten.fotos[0];
  EXPECT_TRUE(foto_zeigt(0, "Zwei             ???")) << tasten.fotos[0];
  EXPECT_EQ(bild_fenster(bild::MODELLLISTE), nullptr) << "closed when left";
}

TEST_F(Menue, ImportingAFileChosenInTheChooser) {
  speichern({"Alt"});
  Bytes datei = modellbild("Fremd", 9, 500, 7);
  // The name is filled up with zero bytes instead of blanks; the store has to turn them into
  // blanks in the model file.
  std::memcpy(&datei[2], "Fremd\0\0\0\0\0\0\0\0\0\0", 15);
  dir_.schreiben("fremd.cif", datei);
  std::string cwd = dos::aktuelles_verzeichnis();
  // The chooser: the one file is the last entry. Then the offered name.
  tasten.tippen({ENDE, ENTER, FOTO, ENTER});
  modell_importieren();
  EXPECT_TRUE(foto_zeigt(0, "Name  : Fremd ")) << tasten.fotos[0];
  EXPECT_EQ(dos::aktuelles_verzeichnis(), cwd);
  EXPECT_EQ(index_auf_platte(), "Alt:0 Fremd:1");
  std::string erwartet = text(datei);
  erwartet.replace(2, 15, "Fremd          ");
  EXPECT_EQ(modelldatei(1), erwartet);
}

TEST_F(Menue, ImportingAFileThatIsTooLongIsRefused) {
  // One byte over the limit of 10000. The photo taken after the choice has to show the message,
  // and no entry may appear in the index.
  dir_.schreiben("gross.cif", std::string(10001, 'x'));
  std::string index = index_datei();
  tasten.tippen({ENDE, ENTER, FOTO});
  modell_importieren();
  EXPECT_TRUE(foto_zeigt(0, "l\u00e4nger als 10000 Bytes")) << tasten.fotos[0];
  EXPECT_EQ(index_datei(), index);
}

TEST_F(Menue, ExportingAStoredModelToAFileOfTheUsersChoice) {
  speichern({"A", "B"});
  tasten.tippen({RUNTER, LEER, ENTER, FOTO});
  // Only the bare name is typed, yet the result is export.cif: the extension is supplied by the
  // program.
  tasten.text("export");
  tasten.tippen({RUNTER, RUNTER, RUNTER, ENTER});
  modell_exportieren();
  EXPECT_TRUE(foto_zeigt(0, " Model name     B               is to be saved as")) << tasten.fotos[0];
  EXPECT_EQ(dir_.lesen("export.cif"), modelldatei(1));
}

TEST_F(Menue, PrintStartsDruckenForTheConfirmedModels) {
  speichern({"A", "B"});
  // The stub takes the tool's file name and notes each start with its arguments, so a log with the
  // single line for 1.cif shows that A was never printed. The [2] in that line is the value of
  // File.
  std::filesystem::copy_file(Z_STUB_CHILD, dir_.datei("drucken.ovl"));
  File = 2;
  tasten.tippen({LEER, RUNTER, LEER, FOTO, ENTER, FOTO, RUNTER, ENTER, ENTER});
  modell_drucken();
  EXPECT_TRUE(foto_zeigt(0, " Print model    auf  Print ")) << tasten.fotos[0];
  EXPECT_TRUE(foto_zeigt(1, " \"Print\" A               to \"PRINT.TXT\" correct??")) << tasten.fotos[1];
  // A declined, B confirmed.
  EXPECT_EQ(dir_.lesen("stub.log"),
            "drucken.ovl 3 [remote.ovl] [2] [" + dos::aktuelles_verzeichnis() + "\\modelle\\1.cif]\n");
}

TEST_F(Menue, ConvertStartsUmbauAndTheEntryKeepsBaseType14) {
  speichern({"A", "B"});
  std::filesystem::copy_file(Z_STUB_CHILD, dir_.datei("umbau.ovl"));
  Version = 21;
  tasten.tippen({RUNTER, LEER, ENTER});
  modell_universal_wandeln();
  EXPECT_EQ(dir_.lesen("stub.log"),
            "umbau.ovl 3 [remote.ovl] [21] [" + dos::aktuelles_verzeichnis() + "\\modelle\\1.cif]\n");
  // Loading again replaces the table in memory, so the 14 must have reached the disk. The 3 in
  // entry 0 shows that only the chosen model was changed.
  modellheader_laden();
  EXPECT_EQ(Modell_header[1].basistyp, 14);
  EXPECT_EQ(Modell_header[0].basistyp, 3);
}

}  // namespace
