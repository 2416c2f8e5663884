/*
 * Simulates a transmitter that is read and written over a serial line by one-byte commands. The
 * thread in lauf() fetches a command with lesen(), and behandeln() passes it to a built-in handler
 * or to one set by the test, which works through a Sitzung. Handlers go byte by byte: the PC's
 * byte, then an answer by antworten(). The thread holds mutex_ throughout and gives it up just
 * while it waits for input or delays an answer; the test's calls get in there. Neuanfang breaks
 * off an exchange and Halt ends the thread.
 */
#include "tests/support/fake_z7700.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

#include "shared/common.h"

namespace test {
namespace {

// The monotonic clock does not jump when the system time is set, so the pauses measured with it
// stay right.
int64_t jetzt_us() {
  timespec ts{};
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

constexpr uint8_t ACK = 6;
constexpr uint16_t SPEICHER_ANFANG = 0x0400;

// The conversion works in both directions, so it serves for reading directory fields as well as
// for writing them.
uint16_t be(uint16_t feld) { return be16u(feld); }

// Cuts or fills with blanks to exactly 15 characters, the fixed length of a name in an image and
// on the line.
std::string name15(std::string n) {
  n.resize(15, ' ');
  return n;
}

}  // namespace

std::vector<uint8_t> modellbild(const std::string& name, int laenge, uint8_t version) {
  // A length below 17 is raised to 17, the room for the 2 leading bytes and the 15 characters of
  // the name.
  std::vector<uint8_t> b(static_cast<size_t>(std::max(laenge, 17)));
  // A pattern from the position, so that shifted or missing bytes show: byte 17, the first after
  // the name, holds 17 * 7 + 3 = 122.
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 7 + 3);
  // A model image is a model file: version, base type, then the name.
  b[0] = version;
  b[1] = 0;
  std::string n = name15(name);
  std::memcpy(&b[2], n.data(), 15);
  return b;
}

z7700_typ fake_parameter() {
  z7700_typ p{};
  p.version = 20;
  p.subversion = 1;
  // 20 characters and the closing zero byte.
  std::memcpy(p.user_name, "FAKE TRANSMITTER    ", 21);
  // Numbers of more than one byte are stored with the high byte first, because kommando_2() sends
  // the bytes of this structure just as they lie in memory.
  p.spannung = be16(960);
  p.datum = be32(datum_packen(1998, 2, 5));
  p.service_datum = be32(datum_packen(1999, 5, 17));
  p.betriebszeit = be32(90061);
  p.v_max = be16(1050);
  p.v_min = be16(880);
  p.passwort = be16(1234);
  p.aktuelle_sprache = 2;
  p.checksum = 0x5A;
  p.scan_speicher = static_cast<int8_t>(0xFF);
  for (int i = 0; i < 18; ++i) {
    // Different values for each channel and position, so that swapped entries are noticed. The
    // range -117 to 117 fits in a signed char.
    p.abgleich_oben[i] = static_cast<char>(100 + i);
    p.abgleich_mitte[i] = static_cast<char>(i);
    p.abgleich_unten[i] = static_cast<char>(-100 - i);
  }
  p.seriennummer = be32(770123);
  p.kontrast = 8;
  p.goodies = 0x15;
  p.band = 7;
  p.seriennummer_ok = static_cast<int8_t>(170);
  // Copies the 14 characters without a closing zero, so this field must be compared by length.
  std::memcpy(p.secdate, "5Z7700 V2.0 98", 14);
  for (int i = 0; i < 50; ++i) p.reserve[i] = static_cast<char>(0xA0 + i);
  return p;
}

FakeZ7700::FakeZ7700() {
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
    throw std::runtime_error("fake Z7700: no pseudo-terminal");
  char name[128]{};
  if (::ptsname_r(master_, name, sizeof name) != 0) throw std::runtime_error("fake Z7700: no pty name");
  geraet_ = name;
  // The fake keeps the PC's end open itself, so that the line stays up while
  // the link closes and opens its port, and sets it raw from the start.
  slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave_ < 0) throw std::runtime_error("fake Z7700: cannot open " + geraet_);
  // Raw mode matters here because command and data bytes such as 3, 17 and 19 are control
  // characters to a normal terminal, which would act on them instead of passing them on.
  termios t{};
  ::tcgetattr(slave_, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(slave_, TCSANOW, &t);
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);

