/*
 * Checks the constant tables for base types, control functions, mixers, display texts and
 * installation data, against fixed rows and against one another. Most links between tables are
 * plain row numbers or class bit masks, so the tests follow them as a lookup would: a function's
 * mask is tested against the class bit of a base type, a name number against a text table, and a
 * country against its language set and file names. The copies in the kopie_ namespaces are
 * compared with the main tables, and their differences are pinned to particular rows.
 */
#include "shared/tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <strings.h>
#include <vector>

#include "shared/texts.h"

namespace {

std::string s(const char* text) { return std::string(text); }

// Every text field holds a NUL and nothing but NULs after it.
template <size_t W, size_t N>
void erwarte_nul_gefuellt(const std::array<char[W], N>& tabelle, const char* name) {
  for (size_t i = 0; i < N; ++i) {
    // strnlen stops at the field width and returns W when there is no NUL, so a full field is
    // reported without reading into the next row. The ASSERT leaves only this helper; the calling
    // test goes on.
    size_t len = strnlen(tabelle[i], W);
    ASSERT_LT(len, W) << name << " row " << i << " has no NUL";
    for (size_t k = len; k < W; ++k) EXPECT_EQ(tabelle[i][k], '\0') << name << " row " << i;
  }
}

template <size_t W>
void erwarte_feld(const char (&feld)[W], const char* erwartet) {
  // Stricter than a string comparison: the bytes behind the text must be NUL up to the field
  // width, so leftovers after a shorter name are found.
  size_t len = strnlen(feld, W);
  ASSERT_LT(len, W);
  EXPECT_EQ(std::string(feld, len), erwartet);
  for (size_t k = len; k < W; ++k) EXPECT_EQ(feld[k], '\0');
}

bool funktion_erlaubt(int f, int basistyp) {
  // A base type has one class bit and a function has a mask of classes, so one common bit is
  // enough to allow the function.
  return (Int_gebermodell[f].modellfreigabe & Modelltyp[basistyp].typart) != 0;
}
bool mischer_erlaubt(int typ, int basistyp) {
  // Mixer numbers continue after the control functions, hence the subtraction: typ equal to
  // MISCHER_ERSTER_TYP reads row 0, and a smaller number must not be passed.
  return (Mischer_liste[typ - MISCHER_ERSTER_TYP].modellfreigabe & Modelltyp[basistyp].typart) != 0;
}

// The base-type classes that exist in rows in use.
uint8_t klassen_in_gebrauch() {
  // Rows that are not active are left out, so a mask tested against this result may not contain a
  // class that occurs only in reserve rows.
  uint8_t bits = 0;
  for (const auto& m : Modelltyp)
    if (m.aktiv) bits |= m.typart;
  return bits;
}

// ---- base types --------------------------------------------------------------

TEST(Modelltyp, RowsInUseAndReserve) {
  // The octal escape \201 is a single byte, the u umlaut of the DOS code page 437. The texts must
  // stay in that encoding; in UTF-8 the letter would take two bytes and shift the rest of the
  // field.
  const char* namen[15] = {"Trainer 1xQuer",  "Trainer 2xQuer",  "Delta/Nurfl\201gel", "Segler 2xQuer",
                           "Segler Butterfl", "Elekt. Butterfl", "Motor 2xQuer",      "Trainer ungem",
                           "Trainer 120 grd", "Heli ungem.",     "Heli 120 grd",      "Heli  90 grd",
                           "Schiff",          "Auto",            "Universal"};
  for (int b = 0; b < 15; ++b) {
    SCOPED_TRACE(b);
    erwarte_feld(Modelltyp[b].name, namen[b]);
    EXPECT_EQ(Modelltyp[b].aktiv, 1);
    EXPECT_EQ(Modelltyp[b].anfang, 0);
  }
  for (int b = 15; b < MODELLTYP_ANZAHL; ++b) {
    SCOPED_TRACE(b);
    erwarte_feld(Modelltyp[b].name, "Reserve");
    EXPECT_EQ(Modelltyp[b].typart, TYPART_RESERVE);
    EXPECT_EQ(Modelltyp[b].flugzustaende, 1);
    EXPECT_EQ(Modelltyp[b].aktiv, 0);
    EXPECT_EQ(Modelltyp[b].anfang, 0);
  }
}

TEST(Modelltyp, ClassesAndFlightModes) {
  for (int b = 0; b < MODELLTYP_ANZAHL; ++b) {
    SCOPED_TRACE(b);
    const auto& m = Modelltyp[b];
    // exactly one class bit
    EXPECT_TRUE(m.typart != 0 && (m.typart & (m.typart - 1)) == 0);
    EXPECT_LT(m.text_nr, 5);  // a class label of Text_21
    // Comparing the two conditions checks both directions: the helicopter label without the
    // helicopter class fails, and so does the class without the label.
    EXPECT_EQ(m.text_nr == TEXT_NR_HELIKOPTER, m.typart == TYPART_HELIKOPTER);
    EXPECT_TRUE(m.flugzustaende == 1 || m.flugzustaende == 5);
  }
  EXPECT_EQ(Modelltyp[BASISTYP_UNIVERSAL].typart, TYPART_UNIVERSAL);
  EXPECT_EQ(Modelltyp[BASISTYP_UNIVERSAL].flugzustaende, 5);
  EXPECT_EQ(s(Text_21[Modelltyp[9].text_nr]), "Helikopter          ");
  EXPECT_EQ(s(Text_21[Modelltyp[BASISTYP_UNIVERSAL].text_nr]), "keine Vorgaben      ");
  // As a row carries a single class bit, 0x3F means that the active rows use exactly six classes,
  // bits 0 to 5.
  EXPECT_EQ(klassen_in_gebrauch(), 0x3F);
}

TEST(Modelltyp, SimulatorNamesSixTypesInEnglish) {
  const std::vector<std::pair<int, const char*>> englisch = {
      {3, "Glider 2x Ail"}, {4, "Glider Butterfl"}, {6, "Motor 2x Ail"},
      {8, "Trainer 120 deg"}, {10, "Heli 120 deg"}, {11, "Heli  90 deg"}};
  std::set<int> geaendert;
  for (auto [b, name] : englisch) {
    erwarte_feld(kopie_simulator::Modelltyp[b].name, name);
    // The rows collected here are exempt from the full comparison below; a row missing from the
    // list must match the main table byte for byte.
    geaendert.insert(b);
  }
  for (int b = 0; b < MODELLTYP_ANZAHL; ++b) {
    SCOPED_TRACE(b);
    // The last comparison in this loop starts at typart and runs for the row size less the name,
    // so it depends on name being the first member with typart directly behind it.
    const auto& sim = kopie_simulator::Modelltyp[b];
    const auto& haupt = Modelltyp[b];
    if (!geaendert.count(b)) {
      EXPECT_EQ(std::memcmp(&sim, &haupt, sizeof sim), 0);
    }
    // everything but the name agrees in every copy
    EXPECT_EQ(std::memcmp(&sim.typart, &haupt.typart, sizeof sim - sizeof sim.name), 0);
  }
}

// ---- control functions and mixer types ---------------------------------------

TEST(Int_gebermodell, NameIsTheFunctionNumber) {
  for (int f = 0; f < INT_GEBERMODELL_ANZAHL; ++f) {
    // The tables are indexed by function number, so a row inserted or moved without renumbering
    // would silently give functions the wrong mask.
    EXPECT_EQ(Int_gebermodell[f].name, f);
    EXPECT_LE(Int_gebermodell[f].trimmung, 1);
  }
}

TEST(Int_gebermodell, MasksNameExistingClasses) {
  EXPECT_EQ(Int_gebermodell[0].modellfreigabe, 0xFF);  // no function: allowed everywhere
  EXPECT_EQ(Int_gebermodell[0].trimmung, 0);
  const uint8_t klassen = klassen_in_gebrauch();
  // Function 0 is left out because its mask 0xFF has bits beyond the classes in use and would fail
  // the first check.
  for (int f = 1; f < INT_GEBERMODELL_ANZAHL; ++f) {
    SCOPED_TRACE(f);
    uint8_t maske = Int_gebermodell[f].modellfreigabe;
    EXPECT_EQ(maske & ~klassen, 0);
    EXPECT_NE(maske & klassen, 0);  // assignable in some base type
    // every function may be used in the universal type
    EXPECT_TRUE(funktion_erlaubt(f, BASISTYP_UNIVERSAL));
  }
}

TEST(Int_gebermodell, FixedValueAndUniversalOnlyFunctions) {
  EXPECT_EQ(Int_gebermodell[23].trimmung, 0);
  for (int f = 35; f <= 39; ++f) {
    EXPECT_EQ(Int_gebermodell[f].modellfreigabe, TYPART_UNIVERSAL);
    // Both directions count: the universal type must allow these functions and the other base
    // types, reserve rows included, must refuse them.
    for (int b = 0; b < MODELLTYP_ANZAHL; ++b) EXPECT_EQ(funktion_erlaubt(f, b), b == BASISTYP_UNIVERSAL) << f << " " << b;
  }
}

TEST(Int_gebermodell, AllowedByBaseType) {
  struct Fall {
    int funktion, basistyp;
    bool erlaubt;
  };
  // Most functions appear with a base type that allows them and one that refuses them. Base type
  // 20 is a reserve row, so function 0 passes there through its full mask, while 23, allowed in a
  // ship, is refused.
  const Fall faelle[] = {
      {0, 20, true},    // nothing: even a reserve type
      {1, 0, true},     // QUER in a trainer
      {1, 9, false},    // not in a helicopter
      {13, 9, true},    // ROLL in a helicopter
      {13, 0, false},
      {5, 3, true},     // GAS 2 in a glider
      {5, 0, false},
      {24, 12, true},   // RUDER in a ship
      {24, 13, false},
      {29, 13, true},   // LENKUNG in a car
      {29, 12, false},
      {11, 7, true},    // FAHRWERK in a helicopter
      {11, 12, false},
      {23, 12, true},   // FESTWERT in a ship
      {23, 20, false},
  };
  for (const auto& fall : faelle)
    EXPECT_EQ(funktion_erlaubt(fall.funktion, fall.basistyp), fall.erlaubt) << fall.funktion << " in " << fall.basistyp;
}

TEST(Int_gebermodell, ConverterCopyDiffersInFunction23Only) {
  for (int f = 0; f < INT_GEBERMODELL_ANZAHL; ++f) {
    SCOPED_TRACE(f);
    const auto& c = kopie_converter::Int_gebermodell[f];
    const auto& h = Int_gebermodell[f];
    EXPECT_EQ(c.name, h.name);
    EXPECT_EQ(c.trimmung, h.trimmung);
    // 0x3E is the six class bits without the lowest, so in this copy function 23 is refused for
    // the class with bit 0.
    EXPECT_EQ(c.modellfreigabe, f == 23 ? 0x3E : h.modellfreigabe);
  }
}

TEST(Mischer_liste, RowsAndDefaultInputs) {
  const uint8_t klassen = klassen_in_gebrauch();
  for (int i = 0; i < MISCHER_ANZAHL; ++i) {
    const int typ = MISCHER_ERSTER_TYP + i;
    SCOPED_TRACE(typ);
    const auto& m = Mischer_liste[i];
    EXPECT_EQ(m.name, typ);
    EXPECT_EQ(m.editierbar, (typ >= 58 && typ <= 62) ? 1 : 0);
    EXPECT_LE(m.prio, 1);
    EXPECT_EQ(m.modellfreigabe & ~klassen, 0);
    EXPECT_NE(m.modellfreigabe, 0);
    EXPECT_TRUE(mischer_erlaubt(typ, BASISTYP_UNIVERSAL));
    // Set at the first empty input; a later input in use then fails. {2, 9, 0, ...} is accepted,
    // {2, 0, 9, ...} is not.
    bool luecke = false;
    for (int k = 0; k < MISCHER_ANTEILE; ++k) {
      // An input may be negative, as in -2, but the source it names is the absolute value.
      int quelle = std::abs(m.anteile[k]);
      if (quelle == 0) {
        luecke = true;
        // a default curve only for an input that exists
        EXPECT_EQ(Mischer_default[i] & (1 << k), 0) << "input " << k;
        continue;
      }
      EXPECT_FALSE(luecke) << "inputs are packed from input 0";
      // Must hold before the source is looked up, since a larger number would index past the end
      // of Mischer_liste. A source may itself be a mixer: 50 takes 55, which takes 57.
      ASSERT_LT(quelle, MISCHER_ERSTER_TYP + MISCHER_ANZAHL);
      EXPECT_NE(quelle, typ);
      // the source exists wherever the mixer may be used
      uint8_t quellmaske = quelle < MISCHER_ERSTER_TYP ? Int_gebermodell[quelle].modellfreigabe
                                                       : Mischer_liste[quelle - MISCHER_ERSTER_TYP].modellfreigabe;
      // The classes of the mixer must be a subset of those of its source. A mixer with mask 0x0C
      // therefore needs a source that has both 0x04 and 0x08; one of them alone leaves a bit over
      // and fails.
      EXPECT_EQ(m.modellfreigabe & ~quellmaske, 0) << "input " << k << " source " << quelle;
    }
    // With the packing check above, an empty input 0 means that the remaining inputs are empty
    // too. A fixed mixer needs at least input 0 together with its default curve.
    if (m.editierbar) {
      EXPECT_EQ(m.anteile[0], 0);  // an editable mixer starts without inputs
      EXPECT_EQ(Mischer_default[i], 0);
    } else {
      EXPECT_NE(m.anteile[0], 0);
      EXPECT_NE(Mischer_default[i] & 1, 0);
    }
  }
}

TEST(Mischer_liste, ExactRows) {
  struct Zeile {
    int typ, prio, maske, vorgabe;
    std::vector<int> anteile;
  };
  // vorgabe has bit k set when input k starts with a default curve: 63 marks inputs 0 to 5, 3
  // marks the first two, and row 40 has five inputs but a curve for input 0 only. A source may
  // occur repeatedly, as 16 does in row 49.
  const Zeile zeilen[] = {
      {40, 0, 0x07, 1, {-2, 8, 9, 4, 11}},
      {41, 0, 0x07, 3, {-3, -2}},
      {45, 0, 0x06, 3, {2, 9}},
      {49, 1, 0x0C, 1, {-15, 16, 16, 16, 16, 16}},
      {50, 0, 0x0C, 7, {54, 55, 56}},
      {52, 1, 0x0C, 63, {23, 7, 16, 16, 16, 16}},
      {55, 1, 0x0C, 1, {57, -13, -13, -13, -13, -13}},
      {56, 1, 0x0C, 63, {-16, -16, -16, -16, -16, -16}},
      {62, 0, 0x0C, 0, {}},
      {64, 0, 0x07, 7, {-1, 3, 3}},
  };
  for (const auto& z : zeilen) {
    SCOPED_TRACE(z.typ);
    const auto& m = Mischer_liste[z.typ - MISCHER_ERSTER_TYP];
    EXPECT_EQ(m.prio, z.prio);
    EXPECT_EQ(m.modellfreigabe, z.maske);
    EXPECT_EQ(Mischer_default[z.typ - MISCHER_ERSTER_TYP], z.vorgabe);
    std::vector<int> anteile(z.anteile);
    // The rows above list only the inputs in use; filling up with zeros makes the comparison also
    // demand that the others are empty.
    anteile.resize(MISCHER_ANTEILE, 0);
    for (int k = 0; k < MISCHER_ANTEILE; ++k) EXPECT_EQ(m.anteile[k], anteile[k]) << k;
  }
}

TEST(Mischer_liste, AllowedByBaseType) {
  // The universal type owns bit 0x04, which the mixers share. Mask 0x0C of mixer 49 thus leaves
  // 0x08 for the helicopter, and mask 0x06 of mixer 45 leaves 0x02 for the glider.
  EXPECT_TRUE(mischer_erlaubt(49, 9));    // HECKROTOR in a helicopter
  EXPECT_FALSE(mischer_erlaubt(49, 0));
  EXPECT_TRUE(mischer_erlaubt(45, 3));    // SNAPFLAP in a glider
  EXPECT_FALSE(mischer_erlaubt(45, 0));   // not in a trainer
  EXPECT_TRUE(mischer_erlaubt(63, 1));    // COMBI S in a trainer
  EXPECT_FALSE(mischer_erlaubt(58, 12));  // no mixer in a ship
  EXPECT_FALSE(mischer_erlaubt(40, 13));  // nor in a car
}

TEST(Mischkurven, KindsSectionsAndNames) {
  // A curve has one section less than its points: 3 points give 2 sections, 13 give 12. The OFF
  // kind has 2 as well, so its section count does not tell it from the 3-point curve.
  const int abschnitte[MISCHKURVEN_ANZAHL] = {2, 2, 4, 6, 8, 12};
  const char* namen[MISCHKURVEN_ANZAHL] = {"   OFF", " 3-PNT", " 5-PNT", " 7-PNT", " 9-PNT", "13-PNT"};
  for (int k = 0; k < MISCHKURVEN_ANZAHL; ++k) {
    EXPECT_EQ(Mischkurven[k].name, TEXT_11_KURVEN + k);
    EXPECT_EQ(Mischkurven[k].abschnitte, abschnitte[k]);
    EXPECT_EQ(s(Text_11[Mischkurven[k].name]), namen[k]);
  }
}

// ---- name indirections -------------------------------------------------------

TEST(Namensverweise, PointIntoTheDisplayTexts) {
  auto pruefe = [](const char* name, const auto& verweis, int zeilen, auto text) {
    std::set<int> gesehen;
    for (size_t i = 0; i < verweis.size(); ++i) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(i));
      // The range is checked before the row is read. A failure ends only this call of the lambda,
      // so the remaining tables are still checked.
      ASSERT_LT(verweis[i], zeilen);
      EXPECT_NE(text(verweis[i])[0], '\0');  // names a non-empty row
      EXPECT_TRUE(gesehen.insert(verweis[i]).second) << "row used twice";
    }
  };
  auto t6 = [](int r) { return Text_6[r]; };
  auto d6 = [](int r) { return kopie_drucken::Text_6[r]; };
  auto t11 = [](int r) { return Text_11[r]; };
  auto t21 = [](int r) { return Text_21[r]; };
  pruefe("Modulation", Modulation, TEXT_6_ANZAHL, t6);
  pruefe("Neutral", Neutral, TEXT_6_ANZAHL, t6);
  pruefe("Phys_schaltername", Phys_schaltername, TEXT_6_ANZAHL, t6);
  // One set of row numbers serves two versions of Text_6, so a row must be filled in the printing
  // copy as well; reordering one copy alone would give wrong names.
  pruefe("Phys_schaltername drucken", Phys_schaltername, TEXT_6_ANZAHL, d6);
  pruefe("Phys_gebername", Phys_gebername, TEXT_6_ANZAHL, t6);
  pruefe("Phys_gebername drucken", Phys_gebername, TEXT_6_ANZAHL, d6);
  pruefe("Geber_edit", Geber_edit, TEXT_11_ANZAHL, t11);
  pruefe("Sonderschaltername", Sonderschaltername, TEXT_21_ANZAHL, t21);
  for (uint8_t r : Phys_schaltername) EXPECT_NE(r, 36);
  // The duplicate check above only keeps the entries distinct; this one also keeps them inside the
  // block of parameter names.
  for (uint8_t r : Geber_edit) EXPECT_TRUE(r >= TEXT_11_PARAMETER && r < TEXT_11_PARAMETER + GEBER_EDIT_ANZAHL);
}

