/*
 * Keeps the model's mixers, their inputs and the transmitter's controls consistent while the menus
 * change them. Mixers and controls live in global tables of owned records, and an input finds its
 * source through a number that eingaenge_verknuepfen derives anew from the input's function, so a
 * structural change is followed by relinking and then by mischer_aufraeumen. Curves are edited as
 * percent points in Kurven_puffer and stored as segments; those routines work on the input under
 * the cursor Akt_servo and Akt_anteil, which has to be set first. Menu 22 goes through
 * Modellzustand: geberparameter_laden puts a parameter into Wert_s and Wert_p together with its
 * limits, and geberparameter_speichern writes it back to the flight mode noted at loading.
 */
#include "model/logic.h"

#include <cstdlib>
#include <cstring>

#include "shared/common.h"
#include "shared/tables.h"

namespace {

// The sign of a function number decides which output of the control an input is linked to (see
// eingaenge_verknuepfen), so comparisons by function drop it.
int absolut(int v) { return v < 0 ? -v : v; }

// Mixer types and control functions share one number range, with the types starting at
// MISCHER_ERSTER_TYP. The test also guards the tables indexed by typ - MISCHER_ERSTER_TYP.
bool ist_mischertyp(int typ) { return typ >= MISCHER_ERSTER_TYP && typ <= TYP_LETZTER; }
bool ist_combi(int typ) { return typ == TYP_COMBI_S || typ == TYP_COMBI_Q; }
bool ist_gasfunktion(int f) { return f == 4 || f == 5 || f == 6 || f == 8 || f == 30; }
// An input that carries the aileron differential.
bool ist_querruder_eingang(const anteil_typ& a) {
  // The aileron function counts with either sign; a coupled input is matched with the positive
  // type only, which is the form combi_mischer_bearbeiten writes.
  return absolut(a.funktion()) == FUNKTION_QUER || a.funktion() == TYP_COMBI_Q;
}

// Clamps to a valid block index, so -1 gives 0 and anything too large gives the last flight mode.
int16_t flugzustand_begrenzt(int f) { return static_cast<int16_t>(f < 0 ? 0 : (f >= FLUGZUSTAENDE_MAX ? FLUGZUSTAENDE_MAX - 1 : f)); }

// The firmware copies a name into a fixed field: at most laenge characters
// of the text, line feeds as blanks, blanks up to laenge, a zero behind.
void name_kopieren(char* ziel, const char* quelle, int laenge) {
  int i = 0;
  for (; i < laenge && quelle[i] != 0; ++i) ziel[i] = quelle[i] == 10 ? ' ' : quelle[i];
  for (; i < laenge; ++i) ziel[i] = ' ';
  // The target needs laenge + 1 bytes. With laenge 9, a three-letter name is followed by six
  // blanks and a zero at index 9.
  ziel[laenge] = 0;
}

void mischername_setzen(int platz, const char* text) {
  name_kopieren(Mischername[platz], text, 9);
  // The text already ends at index 9; the last byte of the row is zeroed as well, so that a read
  // running past the text still stops inside the row.
  Mischername[platz][MISCHERNAME_BREITE - 1] = 0;
}

const char* text_11(int zeile) {
  if (zeile < 0 || zeile >= TEXT_11_ANZAHL) return "";
  return (*Namen_text_11)[zeile];
}

// The loops over mixers and controls take their bound from these two helpers, so a damaged count
// can't lead them outside the tables. Slots below the count may still be empty, hence the null
// tests.
int anzahl_mischer() { return Anzahl_mischer < 0 ? 0 : (Anzahl_mischer > MISCHER_MAX ? MISCHER_MAX : Anzahl_mischer); }
int anzahl_geber() { return Anzahl_geber < 0 ? 0 : (Anzahl_geber > GEBER_MAX ? GEBER_MAX : Anzahl_geber); }

// The last slot from 12 on that holds a mixer of the type, or -1.
int freier_mischer_des_typs(int typ) {
  // A mixer of the type that sits in a servo channel doesn't count here, so an input naming that
  // type is not linked to the channel.
  int gefunden = -1;
  for (int s = SERVO_ANZAHL; s < anzahl_mischer(); ++s)
    if (M[s] && M[s]->spar_typ() == typ) gefunden = s;
  return gefunden;
}

// The first slot (from 0) that holds a record of the type, or -1.
int erster_mischer_des_typs(int typ) {
  for (int s = 0; s < anzahl_mischer(); ++s)
    if (M[s] && M[s]->spar_typ() == typ) return s;
  return -1;
}

// The last slot of a COMBI mixer, or -1.
int combi_slot() {
  int gefunden = -1;
  for (int s = 0; s < anzahl_mischer(); ++s)
    if (M[s] && ist_combi(M[s]->spar_typ())) gefunden = s;
  return gefunden;
}

// The first control whose function (by its absolute value) is f, or nullptr.
geber_typ* geber_mit_funktion(int f, int* index = nullptr) {
  // f has to be given without sign, since it is compared with an absolute value. *index is written
  // only on a hit.
  for (int i = 0; i < anzahl_geber(); ++i)
    if (Geber_mod[i] && absolut(Geber_mod[i]->funktion()) == f) {
      if (index) *index = i;
      return Geber_mod[i].get();
    }
  return nullptr;
}

// Present value of a physical control; a control number outside the table
// (no control) counts as 0.
int16_t geberwert_von(int nr) { return nr >= 0 && nr < GEBERWERT_ANZAHL ? Geberwert[nr] : 0; }

// Menu 22's selected control, or nullptr.
geber_typ* akt_geber() {
  int s = Modellzustand.Akt_geber;
  if (s < 0 || s >= GEBER_MAX) return nullptr;
  return Geber_mod[s].get();
}

// Returns a reference, so a write through an index outside the buffer lands on its first or last
// point.
int16_t& k_punkt(int k) { return Kurven_puffer[k < 0 ? 0 : (k > KURVEN_ABSCHNITTE_MAX ? KURVEN_ABSCHNITTE_MAX : k)]; }

// Sets an input to the state of a new input of function f.
void eingang_neu_setzen(anteil_typ& a, int16_t f) {
  // Source, slow position and curve values are not touched; the callers set them or leave them to
  // the linking pass.
  a.funktion() = f;
  a.w[1] = -1;
  a.anteil_schalter() = 1;
  a.slow_ein() = 0;
  a.slow_aus() = 0;
  a.w[7] = -1;
  for (int k = 0; k < FLUGZUSTAENDE_MAX; ++k) {
    a.diff_sw(k) = 0;
    a.diff_wert(k) = 0;
  }
  a.abschnitte() = 2;
}

}  // namespace

mixer_typ* mischer_in(int platz) {
  // The record stays owned by M. A pointer obtained here must not be kept across
  // mischer_aufraeumen, which may free the record or move it to another slot.
  if (platz < 0 || platz >= MISCHER_MAX) return nullptr;
  return M[platz].get();
}

anteil_typ* anteil_in(int platz, int j) {
  // A slot of -1 from a failed search may be passed straight in and gives nullptr.
  mixer_typ* m = mischer_in(platz);
  if (!m || j < 0 || j >= ANTEILE_MAX) return nullptr;
  return m->mixanteil[j].get();
}

void standardkurve_setzen(anteil_typ& a, bool linear) {
  // A segment yields offset + slope * x / 100. The normal line (100, 0) returns x itself; the
  // spoiler line (50, 256) turns -512 into 0 and 512 into 512, so the whole input travel covers
  // just the positive half. With linear false the curve is all zero, its x marks included.
  int16_t steigung = 100, offset = 0;
  if (absolut(a.funktion()) == FUNKTION_SPOILER) {
    steigung = 50;
    offset = 256;
  }
  a.abschnitte() = 2;
  a.kurve_x(0) = linear ? -512 : 0;
  a.steigung(0) = linear ? steigung : 0;
  a.kurve_offset(0) = linear ? offset : 0;
  a.kurve_x(1) = 0;
  a.steigung(1) = linear ? steigung : 0;
  a.kurve_offset(1) = linear ? offset : 0;
  a.kurve_x(2) = linear ? 512 : 0;  // end mark
}

// ---- mixers and linking ----

namespace {

// The parameters a new servo or mixer starts with: its type, no centre
// offset, factor 1, full travel both ways, no bound.
void parameter_vorbelegen(mixer_typ& m, int16_t typ) {
  // Id, servo number and priority are not set here, because they depend on the slot or on the kind
  // of occupant.
  m.spar_typ() = typ;
  m.spar_mitte() = 0;
  m.spar_faktor() = 1;
  m.spar_max() = 512;
  m.spar_min() = -512;
  m.spar_grenzquelle() = -1;
  m.spar_grenzart() = 0;
}

}  // namespace

