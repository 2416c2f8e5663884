/*
 * Plays the transmitter's side of the block transfer on a pseudo-terminal. The constructor opens
 * both ends, fills the memory and starts a thread in lauf(), which takes bytes from lesen(), looks
 * for a request and hands it to anfrage(). That method copies the block and the fault settings
 * under mutex_, then sends with the lock released. The test's setters and getters share the same
 * fields through this mutex. The thread ends when lesen() reports that halt_ is set.
 */
#include "tests/support/fake_z5560.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace test {
namespace {
constexpr uint8_t MARKE = 0xCF;
constexpr uint8_t ACK = 0x06;
constexpr uint8_t DATEN = 0x14;
// How long the fake waits for the PC's 0x14 after its acknowledgement.
constexpr int DATEN_WARTEZEIT_MS = 1000;
}  // namespace

FakeZ5560::FakeZ5560() {
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
    throw std::runtime_error("fake Z5560: no pseudo-terminal");
  char name[128]{};
  if (::ptsname_r(master_, name, sizeof name) != 0) throw std::runtime_error("fake Z5560: no pty name");
  geraet_ = name;
  // The fake keeps the PC's end open itself so that the line stays up while
  // the reader opens and closes its port, and sets it raw from the start.
  slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave_ < 0) throw std::runtime_error("fake Z5560: cannot open " + geraet_);
  // Without raw mode the terminal layer would echo and translate bytes of the binary protocol. The
  // master is then made non-blocking: lesen() and senden() do their own waiting.
  termios t{};
  ::tcgetattr(slave_, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(slave_, TCSANOW, &t);
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);

  // The sum is cut to 8 bits: block 2, byte 10 holds 62 + 70 + 1 = 133. Since 31 is odd, no two of
  // the 128 blocks have the same value at the same place, so mixed-up blocks are noticed.
  for (int n = 0; n < 128; ++n)
    for (int j = 0; j < 256; ++j) speicher_[n][j] = static_cast<uint8_t>(n * 31 + j * 7 + (j >> 3));
  // Set after the pattern, which would otherwise overwrite these bytes.
  speicher_[115][1] = 15;
  speicher_[127][190] = '3';
  speicher_[127][192] = '5';
  // Started last, since the thread uses the descriptor and the memory at once.
  faden_ = std::thread([this] { lauf(); });
}

FakeZ5560::~FakeZ5560() {
  {
    std::lock_guard<std::mutex> l(mutex_);
    halt_ = true;
  }
  // The thread still polls master_, so the descriptors may be closed only after it has ended.
  // Waiting in lesen(), it sees the flag after about 5 ms.
  if (faden_.joinable()) faden_.join();
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
}

void FakeZ5560::block_setzen(int n, const Block& b) {
  std::lock_guard<std::mutex> l(mutex_);
  // at() throws for numbers outside 0 to 127; a negative one becomes a very large index and throws
  // too.
  speicher_.at(static_cast<size_t>(n)) = b;
}

FakeZ5560::Block FakeZ5560::block(int n) const {
  std::lock_guard<std::mutex> l(mutex_);
  return speicher_.at(static_cast<size_t>(n));
}

void FakeZ5560::speicher_setzen(uint8_t anzahl) {
  std::lock_guard<std::mutex> l(mutex_);
  // Changes one byte inside block 115, so a later block_setzen for that block replaces it, and the
  // same goes for the version digits in block 127.
  speicher_[115][1] = anzahl;
}

void FakeZ5560::version_setzen(char haupt, char neben) {
  std::lock_guard<std::mutex> l(mutex_);
  speicher_[127][190] = static_cast<uint8_t>(haupt);
  speicher_[127][192] = static_cast<uint8_t>(neben);
}

void FakeZ5560::fehler_setzen(Fehler art, int block, int mal, int laenge) {
  // One lock for all four values, so that a request cannot meet a mixture of the old and the new
  // fault.
  std::lock_guard<std::mutex> l(mutex_);
  fehler_art_ = art;
  fehler_block_ = block;
  fehler_mal_ = mal;
  fehler_laenge_ = laenge;
}

void FakeZ5560::fehler_aus() {
  std::lock_guard<std::mutex> l(mutex_);
  // A count of 0 is enough to switch the fault off, because anfrage() tests it before the other
  // settings.
  fehler_mal_ = 0;
}

void FakeZ5560::muell_vor_ack(const std::vector<uint8_t>& muell) {
  std::lock_guard<std::mutex> l(mutex_);
  // Stays in force for later requests too; an empty list ends it.
  muell_ = muell;
}

std::vector<int> FakeZ5560::anfragen() const {
  std::lock_guard<std::mutex> l(mutex_);
  return anfragen_;
}

