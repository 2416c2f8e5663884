/*
 * Turns the bytes of a model file into the current model and back. Reading has two stages: parsen
 * walks the records in file order through a leser, which keeps the first error, and fills a
 * roh_modell; uebernehmen copies that into the global model once the checks have passed, so a
 * rejected file leaves the current model as it was. cif_schreiben writes the records in the same
 * order from the globals. Values held as percent in the file are converted on the way in and out.
 * Curve points pass through the shared Akt_servo, Akt_anteil and Kurven_puffer, so reading and
 * writing must not overlap.
 */
#include "model/cif.h"

#include <cstring>
#include <memory>

#include "model/cif_layout.h"
#include "model/logic.h"
#include "model/structures.h"
#include "platform/dos_files.h"
#include "shared/common.h"
#include "shared/tables.h"

namespace {

// ---- the records as they stand in the file ----

using namespace cif_layout;

constexpr int SCHALTERNUMMER_MAX = 38;  // switch numbers are rows 0..38
constexpr int GEBERNUMMER_MAX = 16;     // control numbers are rows 0..16
constexpr int SCHALTERQUELLE_MAX = 28;  // a switch's source: control 0..16, servo 17..28

// A mixer id or a source link: the byte is signed, but the ids 128 and 129
// of slots 28 and 29 are read as such, so that every slot is reachable.
int16_t id_byte(uint8_t b) {
  // Byte 128 stays 128, whereas 0xFF lies above the last id and becomes -1.
  if (b >= MISCHER_ID_BASIS && b < MISCHER_ID_BASIS + MISCHER_MAX) return b;
  return static_cast<int8_t>(b);
}

// One control. The arrays are sized for the longest class: a steuer block has 8 bytes, a motor
// block 6, and the gas class fills the 4 bytes of zusatz. What a shorter class does not fill stays
// zero from the memset in geber_lesen.
struct roh_geber {
  int8_t funktion, geber_nr, ausgang_a, ausgang_b;
  geberklasse klasse;
  bool form_10;            // throttle preselect in the older form
  uint8_t zusatz[4];
  int bloecke;             // per-flight-mode blocks in the file
  uint8_t block[FLUGZUSTAENDE_MAX][8];
};

// The kind and up to six bytes, whose meaning and order depend on the kind.
struct roh_schalter {
  int8_t art;
  int8_t b[6];
};

// One mixer input. A curve of n sections has n + 1 points, hence the extra place in punkte.
// differenz counts only while mit_differenz is set.
struct roh_anteil {
  uint8_t satz[ANTEIL_SATZ_LAENGE];
  bool mit_differenz;
  int8_t differenz[DIFFERENZ_SATZ_LAENGE];
  int8_t punkte[KURVEN_ABSCHNITTE_MAX + 1];
};

// The name is 9 characters without a terminating zero; text_setzen adds one when the model is
// taken over.
struct roh_mischer {
  char name[9];
  uint8_t kopf[11];
  int anzahl;
  roh_anteil anteil[ANTEILE_MAX];
};

struct roh_stopuhr {
  int8_t reset, schalter;
  uint32_t start, stand;
};

// The whole file in plain arrays of the largest size. The result is big, so cif_pruefen and
// cif_lesen keep it on the heap. The counts are range-checked before they serve as loop bounds for
// these arrays.
struct roh_modell {
  uint8_t kopf[KOPF_LAENGE];
  uint8_t fz[FLUGZUSTAENDE_MAX][FZ_SATZ_LAENGE];
  int n_fz;
  int anzahl_geber, anzahl_schalter, anzahl_mischer, anzahl_timer;
  roh_geber geber[GEBER_MAX];
  roh_schalter schalter[SCHALTER_MAX];
  roh_mischer mischer[MISCHER_MAX];
  roh_stopuhr uhr[STOPPUHREN_MAX];
  int8_t runden[RUNDEN_SATZ_LAENGE];
  // Set by a throttle-preselect record in the older form or by the switch count SCHALTER_FORM_10.
  bool form_10;
  size_t laenge;
};

// ---- reading the bytes, with every check ----

class leser {
 public:
  // Holds a view, not a copy: the bytes must live as long as the reader. Once an error is set,
  // bytes and pruefen return false, so a caller can make several checks in a row and ask
  // fehlerfrei() once at the end.
  explicit leser(std::span<const uint8_t> d) : d_(d) {}

  bool fehlerfrei() const { return e_.fehler == cif_fehler::keiner; }
  const cif_ergebnis& ergebnis() const { return e_; }
  size_t position() const { return pos_; }
  // pos_ moves only after the length check in bytes, so it cannot pass the end and the subtraction
  // cannot wrap.
  size_t rest() const { return d_.size() - pos_; }

  // Takes n bytes of the record `was`; false (and the message) when the
  // file ends first.
  bool bytes(void* ziel, size_t n, const std::string& was) {
    if (!fehlerfrei()) return false;
    // Nothing is copied or skipped when the file is too short. A length of 0 passes, as a switch
    // kind without further bytes needs it.
    if (rest() < n) {
      fehler(cif_fehler::zu_kurz, "the model file ends early: " + was + " at byte " + std::to_string(pos_) +
                                      " needs " + std::to_string(n) + " bytes, " + std::to_string(rest()) +
                                      " left",
             pos_);
      return false;
    }
    std::memcpy(ziel, d_.data() + pos_, n);
    pos_ += n;
    return true;
  }

  // Checks that a value read at byte offset `wo` lies in min..max.
  bool pruefen(long wert, long min, long max, size_t wo, const std::string& was, cif_fehler art = cif_fehler::wert) {
    // After an earlier error this returns false without looking at wert, so the first message
    // stands.
    if (!fehlerfrei()) return false;
    if (wert >= min && wert <= max) return true;
    fehler(art, "the model file is inconsistent: " + was + " at byte " + std::to_string(wo) + " is " +
                    std::to_string(wert) + ", allowed " + std::to_string(min) + ".." + std::to_string(max),
           wo);
    return false;
  }

  // A switch number: the sign gives the direction, the value a row 0..38.
  bool schalter(int8_t wert, size_t wo, const std::string& was) {
    // -5 is checked as 5 and passes, -39 as 39 and fails. -128 becomes 128 without overflow,
    // because the negation is done in long.
    return pruefen(wert < 0 ? -static_cast<long>(wert) : wert, 0, SCHALTERNUMMER_MAX, wo, "the switch number (absolute) of " + was);
  }

  void fehler(cif_fehler art, std::string meldung, size_t wo) {
    // The first error wins: a later one may be a mere consequence and would hide the place where
    // the trouble began.
    if (!fehlerfrei()) return;
    e_.fehler = art;
    e_.position = wo;
    e_.meldung = std::move(meldung);
  }

