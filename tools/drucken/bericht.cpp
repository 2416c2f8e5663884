// The model report: its own reader of the model file, which keeps every
// value in its stored form, and the report it prints while it reads.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/cif_layout.h"
#include "model/structures.h"
#include "platform/clock.h"
#include "shared/common.h"
#include "shared/tables.h"
#include "shared/texts.h"
#include "tools/drucken/drucken.h"

namespace drucken {

// Turns one model file into a printed text held in Fdruck. kernel_druck_cif checks the bytes, then
// walks them once with a leser: the reading functions fill the shared model globals plus a local
// bericht_typ, and the printing functions turn those into lines through drucke. Reading and
// printing alternate, so the order of calls is bound both by the file layout and by what each
// section needs already loaded. Numbers stay as stored until they are printed, where tenths,
// halves and signs are converted. The naming functions at the end also serve the sections above
// them.
std::string Fdruck;
// The line end for the whole report, passed as an argument through R() instead of being written
// into the formats; a change here reaches each later line.
std::string Ret = "\n";
// Holds the points of one curve at a time, P1 to P13 at index 0 to 12: punkte_holen fills it and
// kurve_malen prints from it.
std::array<int16_t, 13> Hilf_int{};

// Printing appends to Fdruck and kernel_druck_cif does not call this itself, so without a call in
// between a second report lands behind the first.
void drucken_zuruecksetzen() {
  Fdruck.clear();
  Ret = "\n";
  Hilf_int.fill(0);
}

namespace {

using namespace cif_layout;

// drucken's own wording of the display texts.
const auto& Text_6 = kopie_drucken::Text_6;
const auto& Text_11 = kopie_drucken::Text_11;

const char* const STRICH_72 = "------------------------------------------------------------------------";
const char* const STRICH_70 = "----------------------------------------------------------------------";

// Formats into a stack buffer and falls back to the heap for longer text, so nothing is cut. A
// formatting error leaves Fdruck as it was. The attribute lets the compiler check the arguments
// against the format.
__attribute__((format(printf, 1, 2))) void drucke(const char* format, ...) {
  char puffer[512];
  va_list a;
  va_start(a, format);
  int n = std::vsnprintf(puffer, sizeof puffer, format, a);
  va_end(a);
  if (n < 0) return;
  // vsnprintf returns the length without the terminator. 511 characters still fit; 512 would lose
  // the last one and take the long way.
  if (static_cast<size_t>(n) < sizeof puffer) {
    Fdruck.append(puffer, static_cast<size_t>(n));
    return;
  }
  // One byte more than the text, for the terminator, which the resize below takes off again. The
  // argument list was used up by the first pass and has to be started anew.
  std::string gross(static_cast<size_t>(n) + 1, '\0');
  va_start(a, format);
  std::vsnprintf(gross.data(), gross.size(), format, a);
  va_end(a);
  gross.resize(static_cast<size_t>(n));
  Fdruck += gross;
}

// The pointer is good only until Ret changes, so use it within the call and do not keep it.
const char* R() { return Ret.c_str(); }

// Reads the bytes of a file the check has accepted; past its end it gives
// zeros, so that the walk can never leave the buffer.
class leser {
 public:
  explicit leser(std::span<const uint8_t> d) : d_(d) {}
  uint8_t u8() { return pos_ < d_.size() ? d_[pos_++] : (++pos_, 0); }
  // Sign-extends the byte: 0xFF becomes -1, 0x9C becomes -100. Counts and times that may exceed
  // 127 are read with u8 instead.
  int16_t s8() { return static_cast<int8_t>(u8()); }
  void weiter(size_t n) { pos_ += n; }
  // Writes zeichen + 1 bytes, so ziel needs room for the terminator. The full field is consumed
  // even if the name in it is shorter.
  void text(char* ziel, int zeichen, int laenge) {
    for (int i = 0; i < zeichen; ++i) ziel[i] = static_cast<char>(u8());
    ziel[zeichen] = 0;
    string_gen(ziel, static_cast<int16_t>(laenge));
  }
  // High byte first: 00 00 01 2C gives 300.
  uint32_t be32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | u8();
    return v;
  }

