// Every byte, blank and spelling below is as the transmitter, its display
// and the model files have it: keep the odd ones.
#include "shared/tables.h"

#include <cstring>
#include <initializer_list>
#include <utility>

// ---- model group -----------------------------------------------------------

// name, typart, text_nr, flugzustaende, aktiv, anfang; by base type.
const std::array<modelltyp_typ, MODELLTYP_ANZAHL> Modelltyp = {{
    {"Trainer 1xQuer", 1, 0, 1, 1, 0},  // 0
    {"Trainer 2xQuer", 1, 0, 1, 1, 0},  // 1
    {"Delta/Nurfl\201gel", 1, 0, 1, 1, 0},  // 2
    {"Segler 2xQuer", 2, 1, 5, 1, 0},  // 3
    {"Segler Butterfl", 2, 1, 5, 1, 0},  // 4
    {"Elekt. Butterfl", 2, 1, 5, 1, 0},  // 5
    {"Motor 2xQuer", 2, 1, 5, 1, 0},  // 6
    {"Trainer ungem", 8, 3, 5, 1, 0},  // 7
    {"Trainer 120 grd", 8, 3, 5, 1, 0},  // 8
    {"Heli ungem.", 8, 3, 5, 1, 0},  // 9
    {"Heli 120 grd", 8, 3, 5, 1, 0},  // 10
    {"Heli  90 grd", 8, 3, 5, 1, 0},  // 11
    {"Schiff", 16, 4, 1, 1, 0},  // 12
    {"Auto", 32, 4, 1, 1, 0},  // 13
    {"Universal", 4, 2, 5, 1, 0},  // 14
    {"Reserve", 64, 4, 1, 0, 0},  // 15
    {"Reserve", 64, 4, 1, 0, 0},  // 16
    {"Reserve", 64, 4, 1, 0, 0},  // 17
    {"Reserve", 64, 4, 1, 0, 0},  // 18
    {"Reserve", 64, 4, 1, 0, 0},  // 19
    {"Reserve", 64, 4, 1, 0, 0},  // 20
    {"Reserve", 64, 4, 1, 0, 0},  // 21
    {"Reserve", 64, 4, 1, 0, 0},  // 22
    {"Reserve", 64, 4, 1, 0, 0},  // 23
    {"Reserve", 64, 4, 1, 0, 0},  // 24
}};

// name (Text_11 row), modellfreigabe, trimmung; by function number.
const std::array<int_gebermodell_typ, INT_GEBERMODELL_ANZAHL> Int_gebermodell = {{
    {0, 0xFF, 0},  // 0 NICHTS
    {1, 0x07, 1},  // 1 QUER
    {2, 0x07, 1},  // 2 HÖHE
    {3, 0x07, 1},  // 3 SEITE
    {4, 0x3F, 1},  // 4 GAS
    {5, 0x06, 1},  // 5 GAS 2
    {6, 0x06, 1},  // 6 GAS 3
    {7, 0x0C, 1},  // 7 GASVORW.
    {8, 0x07, 1},  // 8 SPOILER
    {9, 0x07, 0},  // 9 FLAP
    {10, 0x3F, 0},  // 10 GEMISCH
    {11, 0x0F, 0},  // 11 FAHRWERK
    {12, 0x0F, 0},  // 12 KUPPLUNG
    {13, 0x0C, 1},  // 13 ROLL
    {14, 0x0C, 1},  // 14 NICK
    {15, 0x0C, 1},  // 15 GIER
    {16, 0x0C, 1},  // 16 PITCH
    {17, 0x0C, 0},  // 17 GYRO
    {18, 0x0C, 0},  // 18 D-REGLER
    {19, 0x3F, 1},  // 19 SONDER 1
    {20, 0x3F, 1},  // 20 SONDER 2
    {21, 0x3F, 1},  // 21 SONDER 3
    {22, 0x3F, 1},  // 22 SONDER 4
    {23, 0x3F, 0},  // 23 FESTWERT
    {24, 0x14, 1},  // 24 RUDER
    {25, 0x34, 1},  // 25 MOTOR
    {26, 0x34, 1},  // 26 MOTOR 2
    {27, 0x34, 1},  // 27 MOTOR 3
    {28, 0x34, 1},  // 28 MOTOR 4
    {29, 0x24, 1},  // 29 LENKUNG
    {30, 0x24, 1},  // 30 BREMSE
    {31, 0x3F, 0},  // 31 K-VELM 1
    {32, 0x3F, 0},  // 32 K-VELM 2
    {33, 0x3F, 0},  // 33 K-VELM 3
    {34, 0x3F, 0},  // 34 K-VELM 4
    {35, 0x04, 1},  // 35 SONDER 5
    {36, 0x04, 1},  // 36 SONDER 6
    {37, 0x04, 1},  // 37 SONDER 7
    {38, 0x04, 1},  // 38 SONDER 8
    {39, 0x04, 1},  // 39 SONDER 9
}};