 private:
  std::span<const uint8_t> d_;
  size_t pos_ = 0;
  cif_ergebnis e_;
};

// Messages count from 1: nr("control", 0) gives "control 1".
std::string nr(const char* was, int k) { return std::string(was) + " " + std::to_string(k + 1); }

bool kopf_lesen(leser& l, roh_modell& r) {
  size_t p = l.position();
  if (!l.bytes(r.kopf, KOPF_LAENGE, "the header")) return false;
  // A signed view, so a byte from 128 up is negative and fails the ranges that start at 0 or 1.
  const int8_t* k = reinterpret_cast<const int8_t*>(r.kopf);
  l.pruefen(k[1], 0, MODELLTYP_ANZAHL - 1, p + 1, "the base type");
  l.schalter(k[18], p + 18, "the teacher switch");
  l.schalter(k[24], p + 24, "the fail-safe switch");
  l.pruefen(k[30], 0, MODULATION_ANZAHL - 1, p + 30, "the modulation");
  l.pruefen(k[31], 0, NEUTRAL_ANZAHL - 1, p + 31, "the neutral kind");
  l.pruefen(k[56], 1, FLUGZUSTAENDE_MAX, p + 56, "the number of flight modes", cif_fehler::anzahl);
  // Has to come before the loop, since k[56] bounds the index into r.fz.
  if (!l.fehlerfrei()) return false;
  r.n_fz = k[56];
  for (int i = 0; i < r.n_fz; ++i) {
    size_t q = l.position();
    if (!l.bytes(r.fz[i], FZ_SATZ_LAENGE, nr("flight-mode record", i))) return false;
    l.schalter(static_cast<int8_t>(r.fz[i][0]), q, nr("flight mode", i));
  }
  return l.fehlerfrei();
}

// The four counts bound the loops in parsen and the indexes into the arrays of roh_modell, so a
// bad one must stop the parse here.
bool anzahlen_lesen(leser& l, roh_modell& r) {
  size_t p = l.position();
  int8_t a[4];
  if (!l.bytes(a, 4, "the counts record")) return false;
  l.pruefen(a[0], 0, GEBER_MAX, p, "the number of controls", cif_fehler::anzahl);
  l.pruefen(a[1], 0, SCHALTER_MAX, p + 1, "the number of switch models", cif_fehler::anzahl);
  l.pruefen(a[2], 0, MISCHER_MAX, p + 2, "the number of servos and mixers", cif_fehler::anzahl);
  l.pruefen(a[3], 0, STOPPUHREN_MAX, p + 3, "the number of stopwatches", cif_fehler::anzahl);
  r.anzahl_geber = a[0];
  r.anzahl_schalter = a[1];
  r.anzahl_mischer = a[2];
  r.anzahl_timer = a[3];
  return l.fehlerfrei();
}

// Reads the head, a record whose length depends on the class, then the flight-mode blocks. The
// function is checked before klasse_von uses it, because the class decides the lengths of what
// follows; a wrong length would shift the records behind it.
bool geber_lesen(leser& l, roh_modell& r, int k) {
  roh_geber& g = r.geber[k];
  std::memset(&g, 0, sizeof g);
  std::string was = nr("control", k);
  size_t p = l.position();
  int8_t kopf[4];
  if (!l.bytes(kopf, 4, "the head of " + was)) return false;
  g.funktion = kopf[0];
  g.geber_nr = kopf[1];
  g.ausgang_a = kopf[2];
  g.ausgang_b = kopf[3];
  l.pruefen(g.funktion < 0 ? -g.funktion : g.funktion, 0, INT_GEBERMODELL_ANZAHL - 1, p,
            "the function (absolute) of " + was);
  // Negative numbers mean "no control" and "no output".
  l.pruefen(g.geber_nr, -128, GEBERNUMMER_MAX, p + 1, "the control number of " + was);
  l.pruefen(g.ausgang_a, -128, GEBERAUSGANG_ANZAHL - 1, p + 2, "output a of " + was);
  l.pruefen(g.ausgang_b, -128, GEBERAUSGANG_ANZAHL - 1, p + 3, "output b of " + was);
  if (!l.fehlerfrei()) return false;

  g.klasse = klasse_von(g.funktion);
  int modus = static_cast<int8_t>(r.kopf[1]);
  // A bitwise and, not a minimum: with 3 flight modes a mask of 1 gives 1 block and a mask of 0
  // none. The result cannot exceed n_fz. cif_schreiben uses the same expression, and the two must
  // stay alike or the block counts no longer match.
  int n = r.n_fz & Modelltyp[modus].flugzustaende;
  int zl = zusatz_laenge(g.klasse), bl = block_laenge(g.klasse);
  if (g.klasse == geberklasse::gasvorwahl) {
    if (!l.bytes(g.zusatz, 1, "the record of " + was)) return false;
    // The first byte tells the two forms apart: two more bytes and the blocks follow only when it
    // is the marker.
    if (g.zusatz[0] != GASVORWAHL_MARKE) {
      // The older form: that byte is the whole record.
      g.form_10 = true;
      // Noted for the whole file as well, so that parsen can report it in its result.
      r.form_10 = true;
      zl = 1;
      bl = 0;
      n = 0;
    } else if (!l.bytes(g.zusatz + 1, 2, "the record of " + was)) {
      return false;
    }
  } else if (!l.bytes(g.zusatz, zl, "the record of " + was)) {
    return false;
  }
  // A class without block bytes gets 0 blocks, whatever the number of flight modes.
  g.bloecke = bl > 0 ? n : 0;
  for (int j = 0; j < g.bloecke; ++j) {
    size_t q = l.position();
    if (!l.bytes(g.block[j], bl, "flight-mode block " + std::to_string(j + 1) + " of " + was)) return false;
    const int8_t* b = reinterpret_cast<const int8_t*>(g.block[j]);
    std::string bw = "flight-mode block " + std::to_string(j + 1) + " of " + was;
    // The offsets of the switch numbers depend on the class: 3 and 5 in a steuer block, 2 and 4 in
    // a motor block. They must agree with geber_uebernehmen and geber_schreiben.
    switch (g.klasse) {
      case geberklasse::steuer:
        l.schalter(b[3], q + 3, "the dual-rate switch in " + bw);
        l.schalter(b[5], q + 5, "the expo switch in " + bw);
        break;
      case geberklasse::gas:
        l.schalter(b[3], q + 3, "the fixed-value switch in " + bw);
        l.schalter(b[5], q + 5, "the throttle-curve switch in " + bw);
        break;
      case geberklasse::schalt:
      case geberklasse::sonder:
        l.schalter(b[3], q + 3, "the fixed-value switch in " + bw);
        break;
      case geberklasse::motor:
        l.schalter(b[2], q + 2, "the fixed-value switch in " + bw);
        l.schalter(b[4], q + 4, "the expo switch in " + bw);
        break;
      default:
        break;
    }
    if (!l.fehlerfrei()) return false;
  }
  return true;
}

// The kind byte comes first and decides, through schalter_laenge, how many bytes follow.
bool schalter_lesen(leser& l, roh_modell& r, int k) {
  roh_schalter& s = r.schalter[k];
  std::memset(&s, 0, sizeof s);
  std::string was = nr("switch model", k);
  size_t p = l.position();
  if (!l.bytes(&s.art, 1, "the kind of " + was)) return false;
  int n = schalter_laenge(s.art);
  if (!l.bytes(s.b, n, was)) return false;
  const int8_t* b = s.b;
  // File offset of b[0], one past the kind byte, for the positions in messages.
  size_t q = p + 1;
  // A switch's own number has no direction, so a negative one is refused here, unlike in
  // leser::schalter.
  auto eigene = [&](int i) { l.pruefen(b[i], 0, SCHALTERNUMMER_MAX, q + i, "the switch's own number in " + was); };
  // min is 0, or negative for the kind in which the sign reverses the source.
  auto quelle = [&](int i, long min) {
    l.pruefen(b[i], min, SCHALTERQUELLE_MAX, q + i, "the source control in " + was);
  };
  switch (s.art) {
    case SCHALTER_LOGIK:
      eigene(1);
      for (int i = 2; i < 6; ++i) l.schalter(b[i], q + i, "an input of " + was);
      break;
    case SCHALTER_UMSCHALTER:
      l.pruefen(b[0], 0, SCHALTERNUMMER_MAX, q, "the source switch in " + was);
      eigene(1);
      break;
    case SCHALTER_GEBER_1PUNKT:
      eigene(0);
      quelle(1, 0);
      break;
    case SCHALTER_DREISTUFEN:
      l.pruefen(b[0], 0, SCHALTERNUMMER_MAX, q, "the source switch in " + was);
      for (int i = 1; i < 4; ++i) eigene(i);
      break;
    case SCHALTER_ANALOG:
      eigene(0);
      quelle(1, -SCHALTERQUELLE_MAX);  // signed: a negative source is reversed
      break;
    case SCHALTER_GEBER_2PUNKT:
      eigene(0);
      quelle(1, 0);
      break;
    default:
      break;
  }
  return l.fehlerfrei();
}

// Reads the name, 11 head bytes and then the inputs, whose length varies with the differential and
// the curve.
bool mischer_lesen(leser& l, roh_modell& r, int k) {
  roh_mischer& m = r.mischer[k];
  std::memset(&m, 0, sizeof m);
  std::string was = nr("servo/mixer", k);
  if (!l.bytes(m.name, 9, "the name of " + was)) return false;
  size_t p = l.position();
  if (!l.bytes(m.kopf, 11, "the head of " + was)) return false;
  const int8_t* h = reinterpret_cast<const int8_t*>(m.kopf);
  // A negative type may reach only as far as the control functions, a positive one up to the last
  // mixer type. typname_setzen later indexes its tables with the absolute value.
  l.pruefen(h[0], -(INT_GEBERMODELL_ANZAHL - 1), TYP_LETZTER, p, "the type of " + was);
  // The lower limit -128 lets any negative byte through, and a servo channel is treated the same
  // way below.
  l.pruefen(h[4], -128, GEBERAUSGANG_ANZAHL - 1, p + 4, "the bounding output of " + was);
  l.pruefen(h[6], -128, SERVO_ANZAHL - 1, p + 6, "the servo channel of " + was);
  // Checked through id_byte, since as a plain signed byte the identity 128 would be -128 and be
  // refused.
  l.pruefen(id_byte(m.kopf[7]), MISCHER_ID_BASIS, MISCHER_ID_BASIS + MISCHER_MAX - 1, p + 7, "the identity of " + was);
  l.pruefen(h[10], 0, ANTEILE_MAX, p + 10, "the number of inputs of " + was, cif_fehler::anzahl);
  if (!l.fehlerfrei()) return false;
  // Lies in 0..ANTEILE_MAX by now, so the loop stays inside m.anteil.
  m.anzahl = h[10];
  for (int j = 0; j < m.anzahl; ++j) {
    roh_anteil& a = m.anteil[j];
    std::string aw = "input " + std::to_string(j + 1) + " of " + was;
    size_t q = l.position();
    if (!l.bytes(a.satz, ANTEIL_SATZ_LAENGE, aw)) return false;
    const int8_t* s = reinterpret_cast<const int8_t*>(a.satz);
    l.pruefen(s[0] < 0 ? -s[0] : s[0], 0, TYP_LETZTER, q, "the source function (absolute) of " + aw);
    // At least one section and no more than punkte has room for: the read at the end of the loop
    // takes s[1] + 1 bytes, 3 for 2 sections.
    l.pruefen(s[1], 1, KURVEN_ABSCHNITTE_MAX, q + 1, "the number of curve sections of " + aw);
    int16_t quelle = id_byte(a.satz[2]);
    // An open source, the fixed value and mixer ids are no control outputs, so the output range is
    // applied just to the remaining values.
    if (!(quelle == QUELLE_OFFEN || quelle == QUELLE_FESTWERT || quelle >= MISCHER_ID_BASIS))
      l.pruefen(quelle, 0, GEBERAUSGANG_ANZAHL - 1, q + 2, "the source of " + aw);
    l.schalter(s[4], q + 4, aw);
    if (!l.fehlerfrei()) return false;
    // The file has no flag for the differential: the function alone tells whether its bytes
    // follow, so the writer asks hat_differenz too.
    a.mit_differenz = hat_differenz(s[0]);
    if (a.mit_differenz) {
      size_t d = l.position();
      if (!l.bytes(a.differenz, DIFFERENZ_SATZ_LAENGE, "the differential of " + aw)) return false;
      // The switches start at byte 1, one for each possible flight mode, even when the model has
      // fewer.
      for (int f = 0; f < FLUGZUSTAENDE_MAX; ++f)
        l.schalter(a.differenz[1 + f], d + 1 + f, "the differential switch of " + aw);
      if (!l.fehlerfrei()) return false;
    }
    if (!l.bytes(a.punkte, s[1] + 1, "the curve points of " + aw)) return false;
  }
  return true;
}

bool stopuhr_lesen(leser& l, roh_modell& r, int k) {
  roh_stopuhr& u = r.uhr[k];
  uint8_t b[STOPUHR_SATZ_LAENGE];
  size_t p = l.position();
  if (!l.bytes(b, STOPUHR_SATZ_LAENGE, nr("stopwatch", k))) return false;
  u.reset = static_cast<int8_t>(b[0]);
  u.schalter = static_cast<int8_t>(b[1]);
  // High byte first: 00 00 01 2C gives 300. Widening to uint32_t before the shift keeps a byte
  // from 128 up from running into a sign bit.
  u.start = (uint32_t{b[2]} << 24) | (uint32_t{b[3]} << 16) | (uint32_t{b[4]} << 8) | b[5];
  u.stand = (uint32_t{b[6]} << 24) | (uint32_t{b[7]} << 16) | (uint32_t{b[8]} << 8) | b[9];
  return l.schalter(u.schalter, p + 1, nr("stopwatch", k));
}

bool runden_lesen(leser& l, roh_modell& r) {
  size_t p = l.position();
  if (!l.bytes(r.runden, RUNDEN_SATZ_LAENGE, "the lap-counter and co-pilot record")) return false;
  l.schalter(r.runden[0], p, "the lap counter");
  // Co-pilot: volume, the two announcement switches and the minutes are
  // shown as switch names; the count-up choice names a display text.
  l.schalter(r.runden[2], p + 2, "the co-pilot volume");
  l.schalter(r.runden[3], p + 3, "the announcement of stopwatch 1");
  l.schalter(r.runden[4], p + 4, "the announcement of stopwatch 2");
  l.schalter(r.runden[5], p + 5, "the co-pilot minutes");
  // Adding 103 gives a number in 0..TEXT_11_ANZAHL - 1, so -103 stands for the first text.
  l.pruefen(r.runden[6], -103, TEXT_11_ANZAHL - 1 - 103, p + 6, "the co-pilot count-up setting");
  return l.fehlerfrei();
}

// Reads header, flight modes, counts, controls, switch models, mixers, stopwatches and the lap
// record, in this order. No record says where the next one begins; that follows from the lengths
// alone, so neither order nor lengths can change on one side only.
cif_ergebnis parsen(std::span<const uint8_t> daten, roh_modell& r) {
  leser l(daten);
  r.form_10 = false;
  // The lambda lets a failed step leave the sequence by return, while the result is still
  // collected below.
  [&] {
    if (!kopf_lesen(l, r) || !anzahlen_lesen(l, r)) return;
    for (int k = 0; k < r.anzahl_geber; ++k)
      if (!geber_lesen(l, r, k)) return;
    // Exactly this number of switch models marks the older form; uebernehmen then adds four more.
    if (r.anzahl_schalter == SCHALTER_FORM_10) r.form_10 = true;
    for (int k = 0; k < r.anzahl_schalter; ++k)
      if (!schalter_lesen(l, r, k)) return;
    for (int k = 0; k < r.anzahl_mischer; ++k)
      if (!mischer_lesen(l, r, k)) return;
    for (int k = 0; k < r.anzahl_timer; ++k)
      if (!stopuhr_lesen(l, r, k)) return;
    runden_lesen(l, r);
  }();
  cif_ergebnis e = l.ergebnis();
  // Bytes after the last record are not an error: their number is handed back in ueberzaehlig. The
  // lengths are set on success alone.
  if (e.ok()) {
    r.laenge = l.position();
    e.laenge = l.position();
    e.ueberzaehlig = l.rest();
    e.form_10 = r.form_10;
  }
  return e;
}

// ---- taking the checked file as the current model ----

int16_t pct(uint8_t b) { return prozent_zu_intern(static_cast<int8_t>(b)); }
// Signed reading of a file byte: 0xFF gives -1, 0x9C gives -100.
int16_t sb(uint8_t b) { return static_cast<int8_t>(b); }

// Copies zeichen characters and closes them with a zero, because the fields in the file carry
// none. ziel therefore needs at least zeichen + 1 places.
void text_setzen(char* ziel, const void* quelle, int zeichen, int laenge) {
  std::memcpy(ziel, quelle, zeichen);
  ziel[zeichen] = 0;
  string_gen(ziel, static_cast<int16_t>(laenge));
}

// The display name of a servo or mixer type, as the reader gives it.
void typname_setzen(int k, int typ) {
  int t = typ < 0 ? -typ : typ;
  // Types below MISCHER_ERSTER_TYP are control functions with their name row in Int_gebermodell;
  // the others are looked up in Mischer_liste, counted from that type. The sign plays no part.
  int zeile = t < MISCHER_ERSTER_TYP ? Int_gebermodell[t].name : Mischer_liste[t - MISCHER_ERSTER_TYP].name;
  char* ziel = Mischername[k];
  std::memset(ziel, 0, MISCHERNAME_BREITE);
  // One byte less than the width, so the last one stays zero from the memset.
  std::memcpy(ziel, (*Namen_text_11)[zeile], MISCHERNAME_BREITE - 1);
  string_gen(ziel, 10);
}

// Builds control k anew: defaults first, then the values that its class stores. A steuer control,
// whose record has no slow times, thus ends up with slow_auf and slow_ab at 0.
void geber_uebernehmen(const roh_modell& r, int k) {
  const roh_geber& q = r.geber[k];
  hw_stub_17();
  // 1 means that the trim lever needs no adding to the stored trim. geber_schreiben adds it only
  // while this is 0.
  Trimm_uebernommen[k] = 1;
  Geber_mod[k] = geber_anlegen();
  geber_typ& g = *Geber_mod[k];
  g.funktion() = q.funktion;
  g.geber_nr() = q.geber_nr;
  g.ausgang_a() = q.ausgang_a;
  g.ausgang_b() = q.ausgang_b;
  g.leerlauf() = 1;
  g.slow_auf() = 0;
  g.slow_ab() = 0;
  g.trimmweg() = prozent_zu_intern(30);
  g.pitch_max() = 1;
  g.autotrimm() = 0;
  // The defaults go to all n_fz flight modes, because the file may hold fewer blocks than that,
  // down to none.
  for (int j = 0; j < r.n_fz; ++j) cif_block_vorgaben(*g.gmod[j]);

  const uint8_t* z = q.zusatz;
  switch (q.klasse) {
    case geberklasse::steuer:
      g.trimmweg() = pct(z[0]);
      g.autotrimm() = sb(z[1]);
      break;
    case geberklasse::gas:
      g.leerlauf() = sb(z[0]);
      // Taken unsigned, so 200 stays 200, while leerlauf beside it goes through sb and is signed.
      g.slow_auf() = z[1];
      g.slow_ab() = z[2];
      g.trimmweg() = pct(z[3]);
      break;
    case geberklasse::gasvorwahl:
      // The one-byte form brings no slow times, so the defaults of 0 stand.
      if (!q.form_10) {
        g.slow_auf() = z[1];
        g.slow_ab() = z[2];
      }
      break;
    case geberklasse::schalt:
      g.slow_auf() = z[0];
      g.slow_ab() = z[1];
      break;
    case geberklasse::pitch:
      g.trimmweg() = pct(z[0]);
      g.autotrimm() = sb(z[1]);
      g.pitch_max() = sb(z[2]);
      break;
    case geberklasse::sonder:
    case geberklasse::motor:
      g.slow_auf() = z[0];
      g.slow_ab() = z[1];
      g.trimmweg() = pct(z[2]);
      break;
    case geberklasse::ohne:
      break;
  }

  // q.bloecke is at most n_fz, so the blocks filled here are among those that got defaults above.
  for (int j = 0; j < q.bloecke; ++j) {
    gmod_typ& b = *g.gmod[j];
    const uint8_t* v = q.block[j];
    switch (q.klasse) {
      case geberklasse::steuer: {
        b.weg_max = pct(v[0]);
        b.weg_min = pct(v[1]);
        b.mitte = pct(v[2]);
        b.dualrate_sw = sb(v[3]);
        b.dualrate = sb(v[4]);
        b.expo_sw = sb(v[5]);
        // The first argument has to be the one that geber_schreiben passes to expo_zu_prozent for
        // the class: 2 for steuer and motor, 1 for gas.
        expo_zu_intern(2, sb(v[6]), b.expo, b.expo_neg);
        // A trim travel of 0 leaves no stored trim; the stored trim keeps
        // to its range however small the travel is.
        int32_t t = 0;
        // The file has the trim as a travel, the model in 1024ths of trimmweg: a travel of 128 at
        // a trimmweg of 256 gives 128 * 1024 / 256 = 512. The limits are applied in 32 bits,
        // before the cast to int16_t could wrap.
        if (g.trimmweg() != 0) t = static_cast<int32_t>(pct(v[7])) * 1024 / g.trimmweg();
        if (t > 20480) t = 20480;
        if (t < -20480) t = -20480;
        b.trimm_speicher = static_cast<int16_t>(t);
        break;
      }
      case geberklasse::gas:
        b.weg_max = pct(v[0]);
        b.weg_min = pct(v[1]);
        b.mitte = pct(v[2]);
        b.festwert_sw = sb(v[3]);
        b.festwert = pct(v[4]);
        b.expo_sw_gas = sb(v[5]);
        expo_zu_intern(1, sb(v[6]), b.expo, b.expo_neg);
        break;
      case geberklasse::gasvorwahl:
        b.weg_max = pct(v[0]);
        b.weg_min = pct(v[1]);
        b.mitte = pct(v[2]);
        break;
      case geberklasse::schalt:
      case geberklasse::sonder:
        b.weg_max = pct(v[0]);
        b.weg_min = pct(v[1]);
        b.mitte = pct(v[2]);
        b.festwert_sw = sb(v[3]);
        b.festwert = pct(v[4]);
        break;
      case geberklasse::motor:
        b.weg_max = pct(v[0]);
        b.weg_min = pct(v[1]);
        b.festwert_sw = sb(v[2]);
        b.festwert = pct(v[3]);
        b.expo_sw = sb(v[4]);
        expo_zu_intern(2, sb(v[5]), b.expo, b.expo_neg);
        break;
      default:
        break;
    }
  }
}

// Spreads the file bytes over w, whose order differs from the file's. In the six kinds handled,
// w[2] is the switch's own number. w[5] is the source switch for SCHALTER_UMSCHALTER and
// SCHALTER_DREISTUFEN, and w[1] the source control for the two GEBER kinds and SCHALTER_ANALOG.
// schalter_schreiben undoes this mapping, so both must be changed together.
void schalter_uebernehmen(const roh_modell& r, int k) {
  const roh_schalter& q = r.schalter[k];
  hw_stub_17();
  Schalter_modell[k] = schalter_anlegen();
  auto& w = Schalter_modell[k]->w;
  const int8_t* b = q.b;
  w[0] = q.art;
  switch (q.art) {
    case SCHALTER_LOGIK:
      // Shifted by one place, because w[0] holds the kind: the inputs b[2..5] land in w[3..6].
      for (int i = 0; i < 6; ++i) w[1 + i] = b[i];
      break;
    case SCHALTER_UMSCHALTER:
      w[5] = b[0];
      w[2] = b[1];
      break;
    case SCHALTER_GEBER_1PUNKT:
      w[2] = b[0];
      w[1] = b[1];
      w[3] = prozent_zu_intern(b[2]);
      break;
    case SCHALTER_DREISTUFEN:
      w[5] = b[0];
      w[2] = b[1];
      w[3] = b[2];
      w[4] = b[3];
      break;
    case SCHALTER_ANALOG:
      w[2] = b[0];
      w[1] = b[1];
      for (int i = 0; i < 4; ++i) w[3 + i] = prozent_zu_intern(b[2 + i]);
      break;
    case SCHALTER_GEBER_2PUNKT:
      w[2] = b[0];
      w[1] = b[1];
      w[3] = prozent_zu_intern(b[2]);
      w[4] = prozent_zu_intern(b[3]);
      break;
    default:
      break;
  }
}

// Builds mixer k and its inputs. The mixer has to be in M[k] and the input in mixanteil[j] before
// kurvenabschnitte_berechnen runs, as that call gets no arguments and is pointed to its input by
// Akt_servo and Akt_anteil.
void mischer_uebernehmen(const roh_modell& r, int k) {
  const roh_mischer& q = r.mischer[k];
  hw_stub_17();
  M[k] = mixer_anlegen();
  mixer_typ& m = *M[k];
  text_setzen(Mischername[k], q.name, 9, 10);
  const uint8_t* h = q.kopf;
  m.spar_typ() = sb(h[0]);
  m.spar_max() = pct(h[1]);
  m.spar_min() = pct(h[2]);
  m.spar_mitte() = pct(h[3]);
  m.spar_grenzquelle() = sb(h[4]);
  m.spar_grenzart() = sb(h[5]);
  m.spar_servo() = sb(h[6]);
  m.spar_id() = id_byte(h[7]);
  m.spar_prio() = sb(h[8]);
  m.spar_faktor() = sb(h[9]);
  int t = m.spar_typ() < 0 ? -m.spar_typ() : m.spar_typ();
  // The flag is only set here; uebernehmen clears it once before the first mixer, so a single
  // COMBI mixer among several is enough.
  if (t == TYP_COMBI_S || t == TYP_COMBI_Q) Combi_aktiv = 1;
  // The types from TYP_MULTIMIX1 to TYP_MULTIMIX5 keep the name from the file; for the others the
  // fixed name of the type replaces it.
  if (t < TYP_MULTIMIX1 || t > TYP_MULTIMIX5) typname_setzen(k, t);

  for (int j = 0; j < q.anzahl; ++j) {
    const roh_anteil& qa = q.anteil[j];
    m.mixanteil[j] = anteil_anlegen();
    anteil_typ& a = *m.mixanteil[j];
    a.funktion() = sb(qa.satz[0]);
    a.abschnitte() = sb(qa.satz[1]);
    a.quelle() = id_byte(qa.satz[2]);
    a.w[1] = sb(qa.satz[3]);
    a.anteil_schalter() = sb(qa.satz[4]);
    // Of the four bytes 5..8 those at 5 and 7 are taken, the places where mischer_schreiben puts
    // the times in its byte form.
    a.slow_ein() = qa.satz[5];
    a.slow_aus() = qa.satz[7];
    a.slow_stand() = 0;
    Akt_servo = static_cast<int8_t>(k);
    Akt_anteil = static_cast<int8_t>(j);
    // The 11 differential bytes go to w[7..17], the range that mischer_schreiben writes back.
    if (qa.mit_differenz)
      for (int i = 0; i < 11; ++i) a.w[7 + i] = qa.differenz[i];
    // The abschnitte() + 1 points are handed over in Kurven_puffer, which therefore has to be
    // filled before the call below.
    for (int i = 0; i <= a.abschnitte(); ++i) Kurven_puffer[i] = qa.punkte[i];
    kurvenabschnitte_berechnen();
  }
}

void uebernehmen(const roh_modell& r) {
  // 1.
  int8_t signal = Signal_ein;
  // From here on the old model is taken apart. The signal is switched off and Modell_bereit
  // cleared before re_initialize, so that code testing them does not work on a half-built model.
  // The former signal state is saved first, because it has to come back at the end.
  kritisch_betreten();
  Signal_ein = 0;
  Modell_bereit = 0;
  re_initialize();
  hw_stub_17();

  // 2. Header.
  const uint8_t* k = r.kopf;
  Modell.version = sb(k[0]);
  Modell.modus = sb(k[1]);
  text_setzen(Modell.name, k + 2, 15, 16);
  Modell.res1 = sb(k[17]);
  Modell.lehrerschalter = sb(k[18]);
  Modell.trim_a = sb(k[19]);
  Modell.trim_b = sb(k[20]);
  Modell.trim_c = sb(k[21]);
  Modell.trim_d = sb(k[22]);
  // Two values share this byte: 0x23 gives display_mode 3 and Uhr_auswahl 2. k is unsigned, so the
  // shift brings in no sign.
  Modell.display_mode = static_cast<int8_t>(k[23] & 0x0F);
  Uhr_auswahl = static_cast<int8_t>(k[23] >> 4);
  Modell.fs_sw = sb(k[24]);
  Modell.modulation = sb(k[30]);
  Modell.neutral = sb(k[31]);
  for (int i = 0; i < 9; ++i) {
    // Control number and switch alternate from byte 32 to byte 49.
    Modell.lehrer_gebernr[i] = sb(k[32 + 2 * i]);
    Modell.lehrer_geberschalter[i] = sb(k[33 + 2 * i]);
  }
  Anzahl_fluchzustaende = static_cast<int8_t>(r.n_fz);
  // Kept as raw bytes, so that a later save can write them back unchanged.
  std::memcpy(Modell.reserve, k + 57, sizeof Modell.reserve);

  // 3. Flight modes.
  for (int i = 0; i < FLUGZUSTAENDE_MAX; ++i) {
    if (i < r.n_fz) {
      Modell.flugzustandsschalter[i] = sb(r.fz[i][0]);
      Modell.flugzustandszeit[i] = r.fz[i][1];
      text_setzen(Modell.flugzustandsname[i], r.fz[i] + 2, 12, 13);
    } else {
      // Flight modes beyond the model's number get switch 0 and a blank name, so nothing from an
      // earlier model can show there.
      Modell.flugzustandsschalter[i] = 0;
      std::memset(Modell.flugzustandsname[i], ' ', 12);
      Modell.flugzustandsname[i][12] = 0;
    }
  }

  // 4. Counts.
  Anzahl_geber = static_cast<int8_t>(r.anzahl_geber);
  Anzahl_schalter = static_cast<int8_t>(r.anzahl_schalter);
  Anzahl_mischer = static_cast<int8_t>(r.anzahl_mischer);
  Anzahl_timer = static_cast<int8_t>(r.anzahl_timer);

  // 5., 6. Controls.
  for (int i = 0; i < r.anzahl_geber; ++i) geber_uebernehmen(r, i);
  flugzustandsschalter_setzen();

  // 7. Switch models; the older form gets the four logic switches.
  for (int i = 0; i < r.anzahl_schalter; ++i) schalter_uebernehmen(r, i);
  if (r.anzahl_schalter == SCHALTER_FORM_10) {
    // The added switches carry the numbers 35..38 in w[2], the top end of the allowed range. Count
    // and version are raised together with them, so a later save writes the newer form.
    Anzahl_schalter = SCHALTER_FORM_20;
    Modell.version = 20;
    for (int i = 0; i < 4; ++i) {
      Schalter_modell[SCHALTER_FORM_10 + i] = schalter_anlegen();
      auto& w = Schalter_modell[SCHALTER_FORM_10 + i]->w;
      w[0] = SCHALTER_LOGIK;
      w[2] = static_cast<int16_t>(35 + i);
    }
  }

  // 8. Servos and mixers. Only a model that holds a COMBI mixer is coupled.
  Combi_aktiv = 0;
  // Slots without a mixer get a blank name too, since mischer_schreiben writes the name even for a
  // slot without a record.
  for (auto& name : Mischername) {
    std::memset(name, ' ', 10);
    name[10] = 0;
  }
  for (int i = 0; i < r.anzahl_mischer; ++i) mischer_uebernehmen(r, i);

  // 9. Stopwatches.
  for (int i = 0; i < r.anzahl_timer; ++i) {
    hw_stub_17();
    Uhr.stop_uhr[i] = stopuhr_anlegen();
    stopuhr_typ& u = *Uhr.stop_uhr[i];
    u.uhr_reset = r.uhr[i].reset;
    u.uhr_schalter = r.uhr[i].schalter;
    u.uhr_start = static_cast<int32_t>(r.uhr[i].start);
    u.uhr_stand = static_cast<int32_t>(r.uhr[i].stand);
    u.uhr_aktiv = 1;
  }

  // 10. Lap counter and co-pilot. A lap-counter start is kept as read; the
  // timer step keeps its index inside the lap memory.
  Uhr.zaehler_sw = r.runden[0];
  // The byte is signed: 0xFE becomes -2 and then 65534. The writer keeps the low byte, so it goes
  // back into the file as 0xFE.
  Uhr.runde_start = static_cast<uint16_t>(static_cast<int16_t>(r.runden[1]));
  Uhr.rundenzaehler = Uhr.runde_start;
  Uhr.coach_vol = r.runden[2];
  Uhr.coach_t1_sw = r.runden[3];
  Uhr.coach_t2_sw = r.runden[4];
  Uhr.coach_minuten = r.runden[5];
  Uhr.coach_countup = r.runden[6];

  // 11.
  Servowert.fill(0);
  if (Modell_hooks.servorahmen_aufbauen) Modell_hooks.servorahmen_aufbauen();
  Signal_ein = signal;
  kritisch_verlassen();
  // Set last, when the model is complete and the critical section has been left.
  Modell_bereit = 1;
}

// ---- writing ----

class schreiber {
 public:
  // Appends to a vector that belongs to the caller and must outlive this object.
  explicit schreiber(std::vector<uint8_t>& z) : z_(z) {}
  // Keeps the low 8 bits: -1 is written as 0xFF, which sb reads back as -1.
  void byte(int v) { z_.push_back(static_cast<uint8_t>(v & 0xFF)); }
  void pct(int16_t v) { byte(intern_zu_prozent(v)); }
  void be16(int16_t v) {
    // High byte first, 300 as 01 2C. The unsigned copy keeps the sign of a negative value out of
    // the shift.
    uint16_t u = static_cast<uint16_t>(v);
    byte(u >> 8);
    byte(u & 0xFF);
  }
  void be32(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int s = 24; s >= 0; s -= 8) byte(static_cast<int>(u >> s));
  }
  // Writes exactly n characters, zeros among them included, and adds no terminator, so the field
  // keeps its fixed width.
  void text(const char* t, int n) {
    for (int i = 0; i < n; ++i) byte(t[i]);
  }

