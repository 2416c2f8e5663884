// The constant tables of the transmitter's world: base types, control
// functions, mixer types, curve kinds, the name indirections into the
// display texts (shared/texts.h), and the installation tables (transmitter
// builds, countries, language sets, synthesizer tables).
//
// All texts are NUL-terminated code page 437 bytes in fixed-width fields;
// a field's width includes the terminating NUL. Nothing changes these
// tables at run time.
//
// Two groups:
// - the model group (Modelltyp .. Mischkurven) is used by remote, the
//   simulator Z7700, converter, drucken and umbau;
// - the installation group (geber_namen .. Laenderdaten) is carried by
//   remote, drucken and umbau, and only remote reads it.
//
// Each program carries its own copy. The copies agree in every field that a
// program reads, except for these, which have their own names:
//   Modelltyp        the German base-type names: remote, converter, drucken,
//                    umbau.
//   kopie_simulator::Modelltyp
//                    the simulator's copy: base types 3, 4, 6, 8, 10 and 11
//                    named in English.
//   Int_gebermodell  remote, the simulator, drucken, umbau.
//   kopie_converter::Int_gebermodell
//                    converter's copy: function 23 allowed with mask 0x3E
//                    (converter reads only `trimmung`).
//   Laenderdaten, Syn_tab
//                    remote's copy (the one that is read).
//   kopie_umbau::Laenderdaten, kopie_umbau::Syn_tab
//                    umbau's copy (never read by umbau): country 13 takes
//                    "\daten\england.mod" and "\daten\USA__014.syn", and
//                    synthesizer table 14 is "USA__014.SYN".
// Every other table has one copy for all programs.
#pragma once

#include <array>
#include <cstdint>

#pragma pack(push, 1)

// One base type (26 bytes).
struct modelltyp_typ {
  char name[20];          // base-type name
  uint8_t typart;         // class bit, TYPART_*
  uint8_t text_nr;        // Text_21 row of the class label; 3 = helicopter
  uint8_t flugzustaende;  // flight modes of the type: 1 or 5
  uint8_t aktiv;          // 1 = offered when a base type is chosen
  uint16_t anfang;        // 0 in every row
};

// One control function (3 bytes).
struct int_gebermodell_typ {
  uint8_t name;            // Text_11 row, equal to the function number
  uint8_t modellfreigabe;  // mask of the typart bits that allow the function
  uint8_t trimmung;        // 1 = the function has a trim
};

// One mixer type (12 bytes).
struct mischer_liste_typ {
  uint8_t name;            // Text_11 row, equal to the mixer type
  uint8_t editierbar;      // 1 = freely editable (MULTIMIX1..5 only)
  uint8_t modellfreigabe;  // mask of the typart bits that allow the type
  uint8_t prio;            // initial priority of a new mixer, 1 = on
  int8_t anteile[8];       // signed function or mixer number of each
                           // default input; 0 = no input
};

// One curve kind (2 bytes).
struct mischkurven_typ {
  uint8_t name;        // Text_11 row
  uint8_t abschnitte;  // number of curve sections
};

// One language set (66 bytes).
struct sprachfile_typ {
  char filename[26];          // path of the language-set file
  uint8_t sprache[4];         // Sprachen row of display languages 1..4
  char zusatz_sprache_1[12];  // display languages 2..4 named in their
  char zusatz_sprache_2[12];  // own languages
  char zusatz_sprache_3[12];
};

// One country (69 bytes).
struct laenderdaten_typ {
  char name[15];             // country name
  uint8_t sprachindex;       // language set: Sprachfile row
  uint8_t aktuelle_sprache;  // display language set at commissioning
  char defaultmodelle[26];   // base-type file sent at commissioning
  char synthitabellen[26];   // synthesizer table file sent at commissioning
};

#pragma pack(pop)

static_assert(sizeof(modelltyp_typ) == 26);
static_assert(sizeof(int_gebermodell_typ) == 3);
static_assert(sizeof(mischer_liste_typ) == 12);
static_assert(sizeof(mischkurven_typ) == 2);
static_assert(sizeof(sprachfile_typ) == 66);
static_assert(sizeof(laenderdaten_typ) == 69);

// Class bits of modelltyp_typ::typart, also used in the modellfreigabe masks.
constexpr uint8_t TYPART_FLUGZEUG = 1;
constexpr uint8_t TYPART_SEGLER = 2;
constexpr uint8_t TYPART_UNIVERSAL = 4;
constexpr uint8_t TYPART_HELIKOPTER = 8;
constexpr uint8_t TYPART_SCHIFF = 16;
constexpr uint8_t TYPART_AUTO = 32;
constexpr uint8_t TYPART_RESERVE = 64;

// Text_21 row that marks the helicopter base types in modelltyp_typ::text_nr.
constexpr uint8_t TEXT_NR_HELIKOPTER = 3;