// name (Text_11 row), editierbar, modellfreigabe, prio, anteile[8];
// by mixer type - 40.
const std::array<mischer_liste_typ, MISCHER_ANZAHL> Mischer_liste = {{
    {40, 0, 0x07, 0, {-2, 8, 9, 4, 11, 0, 0, 0}},  // HÖHE+
    {41, 0, 0x07, 0, {-3, -2, 0, 0, 0, 0, 0, 0}},  // V-LEITW.
    {42, 0, 0x07, 0, {-3, -2, 8, 9, 4, 11, 0, 0}},  // V-LEITW.+
    {43, 0, 0x07, 0, {-1, 9, 0, 0, 0, 0, 0, 0}},  // FLAPERON
    {44, 0, 0x07, 0, {-1, 9, 8, 2, 0, 0, 0, 0}},  // BUTTERFLY
    {45, 0, 0x06, 0, {2, 9, 0, 0, 0, 0, 0, 0}},  // SNAPFLAP
    {46, 0, 0x06, 0, {-1, 9, 2, 0, 0, 0, 0, 0}},  // QUADRO
    {47, 0, 0x07, 0, {-1, -2, 9, 8, 0, 0, 0, 0}},  // DELTA
    {48, 0, 0x07, 0, {-3, 8, 1, 0, 0, 0, 0, 0}},  // WINGLET
    {49, 0, 0x0C, 1, {-15, 16, 16, 16, 16, 16, 0, 0}},  // HECKROTOR
    {50, 0, 0x0C, 0, {54, 55, 56, 0, 0, 0, 0, 0}},  // KOPFMIX
    {51, 0, 0x0C, 0, {-13, 56, 0, 0, 0, 0, 0, 0}},  // HEIMKOPF
    {52, 0, 0x0C, 1, {23, 7, 16, 16, 16, 16, 0, 0}},  // HELI-GAS
    {53, 0, 0x0C, 0, {52, 13, 14, 15, 0, 0, 0, 0}},  // DYN.GAS
    {54, 0, 0x0C, 1, {-13, 57, 57, 57, 57, 57, 0, 0}},  // V-ROLL
    {55, 0, 0x0C, 1, {57, -13, -13, -13, -13, -13, 0, 0}},  // V-NICK
    {56, 0, 0x0C, 1, {-16, -16, -16, -16, -16, -16, 0, 0}},  // PITCH-MIX
    {57, 0, 0x0C, 1, {-14, 16, 16, 16, 16, 16, 0, 0}},  // FLARE
    {58, 1, 0x0C, 0, {0, 0, 0, 0, 0, 0, 0, 0}},  // MULTIMIX1
    {59, 1, 0x0C, 0, {0, 0, 0, 0, 0, 0, 0, 0}},  // MULTIMIX2
    {60, 1, 0x0C, 0, {0, 0, 0, 0, 0, 0, 0, 0}},  // MULTIMIX3
    {61, 1, 0x0C, 0, {0, 0, 0, 0, 0, 0, 0, 0}},  // MULTIMIX4
    {62, 1, 0x0C, 0, {0, 0, 0, 0, 0, 0, 0, 0}},  // MULTIMIX5
    {63, 0, 0x07, 0, {-3, 1, 1, 0, 0, 0, 0, 0}},  // COMBI S
    {64, 0, 0x07, 0, {-1, 3, 3, 0, 0, 0, 0, 0}},  // COMBI Q
}};

