// The firmware's hardware hooks with their PC behaviour: the simulated
// transmitter has no radio module (band 7), a fixed battery reading, no
// display controller, no beeper, and its 25 ms step never interrupts the
// menus. The critical section (kritisch_betreten / kritisch_verlassen) and
// hw_stub_17 belong to the model core (model/structures.h).
#pragma once

#include <cstdint>

// Band of a transmitter without a radio module.
constexpr uint8_t BAND_OHNE_HF = 7;
// The battery reading the PC reports.
constexpr int16_t AKKU_MESSWERT_PC = 512;

// Bits of the fail-safe status byte.
constexpr uint8_t FAILSAFE_EIN = 0x01;
constexpr uint8_t FAILSAFE_NICHT_VERFUEGBAR = 0x02;
constexpr uint8_t FAILSAFE_GEPIEPT = 0x04;

// band and scanband of Z7700 become 7.
void hf_aus_setzen();
// Always 7.
uint8_t hf_band_holen();
// "HFS" into the band text, channel limit byte 0; the band is not used.
void hf_modul_setzen(uint8_t band, int16_t modus);
// Battery reading = 512.
void akkuspannung_messen();
// Answers 0.
int16_t hw_stub_10(uint8_t byte);
// Display contrast; nothing.
void hw_stub_34(int16_t wert, int16_t modus);
void hw_stub_33(int16_t wert, int16_t modus);
// The empty hooks of the start, the mixer stage and the display composer.
void hw_stub_01();
void hw_stub_02();
void hw_stub_03();
void hw_stub_04();
void hw_stub_08();
void hw_stub_09();
void hw_stub_16();
void hw_stub_22();
void hw_stub_23();
void hw_stub_24();
void hw_stub_26();
void hw_stub_28();
void hw_stub_29();
void hw_stub_30();
// The switch beep; nothing on the PC.
void schalter_piepsen();
// Clears "not available" and toggles fail-safe on/off.
void flagbit_umschalten();
