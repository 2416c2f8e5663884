// The PC's clock: milliseconds since local midnight, the local date, and
// pauses. The system clock serves the programs; tests install their own.
#pragma once

#include <cstdint>

namespace dos {

struct Datum {
  int jahr = 0;       // full year, e.g. 1998
  int monat = 0;      // 1..12
  int tag = 0;        // 1..31
  int wochentag = 0;  // 0 = Sunday
};

class Uhr {
 public:
  virtual ~Uhr() = default;
  // Milliseconds since local midnight (0 .. 86399999).
  virtual uint32_t ms_seit_mitternacht() = 0;
  virtual Datum heute() = 0;
  // Pauses for `ms` milliseconds.
  virtual void schlafen_ms(uint32_t ms) = 0;
};

// The clock in use: the system clock unless a test installed another.
Uhr& uhr();
// Installs a clock (nullptr: back to the system clock).
void uhr_setzen(Uhr* u);

// A clock that moves only when told to, for tests: pauses advance it.
class TestUhr : public Uhr {
 public:
  uint32_t ms = 0;
  Datum datum{1998, 3, 5, 4};
  uint32_t ms_seit_mitternacht() override { return ms; }
  Datum heute() override { return datum; }
  void schlafen_ms(uint32_t d) override { weiter(d); }
  void weiter(uint32_t d) { ms = (ms + d) % 86400000u; }
};

}  // namespace dos