 private:
  std::vector<uint8_t>& z_;
};

// The trim lever of a physical control: TA..TD for the sticks A..D; the
// other controls have none.
int16_t trimmhebel(int geber_nr) {
  // Control 1 reads Geberwert[13] and control 4 Geberwert[16], the entries that cif_schreiben also
  // saves as trim_a and trim_d. Numbers outside 1..GEBERNUMMER_MAX give 0.
  return geber_nr >= 1 && geber_nr <= GEBERNUMMER_MAX ? Geberwert[geber_nr + 12] : 0;
}

// Keeps a count from the globals inside its array: with max 30, 40 gives 30 and -1 gives 0.
int begrenzt(int v, int max) { return v < 0 ? 0 : (v > max ? max : v); }

// Counterpart of geber_lesen, writing n blocks for a class that has them. It can change the model
// as well: missing blocks are created, and the current trim may be added to the stored one.
void geber_schreiben(schreiber& s, int k, int n, const cif_schreibart& art) {
  geber_typ* gp = Geber_mod[k].get();
  if (!gp) {
    // A control position without a record: a control without a function.
    s.byte(0);
    s.byte(0);
    s.byte(-1);
    s.byte(-1);
    return;
  }
  geber_typ& g = *gp;
  s.byte(g.funktion());
  s.byte(g.geber_nr());
  s.byte(g.ausgang_a());
  s.byte(g.ausgang_b());
  geberklasse kl = klasse_von(g.funktion());
  switch (kl) {
    case geberklasse::steuer:
      s.pct(g.trimmweg());
      s.byte(g.autotrimm());
      break;
    case geberklasse::gas:
      s.byte(g.leerlauf());
      s.byte(g.slow_auf());
      s.byte(g.slow_ab());
      s.pct(g.trimmweg());
      break;
    case geberklasse::gasvorwahl:
      // One byte and no blocks: geber_lesen recognises this form because the byte is not the
      // marker.
      if (art.gasvorwahl_form_10) {
        // The older form, which a transmitter of version 1.0 expects.
        s.byte(1);
        return;
      }
      s.byte(GASVORWAHL_MARKE);
      s.byte(g.slow_auf());
      s.byte(g.slow_ab());
      break;
    case geberklasse::schalt:
      s.byte(g.slow_auf());
      s.byte(g.slow_ab());
      break;
    case geberklasse::pitch:
      s.pct(g.trimmweg());
      s.byte(g.autotrimm());
      s.byte(g.pitch_max());
      break;
    case geberklasse::sonder:
    case geberklasse::motor:
      s.byte(g.slow_auf());
      s.byte(g.slow_ab());
      s.pct(g.trimmweg());
      break;
    case geberklasse::ohne:
      break;
  }
  // Classes without block bytes end here; the loop would otherwise create blocks that are not
  // written.
  if (block_laenge(kl) == 0) return;
  for (int j = 0; j < n; ++j) {
    // Without neue_bloecke_mit_vorgaben a new block is written as gmod_anlegen made it.
    if (!g.gmod[j]) {
      g.gmod[j] = gmod_anlegen();
      if (art.neue_bloecke_mit_vorgaben) cif_block_vorgaben(*g.gmod[j]);
    }
    gmod_typ& b = *g.gmod[j];
    int16_t e = 0;
    switch (kl) {
      case geberklasse::steuer: {
        // Four conditions: the option is on, the block belongs to the current flight mode, bit 0
        // of autotrimm is set and the lever has not been added yet. The mark set next keeps a
        // second save from adding the same lever position again.
        if (art.trimm_uebernehmen && j == Flugzustand && (g.autotrimm() & 1) && Trimm_uebernommen[k] == 0) {
          // The current trim goes into the block of the current flight mode.
          Trimm_uebernommen[k] = 1;
          // Added in 32 bits and limited before the cast: 20000 + 1000 = 21000 becomes 20480.
          int32_t t = static_cast<int32_t>(b.trimm_speicher) + trimmhebel(g.geber_nr());
          if (t > 20480) t = 20480;
          if (t < -20480) t = -20480;
          b.trimm_speicher = static_cast<int16_t>(t);
        }
        s.pct(b.weg_max);
        s.pct(b.weg_min);
        s.pct(b.mitte);
        s.byte(b.dualrate_sw);
        s.byte(b.dualrate);
        s.byte(b.expo_sw);
        expo_zu_prozent(2, e, b.expo, b.expo_neg);
        s.byte(e);
        // Back from 1024ths to a travel: 512 at a trimmweg of 256 gives 512 * 256 / 1024 = 128.
        // The division drops any fraction.
        s.pct(static_cast<int16_t>(static_cast<int32_t>(b.trimm_speicher) * g.trimmweg() / 1024));
        break;
      }
      case geberklasse::gas:
        s.pct(b.weg_max);
        s.pct(b.weg_min);
        s.pct(b.mitte);
        s.byte(b.festwert_sw);
        s.pct(b.festwert);
        s.byte(b.expo_sw_gas);
        expo_zu_prozent(1, e, b.expo, b.expo_neg);
        s.byte(e);
        break;
      case geberklasse::gasvorwahl:
        s.pct(b.weg_max);
        s.pct(b.weg_min);
        s.pct(b.mitte);
        break;
      case geberklasse::schalt:
      case geberklasse::sonder:
        s.pct(b.weg_max);
        s.pct(b.weg_min);
        s.pct(b.mitte);
        s.byte(b.festwert_sw);
        s.pct(b.festwert);
        break;
      case geberklasse::motor:
        s.pct(b.weg_max);
        s.pct(b.weg_min);
        s.byte(b.festwert_sw);
        s.pct(b.festwert);
        s.byte(b.expo_sw);
        expo_zu_prozent(2, e, b.expo, b.expo_neg);
        s.byte(e);
        break;
      default:
        break;
    }
  }
}