  parameter_ = fake_parameter();
  // An empty list still builds a valid directory, with count 0 and the end at the start address.
  // This has to be done before the thread can answer a request for it.
  modelle_setzen({});
  faden_ = std::thread([this] { lauf(); });
}

FakeZ7700::~FakeZ7700() {
  {
    std::lock_guard<std::mutex> l(mutex_);
    halt_ = true;
  }
  // First the thread, then the descriptors, since lesen() polls master_ until it sees halt_.
  if (faden_.joinable()) faden_.join();
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
}

// --- The fake's thread --------------------------------------------------

void FakeZ7700::lauf() {
  // Kept as a member so that lesen() and antworten() can release and retake it from deep inside a
  // handler. Handlers may therefore use the fields directly, but must not call the public methods,
  // which would lock again.
  sperre_ = std::unique_lock<std::mutex>(mutex_);
  int naechstes = -1;  // a byte that ended the last exchange and starts the next
  for (;;) {
    try {
      // Between commands a long pause or a restart has nothing to break off; lesen() checks this
      // flag before it throws.
      im_austausch_ = false;
      uint8_t k = naechstes >= 0 ? static_cast<uint8_t>(naechstes) : lesen();
      naechstes = -1;
      im_austausch_ = true;
      // Recorded before the handling, so an exchange that is broken off is listed too.
      kommandos_.push_back(k);
      behandeln(k);
      // Set only after a complete exchange; the answer to command 6 depends on it.
      letztes_kommando_ = k;
    } catch (const Neuanfang& n) {
      // A byte that did not fit the old exchange becomes the next command. With a restart asked
      // for by the test there is none, and the loop waits for a new one.
      naechstes = n.byte ? *n.byte : -1;
      // Otherwise a 6 after a broken exchange could pass for the second byte of the handshake.
      letztes_kommando_ = 0;
    } catch (const Halt&) {
      break;
    }
  }
  sperre_.unlock();
}

uint8_t FakeZ7700::lesen() {
  for (;;) {
    if (halt_) throw Halt{};
    // Set by stumm() and einschalten() when the line comes back. The flag is used up here even
    // between commands, so that it cannot break off a later exchange.
    if (neu_beginnen_) {
      neu_beginnen_ = false;
      if (im_austausch_) throw Neuanfang{};
    }
    if (anfang_ < ende_) {
      uint8_t b = puffer_[anfang_++];
      // Recorded before the test for silence, so the record also holds bytes that the fake
      // ignores.
      empfangen_.push_back(b);
      if (stumm_ || !pc_modus_) continue;  // off the line or out of PC mode
      int64_t t = jetzt_us();
      // A gap longer than ruhezeit_ms_ inside an exchange means that the PC has given up and begun
      // anew. The byte after the gap is carried in the exception and taken as a command.
      bool pause = im_austausch_ && t - letztes_byte_us_ > static_cast<int64_t>(ruhezeit_ms_) * 1000;
      // Updated before the throw, so the new exchange measures its pauses from its own first byte.
      letztes_byte_us_ = t;
      if (pause) throw Neuanfang{b};
      return b;
    }
    // Tells ruhig_abwarten() that no byte is being worked on. It changes only under the lock, so
    // the short turns of an idle loop do not show outside.
    wartet_ = true;
    sperre_.unlock();
    pollfd p{master_, POLLIN, 0};
    int r = ::poll(&p, 1, 5);
    ssize_t n = 0;
    // Read into a local array first, because the shared buffer may be touched only with the lock
    // held.
    uint8_t neu[sizeof puffer_];
    if (r > 0 && (p.revents & POLLIN)) n = ::read(master_, neu, sizeof neu);
    sperre_.lock();
    wartet_ = false;
    if (n > 0) {
      // The old contents are used up at this point, so the new bytes can start at 0 again.
      std::memcpy(puffer_, neu, static_cast<size_t>(n));
      anfang_ = 0;
      ende_ = static_cast<int>(n);
    }
  }
}

void FakeZ7700::ack() {
  uint8_t b = lesen();
  // Any other byte ends the exchange and is tried as a command, which lets the fake find its way
  // back after an error on the PC's side.
  if (b != ACK) throw Neuanfang{b};
}