// Builds a mixer of the type in the slot from its row in Mischer_liste, overwriting an occupant
// but reusing its record. It calls itself for further mixers its inputs need. Returns 0, or
// MISCHER_TABELLE_VOLL when the type or slot is invalid or one of those further mixers found no
// room.
int16_t mischer_anlegen(int16_t typ, int16_t platz) {
  if (!ist_mischertyp(typ) || platz < 0) return MISCHER_TABELLE_VOLL;
  if (platz >= MISCHER_MAX) return MISCHER_TABELLE_VOLL;
  const mischer_liste_typ& r = Mischer_liste[typ - MISCHER_ERSTER_TYP];
  int16_t ergebnis = 0;

  // 1. The record; the count covers the new slot.
  if (!M[platz]) {
    M[platz] = mixer_anlegen();
    // The count has to pass the new slot before step 6, because the nested calls there create at
    // Anzahl_mischer and would otherwise overwrite this record. It only grows here: filling slot
    // 14 at a count of 12 gives 15 and leaves slots 12 and 13 empty.
    if (Anzahl_mischer < platz + 1) Anzahl_mischer = static_cast<int8_t>(platz + 1);
  }
  mixer_typ& m = *M[platz];

  // 2. Parameters.
  parameter_vorbelegen(m, typ);
  // The id follows from the slot, so moving a record means renumbering it, as mischer_aufraeumen
  // does. The base separates mixer ids from control output numbers, which share the source field.
  m.spar_id() = static_cast<int16_t>(platz + MISCHER_ID_BASIS);
  // Mixers behind the servo channels drive no servo of their own and get -1.
  m.spar_servo() = static_cast<int16_t>(platz < SERVO_ANZAHL ? platz : -1);
  m.spar_prio() = r.prio;

  // 3. Name.
  if (platz < SERVO_ANZAHL && typ == TYP_MULTIMIX1)
    mischername_setzen(platz, text_11(TEXT_11_SERVOMIX));
  else
    mischername_setzen(platz, text_11(r.name));

  // 4. Inputs.
  for (int k = 0; k < ANTEILE_MAX; ++k) {
    // An editable type gets all its inputs, even those without a function, so the user can fill
    // them later. Other types get just the inputs their row names, and leftovers of a former
    // occupant are freed.
    if (r.anteile[k] != 0 || r.editierbar == 1) {
      if (!m.mixanteil[k]) m.mixanteil[k] = anteil_anlegen();
      anteil_typ& a = *m.mixanteil[k];
      eingang_neu_setzen(a, r.anteile[k]);
      // Inputs fed by a control or a mixer stay open at this point; step 6 or the next
      // eingaenge_verknuepfen gives them their source.
      a.quelle() = a.funktion() == FUNKTION_FESTWERT ? QUELLE_FESTWERT : QUELLE_OFFEN;
      a.slow_stand() = 2048;
      // Bit k of the type's default word selects the straight line for input k. A word of 5,
      // binary 101, makes inputs 0 and 2 linear and leaves the others flat.
      standardkurve_setzen(a, (Mischer_default[typ - MISCHER_ERSTER_TYP] >> k) & 1);
    } else {
      freigeben(m.mixanteil[k]);
    }
  }

  // 5. HELI-GAS: the direct-throttle input starts switched off.
  if (typ == TYP_HELI_GAS && m.mixanteil[1]) m.mixanteil[1]->anteil_schalter() = 0;

  // 6. The mixers the inputs name.
  for (int k = 0; k < ANTEILE_MAX; ++k) {
    anteil_typ* a = m.mixanteil[k].get();
    if (!a || a->funktion() < MISCHER_ERSTER_TYP) continue;
    // Inputs that name the same type share one mixer. When a mixer has to be created, the input
    // that asked for it keeps its open source until eingaenge_verknuepfen runs. The nesting ends
    // at the latest when the slot reaches MISCHER_MAX, where the call fails.
    int s = freier_mischer_des_typs(a->funktion());
    if (s >= 0) {
      a->quelle() = M[s]->spar_id();
    } else if (mischer_anlegen(a->funktion(), Anzahl_mischer) != 0) {
      // The failure is just noted: the mixer itself stays in place with this input unlinked.
      ergebnis = MISCHER_TABELLE_VOLL;
    }
  }

  // 7.
  flugzustandsschalter_setzen();
  return ergebnis;
}

// Gives a servo channel a new occupant, either a mixer type or a control function. Returns typ
// unchanged when nothing was done (bad slot, same type already there, unknown function), the
// result of mischer_anlegen for a mixer, and 0 for a control.
int16_t servo_belegen(int16_t typ, int16_t platz) {
  if (platz < 0 || platz >= SERVO_ANZAHL) return typ;
  // The comparison keeps the sign, so changing from function 1 to -1 rebuilds the channel. Equal
  // types return early and leave the channel's settings alone.
  if (M[platz] && M[platz]->spar_typ() == typ) return typ;
  // A mixer has no direction, so its sign is dropped; a control function further down keeps it in
  // the type and in the input.
  if (absolut(typ) >= MISCHER_ERSTER_TYP) return mischer_anlegen(static_cast<int16_t>(absolut(typ)), platz);
  if (absolut(typ) >= INT_GEBERMODELL_ANZAHL) return typ;

  if (!M[platz]) {
    // A servo channel without a record gets one, as a mixer would.
    M[platz] = mixer_anlegen();
    M[platz]->spar_servo() = platz;
    M[platz]->spar_id() = static_cast<int16_t>(platz + MISCHER_ID_BASIS);
    if (Anzahl_mischer < platz + 1) Anzahl_mischer = static_cast<int8_t>(platz + 1);
  }
  mixer_typ& m = *M[platz];
  mischername_setzen(platz, text_11(Int_gebermodell[absolut(typ)].name));
  // For a channel that already had a record this resets the travel and bounds of the former
  // occupant; its id and servo number remain valid because the slot is the same.
  parameter_vorbelegen(m, typ);
  m.spar_prio() = 0;

  if (!m.mixanteil[0]) m.mixanteil[0] = anteil_anlegen();
  anteil_typ& a = *m.mixanteil[0];
  // The source is not set here, so eingaenge_verknuepfen has to follow before the channel gets its
  // signal.
  eingang_neu_setzen(a, typ);
  standardkurve_setzen(a, true);
  // Freeing the other inputs also drops their references to mixers, which lets mischer_aufraeumen
  // remove those that nothing else uses.
  for (int k = 1; k < ANTEILE_MAX; ++k) freigeben(m.mixanteil[k]);
  return 0;
}

// Derives the source of every input afresh from its function number: a fixed value, a mixer id or
// a control output. Missing mixers are created on the way. The input that caused a creation
// remains open in this pass and is linked in the next one. Also resets Akt_anteil to 0.
int16_t eingaenge_verknuepfen() {
  int16_t ergebnis = 0;
  Akt_anteil = 0;
  geber_typ* vorwahl = geber_mit_funktion(FUNKTION_GASVORWAHL);

  // The count is read at every step: mixers created in this pass are
  // visited in it too.
  for (int j = 0; j < anzahl_mischer(); ++j) {
    mixer_typ* m = M[j].get();
    if (!m) continue;
    if (m->spar_typ() == TYP_HELI_GAS) {
      // The pre-selection control's value bounds HELI-GAS; without that
      // control (or its output b) there is nothing to bound by.
      if (vorwahl && vorwahl->ausgang_b() >= 0 && vorwahl->ausgang_b() < GEBERAUSGANG_ANZAHL) {
        m->spar_grenzquelle() = vorwahl->ausgang_b();
        m->spar_grenzart() = 1;
      } else {
        m->spar_grenzquelle() = -1;
        m->spar_grenzart() = 0;
      }
    }
    for (int k = 0; k < ANTEILE_MAX; ++k) {
      anteil_typ* a = m->mixanteil[k].get();
      if (!a) continue;
      // Opening the link first means that the early exits below, for an unknown type or a function
      // no control has, leave the input unlinked rather than pointing at an old slot.
      a->quelle() = QUELLE_OFFEN;
      int16_t f = a->funktion();
      if (f == FUNKTION_FESTWERT) {
        a->quelle() = QUELLE_FESTWERT;
      } else if (f >= MISCHER_ERSTER_TYP) {
        if (f > TYP_LETZTER) continue;
        int s = freier_mischer_des_typs(f);
        if (s >= 0)
          a->quelle() = M[s]->spar_id();
        else if (mischer_anlegen(f, Anzahl_mischer) != 0)
          ergebnis = MISCHER_TABELLE_VOLL;
      } else if (f != 0) {
        // The control is looked up without sign; the sign then selects the output. A negative
        // function takes output a and falls back to b when there is no a, a positive one takes b.
        geber_typ* g = geber_mit_funktion(absolut(f));
        if (!g) continue;
        int16_t slot;
        if (f < 0) {
          slot = g->ausgang_a() >= 0 ? g->ausgang_a() : g->ausgang_b();
          // PITCH fed through the pre-selection lever (the trim lever of the
          // pitch stick) takes the untrimmed output.
          if (f == -FUNKTION_PITCH && vorwahl && g->geber_nr() == vorwahl->geber_nr() - 12) slot = g->ausgang_b();
        } else {
          slot = g->ausgang_b();
        }
        // A control without that output leaves the input unlinked.
        a->quelle() = slot >= 0 && slot < GEBERAUSGANG_ANZAHL ? slot : QUELLE_OFFEN;
      }
    }
  }
  return ergebnis;
}