// Writes the words of each kind in file order, the reverse of schalter_uebernehmen:
// SCHALTER_UMSCHALTER, for example, gives w[0], w[5], w[2].
void schalter_schreiben(schreiber& s, int k) {
  schalter_typ* sp = Schalter_modell[k].get();
  if (!sp) {
    s.byte(0);  // a kind without further bytes
    return;
  }
  const auto& w = sp->w;
  s.byte(w[0]);
  switch (w[0]) {
    case SCHALTER_LOGIK:
      for (int i = 1; i <= 6; ++i) s.byte(w[i]);
      break;
    case SCHALTER_UMSCHALTER:
      s.byte(w[5]);
      s.byte(w[2]);
      break;
    case SCHALTER_GEBER_1PUNKT:
      s.byte(w[2]);
      s.byte(w[1]);
      s.pct(w[3]);
      break;
    case SCHALTER_DREISTUFEN:
      s.byte(w[5]);
      s.byte(w[2]);
      s.byte(w[3]);
      s.byte(w[4]);
      break;
    case SCHALTER_ANALOG:
      s.byte(w[2]);
      s.byte(w[1]);
      for (int i = 3; i <= 6; ++i) s.pct(w[i]);
      break;
    case SCHALTER_GEBER_2PUNKT:
      s.byte(w[2]);
      s.byte(w[1]);
      s.pct(w[3]);
      s.pct(w[4]);
      break;
    default:
      break;
  }
}