TEST(Namensverweise, SwitchNames) {
  struct Fall {
    int schalter;
    const char* simulator;
    const char* drucken;
  };
  // Numbers 2 to 13 are S01 to S12, so switch n carries the label n - 1. From 14 on the copies use
  // different letters for the same switch: 20 is M1 in one and T1 in the other, so a label alone
  // does not identify a switch across both.
  const Fall faelle[] = {
      {0, "OFF", "OFF"},   {1, "ON ", " ON"},   {2, "S01", "S01"},   {13, "S12", "S12"},
      {14, "T1-1", "W1-1"}, {19, "T2-3", "W2-3"}, {20, "M1", "T1"},     {22, "M3", "T3"},
      {23, "C1-A", "G1-A"}, {28, "C6-A", "G6-A"}, {29, "A1-A", "A1-A"}, {34, "A6-A", "A6-A"},
      {35, "LOG1", "LOG1"}, {38, "LOG4", "LOG4"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.schalter);
    EXPECT_EQ(s(Text_6[Phys_schaltername[f.schalter]]), f.simulator);
    EXPECT_EQ(s(kopie_drucken::Text_6[Phys_schaltername[f.schalter]]), f.drucken);
  }
  // a negative switch number names the same switch
  EXPECT_EQ(s(Text_6[Phys_schaltername[std::abs(-7)]]), "S06");
}