// Cuts the links of all inputs with the given function, removes mixers behind the servo channels
// that no input refers to, and evens out the aileron differential. Passing 0 cuts only inputs
// without a function and so serves as plain cleanup after a change.
void mischer_aufraeumen(int16_t funktion) {
  // 1.
  for (int j = 0; j < anzahl_mischer(); ++j) {
    if (!M[j]) continue;
    for (auto& a : M[j]->mixanteil)
      if (a && a->funktion() == funktion) a->quelle() = QUELLE_OFFEN;
  }

  // 2. A removal relinks and may thereby create a mixer again (an input that
  // names a type whose link step 1 has cut); the bound keeps such a model
  // from cycling for ever.
  int entfernungen = 0;
  // Servo channels are not candidates, since they drive outputs without being referenced. After a
  // removal s stays put, because the next record has moved down into it.
  for (int s = SERVO_ANZAHL; s < anzahl_mischer();) {
    bool referenziert = false;
    // An empty slot counts as unreferenced, so gaps in the table are closed too.
    if (M[s]) {
      int16_t id = M[s]->spar_id();
      for (int j = 0; j < anzahl_mischer() && !referenziert; ++j) {
        if (!M[j]) continue;
        for (auto& a : M[j]->mixanteil)
          if (a && a->quelle() == id) {
            referenziert = true;
            break;
          }
      }
    }
    if (referenziert || entfernungen >= 4 * MISCHER_MAX) {
      ++s;
      continue;
    }
    ++entfernungen;
    if (M[s]) {
      for (int k = ANTEILE_MAX - 1; k >= 0; --k) freigeben(M[s]->mixanteil[k]);
      freigeben(M[s]);
    }
    int n = anzahl_mischer();
    for (int t = s; t + 1 < n; ++t) {
      M[t] = std::move(M[t + 1]);
      std::memcpy(Mischername[t], Mischername[t + 1], MISCHERNAME_BREITE);
      // The shifted records take the id of their new slot. The inputs still hold the old ids until
      // the relinking at the end of this round, so nothing may read sources in between.
      if (M[t]) M[t]->spar_id() = static_cast<int16_t>(t + MISCHER_ID_BASIS);
    }
    M[n - 1].reset();
    std::memset(Mischername[n - 1], ' ', 10);
    Mischername[n - 1][10] = 0;
    Anzahl_mischer = static_cast<int8_t>(n - 1);
    // This has to run before the next reference search, which would otherwise compare new ids with
    // outdated sources and remove mixers still in use.
    eingaenge_verknuepfen();
  }

  // 3.
  Modellzustand.Edit_flugzustand = Flugzustand;
  int16_t wert = 0, schalter = 0;
  differenzierung_bearbeiten(1, wert, schalter);
  differenzierung_bearbeiten(2, wert, schalter);
}

// Applies the type chosen in the menu to the selected servo, then relinks and cleans up. The order
// matters: cleaning before linking would see the mixers just created as unreferenced.
void modellstruktur_aktualisieren() {
  if (Akt_servo < 0 || Akt_servo >= SERVO_ANZAHL) return;
  servo_belegen(Modellzustand.Kandidat_typ, Akt_servo);
  eingaenge_verknuepfen();
  mischer_aufraeumen(0);
  // A coupling in force doesn't yet cover the inputs of the new servo, so it is taken out and
  // inserted again.
  if (Combi_aktiv == 1) {
    // The COMBI operations move the cursor to the COMBI mixer, so it is saved here and put back at
    // the end.
    int8_t servo = Akt_servo, anteil = Akt_anteil;
    combi_mischer_bearbeiten(1);
    int16_t schalter = Combi_schalter, art = Combi_art;
    // A switch of 0 makes operation 5 remove the coupling. Kind and switch were saved beforehand
    // because operation 1 has just read them from the mixer and they are needed for the insertion.
    Combi_schalter = 0;
    combi_mischer_bearbeiten(5);  // removes the coupling
    Combi_art = art;
    combi_mischer_bearbeiten(4);  // inserts it again around the new servo
    Combi_schalter = schalter;
    combi_mischer_bearbeiten(5);  // applies the switch
    Akt_anteil = anteil;
    Akt_servo = servo;
  }
}

namespace {

// Turns the coupled inputs back into plain rudder or aileron inputs.
void combi_eingaenge_zuruecksetzen() {
  // A coupled input comes back with the negative function, whatever sign it had before the
  // coupling. Its source stays open until the next linking pass.
  for (int s = 0; s < anzahl_mischer(); ++s) {
    mixer_typ* m = M[s].get();
    if (!m || ist_combi(m->spar_typ())) continue;
    for (auto& a : m->mixanteil) {
      if (!a) continue;
      if (absolut(a->funktion()) == TYP_COMBI_S) {
        a->funktion() = -FUNKTION_SEITE;
        a->quelle() = QUELLE_OFFEN;
      } else if (absolut(a->funktion()) == TYP_COMBI_Q) {
        a->funktion() = -FUNKTION_QUER;
        a->quelle() = QUELLE_OFFEN;
      }
    }
  }
}

void combi_schalter_setzen(int16_t schalter) {
  // Without a COMBI mixer the slot is -1, anteil_in gives nullptr and nothing happens.
  int s = combi_slot();
  for (int j = 1; j <= 2; ++j)
    if (anteil_typ* a = anteil_in(s, j)) a->anteil_schalter() = schalter;
}

}  // namespace

// op 1 reads the state of the coupling from the model into the Combi variables, 2 stores the
// edited curve, 3 removes the coupling, 4 inserts the kind given by Combi_art (0 rudder, 1
// aileron), and 5 makes the model follow Combi_schalter. Returns Combi_aktiv. Operations 1, 2 and
// 4 leave the cursor on the COMBI mixer when there is one.
int16_t combi_mischer_bearbeiten(int16_t op) {
  switch (op) {
    case 1:
      Combi_aktiv = 0;
      Combi_platz = 255;
      for (int s = 0; s < anzahl_mischer(); ++s) {
        if (!M[s] || !ist_combi(M[s]->spar_typ())) continue;
        Akt_servo = static_cast<int8_t>(s);
        Akt_anteil = 1;
        anteil_typ* a = anteil_in(s, 1);
        // The cursor has to stand on input 1 before this call, which fills Kurven_puffer from the
        // input under it.
        if (a) kurvenpunkte_berechnen();
        Combi_aktiv = 1;
        Combi_schalter = a ? a->anteil_schalter() : 0;
        Combi_art = M[s]->spar_typ() == TYP_COMBI_S ? 0 : 1;
        Combi_platz = static_cast<uint8_t>(s);
      }
      break;
    // Both switched inputs, 1 and 2, receive the same points from Kurven_puffer.
    case 2: {
      int s = combi_slot();
      if (s < 0) break;
      Akt_servo = static_cast<int8_t>(s);
      Combi_platz = static_cast<uint8_t>(s);
      Akt_anteil = 1;
      kurvenabschnitte_berechnen();
      Akt_anteil = 2;
      kurvenabschnitte_berechnen();
      break;
    }
    case 3:
      Combi_aktiv = 0;
      Combi_platz = 255;
      // The inputs have to be turned back before the cleanup: it relinks after a removal, and an
      // input still naming a COMBI type would create the mixer again.
      combi_eingaenge_zuruecksetzen();
      mischer_aufraeumen(TYP_COMBI_S);
      mischer_aufraeumen(TYP_COMBI_Q);
      break;
    case 4: {
      Combi_aktiv = 0;
      // The COMBI mixers' own inputs are not coupled to themselves.
      for (int s = 0; s < anzahl_mischer(); ++s) {
        mixer_typ* m = M[s].get();
        if (!m || ist_combi(m->spar_typ())) continue;
        for (auto& a : m->mixanteil) {
          if (!a) continue;
          if (absolut(a->funktion()) == FUNKTION_SEITE && Combi_art == 0) {
            a->funktion() = TYP_COMBI_S;
            Combi_aktiv = 1;
          } else if (absolut(a->funktion()) == FUNKTION_QUER && Combi_art == 1) {
            a->funktion() = TYP_COMBI_Q;
            Combi_aktiv = 1;
          }
        }
      }
      if (Combi_aktiv == 1) {
        eingaenge_verknuepfen();  // creates the COMBI mixer
        // The input that triggered the creation is linked only in this second pass. If it were the
        // sole coupled input, the cleanup that follows would take the new mixer for unreferenced
        // and remove it.
        eingaenge_verknuepfen();  // links the coupled inputs to it
        mischer_aufraeumen(0);
        Akt_anteil = 1;
        int s = combi_slot();
        if (s < 0) {
          // No slot was left for the COMBI mixer: undo the coupling.
          combi_eingaenge_zuruecksetzen();
          eingaenge_verknuepfen();
          Combi_aktiv = 0;
          Combi_platz = 255;
          break;
        }
        Akt_servo = static_cast<int8_t>(s);
        Combi_platz = static_cast<uint8_t>(s);
      }
      break;
    }
    case 5:
      // Switching on without a coupling tries rudder inputs first and aileron inputs if there are
      // none. When neither kind can be coupled, the switch falls back to 0 so the menu shows it as
      // off.
      if (Combi_schalter != 0 && Combi_aktiv == 0) {
        Combi_art = 0;  // COMBI S first
        combi_mischer_bearbeiten(4);
        if (Combi_aktiv == 0) {
          Combi_art = 1;
          combi_mischer_bearbeiten(4);
        }
        if (Combi_aktiv == 0) {
          Combi_schalter = 0;
          break;
        }
        // Operation 1 replaces Combi_schalter with the switch found in the new mixer, so both the
        // mixer and the variable are set to 1 afterwards.
        combi_mischer_bearbeiten(1);
        combi_schalter_setzen(1);
        Combi_schalter = 1;
      } else if (Combi_schalter != 0) {
        combi_schalter_setzen(Combi_schalter);
      } else if (Combi_aktiv == 1) {
        combi_mischer_bearbeiten(3);
      }
      break;
    default:
      break;
  }
  return Combi_aktiv;
}