void mischer_schreiben(schreiber& s, int k, const cif_schreibart& art) {
  s.text(Mischername[k], 9);
  mixer_typ* mp = M[k].get();
  // The 11 values fill the head that mischer_lesen expects. The identity comes from the slot
  // number, the servo channel too as long as the slot is below SERVO_ANZAHL, and the last 0 says
  // that no inputs follow.
  if (!mp) {
    // A slot without a record: an unassigned servo without inputs.
    for (int v : {0, 100, -100, 0, -1, 0, k < SERVO_ANZAHL ? k : -1, k + MISCHER_ID_BASIS, 0, 1, 0}) s.byte(v);
    return;
  }
  mixer_typ& m = *mp;
  // Counts up to the first gap: with inputs 0, 1 and 3 present, 2 are written.
  int anzahl = 0;
  while (anzahl < ANTEILE_MAX && m.mixanteil[anzahl]) ++anzahl;
  s.byte(m.spar_typ());
  s.pct(m.spar_max());
  s.pct(m.spar_min());
  s.pct(m.spar_mitte());
  s.byte(m.spar_grenzquelle());
  s.byte(m.spar_grenzart());
  s.byte(m.spar_servo());
  s.byte(m.spar_id());
  s.byte(m.spar_prio());
  s.byte(m.spar_faktor());
  s.byte(anzahl);
  for (int j = 0; j < anzahl; ++j) {
    anteil_typ& a = *m.mixanteil[j];
    int n = a.abschnitte();
    // mischer_lesen refuses a section count outside 1..KURVEN_ABSCHNITTE_MAX. For such an input 2
    // is written instead, which matches the three points -100, 0, 100 further down.
    bool gueltig = n >= 1 && n <= KURVEN_ABSCHNITTE_MAX;
    s.byte(a.funktion());
    s.byte(gueltig ? n : 2);
    s.byte(a.quelle());
    s.byte(a.w[1]);
    s.byte(a.anteil_schalter());
    // Both forms take four bytes, so the record length stays the same: a time of 5 is 00 05 with
    // 16 bits and 05 00 without.
    if (art.slow_16bit) {
      s.be16(a.slow_ein());
      s.be16(a.slow_aus());
    } else {
      s.byte(a.slow_ein());
      s.byte(0);
      s.byte(a.slow_aus());
      s.byte(0);
    }
    // The same test as in mischer_lesen; it decides whether 11 bytes stand before the curve
    // points.
    if (hat_differenz(a.funktion()))
      for (int i = 7; i <= 17; ++i) s.byte(a.w[i]);
    if (!gueltig) {
      // An input without a usable curve is written as the straight line.
      for (int v : {-100, 0, 100}) s.byte(v);
      continue;
    }
    // Selects the input for kurvenpunkte_berechnen, whose n + 1 points are then taken from
    // Kurven_puffer. Saving a model thus changes these globals too.
    Akt_servo = static_cast<int8_t>(k);
    Akt_anteil = static_cast<int8_t>(j);
    kurvenpunkte_berechnen();
    for (int i = 0; i <= n; ++i) s.byte(Kurven_puffer[i]);
  }
}

}  // namespace

