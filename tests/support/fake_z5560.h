// A fake Z5560 transmitter for tests of the reader. It opens a
// pseudo-terminal and answers block requests on its own thread:
//   PC: n 0xCF 0xCF   ->  fake: 0x06
//   PC: 0x14          ->  fake: the 256 bytes of block n, then their XOR
// Its memory is 128 blocks of 256 bytes, filled with a pattern at start;
// block 115 byte 1 holds the memory count and block 127 bytes 190 and 192
// the version digits. It records the block numbers asked for and injects
// faults on demand.
//
// A test points the reader at it with Z7700_COMn=geraet(). Every member is
// safe to call from the test's thread.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

class FakeZ5560 {
 public:
  using Block = std::array<uint8_t, 256>;

  enum class Fehler {
    STUMM,          // takes the request and answers nothing
    FALSCHE_SUMME,  // sends all data with a check byte that does not match
    KURZ,           // sends only the first `laenge` data bytes
    NUR_MUELL,      // answers with bytes other than the acknowledgement
  };

  FakeZ5560();
  ~FakeZ5560();
  FakeZ5560(const FakeZ5560&) = delete;
  FakeZ5560& operator=(const FakeZ5560&) = delete;

  // The PC's end of the line.
  const std::string& geraet() const { return geraet_; }

  // --- Contents ---------------------------------------------------------
  void block_setzen(int n, const Block& b);
  Block block(int n) const;
  // Block 115 byte 1.
  void speicher_setzen(uint8_t anzahl);
  // Block 127 bytes 190 and 192, e.g. '3', '5'.
  void version_setzen(char haupt, char neben);

  // --- Faults -------------------------------------------------------------
  // The next `mal` requests of block `block` (-1: of any block) meet the
  // fault; mal = -1 for ever. `laenge` is the number of data bytes sent
  // with KURZ. A later call replaces an earlier one.
  void fehler_setzen(Fehler art, int block = -1, int mal = -1, int laenge = 100);
  void fehler_aus();
  // Bytes sent before every acknowledgement (none of them 0x06).
  void muell_vor_ack(const std::vector<uint8_t>& muell);

  // --- Records ------------------------------------------------------------
  // The block numbers of the requests taken, in order.
  std::vector<int> anfragen() const;
  // Every byte received.
  std::vector<uint8_t> empfangen() const;

 private:
  void lauf();
  bool lesen(uint8_t& b, int warte_ms);
  void senden(const std::vector<uint8_t>& bytes);
  void anfrage(int n);

  int master_ = -1;
  int slave_ = -1;
  std::string geraet_;
  std::thread faden_;
  mutable std::mutex mutex_;
  bool halt_ = false;

  std::vector<uint8_t> puffer_;
  size_t pos_ = 0;

  std::array<Block, 128> speicher_{};
  Fehler fehler_art_ = Fehler::STUMM;
  int fehler_block_ = -1;
  int fehler_mal_ = 0;
  int fehler_laenge_ = 100;
  std::vector<uint8_t> muell_;

  std::vector<int> anfragen_;
  std::vector<uint8_t> empfangen_;
};

}  // namespace test