TEST(Namensverweise, ControlLettersModulationsAndLabels) {
  const char* buchstaben[PHYS_GEBERNAME_ANZAHL] = {"- ", "A ", "B ", "C ", "D ", "E ", "F ", "G ", "H ",
                                                   "I ", "K ", "L ", "M ", "TA", "TB", "TC", "TD"};
  for (int g = 0; g < PHYS_GEBERNAME_ANZAHL; ++g) EXPECT_EQ(s(Text_6[Phys_gebername[g]]), buchstaben[g]) << g;
  const char* modulationen[MODULATION_ANZAHL] = {"PPM7", "PPM9", "PPM12", "PCM/A", "PCM4", "PCM9", "PCM12", "res"};
  for (int m = 0; m < MODULATION_ANZAHL; ++m) EXPECT_EQ(s(Text_6[Modulation[m]]), modulationen[m]);
  EXPECT_EQ(s(Text_6[Neutral[0]]), "VLX");
  EXPECT_EQ(s(Text_6[Neutral[1]]), "OTHER");
  EXPECT_EQ(s(kopie_drucken::Text_6[Neutral[1]]), "OTHER");
  EXPECT_EQ(s(Text_11[Geber_edit[0]]), "TRV");
  EXPECT_EQ(s(Text_11[Geber_edit[17]]), "PITCH-MAX");
  const char* sonder[SONDERSCHALTERNAME_ANZAHL] = {
      "TEACHER->PUPIL  ", "TRANSFER  SW: T1", "TRANSFER  SW: T2", "MOMENTARY SW: M1", "MOMENTARY SW: M2",
      "MOMENTARY SW: M3", "FRM SWITCH        ", "FRM CNTRL         ", "1-POINT", "2-POINT",
      "EFFECT ", "ANALOGUE SW    A", "CONTROL   SW:   ", "WINDOW ", "FRM SERVO"};
  for (int i = 0; i < SONDERSCHALTERNAME_ANZAHL; ++i) EXPECT_EQ(s(Text_21[Sonderschaltername[i]]), sonder[i]) << i;
}