// Inputs of a new mixer that get the linear default curve, one bit each;
// by mixer type - 40.
const std::array<uint8_t, MISCHER_ANZAHL> Mischer_default = {
    1,  // 40 HÖHE+
    3,  // 41 V-LEITW.
    3,  // 42 V-LEITW.+
    1,  // 43 FLAPERON
    1,  // 44 BUTTERFLY
    3,  // 45 SNAPFLAP
    1,  // 46 QUADRO
    3,  // 47 DELTA
    1,  // 48 WINGLET
    1,  // 49 HECKROTOR
    7,  // 50 KOPFMIX
    3,  // 51 HEIMKOPF
    63,  // 52 HELI-GAS
    1,  // 53 DYN.GAS
    1,  // 54 V-ROLL
    1,  // 55 V-NICK
    63,  // 56 PITCH-MIX
    1,  // 57 FLARE
    0,  // 58 MULTIMIX1
    0,  // 59 MULTIMIX2
    0,  // 60 MULTIMIX3
    0,  // 61 MULTIMIX4
    0,  // 62 MULTIMIX5
    7,  // 63 COMBI S
    7,  // 64 COMBI Q
};

// name (Text_11 row), abschnitte; by curve kind.
const std::array<mischkurven_typ, MISCHKURVEN_ANZAHL> Mischkurven = {{
    {65, 2},  // 0: off
    {66, 2},  // 1: 3 points
    {67, 4},  // 2: 5 points
    {68, 6},  // 3: 7 points
    {69, 8},  // 4: 9 points
    {70, 12},  // 5: 13 points
}};

// Modulation -> Text_6 row.
const std::array<uint8_t, MODULATION_ANZAHL> Modulation = {
    0,  // 0 "PPM7"
    1,  // 1 "PPM9"
    2,  // 2 "PPM12"
    3,  // 3 "PCM/A"
    4,  // 4 "PCM4"
    5,  // 5 "PCM9"
    6,  // 6 "PCM12"
    7,  // 7 "res"
};

// Neutral-point kind -> Text_6 row.
const std::array<uint8_t, NEUTRAL_ANZAHL> Neutral = {
    8,  // 0 "VLX"
    9,  // 1 "OTHER"
};

// Switch number (absolute value) -> Text_6 row; row 36 is no switch name.
const std::array<uint8_t, PHYS_SCHALTERNAME_ANZAHL> Phys_schaltername = {
    18,  // 0 "OFF"
    19,  // 1 "ON "
    20,  // 2 "S01"
    21,  // 3 "S02"
    22,  // 4 "S03"
    23,  // 5 "S04"
    24,  // 6 "S05"
    25,  // 7 "S06"
    26,  // 8 "S07"
    27,  // 9 "S08"
    28,  // 10 "S09"
    29,  // 11 "S10"
    30,  // 12 "S11"
    31,  // 13 "S12"
    37,  // 14 "T1-1"
    38,  // 15 "T1-2"
    39,  // 16 "T1-3"
    40,  // 17 "T2-1"
    41,  // 18 "T2-2"
    42,  // 19 "T2-3"
    43,  // 20 "M1"
    44,  // 21 "M2"
    45,  // 22 "M3"
    46,  // 23 "C1-A"
    47,  // 24 "C2-A"
    48,  // 25 "C3-A"
    49,  // 26 "C4-A"
    50,  // 27 "C5-A"
    51,  // 28 "C6-A"
    52,  // 29 "A1-A"
    53,  // 30 "A2-A"
    54,  // 31 "A3-A"
    55,  // 32 "A4-A"
    56,  // 33 "A5-A"
    57,  // 34 "A6-A"
    32,  // 35 "LOG1"
    33,  // 36 "LOG2"
    34,  // 37 "LOG3"
    35,  // 38 "LOG4"
};

// Control number -> Text_6 row.
const std::array<uint8_t, PHYS_GEBERNAME_ANZAHL> Phys_gebername = {
    58,  // 0 "- "
    59,  // 1 "A "
    60,  // 2 "B "
    61,  // 3 "C "
    62,  // 4 "D "
    63,  // 5 "E "
    64,  // 6 "F "
    65,  // 7 "G "
    66,  // 8 "H "
    67,  // 9 "I "
    68,  // 10 "K "
    69,  // 11 "L "
    70,  // 12 "M "
    71,  // 13 "TA"
    72,  // 14 "TB"
    73,  // 15 "TC"
    74,  // 16 "TD"
};

