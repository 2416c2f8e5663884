/*
 * Pins the contents of the shared text tables: field sizes, NUL filling, character codes, printf
 * conversions and the exact wording of chosen rows. sicht turns a table of any width into one
 * plain view, so a single loop can walk the tables that alle_tabellen lists. Where program copies
 * of a table exist, abweichende_zeilen reduces two views to the set of row numbers that differ,
 * and the tests compare that set with a fixed one. The tables are only read, so the tests share no
 * changing state and can run in any order.
 */
#include "shared/texts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "shared/tables.h"

namespace {

// Makes EXPECT_EQ compare characters. Two const char* would be compared by address, and a table
// row never has the address of a literal. The copy ends at the first NUL, so bytes behind it are
// not seen here.
std::string s(const char* text) { return std::string(text); }

// A view of one text table, whatever its width.
struct Tabelle {
  const char* name;
  const char* daten;
  size_t breite;
  size_t zeilen;
  // Rows lie back to back, so row i starts i * breite bytes in; in a table 11 wide, row 2 starts
  // at byte 22. There is no range check: i must stay below zeilen.
  const char* zeile(size_t i) const { return daten + i * breite; }
};

// Width and row count are deduced from the array type, so a resized table needs no change here.
// The view points into t and copies nothing; t must outlive it.
template <size_t W, size_t N>
Tabelle sicht(const char* name, const std::array<char[W], N>& t) {
  return {name, t[0], W, N};
}

// A table added here is covered by the termination, character and format tests at once. The
// converter copy needs no entry because it is the same object as umbau's table, which a later test
// checks.
std::vector<Tabelle> alle_tabellen() {
  return {sicht("Text_menu", Text_menu),
          sicht("Text_21", Text_21),
          sicht("Text_40", Text_40),
          sicht("Text_6", Text_6),
          sicht("Text_11", Text_11),
          sicht("drucken Text_6", kopie_drucken::Text_6),
          sicht("drucken Text_11", kopie_drucken::Text_11),
          sicht("umbau Text_11", kopie_umbau::Text_11)};
}

TEST(Texte, TableShapes) {
  EXPECT_EQ(sizeof(Text_menu), 210u * 24u);
  EXPECT_EQ(sizeof(Text_21), 27u * 21u);
  EXPECT_EQ(sizeof(Text_40), 8u * 40u);
  EXPECT_EQ(sizeof(Text_6), 81u * 6u);
  EXPECT_EQ(sizeof(Text_11), 111u * 11u);
  EXPECT_EQ(sizeof(kopie_drucken::Text_6), sizeof(Text_6));
  EXPECT_EQ(sizeof(kopie_drucken::Text_11), sizeof(Text_11));
  EXPECT_EQ(sizeof(kopie_umbau::Text_11), sizeof(Text_11));
}

// Each text ends within its field and the rest of the field is NUL.
TEST(Texte, EveryRowIsNulTerminatedAndNulFilled) {
  for (const auto& t : alle_tabellen()) {
    for (size_t i = 0; i < t.zeilen; ++i) {
      const char* z = t.zeile(i);
      // strnlen stops at the field width. A row without a NUL gives len == breite and fails the
      // next check, instead of reading on into the following row.
      size_t len = strnlen(z, t.breite);
      ASSERT_LT(len, t.breite) << t.name << " row " << i;
      // Looks at the bytes behind the text too: "ON " in a field of 6 has length 3, so bytes 3, 4
      // and 5 must be NUL. The whole-field memcmp in abweichende_zeilen relies on this, as
      // leftover bytes would count as a difference.
      for (size_t k = len; k < t.breite; ++k) EXPECT_EQ(z[k], '\0') << t.name << " row " << i;
    }
  }
}

// Only code page 437 letters and frame codes: no control bytes and none of
// the lead bytes that a UTF-8 text would leave behind.
TEST(Texte, OnlyCodePage437DisplayCharacters) {
  const std::set<unsigned char> erlaubt = {0x81, 0x84, 0x94, 0x8E, 0x99, 0x9A, 0xC9, 0xCA, 0xCB, 0xCC};
  for (const auto& t : alle_tabellen()) {
    for (size_t i = 0; i < t.zeilen; ++i) {
      // The cast matters where char is signed: 0x81 would then be negative and land in the branch
      // for codes below 0x80. The loop ends at the NUL and so needs terminated rows.
      for (const unsigned char* p = reinterpret_cast<const unsigned char*>(t.zeile(i)); *p; ++p) {
        if (*p < 0x80)
          EXPECT_GE(*p, 0x20) << t.name << " row " << i;
        else
          EXPECT_TRUE(erlaubt.count(*p)) << t.name << " row " << i << " byte " << int(*p);
      }
    }
  }
}

// Every '%' starts a conversion the display formatting knows.
TEST(Texte, FormatsAreWellFormed) {
  // Flags, an optional width and one conversion letter. A precision or a length modifier does not
  // match, so "%.1f" or "%ld" in a row fails the test.
  const std::regex konversion("%[-+ ]*[0-9]*(d|s|c|u|x|%)");
  for (const auto& t : alle_tabellen()) {
    for (size_t i = 0; i < t.zeilen; ++i) {
      std::string z = t.zeile(i);
      for (size_t p = z.find('%'); p != std::string::npos; p = z.find('%', p)) {
        std::smatch m;
        std::string rest = z.substr(p);
        // match_continuous ties the match to the '%' at the start of rest. Without it a broken
        // conversion would pass whenever a good one follows later in the row.
        ASSERT_TRUE(std::regex_search(rest, m, konversion, std::regex_constants::match_continuous))
            << t.name << " row " << i << ": " << z;
        // Skips the whole conversion, so that the second half of "%%" is not taken for a new
        // start. In "%+4d%%" the steps are 4 and then 2 characters.
        p += m.length(0);
      }
    }
  }
}

TEST(Texte, EmptyRows) {
  auto leere = [](const Tabelle& t) {
    std::set<size_t> r;
    for (size_t i = 0; i < t.zeilen; ++i)
      if (t.zeile(i)[0] == '\0') r.insert(i);
    return r;
  };
  EXPECT_EQ(leere(sicht("", Text_menu)), std::set<size_t>{});
  EXPECT_EQ(leere(sicht("", Text_21)), std::set<size_t>{});
  EXPECT_EQ(leere(sicht("", Text_6)), std::set<size_t>{36});
  EXPECT_EQ(leere(sicht("", kopie_drucken::Text_6)), std::set<size_t>{36});
  // The outer parentheses keep the comma inside the braces from splitting the macro argument; the
  // sets with one element do without them.
  EXPECT_EQ(leere(sicht("", Text_11)), (std::set<size_t>{89, 95}));
  EXPECT_EQ(leere(sicht("", kopie_umbau::Text_11)), (std::set<size_t>{89, 95}));
}

// Texts that fill their field to the last byte before the NUL.
TEST(Texte, FullWidthRows) {
  struct Fall {
    const char* text;
    size_t breite;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {Text_menu[148], TEXT_MENU_BREITE, "*A+B   %c:%c %3s%c K%3d"},
      {Text_menu[151], TEXT_MENU_BREITE, "\311A B\312  %c:%c %3s%c K%3d"},
      {Text_menu[28], TEXT_MENU_BREITE, "  LIMIT : %c%c %+4d%% \312"},
      {Text_11[83], TEXT_11_BREITE, "PITCHKURVE"},
      {Text_11[106], TEXT_11_BREITE, "TRIMRESET\314"},
      {Text_6[2], TEXT_6_BREITE, "PPM12"},
      {Text_6[9], TEXT_6_BREITE, "OTHER"},
      {Text_21[4], TEXT_21_BREITE, "Funktionsmodelle    "},
  };
  for (const auto& f : faelle) {
    // breite counts the NUL, so a full row has breite - 1 characters: "PPM12" has 5 in a field of
    // 6. For format rows it is the format that fills the field, not the printed line.
    EXPECT_EQ(std::strlen(f.text), f.breite - 1) << f.erwartet;
    EXPECT_EQ(s(f.text), f.erwartet);
    EXPECT_EQ(f.text[f.breite - 1], '\0');
  }
  // the class labels are whole LCD lines
  for (int r = 0; r < 5; ++r) EXPECT_EQ(std::strlen(Text_21[r]), 20u) << r;
}

TEST(Texte, ExactBytesOfTheSimulatorsRows) {
  struct Fall {
    const char* text;
    const char* erwartet;
  };
  // Octal escapes end after three digits. A hex escape would run on into following letters that
  // are also hex digits, as in "\224ffnen" or "r\201cksetzen".
  const Fall faelle[] = {
      {Text_menu[0], "%15s %4s"},
      {Text_menu[10], "T3=##:##:##     %1d:  "},
      {Text_menu[13], "\311SERVOS    CONTROLS\312"},
      {Text_menu[14], "\313TIMER/COUNT  FILES\314"},
      {Text_menu[25], "     Geber Men\201     "},
      {Text_menu[26], "Limit/Rev and Centre "},
      {Text_menu[30], "\313%6s      \224ffnen\314"},
      {Text_menu[47], "\313####sec%c  %c####sec\314"},
      {Text_menu[80], "Menu 2    assignment  "},
      {Text_menu[96], "best\204tigen mit R    "},
      {Text_menu[101], "\313%c.  PRIORIT\216T %3s \314"},
      {Text_menu[108], "\311SWITCH  = %7s   "},
      {Text_menu[117], "r\201cksetzen ----->  \314"},
      {Text_menu[120], "Basistyp w\204hlen dann"},
      {Text_menu[137], "Menu 5        test   "},
      {Text_menu[147], "Einschaltmen\201 %c     "},
      {Text_menu[164], "VELTRANIX Z7700     "},
      {Text_menu[168], " Modells l\224schen ?  "},
      {Text_menu[197], "                    "},
      {Text_menu[204], "\311TA=%+4d%%  TC=%+4d%%\312"},
      {Text_menu[209], "\313%-4s       %7s\314"},
      {Text_21[8], "  "},
      {Text_21[13], "FRM SWITCH        "},
      {Text_21[26], "INPUT           "},
      {Text_40[0], "Cntrl        A B C D"},
      {Text_40[3], "   %1s %1s %1s   %1s %1s %1s %1s %1s"},
      {Text_40[7], "   %c   %c   %c        "},
      {Text_6[19], "ON "},
      {Text_6[77], "TO "},
      {Text_6[80], "OR  "},
      {Text_11[11], "RETRACT "},
      {Text_11[15], "RETRACTS"},
      {Text_11[41], "V-TAIL ."},
      {Text_11[42], "V-TAIL + "},
      {Text_11[105], "SERVOMIX"},
      {Text_11[110], "STANDARD"},
  };
  for (const auto& f : faelle) EXPECT_EQ(s(f.text), f.erwartet);
}

// The system's own spellings stay as they are.
TEST(Texte, SpellingsKept) {
  EXPECT_EQ(s(Text_menu[144]), "Revloution counter  ");
  EXPECT_EQ(s(Text_menu[161]), "falsche Versionnsnr.");
  EXPECT_EQ(s(Text_menu[170]), "Failsave        %3s\312");
  EXPECT_EQ(s(Text_menu[200]), "Errror in RAM PAGE 6");
}

TEST(Texte, LcdLinesFormatToTheirCells) {
  char zeile[64];
  std::snprintf(zeile, sizeof zeile, Text_menu[33], 100);
  EXPECT_EQ(s(zeile), "                100%");
  // The 23 bytes of this format print as 20 cells: each %c takes one, %+4d turns -25 into " -25",
  // and %% becomes a single sign. Arguments must match the conversions stored in the row.
  std::snprintf(zeile, sizeof zeile, Text_menu[28], '+', '-', -25);
  EXPECT_EQ(s(zeile), "  LIMIT : +-  -25% \312");
  std::snprintf(zeile, sizeof zeile, Text_menu[122], 15, Modelltyp[14].name);
  EXPECT_EQ(s(zeile), " 15 Universal      \314");
  // Two lookups: Modulation[3] gives a row number of Text_6, and that row gives the text "PCM/A".
  std::snprintf(zeile, sizeof zeile, Text_menu[131], Text_6[Modulation[3]]);
  EXPECT_EQ(s(zeile), "Transm. mode: PCM/A\312");
  std::snprintf(zeile, sizeof zeile, Text_40[5], 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i');
  EXPECT_EQ(s(zeile), "   a b c d e f g h i");
}

TEST(Texte, MixerType40IsNamedPerProgram) {
  // The list holds a row number, not a text. The same number picks "ELEV+" from one table and the
  // German name from the copies, so rows must keep their places in all of them.
  EXPECT_EQ(s(Text_11[Mischer_liste[0].name]), "ELEV+");
  EXPECT_EQ(s(kopie_umbau::Text_11[Mischer_liste[0].name]), "H\231HE+");
  EXPECT_EQ(s(kopie_converter::Text_11[Mischer_liste[0].name]), "H\231HE+");
  EXPECT_EQ(s(kopie_drucken::Text_11[Mischer_liste[0].name]), "H\231HE+");
}

// Row count and width come from a and are used for b as well, so both tables must have the same
// shape. Whole fields are compared: "ON " and " ON" differ although both have three characters.
std::set<int> abweichende_zeilen(const Tabelle& a, const Tabelle& b) {
  std::set<int> r;
  for (size_t i = 0; i < a.zeilen; ++i)
    if (std::memcmp(a.zeile(i), b.zeile(i), a.breite) != 0) r.insert(static_cast<int>(i));
  return r;
}

TEST(Texte, DruckenCopy) {
  EXPECT_EQ(abweichende_zeilen(sicht("", Text_6), sicht("", kopie_drucken::Text_6)),
            (std::set<int>{19, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51}));
  EXPECT_EQ(abweichende_zeilen(sicht("", Text_11), sicht("", kopie_drucken::Text_11)),
            (std::set<int>{0, 1, 4, 6, 11, 12, 15, 19, 20, 21, 22, 23, 30, 40, 41, 42}));
  // Rows 2 and 5 are not in the set above, so "ELEVATOR" and "GAS 2" are the texts of the main
  // Text_11 too; the other rows listed here are the copy's own.
  const auto& d = kopie_drucken::Text_11;
  EXPECT_EQ(s(d[0]), "NICHTS");
  EXPECT_EQ(s(d[1]), "AILERON ");
  EXPECT_EQ(s(d[2]), "ELEVATOR");
  EXPECT_EQ(s(d[4]), "THROTTLE");
  EXPECT_EQ(s(d[5]), "GAS 2");
  EXPECT_EQ(s(d[6]), "THROT 3");
  EXPECT_EQ(s(d[19]), "AUX-1");
  EXPECT_EQ(s(d[22]), "AUX-4");
  EXPECT_EQ(s(d[23]), "FIXED VAL");
  EXPECT_EQ(s(d[30]), "BRAKES");
  EXPECT_EQ(s(d[42]), "V-LEITW.+");
  EXPECT_EQ(s(kopie_drucken::Text_6[19]), " ON");
  EXPECT_EQ(s(kopie_drucken::Text_6[43]), "T1");
  EXPECT_EQ(s(kopie_drucken::Text_6[51]), "G6-A");
}

// umbau and converter write the German names into model files; for the
// functions and mixer types they are the names of the function and mixer
// tables.
TEST(Texte, UmbauAndConverterCopyIsGerman) {
  // The index is the row number. With fewer than 65 entries the rest would be null pointers, which
  // the string comparison below must not get.
  const char* deutsch[65] = {
      "NICHTS",    "QUER",      "H\231HE",     "SEITE",    "GAS",       "GAS 2",     "GAS 3",
      "GASVORW.",  "SPOILER",   "FLAP",        "GEMISCH",  "FAHRWERK",  "KUPPLUNG",  "ROLL",
      "NICK",      "GIER",      "PITCH",       "GYRO",     "D-REGLER",  "SONDER 1",  "SONDER 2",
      "SONDER 3",  "SONDER 4",  "FESTWERT",    "RUDER",    "MOTOR",     "MOTOR 2",   "MOTOR 3",
      "MOTOR 4",   "LENKUNG",   "BREMSE",      "K-VELM 1", "K-VELM 2",  "K-VELM 3",  "K-VELM 4",
      "SONDER 5",  "SONDER 6",  "SONDER 7",    "SONDER 8", "SONDER 9",  "H\231HE+",  "V-LEITW.",
      "V-LEITW.+", "FLAPERON",  "BUTTERFLY",   "SNAPFLAP", "QUADRO",    "DELTA",     "WINGLET",
      "HECKROTOR", "KOPFMIX",   "HEIMKOPF",    "HELI-GAS", "DYN.GAS",   "V-ROLL",    "V-NICK",
      "PITCH-MIX", "FLARE",     "MULTIMIX1",   "MULTIMIX2", "MULTIMIX3", "MULTIMIX4", "MULTIMIX5",
      "COMBI S",   "COMBI Q"};
  for (int r = 0; r < 65; ++r) EXPECT_EQ(s(kopie_umbau::Text_11[r]), deutsch[r]) << r;
  EXPECT_EQ(s(kopie_umbau::Text_11[TEXT_11_SERVOMIX]), "SERVOMIX");
  // Rows outside this set are the same in both tables: row 4 reads "GAS" in each, while the
  // drucken copy has "THROTTLE" there.
  EXPECT_EQ(abweichende_zeilen(sicht("", Text_11), sicht("", kopie_umbau::Text_11)),
            (std::set<int>{0, 1, 2, 3, 11, 12, 15, 40, 41, 42}));
  // converter's names are umbau's table itself
  EXPECT_EQ(&kopie_converter::Text_11, &kopie_umbau::Text_11);
}

// The name of a mixer or servo goes into a model file as 9 characters.
TEST(Texte, NamesWrittenIntoModelFilesFitNineCharacters) {
  // The limit is tighter than the table's: a field of 11 holds 10 characters. "V-LEITW.+" in row
  // 42 has exactly 9, so a name one longer would still fit the table but not the model file.
  for (int r = 0; r < 65; ++r) EXPECT_LE(std::strlen(kopie_umbau::Text_11[r]), 9u) << r;
  EXPECT_LE(std::strlen(kopie_umbau::Text_11[TEXT_11_SERVOMIX]), 9u);
}

}  // namespace