// ---- installation group ------------------------------------------------------

TEST(Installation, TextFieldsAreNulFilled) {
  erwarte_nul_gefuellt(geber_namen, "geber_namen");
  erwarte_nul_gefuellt(Sprachen, "Sprachen");
  erwarte_nul_gefuellt(Basistypenfile, "Basistypenfile");
  erwarte_nul_gefuellt(Syn_tab, "Syn_tab");
  erwarte_nul_gefuellt(kopie_umbau::Syn_tab, "umbau Syn_tab");
  // For these fields only a NUL inside the field is demanded, not NULs up to its end.
  for (const auto& l : Laenderdaten) {
    EXPECT_LT(strnlen(l.name, sizeof l.name), sizeof l.name);
    EXPECT_LT(strnlen(l.defaultmodelle, sizeof l.defaultmodelle), sizeof l.defaultmodelle);
    EXPECT_LT(strnlen(l.synthitabellen, sizeof l.synthitabellen), sizeof l.synthitabellen);
  }
}

TEST(Installation, GeberNamenAreTwentyCharacters) {
  for (int g = 0; g < GEBER_NAMEN_ANZAHL; ++g) {
    // strlen counts bytes, so a name with an umlaut reaches 20 only while the umlaut is stored as
    // one byte.
    EXPECT_EQ(std::strlen(geber_namen[g]), 20u) << g;
    EXPECT_EQ(geber_namen[g][0], ' ') << g;
  }
  EXPECT_EQ(s(geber_namen[0]), std::string(20, ' '));
  EXPECT_EQ(s(geber_namen[1]), " Kn\201ppel A          ");
  EXPECT_EQ(s(geber_namen[6]), " Schieber F         ");
  EXPECT_EQ(s(geber_namen[10]), " Geber    K         ");  // there is no J
  EXPECT_EQ(s(geber_namen[16]), " Trimmschieber D    ");
}