void FakeZ7700::antworten(uint8_t b) {
  // An answer held back in this way does not count in antworten_, so positions given to
  // verspaeten() refer to answers really made.
  if (stumm_ || !pc_modus_) return;
  if (verspaetung_bei_ == antworten_) {
    // Cleared before the lock is released, so a new delay set by the test during the sleep is not
    // wiped out afterwards.
    verspaetung_bei_ = -1;
    int ms = verspaetung_ms_;
    sperre_.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    sperre_.lock();
    // The destructor may have run up to its join during the sleep.
    if (halt_) throw Halt{};
  }
  for (;;) {
    ssize_t n = ::write(master_, &b, 1);
    if (n < 0 && errno == EINTR) continue;
    break;  // a full line drops the byte, as a real line would lose it
  }
  ++antworten_;
  // Counts down with each answer: with 1 the present byte still goes out and silence follows. At
  // -1 the countdown is off.
  if (stumm_nach_ > 0 && --stumm_nach_ == 0) {
    stumm_nach_ = -1;
    stumm_ = true;
  }
}

// Sends the answer to the command byte, or the one the test has put in its place. The result lets
// a handler stop when it did not send a 6, as kommando_3() and kommando_12() do; -2 means that
// nothing was sent.
int FakeZ7700::erste_antwort(uint8_t kommando, uint8_t normal) {
  auto e = ersatz_.find(kommando);
  int a = e != ersatz_.end() ? e->second : normal;
  if (a == KEINE_ANTWORT) return -2;
  antworten(static_cast<uint8_t>(a));
  return a;
}

void FakeZ7700::behandeln(uint8_t k) {
  // A handler set by the test comes before the built-in one, so known commands can be replaced as
  // well as new ones added.
  auto eigener = befehle_.find(k);
  if (eigener != befehle_.end()) {
    Sitzung s(*this);
    eigener->second(s);
    return;
  }
  switch (k) {
    case 254:
      erste_antwort(k, service_ ? 7 : 6);
      break;
    case 255:
      // No answer. From here on incoming bytes are recorded and dropped until einschalten() is
      // called.
      pc_modus_ = false;
      break;
    case 7:
      erste_antwort(k, ACK);
      break;
    case 6:
      // The second byte of the handshake, or the end of the calibration mode.
      if (letztes_kommando_ == 7 && handshake_fehler_)
        antworten(12);
      else
        antworten(ACK);
      abgleich_ = false;
      break;
    case 5:
      erste_antwort(k, ACK);
      abgleich_ = true;
      break;
    case 2: kommando_2(); break;
    case 3: kommando_3(); break;
    case 4: kommando_4(); break;
    case 9:
      modelle_.clear();
      namen_.clear();
      // The directory has to follow the emptied memory, or it would still list the old models.
      verzeichnis_bauen();
      erste_antwort(k, ACK);
      break;
    case 10:
      erste_antwort(k, ACK);
      break;
    case 11: kommando_11(); break;
    case 12: kommando_12(); break;
    case 16: kommando_16(); break;
    case 17: kommando_17(); break;
    case 19: kommando_19(); break;
    case 20: kommando_20(); break;
    case 22: kommando_22(); break;
    case 8: kommando_8(); break;
    // Both commands share one handler and differ in nothing but the byte passed for the first
    // answer.
    case 18:
    case 24: ram_abzug(k); break;
    case 21: kommando_21(); break;
    case 23: {
      erste_antwort(k, ACK);
      uint8_t c = lesen();
      parameter_.kontrast = c;
      antworten(ACK);
      break;
    }
    default:
      break;  // unknown: no answer
  }
}

// Sends the version, then the parameter block, each byte called for by a 6. The bytes come
// straight from parameter_, so a change made by the test during the transfer shows in the rest of
// it.
void FakeZ7700::kommando_2() {
  erste_antwort(2, version_);
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&parameter_);
  for (size_t i = 0; i < sizeof parameter_; ++i) {
    ack();
    antworten(p[i]);
  }
  ack();  // the last 6 is not answered
}

void FakeZ7700::kommando_3() {
  if (erste_antwort(3, ACK) != ACK) return;
  std::vector<uint8_t> block(sizeof(z7700_typ));
  for (auto& b : block) {
    b = lesen();
    antworten(ACK);
  }
  // Taken over in one go after the last byte. If the transfer breaks off, lesen() throws before
  // this point and the old parameters stay.
  std::memcpy(&parameter_, block.data(), block.size());
  bloecke_.push_back(std::move(block));
}

void FakeZ7700::kommando_4() {
  erste_antwort(4, ACK);
  uint8_t z[42];
  for (int i = 0; i < 42; ++i) {
    z[i] = lesen();
    antworten(ACK);
  }
  // One more byte for the PC's closing wait after its pause.
  antworten(ACK);
  // The 42 bytes are two lines of 21. The last byte of each, at 20 and 41, is left out of the
  // record.
  display_.emplace_back(std::string(reinterpret_cast<char*>(z), 20), std::string(reinterpret_cast<char*>(z + 21), 20));
}