// Runs the full parse and drops the records afterwards, so the current model is not replaced.
cif_ergebnis cif_pruefen(std::span<const uint8_t> daten) {
  auto r = std::make_unique<roh_modell>();
  return parsen(daten, *r);
}

// The model is replaced only after a successful parse. Otherwise the result carries the first
// error with its message and byte position.
cif_ergebnis cif_lesen(std::span<const uint8_t> daten) {
  auto r = std::make_unique<roh_modell>();
  cif_ergebnis e = parsen(daten, *r);
  if (e.ok()) uebernehmen(*r);
  return e;
}

// Reads from the current position to the end of the file and leaves closing it to the caller.
cif_ergebnis cif_lesen(std::FILE* datei) {
  std::vector<uint8_t> daten;
  if (!datei) {
    cif_ergebnis e;
    e.fehler = cif_fehler::datei;
    e.meldung = "the model file is not open";
    return e;
  }
  uint8_t puffer[4096];
  size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, datei)) > 0) daten.insert(daten.end(), puffer, puffer + n);
  // fread gives 0 at the end and on an error alike; without this test a partly read file would be
  // parsed as if it were complete.
  if (std::ferror(datei)) {
    cif_ergebnis e;
    e.fehler = cif_fehler::datei;
    e.meldung = "the model file could not be read";
    return e;
  }
  return cif_lesen(std::span<const uint8_t>(daten));
}