TEST(Installation, BuildsControlsAndSwitches) {
  const uint8_t prime_schalter[12] = {2, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0};
  const uint8_t abcdef[16] = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(Schalter_vorhanden[0][k], prime_schalter[k]) << k;
  for (int k = 0; k < 16; ++k) EXPECT_EQ(Geber_vorhanden[2][k], abcdef[k]) << k;
  for (int b = 0; b < Z7700_TYP_ANZAHL; ++b) {
    SCOPED_TRACE(b);
    // A switch entry may go up to 2, a control entry only to 1. For builds 0 to 2 this loop checks
    // no more than these limits.
    for (uint8_t v : Schalter_vorhanden[b]) EXPECT_LE(v, 2);
    for (uint8_t v : Geber_vorhanden[b]) EXPECT_LE(v, 1);
    if (b < 3) continue;
    const uint8_t alle = b == 9 ? 1 : 0;  // builds 3..8 have nothing, 9 everything
    for (uint8_t v : Schalter_vorhanden[b]) EXPECT_EQ(v, alle);
    for (uint8_t v : Geber_vorhanden[b]) EXPECT_EQ(v, alle);
  }
}

TEST(Installation, LanguagesAndLanguageSets) {
  for (int l = 0; l < SPRACHEN_ANZAHL; ++l) EXPECT_EQ(std::strlen(Sprachen[l]), 14u) << l;
  EXPECT_EQ(s(Sprachen[0]), "Deutsch       ");
  EXPECT_EQ(s(Sprachen[2]), "Holl\204ndisch   ");
  EXPECT_EQ(s(Sprachen[3]), "Franz\224sisch   ");
  for (const auto& set : Sprachfile)
    for (uint8_t l : set.sprache) EXPECT_LT(l, SPRACHEN_ANZAHL);
  erwarte_feld(Sprachfile[0].filename, "\\DATEN\\EUROPA1.SPR");
  erwarte_feld(Sprachfile[2].zusatz_sprache_1, "nederlands");
  erwarte_feld(Sprachfile[2].zusatz_sprache_3, "portugese");
  erwarte_feld(Sprachfile[3].zusatz_sprache_2, "xxxx");
  // Display language k of set s: 0 is always German, 1..4 come from the set.
  auto sprachname = [](int satz, int k) { return s(k == 0 ? Sprachen[0] : Sprachen[Sprachfile[satz].sprache[k - 1]]); };
  for (int satz = 0; satz < SPRACHFILE_ANZAHL; ++satz) EXPECT_EQ(sprachname(satz, 0), "Deutsch       ");
  // German is not stored in a set, so language k sits at index k - 1: sprachname(2, 4) reads
  // sprache[3] of set 2, and that number is the row in Sprachen.
  EXPECT_EQ(sprachname(0, 1), "Englisch      ");
  EXPECT_EQ(sprachname(0, 3), "Italienisch   ");
  EXPECT_EQ(sprachname(1, 2), "Schwedisch    ");
  EXPECT_EQ(sprachname(2, 4), "Portugiesisch ");
  // each set's file carries its own number
  for (int satz = 0; satz < SPRACHFILE_ANZAHL; ++satz)
    EXPECT_EQ(s(Sprachfile[satz].filename), "\\DATEN\\EUROPA" + std::to_string(satz + 1) + ".SPR");
}