// The same pattern as kommando_2(), with the directory in place of the parameters and a plain 6 as
// first answer.
void FakeZ7700::kommando_11() {
  erste_antwort(11, ACK);
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&ramdisk_);
  for (size_t i = 0; i < sizeof ramdisk_; ++i) {
    ack();
    antworten(p[i]);
  }
  ack();
}

void FakeZ7700::kommando_12() {
  if (erste_antwort(12, ACK) != ACK) return;
  std::vector<uint8_t> v(sizeof(ramdisk_typ));
  for (auto& b : v) {
    b = lesen();
    antworten(ACK);
  }
  std::memcpy(&ramdisk_, v.data(), v.size());
  verzeichnisse_.push_back(std::move(v));
  // The directory is the list of the transmitter's memories: those beyond
  // its count are gone (an emptied directory empties the model memory).
  size_t behalten = static_cast<size_t>(std::clamp<int>(ramdisk_.anzahl_speicher, 0, 100));
  if (modelle_.size() > behalten) modelle_.resize(behalten);
  if (namen_.size() > behalten) namen_.resize(behalten);
}

void FakeZ7700::kommando_16() {
  erste_antwort(16, ACK);
  std::vector<uint8_t> werte;
  auto wert16 = [&](int16_t w) {
    // High byte first; the cast to unsigned keeps the bit pattern of negative values, so -2 goes
    // out as 0xFF, 0xFE.
    werte.push_back(static_cast<uint8_t>(static_cast<uint16_t>(w) >> 8));
    werte.push_back(static_cast<uint8_t>(w & 0xFF));
  };
  // All values are gathered before the first is sent, so geberwerte_setzen() during the transfer
  // cannot mix old and new ones.
  for (int16_t w : geber_.prop) wert16(w);
  wert16(geber_.batterie);
  wert16(geber_.scanner);
  for (int8_t s : geber_.schalter) werte.push_back(static_cast<uint8_t>(s));
  for (uint8_t b : werte) {
    ack();
    antworten(b);
  }
  ack();
}

void FakeZ7700::kommando_17() {
  erste_antwort(17, ACK);
  int speicher = lesen();
  antworten(ACK);
  std::vector<uint8_t> bild;
  // A memory without a model leaves the image empty. The exchange still runs to its end, with
  // length 0 and sum 0.
  if (speicher < static_cast<int>(modelle_.size())) bild = modelle_[static_cast<size_t>(speicher)];
  ack();
  antworten(ACK);
  ack();
  // Length with the high byte first: 300 bytes are sent as 1 and 44.
  antworten(static_cast<uint8_t>(bild.size() >> 8));
  ack();
  antworten(static_cast<uint8_t>(bild.size() & 0xFF));
  uint8_t summe = 0;
  for (uint8_t b : bild) {
    ack();
    antworten(b);
    // The sum runs over the image bytes alone, modulo 256; number and length are not part of it.
    summe = static_cast<uint8_t>(summe + b);
  }
  ack();
  // One more modulo 256 always differs from the true sum.
  antworten(falsche_summe_ ? static_cast<uint8_t>(summe + 1) : summe);
  ack();  // the PC confirms a matching sum
  // Reached only if the closing 6 came, so this counts transfers that the PC accepted, not those
  // that were merely sent.
  ++bestaetigungen_;
}

void FakeZ7700::kommando_19() {
  erste_antwort(19, ACK);
  // The count comes from the directory, not from the list of names. Where the two differ,
  // name_intern() fills in blanks, so 15 bytes go out for each memory.
  int anzahl = std::max<int>(ramdisk_.anzahl_speicher, 0);
  for (int i = 0; i < anzahl; ++i) {
    std::string n = name_intern(i);
    for (int j = 0; j < 15; ++j) {
      ack();
      antworten(static_cast<uint8_t>(n[static_cast<size_t>(j)]));
    }
  }
  ack();
}