// ---- controls ----

void geber_initialisieren(int16_t index, int16_t funktion) {
  // Resets a control to the defaults for a function in all flight modes. The outputs a and b are
  // left alone, as they belong to the position. Does nothing for an empty slot.
  if (index < 0 || index >= GEBER_MAX || !Geber_mod[index]) return;
  geber_typ& g = *Geber_mod[index];
  int16_t f = static_cast<int16_t>(absolut(funktion));
  g.funktion() = f;
  // The physical control comes from the menu selection, so Gewaehlter_geber has to be set before
  // the call.
  g.geber_nr() = Modellzustand.Gewaehlter_geber;
  g.trimmweg() = prozent_zu_intern(30);
  g.autotrimm() = 0;
  g.pitch_max() = 1;
  g.slow_auf() = 0;
  g.slow_ab() = 0;
  g.leerlauf() = ist_gasfunktion(f) ? 3 : 1;
  for (int b = 0; b < FLUGZUSTAENDE_MAX; ++b) {
    if (!g.gmod[b]) g.gmod[b] = gmod_anlegen();
    gmod_typ& k = *g.gmod[b];
    // This word survives the reset; assigning an empty block would clear it along with the rest.
    int16_t wort_6 = k.wort_6;
    k = gmod_typ{};
    k.wort_6 = wort_6;
    k.fz_schalter = Modell.flugzustandsschalter[b];
    k.weg_max = 512;
    k.weg_min = -512;
    k.dualrate = 60;
  }
}

// Gives the control at a position, counted from 1, another function. A function that another
// control already has is obtained by exchanging the two records, which keeps functions unique and
// carries their settings along; otherwise the control starts from defaults.
void geber_umsortieren(int16_t funktion, int16_t position) {
  int p = position - 1;
  if (p < 0 || p >= anzahl_geber() || !Geber_mod[p]) return;
  if (funktion == 0) {
    Geber_mod[p]->funktion() = 0;
    geber_initialisieren(static_cast<int16_t>(p), 0);
    return;
  }
  int i = -1;
  if (geber_mit_funktion(absolut(funktion), &i)) {
    if (i == p) return;
    std::swap(Geber_mod[i], Geber_mod[p]);
    geber_typ& a = *Geber_mod[i];
    geber_typ& b = *Geber_mod[p];
    // The numbers follow the positions again after the exchange: a record now at index 2 gets
    // number 3.
    a.geber_nr() = static_cast<int16_t>(i + 1);
    b.geber_nr() = static_cast<int16_t>(p + 1);
    // The outputs stay with the position.
    std::swap(a.ausgang_a(), b.ausgang_a());
    std::swap(a.ausgang_b(), b.ausgang_b());
    return;
  }
  Geber_mod[p]->funktion() = funktion;
  geber_initialisieren(static_cast<int16_t>(p), funktion);
}

int16_t gebertyp_holen(int16_t position) {
  int p = position - 1;
  if (p < 0 || p >= GEBER_MAX || !Geber_mod[p]) return 0;
  return Geber_mod[p]->funktion();
}

void flugzustandsschalter_setzen() {
  // Only flight modes in use pass their switch to the control blocks; blocks beyond the count keep
  // theirs.
  int n = Anzahl_fluchzustaende < 0 ? 0 : (Anzahl_fluchzustaende > FLUGZUSTAENDE_MAX ? FLUGZUSTAENDE_MAX : Anzahl_fluchzustaende);
  for (int i = 0; i < anzahl_geber(); ++i) {
    if (!Geber_mod[i]) continue;
    for (int f = 0; f < n; ++f)
      if (Geber_mod[i]->gmod[f]) Geber_mod[i]->gmod[f]->fz_schalter = Modell.flugzustandsschalter[f];
  }
  for (int s = 0; s < anzahl_mischer(); ++s) {
    mixer_typ* m = M[s].get();
    if (!m) continue;
    int16_t typ = m->spar_typ();
    // These mixers hold one input per flight mode in reverse order: input 5 belongs to mode 0 and
    // input 1 to mode 4. The same 5 - f appears wherever such a curve is selected.
    if (typ == TYP_HECKROTOR || typ == TYP_V_ROLL || typ == TYP_V_NICK || typ == TYP_PITCH_MIX || typ == TYP_FLARE) {
      for (int j = 5; j >= 1; --j)
        if (m->mixanteil[j]) m->mixanteil[j]->anteil_schalter() = Modell.flugzustandsschalter[5 - j];
      if (typ == TYP_PITCH_MIX && m->mixanteil[0]) m->mixanteil[0]->anteil_schalter() = 0;
    } else if (typ == TYP_HELI_GAS) {
      // HELI-GAS departs from that order. Its input 1 is the direct throttle, whose switch is left
      // alone, so mode 4 uses input 0 and inputs 2 to 5 serve modes 3 to 0.
      if (m->mixanteil[0]) m->mixanteil[0]->anteil_schalter() = Modell.flugzustandsschalter[4];
      for (int j = 2; j <= 5; ++j)
        if (m->mixanteil[j]) m->mixanteil[j]->anteil_schalter() = Modell.flugzustandsschalter[5 - j];
    }
  }
}

// ---- curves ----

namespace {

anteil_typ* akt_eingang() { return anteil_in(Akt_servo, Akt_anteil); }

bool abschnitte_gueltig(int n) { return n >= 1 && n <= KURVEN_ABSCHNITTE_MAX; }

}  // namespace

// Turns the percent points in Kurven_puffer into the segments of the input under the cursor. The
// number of segments comes from the input, so it has to match the points in the buffer beforehand.
void kurvenabschnitte_berechnen() {
  anteil_typ* a = akt_eingang();
  if (!a || !abschnitte_gueltig(a->abschnitte())) return;
  int32_t n = a->abschnitte();
  Kurven_abschnitte = static_cast<int16_t>(n);
  int32_t d = kurven_punktabstand(n);
  int32_t x[KURVEN_ABSCHNITTE_MAX + 1], y[KURVEN_ABSCHNITTE_MAX + 1];
  for (int32_t k = 0; k <= n; ++k) {
    // x is kept in thousandths of a unit, so that a point spacing that doesn't divide evenly
    // accumulates no error from point to point.
    x[k] = k * d - 512 * 1000;
    y[k] = prozent_zu_intern(Kurven_puffer[k]);
  }
  for (int32_t i = 0; i < n; ++i) {
    int32_t dx = (x[i] - x[i + 1]) / 1000;
    // The slope is computed in tenths of a percent and rounded to whole percent. From (-512, -512)
    // to (0, 0) q is 1000, then 1005, giving slope 100 and offset -512 + 512 = 0.
    int32_t q = (y[i] - y[i + 1]) * 1000 / dx;
    q = q > 0 ? q + 5 : q - 5;
    int32_t steigung = q / 10;
    int32_t xs = x[i] / 1000;
    a->kurve_x(i) = static_cast<int16_t>(xs);
    a->steigung(i) = static_cast<int16_t>(steigung);
    a->kurve_offset(i) = static_cast<int16_t>(y[i] - xs * steigung / 100);
  }
  a->kurve_x(n) = 512;  // end mark
}

void kurvenpunkte_berechnen() {
  anteil_typ* a = akt_eingang();
  if (!a || !abschnitte_gueltig(a->abschnitte())) return;
  int32_t n = a->abschnitte();
  Kurven_abschnitte = static_cast<int16_t>(n);
  // The reverse of kurvenabschnitte_berechnen: each segment is evaluated at its own start. Since
  // slopes are stored in whole percent, a point may come back slightly changed by rounding.
  for (int32_t k = 0; k < n; ++k) {
    int32_t v = a->kurve_offset(k) + static_cast<int32_t>(a->steigung(k)) * a->kurve_x(k) / 100;
    Kurven_puffer[k] = static_cast<int8_t>(intern_zu_prozent(static_cast<int16_t>(v)));
  }
  int32_t d = kurven_punktabstand(n);
  // The last point has no segment of its own and is the end of the last one. With two segments,
  // slope 50 and offset 256 it is 256 + 512 * 50 / 100 = 512.
  int32_t v = a->kurve_offset(n - 1) + (n * d / 1000 - 512) * a->steigung(n - 1) / 100;
  Kurven_puffer[n] = static_cast<int8_t>(intern_zu_prozent(static_cast<int16_t>(v)));
}

