// The texts of the transmitter's own display, as five fixed-width tables of
// NUL-terminated code page 437 texts (each left-aligned and NUL-filled; a
// text is at most one byte shorter than its field):
//   Text_menu  the 4 x 20 LCD's menu lines, messages and line formats
//   Text_21    class labels, switch-kind labels, short labels
//   Text_40    the lines and formats of the control and switch test screen
//   Text_6     modulations, neutral kinds, bands, switch names, control
//              letters, range and logic words
//   Text_11    function names 0..39, mixer names 40..64, curve kinds 65..70,
//              control parameters 71..88, further labels 89..110
// Rows holding % conversions are printf formats; a '#' in an LCD line is a
// digit cell that the display composer fills in place. The frame codes
// 0xC9, 0xCA, 0xCB and 0xCC are one LCD cell each.
//
// The row numbers are fixed indexes; the tables in shared/tables.h point
// into them (Modulation, Neutral, Phys_schaltername, Phys_gebername,
// Geber_edit, Sonderschaltername, Mischkurven, Int_gebermodell,
// Mischer_liste and Modelltyp's text_nr).
//
// Each program carries its own wording:
//   Text_menu, Text_21, Text_40, Text_6, Text_11
//       the simulator's copy, the one its emulated display shows. remote
//       carries these but shows none of them.
//   kopie_drucken::Text_6, kopie_drucken::Text_11
//       drucken's copy for the model report (it prints Text_6 rows 0..9 and
//       18..74, Text_11 rows 0..64): German and its own switch names.
//   kopie_umbau::Text_11, kopie_converter::Text_11 (one and the same table)
//       the German names that umbau (rows 0..64) and converter (rows 0..64
//       and 105) write into model files.
// In the copies of remote, converter and umbau Text_6 row 9 reads "FREMD";
// none of them reads Text_6, so there is no table of that wording.
#pragma once

#include <array>

constexpr int TEXT_MENU_ANZAHL = 210;
constexpr int TEXT_MENU_BREITE = 24;
constexpr int TEXT_21_ANZAHL = 27;
constexpr int TEXT_21_BREITE = 21;
constexpr int TEXT_40_ANZAHL = 8;
constexpr int TEXT_40_BREITE = 40;
constexpr int TEXT_6_ANZAHL = 81;
constexpr int TEXT_6_BREITE = 6;
constexpr int TEXT_11_ANZAHL = 111;
constexpr int TEXT_11_BREITE = 11;

// First rows of the groups of Text_11.
constexpr int TEXT_11_MISCHER = 40;     // mixer types 40..64
constexpr int TEXT_11_KURVEN = 65;      // curve kinds 65..70
constexpr int TEXT_11_PARAMETER = 71;   // control parameters 71..88
constexpr int TEXT_11_SERVOMIX = 105;   // a servo channel carrying MULTIMIX1

// The simulator's copy.
extern const std::array<char[TEXT_MENU_BREITE], TEXT_MENU_ANZAHL> Text_menu;
extern const std::array<char[TEXT_21_BREITE], TEXT_21_ANZAHL> Text_21;
extern const std::array<char[TEXT_40_BREITE], TEXT_40_ANZAHL> Text_40;
extern const std::array<char[TEXT_6_BREITE], TEXT_6_ANZAHL> Text_6;
extern const std::array<char[TEXT_11_BREITE], TEXT_11_ANZAHL> Text_11;

namespace kopie_drucken {
extern const std::array<char[TEXT_6_BREITE], TEXT_6_ANZAHL> Text_6;
extern const std::array<char[TEXT_11_BREITE], TEXT_11_ANZAHL> Text_11;
}  // namespace kopie_drucken

namespace kopie_umbau {
extern const std::array<char[TEXT_11_BREITE], TEXT_11_ANZAHL> Text_11;
}  // namespace kopie_umbau

namespace kopie_converter {
// converter's names are umbau's.
inline constexpr const auto& Text_11 = kopie_umbau::Text_11;
}  // namespace kopie_converter
