// The transmitter's 25 ms signal step and its stages.
//
// One call of `signaltakt_berechnen` is one step: the timers, the switch
// models, the flight-mode selection with its debounce and fade, the
// controls, the mixers. The key poll of the PC layer calls it once per poll.
// The servo frame is not rebuilt by the step; `servorahmen_aufbauen` runs at
// start-up and at the end of every model file read.
//
// The stages work on the value tables of model/structures.h and the
// firmware state of zustand.h. Every index that comes from the model (switch
// numbers, control numbers, output slots, servo channels, mixer ids, curve
// sections) is checked before it is used: a number outside its table reads
// as "nothing there" and writes nowhere. No stage allocates, and none
// touches a file.
#pragma once

#include <cstdint>

// Results of the switch test.
constexpr int16_t SCHALTER_EIN = 2;
constexpr int16_t SCHALTER_AUS = 3;

// First and last analog switch number (A1..A6).
constexpr int ANALOGSCHALTER_ERSTER = 29;
constexpr int ANALOGSCHALTER_LETZTER = 34;

// A servo value of this or above is a multi-switch marker (32767 - channel).
constexpr int16_t MULTISCHALTER_MARKE = 32764;

// Bits of Ton_anforderung.
constexpr uint16_t TON_RUNDE_AB = 0x0001;      // lap counted down; trim active again
constexpr uint16_t TON_MUSTER_1 = 0x0002;      // lap counted up; pattern 1 or 3
constexpr uint16_t TON_MUSTER_4 = 0x0004;      // start signal; 2..4 at 0; pattern 4
constexpr uint16_t TON_RUNDE_NULL = 0x0008;    // count-down lap counter at 0
constexpr uint16_t TON_TRIMM_GELOESCHT = 0x0010;
constexpr uint16_t TON_ANSAGE_UHR0 = 0x0100;
constexpr uint16_t TON_ANSAGE_UHR1 = 0x0200;
constexpr uint16_t TON_FLUGZUSTAND = 0x0400;   // start-up flight mode is not 0
constexpr uint16_t TON_RUNDE = 0x1000;
constexpr uint16_t TON_START = 0x2000;
constexpr uint16_t TON_RUNDE_ERSTE = 0x8000;   // first lap edge after a reset

// Lap memory entries and the stopwatch limits.
constexpr int RUNDE_LETZTE = 99;                // highest lap index
constexpr int32_t UHR_SEKUNDEN_MAX = 359999;    // 99:59:59
constexpr int32_t UHR0_MS_MAX = 359999000;
constexpr int32_t BZ_AKKU_MAX = 360000;

// ---- the step, switches, flight modes ----

// One 25 ms step.
void signaltakt_berechnen();
// Schalter_sim 14..28 into Schalter_stand 0..14.
void schalter_uebernehmen();
// Evaluates every switch model; blend is Blend_zustand as the previous step
// left it.
void schaltermodelle_berechnen(int8_t blend);
// The switch test: SCHALTER_EIN or SCHALTER_AUS. modus 1 makes ON and the
// analog switches count as on.
int16_t schalter_ein_pruefen(int16_t sw, int16_t modus);
// value x s / 512 for an analog switch A1..A6 (negative: mirrored within the
// switch model's MIN..MAX); any other switch returns value unchanged, and so
// does a negative analog switch that no switch model carries.
int32_t analogschalter_skalieren(int32_t value, int16_t sw);
void flugzustand_waehlen();
void schalterstand_merken();
void schalterstand_zurueckholen();
void servowerte_merken();
void servowerte_tauschen();
// Mixes the new flight mode's servo outputs with the old ones'; rest is the
// time left of the fade in ms. A transition time of 0 (or below) ends the
// fade, and the old mode's share never exceeds 100 %.
void flugzustand_ueberblenden(int32_t rest);
// The transition time of flight mode f in tenths of a second (a signed byte).
int16_t flugzustandszeit_holen(int f);

// ---- controls, mixers, the servo frame ----

void geber_berechnen();
void mischer_berechnen();
void mischerausgang_berechnen(int n);
void mischer_vorab_berechnen(int16_t id);
void servorahmen_aufbauen();

// ---- timers ----

// One timer step; 1 asks for one more at once.
int16_t uhren_berechnen(int8_t blend);
// Beep pattern 0, 1, 3 or 4 for a stopwatch showing t whole seconds.
int16_t piepmuster_berechnen(int32_t t);
// Keeps the lap counter's start and count inside the lap memory: the start
// is at most 99, and the count at most the start (or 99 counting up).
void rundenzaehler_begrenzen();