void punktzahlindex_holen() {
  anteil_typ* a = akt_eingang();
  if (!a) return;
  // When no row has the input's segment count, the index keeps its former value.
  for (int r = 0; r < MISCHKURVEN_ANZAHL; ++r)
    if (Mischkurven[r].abschnitte == a->abschnitte()) Punktzahl_index = static_cast<int8_t>(r);
}

// Changes the number of segments while keeping the first, middle and last point; points in between
// are computed anew. Going from 2 to 4 segments, 0, 40, 100 becomes 0, 20, 40, 70, 100.
void punktzahl_aendern() {
  anteil_typ* a = akt_eingang();
  if (!a || !abschnitte_gueltig(a->abschnitte())) return;
  if (Punktzahl_index < 0 || Punktzahl_index >= MISCHKURVEN_ANZAHL) return;
  int n = a->abschnitte();
  int m = Mischkurven[Punktzahl_index].abschnitte;
  auto K = Kurven_puffer;

  // The end point is saved first because the next line may overwrite it: from 2 to 4 segments the
  // middle moves to K[2], where the end was.
  int16_t e = K[n];
  K[m / 2] = K[n / 2];
  K[m] = e;
  switch (m) {
    case 4:
      K[1] = static_cast<int16_t>((K[2] + K[0]) / 2);
      K[3] = static_cast<int16_t>((K[2] + K[4]) / 2);
      break;
    case 6:
    case 8:
    case 12: {
      // Each half evenly between its end points and the middle point.
      int h = m / 2;
      // The step is a whole number, and the loop leaves the end points untouched, so the last gap
      // takes up the remainder. From -100 to 0 in three steps of 33 the points are -100, -67, -34,
      // 0.
      int aa = (K[h] - K[0]) / h, b = (K[m] - K[h]) / h;
      for (int i = 1; i < h; ++i) {
        K[i] = static_cast<int16_t>(K[0] + i * aa);
        K[h + i] = static_cast<int16_t>(K[h] + i * b);
      }
      break;
    }
    default:
      break;
  }
  if (Punktzahl_index == 0) K[1] = 0;
  // Slopes and offsets still describe the old curve until kurvenabschnitte_berechnen has converted
  // the new points.
  a->abschnitte() = static_cast<int16_t>(m);
}

void kurve_invertieren() {
  // Works on the buffer alone, with the segment count of the last conversion; the input changes
  // when the points are stored.
  int n = Kurven_abschnitte;
  if (n > KURVEN_ABSCHNITTE_MAX) n = KURVEN_ABSCHNITTE_MAX;
  for (int k = 0; k <= n; ++k) Kurven_puffer[k] = static_cast<int16_t>(-Kurven_puffer[k]);
}

// Returns the curve point to edit. It follows the input's present value, and Punktversatz lets the
// user step away from it until the value comes near another point.
int16_t kurvenpunkt_suchen() {
  auto& z = Modellzustand;
  anteil_typ* a = akt_eingang();
  if (!a) return z.Gewaehlter_punkt;
  // A fixed value has no position to follow, so the last point of a two-segment curve is used.
  if (a->quelle() == QUELLE_FESTWERT) {
    z.Gewaehlter_punkt = 2;
    return 2;
  }
  int32_t n = abschnitte_gueltig(a->abschnitte()) ? a->abschnitte() : 2;
  int32_t schritt = kurven_punktabstand(n);
  int32_t wert = 0;
  int16_t q = a->quelle();
  if (q >= 0 && q < GEBERAUSGANG_ANZAHL)
    wert = Geberausgang[q];
  else if (q >= MISCHER_ID_BASIS && q < MISCHER_ID_BASIS + MISCHER_MAX)
    wert = Mischerwert[q - MISCHER_ID_BASIS];
  // Shifts the range -512 to 512 to 0 to 1024, where point i lies at i times the spacing.
  int32_t x = wert + 512;
  // A value beyond the curve's ends is nearest to the end point.
  int32_t naechster = x < 0 ? 0 : static_cast<int32_t>(n);
  for (int32_t i = 0; i <= n; ++i) {
    int32_t abstand = x - i * schritt / 1000;
    if (abstand < 0) abstand = -abstand;
    // Half the spacing on either side belongs to a point; the extra 1 closes the gaps left by
    // integer division. With two segments 512 apart and a value of 100, x is 612, which is 100
    // from point 1 and within its 257.
    if (abstand <= schritt / 2000 + 1) {
      naechster = i;
      break;
    }
  }
  // A new nearest point wins over a manual step and discards it. An offset is applied once and
  // then cleared, so repeated calls don't move the selection further.
  if (naechster != z.Naechster_punkt_alt) {
    z.Naechster_punkt_alt = static_cast<int16_t>(naechster);
    z.Gewaehlter_punkt = static_cast<int16_t>(naechster);
    Punktversatz = 0;
  } else if (Punktversatz != 0) {
    int32_t p = z.Gewaehlter_punkt + Punktversatz;
    z.Gewaehlter_punkt = static_cast<int16_t>(p < 0 ? 0 : (p > n ? n : p));
    Punktversatz = 0;
  }
  return z.Gewaehlter_punkt;
}

// ---- heli mixers ----

int16_t mischer_suchen(int16_t typ, int16_t modus) {
  // Sets the cursor to the first mixer of the type and to the input of the flight mode being
  // edited, then as modus says loads the curve (1), stores it (2), or loads or stores it as a
  // single value (3, 4). Returns the slot, or -1 without moving the cursor.
  int s = erster_mischer_des_typs(typ);
  if (s < 0) return -1;
  int f = flugzustand_begrenzt(Modellzustand.Edit_flugzustand);
  Akt_servo = static_cast<int8_t>(s);
  Akt_anteil = static_cast<int8_t>(5 - f);
  switch (modus) {
    case 1:
      kurvenpunkte_berechnen();
      break;
    case 2:
      kurvenabschnitte_berechnen();
      break;
    case 3:
      kurvenpunkte_berechnen();
      Modellzustand.Wert_p = Kurven_puffer[2];
      break;
    case 4:
      // Three equal points make a two-segment curve flat, so one number describes it and any of
      // its points returns it.
      Kurven_puffer[0] = Kurven_puffer[1] = Kurven_puffer[2] = Modellzustand.Wert_p;
      kurvenabschnitte_berechnen();
      break;
    default:
      break;
  }
  return static_cast<int16_t>(s);
}

// Handles the two HELI-GAS inputs outside the general order: the switch of the direct throttle in
// input 1 (modus 1 and 2) and the flat curve of flight mode 4 in input 0 (modus 3 and 4).
int16_t heligas_bearbeiten(int16_t modus) {
  int s = erster_mischer_des_typs(TYP_HELI_GAS);
  if (s < 0) return -1;
  auto& z = Modellzustand;
  Akt_servo = static_cast<int8_t>(s);
  anteil_typ* direkt = anteil_in(s, 1);
  switch (modus) {
    case 1:
      if (direkt) z.Wert_s = direkt->anteil_schalter();
      break;
    case 2:
      if (z.Wert_s == -1) z.Wert_s = 1;
      if (direkt) direkt->anteil_schalter() = z.Wert_s;
      break;
    case 3:
      Akt_anteil = 0;
      kurvenpunkte_berechnen();
      z.Wert_p = Kurven_puffer[2];
      break;
    case 4:
      Akt_anteil = 0;
      Kurven_puffer[0] = Kurven_puffer[1] = Kurven_puffer[2] = z.Wert_p;
      kurvenabschnitte_berechnen();
      break;
    default:
      break;
  }
  return 0;
}

namespace {
// Rounds halves away from zero for both signs: 225 gives 23 and -225 gives -23.
int32_t gerundet_durch_10(int32_t t) { return t >= 0 ? (t + 5) / 10 : (t - 5) / 10; }
}  // namespace

// Loads (modus 1) or stores (modus 2) the swash-plate rotation, which is held as the end points of
// the V-ROLL curve and, mirrored, of the V-NICK curve. Returns -1 when a mixer it needs is absent.
int16_t taumelscheibe_drehen(int16_t modus) {
  int s = erster_mischer_des_typs(TYP_V_ROLL);
  if (s < 0) return -1;
  auto& z = Modellzustand;
  int f = flugzustand_begrenzt(z.Edit_flugzustand);
  Akt_servo = static_cast<int8_t>(s);
  Akt_anteil = static_cast<int8_t>(5 - f);
  if (modus == 1) {
    kurvenpunkte_berechnen();
    // 100 percent corresponds to 45. This scale is coarser than the curve's: 50 percent loads as
    // 23, and storing 23 gives 51.
    z.Wert_p = static_cast<int16_t>(gerundet_durch_10(static_cast<int32_t>(Kurven_puffer[2]) * 45 / 10));
  } else if (modus == 2) {
    int16_t v = static_cast<int16_t>(gerundet_durch_10(static_cast<int32_t>(z.Wert_p) * 1000 / 45));
    // Only the end points are written; the middle one is whatever Kurven_puffer holds, so a load
    // with modus 1 has to come first.
    Kurven_puffer[0] = static_cast<int16_t>(-v);
    Kurven_puffer[2] = v;
    kurvenabschnitte_berechnen();
    int t = erster_mischer_des_typs(TYP_V_NICK);
    if (t < 0) return -1;  // V-ROLL keeps the new rotation
    Akt_servo = static_cast<int8_t>(t);
    Akt_anteil = static_cast<int8_t>(5 - f);
    Kurven_puffer[0] = v;
    Kurven_puffer[2] = static_cast<int16_t>(-v);
    kurvenabschnitte_berechnen();
  }
  return 0;
}

