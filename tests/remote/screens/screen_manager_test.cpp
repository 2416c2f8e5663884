#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "screens_fixture.h"

namespace {

using kit::Feldart;
using screentest::FOTO;

TEST_F(Bildschirme, StartChoosesTheColourSetAndFillsTheDates) {
  EXPECT_EQ(Farbe_hintergrund, 0x17);
  EXPECT_EQ(Farbe_fehler, 0x4E);
  EXPECT_EQ(Farbe_erfolg, 0x2E);
  EXPECT_EQ(Farbe_eingabe, 0x1F);
  EXPECT_EQ(Date, (kit::Datumsatz{0, 0, 0, 5, 2, 1998}));  // the test clock's 5 March 1998
  EXPECT_EQ(Datum_heute, Date);
  EXPECT_DOUBLE_EQ(ver_double, 2.0);

  ausgabe.mono = true;
  maske(0, MASKE_START);
  struct {
    uint8_t farbe, mono;
  } faelle[] = {{Farbe_hintergrund, 0x0F}, {Farbe_normal, 0x70}, {Farbe_gesperrt, 0x77}, {Farbe_auswahl, 0x07},
                {Farbe_erfolg, 0x70},      {Farbe_schatten, 0x08}, {Farbe_fehler, 0xF0}, {Farbe_eingabe, 0x0F},
                {Farbe_gut, 0x1A},         {Farbe_liste, 0x78}};
  for (auto f : faelle) EXPECT_EQ(f.farbe, f.mono);
}

TEST_F(Bildschirme, EveryCallSetsTheVersionNumber) {
  Bildschirm_anschluss.version = [] { return 21; };
  maske(22, MASKE_BAUEN);
  EXPECT_NEAR(ver_double, 2.1, 1e-9);
}

TEST_F(Bildschirme, ActionsOnlyForTheScreensListedForThem) {
  int gebaut = 0;
  auto bauen = [&](int16_t n) {
    return [&gebaut, n] {
      ++gebaut;
      kit::Menue m;
      m.printf("@p[0,0]@f[ ok ]", nullptr, Feldart::MENUE);
      fenster_einrichten(bild_setzen(n, std::move(m)),
                         {Farbe_normal, Farbe_normal, Farbe_auswahl, kit::Rahmen::STANDARD, nullptr, 3, 3, 1, 4, true,
                          true});
    };
  };
  for (int16_t n : {22, 35, 13}) bild_anmelden(n, {bauen(n), {}, {}});
  EXPECT_EQ(maske(22, MASKE_BAUEN), 0);  // 22 is no screen
  EXPECT_EQ(gebaut, 0);
  maske(35, MASKE_BAUEN);  // 35 is built and shown, never run
  EXPECT_EQ(gebaut, 1);
  tasten.tippen({dos::TASTE_ENTER});
  EXPECT_EQ(maske(35, MASKE_LAUF), 0);
  EXPECT_EQ(tasten.tasten.size(), 1u);  // no key was taken
  maske(13, MASKE_BAUEN);
  EXPECT_EQ(maske(13, MASKE_LAUF), 1);
  EXPECT_EQ(maske(99, MASKE_LAUF), 0);  // not built
  EXPECT_EQ(maske(13, 6), 0);
  EXPECT_EQ(maske(-1, MASKE_LAUF), 0);
  EXPECT_EQ(maske(500, MASKE_SCHLIESSEN), 0);
  maske(13, MASKE_SCHLIESSEN);
  EXPECT_EQ(bild_fenster(13), nullptr);
  EXPECT_NE(bild_fenster(35), nullptr);
}

TEST_F(Bildschirme, TheWriteBackRunsAfterEveryRunAndMayKeepTheResult) {
  // A country list stores its choice and gives 0, as screen 20 does.
  int16_t land = -1;
  std::vector<int16_t> rueckschrieb;
  bild_anmelden(20, {[] {
                       kit::Menue m;
                       for (int i = 0; i < 25; ++i) m.printf("@p[%d,0]@f{c1}[ Land %02d ]", i, nullptr, Feldart::MENUE, i);
                       kit::Fenster& f = bild_setzen(20, std::move(m));
                       fenster_einrichten(f, {Farbe_normal, Farbe_normal, Farbe_eingabe, kit::Rahmen::ROLLBALKEN,
                                              nullptr, 3, 22, 10, 19, true, true});
                       f.malen();
                     },
                     [&](int16_t r) {
                       rueckschrieb.push_back(r);
                       land = r;
                       return int16_t{0};
                     },
                     {}});
  maske(20, MASKE_BAUEN);
  tasten.tippen({dos::TASTE_RUNTER, dos::TASTE_RUNTER, dos::TASTE_ENTER});
  EXPECT_EQ(maske(20, MASKE_LAUF), 0);
  EXPECT_EQ(land, 3);
  tasten.tippen({dos::TASTE_ESC});
  EXPECT_EQ(maske(20, MASKE_LAUF), 0);
  EXPECT_EQ(land, 0);
  EXPECT_EQ(rueckschrieb, (std::vector<int16_t>{3, 0}));
}

TEST_F(Bildschirme, RunDiscardsKeysTypedAhead) {
  zeilen(" Nachricht ");
  meldung_zeigen(mtext, 1);
  tasten.vorab = true;
  tasten.tippen({dos::TASTE_ENTER});
  EXPECT_EQ(maske(99, MASKE_LAUF), 0);  // the Enter was thrown away; then Esc
}

TEST_F(Bildschirme, RepaintRefreshesFirst) {
  int aufgefrischt = 0;
  bild_anmelden(7, {[] {
                      kit::Menue m;
                      m.printf("@p[0,0]Status");
                      fenster_einrichten(bild_setzen(7, std::move(m)), {Farbe_hintergrund, Farbe_hintergrund,
                                                                       Farbe_auswahl, kit::Rahmen::KEINER, nullptr, 1,
                                                                       0, 23, 80, true, false});
                    },
                    {},
                    [&] { ++aufgefrischt; }});
  maske(7, MASKE_NEU_MALEN);  // not built: nothing
  EXPECT_EQ(aufgefrischt, 0);
  maske(7, MASKE_BAUEN);
  maske(7, MASKE_NEU_MALEN);
  EXPECT_EQ(aufgefrischt, 1);
  EXPECT_EQ(zeile(1, 0, 6), "Status");
  EXPECT_EQ(zelle(1, 0).attribut, 0x17);
}

TEST_F(Bildschirme, F10SendsOnceAndTheScreenStaysOpen) {
  zeilen(" Weitere Sender Initialisieren ? ");
  frage_zeigen(mtext, 1);
  tasten.tippen({dos::TASTE_F10, dos::TASTE_RECHTS, dos::TASTE_ENTER});
  EXPECT_EQ(maske(100, MASKE_LAUF), 2);
  EXPECT_EQ(f10, 1);
}

TEST_F(Bildschirme, F10DoesNothingInAScreenWithoutTheHandler) {
  bild_anmelden(21, {[] {
                       kit::Menue m;
                       m.printf("@p[0,0] Weitere Sender Initialisieren ? ");
                       m.printf("@p[2,5]@f{c1}[ Yes]", nullptr, Feldart::MENUE);
                       m.printf("@p[2,25]@f{c1}[  No  ]", nullptr, Feldart::MENUE);
                       kit::Fenster& f = bild_setzen(21, std::move(m));
                       fenster_einrichten(f, {Farbe_normal, Farbe_normal, Farbe_eingabe, kit::Rahmen::STANDARD,
                                              nullptr, 3, 22, 3, 33, true, false});
                       f.malen();
                     },
                     {},
                     {}});
  maske(21, MASKE_BAUEN);
  tasten.tippen({dos::TASTE_F10, dos::TASTE_ENTER});
  EXPECT_EQ(maske(21, MASKE_LAUF), 1);
  EXPECT_EQ(f10, 0);
}

TEST_F(Bildschirme, FunctionKeyLookLeavesTheBufferEmpty) {
  dos::TestTastatur t;
  dos::tastatur_setzen(&t);
  struct Fall {
    std::initializer_list<uint16_t> tasten;
    int16_t ergebnis;
    int f10;
  } faelle[] = {
      {{}, 0, 0},
      {{dos::TASTE_F1, 'a'}, 1, 0},
      {{dos::TASTE_F4}, 4, 0},
      {{dos::TASTE_F5, dos::TASTE_F1}, 0x3F00, 0},
      {{dos::TASTE_F6}, 6, 0},
      {{dos::TASTE_F10, dos::TASTE_F10}, 10, 1},
      {{0x1E61}, 0x1E61, 0},
      {{dos::TASTE_ESC}, 0x011B, 0},
  };
  for (const auto& f : faelle) {
    t.tasten.assign(f.tasten);
    f10 = 0;
    EXPECT_EQ(funktionstaste_lesen(), f.ergebnis);
    EXPECT_TRUE(t.tasten.empty());
    EXPECT_EQ(f10, f.f10);
  }
  dos::tastatur_setzen(&tasten);
}

TEST_F(Bildschirme, AltOnlyWhileHeld) {
  struct {
    uint8_t shift;
    int16_t alt;
  } faelle[] = {{0, 0}, {dos::SHIFT_ALT, 1}, {dos::SHIFT_ALT | dos::SHIFT_LINKS | dos::SHIFT_CTRL, 1},
                {dos::SHIFT_CTRL | dos::SHIFT_RECHTS, 0}};
  for (auto f : faelle) {
    tasten.shift = f.shift;
    EXPECT_EQ(alt_gedrueckt(), f.alt);
  }
}

TEST_F(Bildschirme, WaitRunsOnTheClock) {
  uhr.ms = 1000;
  warten(30);
  EXPECT_EQ(uhr.ms, 1300u);
}

TEST_F(Bildschirme, KeyPollOfLongOperations) {
  dos::TestTastatur t;
  dos::tastatur_setzen(&t);
  struct Fall {
    int16_t art;
    std::initializer_list<uint16_t> tasten;
    int16_t ergebnis;
  } faelle[] = {
      {1, {}, 0},
      {1, {dos::TASTE_F6, 'x'}, 1},
      {1, {dos::TASTE_ENTER, dos::TASTE_ESC}, 0},
      {1, {dos::TASTE_ESC}, 1},
      {1, {dos::TASTE_F1}, 1},
      {1, {dos::TASTE_F2}, 0},
      {0, {'x'}, 1},
      {2, {0x2D78, dos::TASTE_F1}, 0x2D78},
      {5, {'x'}, 0},
  };
  for (const auto& f : faelle) {
    t.tasten.assign(f.tasten);
    EXPECT_EQ(taste_pruefen(f.art), f.ergebnis);
    EXPECT_TRUE(t.tasten.empty());
  }
  dos::tastatur_setzen(&tasten);
}

TEST(Zeichenketten, KeepTheRightPartOrCutTheEnd) {
  struct {
    const char* text;
    int16_t n;
    const char* rechts;
    const char* geschnitten;
  } faelle[] = {
      {"EUROPA12", 1, "2", "E"},   {"EUROPA12", 8, "EUROPA12", "EUROPA12"}, {"EUROPA12", 20, "EUROPA12", "EUROPA12"},
      {"EUROPA12", 0, "", ""},     {"", 3, "", ""},                         {"abc", -1, "", "abc"},
  };
  for (auto f : faelle) {
    char a[160], b[160];
    std::strcpy(a, f.text);
    std::strcpy(b, f.text);
    string_rechts(a, f.n);
    string_abschneiden(b, f.n);
    EXPECT_STREQ(a, f.rechts) << f.text << " " << f.n;
    EXPECT_STREQ(b, f.geschnitten) << f.text << " " << f.n;
  }
}

}  // namespace