constexpr int MODELLTYP_ANZAHL = 25;        // base types 0..24
constexpr int BASISTYP_UNIVERSAL = 14;      // the universal base type
constexpr int INT_GEBERMODELL_ANZAHL = 40;  // control functions 0..39
constexpr int MISCHER_ERSTER_TYP = 40;      // mixer types 40..64
constexpr int MISCHER_ANZAHL = 25;
constexpr int MISCHER_ANTEILE = 8;          // inputs of a mixer
constexpr int MISCHKURVEN_ANZAHL = 6;       // curve kinds 0..5
constexpr int MODULATION_ANZAHL = 8;
constexpr int NEUTRAL_ANZAHL = 2;
constexpr int PHYS_SCHALTERNAME_ANZAHL = 39;  // switch numbers 0..38
constexpr int PHYS_GEBERNAME_ANZAHL = 17;     // control numbers 0..16
constexpr int GEBER_EDIT_ANZAHL = 18;         // control parameters 0..17
constexpr int SONDERSCHALTERNAME_ANZAHL = 15;

constexpr int GEBER_NAMEN_ANZAHL = 17;
constexpr int Z7700_TYP_ANZAHL = 10;          // transmitter builds 0..9
constexpr int GEBER_VORHANDEN_BREITE = 16;    // controls A..M, TA..TD
constexpr int SCHALTER_VORHANDEN_BREITE = 12; // switches S01..S12
constexpr int SPRACHEN_ANZAHL = 10;
constexpr int BASISTYPENFILE_ANZAHL = 15;
constexpr int SYN_TAB_ANZAHL = 20;
constexpr int SPRACHFILE_ANZAHL = 4;
constexpr int LAENDERDATEN_ANZAHL = 25;

// ---- model group -----------------------------------------------------------

// Base types, by base type number (modell_typ::modus, basistyp).
extern const std::array<modelltyp_typ, MODELLTYP_ANZAHL> Modelltyp;

// Control functions, by function number. A function f may be assigned in a
// model of base type m when Int_gebermodell[f].modellfreigabe &
// Modelltyp[m].typart is not 0.
extern const std::array<int_gebermodell_typ, INT_GEBERMODELL_ANZAHL> Int_gebermodell;

// Mixer types, by type - MISCHER_ERSTER_TYP; the same test with
// Mischer_liste[t - 40].modellfreigabe decides whether type t may be used.
extern const std::array<mischer_liste_typ, MISCHER_ANZAHL> Mischer_liste;

// Per mixer type: bit k set = input k of a new mixer gets the linear
// two-section default curve, clear = a zero curve.
extern const std::array<uint8_t, MISCHER_ANZAHL> Mischer_default;

// Curve kinds 0 (off), 1 (3 points) .. 5 (13 points).
extern const std::array<mischkurven_typ, MISCHKURVEN_ANZAHL> Mischkurven;

// Name indirections: each entry is a row of a display text table.
extern const std::array<uint8_t, MODULATION_ANZAHL> Modulation;                // -> Text_6
extern const std::array<uint8_t, NEUTRAL_ANZAHL> Neutral;                      // -> Text_6
extern const std::array<uint8_t, PHYS_SCHALTERNAME_ANZAHL> Phys_schaltername;  // |switch| -> Text_6
extern const std::array<uint8_t, PHYS_GEBERNAME_ANZAHL> Phys_gebername;        // control -> Text_6
extern const std::array<uint8_t, GEBER_EDIT_ANZAHL> Geber_edit;                // parameter -> Text_11
extern const std::array<uint8_t, SONDERSCHALTERNAME_ANZAHL> Sonderschaltername;  // -> Text_21

// ---- installation group ----------------------------------------------------

// Long control names by control number, 20 characters each (row 0 blank).
extern const std::array<char[21], GEBER_NAMEN_ANZAHL> geber_namen;

// Per transmitter build (Z7700_typ): which controls exist (1 = present) and
// which switches (0 = absent, 1 = present, 2 = present, three positions).
extern const std::array<std::array<uint8_t, GEBER_VORHANDEN_BREITE>, Z7700_TYP_ANZAHL> Geber_vorhanden;
extern const std::array<std::array<uint8_t, SCHALTER_VORHANDEN_BREITE>, Z7700_TYP_ANZAHL> Schalter_vorhanden;

// Language names by language number, blank-filled to 14 characters.
extern const std::array<char[15], SPRACHEN_ANZAHL> Sprachen;

// Base-type file of each language (rows 10..14 empty).
extern const std::array<char[13], BASISTYPENFILE_ANZAHL> Basistypenfile;

// Synthesizer table names by z7700_typ::scanner_tab_nr (row 0: unknown).
extern const std::array<char[13], SYN_TAB_ANZAHL> Syn_tab;

// Language sets by z7700_typ::subversion.
extern const std::array<sprachfile_typ, SPRACHFILE_ANZAHL> Sprachfile;

// Countries by country number (Land).
extern const std::array<laenderdaten_typ, LAENDERDATEN_ANZAHL> Laenderdaten;

// ---- the programs' own copies ----------------------------------------------

namespace kopie_simulator {
extern const std::array<modelltyp_typ, MODELLTYP_ANZAHL> Modelltyp;
}  // namespace kopie_simulator

namespace kopie_converter {
extern const std::array<int_gebermodell_typ, INT_GEBERMODELL_ANZAHL> Int_gebermodell;
}  // namespace kopie_converter

namespace kopie_umbau {
extern const std::array<laenderdaten_typ, LAENDERDATEN_ANZAHL> Laenderdaten;
extern const std::array<char[13], SYN_TAB_ANZAHL> Syn_tab;
}  // namespace kopie_umbau