void differenzierung_bearbeiten(int16_t modus, int16_t& wert, int16_t& schalter) {
  int f = flugzustand_begrenzt(Modellzustand.Edit_flugzustand);
  // Reading takes the first aileron input and leaves both references unchanged when there is none,
  // so the caller should preset them.
  if (modus == 1) {
    for (int s = 0; s < anzahl_mischer(); ++s) {
      if (!M[s]) continue;
      for (auto& a : M[s]->mixanteil)
        if (a && ist_querruder_eingang(*a)) {
          wert = a->diff_wert(f);
          schalter = a->diff_sw(f);
          return;
        }
    }
  } else if (modus == 2) {
    int16_t w = wert;
    for (int s = 0; s < anzahl_mischer(); ++s) {
      if (!M[s] || ist_combi(M[s]->spar_typ())) continue;
      for (auto& a : M[s]->mixanteil)
        if (a && ist_querruder_eingang(*a)) {
          a->diff_wert(f) = w;
          a->diff_sw(f) = schalter;
          // Successive aileron inputs get opposite signs, so a value of 30 is stored as 30, -30,
          // 30 and so on in slot order. COMBI mixers are passed over and don't upset the
          // alternation.
          w = static_cast<int16_t>(-w);
        }
    }
  }
}

// The types named here are the ones flugzustandsschalter_setzen switches by flight mode, so the
// two lists have to be changed together.
int16_t flugzustandsmischer_pruefen(int16_t typ) {
  return typ == TYP_HECKROTOR || typ == TYP_HELI_GAS || typ == TYP_V_ROLL || typ == TYP_V_NICK ||
                 typ == TYP_PITCH_MIX || typ == TYP_FLARE
             ? 1
             : 0;
}

// ---- menu 22 ----

bool geberparameter_angeboten(int16_t x) {
  geber_typ* g = akt_geber();
  int f = g ? g->funktion() : 0;
  // A negative function offers the travel parameter only.
  if (f < 0) return x == 0;
  switch (f) {
    case 0:
    case 31:
    case 32:
    case 33:
    case 34:
      return x == 10;
    case 1:
    case 2:
    case 3:
    case 15:
    case 24:
    case 29:
      return (x >= 0 && x <= 5) || (x == 8 && f == 1);
    case 4:
    case 5:
    case 6:
    case 8:
    case 30:
      return x == 0 || x == 3 || x == 6 || x == 7 || x == 9;
    case 7:
      return x == 0 || x == 1 || x == 7;
    case 9:
    case 10:
    case 11:
    case 12:
    case 17:
    case 18:
      return x == 0 || x == 1 || x == 7 || x == 9;
    case 13:
    case 14:
      // The query has side effects: it moves the cursor, refills Kurven_puffer and changes Wert_p.
      // Testing x first limits this to parameter 16. The mixer tests under function 16 have
      // similar effects, so the chosen parameter has to be loaded afterwards.
      return (x >= 0 && x <= 5) || (x == 16 && taumelscheibe_drehen(1) != -1);
    case 16:
      switch (x) {
        case 4:
        case 5:
        case 17:
          return true;
        case 11:
          return mischer_suchen(TYP_HELI_GAS, 1) != -1;
        case 15:
          return heligas_bearbeiten(1) != -1;
        case 12:
          return mischer_suchen(TYP_PITCH_MIX, 1) != -1;
        case 13:
          return mischer_suchen(TYP_HECKROTOR, 1) != -1;
        case 14:
          return mischer_suchen(TYP_FLARE, 1) != -1;
        default:
          return false;
      }
    case 19:
    case 20:
    case 21:
    case 22:
    case 35:
    case 36:
    case 37:
    case 38:
    case 39:
      return x == 0 || x == 1 || x == 4 || x == 7 || x == 9;
    case 25:
    case 26:
    case 27:
    case 28:
      return x == 0 || x == 3 || x == 4 || x == 7 || x == 9;
    default:  // 23 and above 39
      return x == 0;
  }
}

// Saves the parameter being edited, moves to the next offered one (backwards for richtung 2) and
// loads it. With richtung 0 nothing is saved, and the present parameter is kept if the control
// offers it. Returns 1 after a move request.
int16_t geberparameter_auswaehlen(int16_t richtung) {
  auto& z = Modellzustand;
  // This has to come first, since the search below overwrites the values being edited when it
  // tests the heli parameters.
  if (richtung != 0) geberparameter_speichern();
  int x = z.Geberparameter < 0 ? 0 : (z.Geberparameter >= GEBER_EDIT_ANZAHL ? GEBER_EDIT_ANZAHL - 1 : z.Geberparameter);
  int schritt = richtung == 2 ? -1 : 1;
  bool pruefen = richtung == 0;
  // Every function offers at least one parameter; two sweeps find it.
  for (int versuch = 0; versuch < 4 * GEBER_EDIT_ANZAHL; ++versuch) {
    if (!pruefen) {
      // The search turns round at either end of the table instead of wrapping.
      if (x + schritt < 0 || x + schritt >= GEBER_EDIT_ANZAHL) schritt = -schritt;
      x += schritt;
    }
    pruefen = false;
    if (geberparameter_angeboten(static_cast<int16_t>(x))) break;
  }
  z.Geberparameter = static_cast<int8_t>(x);
  geberparameter_laden();
  return richtung != 0 ? 1 : 0;
}

namespace {

void grenzen_s(int16_t min, int16_t max) {
  // geberparameter_speichern doesn't test against these limits, so whoever edits the values in
  // between has to keep to them.
  Modellzustand.Wert_s_min = min;
  Modellzustand.Wert_s_max = max;
}
void grenzen_p(int16_t min, int16_t max) {
  Modellzustand.Wert_p_min = min;
  Modellzustand.Wert_p_max = max;
}

// Maps -100 to 100 onto a throttle display of 0 to 100: -100 gives 0, 0 gives 50, 100 gives 100.
// geberparameter_speichern reverses it with 2 * p - 100.
int16_t gasanzeige(int16_t v) { return static_cast<int16_t>(((v + 100) * 10 + 5) / 20); }

// Loads a curve parameter (11..14): the mixer's curve of the flight mode
// being edited into Kurven_puffer, the point count into S, the current
// point into P.
void kurvenparameter_laden(int16_t typ, bool gas) {
  auto& z = Modellzustand;
  int f = flugzustand_begrenzt(z.Edit_flugzustand);
  // In flight mode 4 the tail rotor has one value instead of a curve, so the point search result
  // is not used for it and the point count is shown as 0.
  bool flach = f == 4 && (typ == TYP_HECKROTOR);
  int16_t s = flach ? mischer_suchen(typ, 3) : mischer_suchen(typ, 1);
  z.Editseite_ergebnis = s;
  if (s == -1) return;
  if (!flach) punktzahlindex_holen();
  // Needs the cursor that mischer_suchen has just set, because it follows the source of that
  // input.
  Kurvenpunkt = static_cast<int8_t>(kurvenpunkt_suchen());
  grenzen_s(1, 5);
  z.Wert_s = (f == 4 && (gas || flach)) ? 0 : Punktzahl_index;
  if (gas) {
    // For mode 4 mischer_suchen has put the cursor on input 1, the direct throttle; the curve
    // wanted is in input 0, so it is loaded again through heligas_bearbeiten.
    if (f == 4) {
      heligas_bearbeiten(3);
      z.Wert_p = gasanzeige(z.Wert_p);
    } else {
      z.Wert_p = gasanzeige(k_punkt(Kurvenpunkt));
    }
    grenzen_p(0, 100);
  } else {
    if (!flach) z.Wert_p = k_punkt(Kurvenpunkt);
    grenzen_p(-100, 100);
  }
}

}  // namespace