void FakeZ7700::kommando_20() {
  erste_antwort(20, ACK);
  int speicher = lesen();
  antworten(ACK);
  // The PC repeats 20 until the transmitter is ready for the image.
  for (int polls = 0;; ++polls) {
    uint8_t b = lesen();
    if (b != 20) throw Neuanfang{b};
    // With bereit_nach_ at 2 the first two polls stay unanswered and the third gets the answer.
    if (polls < bereit_nach_) continue;
    // A refusal ends the command before the header, so no image data are expected after it.
    if (ablehnen_ >= 0) {
      antworten(static_cast<uint8_t>(ablehnen_));
      return;
    }
    antworten(ACK);
    break;
  }
  lesen();  // the version byte
  antworten(ACK);
  int hoch_byte = lesen();
  antworten(ACK);
  int tief_byte = lesen();
  antworten(ACK);
  // Two length bytes, so an image can have at most 65535 bytes.
  size_t n = static_cast<size_t>(hoch_byte << 8 | tief_byte);
  std::vector<uint8_t> bild(n);
  uint8_t summe = 0;
  for (auto& b : bild) {
    b = lesen();
    summe = static_cast<uint8_t>(summe + b);
    antworten(ACK);
  }
  uint8_t ihre = lesen();
  antworten(ACK);
  // The sum byte is answered with 6 in either case; a mismatch shows only in the memory staying as
  // it was. Numbers from 100 up have no place in the directory.
  if (ihre != summe || speicher >= 100) return;
  // Store the image as memory `speicher` at the end of the used memory.
  uint16_t ende = be(ramdisk_.ende);
  size_t s = static_cast<size_t>(speicher);
  // Storing past the end also creates the memories in between, with empty images.
  if (modelle_.size() <= s) modelle_.resize(s + 1);
  if (namen_.size() <= s) namen_.resize(s + 1);
  modelle_[s] = bild;
  // The name takes bytes 2 to 16 of the image, so at least 17 bytes are needed to read it.
  namen_[s] = bild.size() > 16 ? std::string(reinterpret_cast<const char*>(&bild[2]), 15) : name15("");
  ramdisk_.prognr[s] = static_cast<uint8_t>(speicher);
  ramdisk_.length[s] = be(static_cast<uint16_t>(n));
  // The image is put at the old end, also when it replaces a model, so the used memory grows by n
  // each time. The old end must be read before ramdisk_.ende is moved on below.
  ramdisk_.entry[s] = be(ende);
  ramdisk_.ende = be(static_cast<uint16_t>(ende + n));
  // Replacing a lower memory must not reduce the count, hence the maximum.
  ramdisk_.anzahl_speicher = static_cast<int8_t>(std::max<int>(ramdisk_.anzahl_speicher, speicher + 1));
  ramdisk_.letzter_speicher = static_cast<int8_t>(speicher);
}

void FakeZ7700::kommando_22() {
  uint8_t summe = 0;
  for (const auto& m : modelle_)
    for (uint8_t b : m) summe = static_cast<uint8_t>(summe + b);
  // Stored before the answer goes out, so a PC that reads the parameters straight afterwards finds
  // the new sum.
  parameter_.checksum = summe;
  erste_antwort(22, ACK);
}

void FakeZ7700::kommando_8() {
  erste_antwort(8, ACK);
  uint8_t kopf[4];
  for (uint8_t& b : kopf) {
    b = lesen();
    antworten(ACK);
  }
  Speicherschreiben s;
  s.anfang = static_cast<uint16_t>(kopf[0] << 8 | kopf[1]);
  s.ende = static_cast<uint16_t>(kopf[2] << 8 | kopf[3]);
  // The data fill the addresses from the start up to the end address.
  int n = s.ende > s.anfang ? s.ende - s.anfang : 0;
  uint8_t summe = 0;
  for (int i = 0; i < n; ++i) {
    uint8_t b = lesen();
    s.daten.push_back(b);
    summe = static_cast<uint8_t>(summe + b);
    // Each byte is answered with the sum so far instead of a 6: the data 1, 2, 3 get 1, 3, 6. The
    // PC can thus notice an error at the byte where it happens.
    antworten(falsche_summe_ ? static_cast<uint8_t>(summe + 1) : summe);
  }
  // Recorded at the end, so a write that was broken off leaves no entry.
  speicherschreiben_.push_back(std::move(s));
}

