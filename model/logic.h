// The model logic: every operation that changes the structure of the
// current model or its per-flight-mode settings on behalf of the edit pages,
// and the small queries of the display composer.
//
// - mixers: giving a servo slot a function or mixer type, creating mixers
//   from Mischer_liste (with the mixers their inputs name), linking every
//   input to its source, removing mixers nothing refers to;
// - the COMBI S / COMBI Q coupling of rudder and aileron;
// - curves: points in percent (Kurven_puffer, what the user edits) against
//   segments in steps (what the signal step evaluates), point counts,
//   inversion, the curves of the heli mixers;
// - the aileron differential, the flight-mode switch copies and the copy of
//   one flight mode into another;
// - the control parameters of menu 22;
// - the selection operations of the assignment pages.
//
// All of them work on Modellzustand (model/structures.h). Direction
// arguments of the selection operations: 0 = test the current entry first,
// 1 = upwards, 2 = downwards; at the end of its range a search reverses.
#pragma once

#include <cstdint>

#include "model/structures.h"

// Mixer types with a role in the logic.
constexpr int16_t TYP_HECKROTOR = 49;
constexpr int16_t TYP_HELI_GAS = 52;
constexpr int16_t TYP_V_ROLL = 54;
constexpr int16_t TYP_V_NICK = 55;
constexpr int16_t TYP_PITCH_MIX = 56;
constexpr int16_t TYP_FLARE = 57;
constexpr int16_t TYP_MULTIMIX1 = 58;
constexpr int16_t TYP_MULTIMIX5 = 62;
constexpr int16_t TYP_COMBI_S = 63;
constexpr int16_t TYP_COMBI_Q = 64;
constexpr int16_t TYP_LETZTER = 64;

// Functions with a role in the logic.
constexpr int16_t FUNKTION_QUER = 1;       // aileron: differential, COMBI Q
constexpr int16_t FUNKTION_SEITE = 3;      // rudder: COMBI S
constexpr int16_t FUNKTION_GASVORWAHL = 7; // bounds HELI-GAS
constexpr int16_t FUNKTION_SPOILER = 8;    // half-travel default curve
constexpr int16_t FUNKTION_PITCH = 16;
constexpr int16_t FUNKTION_FESTWERT = 23;  // the constant 512

// Result of the mixer-creating operations when the 30 slots of M are all in
// use: the mixer (or a nested one) was not created.
constexpr int16_t MISCHER_TABELLE_VOLL = -1;

// Result of servo_auswaehlen when no slot may be edited (255 as a byte).
constexpr int8_t SERVO_KEINER = -1;

// The record of slot `platz` and input j of it, or nullptr when absent or
// out of range.
mixer_typ* mischer_in(int platz);
anteil_typ* anteil_in(int platz, int j);

// ---- mixers and linking ----

// Creates mixer type typ (40..64) in slot platz, or re-initialises the
// mixer there, and the mixers its inputs name that the model lacks.
// Returns 0, or MISCHER_TABELLE_VOLL when platz or a nested creation would
// need a slot beyond 29 (that mixer is not created; its input stays
// unlinked).
int16_t mischer_anlegen(int16_t typ, int16_t platz);

// Gives servo slot platz (0..11) a function (1..39, negative for a function
// with a trim) or a mixer type. Returns typ when the slot already had it
// (nothing changes), 0 when it was assigned, MISCHER_TABELLE_VOLL when a
// mixer could not be created. A servo slot without a record gets one.
int16_t servo_belegen(int16_t typ, int16_t platz);

// Links every input of the model to its source (control output, mixer id,
// fixed value); creates missing mixers that inputs name (they are linked by
// the next pass). Returns 0 or MISCHER_TABELLE_VOLL.
int16_t eingaenge_verknuepfen();

// Unlinks the inputs whose source function is `funktion`, removes the
// mixers from slot 12 on that nothing refers to (the later ones move down
// and are renumbered) and spreads the differential again.
void mischer_aufraeumen(int16_t funktion);

// Applies the candidate type of menu 31 to Akt_servo, links, removes what
// is no longer referenced and rebuilds a COMBI coupling around it.
void modellstruktur_aktualisieren();