std::vector<uint8_t> FakeZ5560::empfangen() const {
  std::lock_guard<std::mutex> l(mutex_);
  return empfangen_;
}

// --- The fake's thread ------------------------------------------------------

bool FakeZ5560::lesen(uint8_t& b, int warte_ms) {
  auto grenze = std::chrono::steady_clock::now() + std::chrono::milliseconds(warte_ms);
  for (;;) {
    {
      // Held just for the look into the buffer and not during poll, so the test's calls are not
      // kept waiting.
      std::lock_guard<std::mutex> l(mutex_);
      if (halt_) return false;
      if (pos_ < puffer_.size()) {
        b = puffer_[pos_++];
        empfangen_.push_back(b);
        return true;
      }
    }
    if (warte_ms >= 0 && std::chrono::steady_clock::now() >= grenze) return false;
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, 5) > 0 && (p.revents & POLLIN)) {
      uint8_t neu[512];
      ssize_t n = ::read(master_, neu, sizeof neu);
      if (n > 0) {
        std::lock_guard<std::mutex> l(mutex_);
        // Reached only with an empty buffer, so no unread byte is lost by replacing it.
        puffer_.assign(neu, neu + n);
        pos_ = 0;
      }
    }
  }
}

void FakeZ5560::senden(const std::vector<uint8_t>& bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    ssize_t n = ::write(master_, bytes.data() + i, bytes.size() - i);
    if (n > 0) {
      // write may take part of the data; the rest follows in the next pass. A full line is tried
      // again after 1 ms, and any other error drops what is left.
      i += static_cast<size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else {
      return;
    }
  }
}

void FakeZ5560::lauf() {
  uint8_t a = 0, b = 0, c = 0;  // the last three bytes
  // Counts the bytes since the last request. Without it the zeros at the start would turn a bare
  // 0xCF 0xCF into a request for block 0.
  int gesehen = 0;
  for (;;) {
    uint8_t neu = 0;
    if (!lesen(neu, -1)) return;  // only on halt
    a = b;
    b = c;
    c = neu;
    // The window of three bytes finds a request behind stray bytes too: 0x55, 5, 0xCF, 0xCF still
    // asks for block 5. The limit keeps the index within the 128 blocks.
    if (++gesehen >= 3 && b == MARKE && c == MARKE && a < 128) {
      gesehen = 0;
      anfrage(a);
    }
  }
}

void FakeZ5560::anfrage(int n) {
  Fehler art{};
  bool fehler = false;
  int laenge = 0;
  std::vector<uint8_t> muell;
  Block daten{};
  {
    // Everything needed is copied in this block. The lock has to be free again before lesen(),
    // which takes the same non-recursive mutex.
    std::lock_guard<std::mutex> l(mutex_);
    anfragen_.push_back(n);
    if (fehler_mal_ != 0 && (fehler_block_ < 0 || fehler_block_ == n)) {
      fehler = true;
      art = fehler_art_;
      laenge = fehler_laenge_;
      // Positive counts run down to 0; -1 stays as it is and so lasts for ever.
      if (fehler_mal_ > 0) --fehler_mal_;
    }
    muell = muell_;
    daten = speicher_[static_cast<size_t>(n)];
  }
  if (fehler && art == Fehler::STUMM) return;
  if (fehler && art == Fehler::NUR_MUELL) {
    senden(std::vector<uint8_t>(40, 0x55));
    return;
  }
  muell.push_back(ACK);
  senden(muell);
  uint8_t x = 0;
  if (!lesen(x, DATEN_WARTEZEIT_MS)) return;
  if (x != DATEN) {
    // Not the go-ahead: the byte may begin the PC's next request.
    std::lock_guard<std::mutex> l(mutex_);
    // Possible because lesen() has just taken this byte from the buffer. lauf() reads it again as
    // the first byte of a request, and removing it from the record keeps it from being listed
    // twice.
    --pos_;
    empfangen_.pop_back();
    return;
  }
  std::vector<uint8_t> antwort(daten.begin(), daten.end());
  uint8_t pruef = 0;
  for (uint8_t d : daten) pruef ^= d;
  if (fehler && art == Fehler::KURZ) {
    // No check byte follows, so the reader gets `laenge` bytes and then silence.
    antwort.resize(static_cast<size_t>(laenge));
  } else {
    // XOR with a value other than 0 always changes the check byte, whatever the data are.
    antwort.push_back(fehler && art == Fehler::FALSCHE_SUMME ? static_cast<uint8_t>(pruef ^ 0x5A) : pruef);
  }
  senden(antwort);
}

}  // namespace test