TEST(Installation, BaseTypeFilesAndSynthesizerTables) {
  EXPECT_EQ(s(Basistypenfile[0]), "deutsch.mod");
  EXPECT_EQ(s(Basistypenfile[9]), "italien.mod");
  for (int r = 10; r < BASISTYPENFILE_ANZAHL; ++r) EXPECT_EQ(s(Basistypenfile[r]), "") << r;
  EXPECT_EQ(s(Syn_tab[0]), "unbekannt   ");
  for (int r = 0; r < SYN_TAB_ANZAHL; ++r) EXPECT_EQ(std::strlen(Syn_tab[r]), 12u) << r;
  // The row of a table is the number in its name (the last seven characters
  // begin with it), as the upload finds it.
  for (int r = 1; r < SYN_TAB_ANZAHL; ++r) {
    // Of the 12 characters the last seven start at index 5: GBR__006.SYN leaves 006.SYN, and atoi
    // reads decimal 6 and stops at the dot. A name of another length would shift this window.
    EXPECT_EQ(std::atoi(Syn_tab[r] + 12 - 7), r) << Syn_tab[r];
    EXPECT_EQ(std::atoi(kopie_umbau::Syn_tab[r] + 12 - 7), r) << kopie_umbau::Syn_tab[r];
  }
  EXPECT_EQ(s(Syn_tab[6]), "GBR__006.SYN");
  EXPECT_EQ(s(Syn_tab[14]), "XXX__014.SYN");
  EXPECT_EQ(s(Syn_tab[19]), "XXX__019.SYN");
}

