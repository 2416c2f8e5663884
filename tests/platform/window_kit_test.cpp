#include "platform/window_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/screen_test_support.h"

namespace {

using kit::Feldart;
using kit::Fenster;
using kit::Menue;
using screentest::FOTO;

class Kit : public ::testing::Test {
 protected:
  void SetUp() override {
    dos::uhr_setzen(&uhr);
    dos::textausgabe_setzen(&ausgabe);
    kit::anzeige_starten();
  }
  void TearDown() override {
    kit::anzeige_starten();
    dos::textausgabe_setzen(nullptr);
    dos::uhr_setzen(nullptr);
  }
  static dos::Zelle zelle(int z, int s) { return dos::textbildschirm().zelle(z, s); }
  static std::string zeile(int z, int von, int laenge) {
    return dos::cp437_zu_utf8(dos::textbildschirm().zeile_cp437(z).substr(static_cast<size_t>(von), static_cast<size_t>(laenge)));
  }
  static void einrichten(Fenster& f, int z, int s, int h, int b, kit::Rahmen r = kit::Rahmen::STANDARD) {
    f.farben(0x70, 0x70, 0x07);
    f.rahmen(r);
    f.position(z, s);
    f.hoehe(h);
    f.breite(b);
  }

  screentest::SkriptTastatur tasten;
  dos::TestUhr uhr;
  dos::KopfloseAusgabe ausgabe;
};

// --- layout strings -------------------------------------------------------

TEST_F(Kit, PositionsLineEndsAndRepeats) {
  Menue m;
  m.printf("@p[2,3]ab\ncd@[3,xy]");
  m.printf("@p[%d,%d]%-5s|%%", 5, 1, "q");
  m.printf("@[2,-\n]z");
  EXPECT_EQ(m.zeichen(2, 3), 'a');
  EXPECT_EQ(m.zeichen(2, 4), 'b');
  EXPECT_EQ(m.zeichen(3, 0), 'c');
  std::string r3;
  for (int s = 0; s < 8; ++s) r3 += static_cast<char>(m.zeichen(3, s));
  EXPECT_EQ(r3, "cdxyxyxy");
  std::string r5;
  for (int s = 1; s < 9; ++s) r5 += static_cast<char>(m.zeichen(5, s));
  EXPECT_EQ(r5, "q    |%-");
  EXPECT_EQ(m.zeichen(6, 0), '-');  // line ends inside a repeat count as line ends
  EXPECT_EQ(m.zeichen(7, 0), 'z');
  EXPECT_EQ(m.zeilen(), 8);
}

TEST_F(Kit, FieldsTakeTheirArgumentsWhereTheyStand) {
  int16_t haken = 1;
  Menue m;
  m.printf("@p[%d,0]@fd2[ # %15s ]", 4, &haken, Feldart::KONTROLLKASTEN, "mark it", nullptr, "NAME#@%d");
  ASSERT_EQ(m.feldanzahl(), 1);
  const kit::Feld& f = m.feld(0);
  EXPECT_EQ(f.zeile, 4);
  EXPECT_EQ(f.prompt, "mark it");
  EXPECT_FALSE(f.bereich);
  EXPECT_EQ(f.maske, " #        NAME#@%d ");
  EXPECT_EQ(f.positionen(), 1);  // the '#' of the name is text, not a value position
  EXPECT_EQ(kit::wert_text(f), "\xFB");
}

TEST_F(Kit, MaskKindsNamesAndRanges) {
  int16_t zahl = 5;
  char text[8] = "ab";
  Menue m;
  m.printf("@p[0,0]@f{c1}[ Yes]", nullptr, Feldart::MENUE);
  m.printf("@p[1,0]@fp[@[20,#]]", text, Feldart::TEXT);
  m.printf("@p[2,0]@f[ @[5,# ]]", text, Feldart::VERDECKT);
  m.printf("@p[3,0]@fd2[##] min", &zahl, Feldart::GANZZAHL, "  1...60 Minutes", "(1,60)");
  m.printf("@p[4,%d]@f[%s]", 2, nullptr, Feldart::MENUE, "<  A  >");
  EXPECT_EQ(m.feld(0).name, "c1");
  EXPECT_EQ(m.feld(0).maske, " Yes");
  EXPECT_TRUE(m.feld(1).geschuetzt);
  EXPECT_EQ(m.feld(1).positionen(), 20);
  EXPECT_EQ(m.feld(2).maske, " # # # # # ");
  EXPECT_EQ(m.feld(2).positionen(), 5);
  ASSERT_TRUE(m.feld(3).bereich);
  EXPECT_EQ(*m.feld(3).bereich, std::make_pair(1.0, 60.0));
  EXPECT_EQ(m.feld(4).spalte, 2);
  EXPECT_EQ(m.feld(4).maske, "<  A  >");
  EXPECT_EQ(m.zeichen(3, 0), ' ');  // a field's mask is not part of the text
  EXPECT_EQ(m.zeichen(3, 2), ' ');
  EXPECT_EQ(m.zeichen(3, 3), 'm');
}

TEST_F(Kit, SubstitutedTextStaysLiteral) {
  Menue m;
  m.printf("@p[0,0]%s|", "@p[5,5]#%d@[3,x]");
  m.text("@f[##]%s");
  std::string z;
  for (int s = 0; s < 25; ++s) z += static_cast<char>(m.zeichen(0, s));
  EXPECT_EQ(z, "@p[5,5]#%d@[3,x]|@f[##]%s");
  EXPECT_EQ(m.feldanzahl(), 0);
}

TEST_F(Kit, LayoutErrorsAreProgrammingErrors) {
  int16_t zahl = 0;
  float f = 0;
  Menue m;
  EXPECT_THROW(m.printf("%d %d", 1), std::invalid_argument);
  EXPECT_THROW(m.printf("@f[##]", &zahl), std::invalid_argument);
  EXPECT_THROW(m.printf("@f[##]", &f, Feldart::GANZZAHL), std::invalid_argument);
  EXPECT_THROW(m.printf("@f[##", &zahl, Feldart::GANZZAHL), std::invalid_argument);
  EXPECT_THROW(m.printf("@p[3]x"), std::invalid_argument);
}

// --- values ----------------------------------------------------------------

kit::Feld feld(Feldart art, kit::Feld::Variable v, int positionen) {
  kit::Feld f;
  f.art = art;
  f.variable = v;
  f.maske.assign(static_cast<size_t>(positionen), '#');
  f.position.assign(static_cast<size_t>(positionen), true);
  return f;
}

TEST_F(Kit, ValuesAsTheirPositionsShowThem) {
  int16_t i = 7500, n = -12;
  int32_t l = 123456;
  float a = 2.505f, b = 2.6f, c = 12.5f, d = -1.25f, e = 1234.5f, g = 12345.0f;
  double v = 2.0, w = 2.1;
  kit::Datumsatz d1{0, 0, 0, 15, 3, 1997}, d2{0, 0, 0, 1, 0, 2003}, d3{}, d4{0, 0, 0, 5, 7, 0}, t{1, 1, 1, 0, 0, 0};
  char text[] = "abc", hidden[] = "123";
  int16_t an = 1, aus = 0;
  struct Fall {
    kit::Feld f;
    const char* soll;
  } faelle[] = {
      {feld(Feldart::GANZZAHL, &i, 5), " 7500"},     {feld(Feldart::GANZZAHL, &n, 4), " -12"},
      {feld(Feldart::LANGZAHL, &l, 5), "*****"},     {feld(Feldart::DEZIMAL, &a, 4), "2.50"},
      {feld(Feldart::DEZIMAL, &b, 4), "2.60"},       {feld(Feldart::DEZIMAL, &c, 4), "12.5"},
      {feld(Feldart::DEZIMAL, &d, 5), "-1.25"},      {feld(Feldart::DEZIMAL, &e, 4), "1234"},
      {feld(Feldart::DEZIMAL, &g, 4), "****"},       {feld(Feldart::DOPPELT, &v, 4), " 2.0"},
      {feld(Feldart::DOPPELT, &w, 4), " 2.1"},       {feld(Feldart::DATUM, &d1, 6), "150497"},
      {feld(Feldart::DATUM, &d2, 6), "010103"},      {feld(Feldart::DATUM, &d3, 6), "000000"},
      {feld(Feldart::DATUM, &d4, 6), "050000"},      {feld(Feldart::ZEIT, &t, 6), "010101"},
      {feld(Feldart::TEXT, text, 5), "abc  "},       {feld(Feldart::TEXT, text, 2), "ab"},
      {feld(Feldart::VERDECKT, hidden, 5), "***  "}, {feld(Feldart::KONTROLLKASTEN, &an, 1), "\xFB"},
      {feld(Feldart::KONTROLLKASTEN, &aus, 1), " "},
  };
  for (const auto& f : faelle) EXPECT_EQ(kit::wert_text(f.f), f.soll);
}

TEST_F(Kit, TwoDigitYearsReadWithAPivotAndKeepTheirCentury) {
  struct Fall {
    int alt_jahr;
    const char* eingabe;
    bool ok;
    int jahr;
  } faelle[] = {
      {1997, "150400", true, 2000}, {1997, "150499", true, 1999}, {1997, "150479", true, 2079},
      {1997, "150480", true, 1980}, {1997, "150497", true, 1997}, {1975, "150475", true, 1975},
      {2001, "290200", true, 2000}, {1997, "310297", false, 1997}, {1997, "001297", false, 1997},
      {1997, "151397", false, 1997}, {0, "010126", true, 2026},
  };
  for (const auto& f : faelle) {
    kit::Datumsatz d{0, 0, 0, 1, 0, f.alt_jahr};
    kit::Feld x = feld(Feldart::DATUM, &d, 6);
    std::string grund;
    EXPECT_EQ(kit::wert_uebernehmen(x, f.eingabe, &grund), f.ok) << f.eingabe;
    EXPECT_EQ(d.jahr, f.jahr) << f.eingabe;
    if (!f.ok) {
      EXPECT_EQ(grund, " Invalid date ");
    }
  }
}

TEST_F(Kit, TypedValuesAreCheckedBeforeTheyAreTaken) {
  int16_t i = 5;
  kit::Feld f = feld(Feldart::GANZZAHL, &i, 5);
  f.bereich = std::make_pair(1.0, 60.0);
  std::string grund;
  EXPECT_FALSE(kit::wert_uebernehmen(f, "61   ", &grund));
  EXPECT_EQ(grund, " Value out of range (1,60) ");
  EXPECT_EQ(i, 5);
  EXPECT_TRUE(kit::wert_uebernehmen(f, "   60", &grund));
  EXPECT_EQ(i, 60);
  f.bereich.reset();
  EXPECT_FALSE(kit::wert_uebernehmen(f, "40000", &grund));  // does not fit 16 bits
  EXPECT_FALSE(kit::wert_uebernehmen(f, "1-2", &grund));
  EXPECT_TRUE(kit::wert_uebernehmen(f, "", &grund));
  EXPECT_EQ(i, 0);

  float v = 0;
  kit::Feld g = feld(Feldart::DEZIMAL, &v, 4);
  EXPECT_TRUE(kit::wert_uebernehmen(g, "2,5 ", &grund));
  EXPECT_FLOAT_EQ(v, 2.5f);

  kit::Datumsatz t{};
  kit::Feld h = feld(Feldart::ZEIT, &t, 6);
  EXPECT_FALSE(kit::wert_uebernehmen(h, "240000", &grund));
  EXPECT_TRUE(kit::wert_uebernehmen(h, "235959", &grund));
  EXPECT_EQ(t.stunde * 10000 + t.minute * 100 + t.sekunde, 235959);

  char text[10] = "xxxxxxxxx";
  kit::Feld k = feld(Feldart::TEXT, text, 8);
  EXPECT_TRUE(kit::wert_uebernehmen(k, "ab      ", &grund));
  EXPECT_STREQ(text, "ab");  // trailing blanks are not kept
}

// --- windows ---------------------------------------------------------------

TEST_F(Kit, FrameAndShadowAroundTheInside) {
  Menue m;
  m.printf("@p[0,0]Hallo");
  Fenster f(std::move(m));
  einrichten(f, 5, 10, 1, 5);
  f.schatten(1, 0x08);
  dos::textbildschirm().setzen(7, 16, 'S', 0x1F);
  f.malen();
  EXPECT_EQ(zeile(4, 9, 7), "\u2554\u2550\u2550\u2550\u2550\u2550\u2557");
  EXPECT_EQ(zeile(5, 9, 7), "\u2551Hallo\u2551");
  EXPECT_EQ(zeile(6, 9, 7), "\u255A\u2550\u2550\u2550\u2550\u2550\u255D");
  for (int z = 4; z <= 6; ++z)
    for (int s = 9; s <= 15; ++s) EXPECT_EQ(zelle(z, s).attribut, 0x70) << z << "," << s;
  // The shadow: one column to the right from the second row, one row below
  // from the second column; it darkens what lies beneath.
  EXPECT_EQ(zelle(4, 16).attribut, 0x07);
  for (int z = 5; z <= 7; ++z) EXPECT_EQ(zelle(z, 16).attribut, 0x08) << z;
  for (int s = 10; s <= 16; ++s) EXPECT_EQ(zelle(7, s).attribut, 0x08) << s;
  EXPECT_EQ(zelle(7, 9).attribut, 0x07);
  EXPECT_EQ(zelle(7, 17).attribut, 0x07);
}

TEST_F(Kit, SingleFrameWithTitle) {
  Fenster f{Menue{}};
  einrichten(f, 3, 2, 1, 12, kit::Rahmen::EINFACH);
  f.titel("Titel   ");
  f.malen();
  EXPECT_EQ(zeile(2, 1, 14), "\u250C\u2500\u2500 Titel \u2500\u2500\u2500\u2510");
  EXPECT_EQ(zeile(4, 1, 14), "\u2514" + std::string() + "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2518");
}

TEST_F(Kit, WindowsPastTheEdgeAreClipped) {
  Menue m;
  m.printf("@p[0,0]abcdefghij");
  Fenster a(std::move(m));
  einrichten(a, 0, 0, 1, 10);  // the frame lies in row -1 and column -1
  a.schatten(1, 0x08);
  a.malen();
  EXPECT_EQ(zeile(0, 0, 11), "abcdefghij\u2551");
  Menue n;
  n.printf("@p[0,0]0123456789");
  Fenster b(std::move(n));
  einrichten(b, 24, 75, 3, 10);
  b.schatten(1, 0x08);
  b.malen();
  EXPECT_EQ(zeile(24, 74, 6), "\u255101234");
  EXPECT_EQ(zeile(23, 74, 6), "\u2554\u2550\u2550\u2550\u2550\u2550");
}

TEST_F(Kit, RepaintKeepsTheOrderPaintRaises) {
  Menue m1, m2;
  m1.printf("@p[0,0]unten");
  m2.printf("@p[0,0]OBEN!");
  Fenster a(std::move(m1)), b(std::move(m2));
  einrichten(a, 5, 5, 1, 5);
  einrichten(b, 5, 7, 1, 5);
  a.malen();
  b.malen();
  EXPECT_EQ(zeile(5, 5, 8), "u\u2551OBEN!\u2551");
  a.neu_malen();
  EXPECT_EQ(zeile(5, 5, 8), "u\u2551OBEN!\u2551");
  a.malen();
  EXPECT_EQ(zeile(5, 5, 7), "unten\u2551!");
  a.schliessen();
  EXPECT_EQ(zeile(5, 5, 8), " \u2551OBEN!\u2551");
  EXPECT_FALSE(a.sichtbar());
}

// --- runs ------------------------------------------------------------------

Menue drei_punkte() {
  Menue m;
  m.printf("@p[0,0]@f[ eins ]", nullptr, Feldart::MENUE);
  m.printf("@p[1,0]@f[ zwei ]", nullptr, Feldart::MENUE);
  m.printf("@p[2,0]@f[ drei ]", nullptr, Feldart::MENUE);
  return m;
}

TEST_F(Kit, EnterGivesTheFieldNumberEscGivesZero) {
  struct Fall {
    std::initializer_list<uint16_t> tasten;
    int ergebnis;
  } faelle[] = {
      {{dos::TASTE_ENTER}, 1},
      {{dos::TASTE_RUNTER, dos::TASTE_RUNTER, dos::TASTE_ENTER}, 3},
      {{dos::TASTE_HOCH, dos::TASTE_ENTER}, 3},  // wraps around
      {{dos::TASTE_TAB, dos::TASTE_ENTER}, 2},
      {{dos::TASTE_END, dos::TASTE_SHIFT_TAB, dos::TASTE_ENTER}, 2},
      {{dos::TASTE_RUNTER, dos::TASTE_ESC}, 0},
      {{}, 0},  // no key left: Esc
  };
  for (const auto& f : faelle) {
    Fenster w(drei_punkte());
    einrichten(w, 2, 2, 3, 6);
    tasten.tippen(f.tasten);
    EXPECT_EQ(w.ausfuehren(), f.ergebnis);
  }
}

TEST_F(Kit, ProtectedFieldsAreShownButNeverCurrent) {
  Menue m = drei_punkte();
  Fenster w(std::move(m));
  einrichten(w, 2, 2, 3, 6);
  w.feld_schuetzen(1);
  w.feld_farben(1, 0x77, 0x77);
  w.feld_waehlen(1);
  tasten.tippen({FOTO, dos::TASTE_RUNTER, FOTO, dos::TASTE_ENTER});
  EXPECT_EQ(w.ausfuehren(), 1);
  ASSERT_EQ(tasten.fotos.size(), 2u);
  EXPECT_NE(tasten.fotos[0].find("legend:"), std::string::npos);
  // A preselected protected field gives way to the next one: the run starts
  // on "drei", and Down from there wraps to "eins" past the protected one.
  EXPECT_EQ(zelle(2, 2).attribut, 0x70);
  EXPECT_EQ(zelle(3, 2).attribut, 0x77);
}

TEST_F(Kit, CurrentFieldColourAndPromptLineWhileRunning) {
  int16_t a = 0, b = 0;
  Menue m;
  m.printf("@p[0,0]A @fd2[###]", &a, Feldart::GANZZAHL, "erster Wert", "(0,100)");
  m.printf("@p[1,0]B @fd2[###]", &b, Feldart::GANZZAHL, "zweiter", nullptr);
  Fenster w(std::move(m));
  w.farben(0x70, 0x17, 0x1F);
  w.rahmen(kit::Rahmen::STANDARD);
  w.position(5, 5);
  w.hoehe(2);
  w.breite(20);
  tasten.tippen({FOTO, dos::TASTE_RUNTER, FOTO, dos::TASTE_ESC});
  w.ausfuehren();
  ASSERT_EQ(tasten.fotos.size(), 2u);
  EXPECT_NE(tasten.fotos[0].find("\u255A\u2550\u2550\u2550 erster Wert \u2550"), std::string::npos);
  EXPECT_NE(tasten.fotos[1].find("\u2550\u2550\u2550\u2550\u2550 zweiter \u2550"), std::string::npos);
  // Not running: no highlight, no prompt.
  EXPECT_EQ(zelle(5, 7).attribut, 0x70);
  EXPECT_EQ(zelle(5, 5).attribut, 0x17);
  EXPECT_EQ(zeile(7, 4, 22), "\u255A" + [] {
    std::string s;
    for (int i = 0; i < 20; ++i) s += "\u2550";
    return s;
  }() + "\u255D");
}

TEST_F(Kit, OutOfRangeValueIsRefusedAndTheFieldStaysCurrent) {
  int16_t minuten = 12;
  Menue m;
  m.printf("@p[1,0]    @fd2[##] min", &minuten, Feldart::GANZZAHL, "  1...60 Minutes", "(1,60)");
  m.printf("@p[2,0]@f[ Ok ]", nullptr, Feldart::MENUE);
  Fenster w(std::move(m));
  einrichten(w, 3, 22, 3, 19);
  tasten.tippen({'9', '9', dos::TASTE_ENTER, FOTO, ' ', FOTO, dos::TASTE_RUNTER, FOTO, ' ', '0', dos::TASTE_ENTER});
  int r = w.ausfuehren();
  ASSERT_EQ(tasten.fotos.size(), 3u);
  EXPECT_NE(tasten.fotos[0].find(" Value out of range (1,60) "), std::string::npos);
  EXPECT_EQ(tasten.fotos[1].find(" Value out of range"), std::string::npos);  // the key took the notice away
  EXPECT_NE(tasten.fotos[2].find(" Value out of range (1,60) "), std::string::npos);  // Down refused as well
  EXPECT_EQ(minuten, 12);
  // The notice took a key each time; then " 0" typed afresh is refused too, and the script ends with Esc.
  EXPECT_EQ(r, 0);
  EXPECT_EQ(minuten, 12);

  tasten.tippen({'4', '5', dos::TASTE_ENTER});
  EXPECT_EQ(w.ausfuehren(), 1);
  EXPECT_EQ(minuten, 45);
  EXPECT_TRUE(w.bearbeitet(0));
  EXPECT_FALSE(w.bearbeitet(1));
}

TEST_F(Kit, EditingKeysInATextField) {
  char text[21] = "hallo";
  Menue m;
  m.printf("@p[0,0]@f[@[20,#]]", text, Feldart::TEXT_NATIONAL);
  Fenster w(std::move(m));
  einrichten(w, 3, 3, 1, 20);
  struct Fall {
    std::initializer_list<uint16_t> tasten;
    const char* soll;
  } faelle[] = {
      {{'q'}, "q"},                                                              // the first key replaces
      {{dos::TASTE_END, dos::TASTE_BACKSPACE, 'x'}, "hallx"},                    // then edits in place
      {{dos::TASTE_HOME, dos::TASTE_INS, 'Z'}, "Zhallo"},                        // Ins: insert
      {{dos::TASTE_HOME, 'Z'}, "Zallo"},                                         // overwrite
      {{dos::TASTE_RECHTS, dos::TASTE_DEL, dos::TASTE_DEL}, "hlo"},
      {{dos::TASTE_END, ' ', 0x81, 0x84}, "hallo \201\204"},                     // national letters
      {{dos::TASTE_END, dos::TASTE_F2, '!'}, "hallo!"},                          // other keys do not edit
  };
  for (const auto& f : faelle) {
    std::strcpy(text, "hallo");
    tasten.tippen(f.tasten);
    tasten.tippen({dos::TASTE_ENTER});
    EXPECT_EQ(w.ausfuehren(), 1);
    EXPECT_STREQ(text, f.soll);
  }
}

TEST_F(Kit, FieldKindsFilterWhatCanBeTyped) {
  int16_t zahl = 0;
  char text[6] = "";
  Menue m;
  m.printf("@p[0,0]@f[####]", &zahl, Feldart::GANZZAHL);
  m.printf("@p[1,0]@f[#####]", text, Feldart::TEXT);
  Fenster w(std::move(m));
  einrichten(w, 3, 3, 2, 10);
  tasten.tippen({'1', 'a', '2', dos::TASTE_RUNTER, 'a', 0x81, 'b', dos::TASTE_ENTER});
  EXPECT_EQ(w.ausfuehren(), 2);
  EXPECT_EQ(zahl, 12);
  EXPECT_STREQ(text, "ab");  // plain text takes no national letters
}

TEST_F(Kit, HiddenTextAndCheckBoxes) {
  char code[6] = "";
  int16_t haken = 0;
  Menue m;
  m.printf("@p[0,0]@f[ @[5,# ]]", code, Feldart::VERDECKT);
  m.printf("@p[1,0]@f[ # ]", &haken, Feldart::KONTROLLKASTEN);
  Fenster w(std::move(m));
  einrichten(w, 3, 3, 2, 12);
  tasten.tippen({'1', '2', '3', FOTO, dos::TASTE_RUNTER, ' ', FOTO, ' ', ' ', dos::TASTE_ENTER});
  EXPECT_EQ(w.ausfuehren(), 2);
  EXPECT_STREQ(code, "123");
  EXPECT_EQ(haken, 1);
  EXPECT_NE(tasten.fotos[0].find(" * * *     "), std::string::npos);
  EXPECT_EQ(tasten.fotos[0].find("1 2 3"), std::string::npos);
  EXPECT_NE(tasten.fotos[1].find(" \u221A "), std::string::npos);
}

TEST_F(Kit, EscKeepsAValidPendingValueAndDropsAnInvalidOne) {
  int16_t a = 5;
  Menue m;
  m.printf("@p[0,0]@fd2[##]", &a, Feldart::GANZZAHL, nullptr, "(1,60)");
  Fenster w(std::move(m));
  einrichten(w, 3, 3, 1, 4);
  tasten.tippen({'3', '3', dos::TASTE_ESC});
  EXPECT_EQ(w.ausfuehren(), 0);
  EXPECT_EQ(a, 33);
  tasten.tippen({'9', '9', dos::TASTE_ESC});
  EXPECT_EQ(w.ausfuehren(), 0);
  EXPECT_EQ(a, 33);
}

TEST_F(Kit, DatesAreTypedOverDigitByDigit) {
  kit::Datumsatz d{0, 0, 0, 15, 3, 1997};
  Menue m;
  m.printf("@p[1,0]       @f[##/##/##]", &d, Feldart::DATUM);
  Fenster w(std::move(m));
  einrichten(w, 13, 35, 2, 22);
  tasten.tippen({FOTO, '2', '0', dos::TASTE_ENTER});
  EXPECT_EQ(w.ausfuehren(), 1);
  EXPECT_NE(tasten.fotos[0].find("15/04/97"), std::string::npos);
  EXPECT_EQ(d, (kit::Datumsatz{0, 0, 0, 20, 3, 1997}));
  tasten.tippen({dos::TASTE_END, dos::TASTE_BACKSPACE, dos::TASTE_BACKSPACE, '0', '3', dos::TASTE_ENTER});
  EXPECT_EQ(w.ausfuehren(), 1);
  EXPECT_EQ(d.jahr, 2003);
}

TEST_F(Kit, SpecialKeyHandlerGetsTheKeysTheWindowDoesNotUse) {
  std::vector<uint16_t> gesehen;
  Fenster w(drei_punkte());
  einrichten(w, 2, 2, 3, 6);
  w.sondertaste([&](Fenster&, uint16_t t) {
    gesehen.push_back(t);
    return 0;
  });
  tasten.tippen({dos::TASTE_F10, dos::TASTE_RUNTER, 'x', dos::TASTE_F1, dos::TASTE_ENTER});
  EXPECT_EQ(w.ausfuehren(), 2);  // the window stays open after F10
  EXPECT_EQ(gesehen, (std::vector<uint16_t>{dos::TASTE_F10, 'x', dos::TASTE_F1}));
}

TEST_F(Kit, TallMenusScrollToTheCurrentField) {
  Menue m;
  for (int i = 0; i < 30; ++i) m.printf("@p[%d,1]@f[Eintrag %02d]", i, nullptr, Feldart::MENUE, i);
  Fenster w(std::move(m));
  einrichten(w, 4, 10, 10, 14, kit::Rahmen::ROLLBALKEN);
  tasten.tippen({FOTO});
  for (int i = 0; i < 15; ++i) tasten.tippen({dos::TASTE_RUNTER});
  tasten.tippen({FOTO, dos::TASTE_PGDN, dos::TASTE_PGDN, dos::TASTE_PGDN, FOTO, dos::TASTE_ENTER});
  EXPECT_EQ(w.ausfuehren(), 30);
  ASSERT_EQ(tasten.fotos.size(), 3u);
  // After 15 steps down the window shows entries 6 to 15.
  EXPECT_EQ(w.oben(), 20);
  EXPECT_NE(tasten.fotos[1].find("\u2551 Eintrag 06   \u25B2"), std::string::npos);
  EXPECT_NE(tasten.fotos[1].find("\u2551 Eintrag 15   \u25BC"), std::string::npos);
  // The scroll bar's thumb moves down with the list.
  auto daumen_zeile = [](const std::string& foto) {
    std::istringstream in(foto);
    std::string z;
    for (int i = 0; i < 25 && std::getline(in, z); ++i)
      if (z.find("\u2588") != std::string::npos) return i;
    return -1;
  };
  EXPECT_EQ(daumen_zeile(tasten.fotos[0]), 5);
  EXPECT_GT(daumen_zeile(tasten.fotos[1]), 5);
  EXPECT_EQ(daumen_zeile(tasten.fotos[2]), 12);
}

TEST_F(Kit, AWindowWithoutFieldsEndsOnEnterOrEsc) {
  Menue m;
  m.printf("@p[0,0]@fp[####]", static_cast<const char*>("text"), Feldart::TEXT);
  Fenster w(std::move(m));
  einrichten(w, 8, 8, 1, 4);
  tasten.tippen({dos::TASTE_RUNTER, dos::TASTE_ENTER});
  EXPECT_EQ(w.ausfuehren(), 0);
  EXPECT_EQ(w.ausfuehren(), 0);
}

TEST_F(Kit, PauseRunsOnTheClock) {
  uint32_t vorher = uhr.ms;
  kit::pause(150);
  EXPECT_EQ(uhr.ms - vorher, 1500u);
}

TEST_F(Kit, MonochromeComesFromTheBackEnd) {
  EXPECT_FALSE(kit::monochrom());
  ausgabe.mono = true;
  EXPECT_TRUE(kit::monochrom());
}

}  // namespace
