/*
 * Reads a transmitter's memory over the serial line into one image in memory and saves it as a
 * dump file. reader_ausfuehren drives it: PROG.INI gives the port, sender_lesen asks one block for
 * the number of memories and fetches the blocks which that number calls for, and
 * d56_dateiname_eingeben writes them out. The steps hand their results on through the globals
 * below, so the port must be set before a block is read, and Letzter_block before the dump is
 * written. Failures are shown in boxes on the screen; the two error strings outlive the run so
 * that they can be printed once the terminal is closed.
 */
#include "migration/reader/reader.h"

#include <cstdio>

#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "platform/serial.h"
#include "platform/textscreen.h"

namespace reader {

// Can be changed at run time; 20 rounds of 10 ms make about 200 ms without a byte. byte_erwarten
// and ack_abwarten read it afresh on each call, and with 0 or less both fail at once.
int Empfangsrunden = Z5560_EMPFANGSRUNDEN;

std::string Port_name;
// block_lesen tests a port base just for 0, meaning no port; the bytes themselves go through
// dos::seriell().
uint16_t Port_basis = 0;
int Port_nummer = 0;
std::string Port_fehler;
std::vector<uint8_t> Speicherabbild;
uint8_t Speicher_anzahl = 0;
// Inclusive: 18 means the 19 blocks 0..18. sender_lesen sets it and d56_dateiname_eingeben reads
// it.
uint8_t Letzter_block = 0;
std::string Dump_fehler;
bool Dump_fehlgeschlagen = false;

namespace {
constexpr const char* PROG_INI = "PROG.INI";
constexpr size_t ABBILD_GROESSE = Z5560_BLOECKE * Z5560_BLOCKLAENGE;
constexpr size_t PORT_NAME_MAX = 255;

// Leaves an image of the right size alone, because block_lesen calls this for block after block
// and those read earlier must survive. An emptied image is filled with zeros again.
void abbild_anlegen() {
  if (Speicherabbild.size() != ABBILD_GROESSE) Speicherabbild.assign(ABBILD_GROESSE, 0);
}
}  // namespace

void reader_zuruecksetzen() {
  Port_name.clear();
  Port_basis = 0;
  Port_nummer = 0;
  Port_fehler.clear();
  Speicherabbild.clear();
  Speicher_anzahl = 0;
  Letzter_block = 0;
  Dump_fehler.clear();
  Dump_fehlgeschlagen = false;
  dos::com_port().schliessen();
}

// --- PROG.INI ----------------------------------------------------------------

std::string prog_ini_zeile(std::string_view inhalt) {
  // Without a line end find_first_of gives npos and substr takes the whole text. "COM2\r\nabc"
  // gives "COM2"; blanks are kept, so "COM2 " is later refused by port_nummer.
  size_t ende = inhalt.find_first_of("\r\n");
  std::string_view z = inhalt.substr(0, ende);
  if (z.size() > PORT_NAME_MAX) z = z.substr(0, PORT_NAME_MAX);
  return std::string(z);
}

int port_nummer(std::string_view name) {
  if (name == "COM1") return 1;
  if (name == "COM2") return 2;
  if (name == "COM3") return 3;
  if (name == "COM4") return 4;
  return 0;
}

uint16_t port_basis_von(int nummer) {
  switch (nummer) {
    case 1: return 0x3F8;
    case 2: return 0x2F8;
    case 3: return 0x3E8;
    case 4: return 0x2E8;
    default: return 0;
  }
}

namespace {
// The first line of PROG.INI; false when the file cannot be read.
bool prog_ini_erste_zeile(std::string& zeile) {
  std::vector<uint8_t> inhalt;
  if (!dos::datei_lesen(PROG_INI, inhalt)) return false;
  // A readable but empty file gives an empty line, which prog_ini_lesen reports as an error in the
  // file and not as a missing file.
  zeile = prog_ini_zeile(std::string_view(reinterpret_cast<const char*>(inhalt.data()), inhalt.size()));
  return true;
}

void ini_fehler(std::string_view text) {
  rahmen_zeichnen(1, 5, 80, 3);
  fehlerton_ausgeben();
  zeilenende();
  schreiben(text);
  schreiben(" weiter ");
  taste_j_abwarten();
}
}  // namespace

// On false Port_nummer and Port_basis stay as they were, while Port_name may already hold the bad
// line. True means that the file names a port, not that its device opened: that failure is left in
// Port_fehler.
bool prog_ini_lesen() {
  std::string zeile;
  if (!prog_ini_erste_zeile(zeile)) {
    ini_fehler(" !!! Datei PROG.INI nicht vorhanden !!! ");
    return false;
  }
  Port_name = zeile;
  int n = port_nummer(Port_name);
  if (n == 0) {
    ini_fehler(" !!! Fehler in Datei PROG.INI !!! ");
    return false;
  }
  Port_nummer = n;
  Port_basis = port_basis_von(n);
  uart_einstellen();
  return true;
}

void uart_einstellen() {
  // 9600 baud, 8 data bits, no parity, one stop bit, polled.
  Port_fehler.clear();
  if (!dos::com_oeffnen(Port_nummer, BAUD, Port_fehler)) return;
  dos::seriell_setzen(nullptr);
}

// Asks until the user confirms the port, then loads the new file through prog_ini_lesen. A write
// error ends the loop too, and prog_ini_lesen then works with whatever PROG.INI is on the disk.
void prog_ini_erstellen() {
  ganzer_bildschirm_loeschen();
  rahmen_zeichnen(1, 1, 80, 4);
  auto nicht_eroeffnet = [] {
    rahmen_zeichnen(1, 5, 80, 5);
    fehlerton_ausgeben();
    zeilenende();
    schreiben(" !!! Datei PROG.INI kann nicht eroeffnet werden !!! ");
    zeilenende();
    zeilenende();
    schreiben(" weiter ");
    taste_j_abwarten();
  };
  for (;;) {
    // Declared inside the loop, so another round after the answer "no" starts with a fresh file
    // object.
    dos::SichereDatei datei;
    if (!datei.oeffnen(PROG_INI)) {
      nicht_eroeffnet();
      break;
    }
    rahmen_zeichnen(10, 5, 60, 12);
    schreiben_zeile(" An welcher seriellen Schnittstelle wird das     ");
    schreiben_zeile(" Interface fuer die ZENKO qx 5560 angeschlossen ?");
    rahmen_zeichnen(20, 8, 27, 8);
    std::string wahl;
    while (wahl.empty()) {
      zeilenende();
      schreiben_zeile("1 - COM 1");
      schreiben_zeile("2 - COM 2");
      schreiben_zeile("3 - COM 3");
      schreiben_zeile("4 - COM 4");
      zeilenende();
      schreiben("Bitte w\204hlen: ");
      // Keys typed ahead are dropped so that they cannot answer the question, and the screen is
      // brought up to date before taste_holen waits.
      dos::tastatur().leeren();
      dos::textbildschirm().aktualisieren();
      // Key 3 gives "COM3"; anything outside 1..4 leaves wahl empty and the menu is printed again.
      auto c = static_cast<char>(dos::tastatur().taste_holen() & 0xFF);
      if (c >= '1' && c <= '4') wahl = std::string("COM") + c;
    }
    datei.schreiben_text(wahl + "\r\n");
    fenster_loeschen(13, 5, 50, 12);
    if (!datei.abschliessen()) {
      nicht_eroeffnet();
      break;
    }
    fenster_loeschen(1, 5, 80, 15);
    rahmen_zeichnen(1, 5, 80, 9);
    std::string zeile;
    // Read back from the disk, so the user confirms what was stored and not what was typed.
    prog_ini_erste_zeile(zeile);
    zeilenende();
    schreiben("Sie haben die serielle Schnittstelle ");
    schreiben(zeile);
    schreiben(" gewaehlt.");
    zeilenende();
    zeilenende();
    schreiben("Sind die Angaben richtig ? ");
    bool richtig = ja_nein_fragen();
    fenster_loeschen(1, 5, 80, 9);
    if (richtig) break;
  }
  if (prog_ini_lesen()) ganzer_bildschirm_loeschen();
}

// --- Transmitter -------------------------------------------------------------

namespace {

bool senden(uint8_t b) {
  auto& p = dos::seriell();
  return p.schreiben(b) && p.sendebereit();
}

// One awaited byte within the receive rounds.
bool byte_erwarten(uint8_t& b) {
  auto& p = dos::seriell();
  for (int z = Empfangsrunden; z > 0; --z)
    if (p.empfangen(b)) return true;
  return false;
}

// Whatever an earlier attempt left on the line would be taken for the
// answer to the next request: it goes first.
void eingang_verwerfen() {
  auto& p = dos::seriell();
  uint8_t b = 0;
  for (int i = 0; i < VERWERFEN_GRENZE && p.zeichen_wartet(); ++i) p.empfangen(b);
}

// Other bytes ahead of the acknowledgement are skipped: 0x00, 0x41, 0x06 succeeds at the third
// byte.
bool ack_abwarten() {
  auto& p = dos::seriell();
  // Skipped bytes use up the same rounds: a chattering line ends the wait.
  for (int z = Empfangsrunden; z > 0; --z) {
    uint8_t b = 0;
    if (p.empfangen(b) && b == Z5560_ACK) return true;
  }
  return false;
}

// One full exchange for block n. The data bytes go into the image before the check byte is known,
// so after false the block may be half new; a later attempt overwrites its 256 places.
bool block_versuch(int n) {
  eingang_verwerfen();
  if (!senden(static_cast<uint8_t>(n)) || !senden(Z5560_BLOCK_MARKE) || !senden(Z5560_BLOCK_MARKE))
    return false;
  if (!ack_abwarten()) return false;
  if (!senden(Z5560_DATEN_ANFORDERN)) return false;
  uint8_t pruef = 0;
  for (int j = 0; j < Z5560_BLOCKLAENGE; ++j) {
    uint8_t b = 0;
    if (!byte_erwarten(b)) return false;
    Speicherabbild[static_cast<size_t>(j) * Z5560_BLOECKE + static_cast<size_t>(n)] = b;
    // Running XOR: data bytes 0x12, 0x34 and then zeros expect the check byte 0x26.
    pruef ^= b;
  }
  uint8_t c = 0;
  return byte_erwarten(c) && c == pruef;
}

}  // namespace

// Up to five full attempts, each beginning with the request again. After false the contents of
// block n in the image must not be used.
bool block_lesen(uint16_t port_basis, int n) {
  // Without a port there is nothing to talk to.
  if (port_basis == 0 || n < 0 || n >= Z5560_BLOECKE) return false;
  abbild_anlegen();
  for (int versuch = 0; versuch < Z5560_VERSUCHE; ++versuch)
    if (block_versuch(n)) return true;
  return false;
}

uint8_t abbild_byte(int n, int j) {
  if (n < 0 || n >= Z5560_BLOECKE || j < 0 || j >= Z5560_BLOCKLAENGE) return 0;
  abbild_anlegen();
  // Bytes with the same j lie side by side: byte 1 of block 115 is at 1 * 128 + 115 = 243.
  return Speicherabbild[static_cast<size_t>(j) * Z5560_BLOECKE + static_cast<size_t>(n)];
}

bool version_pruefen() {
  rahmen_zeichnen(10, 7, 61, 8);
  zeilenende();
  zeilenende();
  schreiben("                 Versionstest");
  if (block_lesen(Port_basis, Z5560_VERSION_BLOCK)) {
    zeilenende();
    schreiben("                 Version: ");
    // No terminating zero, hence the explicit length 3 below. The characters '1' and '2' at 190
    // and 192 appear as 1.2.
    char v[3] = {static_cast<char>(abbild_byte(Z5560_VERSION_BLOCK, 190)), '.',
                 static_cast<char>(abbild_byte(Z5560_VERSION_BLOCK, 192))};
    schreiben(std::string_view(v, 3));
  }
  // Every transmitter is taken: the version is shown for the user to judge,
  // and a transmitter that does not answer ends in the read-error box, which
  // offers another port.
  return true;
}

// Gets the memory count from block 115, then blocks 0..Letzter_block into the image. After false
// the image is incomplete and must not be dumped. Both boxes are cleared on either way out.
bool sender_lesen() {
  abbild_anlegen();
  rahmen_zeichnen(10, 15, 61, 8);
  if (!block_lesen(Port_basis, Z5560_ANZAHL_BLOCK)) {
    fenster_loeschen(10, 15, 61, 8);
    fenster_loeschen(10, 7, 61, 8);
    return false;
  }
  Speicher_anzahl = abbild_byte(Z5560_ANZAHL_BLOCK, 1);
  schreiben(std::to_string(Speicher_anzahl));
  schreiben(" Speicher.");
  zeilenende();
  zeilenende();
  bool ergebnis = false;
  int letzter = -1;
  // The count picks the last block: 30 memories need blocks 0..35. A number not listed leaves
  // letzter at -1, and no further block is read.
  switch (Speicher_anzahl) {
    case 15: letzter = 18; break;
    case 18: letzter = 18; break;
    case 30: letzter = 35; break;
    case 99: letzter = 114; break;
    default: break;
  }
  if (letzter >= 0) {
    Letzter_block = static_cast<uint8_t>(letzter);
    schreiben_zeile("Daten vom Sender lesen.");
    rahmen_zeichnen(12, 17, 57, 3);
    // A retry starts again at block 0, and the user may repeat it without limit.
    for (;;) {
      zeilenende();
      schreiben("Block Nr.: ");
      bool alle = true;
      for (int i = 0; i <= Letzter_block; ++i) {
        if (!block_lesen(Port_basis, i)) {
          alle = false;
          break;
        }
        // "Block Nr.: " fills columns 1..11, so the number is overwritten in place at column 12.
        gehe_zu(12, 1);
        hex_ausgeben(static_cast<uint8_t>(i));
      }
      verzoegern(500);
      if (alle) {
        ergebnis = true;
        break;
      }
      zeilenende();
      schreiben("!!! Uebertragungsfehler !!!  noch einmal ? ");
      if (!fehler_ja_nein_fragen()) break;
    }
  } else {
    zeilenende();
    schreiben("Fehler im Speicher ! (kein Lesen m\224glich)");
    zeilenende();
    zeilenende();
    schreiben("Weiter? ");
    zeilenende();
    taste_j_abwarten();
  }
  // Blocks 19..21 are not read but added as zeros, so this dump has 22 blocks, 22 * 256 = 5632
  // bytes.
  if (Speicher_anzahl == 18) {
    for (int n = 19; n <= 21; ++n)
      for (int j = 0; j < Z5560_BLOCKLAENGE; ++j)
        Speicherabbild[static_cast<size_t>(j) * Z5560_BLOECKE + static_cast<size_t>(n)] = 0;
    Letzter_block = 21;
  }
  fenster_loeschen(10, 15, 61, 8);
  fenster_loeschen(10, 7, 61, 8);
  return ergebnis;
}

// Turns the interleaved image back into block order, 256 bytes per block. With erster above
// letzter the result is empty.
std::vector<uint8_t> dump_inhalt(int erster, int letzter) {
  std::vector<uint8_t> d;
  for (int i = erster; i <= letzter; ++i)
    for (int j = 0; j < Z5560_BLOCKLAENGE; ++j) d.push_back(abbild_byte(i, j));
  return d;
}

// --- Dump file ---------------------------------------------------------------

bool datei_vorhanden(const std::string& name) {
  // Existence is tested by opening for reading, so a file that cannot be opened counts as absent.
  std::FILE* f = dos::datei_oeffnen(name, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

bool d56_datei_schreiben(int x, int y, int erster, int letzter, const std::string& name) {
  gehe_zu(x, y);
  zeile_loeschen_ab();
  text_invers_schreiben("Daten => File: " + name);
  // The dump goes to a temporary file first: a failed write leaves an
  // older dump of the same name whole.
  dos::SichereDatei datei;
  bool ok = datei.oeffnen(name);
  for (int i = erster; ok && i <= letzter; ++i) {
    gehe_zu(x, y + 1);
    hex_ausgeben(static_cast<uint8_t>(i));
    std::vector<uint8_t> block = dump_inhalt(i, i);
    ok = datei.schreiben(block);
  }
  if (ok) ok = datei.abschliessen();
  if (!ok) {
    // Makes reader_ausfuehren return 1; it stays set until reader_zuruecksetzen.
    Dump_fehlgeschlagen = true;
    Dump_fehler = datei.fehler().empty() ? "cannot write " + name : datei.fehler();
    datei.verwerfen();
    gehe_zu(x, y + 1);
    zeile_loeschen_ab();
    fehlerton_ausgeben();
    schreiben("!!! Datei " + name + " nicht geschrieben !!! ");
    taste_j_abwarten();
  }
  return ok;
}

void d56_dateiname_eingeben() {
  rahmen_zeichnen(3, 10, 75, 8);
  gehe_zu(1, 1);
  schreiben("Dateiname eingeben:");
  for (;;) {
    gehe_zu(3, 3);
    schreiben("Name der Datei ?         .D56");
    std::string eingabe;
    while (eingabe.empty()) {
      // The prompt starts at column 3 and leaves columns 19..27 free before ".D56", so eight
      // characters from column 20 just fit.
      gehe_zu(20, 3);
      eingabe = zeile_eingeben(DATEINAME_ZEICHEN, 8);
    }
    std::string name = eingabe + ".D56";
    if (datei_vorhanden(name)) {
      gehe_zu(1, 4);
      text_invers_schreiben("!! " + name + " schon vorhanden !! ueberschreiben ?");
      schreiben(" ");
      if (!fehler_ja_nein_fragen()) {
        gehe_zu(1, 4);
        zeile_loeschen_ab();
        continue;
      }
    }
    // The result needs no test here: d56_datei_schreiben has already shown and recorded a failure.
    d56_datei_schreiben(3, 5, 0, Letzter_block, name);
    break;
  }
  fenster_loeschen(3, 10, 75, 8);
}

void auslesen_durchfuehren() {
  ganzer_bildschirm_loeschen();
  if (!version_pruefen()) {
    rahmen_zeichnen(20, 15, 30, 9);
    fehlerton_ausgeben();
    schreiben_zeile("Fehler :");
    schreiben_zeile("Falsche Versionsnummer,");
    schreiben_zeile("oder Sender nicht");
    schreiben_zeile("angeschlossen.");
    zeilenende();
    schreiben("Weiter ? ");
    taste_j_abwarten();
    return;
  }
  if (sender_lesen()) {
    d56_dateiname_eingeben();
    return;
  }
  rahmen_zeichnen(10, 10, 40, 12);
  fehlerton_ausgeben();
  schreiben("Fehler : Sender lesen.");
  zeilenende();
  zeilenende();
  zeilenende();
  schreiben("Schnittstelle ist: " + Port_name);
  zeilenende();
  zeilenende();
  schreiben("Schnittstelle \204ndern = Taste N ");
  zeilenende();
  schreiben("Weiter = Taste J ");
  // N stores and sets up another port, but the read is not repeated in this run.
  if (!ja_nein_fragen()) prog_ini_erstellen();
}

int reader_ausfuehren() {
  reader_zuruecksetzen();
  ganzer_bildschirm_loeschen();
  // Goes on even without a usable port: Port_basis is then 0, block_lesen refuses at once and the
  // read-error box follows.
  if (!prog_ini_lesen()) prog_ini_erstellen();
  abbild_anlegen();
  ganzer_bildschirm_loeschen();
  auslesen_durchfuehren();
  ganzer_bildschirm_loeschen();
  Speicherabbild.clear();
  Speicherabbild.shrink_to_fit();
  // A failed read alone still gives 0.
  return Dump_fehlgeschlagen ? 1 : 0;
}

}  // namespace reader