// Control parameter index -> Text_11 row.
const std::array<uint8_t, GEBER_EDIT_ANZAHL> Geber_edit = {
    71,  // 0 "TRV"
    72,  // 1 "CENTRE"
    73,  // 2 "DUAL RATE"
    74,  // 3 "EXPO"
    75,  // 4 "TRIM TRV"
    76,  // 5 "AUTOTRIMM"
    77,  // 6 "LEERLAUF"
    78,  // 7 "SLOW"
    79,  // 8 "DIFFERENZ"
    80,  // 9 "FIXED VAL"
    81,  // 10 "UNUSED"
    82,  // 11 "GASKURVE"
    83,  // 12 "PITCHKURVE"
    84,  // 13 "HECKROTOR"
    85,  // 14 "FLARE"
    86,  // 15 "DIREKTGAS"
    87,  // 16 "TS-DREH"
    88,  // 17 "PITCH-MAX"
};

// Switch-kind label index -> Text_21 row.
const std::array<uint8_t, SONDERSCHALTERNAME_ANZAHL> Sonderschaltername = {
    22,  // 0 "TEACHER->PUPIL  "
    9,  // 1 "TRANSFER  SW: T1"
    10,  // 2 "TRANSFER  SW: T2"
    15,  // 3 "MOMENTARY SW: M1"
    16,  // 4 "MOMENTARY SW: M2"
    17,  // 5 "MOMENTARY SW: M3"
    13,  // 6 "FRM SWITCH        "
    14,  // 7 "FRM CNTRL         "
    11,  // 8 "1-POINT"
    12,  // 9 "2-POINT"
    21,  // 10 "EFFECT "
    20,  // 11 "ANALOGUE SW    A"
    7,  // 12 "CONTROL   SW:   "
    23,  // 13 "WINDOW "
    24,  // 14 "FRM SERVO"
};

// ---- installation group ----------------------------------------------------

// By control number; one leading blank, blank-filled to 20 characters.
const std::array<char[21], GEBER_NAMEN_ANZAHL> geber_namen = {{
    /*   0 */ "                    ",
    /*   1 */ " Kn\201ppel A          ",
    /*   2 */ " Kn\201ppel B          ",
    /*   3 */ " Kn\201ppel C          ",
    /*   4 */ " Kn\201ppel D          ",
    /*   5 */ " Schieber E         ",
    /*   6 */ " Schieber F         ",
    /*   7 */ " Geber    G         ",
    /*   8 */ " Geber    H         ",
    /*   9 */ " Geber    I         ",
    /*  10 */ " Geber    K         ",
    /*  11 */ " Geber    L         ",
    /*  12 */ " Geber    M         ",
    /*  13 */ " Trimmschieber A    ",
    /*  14 */ " Trimmschieber B    ",
    /*  15 */ " Trimmschieber C    ",
    /*  16 */ " Trimmschieber D    ",
}};

// Controls A B C D E F G H I K L M TA TB TC TD; 1 = present.
const std::array<std::array<uint8_t, GEBER_VORHANDEN_BREITE>, Z7700_TYP_ANZAHL> Geber_vorhanden = {{
    {{1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1}},  // build 0
    {{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}},  // build 1
    {{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}},  // build 2
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // build 3
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // build 4
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // build 5
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // build 6
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // build 7
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // build 8
    {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},  // build 9
}};