 private:
  std::span<const uint8_t> d_;
  size_t pos_ = 0;
};

// Function and switch numbers carry a direction in their sign; table lookups take the number
// without it.
int betrag(int v) { return v < 0 ? -v : v; }

bool in(int f, std::initializer_list<int> werte) {
  for (int w : werte)
    if (f == w) return true;
  return false;
}
// Both ends belong to the range.
bool zwischen(int f, int von, int bis) { return f >= von && f <= bis; }

std::string schaltername(int nummer) {
  std::string s;
  schaltername_setzen(s, nummer);
  return s;
}

// The Text_11 name of a function (below 40) or a mixer type.
const char* funktionsname(int t) {
  // Type MISCHER_ERSTER_TYP itself is entry 0 of Mischer_liste. The number indexes the tables
  // directly, so it must lie within them once its sign is gone.
  t = betrag(t);
  if (t < MISCHER_ERSTER_TYP) return Text_11[Int_gebermodell[t].name];
  return Text_11[Mischer_liste[t - MISCHER_ERSTER_TYP].name];
}

// The local state of the report.
struct bericht_typ {
  int n_fz = 0;              // flight modes of the header
  bool pitch = false;        // a pitch control was read
  bool combi = false;        // a COMBI mixer was read
  int16_t differenz[11] = {};  // flag, then switch and differential of flight modes 1..5
  // Inputs read per mixer, after the cap to ANTEILE_MAX; servos_drucken walks this count.
  int eingaenge[MISCHER_MAX] = {};
  // Kept unsigned beside the signed copy in Modell: a byte of 200 prints as 20.0, where the signed
  // copy would be -56.
  uint8_t version = 0;
  uint8_t runde_start = 0;
};

// A flight mode without a switch counts as unused, and the flight mode loops of the report pass
// over it. The remaining modes keep their own numbers.
bool fz_aktiv(int i) { return Modell.flugzustandsschalter[i] != 0; }

// ---- reading ----

void kopf_lesen(leser& l, bericht_typ& b) {
  // Major and minor version share one byte in tenths; 47 is printed as 4.7.
  b.version = l.u8();
  Modell.version = static_cast<int8_t>(b.version);
  Modell.modus = static_cast<int8_t>(l.s8());
  l.text(Modell.name, 15, 16);
  Modell.res1 = static_cast<int8_t>(l.s8());
  Modell.lehrerschalter = static_cast<int8_t>(l.s8());
  Modell.trim_a = static_cast<int8_t>(l.s8());
  Modell.trim_b = static_cast<int8_t>(l.s8());
  Modell.trim_c = static_cast<int8_t>(l.s8());
  Modell.trim_d = static_cast<int8_t>(l.s8());
  // Only the low four bits are kept: 0x13 gives 3.
  Modell.display_mode = static_cast<int8_t>(l.u8() & 0x0F);
  Modell.fs_sw = static_cast<int8_t>(l.s8());
  // These bytes are not used by the report, but they must be passed over or each later field would
  // be read from the wrong place.
  l.weiter(5);
  Modell.modulation = static_cast<int8_t>(l.s8());
  Modell.neutral = static_cast<int8_t>(l.s8());
  // Number and switch alternate in the file, nine pairs in a row, not one list after the other.
  for (int i = 0; i < 9; ++i) {
    Modell.lehrer_gebernr[i] = static_cast<int8_t>(l.s8());
    Modell.lehrer_geberschalter[i] = static_cast<int8_t>(l.s8());
  }
  l.weiter(6);
  b.n_fz = l.u8();
  for (char& c : Modell.reserve) c = static_cast<char>(l.u8());
  Anzahl_fluchzustaende = static_cast<int8_t>(b.n_fz);
  // One entry takes 14 bytes: switch, transition time in tenths of a second, and 12 characters of
  // name.
  for (int i = 0; i < b.n_fz && i < FLUGZUSTAENDE_MAX; ++i) {
    Modell.flugzustandsschalter[i] = static_cast<int8_t>(l.s8());
    Modell.flugzustandszeit[i] = l.u8();
    l.text(Modell.flugzustandsname[i], 12, 13);
  }
}

// Reads one control record: four fixed bytes, a part that depends on the class, then one block per
// flight mode. The record carries no length, so each branch must consume exactly its bytes. A
// steuer control with four blocks takes 4 + 2 + 4 * 8 = 38.
void geber_lesen(leser& l, bericht_typ& b, int k) {
  Geber_mod[k] = geber_anlegen();
  geber_typ& g = *Geber_mod[k];
  g.funktion() = l.s8();
  g.geber_nr() = l.s8();
  g.ausgang_a() = l.s8();
  g.ausgang_b() = l.s8();
  // The defaults, all in the units of the file: a block that the file does
  // not hold reads as full travel.
  g.leerlauf() = 1;
  g.slow_auf() = 0;
  g.slow_ab() = 0;
  g.trimmweg() = 30;
  g.pitch_max() = 1;
  g.autotrimm() = 0;
  for (auto& blk : g.gmod) {
    *blk = gmod_typ{};
    // These values do get printed: geber_drucken goes by the flight modes of the header, while the
    // file may hold fewer blocks than that.
    blk->weg_max = 100;
    blk->weg_min = -100;
    blk->dualrate = 100;
  }
  // Function 16 in either direction switches on the heli section later.
  if (betrag(g.funktion()) == 16) b.pitch = true;

  geberklasse kl = klasse_von(g.funktion());
  // The file holds as many blocks as the header's count and the base type's
  // flight modes have in common.
  int n = b.n_fz & Modelltyp[Modell.modus].flugzustaende;
  // The class, not the function number, decides which bytes stand before the blocks; fields a
  // class lacks keep the defaults set above.
  switch (kl) {
    case geberklasse::steuer:
      g.trimmweg() = l.s8();
      g.autotrimm() = l.s8();
      break;
    case geberklasse::gas:
      g.leerlauf() = l.s8();
      g.slow_auf() = l.u8();
      g.slow_ab() = l.u8();
      g.trimmweg() = l.s8();
      break;
    case geberklasse::gasvorwahl:
      // The first byte is consumed in both forms. If it is not the mark, the record ends here, so
      // slow times stay 0 and travel stays at -100 and 100.
      if (l.u8() != GASVORWAHL_MARKE) return;  // the older form: one byte
      g.slow_auf() = l.u8();
      g.slow_ab() = l.u8();
      break;
    case geberklasse::schalt:
      g.slow_auf() = l.u8();
      g.slow_ab() = l.u8();
      break;
    case geberklasse::pitch:
      g.trimmweg() = l.s8();
      g.autotrimm() = l.s8();
      g.pitch_max() = l.s8();
      break;
    case geberklasse::sonder:
    case geberklasse::motor:
      g.slow_auf() = l.u8();
      g.slow_ab() = l.u8();
      g.trimmweg() = l.s8();
      break;
    case geberklasse::ohne:
      break;
  }
  if (block_laenge(kl) == 0) return;
  for (int j = 0; j < n; ++j) {
    gmod_typ& m = *g.gmod[j];
    // The fields differ by class in number and order: steuer takes 8 bytes per block, gas 7, motor
    // 6, schalt and sonder 5, gasvorwahl 3. A field added to one case changes where the next
    // record starts.
    switch (kl) {
      case geberklasse::steuer:
        m.weg_max = l.s8();
        m.weg_min = l.s8();
        m.mitte = l.s8();
        m.dualrate_sw = l.s8();
        m.dualrate = l.s8();
        m.expo_sw = l.s8();
        m.expo = l.s8();
        m.trimm_speicher = l.s8();
        break;
      case geberklasse::gas:
        m.weg_max = l.s8();
        m.weg_min = l.s8();
        m.mitte = l.s8();
        m.festwert_sw = l.s8();
        m.festwert = l.s8();
        m.expo_sw = l.s8();
        m.expo = l.s8();
        break;
      case geberklasse::gasvorwahl:
        m.weg_max = l.s8();
        m.weg_min = l.s8();
        m.mitte = l.s8();
        break;
      case geberklasse::schalt:
      case geberklasse::sonder:
        m.weg_max = l.s8();
        m.weg_min = l.s8();
        m.mitte = l.s8();
        m.festwert_sw = l.s8();
        m.festwert = l.s8();
        break;
      case geberklasse::motor:
        m.weg_max = l.s8();
        m.weg_min = l.s8();
        m.festwert_sw = l.s8();
        m.festwert = l.s8();
        m.expo_sw = l.s8();
        m.expo = l.s8();
        break;
      default:
        break;
    }
  }
}

// The first byte is the kind and fixes how many bytes follow. The slots of w go by meaning, not by
// file order: w[2] is the switch's own number and w[1] the control feeding it, which
// schaltername_setzen relies on. An unknown kind has no further bytes.
void schalter_lesen(leser& l, int k) {
  Schalter_modell[k] = schalter_anlegen();
  auto& w = Schalter_modell[k]->w;
  w[0] = l.s8();
  switch (w[0]) {
    case SCHALTER_LOGIK:
      // Logic switches alone are stored straight through: w[1] chooses AND or OR, w[3] to w[6] are
      // the four inputs.
      for (int i = 1; i <= 6; ++i) w[i] = l.s8();
      break;
    case SCHALTER_UMSCHALTER:
      w[5] = l.s8();
      w[2] = l.s8();
      break;
    case SCHALTER_GEBER_1PUNKT:
      // The own number comes before the control in the file, hence slot 2 before slot 1; the two
      // other control-fed kinds do the same.
      w[2] = l.s8();
      w[1] = l.s8();
      w[3] = l.s8();
      break;
    case SCHALTER_DREISTUFEN:
      w[5] = l.s8();
      w[2] = l.s8();
      w[3] = l.s8();
      w[4] = l.s8();
      break;
    case SCHALTER_ANALOG:
      w[2] = l.s8();
      w[1] = l.s8();
      for (int i = 3; i <= 6; ++i) w[i] = l.s8();
      break;
    case SCHALTER_GEBER_2PUNKT:
      w[2] = l.s8();
      w[1] = l.s8();
      w[3] = l.s8();
      w[4] = l.s8();
      break;
    default:
      break;
  }
}

// Reads one mixer: 20 fixed bytes, the last of them the number of inputs, then the inputs with
// their curves. On the way it collects in b what the differential, combi and servo sections need.
void mischer_lesen(leser& l, bericht_typ& b, int k) {
  M[k] = mixer_anlegen();
  mixer_typ& m = *M[k];
  l.text(Mischername[k], 9, 10);
  m.spar_typ() = l.s8();
  m.spar_max() = l.s8();
  m.spar_min() = l.s8();
  m.spar_mitte() = l.s8();
  m.spar_grenzquelle() = l.s8();
  m.spar_grenzart() = l.s8();
  m.spar_servo() = l.s8();
  m.spar_id() = l.u8();
  m.spar_prio() = l.s8();
  m.spar_faktor() = l.s8();
  int anzahl = l.u8();
  // The cap keeps j within the slots of mixanteil, which eingang limits in the same way.
  if (anzahl > ANTEILE_MAX) anzahl = ANTEILE_MAX;
  b.eingaenge[k] = anzahl;
  int t = betrag(m.spar_typ());
  bool combi = t == 63 || t == 64;
  if (combi) b.combi = true;
  if (t < 58 || t > 62) {
    // The type's own name, unless the user names the mixer (MULTIMIX1..5).
    std::memset(Mischername[k], 0, MISCHERNAME_BREITE);
    // Copies a fixed width, so the table text must be at least that long; the byte left over from
    // the memset ends the string. Type 60 keeps the name from the file, type 63 gets the table's.
    std::memcpy(Mischername[k], funktionsname(t), MISCHERNAME_BREITE - 1);
    string_gen(Mischername[k], 10);
  }
  for (int j = 0; j < anzahl; ++j) {
    m.mixanteil[j] = anteil_anlegen();
    anteil_typ& a = *m.mixanteil[j];
    a.funktion() = l.s8();
    a.abschnitte() = l.s8();
    a.quelle() = l.s8();
    a.w[1] = l.s8();
    a.anteil_schalter() = l.s8();
    // Each slow time is one byte of tenths of a second followed by a 0.
    a.slow_ein() = l.u8();
    // The 0 has to be consumed, or the off time and the curve behind it would shift by a byte. A
    // time of 15 is printed as 1.50.
    l.u8();
    a.slow_aus() = l.u8();
    l.u8();
    if (hat_differenz(a.funktion())) {
      // w[7] comes first, then five switches in w[8] to w[12] and five differentials in w[13] to
      // w[17]. For flight mode 3, f is 2: w[10] goes to differenz[5] and w[15] to differenz[6].
      for (int i = 0; i < 11; ++i) a.w[7 + i] = l.s8();
      if (!combi) {
        // The differential printed is that of the last such input.
        b.differenz[0] = 1;
        for (int f = 0; f < FLUGZUSTAENDE_MAX; ++f) {
          b.differenz[1 + 2 * f] = a.w[8 + f];
          b.differenz[2 + 2 * f] = a.w[13 + f];
        }
      }
    }
    // The count is of curve sections, and a curve has one point more: 2 sections give three points
    // in w[19] to w[21], and even 0 sections give one. Only the local n is limited; the stored
    // count stays as read, so later users limit it again.
    int n = a.abschnitte();
    if (n < 0) n = 0;
    if (n > KURVEN_ABSCHNITTE_MAX) n = KURVEN_ABSCHNITTE_MAX;
    for (int i = 0; i <= n; ++i) a.w[19 + i] = l.s8();
  }
}

void stopuhr_lesen(leser& l, int k) {
  Uhr.stop_uhr[k] = stopuhr_anlegen();
  stopuhr_typ& u = *Uhr.stop_uhr[k];
  u.uhr_reset = l.s8();
  u.uhr_schalter = l.s8();
  // Read as four unsigned bytes, then taken as signed: FF FF FF FF becomes -1.
  u.uhr_start = static_cast<int32_t>(l.be32());
  u.uhr_stand = static_cast<int32_t>(l.be32());
  // Not from the file: a timer that has a record is marked active.
  u.uhr_aktiv = 1;
}

// Seven bytes that follow the last timer record. The lap start is also kept in b as an unsigned
// byte, so that 200 prints as 200.
void runden_lesen(leser& l, bericht_typ& b) {
  Uhr.zaehler_sw = l.s8();
  b.runde_start = l.u8();
  Uhr.runde_start = b.runde_start;
  Uhr.coach_vol = l.s8();
  Uhr.coach_t1_sw = l.s8();
  Uhr.coach_t2_sw = l.s8();
  Uhr.coach_minuten = l.s8();
  Uhr.coach_countup = l.s8();
}

// ---- printing ----

const schalter_typ& schaltersatz(int k) {
  // Stands in for a switch record that the file does not hold, so schalter_drucken can ask for
  // fixed positions without testing each. Being static, it outlives the reference returned.
  static const schalter_typ leer{};
  return k < Anzahl_schalter && Schalter_modell[k] ? *Schalter_modell[k] : leer;
}

void titel_drucken(const bericht_typ& b) {
  dos::Datum d = dos::uhr().heute();
  char datum[16];
  // Day, month, year, each cut to two digits; 2031 shows as 31.
  std::snprintf(datum, sizeof datum, "%02d/%02d/%02d", d.tag % 100, d.monat % 100, d.jahr % 100);
  drucke("%s%s", STRICH_72, R());
  drucke("VELTRANIX Z7700 Print routine  %s%s", datum, R());
  drucke("%s%s", STRICH_72, R());
  drucke("  Model     : %-15s         Version     : %2d.%1d%s", Modell.name, b.version / 10, b.version % 10, R());
  // The neutral setting is printed for modulation 0 and 1 only; for others its column stays empty.
  int mod = Modell.modulation;
  drucke("  Basetype  : %-15s         Trans mode  : %-5s %-5s%s", Modelltyp[Modell.modus].name,
         Text_6[Modulation[mod]], mod == 0 || mod == 1 ? Text_6[Neutral[Modell.neutral]] : "", R());
  drucke("%s%s%s", STRICH_72, R(), R());
}

void lehrer_drucken() {
  drucke("  Teacher pupil mode      %s", R());
  drucke("  ----------------------- %s%s", R(), R());
  drucke("  Teacher switch : %5s%s%s", schaltername(Modell.lehrerschalter).c_str(), R(), R());
  // The nine channels are lettered A to I, and one without a switch is left out without moving the
  // letters. A channel number of -3 prints as 3 with inverse, 0 as no control assigned.
  for (int k = 1; k <= 9; ++k) {
    int sw = Modell.lehrer_geberschalter[k - 1];
    if (sw == 0) continue;
    char l = static_cast<char>('A' + k - 1);
    std::string s = schaltername(sw);
    int c = Modell.lehrer_gebernr[k - 1];
    if (c == 0)
      drucke("  Lehrergeber %c : %5s  kein Geber zugeordnet%s", l, s.c_str(), R());
    else if (c < 0)
      drucke("  Lehrergeber %c : %5s  von Kanal %1d inverse%s", l, s.c_str(), -c, R());
    else
      drucke("  Lehrergeber %c : %5s  von Kanal %1d%s", l, s.c_str(), c, R());
  }
}

// Transition times are stored in tenths of a second: 25 prints as 2.50.
void flugzustaende_drucken(const bericht_typ& b) {
  drucke("%s  Flightmodes  %s", R(), R());
  drucke("  ------------ %s", R());
  for (int i = 0; i < b.n_fz; ++i) {
    if (!fz_aktiv(i)) continue;
    drucke("  Flightmode  %1d : %15s  Switch   : %5s   transition    : %4.2f%s", i + 1,
           Modell.flugzustandsname[i], schaltername(Modell.flugzustandsschalter[i]).c_str(),
           Modell.flugzustandszeit[i] * 0.1, R());
  }
  drucke("%s%s%s", R(), STRICH_70, R());
}

// The function number without its sign decides which lines a control gets; the lists of numbers
// below are that choice. Slots with function 0 are left out.
void geber_drucken(const bericht_typ& b) {
  drucke("  Breakdown of controls              %s", R());
  drucke("%s", STRICH_70);
  for (int k = 0; k < Anzahl_geber; ++k) {
    if (!Geber_mod[k] || Geber_mod[k]->funktion() == 0) continue;
    const geber_typ& g = *Geber_mod[k];
    int f = betrag(g.funktion());
    std::string buchstaben;
    gebername_setzen(buchstaben, g.geber_nr());
    drucke("%s%s  CONTROL %2s            %-10s %s", R(), R(), buchstaben.c_str(), Text_11[f], R());
    drucke("  -------------------------------- %s", R());
    if (in(f, {1, 2, 3, 13, 14, 15, 16, 24, 29}))
      drucke("  Trim     = %4d%%      Autotrim = %5s%s", g.trimmweg(), schaltername(g.autotrimm()).c_str(), R());
    if (zwischen(f, 19, 22) || zwischen(f, 25, 28) || zwischen(f, 35, 39)) drucke("  Trim     = %-4d%%%s", g.trimmweg(), R());
    if (zwischen(f, 4, 6) || zwischen(f, 8, 12) || zwischen(f, 17, 22) || zwischen(f, 25, 28) || f == 30 ||
        zwischen(f, 35, 39))
      drucke("  Slow auf = %-4.2f       Slow ab  = %-4.2f%s", g.slow_auf() * 0.1, g.slow_ab() * 0.1, R());
    if (in(f, {4, 5, 6, 8, 30})) {
      if (g.leerlauf() == 3)
        drucke("  Idle pos Back         Trim    %4d%%%s", g.trimmweg(), R());
      else
        drucke("  Idle pos forward      Trim    %4d%%%s", g.trimmweg(), R());
    }
    // These functions have no travel values to show, so their flight mode lines are dropped
    // altogether.
    bool ohne_block = in(f, {7, 16, 23}) || zwischen(f, 31, 34);
    for (int j = 0; j < b.n_fz; ++j) {
      if (!fz_aktiv(j)) continue;
      const gmod_typ& m = *g.gmod[j];
      // Starts with the line end rather than closing with it, so that centre, fixed value, dual
      // rate and expo can be added behind it as they apply.
      if (!ohne_block) drucke("%s  Fm%1d: Trv MIN  : %4d%%    Trv MAX : %4d%%", R(), j + 1, m.weg_min, m.weg_max);
      if (!ohne_block && !zwischen(f, 25, 28) && f != 30) drucke("   Centre : %4d%%", m.mitte);
      // The list here is the one tested for dual rate below, turned round: a control shows a fixed
      // value or a dual rate, not both.
      if (!ohne_block && !in(f, {1, 2, 3, 13, 14, 15, 24, 29}) && m.festwert_sw != 0)
        drucke("%s       FixedVal : %4d%%    %5s", R(), m.festwert, schaltername(m.festwert_sw).c_str());
      if (in(f, {1, 2, 3, 13, 14, 15, 24, 29}) && m.dualrate_sw != 0)
        drucke("%s       Dualrate : %4d%%    %5s", R(), m.dualrate, schaltername(m.dualrate_sw).c_str());
      // Expo is stored as half its percentage; 25 prints as 50%.
      if ((zwischen(f, 1, 6) || f == 8 || zwischen(f, 13, 15) || zwischen(f, 24, 30)) && m.expo_sw != 0)
        drucke("%s       Expo     : %4d%%    %5s", R(), 2 * m.expo, schaltername(m.expo_sw).c_str());
    }
  }
}

// A switch's role comes from its position in the file: 0 and 1 are three-position, 2 to 4
// transfer, 5 to 10 control, 11 to 16 analogue, 17 to 20 logic switches. Records must therefore
// stay in that order.
void schalter_drucken() {
  drucke("%s%s%s%s", R(), R(), STRICH_70, R());
  drucke("  Switches             %s%s%s", STRICH_70, R(), R());
  drucke("    3-Pos Switch     1  W1-X    from Switch   %5s%s", schaltername(schaltersatz(0).w[5]).c_str(), R());
  drucke("    3-Pos Switch     2  W2-X    from Switch   %5s%s", schaltername(schaltersatz(1).w[5]).c_str(), R());
  drucke("    Transfer 1          T1      from Switch   %5s%s", schaltername(schaltersatz(2).w[5]).c_str(), R());
  drucke("    Transfer 2          T2      from Switch   %5s%s", schaltername(schaltersatz(3).w[5]).c_str(), R());
  drucke("    Transfer 3          T3      from Switch   %5s%s%s", schaltername(schaltersatz(4).w[5]).c_str(), R(),
         R());
  for (int i = 0; i < 6; ++i) {
    std::string name = schaltername(23 + i);
    // Makes index 3, the control's letter, valid for short names, and cuts off the direction mark
    // behind a name of four characters.
    name.resize(4, ' ');
    const auto& w = schaltersatz(5 + i).w;
    drucke("   Control Switch G%1d frm Control %c(%4s)%s", i + 1, name[3], name.c_str(), R());
    if (w[0] == SCHALTER_GEBER_1PUNKT)
      drucke("       1 Switch point upto%4d%%%s%s", w[3], R(), R());
    else
      drucke("       2 Switchpoint upto  ON=%4d%%    OFF=%4d%%%s%s", w[3], w[4], R(), R());
  }
  for (int i = 0; i < 6; ++i) {
    std::string name = schaltername(29 + i);
    name.resize(4, ' ');
    const auto& w = schaltersatz(11 + i).w;
    drucke("    Analog Switch  A%1d from cont %c  (%4s)%s", i + 1, name[3], name.c_str(), R());
    drucke("     Effect  MIN=%4d%% MAX=%4d%% Window FROM =%4d%%  UPTO%4d%%%s%s", w[3], w[4], w[5], w[6], R(), R());
  }
  // Logic switches are printed only for the form of the file with this exact number of switches.
  if (Anzahl_schalter == SCHALTER_FORM_20) {
    for (int i = 0; i < 4; ++i) {
      const auto& w = schaltersatz(17 + i).w;
      if (w[1] == 0)
        drucke("    Logic Switch       L%1d    AND%s", i + 1, R());
      else
        drucke("    Logic Switch       L%1d      OR%s", i + 1, R());
      drucke("     IN1 = %6s", schaltername(w[3]).c_str());
      drucke("     IN2 = %6s%s", schaltername(w[4]).c_str(), R());
      drucke("     IN3 = %6s", schaltername(w[5]).c_str());
      drucke("     IN4 = %6s%s%s", schaltername(w[6]).c_str(), R(), R());
    }
  }
}

void differenz_drucken(const bericht_typ& b) {
  if (!b.differenz[0]) return;
  drucke("%s%s%s", R(), STRICH_70, R());
  drucke("  Differential    %s", R());
  drucke("%s%s", STRICH_70, R());
  for (int i = 0; i < b.n_fz; ++i) {
    if (!fz_aktiv(i)) continue;
    // Each mode has a pair, switch then value: flight mode 3 takes differenz[5] and [6]. The value
    // loses its sign, so -40 prints as 40%.
    drucke("  Fm%1d:  Differential      %4d%%  %5s%s", i + 1, betrag(b.differenz[2 + 2 * i]),
           schaltername(b.differenz[1 + 2 * i]).c_str(), R());
  }
}

// Gives nullptr for a mixer or input that is out of range or not loaded, so callers may pass a
// computed index and test the result. The mixer keeps ownership.
const anteil_typ* eingang(int k, int j) {
  if (k < 0 || k >= Anzahl_mischer || !M[k] || j < 0 || j >= ANTEILE_MAX) return nullptr;
  return M[k]->mixanteil[j].get();
}

void combi_drucken() {
  drucke("%s%s%s", R(), STRICH_70, R());
  drucke("  Combi-Switch %s", R());
  drucke("%s%s", STRICH_70, R());
  // The search runs to the end, so the last combi mixer wins, unlike erster_mischer. If none is
  // found, only the heading is printed.
  int platz = -1;
  for (int k = 0; k < Anzahl_mischer; ++k)
    if (M[k] && (M[k]->spar_typ() == 63 || M[k]->spar_typ() == 64)) platz = k;
  if (platz < 0) return;
  const anteil_typ* zweiter = eingang(platz, 1);
  // The share is the first curve point of the second input, stored halved: -30 prints as 60%. A
  // missing input prints 0% and switch 0.
  int p = zweiter ? 2 * betrag(zweiter->w[19]) : 0;
  int s = zweiter ? zweiter->anteil_schalter() : 0;
  drucke("%s", M[platz]->spar_typ() == 63 ? "  Ail. --> Rudd." : "  Rudd. --> Ail.");
  drucke("   %4d%%  %5s%s", p, schaltername(s).c_str(), R());
}

// Compares the stored type with its sign and stops at the first hit; -1 means there is none.
int erster_mischer(int typ) {
  for (int k = 0; k < Anzahl_mischer; ++k)
    if (M[k] && M[k]->spar_typ() == typ) return k;
  return -1;
}

// The points of an input into Hilf_int, converted for the throttle curve.
int punkte_holen(const anteil_typ& a, bool gaskurve) {
  // Clears the points of the curve before: kurve_malen prints P1 to P3 whatever the length.
  Hilf_int.fill(0);
  int n = a.abschnitte();
  if (n < 0) n = 0;
  if (n > KURVEN_ABSCHNITTE_MAX) n = KURVEN_ABSCHNITTE_MAX;
  // Throttle points run from 0 to 100 in print but from -100 to 100 in the file: -100 gives 0, 0
  // gives 50, 40 gives 70.
  for (int i = 0; i <= n; ++i) Hilf_int[i] = static_cast<int16_t>(gaskurve ? (a.w[19 + i] + 100) / 2 : a.w[19 + i]);
  return n;
}

void heli_drucken(const bericht_typ& b) {
  drucke("%s", R());
  drucke("%s%s", STRICH_70, R());
  drucke("  Heli Kurven%s", R());
  drucke("%s%s%s", STRICH_70, R(), R());

  struct block_typ {
    int typ;
    const char* titel;
    bool gaskurve;
    int autorotation_eingang;  // the input whose first point is flight mode 5's fixed value; -1: a curve
  };
  // One row per mixer type, in printing order. A type the model lacks still prints its title, as
  // the loop below does not start with k at -1.
  const block_typ bloecke[] = {
      {52, " Throt curve : ", true, 0},
      {56, "    Pitchkurve : ", false, -1},
      {49, "    Heckrotorkurve : ", false, 1},
      {57, "    Flarekompensation : ", false, -1},
  };
  for (const block_typ& bl : bloecke) {
    drucke("%s%s", bl.titel, R());
    int k = erster_mischer(bl.typ);
    for (int fz = 0; fz < b.n_fz && k >= 0; ++fz) {
      if (!fz_aktiv(fz)) continue;
      // In flight mode 5 the throttle and tail mixers hold one fixed value instead of a curve, in
      // inputs 0 and 1. Pitch and flare have -1 here and go on to the curve.
      if (fz == 4 && bl.autorotation_eingang >= 0) {
        const anteil_typ* a = eingang(k, bl.autorotation_eingang);
        if (!a) continue;
        punkte_holen(*a, bl.gaskurve);
        drucke("    Autorotation :   Fixed Val   =%4d%%%s", Hilf_int[0], R());
        continue;
      }
      // The inputs lie in reverse: flight mode 1 uses index 5, mode 2 index 4, mode 4 index 2. For
      // an index below 0 eingang gives nullptr.
      const anteil_typ* a = eingang(k, 5 - fz);
      if (!a) continue;
      int n = punkte_holen(*a, bl.gaskurve);
      char label[16];
      std::snprintf(label, sizeof label, "FZ%1d", fz + 1);
      kurve_malen(label, n);
    }
    drucke("%s", R());
    // Input 1 of the throttle mixer carries the direct throttle switch; -1 there prints no line.
    if (bl.typ == 52 && k >= 0) {
      const anteil_typ* direkt = eingang(k, 1);
      if (direkt && direkt->anteil_schalter() != -1)
        drucke("    Direktgasschalter = %5s%s%s", schaltername(direkt->anteil_schalter()).c_str(), R(), R());
    }
  }
}

void servos_drucken(const bericht_typ& b) {
  drucke("%s%s%s", R(), STRICH_70, R());
  drucke("  Servo/Mixers    travel and curvs          %s", R());
  drucke("%s", STRICH_70);
  for (int i = 0; i < Anzahl_mischer; ++i) {
    if (!M[i]) continue;
    const mixer_typ& m = *M[i];
    // Type 0 is an empty slot; 49, 52, 56, 57, 63 and 64 belong to the heli and combi sections; 54
    // and 55 are left out as well.
    if (in(m.spar_typ(), {0, 49, 52, 54, 55, 56, 57, 63, 64})) continue;
    drucke("%s%s", R(), R());
    // Mixers go on counting after the servos, so the number printed is always the slot plus one.
    if (i < SERVO_ANZAHL)
      drucke("  Servo %2d   %15s%s", i + 1, Mischername[i], R());
    else
      drucke("  Mixer %2d   %15s%s", i + 1, Mischername[i], R());
    drucke("  --------------------------%s", R());
    drucke("  Limit MAX : %4d%%   Limit MIN : %4d%%   from  : %4d%%%s", m.spar_max(), m.spar_min(), m.spar_mitte(), R());
    if (m.spar_prio() == 1)
      drucke("   mixer priority            ON%s", R());
    else
      drucke("  Mixer priority            OFF%s", R());
    for (int j = 0; j < b.eingaenge[i]; ++j) {
      const anteil_typ* a = eingang(i, j);
      // An unused input is skipped, but those after it keep their own numbers.
      if (!a || a->funktion() == 0) continue;
      drucke("%s      Input  %1d   : %-15s%s", R(), j + 1, funktionsname(a->funktion()), R());
      drucke("      Switch     : %5s     Slow  ON : %-4.2f   Slow OFF : %-4.2f%s",
             schaltername(a->anteil_schalter()).c_str(), a->slow_ein() * 0.1, a->slow_aus() * 0.1, R());
      int n = a->abschnitte();
      // Counts points from 1 as the print does: P(1) is w[19] and P(13) is w[31].
      auto P = [&](int i) { return static_cast<int>(a->w[19 + i - 1]); };
      drucke("      Curve      : P1=%4d%%  P2=%4d%%  P3=%4d%%  ", P(1), P(2), P(3));
      // n sections have n + 1 points, so 4 reaches P5, 6 reaches P7, 8 reaches P9 and 12 reaches
      // P13. A count between these steps prints as the step below.
      if (n >= 4) drucke("P4=%4d%%  P5=%4d%%", P(4), P(5));
      if (n >= 6) drucke("%s         P6=%4d%%  P7=%4d%%  ", R(), P(6), P(7));
      if (n >= 8) drucke("P8=%4d%%  P9=%4d%%  ", P(8), P(9));
      if (n >= 12) drucke("P10=%4d%%%s         P11=%4d%% P12=%4d%% P13=%4d%%", P(10), R(), P(11), P(12), P(13));
      drucke("%s", R());
    }
  }
}

void uhren_drucken(const bericht_typ& b) {
  drucke("%s%s%s%s", R(), R(), STRICH_70, R());
  drucke("  Clocks/ LapCounter   / Co-Pilot%s", R());
  drucke("%s%s", STRICH_70, R());
  for (int k = 0; k < Anzahl_timer && k < STOPPUHREN_MAX; ++k) {
    if (!Uhr.stop_uhr[k]) continue;
    const stopuhr_typ& u = *Uhr.stop_uhr[k];
    // A timer without a switch is not printed, whatever times it holds.
    if (u.uhr_schalter == 0) continue;
    std::string text = u.uhr_reset == 0 ? "manuel        RESET" : "automatic     RESET";
    text += u.uhr_start != 0 ? "          Countdown      " : "          Count Up       ";
    drucke("  Timer   %1d   : %-50s%s", k + 1, text.c_str(), R());
    drucke("                Switch   %5s", schaltername(u.uhr_schalter).c_str());
    // A start value other than 0 makes the timer count down, and only then is it shown.
    if (u.uhr_start != 0) {
      char zeit[16] = {};
      // int_to_ascii takes its arguments from the global Itas. The text goes to a buffer local to
      // this block, so set the fields anew before each call.
      Itas.art = 2;
      Itas.zahl = u.uhr_start;
      Itas.text = zeit;
      Itas.position = 0;
      Itas.basis = 10;
      int_to_ascii();
      drucke("               Start bei  %10s", zeit);
    }
    drucke("%s", R());
  }
  if (Uhr.zaehler_sw != 0) {
    drucke("  LapCounter        %5s", schaltername(Uhr.zaehler_sw).c_str());
    // The octal escape is the single byte 0x84, an a umlaut in DOS code pages 437 and 850; the
    // report text is therefore not UTF-8.
    if (b.runde_start != 0) drucke("  Laps            %3d abw\204rts", b.runde_start);
    drucke("%s%s", R(), R());
  }
  drucke("  Co-pilot  %5s%s", schaltername(Uhr.coach_vol).c_str(), R());
  // The value serves as a switch number; with 0 the co-pilot's details are left out.
  if (Uhr.coach_vol != 0) {
    drucke("    Timer Switch   1 = %5s%s", schaltername(Uhr.coach_t1_sw).c_str(), R());
    drucke("    Timer Switch   2 = %5s%s", schaltername(Uhr.coach_t2_sw).c_str(), R());
    if (Uhr.coach_minuten == 0)
      drucke(" Announcement in Secs.%s", R());
    else
      drucke(" Announcement in Min and seconds    ");
    if (Uhr.coach_countup == 0)
      drucke("    Ansage aufw\204rts/abw\204rts%s", R());
    else
      drucke("    Ansage nur abw\204rts%s", R());
  }
  for (int i = 0; i < 3; ++i) drucke("%s%s", R(), R());
}

}  // namespace

