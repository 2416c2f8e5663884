/*
 * Builds the model template of each base type, reads it back from its own bytes and checks that
 * model state, mixers and links agree with the tables of what the base type allows. The data goes
 * from basistyp_vorlage as bytes through cif_lesen into the global model state, and back to bytes
 * through cif_schreiben. That state is global, so the fixture resets it before and after each
 * test.
 */
#include "model/templates.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/cif.h"
#include "model/logic.h"
#include "model/structures.h"
#include "platform/dos_files.h"
#include "shared/tables.h"
#include "support/temp_dir.h"

namespace {

class Vorlagen : public ::testing::Test {
 protected:
  void SetUp() override { modellzustand_zuruecksetzen(); }
  void TearDown() override { modellzustand_zuruecksetzen(); }
};

// Returns the first slot below Anzahl_mischer whose mixer has this type, skipping empty slots, or
// -1 when there is none.
int erster_slot(int typ) {
  for (int s = 0; s < Anzahl_mischer; ++s)
    if (M[s] && M[s]->spar_typ() == typ) return s;
  return -1;
}

// Function and mixer types share one number range: values below MISCHER_ERSTER_TYP index
// Int_gebermodell, the rest index Mischer_liste after subtracting that base. A negative code is
// looked up by its absolute value.
bool erlaubt(int f, int typart) {
  f = f < 0 ? -f : f;
  if (f < MISCHER_ERSTER_TYP) return (Int_gebermodell[f].modellfreigabe & typart) != 0;
  return (Mischer_liste[f - MISCHER_ERSTER_TYP].modellfreigabe & typart) != 0;
}

TEST_F(Vorlagen, EveryBaseTypeGivesAConsistentModelThatReadsBackUnchanged) {
  for (int t = 0; t < BASISTYP_VORLAGEN; ++t) {
    SCOPED_TRACE("base type " + std::to_string(t));
    std::vector<uint8_t> datei = basistyp_vorlage(t);
    ASSERT_FALSE(datei.empty());
    EXPECT_EQ(datei, basistyp_vorlage(t));  // reproducible
    // Building may leave a model behind. The reset makes sure that what is checked below was put
    // there by cif_lesen.
    modellzustand_zuruecksetzen();
    cif_ergebnis e = cif_lesen(std::span<const uint8_t>(datei));
    ASSERT_TRUE(e.ok()) << e.meldung;
    EXPECT_EQ(e.ueberzaehlig, 0u);
    std::vector<uint8_t> wieder;
    cif_schreiben(wieder);
    EXPECT_EQ(wieder, datei);

    const modelltyp_typ& typ = Modelltyp[t];
    EXPECT_EQ(Modell.modus, t);
    EXPECT_EQ(Modell.version, 20);
    EXPECT_EQ(Anzahl_fluchzustaende, typ.flugzustaende);
    EXPECT_EQ(Anzahl_geber, 16);
    EXPECT_EQ(Anzahl_schalter, 21);
    EXPECT_GE(Anzahl_mischer, 12);
    // Every function and mixer type is one the base type allows, every
    // input is linked to a source, every free mixer is used.
    std::set<int> ids;
    for (int s = 0; s < Anzahl_mischer; ++s) {
      ASSERT_TRUE(M[s]);
      EXPECT_EQ(M[s]->spar_id(), 100 + s);
      if (M[s]->spar_typ() != 0) {
        EXPECT_TRUE(erlaubt(M[s]->spar_typ(), typ.typart)) << "slot " << s;
      }
      for (auto& a : M[s]->mixanteil)
        if (a && a->funktion() != 0) {
          EXPECT_TRUE(erlaubt(a->funktion(), typ.typart)) << "slot " << s << " source " << a->funktion();
          // Unlinked only when the model has no control of that function.
          if (a->quelle() == QUELLE_OFFEN) {
            int f = a->funktion() < 0 ? -a->funktion() : a->funktion();
            EXPECT_LT(f, MISCHER_ERSTER_TYP) << "slot " << s;
            for (int i = 0; i < Anzahl_geber; ++i) EXPECT_NE(Geber_mod[i]->funktion(), f) << "slot " << s;
          }
          ids.insert(a->quelle());
        }
    }
    // Slots from SERVO_ANZAHL up must feed another mixer: their id, 100 + slot, has to turn up
    // among the collected sources.
    for (int s = SERVO_ANZAHL; s < Anzahl_mischer; ++s) EXPECT_TRUE(ids.count(100 + s)) << "mixer " << s;
    for (int i = 0; i < Anzahl_geber; ++i)
      if (Geber_mod[i]->funktion() != 0) {
        EXPECT_TRUE(erlaubt(Geber_mod[i]->funktion(), typ.typart));
      }
    bool heli = typ.typart == TYPART_HELIKOPTER;
    EXPECT_EQ(erster_slot(TYP_HELI_GAS) >= 0, heli);
  }
}

TEST_F(Vorlagen, OnlyTheBaseTypesInUseHaveATemplate) {
  EXPECT_FALSE(basistyp_vorlage_bauen(15));
  EXPECT_FALSE(basistyp_vorlage_bauen(-1));
  EXPECT_TRUE(basistyp_vorlage(15).empty());
  EXPECT_STREQ(Basistyp_vorlage[0], "train1__.cif");
  EXPECT_STREQ(Basistyp_vorlage[14], "univers_.cif");
}
}  // namespace
