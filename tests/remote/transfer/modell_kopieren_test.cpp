// Copying models between the store and the fake transmitter over a
// pseudo-terminal through the Model menu's screens: byte for byte into the
// store's files and index, and into the transmitter's directory; the
// failures leave the store as it was.
#include "tests/remote/store/menue_fixture.h"

namespace {

using namespace menuetest;

TEST_F(MenueMitSender, ModelsCopiedFromTheTransmitterLandInTheStoreByteForByte) {
  // Rows 0 and 2 chosen; the first keeps its name, the second is renamed.
  tasten.tippen({LEER, RUNTER, RUNTER, LEER, FOTO, ENTER, FOTO, ENTER});
  // The typed text replaces the offered name instead of being added to it, as the index entry
  // below shows.
  tasten.text("Kopie");
  tasten.tippen({ENTER});
  EXPECT_EQ(modell_vom_sender_kopieren(), 0);
  // No key is left over, so the screens asked for exactly this many inputs.
  EXPECT_TRUE(tasten.tasten.empty());

  // File numbers are given by the store and do not follow the transmitter's memory: its memory 2
  // becomes file 1.
  EXPECT_EQ(index_auf_platte(), "Erstes:0 Kopie:1");
  EXPECT_EQ(modelldatei(0), text(sender[0]));
  // A rename also changes the name inside the image, not just the index entry; the other bytes
  // stay.
  EXPECT_EQ(modelldatei(1), text(unter(sender[2], "Kopie")));
  EXPECT_EQ(Modell_header[1].basistyp, 5);
  // The last confirmation may still be on the line when the copy returns, so the count is read
  // only once the fake is quiet.
  fake.ruhig_abwarten();
  EXPECT_EQ(fake.modell_bestaetigungen(), 2);

  // The pick list shows the numbered names with their check boxes; the
  // name screen offers the transmitter's name.
  ASSERT_EQ(tasten.fotos.size(), 2u);
  EXPECT_TRUE(foto_zeigt(0, " Copy one model")) << tasten.fotos[0];
  EXPECT_TRUE(foto_zeigt(0, "\u221a Erstes")) << tasten.fotos[0];
  EXPECT_TRUE(foto_zeigt(0, "  Zweites")) << tasten.fotos[0];
  EXPECT_TRUE(foto_zeigt(1, "Name  : Erstes")) << tasten.fotos[1];
}

TEST_F(MenueMitSender, ANameTheStoreHoldsIsReplacedOnYesAndAskedAgainOnNo) {
  speichern({"Vorher", "Erstes"});
  std::string vorher = modelldatei(0);
  // Memory 0 under its own name: replace? Yes.
  tasten.tippen({LEER, ENTER, ENTER, ENTER});
  // The last Enter takes Yes without moving the cursor, so Yes is the preselected answer.
  EXPECT_EQ(modell_vom_sender_kopieren(), 0);
  // Replacing keeps the entry's file number 1; no file 2 appears.
  EXPECT_EQ(index_auf_platte(), "Vorher:0 Erstes:1");
  EXPECT_EQ(modelldatei(1), text(sender[0]));
  EXPECT_EQ(modelldatei(0), vorher);
  EXPECT_FALSE(gibt_modelldatei(2));

  // Again, answered No: the name screen comes back, Esc stores nothing.
  std::string jetzt = index_datei();
  // The down key moves from Yes to No. Leaving the name screen with Esc counts as no failure,
  // hence the 0.
  tasten.tippen({LEER, ENTER, ENTER, RUNTER, ENTER, FOTO, ESC});
  EXPECT_EQ(modell_vom_sender_kopieren(), 0);
  EXPECT_TRUE(tasten.tasten.empty());
  EXPECT_TRUE(foto_zeigt(0, "Name  : Erstes"));
  EXPECT_EQ(index_datei(), jetzt);
}

TEST_F(MenueMitSender, AWrongSumSilenceOrAFullStoreLeaveTheStoreAsItWas) {
  speichern({"Alt"});
  std::string index = index_datei();

  fake.falsche_summe(true);
  tasten.tippen({LEER, ENTER});
  EXPECT_EQ(modell_vom_sender_kopieren(), -1);
  EXPECT_EQ(anzeige.anzahl("meldung 3: Falsche Checksumme"), 1);
  EXPECT_EQ(index_datei(), index);
  EXPECT_FALSE(gibt_modelldatei(1));
  fake.falsche_summe(false);

  // Five replies come before the data, the last two being the length, so the fake falls silent
  // after 100 bytes of the image.
  fake.stumm_nach(5 + 100);
  tasten.tippen({RUNTER, LEER, ENTER, FOTO});
  EXPECT_EQ(modell_vom_sender_kopieren(), -1);
  EXPECT_TRUE(foto_zeigt(0, "Keine Antwort von der Z7700")) << tasten.fotos.back();
  EXPECT_EQ(index_datei(), index);
  EXPECT_FALSE(gibt_modelldatei(1));
}

// The model is received and confirmed before the store is found full, so the transmitter sees a
// complete copy and the result is 0. The 127 models hold the numbers 0 to 126, which makes 127 the
// file that must not appear.
TEST_F(MenueMitSender, WithAFullStoreTheModelIsReceivedNamedAndNotStored) {
  for (int i = 0; i < 127; ++i) {
    auto b = modellbild("m", 3, 20);
    std::string n = "M" + std::to_string(i);
    ASSERT_EQ(modell_ablegen(b, n.c_str(), -1).ergebnis, speicher_ergebnis::ok);
  }
  std::string index = index_datei();
  tasten.tippen({LEER, ENTER, ENTER, FOTO});
  EXPECT_EQ(modell_vom_sender_kopieren(), 0);
  fake.ruhig_abwarten();
  EXPECT_EQ(fake.modell_bestaetigungen(), 1);
  EXPECT_TRUE(foto_zeigt(0, "alle 127 Modellspeicherpl\u00e4tze belegt !!")) << tasten.fotos[0];
  EXPECT_EQ(index_datei(), index);
  EXPECT_FALSE(gibt_modelldatei(127));
}

TEST_F(MenueMitSender, AnEmptyTransmitterOrNoLinkCopiesNothing) {
  fake.modelle_setzen({});
  // The link works on its own copy of the directory, so it has to be read again before the menu
  // can see the empty transmitter.
  ASSERT_EQ(ramdisk_lesen(), 504);
  uint32_t vorher = uhr.ms;
  EXPECT_EQ(modell_vom_sender_kopieren(), 0);
  // The time is taken from the test's own clock, so the exact value can be demanded.
  EXPECT_EQ(uhr.ms - vorher, 3000u) << "the message stays three seconds";
  offline = 1;
  // A missing link gives -1, whereas an empty transmitter is a normal end with 0.
  EXPECT_EQ(modell_vom_sender_kopieren(), -1);
  EXPECT_EQ(modell_zum_sender_kopieren(), -1);
}

TEST_F(MenueMitSender, ModelsCopiedToTheTransmitterArriveByteForByte) {
  speichern({"Hin", "Her"});
  std::string hin = modelldatei(0), her = modelldatei(1);
  tasten.tippen({LEER, RUNTER, LEER, FOTO, ENTER});
  EXPECT_EQ(modell_zum_sender_kopieren(), 0);
  // The transmitter already holds three models, so the copies are appended as memories 3 and 4 in
  // the order of the list.
  ASSERT_EQ(fake.modell_anzahl(), 5);
  EXPECT_EQ(text(fake.modell(3)), hin);
  EXPECT_EQ(text(fake.modell(4)), her);
  EXPECT_EQ(Ramdisk.anzahl_speicher, 5);
  EXPECT_TRUE(foto_zeigt(0, " Copy to TX                  Basetyp")) << tasten.fotos[0];
  EXPECT_TRUE(foto_zeigt(0, "Segler 2xQuer")) << tasten.fotos[0];
  // The opening box, one for every full 100 bytes and the final one. The 2 in the middle changes
  // with the length of the stored image.
  EXPECT_EQ(anzeige.anzahl("meldung 2: Transmitting   Hin "), 1 + 2 + 1);
}

TEST_F(MenueMitSender, SendingFailuresEachHaveTheirOwnMessage) {
  speichern({"A"});
  struct Fall {
    const char* titel;
    // Brings about one failure just before the copy; whatever it changes has to be undone at the
    // end of the pass.
    std::function<void(MenueMitSender&)> vorher;
    const char* text;
  };
  std::vector<Fall> faelle = {
      {"decline", [](MenueMitSender& t) { t.fake.modell_ablehnen(12); }, "Die Z7700 hat das Modell abgelehnt"},
      {"silence", [](MenueMitSender& t) { t.fake.stumm_nach(3); }, "Keine Antwort von der Z7700"},
      {"version", [](MenueMitSender&) { Version = 10; }, "falsche Software Versionsnummer"},
      {"memory", [](MenueMitSender&) { Ramdisk.ende = be16u(0xF000); }, "nicht gen\u00fcgend Modellspeicher"},
  };
  for (auto& f : faelle) {
    SCOPED_TRACE(f.titel);
    tasten.fotos.clear();
    f.vorher(*this);
    tasten.tippen({LEER, ENTER, FOTO});
    // A model that could not be sent is reported on the screen only, and the menu function still
    // returns 0.
    EXPECT_EQ(modell_zum_sender_kopieren(), 0);
    ASSERT_EQ(tasten.fotos.size(), 1u);
    EXPECT_TRUE(foto_zeigt(0, f.text)) << tasten.fotos[0];
    fake.modell_ablehnen(-1);
    fake.stumm(false);
    Version = 20;
    // The fake has to be done with a broken-off transfer before the next command reaches it.
    fake.ruhig_abwarten();
    // Reading the directory also overwrites the end address that the memory case has altered.
    ASSERT_EQ(ramdisk_lesen(), 504);
    EXPECT_EQ(fake.modell_anzahl(), 3);
  }
}

}  // namespace