void FakeZ7700::ram_abzug(uint8_t kommando) {
  erste_antwort(kommando, ACK);
  ack();
  antworten(version_);
  // The page number also serves as the call for the high byte of the length, so no 6 comes between
  // them.
  int seite = lesen();
  std::vector<uint8_t> daten;
  // An unknown page is sent as an empty one with length 0.
  if (seite >= 0 && seite < static_cast<int>(ram_seiten_.size())) daten = ram_seiten_[static_cast<size_t>(seite)];
  antworten(static_cast<uint8_t>(daten.size() >> 8));
  ack();
  antworten(static_cast<uint8_t>(daten.size() & 0xFF));
  ack();
  // Each data byte is fetched by the PC's running sum of the bytes before.
  uint8_t summe = 0;
  for (size_t i = 0; i < daten.size(); ++i) {
    // The 6 after the length has already called for the first data byte, so waiting begins with
    // the second. The PC's sum is taken as a signal and not compared.
    if (i > 0) lesen();
    antworten(daten[i]);
    summe = static_cast<uint8_t>(summe + daten[i]);
  }
  // The last data byte is confirmed as well before the sum goes out. An empty page has no such
  // byte, and waiting for it would stall the exchange.
  if (!daten.empty()) lesen();
  antworten(falsche_summe_ ? static_cast<uint8_t>(summe + 1) : summe);
  ack();
}

void FakeZ7700::kommando_21() {
  erste_antwort(21, ACK);
  uint8_t v = lesen();
  // The tens digit is the major version: with version_ 20, the values 20 to 29 are accepted.
  if (v / 10 != version_ / 10) {
    antworten(0x15);  // another major version: refused
    return;
  }
  antworten(ACK);
  int hoch_byte = lesen();
  antworten(ACK);
  int tief_byte = lesen();
  antworten(ACK);
  // The length sent counts 256 more than the bytes that follow: 0x0110 is 272 and announces 16. A
  // value below 256 makes n negative, and the loop does not run.
  int n = (hoch_byte << 8 | tief_byte) - 256;
  std::vector<uint8_t> daten;
  uint8_t summe = 0;
  for (int i = 0; i < n; ++i) {
    uint8_t b = lesen();
    daten.push_back(b);
    summe = static_cast<uint8_t>(summe + b);
    antworten(falsche_summe_ ? static_cast<uint8_t>(summe + 1) : summe);
  }
  ram_schreiben_.push_back(std::move(daten));
}

// Lays the models one behind the other from the start address and enters their places. With sizes
// 300 and 200 the entries are 1024 and 1324 and the end is 1524. It takes no lock, so the caller
// must hold it.
void FakeZ7700::verzeichnis_bauen() {
  ramdisk_typ r{};
  r.letzter_speicher = static_cast<int8_t>(modelle_.empty() ? 0 : modelle_.size() - 1);
  r.anzahl_speicher = static_cast<int8_t>(modelle_.size());
  // Unused places keep 0xFF as number, length 0 and the start address as entry.
  std::memset(r.prognr, 0xFF, sizeof r.prognr);
  uint16_t adresse = SPEICHER_ANFANG;
  for (size_t i = 0; i < 100; ++i) {
    r.entry[i] = be(SPEICHER_ANFANG);
    if (i >= modelle_.size()) continue;
    r.prognr[i] = static_cast<uint8_t>(i);
    r.length[i] = be(static_cast<uint16_t>(modelle_[i].size()));
    r.entry[i] = be(adresse);
    adresse = static_cast<uint16_t>(adresse + modelle_[i].size());
  }
  r.ende = be(adresse);
  ramdisk_ = r;
}

// For use under the lock, which is why kommando_19() calls this and not name(). Numbers out of
// range give 15 blanks.
std::string FakeZ7700::name_intern(int speicher) const {
  if (speicher >= 0 && speicher < static_cast<int>(namen_.size())) return name15(namen_[static_cast<size_t>(speicher)]);
  return name15("");
}

// --- Sitzung --------------------------------------------------------------

uint8_t FakeZ7700::Sitzung::lesen() { return f_.lesen(); }
void FakeZ7700::Sitzung::ack() { f_.ack(); }
void FakeZ7700::Sitzung::antworten(uint8_t b) { f_.antworten(b); }
int FakeZ7700::Sitzung::erste_antwort(uint8_t kommando, uint8_t normal) { return f_.erste_antwort(kommando, normal); }
// These give references into the fake's own state, usable because the thread holds the lock while
// a handler runs. Across lesen() and a delayed antworten() the test may change the values.
z7700_typ& FakeZ7700::Sitzung::parameter() { return f_.parameter_; }
ramdisk_typ& FakeZ7700::Sitzung::ramdisk() { return f_.ramdisk_; }
std::vector<std::vector<uint8_t>>& FakeZ7700::Sitzung::modelle() { return f_.modelle_; }
std::vector<std::string>& FakeZ7700::Sitzung::namen() { return f_.namen_; }