// The COMBI operations: 1 find, 2 recompute the coupling curve from
// Kurven_puffer, 3 remove, 4 insert (by Combi_art), 5 apply Combi_schalter.
// Returns Combi_aktiv afterwards (the page's COMBI status).
int16_t combi_mischer_bearbeiten(int16_t op);

// ---- controls ----

// Gives the control at position (1..16) a function; the settings travel
// with the function, the physical control and the outputs stay.
void geber_umsortieren(int16_t funktion, int16_t position);
// Sets control `index` and its five blocks to their defaults for the
// function; geber_nr becomes the physical control chosen on menu 32.
void geber_initialisieren(int16_t index, int16_t funktion);
// The function of Geber_mod[position - 1] as stored; 0 when empty.
int16_t gebertyp_holen(int16_t position);
// Copies the model's flight-mode switches into the controls' blocks and the
// heli mixers' inputs.
void flugzustandsschalter_setzen();

// ---- curves (input Akt_anteil of slot Akt_servo) ----

void kurvenabschnitte_berechnen();  // Kurven_puffer -> segments
void kurvenpunkte_berechnen();      // segments -> Kurven_puffer
void punktzahlindex_holen();        // Punktzahl_index from the section count
void punktzahl_aendern();           // new point count of Punktzahl_index
void kurve_invertieren();           // negates points 0..Kurven_abschnitte
// The curve point nearest to the input's present value, moved by a pending
// Punktversatz while the input stays near one point.
int16_t kurvenpunkt_suchen();

// Fills an input's curve with the default of a new input: linear (half
// travel for SPOILER), or the zero curve when `linear` is false.
void standardkurve_setzen(anteil_typ& a, bool linear);

// ---- heli mixers, for the flight mode being edited ----

// The first mixer of a type: 1 load its curve, 2 store it, 3 load and P =
// its centre, 4 store a flat curve at P. Returns the slot or -1.
int16_t mischer_suchen(int16_t typ, int16_t modus);
// HELI-GAS: 1 S = direct-throttle switch, 2 store it, 3 P = flight mode 4's
// throttle, 4 store it. Returns 0, or -1 without a HELI-GAS mixer.
int16_t heligas_bearbeiten(int16_t modus);
// Swash-plate rotation in degrees of V-ROLL / V-NICK: 1 load into P, 2 store
// P. Returns 0, or -1 without V-ROLL.
int16_t taumelscheibe_drehen(int16_t modus);
// The aileron differential of the flight mode being edited: 1 read the
// first aileron input's into wert/schalter, 2 write them (alternating sign)
// into every aileron input outside the COMBI mixers.
void differenzierung_bearbeiten(int16_t modus, int16_t& wert, int16_t& schalter);
// 1 for the types with per-flight-mode inputs (49, 52, 54, 55, 56, 57).
int16_t flugzustandsmischer_pruefen(int16_t typ);

// ---- menu 22 ----

// Steps the parameter index to the next parameter the selected control
// offers and loads it (storing the one shown first when richtung is not 0).
int16_t geberparameter_auswaehlen(int16_t richtung);
// Whether the selected control offers parameter x (runs the curve lookups).
bool geberparameter_angeboten(int16_t x);
void geberparameter_laden();
void geberparameter_speichern();

// ---- selection and queries ----

// Steps Akt_servo to the next slot that may be edited: all slots with alle
// 1, else the servo slots. Returns 1, or SERVO_KEINER.
int8_t servo_auswaehlen(int16_t richtung, int16_t alle);
// Steps menu 34's mixer slot to the next editable mixer. 1 or -1.
int16_t mischer_auswaehlen(int16_t richtung);
// Steps the selected control to the next assigned one: 1 moved, 0 stayed,
// -1 none.
int16_t geber_auswaehlen(int16_t richtung);
// The display name (9 characters and a zero byte; ziel holds 10) of the
// mixer of a type.
void mischername_holen(int16_t typ, char* ziel);
// The trim contribution of control `index`, steps.
int16_t trimmwert_holen(int16_t index);
// Copies every per-flight-mode setting of flight mode von into nach.
void flugzustand_kopieren(int16_t von, int16_t nach);
