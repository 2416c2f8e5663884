/*
 * Drives a serial line over a non-blocking descriptor and measures its waits on the monotonic
 * clock. Received bytes are fetched in blocks into a buffer, from which empfangen hands them out
 * singly; sent bytes go straight to the driver. A pointer selects the line that seriell returns:
 * the port owned here or one installed from outside.
 */
#include "platform/serial.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace dos {
namespace {

// How long a byte may take to leave the driver before the line counts as
// stuck: far more than a few bytes need at 1200 baud.
constexpr int64_t SENDEN_GRENZE_US = 100000;

// The monotonic clock keeps a change of the system time from stretching or cutting a wait.
int64_t jetzt_us() {
  timespec ts{};
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

void schlafen_us(int64_t us) {
  if (us <= 0) return;
  timespec t{static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000L};
  // nanosleep writes the remaining time back into t, so an interrupted sleep goes on with the rest
  // only.
  while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

bool baud_konstante(int baud, speed_t& s) {
  switch (baud) {
    case 1200: s = B1200; return true;
    case 2400: s = B2400; return true;
    case 4800: s = B4800; return true;
    case 9600: s = B9600; return true;
    case 19200: s = B19200; return true;
    case 38400: s = B38400; return true;
    case 57600: s = B57600; return true;
    case 115200: s = B115200; return true;
    default: return false;
  }
}

}  // namespace

TtyPort::~TtyPort() { schliessen(); }

bool TtyPort::oeffnen(const std::string& geraet, int baud, std::string& fehler) {
  // Closing first means that a failed call leaves the port closed even if another device was open
  // before.
  schliessen();
  speed_t s{};
  if (!baud_konstante(baud, s)) {
    fehler = geraet + ": " + std::to_string(baud) + " baud is not supported";
    return false;
  }
  if (geraet.empty()) {
    fehler = "no serial device given";
    return false;
  }
  // O_NONBLOCK keeps the open from waiting for a carrier and makes read and write return at once.
  // O_NOCTTY stops the line from becoming the controlling terminal, and O_CLOEXEC keeps it out of
  // programs started later.
  int fd = ::open(geraet.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    fehler = "cannot open " + geraet + " (" + std::strerror(errno) + ")";
    return false;
  }
  termios t{};
  if (!::isatty(fd) || ::tcgetattr(fd, &t) != 0) {
    fehler = geraet + " is not a serial device";
    ::close(fd);
    return false;
  }
  ::cfmakeraw(&t);
  // cfmakeraw leaves the stop bits and the hardware flow control as they were, so they are cleared
  // here.
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  // CLOCAL ignores the modem lines, so a cable without carrier detect works.
  t.c_cflag |= CS8 | CREAD | CLOCAL;
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  // With both at 0 a read returns what is there without waiting; the waiting is done by ppoll in
  // nachlesen.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  ::cfsetispeed(&t, s);
  ::cfsetospeed(&t, s);
  if (::tcsetattr(fd, TCSANOW, &t) != 0) {
    fehler = "cannot set up " + geraet + " (" + std::strerror(errno) + ")";
    ::close(fd);
    return false;
  }
  // The members change only once every step has succeeded; until then the error paths close the
  // local descriptor themselves.
  fd_ = fd;
  geraet_ = geraet;
  anfang_ = ende_ = 0;
  return true;
}

void TtyPort::schliessen() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  anfang_ = ende_ = 0;
}

bool TtyPort::sendebereit() {
  if (fd_ < 0) return false;
  int64_t grenze = jetzt_us() + SENDEN_GRENZE_US;
  for (;;) {
    int n = 0;
    // TIOCOUTQ gives the number of bytes still queued in the driver. A device that cannot tell
    // counts as drained.
    if (::ioctl(fd_, TIOCOUTQ, &n) != 0 || n <= 0) return true;
    if (jetzt_us() >= grenze) return false;
    // One byte of 10 bits takes about 8.3 ms at 1200 baud, so this step adds little to the wait.
    schlafen_us(100);
  }
}

// Usually the first write takes the byte. A full driver queue leads to waiting for room, at most
// SENDEN_GRENZE_US in all, because the limit is fixed before the loop and each round waits only
// for the rest.
bool TtyPort::schreiben(uint8_t b) {
  if (fd_ < 0) return false;
  int64_t grenze = jetzt_us() + SENDEN_GRENZE_US;
  for (;;) {
    ssize_t n = ::write(fd_, &b, 1);
    if (n == 1) return true;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
    int64_t rest = grenze - jetzt_us();
    if (rest <= 0) return false;
    pollfd p{fd_, POLLOUT, 0};
    timespec ts{static_cast<time_t>(rest / 1000000), static_cast<long>(rest % 1000000) * 1000L};
    if (::ppoll(&p, 1, &ts, nullptr) < 0 && errno != EINTR) return false;
  }
}

void TtyPort::sendepause() {
  if (fd_ < 0) return;
  // The result is not used: the pause follows even when the line did not drain in time.
  sendebereit();
  schlafen_us(sendepause_us_);
}

// Call it only with an empty buffer, since new bytes overwrite puffer_ from the start. Both
// callers test anfang_ == ende_ first.
bool TtyPort::nachlesen(int us) {
  int64_t grenze = jetzt_us() + us;
  for (;;) {
    int64_t rest = grenze - jetzt_us();
    // Clamping to 0 still polls once, which is how zeichen_wartet looks without waiting.
    if (rest < 0) rest = 0;
    pollfd p{fd_, POLLIN, 0};
    timespec ts{static_cast<time_t>(rest / 1000000), static_cast<long>(rest % 1000000) * 1000L};
    int r = ::ppoll(&p, 1, &ts, nullptr);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) break;
    if (r == 0) return false;
    if (p.revents & POLLIN) {
      ssize_t n = ::read(fd_, puffer_, sizeof puffer_);
      if (n > 0) {
        anfang_ = 0;
        ende_ = static_cast<int>(n);
        return true;
      }
      // A wake-up without data goes back to polling for the time that is left.
      if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
    }
    // A hung-up or failing line: nothing will come, but the receive call
    // keeps its length so that the waits keep theirs.
    break;
  }
  schlafen_us(grenze - jetzt_us());
  return false;
}