void geberparameter_laden() {
  auto& z = Modellzustand;
  // The flight mode is noted here and saving uses the note, so a flight-mode switch operated
  // during editing can't send the values to another block.
  z.Edit_flugzustand = Flugzustand;
  int x = z.Geberparameter;
  if (x >= 11 && x <= 16) {
    switch (x) {
      case 11:
        kurvenparameter_laden(TYP_HELI_GAS, true);
        break;
      case 12:
        kurvenparameter_laden(TYP_PITCH_MIX, false);
        break;
      case 13:
        kurvenparameter_laden(TYP_HECKROTOR, false);
        break;
      case 14:
        kurvenparameter_laden(TYP_FLARE, false);
        break;
      case 15:
        z.Editseite_ergebnis = heligas_bearbeiten(1);
        grenzen_s(-28, 28);
        break;
      case 16:
        z.Editseite_ergebnis = taumelscheibe_drehen(1);
        grenzen_p(-45, 45);
        break;
    }
    return;
  }
  geber_typ* g = akt_geber();
  if (!g) return;
  gmod_typ* b = g->gmod[flugzustand_begrenzt(z.Edit_flugzustand)].get();
  if (!b) return;
  int f = absolut(g->funktion());
  switch (x) {
    case 0:
      // The side of the control's travel where it stands now is shown in P and the other side in
      // S. Values down to -3 count as the positive side, so slight jitter around the centre
      // doesn't flip the display.
      if (geberwert_von(g->geber_nr()) >= -3) {
        // Kurven_abschnitte serves here as a note of the side chosen. Saving reads it again, so it
        // mustn't change between loading and saving.
        Kurven_abschnitte = 1;
        z.Wert_p = intern_zu_prozent(b->weg_max);
        z.Wert_s = intern_zu_prozent(b->weg_min);
      } else {
        Kurven_abschnitte = 0;
        z.Wert_p = intern_zu_prozent(b->weg_min);
        z.Wert_s = intern_zu_prozent(b->weg_max);
      }
      grenzen_p(-100, 100);
      if (g->leerlauf() == 2) std::swap(z.Wert_s, z.Wert_p);
      break;
    case 1:
      z.Wert_p = intern_zu_prozent(b->mitte);
      grenzen_p(-100, 100);
      break;
    case 2:
      z.Wert_s = b->dualrate_sw;
      grenzen_s(-38, 38);
      z.Wert_p = b->dualrate;
      grenzen_p(30, 100);
      break;
    case 3: {
      bool gas = f == 4 || f == 5 || f == 6 || f == 8;
      z.Wert_s = gas ? b->expo_sw_gas : b->expo_sw;
      grenzen_s(-38, 38);
      expo_zu_prozent(gas ? 1 : 2, z.Wert_p, b->expo, b->expo_neg);
      grenzen_p(-50, 50);
      break;
    }
    case 4:
      // autotrimm holds two flags: bit 1 belongs to this parameter and bit 0 to parameter 5.
      z.Wert_s = static_cast<int16_t>((g->autotrimm() >> 1) & 1);
      grenzen_s(0, 1);
      z.Wert_p = intern_zu_prozent(g->trimmweg());
      grenzen_p(-100, 100);
      break;
    case 5:
      z.Wert_s = static_cast<int16_t>(g->autotrimm() & 1);
      grenzen_s(0, 1);
      // P is a trigger rather than a stored value; setting it to 1 makes saving reset the trim.
      z.Wert_p = 0;
      grenzen_p(0, 1);
      break;
    case 6:
      z.Wert_s = g->leerlauf();
      grenzen_s(2, 3);
      z.Wert_p = intern_zu_prozent(g->trimmweg());
      grenzen_p(-100, 100);
      break;
    case 7:
      z.Wert_s = g->slow_auf();
      grenzen_s(0, 250);
      z.Wert_p = g->slow_ab();
      grenzen_p(0, 250);
      break;
    case 8:
      differenzierung_bearbeiten(1, z.Wert_p, z.Wert_s);
      grenzen_s(-38, 38);
      grenzen_p(-100, 100);
      break;
    case 9:
      z.Wert_s = b->festwert_sw;
      grenzen_s(-38, 38);
      z.Wert_p = intern_zu_prozent(b->festwert);
      grenzen_p(-100, 100);
      break;
    case 17:
      z.Wert_s = g->pitch_max();
      grenzen_s(-1, 1);
      break;
    default:
      break;
  }
}

// Writes Wert_s and Wert_p back to the parameter in Geberparameter, for the flight mode noted by
// geberparameter_laden, which has to have run for that same parameter.
void geberparameter_speichern() {
  auto& z = Modellzustand;
  int x = z.Geberparameter;
  int f = flugzustand_begrenzt(z.Edit_flugzustand);
  switch (x) {
    case 11:
      // Turns the throttle display back into percent, 75 into 50. Wert_p itself is converted, so
      // it has to be loaded again before another save.
      z.Wert_p = static_cast<int16_t>(2 * z.Wert_p - 100);
      // Mode 4 goes through heligas_bearbeiten for the same reason as when loading: its curve is
      // in input 0.
      if (f < 4) {
        k_punkt(Kurvenpunkt) = z.Wert_p;
        z.Editseite_ergebnis = mischer_suchen(TYP_HELI_GAS, 2);
      } else {
        z.Editseite_ergebnis = heligas_bearbeiten(4);
      }
      return;
    case 12:
      k_punkt(Kurvenpunkt) = z.Wert_p;
      z.Editseite_ergebnis = mischer_suchen(TYP_PITCH_MIX, 2);
      return;
    case 13:
      if (f < 4) {
        k_punkt(Kurvenpunkt) = z.Wert_p;
        z.Editseite_ergebnis = mischer_suchen(TYP_HECKROTOR, 2);
      } else {
        z.Editseite_ergebnis = mischer_suchen(TYP_HECKROTOR, 4);
      }
      return;
    case 14:
      k_punkt(Kurvenpunkt) = z.Wert_p;
      z.Editseite_ergebnis = mischer_suchen(TYP_FLARE, 2);
      return;
    case 15:
      z.Editseite_ergebnis = heligas_bearbeiten(2);
      return;
    case 16:
      z.Editseite_ergebnis = taumelscheibe_drehen(2);
      return;
    default:
      break;
  }
  if (x > 17) return;
  geber_typ* g = akt_geber();
  if (!g) return;
  gmod_typ* b = g->gmod[f].get();
  if (!b) return;
  switch (x) {
    case 0:
      // Undoes the exchange made when loading, so the side note assigns the values to the right
      // ends.
      if (g->leerlauf() == 2) std::swap(z.Wert_s, z.Wert_p);
      if (Kurven_abschnitte == 1) {
        b->weg_min = prozent_zu_intern(z.Wert_s);
        b->weg_max = prozent_zu_intern(z.Wert_p);
      } else {
        b->weg_max = prozent_zu_intern(z.Wert_s);
        b->weg_min = prozent_zu_intern(z.Wert_p);
      }
      break;
    case 1:
      b->mitte = prozent_zu_intern(z.Wert_p);
      break;
    case 2:
      if (z.Wert_s == -1) z.Wert_s = 1;
      b->dualrate_sw = z.Wert_s;
      b->dualrate = z.Wert_p;
      break;
    case 3: {
      int fn = absolut(g->funktion());
      bool gas = fn == 4 || fn == 5 || fn == 6 || fn == 8;
      if (z.Wert_s == -1) z.Wert_s = 1;
      (gas ? b->expo_sw_gas : b->expo_sw) = z.Wert_s;
      expo_zu_intern(gas ? 1 : 2, z.Wert_p, b->expo, b->expo_neg);
      break;
    }
    case 4:
      // Changes bit 1 alone: with autotrimm 1 and S 1 the result is 3, and the flag of parameter 5
      // survives.
      g->autotrimm() = static_cast<int16_t>((g->autotrimm() & ~2) | ((z.Wert_s & 1) << 1));
      g->trimmweg() = prozent_zu_intern(z.Wert_p);
      break;
    case 5:
      g->autotrimm() = static_cast<int16_t>((g->autotrimm() & ~1) | (z.Wert_s & 1));
      // P becomes 2 after the reset, so saving again without a new request doesn't repeat it. With
      // Trimm_uebernommen back at 0, trimmwert_holen counts the trim lever once more.
      if (z.Wert_p == 1) {
        // The trim reset.
        z.Wert_p = 2;
        b->trimm_speicher = 0;
        Trimm_uebernommen[z.Akt_geber] = 0;
        Ton_anforderung = static_cast<uint16_t>(Ton_anforderung | 0x0010);
      }
      break;
    case 6:
      g->leerlauf() = z.Wert_s;
      g->trimmweg() = prozent_zu_intern(z.Wert_p);
      break;
    case 7:
      g->slow_auf() = z.Wert_s;
      g->slow_ab() = z.Wert_p;
      break;
    case 8:
      differenzierung_bearbeiten(2, z.Wert_p, z.Wert_s);
      break;
    case 9:
      if (z.Wert_s == -1) z.Wert_s = 1;
      b->festwert_sw = z.Wert_s;
      b->festwert = prozent_zu_intern(z.Wert_p);
      break;
    case 17:
      g->pitch_max() = z.Wert_s;
      break;
    default:
      break;
  }
}

// ---- selection and queries ----