// --- The test's side ------------------------------------------------------

#define FAKE_SPERRE std::lock_guard<std::mutex> sperre(mutex_)

// The calls from here on wait for the lock, which the thread gives up while it waits for a byte. A
// new value can therefore take effect in the middle of a running exchange.
void FakeZ7700::parameter_setzen(const z7700_typ& p) { FAKE_SPERRE; parameter_ = p; }
z7700_typ FakeZ7700::parameter() const { FAKE_SPERRE; return parameter_; }
void FakeZ7700::version_setzen(uint8_t v) { FAKE_SPERRE; version_ = v; }
// Replaces the directory alone. The images and names stay, so a test can set up a directory that
// does not match the memory.
void FakeZ7700::ramdisk_setzen(const ramdisk_typ& r) { FAKE_SPERRE; ramdisk_ = r; }
ramdisk_typ FakeZ7700::ramdisk() const { FAKE_SPERRE; return ramdisk_; }

void FakeZ7700::modelle_setzen(const std::vector<std::vector<uint8_t>>& bilder) {
  FAKE_SPERRE;
  modelle_ = bilder;
  namen_.clear();
  for (const auto& b : bilder)
    namen_.push_back(b.size() > 16 ? std::string(reinterpret_cast<const char*>(&b[2]), 15) : name15(""));
  // Also replaces a directory given earlier by ramdisk_setzen().
  verzeichnis_bauen();
}

std::vector<uint8_t> FakeZ7700::modell(int speicher) const {
  FAKE_SPERRE;
  if (speicher < 0 || speicher >= static_cast<int>(modelle_.size())) return {};
  return modelle_[static_cast<size_t>(speicher)];
}

int FakeZ7700::modell_anzahl() const { FAKE_SPERRE; return static_cast<int>(modelle_.size()); }

void FakeZ7700::name_setzen(int speicher, const std::string& name) {
  FAKE_SPERRE;
  if (speicher < 0) return;
  // The list grows with blank names up to the wanted place. The name inside the model image is not
  // changed, so the two can differ.
  if (namen_.size() <= static_cast<size_t>(speicher)) namen_.resize(static_cast<size_t>(speicher) + 1, name15(""));
  namen_[static_cast<size_t>(speicher)] = name15(name);
}

std::string FakeZ7700::name(int speicher) const { FAKE_SPERRE; return name_intern(speicher); }
void FakeZ7700::geberwerte_setzen(const Geberwerte& g) { FAKE_SPERRE; geber_ = g; }
bool FakeZ7700::abgleichmodus() const { FAKE_SPERRE; return abgleich_; }

void FakeZ7700::ram_seite_setzen(int seite, const std::vector<uint8_t>& daten) {
  FAKE_SPERRE;
  // A page outside the table is ignored without an error.
  if (seite >= 0 && seite < static_cast<int>(ram_seiten_.size())) ram_seiten_[static_cast<size_t>(seite)] = daten;
}

void FakeZ7700::service(bool an) { FAKE_SPERRE; service_ = an; }

void FakeZ7700::stumm(bool an) {
  FAKE_SPERRE;
  // Only the change from silent to answering breaks off the old exchange; the PC has meanwhile
  // sent bytes that were dropped, so it could not be continued.
  if (stumm_ && !an) neu_beginnen_ = true;
  stumm_ = an;
  // A direct setting also ends a countdown from stumm_nach().
  stumm_nach_ = -1;
}

bool FakeZ7700::ist_stumm() const { FAKE_SPERRE; return stumm_; }

void FakeZ7700::stumm_nach(int antworten) {
  FAKE_SPERRE;
  if (antworten <= 0) {
    stumm_ = true;
    stumm_nach_ = -1;
  } else {
    stumm_nach_ = antworten;
  }
}

void FakeZ7700::verspaeten(int ms, int antwort) {
  FAKE_SPERRE;
  // Counted from the answers made so far: 0 delays the very next one, 1 the one after it. The
  // position is fixed now, so a later call replaces it.
  verspaetung_bei_ = antworten_ + antwort;
  verspaetung_ms_ = ms;
}

