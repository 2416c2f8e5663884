/*
 * Shows the message, question, link error and notice boxes on a headless screen and checks their
 * place, colours, answers and what closing them leaves behind. A test puts its text into the
 * shared rows of mtext with zeilen, shows the box, and reads cells back or compares a stored
 * snapshot. Keys are queued before maske runs a box, since the run takes them from the script.
 * Where a box is closed, it is by its screen number, such as 99 for the message box.
 */
#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "screens_fixture.h"

namespace {

using kit::Feldart;
using screentest::FOTO;

// The background screen behind the boxes, as remote's screen 0 is.
void hintergrund() {
  kit::Menue m;
  m.printf("\n\n\n\n\n\n\n\n\n");
  kit::Fenster& f = bild_setzen(0, std::move(m));
  fenster_einrichten(f, {Farbe_hintergrund, Farbe_hintergrund, Farbe_auswahl, kit::Rahmen::KEINER, nullptr, 1, 0, 23,
                         80, true, false});
  f.malen();
}

TEST_F(Bildschirme, MessageBoxOfThreeRows) {
  hintergrund();
  zeilen("   RAMDISK laden    ", "      beendet       ", "  Block  12 von 40  ");
  meldung_zeigen(mtext, 3);
  EXPECT_EQ(Bild_99_aktiv, 1);
  vergleichen("meldung_typ3", screentest::schnappschuss());
  // Progress: the caller changes a row and repaints.
  std::snprintf(mtext[2], sizeof mtext[2], "  Block  13 von 40  ");
  maske(99, MASKE_NEU_MALEN);
  EXPECT_EQ(zeile(8, 30, 20), "  Block  13 von 40  ");
  tasten.tippen({dos::TASTE_RUNTER, dos::TASTE_ENTER});
  EXPECT_EQ(maske(99, MASKE_LAUF), 4);  // the empty item after the three rows
  maske(99, MASKE_SCHLIESSEN);
  EXPECT_EQ(Bild_99_aktiv, 0);
  // Closing must bring back the blanks and the colour of the background that lay under the box.
  EXPECT_EQ(zeile(7, 30, 20), std::string(20, ' '));
  EXPECT_EQ(zelle(7, 30).attribut, 0x17);
}

TEST_F(Bildschirme, MessageBoxRowsAfterAnEmptyOneAreNotShown) {
  // The empty second row ends the box although a third is filled. Height is 1, width the 6
  // characters of the first row, and the column (80 - 6) / 2 = 37; the frame lies one cell
  // outside.
  zeilen(" eins ", "", " drei ");
  meldung_zeigen(mtext, 1);
  kit::Fenster* f = bild_fenster(99);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->hoehe(), 1);
  EXPECT_EQ(f->breite(), 6);
  EXPECT_EQ(f->spalte(), 37);
  EXPECT_EQ(zeile(6, 37, 6), " eins ");
  EXPECT_EQ(zeile(7, 36, 8), "\u255A\u2550\u2550\u2550\u2550\u2550\u2550\u255D");
}

TEST_F(Bildschirme, MessageBoxRowsAreCutToTheFirstRowsLength) {
  zeilen(" kurz ", " eine viel laengere Zeile ");
  meldung_zeigen(mtext, 2);
  EXPECT_EQ(zeile(7, 36, 8), "\u2551 eine \u2551");
  EXPECT_EQ(zelle(6, 37).attribut, 0x2E);
}

TEST_F(Bildschirme, MonochromeErrorBoxesBlink) {
  ausgabe.mono = true;
  maske(0, MASKE_START);
  zeilen(" Communication Error!!     ");
  meldung_zeigen(mtext, 3);
  // 0xF0 is the inverse attribute 0x70 with the top bit set, which makes the text blink.
  EXPECT_EQ(zelle(6, 30).attribut, 0xF0);
}

TEST_F(Bildschirme, QuestionWithNoPreselected) {
  hintergrund();
  zeilen("     File already exists !!        ", " Do you wish to overwrite file ??  ");
  // A negative type preselects the second answer, so Enter alone gives 2.
  frage_zeigen(mtext, -2);
  tasten.tippen({FOTO, dos::TASTE_ENTER});
  EXPECT_EQ(maske(100, MASKE_LAUF), 2);
  ASSERT_EQ(tasten.fotos.size(), 1u);
  vergleichen("frage_nein", tasten.fotos[0]);
  maske(100, MASKE_SCHLIESSEN);
}

TEST_F(Bildschirme, QuestionAnswers) {
  // The result is 1 or 2 for the two answers and 0 for Esc. With -1 the second answer is
  // preselected, and Tab goes from there round to the first.
  struct Fall {
    int16_t typ;
    std::initializer_list<uint16_t> tasten;
    int16_t antwort;
  } faelle[] = {
      {1, {dos::TASTE_ENTER}, 1},  {1, {dos::TASTE_RECHTS, dos::TASTE_ENTER}, 2}, {-3, {dos::TASTE_LINKS, dos::TASTE_ENTER}, 1},
      {3, {dos::TASTE_ESC}, 0},    {-1, {dos::TASTE_TAB, dos::TASTE_ENTER}, 1},
  };
  zeilen(" Ist Sender in Ordnung ? ", "");
  for (const auto& f : faelle) {
    frage_zeigen(mtext, f.typ);
    tasten.tippen(f.tasten);
    EXPECT_EQ(maske(100, MASKE_LAUF), f.antwort);
    maske(100, MASKE_SCHLIESSEN);
  }
}

TEST_F(Bildschirme, LinkErrorBox) {
  hintergrund();
  zeilen(" Verbindung zur Z7700 ", "    ist gest\224rt !!!   ");
  fehler_zeigen(mtext);
  vergleichen("verbindungsfehler", screentest::schnappschuss());
  warten(100);
  maske(106, MASKE_SCHLIESSEN);
  EXPECT_EQ(zeile(9, 29, 22), std::string(22, ' '));
}

TEST_F(Bildschirme, NoticeShowsItsTextAsItStands) {
  // The text holds a percent sign and other marks that a formatted print could take as
  // instructions; they have to appear unchanged. Its 17 characters start at column (80 - 17) / 2 =
  // 31.
  hinweis_zeigen(" 100% @p[1,1] ## ");
  EXPECT_EQ(zeile(6, 31, 17), " 100% @p[1,1] ## ");
  EXPECT_EQ(zelle(6, 31).attribut, 0x70);
  EXPECT_EQ(zelle(8, 49).attribut, 0x08);  // its shadow
  maske(104, MASKE_SCHLIESSEN);
}

}  // namespace
