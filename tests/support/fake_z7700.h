// A fake Z7700 in its PC mode, for tests of the link and everything built on
// it. It opens a pseudo-terminal and answers on its own thread what the PC
// sends to the other end, at once, as the transmitter does: the probe 254,
// the handshake 7/6, every command from 2 to 12 and from 16 to 24, and 255,
// after which it stays silent until switched on again. It holds a parameter
// block, a model directory, model names, model images and RAM pages, updates
// its directory when a model is stored, records every byte it received, the
// status-line pairs of command 4, the blocks of command 3, the directories
// of command 12, the memory writes of command 8 and the RAM restores of
// command 21, and injects faults on demand. A directory written with
// command 12 drops the memories beyond its count.
//
// A test points the link at it with Z7700_COMn=geraet() (or opens geraet()
// directly). Every member is safe to call from the test's thread.
//
// A command can be given another behaviour with befehl_setzen: the handler
// reads the PC's bytes and answers through the Sitzung it is given.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "shared/records.h"

namespace test {

// Live values of command 16.
struct Geberwerte {
  std::array<int16_t, 16> prop{};      // inputs 1..16
  int16_t batterie = 0;                // raw battery reading
  int16_t scanner = 0;                 // raw scanner level
  std::array<int8_t, 12> schalter{};   // switches 2..13: -2, 0, 2
};

// A model image as the model file holds it: the version byte, the base type
// (0), the 15-character name in bytes 2 to 16; the rest of the `laenge` bytes
// is filler.
std::vector<uint8_t> modellbild(const std::string& name, int laenge = 200, uint8_t version = 20);

// The fake's parameter block at start: version 20, a name, a commissioning
// date of 5 March 1998, a serial number, calibration values and all bits of
// scan_speicher set.
z7700_typ fake_parameter();

// One memory write of command 8: start and end address as sent, and the
// data bytes.
struct Speicherschreiben {
  uint16_t anfang = 0;
  uint16_t ende = 0;
  std::vector<uint8_t> daten;
};

class FakeZ7700 {
 public:
  class Sitzung;
  using Befehl = std::function<void(Sitzung&)>;

  FakeZ7700();
  ~FakeZ7700();
  FakeZ7700(const FakeZ7700&) = delete;
  FakeZ7700& operator=(const FakeZ7700&) = delete;

  // The PC's end of the line.
  const std::string& geraet() const { return geraet_; }

  // --- Contents -------------------------------------------------------
  void parameter_setzen(const z7700_typ& p);
  z7700_typ parameter() const;
  // The reply to command 2 (software version); 20 at start.
  void version_setzen(uint8_t v);
  void ramdisk_setzen(const ramdisk_typ& r);
  ramdisk_typ ramdisk() const;
  // Memories 0..n-1 with these images; builds the directory (entries from
  // 0x0400 on) and takes the names from the images.
  void modelle_setzen(const std::vector<std::vector<uint8_t>>& bilder);
  std::vector<uint8_t> modell(int speicher) const;
  int modell_anzahl() const;
  // The name command 19 sends for a memory (15 characters, blank-padded).
  void name_setzen(int speicher, const std::string& name);
  std::string name(int speicher) const;
  void geberwerte_setzen(const Geberwerte& g);
  bool abgleichmodus() const;
  // The bytes a RAM dump sends: command 18 with page 0 or 1, command 24 with
  // page 2. Empty at start.
  void ram_seite_setzen(int seite, const std::vector<uint8_t>& daten);

  // --- Faults and states ------------------------------------------------
  // Answers the probe with 7 (service link) instead of 6.
  void service(bool an);
  // Off the line (cable pulled): everything is dropped and nothing answered.
  // Back on, the fake starts afresh, waiting for a command.
  void stumm(bool an);
  bool ist_stumm() const;
  // Sends `antworten` more answer bytes, then goes silent (stumm).
  void stumm_nach(int antworten);
  // Delays answer number `antwort` from now (0 = the next) by `ms`.
  void verspaeten(int ms, int antwort = 0);
  // Answers the command byte `kommando` with `antwort` instead of its own
  // first reply; KEINE_ANTWORT leaves it unanswered, -1 restores the normal
  // reply. For 254 the probe, for 3 and 12 the go-ahead (anything but 6 ends
  // the exchange), for 7 the handshake.
  static constexpr int KEINE_ANTWORT = 256;
  void antwort_ersetzen(uint8_t kommando, int antwort);
  // Answers the handshake's 6 with 12 (base types and languages missing).
  void handshake_fehler(bool an);
  // Commands 17, 18 and 24 send a final sum that does not match the data;
  // commands 8 and 21 answer their data bytes with a wrong running sum.
  void falsche_summe(bool an);
  // Command 20: answers the ready poll with `antwort` (declines the model);
  // -1 accepts again.
  void modell_ablehnen(int antwort);
  // Command 20: leaves the first `polls` ready polls unanswered.
  void bereit_nach(int polls);
  // After 255 the fake is out of its PC mode and silent; this switches it
  // on again in its PC mode.
  void einschalten();
  bool pc_modus() const;
  // A pause of the PC of more than this in the middle of an exchange makes
  // the fake start afresh with the next byte (1500 ms at start).
  void ruhezeit_setzen(int ms);