// Builds the printed name: the table text, for control and analogue switches the control's letters
// set into it, then a mark for the direction. Numbers 5 and -5 share a text, but only 5 gets the
// ^.
void schaltername_setzen(std::string& schaltername, int nummer) {
  int b = betrag(nummer);
  if (b >= PHYS_SCHALTERNAME_ANZAHL) {
    // No switch has this number.
    schaltername = "???";
  } else {
    schaltername = Text_6[Phys_schaltername[b]];
  }
  // Numbers 0, 1 and -1 have no direction to show; two blanks take the place of the mark.
  if (b <= 1) {
    schaltername += "  ";
    return;
  }
  // Positions 2 and 3 are overwritten below, so shorter texts are left alone. Switch records must
  // be loaded by now, or the table text stays unchanged.
  if (b >= 23 && b <= 34 && schaltername.size() >= 4) {
    // A control or analogue switch shows the control that feeds it.
    for (int k = 0; k < Anzahl_schalter && k < SCHALTER_MAX; ++k) {
      // Finds the record by its own number in w[2]. The loop goes on after a hit, so with
      // duplicates the last record decides.
      if (!Schalter_modell[k] || Schalter_modell[k]->w[2] != b) continue;
      int s = betrag(Schalter_modell[k]->w[1]);
      if (s < 13) {
        schaltername[3] = Text_6[Phys_gebername[s]][0];
      } else if (s <= 16) {
        schaltername[2] = Text_6[Phys_gebername[s]][0];
        schaltername[3] = Text_6[Phys_gebername[s]][1];
      } else {
        // From 17 on the control is shown as a two-digit number counted from 16: 21 gives 05 and
        // 29 gives 13.
        schaltername[2] = static_cast<char>('0' + (s - 16) / 10 % 10);
        schaltername[3] = static_cast<char>('0' + (s - 16) % 10);
      }
    }
  }
  schaltername += nummer > 0 ? "^" : " ";
}