// Switches S01..S12; 0 = absent, 1 = present, 2 = three positions.
const std::array<std::array<uint8_t, SCHALTER_VORHANDEN_BREITE>, Z7700_TYP_ANZAHL> Schalter_vorhanden = {{
    {{2, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0}},  // build 0
    {{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // build 1
    {{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // build 2
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // build 3
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // build 4
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // build 5
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // build 6
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // build 7
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // build 8
    {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},  // build 9
}};

// By language number, blank-filled to 14 characters.
const std::array<char[15], SPRACHEN_ANZAHL> Sprachen = {{
    /*   0 */ "Deutsch       ",
    /*   1 */ "Englisch      ",
    /*   2 */ "Holl\204ndisch   ",
    /*   3 */ "Franz\224sisch   ",
    /*   4 */ "Spanisch      ",
    /*   5 */ "Portugiesisch ",
    /*   6 */ "Schwedisch    ",
    /*   7 */ "Finnisch      ",
    /*   8 */ "Norwegisch    ",
    /*   9 */ "Italienisch   ",
}};

// Base-type file by language number.
const std::array<char[13], BASISTYPENFILE_ANZAHL> Basistypenfile = {{
    /*   0 */ "deutsch.mod",
    /*   1 */ "england.mod",
    /*   2 */ "holland.mod",
    /*   3 */ "frankrei.mod",
    /*   4 */ "spanien.mod",
    /*   5 */ "portugal.mod",
    /*   6 */ "schweden.mod",
    /*   7 */ "finnland.mod",
    /*   8 */ "norwegen.mod",
    /*   9 */ "italien.mod",
    /*  10 */ "",
    /*  11 */ "",
    /*  12 */ "",
    /*  13 */ "",
    /*  14 */ "",
}};

// Synthesizer table by scanner_tab_nr; rows 14..19 are placeholders.
const std::array<char[13], SYN_TAB_ANZAHL> Syn_tab = {{
    /*   0 */ "unbekannt   ",
    /*   1 */ "DEU__001.SYN",
    /*   2 */ "FRA__002.SYN",
    /*   3 */ "SUI__003.SYN",
    /*   4 */ "AUS__004.SYN",
    /*   5 */ "BEL__005.SYN",
    /*   6 */ "GBR__006.SYN",
    /*   7 */ "NOR__007.SYN",
    /*   8 */ "ESP__008.SYN",
    /*   9 */ "ITA__009.SYN",
    /*  10 */ "HOL__010.SYN",
    /*  11 */ "POR__011.SYN",
    /*  12 */ "SWE__012.SYN",
    /*  13 */ "FIN__013.SYN",
    /*  14 */ "XXX__014.SYN",
    /*  15 */ "XXX__015.SYN",
    /*  16 */ "XXX__016.SYN",
    /*  17 */ "XXX__017.SYN",
    /*  18 */ "XXX__018.SYN",
    /*  19 */ "XXX__019.SYN",
}};

// filename, sprache[4], zusatz_sprache_1..3; by language set.
const std::array<sprachfile_typ, SPRACHFILE_ANZAHL> Sprachfile = {{
    {"\\DATEN\\EUROPA1.SPR", {1, 3, 9, 4}, "francais", "italiano", "espanol"},  // 0
    {"\\DATEN\\EUROPA2.SPR", {1, 6, 7, 8}, "svensk", "suomen", "norsk"},  // 1
    {"\\DATEN\\EUROPA3.SPR", {1, 2, 3, 5}, "nederlands", "francais", "portugese"},  // 2
    {"\\DATEN\\EUROPA4.SPR", {0, 0, 0, 0}, "xxxx", "xxxx", "xxxx"},  // 3
}};

// name, sprachindex, aktuelle_sprache, defaultmodelle, synthitabellen;
// by country number. The case of the file names is as stored.
const std::array<laenderdaten_typ, LAENDERDATEN_ANZAHL> Laenderdaten = {{
    {"Deutschland", 0, 0, "\\daten\\deutsch.mod", "\\daten\\DEU__001.SYN"},  // 0
    {"England", 0, 1, "\\daten\\england.mod", "\\daten\\GBR__006.SYN"},  // 1
    {"Holland", 2, 2, "\\daten\\holland.mod", "\\daten\\HOL__010.syn"},  // 2
    {"Belgien", 2, 3, "\\daten\\frankrei.mod", "\\daten\\BEL__005.syn"},  // 3
    {"Frankreich", 0, 2, "\\daten\\frankrei.mod", "\\daten\\FRA__002.syn"},  // 4
    {"Spanien", 0, 4, "\\daten\\spanien.mod", "\\daten\\ESP__008.syn"},  // 5
    {"Italien", 0, 3, "\\daten\\italien.mod", "\\daten\\ITA__009.syn"},  // 6
    {"Portugal", 2, 4, "\\daten\\portugal.mod", "\\daten\\POR__011.syn"},  // 7
    {"Schweiz", 0, 0, "\\daten\\deutsch.mod", "\\daten\\SUI__003.syn"},  // 8
    {"\231sterreich", 0, 0, "\\daten\\deutsch.mod", "\\daten\\DEU__001.syn"},  // 9
    {"Schweden", 1, 2, "\\daten\\schweden.mod", "\\daten\\SWE__012.syn"},  // 10
    {"Finnland", 1, 3, "\\daten\\finnland.mod", "\\daten\\FIN__013.syn"},  // 11
    {"Norwegen", 1, 4, "\\daten\\norwegen.mod", "\\daten\\NOR__007.syn"},  // 12
    {"USA", 0, 1, "\\daten\\deutsch.mod", "\\daten\\DEU__001.syn"},  // 13
    {"Australien", 0, 1, "\\daten\\england.mod", "\\daten\\AUS__004.syn"},  // 14
    {"Ungarn", 0, 1, "\\daten\\deutsch.mod", "\\daten\\DEU__001.SYN"},  // 15
    {"Tschechien", 0, 1, "\\daten\\deutsch.mod", "\\daten\\DEU__001.SYN"},  // 16
    {"Slowakei", 0, 1, "\\daten\\deutsch.mod", "\\daten\\DEU__001.SYN"},  // 17
    {"Polen", 0, 1, "\\daten\\deutsch.mod", "\\daten\\DEU__001.SYN"},  // 18
    {"Russland", 0, 1, "\\daten\\deutsch.mod", "\\daten\\DEU__001.SYN"},  // 19
    {"Frei", 0, 0, "\\daten\\deutsch.mod", "\\daten\\DEU__001.SYN"},  // 20
    {"Frei", 0, 0, "\\daten\\deutsch.mod", "\\daten\\DEU__001.SYN"},  // 21
    {"Frei", 0, 0, "\\daten\\deutsch.mod", "\\daten\\DEU__001.SYN"},  // 22
    {"Frei", 0, 0, "\\daten\\deutsch.mod", "\\daten\\DEU__001.SYN"},  // 23
    {"Frei", 0, 0, "\\daten\\deutsch.mod", "\\daten\\DEU__001.SYN"},  // 24
}};

// ---- the programs' own copies ----------------------------------------------

namespace {

// A program's copy of a table: the main table with some rows replaced.
template <typename T, size_t N>
std::array<T, N> mit_zeilen(const std::array<T, N>& haupt, std::initializer_list<std::pair<size_t, T>> zeilen) {
  std::array<T, N> kopie = haupt;
  for (const auto& [zeile, wert] : zeilen) kopie[zeile] = wert;
  return kopie;
}

}  // namespace

namespace kopie_simulator {

// The simulator names six base types in English.
const std::array<modelltyp_typ, MODELLTYP_ANZAHL> Modelltyp = mit_zeilen(::Modelltyp, {
    {3, {"Glider 2x Ail", 2, 1, 5, 1, 0}},
    {4, {"Glider Butterfl", 2, 1, 5, 1, 0}},
    {6, {"Motor 2x Ail", 2, 1, 5, 1, 0}},
    {8, {"Trainer 120 deg", 8, 3, 5, 1, 0}},
    {10, {"Heli 120 deg", 8, 3, 5, 1, 0}},
    {11, {"Heli  90 deg", 8, 3, 5, 1, 0}},
});

}  // namespace kopie_simulator

namespace kopie_converter {

// converter's copy differs in the mask of function 23.
const std::array<int_gebermodell_typ, INT_GEBERMODELL_ANZAHL> Int_gebermodell = mit_zeilen(::Int_gebermodell, {
    {23, {23, 0x3E, 0}},  // 23 FESTWERT
});

}  // namespace kopie_converter

namespace kopie_umbau {

// umbau's copy differs in country 13.
const std::array<laenderdaten_typ, LAENDERDATEN_ANZAHL> Laenderdaten = mit_zeilen(::Laenderdaten, {
    {13, {"USA", 0, 1, "\\daten\\england.mod", "\\daten\\USA__014.syn"}},
});

// umbau's copy differs in row 14.
const std::array<char[13], SYN_TAB_ANZAHL> Syn_tab = [] {
  std::array<char[13], SYN_TAB_ANZAHL> kopie{};
  for (size_t i = 0; i < kopie.size(); ++i) std::memcpy(kopie[i], ::Syn_tab[i], sizeof kopie[i]);
  std::memcpy(kopie[14], "USA__014.SYN", sizeof kopie[14]);
  return kopie;
}();

}  // namespace kopie_umbau
