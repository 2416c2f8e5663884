// The record layout of the model file, shared by its reader and writer and
// by the model file tools that walk it: the class of a control by its
// function, the bytes each class stores, the bytes after the kind of a
// switch record, and which mixer inputs carry a differential record. The
// tools read only files that the model file check (cif_pruefen) has
// accepted, so every count and length there is in range.
#pragma once

#include <cstdint>

#include "model/logic.h"
#include "model/structures.h"

namespace cif_layout {

constexpr int KOPF_LAENGE = 87;
constexpr int FZ_SATZ_LAENGE = 14;
constexpr int ANTEIL_SATZ_LAENGE = 9;
constexpr int DIFFERENZ_SATZ_LAENGE = 11;
constexpr int STOPUHR_SATZ_LAENGE = 10;
constexpr int RUNDEN_SATZ_LAENGE = 7;
constexpr uint8_t GASVORWAHL_MARKE = 0xAA;
constexpr int SCHALTER_FORM_10 = 17;  // switch records of the older form
constexpr int SCHALTER_FORM_20 = 21;

enum class geberklasse { steuer, gas, gasvorwahl, schalt, pitch, sonder, motor, ohne };

inline geberklasse klasse_von(int funktion) {
  switch (funktion < 0 ? -funktion : funktion) {
    case 1: case 2: case 3: case 13: case 14: case 15: case 24: case 29:
      return geberklasse::steuer;
    case 4: case 5: case 6: case 8: case 30:
      return geberklasse::gas;
    case 7:
      return geberklasse::gasvorwahl;
    case 9: case 10: case 11: case 12: case 17: case 18:
      return geberklasse::schalt;
    case 16:
      return geberklasse::pitch;
    case 19: case 20: case 21: case 22:
      return geberklasse::sonder;
    case 25: case 26: case 27: case 28:
      return geberklasse::motor;
    default:
      return geberklasse::ohne;
  }
}

// Bytes after the control's head, in the current form (the older form of a
// throttle preselect is the single byte that is not the 0xAA mark).
inline int zusatz_laenge(geberklasse k) {
  switch (k) {
    case geberklasse::steuer: return 2;
    case geberklasse::gas: return 4;
    case geberklasse::gasvorwahl: return 3;
    case geberklasse::schalt: return 2;
    case geberklasse::pitch: return 3;
    case geberklasse::sonder: return 3;
    case geberklasse::motor: return 3;
    case geberklasse::ohne: return 0;
  }
  return 0;
}

// Bytes of one per-flight-mode block.
inline int block_laenge(geberklasse k) {
  switch (k) {
    case geberklasse::steuer: return 8;
    case geberklasse::gas: return 7;
    case geberklasse::gasvorwahl: return 3;
    case geberklasse::schalt: return 5;
    case geberklasse::sonder: return 5;
    case geberklasse::motor: return 6;
    case geberklasse::pitch:
    case geberklasse::ohne: return 0;
  }
  return 0;
}

// Bytes after the kind of a switch record.
inline int schalter_laenge(int art) {
  switch (art) {
    case SCHALTER_LOGIK: return 6;
    case SCHALTER_UMSCHALTER: return 2;
    case SCHALTER_GEBER_1PUNKT: return 3;
    case SCHALTER_DREISTUFEN: return 4;
    case SCHALTER_ANALOG: return 6;
    case SCHALTER_GEBER_2PUNKT: return 4;
    default: return 0;
  }
}

// An input fed by the aileron function (either direction) or by a COMBI Q
// mixer carries a differential record.
inline bool hat_differenz(int funktion) { return funktion == 1 || funktion == -1 || funktion == TYP_COMBI_Q; }

}  // namespace cif_layout