cif_ergebnis cif_lesen_datei(std::string_view dos_pfad) {
  std::vector<uint8_t> daten;
  if (!dos::datei_lesen(dos_pfad, daten)) {
    cif_ergebnis e;
    e.fehler = cif_fehler::datei;
    e.meldung = "the model file " + std::string(dos_pfad) + " cannot be read";
    return e;
  }
  return cif_lesen(std::span<const uint8_t>(daten));
}

// The assignment first sets the fields not named here to gmod_typ's own defaults, so a reused
// block keeps nothing of its earlier contents.
void cif_block_vorgaben(gmod_typ& b) {
  b = gmod_typ{};
  b.weg_max = 512;
  b.weg_min = -512;
  b.dualrate = 100;
}

int cif_schreiben(std::vector<uint8_t>& ziel) { return cif_schreiben(ziel, cif_schreibart{}); }

// Fills ziel from the globals and drops what it held before. With trimm_uebernehmen the model
// itself is updated as well: the four trims here and the stored trims in geber_schreiben.
int cif_schreiben(std::vector<uint8_t>& ziel, const cif_schreibart& art) {
  ziel.clear();
  schreiber s(ziel);

  // 1. The trims are the positions of the trim levers.
  if (art.trimm_uebernehmen) {
    // Has to come before the header, which writes these four values.
    Modell.trim_a = static_cast<int8_t>(intern_zu_prozent(Geberwert[13]));
    Modell.trim_b = static_cast<int8_t>(intern_zu_prozent(Geberwert[14]));
    Modell.trim_c = static_cast<int8_t>(intern_zu_prozent(Geberwert[15]));
    Modell.trim_d = static_cast<int8_t>(intern_zu_prozent(Geberwert[16]));
  }

  // 2. Header. A model has at least one flight mode (a model that was
  // never read or built has none yet).
  int n_fz = Anzahl_fluchzustaende < 1 ? 1 : begrenzt(Anzahl_fluchzustaende, FLUGZUSTAENDE_MAX);
  s.byte(art.version_wie_gelesen ? Modell.version : 20);
  s.byte(Modell.modus);
  s.text(Modell.name, 15);
  s.byte(Modell.res1);
  s.byte(Modell.lehrerschalter);
  s.byte(Modell.trim_a);
  s.byte(Modell.trim_b);
  s.byte(Modell.trim_c);
  s.byte(Modell.trim_d);
  // The packing that uebernehmen splits again: Uhr_auswahl 2 and display_mode 3 give 2 * 16 + 3 =
  // 35, which is 0x23.
  s.byte(Uhr_auswahl * 16 + Modell.display_mode);
  s.byte(Modell.fs_sw);
  // Fills bytes 25..29, so that the modulation lands at 30. The six zeros further down do the same
  // for the number of flight modes at byte 56.
  for (int i = 0; i < 5; ++i) s.byte(0);
  s.byte(Modell.modulation);
  s.byte(Modell.neutral);
  for (int i = 0; i < 9; ++i) {
    s.byte(Modell.lehrer_gebernr[i]);
    s.byte(Modell.lehrer_geberschalter[i]);
  }
  for (int i = 0; i < 6; ++i) s.byte(0);
  s.byte(n_fz);
  s.text(Modell.reserve, 30);

  // 3. Flight modes.
  for (int i = 0; i < n_fz; ++i) {
    s.byte(Modell.flugzustandsschalter[i]);
    s.byte(Modell.flugzustandszeit[i]);
    s.text(Modell.flugzustandsname[i], 12);
  }

  // 4. Counts.
  int geber = begrenzt(Anzahl_geber, GEBER_MAX), schalter = begrenzt(Anzahl_schalter, SCHALTER_MAX);
  // The limited counts are written and also drive the loops below, so the counts record and the
  // records behind it agree.
  int mischer = begrenzt(Anzahl_mischer, MISCHER_MAX), timer = begrenzt(Anzahl_timer, STOPPUHREN_MAX);
  s.byte(geber);
  s.byte(schalter);
  s.byte(mischer);
  s.byte(timer);

  // 5.-7.
  int modus = Modell.modus >= 0 && Modell.modus < MODELLTYP_ANZAHL ? Modell.modus : 0;
  // modus was brought into range above because it indexes Modelltyp here.
  int n = n_fz & Modelltyp[modus].flugzustaende;
  for (int k = 0; k < geber; ++k) geber_schreiben(s, k, n, art);
  for (int k = 0; k < schalter; ++k) schalter_schreiben(s, k);
  for (int k = 0; k < mischer; ++k) mischer_schreiben(s, k, art);

  // 8. Stopwatches.
  for (int k = 0; k < timer; ++k) {
    // An empty slot still needs its record, since the count includes it; it is written with the
    // defaults of stopuhr_typ.
    stopuhr_typ u = Uhr.stop_uhr[k] ? *Uhr.stop_uhr[k] : stopuhr_typ{};
    s.byte(u.uhr_reset);
    s.byte(u.uhr_schalter);
    s.be32(u.uhr_start);
    s.be32(u.uhr_stand);
  }

  // 9. Lap counter and co-pilot.
  s.byte(Uhr.zaehler_sw);
  // byte() takes the low 8 bits of this 16-bit value, which is the one byte that runden_lesen
  // expects.
  s.byte(Uhr.runde_start);
  s.byte(Uhr.coach_vol);
  s.byte(Uhr.coach_t1_sw);
  s.byte(Uhr.coach_t2_sw);
  s.byte(Uhr.coach_minuten);
  s.byte(Uhr.coach_countup);
  // Building the bytes in memory has no failure result of its own; the two functions below return
  // -1 when the file cannot be written.
  return 0;
}

// Writes into the caller's file object but does not call abschliessen: finishing or discarding the
// file stays with the caller.
int cif_schreiben(dos::SichereDatei& datei) {
  std::vector<uint8_t> daten;
  cif_schreiben(daten);
  return datei.schreiben(std::span<const uint8_t>(daten)) ? 0 : -1;
}

int cif_schreiben_datei(std::string_view dos_pfad, std::string* fehler) {
  std::vector<uint8_t> daten;
  cif_schreiben(daten);
  return dos::datei_sicher_schreiben(dos_pfad, daten, fehler) ? 0 : -1;
}