void FakeZ7700::antwort_ersetzen(uint8_t kommando, int antwort) {
  FAKE_SPERRE;
  // A negative value restores the normal answer. KEINE_ANTWORT is kept as it is, while other
  // values are cut to one byte and so stay apart from it.
  if (antwort < 0)
    ersatz_.erase(kommando);
  else
    ersatz_[kommando] = antwort == KEINE_ANTWORT ? KEINE_ANTWORT : antwort & 0xFF;
}

void FakeZ7700::handshake_fehler(bool an) { FAKE_SPERRE; handshake_fehler_ = an; }
void FakeZ7700::falsche_summe(bool an) { FAKE_SPERRE; falsche_summe_ = an; }
void FakeZ7700::modell_ablehnen(int antwort) { FAKE_SPERRE; ablehnen_ = antwort; }
void FakeZ7700::bereit_nach(int polls) { FAKE_SPERRE; bereit_nach_ = polls; }

void FakeZ7700::einschalten() {
  FAKE_SPERRE;
  // When PC mode is already on, the call must not disturb a running exchange.
  if (!pc_modus_) neu_beginnen_ = true;
  pc_modus_ = true;
}

bool FakeZ7700::pc_modus() const { FAKE_SPERRE; return pc_modus_; }
void FakeZ7700::ruhezeit_setzen(int ms) { FAKE_SPERRE; ruhezeit_ms_ = ms; }

std::vector<uint8_t> FakeZ7700::empfangen() const { FAKE_SPERRE; return empfangen_; }
std::vector<uint8_t> FakeZ7700::kommandos() const { FAKE_SPERRE; return kommandos_; }

int FakeZ7700::anzahl(uint8_t kommando) const {
  FAKE_SPERRE;
  return static_cast<int>(std::count(kommandos_.begin(), kommandos_.end(), kommando));
}

std::vector<std::pair<std::string, std::string>> FakeZ7700::display() const { FAKE_SPERRE; return display_; }
std::vector<std::vector<uint8_t>> FakeZ7700::bloecke() const { FAKE_SPERRE; return bloecke_; }
std::vector<std::vector<uint8_t>> FakeZ7700::verzeichnisse() const { FAKE_SPERRE; return verzeichnisse_; }
int FakeZ7700::modell_bestaetigungen() const { FAKE_SPERRE; return bestaetigungen_; }
int FakeZ7700::antworten() const { FAKE_SPERRE; return antworten_; }
std::vector<Speicherschreiben> FakeZ7700::speicherschreiben() const { FAKE_SPERRE; return speicherschreiben_; }
std::vector<std::vector<uint8_t>> FakeZ7700::ram_schreiben() const { FAKE_SPERRE; return ram_schreiben_; }

void FakeZ7700::protokoll_loeschen() {
  FAKE_SPERRE;
  empfangen_.clear();
  kommandos_.clear();
  display_.clear();
  bloecke_.clear();
  verzeichnisse_.clear();
  // Cleared along with the lists, unlike antworten_, which goes on counting because verspaeten()
  // sets its position by it. The contents of the memory and the faults set by the test are kept
  // too.
  bestaetigungen_ = 0;
  speicherschreiben_.clear();
  ram_schreiben_.clear();
}

// Waits at most ms for the line to fall quiet and tells whether it did. Since 20 ms of quiet are
// needed, a smaller ms leaves practically no chance of true.
bool FakeZ7700::ruhig_abwarten(int ms) {
  int64_t grenze = jetzt_us() + static_cast<int64_t>(ms) * 1000;
  int64_t ruhig_seit = -1;
  for (;;) {
    bool ruhig;
    {
      FAKE_SPERRE;
      pollfd p{master_, POLLIN, 0};
      // All three must hold: the thread is waiting, its buffer is used up and nothing is left on
      // the line. The poll has a timeout of 0, so the lock is not held for long.
      ruhig = wartet_ && anfang_ == ende_ && ::poll(&p, 1, 0) == 0;
    }
    int64_t t = jetzt_us();
    if (!ruhig) {
      // Any activity starts the 20 ms again, so a short gap between two of the PC's bytes is not
      // taken for the end.
      ruhig_seit = -1;
    } else if (ruhig_seit < 0) {
      ruhig_seit = t;
    } else if (t - ruhig_seit >= 20000) {
      return true;
    }
    if (t >= grenze) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void FakeZ7700::befehl_setzen(uint8_t kommando, Befehl b) {
  FAKE_SPERRE;
  // A second handler for the same command replaces the first. It runs on the fake's thread with
  // the lock held, so it should reach the fake through its Sitzung.
  befehle_[kommando] = std::move(b);
}

}  // namespace test