// The file part of a "\daten\..." path, compared as DOS does: case-blind.
bool datei_in(const char* pfad, const char* const* namen, size_t anzahl) {
  const char* prefix = "\\daten\\";
  if (strncasecmp(pfad, prefix, std::strlen(prefix)) != 0) return false;
  // Empty table rows are skipped, otherwise a path that ends after the directory would match one
  // of the unused rows.
  for (size_t i = 0; i < anzahl; ++i)
    if (namen[i][0] && strcasecmp(pfad + std::strlen(prefix), namen[i]) == 0) return true;
  return false;
}

template <size_t W, size_t N>
std::vector<const char*> zeiger(const std::array<char[W], N>& tabelle) {
  std::vector<const char*> v;
  // The loop variable must be a reference: the stored pointers then point into the table itself
  // and stay valid as long as it does.
  for (const auto& t : tabelle) v.push_back(t);
  return v;
}

TEST(Installation, CountriesNameExistingFilesAndLanguages) {
  auto pruefe = [](const std::array<laenderdaten_typ, LAENDERDATEN_ANZAHL>& laender, const auto& syn) {
    auto modelle = zeiger(Basistypenfile);
    auto tabellen = zeiger(syn);
    for (int l = 0; l < LAENDERDATEN_ANZAHL; ++l) {
      SCOPED_TRACE(l);
      const auto& land = laender[l];
      EXPECT_LT(land.sprachindex, SPRACHFILE_ANZAHL);
      // 0 selects German, 1 to 4 select an entry of the language set.
      EXPECT_LE(land.aktuelle_sprache, 4);
      EXPECT_TRUE(datei_in(land.defaultmodelle, modelle.data(), modelle.size())) << land.defaultmodelle;
      EXPECT_TRUE(datei_in(land.synthitabellen, tabellen.data(), tabellen.size())) << land.synthitabellen;
    }
  };
  // Countries and synthesizer table must come from the same copy. Country 13 of the umbau copy
  // names USA__014.syn, which is missing from the main Syn_tab, where row 14 is XXX__014.SYN.
  pruefe(Laenderdaten, Syn_tab);
  pruefe(kopie_umbau::Laenderdaten, kopie_umbau::Syn_tab);

  erwarte_feld(Laenderdaten[0].name, "Deutschland");
  erwarte_feld(Laenderdaten[9].name, "\231sterreich");
  erwarte_feld(Laenderdaten[2].synthitabellen, "\\daten\\HOL__010.syn");  // case as stored
  erwarte_feld(Laenderdaten[1].synthitabellen, "\\daten\\GBR__006.SYN");
  EXPECT_EQ(Laenderdaten[10].sprachindex, 1);
  EXPECT_EQ(Laenderdaten[10].aktuelle_sprache, 2);
  for (int l = 20; l < LAENDERDATEN_ANZAHL; ++l) erwarte_feld(Laenderdaten[l].name, "Frei");
  // A country's language at commissioning picks its base-type file: Sweden
  // gets set 1, language 2, Swedish.
  const auto& schweden = Laenderdaten[10];
  // Set 1 and language 2 read Sprachfile[1].sprache[1]; the number found there is a row in both
  // Sprachen and Basistypenfile, so these two tables must keep the same order. Subtracting 1 works
  // only for languages 1 to 4; German, 0, has no entry in a set.
  EXPECT_EQ(s(Basistypenfile[Sprachfile[schweden.sprachindex].sprache[schweden.aktuelle_sprache - 1]]),
            "schweden.mod");
}