void gebername_setzen(std::string& gebername, int nummer) {
  static const char* const namen[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "K", "L", "M", "TA", "TB", "TC", "TD"};
  gebername = nummer >= 1 && nummer <= 16 ? namen[nummer - 1] : "-";
}

// Prints the curve that punkte_holen left in Hilf_int; anz is its number of sections, so 4 shows
// five points. Each way out has ended the line exactly once, which is why the return for 4 and 5
// sections prints nothing more.
void kurve_malen(const char* txt, int anz) {
  const auto& H = Hilf_int;
  drucke("      %10s :   P1=%4d%%  P2=%4d%%  P3=%4d%%  ", txt, H[0], H[1], H[2]);
  if (anz < 4) {
    drucke("%s", R());
    return;
  }
  drucke("P4=%4d%%  P5=%4d%%%s", H[3], H[4], R());
  if (anz < 6) return;
  drucke("                     P6=%4d%%  P7=%4d%%  ", H[5], H[6]);
  if (anz < 8) {
    drucke("%s", R());
    return;
  }
  drucke("P8=%4d%%  P9=%4d%%  ", H[7], H[8]);
  if (anz < 12) {
    drucke("%s", R());
    return;
  }
  drucke("P10=%4d%%%s                     P11=%4d%% P12=%4d%% P13=%4d%%%s", H[9], R(), H[10], H[11], H[12], R());
}