  // --- Records ----------------------------------------------------------
  std::vector<uint8_t> empfangen() const;                 // every byte received
  std::vector<uint8_t> kommandos() const;                 // the command bytes taken
  int anzahl(uint8_t kommando) const;                     // how often a command was taken
  std::vector<std::pair<std::string, std::string>> display() const;  // command-4 pairs
  std::vector<std::vector<uint8_t>> bloecke() const;      // 248-byte blocks of command 3
  std::vector<std::vector<uint8_t>> verzeichnisse() const;  // 504-byte directories of command 12
  int modell_bestaetigungen() const;                      // final 6 after command 17
  std::vector<Speicherschreiben> speicherschreiben() const;  // command 8
  std::vector<std::vector<uint8_t>> ram_schreiben() const;   // data of command 21
  int antworten() const;                                  // answer bytes sent
  void protokoll_loeschen();
  // Waits until the fake has read everything sent so far and waits for the
  // next byte; false after `ms`.
  bool ruhig_abwarten(int ms = 500);

  // A handler for a command byte (replaces the fake's own).
  void befehl_setzen(uint8_t kommando, Befehl b);

  // What a command handler does with the line and the fake's memory. Only
  // valid inside the handler, on the fake's thread, which holds the lock.
  class Sitzung {
   public:
    explicit Sitzung(FakeZ7700& f) : f_(f) {}
    // The next byte from the PC.
    uint8_t lesen();
    // Reads a byte that must be the PC's 6; any other byte ends the
    // exchange and is taken as the next command.
    void ack();
    // One answer byte.
    void antworten(uint8_t b);
    // The first reply to a command byte, unless a fault replaces it.
    // Returns the byte sent (or -2 when none).
    int erste_antwort(uint8_t kommando, uint8_t normal);
    z7700_typ& parameter();
    ramdisk_typ& ramdisk();
    std::vector<std::vector<uint8_t>>& modelle();
    std::vector<std::string>& namen();

   private:
    FakeZ7700& f_;
  };

 private:
  struct Neuanfang {
    std::optional<uint8_t> byte;
  };
  struct Halt {};

  void lauf();
  void behandeln(uint8_t k);
  uint8_t lesen();
  void ack();
  void antworten(uint8_t b);
  int erste_antwort(uint8_t kommando, uint8_t normal);
  void verzeichnis_bauen();
  std::string name_intern(int speicher) const;

  void kommando_2();
  void kommando_3();
  void kommando_4();
  void kommando_11();
  void kommando_12();
  void kommando_16();
  void kommando_17();
  void kommando_19();
  void kommando_20();
  void kommando_22();
  void kommando_8();
  void ram_abzug(uint8_t kommando);
  void kommando_21();

  int master_ = -1;
  int slave_ = -1;
  std::string geraet_;
  std::thread faden_;
  mutable std::mutex mutex_;
  std::unique_lock<std::mutex> sperre_;  // held by the fake's thread while it works
  bool halt_ = false;
  bool wartet_ = false;

  uint8_t puffer_[512]{};
  int anfang_ = 0;
  int ende_ = 0;
  int64_t letztes_byte_us_ = 0;
  bool im_austausch_ = false;
  bool neu_beginnen_ = false;
  uint8_t letztes_kommando_ = 0;

  z7700_typ parameter_{};
  uint8_t version_ = 20;
  ramdisk_typ ramdisk_{};
  std::vector<std::vector<uint8_t>> modelle_;
  std::vector<std::string> namen_;
  Geberwerte geber_{};
  bool abgleich_ = false;

  bool service_ = false;
  bool stumm_ = false;
  int stumm_nach_ = -1;
  int verspaetung_bei_ = -1;
  int verspaetung_ms_ = 0;
  std::map<uint8_t, int> ersatz_;
  bool handshake_fehler_ = false;
  bool falsche_summe_ = false;
  int ablehnen_ = -1;
  int bereit_nach_ = 0;
  bool pc_modus_ = true;
  int ruhezeit_ms_ = 1500;

  std::vector<uint8_t> empfangen_;
  std::vector<uint8_t> kommandos_;
  std::vector<std::pair<std::string, std::string>> display_;
  std::vector<std::vector<uint8_t>> bloecke_;
  std::vector<std::vector<uint8_t>> verzeichnisse_;
  int bestaetigungen_ = 0;
  std::array<std::vector<uint8_t>, 3> ram_seiten_;
  std::vector<Speicherschreiben> speicherschreiben_;
  std::vector<std::vector<uint8_t>> ram_schreiben_;
  int antworten_ = 0;

  std::map<uint8_t, Befehl> befehle_;
};

}  // namespace test