TEST(Installation, UmbauCopyDiffersInCountry13AndTable14) {
  for (int l = 0; l < LAENDERDATEN_ANZAHL; ++l) {
    SCOPED_TRACE(l);
    // memcmp covers the whole record, including bytes behind the end of a text. The expected
    // result is false for country 13, so the test also fails if the two copies become equal there.
    bool gleich = std::memcmp(&Laenderdaten[l], &kopie_umbau::Laenderdaten[l], sizeof(laenderdaten_typ)) == 0;
    EXPECT_EQ(gleich, l != 13);
  }
  erwarte_feld(Laenderdaten[13].defaultmodelle, "\\daten\\deutsch.mod");
  erwarte_feld(Laenderdaten[13].synthitabellen, "\\daten\\DEU__001.syn");
  erwarte_feld(kopie_umbau::Laenderdaten[13].name, "USA");
  erwarte_feld(kopie_umbau::Laenderdaten[13].defaultmodelle, "\\daten\\england.mod");
  erwarte_feld(kopie_umbau::Laenderdaten[13].synthitabellen, "\\daten\\USA__014.syn");
  // Unlike the country comparison, this one covers only the text up to the NUL. Row 14 has to
  // differ, the other rows have to agree.
  for (int r = 0; r < SYN_TAB_ANZAHL; ++r)
    EXPECT_EQ(s(Syn_tab[r]) == s(kopie_umbau::Syn_tab[r]), r != 14) << r;
  EXPECT_EQ(s(kopie_umbau::Syn_tab[14]), "USA__014.SYN");
}

}  // namespace