cif_ergebnis kernel_druck_cif(std::span<const uint8_t> daten) {
  // Checked before anything is changed: a rejected file leaves the loaded model and Fdruck as they
  // were, and the caller gets the reason.
  cif_ergebnis e = cif_pruefen(daten);
  if (!e.ok()) return e;

  modellzustand_zuruecksetzen();
  bericht_typ b;
  leser l(daten);

  kopf_lesen(l, b);
  // The four counts stand together before the first record and steer the loops below.
  Anzahl_geber = static_cast<int8_t>(l.u8());
  Anzahl_schalter = static_cast<int8_t>(l.u8());
  Anzahl_mischer = static_cast<int8_t>(l.u8());
  Anzahl_timer = static_cast<int8_t>(l.u8());
  // Gives each slot a blank name of ten characters; mischer_lesen replaces it for the mixers in
  // the file.
  for (auto& name : Mischername) {
    std::memset(name, ' ', 10);
    name[10] = 0;
  }
  for (int k = 0; k < Anzahl_geber; ++k) geber_lesen(l, b, k);
  // Must come before the first print: names of switches 23 to 34 are looked up in these records,
  // and the title sections already print switch names.
  for (int k = 0; k < Anzahl_schalter; ++k) schalter_lesen(l, k);

  titel_drucken(b);
  lehrer_drucken();
  flugzustaende_drucken(b);
  geber_drucken(b);
  schalter_drucken();

  // The mixers have to be read before the next four sections, as differential, combi flag and
  // input counts are gathered here. The pitch flag is already known from the controls.
  for (int k = 0; k < Anzahl_mischer; ++k) mischer_lesen(l, b, k);
  differenz_drucken(b);
  if (b.combi) combi_drucken();
  if (b.pitch) heli_drucken(b);
  servos_drucken(b);

  for (int k = 0; k < Anzahl_timer; ++k) stopuhr_lesen(l, k);
  runden_lesen(l, b);
  uhren_drucken(b);

  // Stands after the last section because printing still reads the model globals. The result
  // returned is that of the check.
  re_initialize();
  return e;
}

}  // namespace drucken