int8_t servo_auswaehlen(int16_t richtung, int16_t alle) {
  // Moves Akt_servo to the next usable slot, among the servo channels or, with alle 1, among all
  // mixers. Returns 1, or SERVO_KEINER with the selection unchanged.
  int hoch = alle == 1 ? anzahl_mischer() - 1 : SERVO_ANZAHL - 1;
  if (hoch < 0) return SERVO_KEINER;
  int start = Akt_servo;
  if (start > hoch) start = hoch;
  if (start < 0) start = 0;
  auto annehmen = [](int s) {
    mixer_typ* m = mischer_in(s);
    if (!m || m->spar_typ() == 0) return false;
    int t = m->spar_typ();
    // Heli and COMBI mixers can be chosen only when they sit in a servo channel; behind the
    // channels they are helpers created by linking.
    bool nur_servo = t == TYP_HECKROTOR || t == TYP_HELI_GAS || t == TYP_V_ROLL || t == TYP_V_NICK ||
                     t == TYP_PITCH_MIX || t == TYP_FLARE || ist_combi(t);
    return !nur_servo || s < SERVO_ANZAHL;
  };
  int schritt = richtung == 2 ? -1 : 1;
  int pos = start, umkehrungen = 0;
  bool pruefen = richtung == 0;
  for (int versuch = 0; versuch < 4 * MISCHER_MAX + 4; ++versuch) {
    if (!pruefen) {
      if (pos + schritt < 0 || pos + schritt > hoch) {
        schritt = -schritt;
        ++umkehrungen;
      }
      // Tested again after turning round, because with a single slot neither direction is
      // possible.
      if (pos + schritt >= 0 && pos + schritt <= hoch) pos += schritt;
    }
    pruefen = false;
    if (annehmen(pos)) {
      Akt_servo = static_cast<int8_t>(pos);
      if (!anteil_in(pos, Akt_anteil)) Akt_anteil = 0;
      // The candidate starts as the type already there, so modellstruktur_aktualisieren leaves the
      // servo as it is unless the user picks another.
      Modellzustand.Kandidat_typ = static_cast<int8_t>(M[pos]->spar_typ());
      return 1;
    }
    // After two turns the search has seen both ends, and back at the start it has visited the
    // whole range.
    if (umkehrungen >= 2 && pos == start) break;
  }
  return SERVO_KEINER;
}

// Selects the next editable mixer; Akt_mischer is -1 when there is none. The search doesn't wrap:
// beyond either end it returns to its start, so stepping forward from the last editable mixer
// keeps it selected.
int16_t mischer_auswaehlen(int16_t richtung) {
  auto& z = Modellzustand;
  int c = z.Akt_mischer;
  if (c >= anzahl_mischer()) c = -1;
  int start = c;
  auto annehmen = [](int s) {
    mixer_typ* m = mischer_in(s);
    if (!m || s >= anzahl_mischer()) return false;
    int t = m->spar_typ();
    return ist_mischertyp(t) && Mischer_liste[t - MISCHER_ERSTER_TYP].editierbar == 1;
  };
  if (richtung == 0) {
    if (c < 0) c = 0;
    if (annehmen(c)) {
      z.Akt_mischer = static_cast<int8_t>(c);
      Akt_anteil = 0;
      return 1;
    }
  }
  int schritt = richtung == 2 ? -1 : 1;
  for (int versuch = 0; versuch <= MISCHER_MAX + 1; ++versuch) {
    c += schritt;
    if (c < 0 || c >= anzahl_mischer()) c = start;
    if (annehmen(c)) {
      z.Akt_mischer = static_cast<int8_t>(c);
      Akt_anteil = 0;
      return 1;
    }
    if (c == start) break;
  }
  z.Akt_mischer = -1;
  return -1;
}

// Selects the next control that has a function, turning round at the ends. Returns 1 for a
// different control, 0 when the selection stays and -1 when no control is usable.
int16_t geber_auswaehlen(int16_t richtung) {
  auto& z = Modellzustand;
  int start = z.Akt_geber < 0 ? 0 : (z.Akt_geber >= GEBER_MAX ? GEBER_MAX - 1 : z.Akt_geber);
  auto annehmen = [](int s) { return Geber_mod[s] && Geber_mod[s]->funktion() != 0; };
  int schritt = richtung == 2 ? -1 : 1;
  int pos = start, am_start = 0;
  if (richtung == 0 && annehmen(pos)) {
    z.Akt_geber = static_cast<int8_t>(pos);
    return 0;
  }
  for (int versuch = 0; versuch < 8 * GEBER_MAX; ++versuch) {
    if (pos + schritt < 0 || pos + schritt >= GEBER_MAX) schritt = -schritt;
    pos += schritt;
    // By the third return to the start both directions have been searched, so there is nothing to
    // find.
    if (pos == start && ++am_start >= 3) break;
    if (annehmen(pos)) {
      z.Akt_geber = static_cast<int8_t>(pos);
      return pos != start ? 1 : 0;
    }
  }
  z.Akt_geber = static_cast<int8_t>(start);
  return -1;
}

void mischername_holen(int16_t typ, char* ziel) {
  // Prefers the name stored with the last mixer of the type, which may differ from the default.
  // Without such a mixer the default name is used, and there the function of the selected input
  // takes precedence over typ if it names a mixer. ziel needs room for 10 bytes.
  int slot = -1;
  for (int s = 0; s < anzahl_mischer(); ++s)
    if (M[s] && M[s]->spar_typ() == typ) slot = s;
  if (slot >= 0) {
    std::memcpy(ziel, Mischername[slot], 9);
  } else {
    anteil_typ* a = anteil_in(Modellzustand.Akt_mischer, Akt_anteil);
    int v = a ? a->funktion() : typ;
    if (!ist_mischertyp(v)) v = typ;
    if (ist_mischertyp(v))
      std::memcpy(ziel, text_11(Mischer_liste[v - MISCHER_ERSTER_TYP].name), 9);
    else
      std::memset(ziel, ' ', 9);
  }
  ziel[9] = 0;
}

int16_t trimmwert_holen(int16_t index) {
  if (index < 0 || index >= GEBER_MAX || !Geber_mod[index]) return 0;
  geber_typ& g = *Geber_mod[index];
  // The lever counts only until its position has been taken over into the stored trim; counting it
  // afterwards would apply it twice.
  int32_t t = Trimm_uebernommen[index] == 0 ? Geberwert[13 + index] : 0;
  if (gmod_typ* b = g.gmod[flugzustand_begrenzt(Flugzustand)].get()) t += b->trimm_speicher;
  // Scales by the trim travel, where 512 is the full effect: lever 100 plus stored 20 at travel
  // 256 gives 60. The 32-bit sum keeps the product from overflowing 16 bits.
  return static_cast<int16_t>(t * g.trimmweg() / 512);
}

void flugzustand_kopieren(int16_t von, int16_t nach) {
  if (von == nach) return;
  if (von < 0 || von >= FLUGZUSTAENDE_MAX || nach < 0 || nach >= FLUGZUSTAENDE_MAX) return;
  auto& z = Modellzustand;

  // 2. The control blocks.
  for (int i = 0; i < anzahl_geber(); ++i) {
    geber_typ* g = Geber_mod[i].get();
    if (g && g->gmod[von] && g->gmod[nach]) *g->gmod[nach] = *g->gmod[von];
  }
  // 3. The differential.
  for (int s = 0; s < anzahl_mischer(); ++s) {
    if (!M[s]) continue;
    for (auto& a : M[s]->mixanteil)
      if (a && ist_querruder_eingang(*a)) {
        a->diff_sw(nach) = a->diff_sw(von);
        a->diff_wert(nach) = a->diff_wert(von);
      }
  }
  // 4. The heli curves, through the menu-22 parameters.
  int8_t gemerkt = Flugzustand;
  const struct {
    int16_t x, typ;
  } kurven[] = {{11, TYP_HELI_GAS}, {12, TYP_PITCH_MIX}, {13, TYP_HECKROTOR}, {14, TYP_FLARE}};
  for (const auto& k : kurven) {
    // In mode 4 these two mixers hold a single value instead of a curve, so a curve is not copied
    // into it.
    if (nach == 4 && (k.x == 11 || k.x == 13)) continue;
    if (erster_mischer_des_typs(k.typ) < 0) continue;
    z.Geberparameter = static_cast<int8_t>(k.x);
    Flugzustand = static_cast<int8_t>(von);
    geberparameter_laden();
    // Changing the noted flight mode between loading and saving is what turns the pair into a
    // copy: read from von, written to nach.
    z.Edit_flugzustand = static_cast<int8_t>(nach);
    // The target input takes over the segment count before saving, because the conversion uses the
    // input's own count and would otherwise misread the points in the buffer.
    if (anteil_typ* a = anteil_in(Akt_servo, 5 - nach))
      if (Kurven_abschnitte >= 1 && Kurven_abschnitte <= KURVEN_ABSCHNITTE_MAX) a->abschnitte() = Kurven_abschnitte;
    geberparameter_speichern();
  }
  // 5. The swash-plate rotation.
  if (erster_mischer_des_typs(TYP_V_ROLL) >= 0) {
    z.Geberparameter = 16;
    Flugzustand = static_cast<int8_t>(von);
    geberparameter_laden();
    z.Edit_flugzustand = static_cast<int8_t>(nach);
    geberparameter_speichern();
  }
  // 6.
  Flugzustand = gemerkt;
}
