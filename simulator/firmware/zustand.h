// The simulator firmware's own state: everything the signal step, the
// timers, the hardware hooks and the storage keep that is not part of the
// model state of model/structures.h.
//
// It all lives in one record, `Firmwarezustand`; the familiar names
// (`Blend_zustand`, `Uhr_schritte`, `Simulationszeit`, `Akt_speicher`, ...)
// are references into it. `firmware_zuruecksetzen` puts the firmware back to
// the state of program start: this record, the model state, the settings
// `Z7700`, the model directory `Ramdisk` and the model header `Modell`.
//
// In the simulator the settings record `Z7700` holds its fields in the PC's
// byte order (little-endian), as "\daten\z7700.par" stores them.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "model/structures.h"
#include "shared/records.h"

// Entries of the simulated inputs: 0..11 controls, 12..15 trim levers,
// 16..27 the switches S1..S12 (only those change).
constexpr int SCHALTER_SIM_ANZAHL = 29;
// The first of the fifteen entries of Schalter_sim that the signal step
// copies into Schalter_stand 0..14.
constexpr int SCHALTER_SIM_ERSTER = 14;
constexpr int PARAMETERABBILD_LAENGE = 500;
constexpr int Z7700_PAR_LAENGE = static_cast<int>(sizeof(z7700_typ));  // 248

// Closes a C file when its owner goes away.
struct datei_schliessen {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using datei_zeiger = std::unique_ptr<std::FILE, datei_schliessen>;

struct firmware_zustand_typ {
  // -- signal step and flight modes
  int8_t Blend_zustand = 0;     // 0 no fade; 1 new flight mode this step; 2 old one
  int32_t Blend_rest = 0;       // milliseconds left of the running fade
  int8_t Blend_fz_zuletzt = 0;  // flight mode the previous step ended with
  int8_t Blend_fz_von = 0;      // flight mode being faded from
  int8_t Fz_entprell = 0;       // steps a pending flight-mode change has been seen
  int8_t Fz_ansage_offen = 0;   // 1 until the selection first equals the flight mode
  int16_t Schalter_abfall = 0;  // sink for writes to a switch number outside the table
  // Look-ups valid while a signal step runs its controls and mixers (the
  // model's structure does not change inside a step): for each analog
  // switch A1..A6 the first switch model that carries its number, and for
  // each mixer id the slot the mixer stage finds it in (-1 none).
  bool Schritt_tabellen = false;
  std::array<const schalter_typ*, 6> Analogschalter_modell{};
  std::array<int8_t, MISCHER_MAX> Mischer_platz{};

  // -- timers
  std::array<int16_t, 5> Sekunden_teiler{};  // 0: operating times; 1..4: stopwatches
  int16_t Takt_korrektur = 0;                // timer steps counted towards 1250
  int16_t Uhr_schritte = 1;                  // steps the stopwatches count in this step
  int8_t Ansage_uhr0 = 0;
  int8_t Ansage_uhr1 = 0;
  int16_t Ansage_sw1_alt = 0;
  int16_t Ansage_sw2_alt = 0;

  // -- the PC's inputs (kept by the key poll, read by the signal step)
  int32_t Simulationszeit = 0;  // simulated milliseconds
  std::array<int16_t, SCHALTER_SIM_ANZAHL> Schalter_sim{};

  // -- hardware hooks
  uint8_t Failsafe_status = 0;  // 0x01 on, 0x02 not available, 0x04 switch beep given
  int16_t Akku_messwert = 0;    // raw battery reading
  std::array<char, 4> Band_text{};
  uint8_t Kanal_grenze = 0;

  // -- storage
  std::array<uint8_t, PARAMETERABBILD_LAENGE> Parameterabbild{};
  bool Parameterabbild_da = false;   // allocated between start-up and shut-down
  bool Parameter_gesperrt = false;   // z7700.par exists but could not be read: never overwritten
  modell_header_typ Kopf_eintrag{};  // the index entry last read (or being replaced)
  datei_zeiger Header_datei;         // the index, open for reading
  int8_t Akt_speicher = 0;           // memory of the current model
  // The memory whose model is in memory (read from its file, or a template
  // loaded for it); -1 when the model belongs to none. Only that memory's
  // file is ever written with it.
  int16_t Modell_speicher = -1;
  std::array<char, 16> Namenspuffer{};
  std::array<char, 2> Speicherstatus{};
  // The storage problems since the caller last cleared it, one per line,
  // for the user; empty = none.
  std::string Speicher_meldung;
};

extern firmware_zustand_typ Firmwarezustand;

// Back to the state of program start: closes the index, frees the model and
// zeroes the model state, this record, Z7700, Ramdisk and Modell.
void firmware_zuruecksetzen();

inline auto& Blend_zustand = Firmwarezustand.Blend_zustand;
inline auto& Blend_rest = Firmwarezustand.Blend_rest;
inline auto& Blend_fz_zuletzt = Firmwarezustand.Blend_fz_zuletzt;
inline auto& Blend_fz_von = Firmwarezustand.Blend_fz_von;
inline auto& Fz_entprell = Firmwarezustand.Fz_entprell;
inline auto& Fz_ansage_offen = Firmwarezustand.Fz_ansage_offen;
inline auto& Sekunden_teiler = Firmwarezustand.Sekunden_teiler;
inline auto& Takt_korrektur = Firmwarezustand.Takt_korrektur;
inline auto& Uhr_schritte = Firmwarezustand.Uhr_schritte;
inline auto& Ansage_uhr0 = Firmwarezustand.Ansage_uhr0;
inline auto& Ansage_uhr1 = Firmwarezustand.Ansage_uhr1;
inline auto& Ansage_sw1_alt = Firmwarezustand.Ansage_sw1_alt;
inline auto& Ansage_sw2_alt = Firmwarezustand.Ansage_sw2_alt;
inline auto& Simulationszeit = Firmwarezustand.Simulationszeit;
inline auto& Schalter_sim = Firmwarezustand.Schalter_sim;
inline auto& Failsafe_status = Firmwarezustand.Failsafe_status;
inline auto& Akku_messwert = Firmwarezustand.Akku_messwert;
inline auto& Band_text = Firmwarezustand.Band_text;
inline auto& Kanal_grenze = Firmwarezustand.Kanal_grenze;
inline auto& Parameterabbild = Firmwarezustand.Parameterabbild;
inline auto& Kopf_eintrag = Firmwarezustand.Kopf_eintrag;
inline auto& Akt_speicher = Firmwarezustand.Akt_speicher;
inline auto& Namenspuffer = Firmwarezustand.Namenspuffer;
inline auto& Speicher_meldung = Firmwarezustand.Speicher_meldung;