bool TtyPort::empfangen(uint8_t& b) {
  if (fd_ < 0) return false;
  // Buffered bytes are handed out without asking the device; only an empty buffer leads to a wait.
  if (anfang_ == ende_ && !nachlesen(empfangszeit_us_)) return false;
  b = puffer_[anfang_++];
  return true;
}

bool TtyPort::zeichen_wartet() {
  if (fd_ < 0) return false;
  return anfang_ != ende_ || nachlesen(0);
}

std::string com_geraet(int nummer) {
  if (nummer < 1 || nummer > 4) return {};
  std::string name = "Z7700_COM" + std::to_string(nummer);
  const char* wert = std::getenv(name.c_str());
  if (wert && *wert) return wert;
  return "/dev/ttyS" + std::to_string(nummer - 1);
}

namespace {
TtyPort eigener_port;
// Never null: seriell_setzen turns a null pointer into the own port.
SeriellerPort* aktueller_port = &eigener_port;
}  // namespace

TtyPort& com_port() { return eigener_port; }

bool com_oeffnen(int nummer, int baud, std::string& fehler) {
  std::string geraet = com_geraet(nummer);
  if (geraet.empty()) {
    // oeffnen would close the port, but it is not reached for a wrong number.
    eigener_port.schliessen();
    fehler = "COM" + std::to_string(nummer) + " is not a serial port (COM1 to COM4)";
    return false;
  }
  if (!eigener_port.oeffnen(geraet, baud, fehler)) {
    fehler = "COM" + std::to_string(nummer) + ": " + fehler;
    return false;
  }
  // Only a successful open replaces a line installed through seriell_setzen.
  aktueller_port = &eigener_port;
  return true;
}

SeriellerPort& seriell() { return *aktueller_port; }
// The line is not owned here, so it must live for as long as it is installed.
void seriell_setzen(SeriellerPort* p) { aktueller_port = p ? p : &eigener_port; }

}  // namespace dos
