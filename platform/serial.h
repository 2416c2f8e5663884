// The PC's serial ports COM1 to COM4 as the transmitter link uses them: one
// byte at a time in each direction, with a receive call of a fixed length as
// the time base of every reply wait.
//
// COMn opens /dev/ttyS<n-1>, or the device named by the environment variable
// Z7700_COMn (a USB adapter such as /dev/ttyUSB0, or a pseudo-terminal). The
// line runs raw: 8 data bits, no parity, one stop bit, no flow control.
#pragma once

#include <cstdint>
#include <string>

namespace dos {

// Length of one receive call: the time a receive waits for a byte before it
// reports none. A byte that arrives is taken at once.
constexpr int EMPFANGSZEIT_US = 10000;
// Pause after a byte sent with pacing, once it has left the driver.
constexpr int SENDEPAUSE_US = 0;

// A serial line as the link sees it. The program's own port is a TtyPort;
// tests put a scripted line in its place.
class SeriellerPort {
 public:
  virtual ~SeriellerPort() = default;
  virtual bool offen() const = 0;
  // Waits, within a bounded time, until the bytes handed over so far have
  // left the driver (the transmit register is empty). False when the port is
  // not open or the line does not drain.
  virtual bool sendebereit() = 0;
  // Hands one byte to the line without any wait. False when the port is not
  // open or the byte could not be written.
  virtual bool schreiben(uint8_t b) = 0;
  // The pause after a byte sent with pacing.
  virtual void sendepause() = 0;
  // One receive call: waits up to one receive time for a byte. True with the
  // byte in `b`; false when none came or the port is not open (at once then).
  virtual bool empfangen(uint8_t& b) = 0;
  // True when a received byte is waiting; neither waits nor takes it.
  virtual bool zeichen_wartet() = 0;
};

// A serial device of the host.
class TtyPort : public SeriellerPort {
 public:
  TtyPort() = default;
  ~TtyPort() override;
  TtyPort(const TtyPort&) = delete;
  TtyPort& operator=(const TtyPort&) = delete;

  // Opens `geraet` raw at `baud` (1200 to 115200). On failure the port stays
  // closed and `fehler` says why.
  bool oeffnen(const std::string& geraet, int baud, std::string& fehler);
  void schliessen();
  const std::string& geraet() const { return geraet_; }

  void empfangszeit_setzen(int us) { empfangszeit_us_ = us; }
  int empfangszeit() const { return empfangszeit_us_; }
  void sendepause_setzen(int us) { sendepause_us_ = us; }

  bool offen() const override { return fd_ >= 0; }
  bool sendebereit() override;
  bool schreiben(uint8_t b) override;
  void sendepause() override;
  bool empfangen(uint8_t& b) override;
  bool zeichen_wartet() override;

 private:
  // Reads what the driver holds into the buffer, waiting up to `us`.
  bool nachlesen(int us);

  int fd_ = -1;
  std::string geraet_;
  int empfangszeit_us_ = EMPFANGSZEIT_US;
  int sendepause_us_ = SENDEPAUSE_US;
  uint8_t puffer_[256]{};
  int anfang_ = 0;
  int ende_ = 0;
};

// The device of COM `nummer` (1..4): Z7700_COM<nummer> when set and not
// empty, else /dev/ttyS<nummer - 1>. Empty for any other number.
std::string com_geraet(int nummer);

// The program's own port.
TtyPort& com_port();
// Opens the program's own port on the device of COM `nummer` and makes it
// the line in use. On failure the port is closed and `fehler` says why.
bool com_oeffnen(int nummer, int baud, std::string& fehler);

// The line in use: the program's own port unless a test installed another.
SeriellerPort& seriell();
// Installs a line (nullptr: back to the program's own port).
void seriell_setzen(SeriellerPort* p);

}  // namespace dos
