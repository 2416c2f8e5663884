// Time per exchanged byte of the link against the fake transmitter on a
// pseudo-terminal: reading the parameter block (command 2) and the model
// directory (command 11). One byte takes 0.52 ms on a 19200-baud line; the
// program must be far faster, so that on a real line the wire sets the pace.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "remote/link/link.h"
#include "shared/records.h"
#include "tests/support/fake_z7700.h"

namespace {

struct Aufbau {
  test::FakeZ7700 fake;
  Aufbau() {
    fake.modelle_setzen({test::modellbild("A"), test::modellbild("B", 400)});
    ::setenv("Z7700_COM1", fake.geraet().c_str(), 1);
    com = com_port_oeffnen(1);
    offline = 0;
  }
  ~Aufbau() { link_zuruecksetzen(); }
};

// Bytes on the line for one exchange: the command, the first reply, then a
// 6 and a reply per data byte and the closing 6.
constexpr double BYTES_2 = 1 + 1 + 2 * 248 + 1;
constexpr double BYTES_11 = 1 + 1 + 2 * 504 + 1;

void zaehler_setzen(benchmark::State& state, double bytes_pro_austausch) {
  double bytes = bytes_pro_austausch * static_cast<double>(state.iterations());
  state.counters["bytes_per_s"] = benchmark::Counter(bytes, benchmark::Counter::kIsRate);
  // Seconds per byte (printed with its SI prefix, u = microseconds); the
  // wire at 19200 baud needs 520u.
  state.counters["time_per_byte"] =
      benchmark::Counter(bytes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Parameterblock(benchmark::State& state) {
  Aufbau a;
  for (auto _ : state) {
    if (z7700_lesen() != 0) state.SkipWithError("command 2 failed");
  }
  zaehler_setzen(state, BYTES_2);
}
BENCHMARK(BM_Parameterblock)->Unit(benchmark::kMillisecond)->Iterations(40)->UseRealTime();

void BM_Modellverzeichnis(benchmark::State& state) {
  Aufbau a;
  for (auto _ : state) {
    if (ramdisk_lesen() != 504) state.SkipWithError("command 11 failed");
  }
  zaehler_setzen(state, BYTES_11);
}
BENCHMARK(BM_Modellverzeichnis)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// The read-away at the start of every exchange ends with one empty receive
// call (10 ms); this measures the data bytes alone.
void BM_Datenbytes(benchmark::State& state) {
  Aufbau a;
  for (auto _ : state) {
    zeichen_senden(PC_PARAMETER_LESEN);
    antwort_abwarten(ANTWORT_VERSUCHE_LANG);
    for (int i = 0; i < 249; ++i) {
      zeichen_senden(PC_ACK);
      if (i < 248 && !antwort_abwarten(ANTWORT_VERSUCHE)) state.SkipWithError("no reply");
    }
  }
  zaehler_setzen(state, BYTES_2);
}
BENCHMARK(BM_Datenbytes)->Unit(benchmark::kMillisecond)->Iterations(40)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
