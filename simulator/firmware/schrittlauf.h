// The pieces of the firmware start that the signal chain needs, and a
// headless step runner on top of them for tests and benchmarks: load a
// model, set controls and switches, run steps, read what the chain put out.
//
// The runner works on the firmware's globals (there is one simulated
// transmitter); `schrittlauf_starten` puts everything back to the state of
// a freshly started transmitter first.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/cif.h"
#include "model/structures.h"
#include "shared/records.h"

// The firmware start up to the storage: the start values of the signal
// chain (Fz_ansage_offen 1, Runde_anzeige 1, fail-safe "not available",
// Mischer_aus[0..11] 2, Servowert 0, Modell.modulation 1, Ton_anforderung
// 0), the servo frame built once from them, and the start's hardware hooks
// (battery reading 512).
void firmware_startwerte_setzen();

// The firmware start after the storage: the operating times from the
// settings Z7700 into Uhr, the signal chain switched on (Signal_ein 1) and
// Ton_anforderung 1.
void signalkette_einschalten();

// What making a model current does for the signal chain: Modell_bereit 0
// while it is read, Akt_servo, Akt_anteil and Uhr_auswahl 0, Flugzustand 0.
void modellwechsel_vorbereiten();

// A freshly started transmitter without storage: firmware_zuruecksetzen,
// the start values, the settings `einstellungen` (or all zero) as Z7700,
// the signal chain switched on. No model is loaded yet.
void schrittlauf_starten(const z7700_typ* einstellungen = nullptr);

// Makes a model file current (from bytes or a DOS path). A refused file
// leaves the model as it was.
cif_ergebnis schrittlauf_modell_laden(std::span<const uint8_t> datei);
cif_ergebnis schrittlauf_modell_laden_datei(std::string_view dos_pfad);

// A physical control 1..16 (A..M, TA..TD), kept within -512..512.
void schrittlauf_geber(int geber_nr, int16_t wert);
// A switch S1..S12: -2 down, 0 centre, 2 up.
void schrittlauf_schalter(int s, int16_t stellung);
// n 25 ms steps.
void schrittlauf_schritte(int32_t n);

// What the chain put out.
struct schrittlauf_ausgabe {
  std::array<int32_t, GEBERAUSGANG_ANZAHL> geberausgang;
  std::array<int16_t, SERVO_ANZAHL> servowert;
  std::array<int16_t, MISCHER_MAX> mischerwert;
  std::array<uint8_t, SERVO_RAHMEN_LAENGE> servo_rahmen;
  std::array<int16_t, SCHALTERSTAND_ANZAHL> schalter_stand;
  int8_t flugzustand;
  int8_t ueberblend_anzeige;
  int32_t uhr_zeit;
  int32_t bz_all;
  int32_t bz_akku;
  std::array<int32_t, STOPPUHREN_MAX> uhr_stand;  // 0 for a stopwatch the model lacks
  uint16_t rundenzaehler;
  uint16_t ton_anforderung;
};
schrittlauf_ausgabe schrittlauf_lesen();
