// The 25 ms signal step on the heaviest model: it must reach at least
// 100,000 steps per second (the transmitter needs 40), without allocating
// memory or touching a file inside the step.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <new>

#include "simulator/firmware/schwerstes_modell.h"
#include "simulator/firmware/signal.h"
#include "simulator/firmware/zustand.h"

namespace {

// Allocations counted while the steps run.
bool Zaehlen = false;
long Allokationen = 0;

void* holen(std::size_t n) {
  if (Zaehlen) ++Allokationen;
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  return p;
}

constexpr double MINDESTENS_SCHRITTE_PRO_SEKUNDE = 100000.0;

void BM_Signalschritt(benchmark::State& state) {
  modellbau::schwerstes_modell();
  int32_t schritt = 0;
  // The first steps fill the slow filters and start the stopwatches.
  for (; schritt < 1000; ++schritt) {
    modellbau::schwerstes_modell_bewegen(schritt);
    signaltakt_berechnen();
  }
  long fades = 0;
  Allokationen = 0;
  Zaehlen = true;
  // The rate is judged by the CPU time of this thread, so that other work
  // on the machine does not count against the step.
  timespec t0{}, t1{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
  for (auto _ : state) {
    modellbau::schwerstes_modell_bewegen(schritt++);
    signaltakt_berechnen();
    fades += Blend_zustand != 0;
    benchmark::DoNotOptimize(Servowert.data());
  }
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
  Zaehlen = false;
  const double sekunden = static_cast<double>(t1.tv_sec - t0.tv_sec) + 1e-9 * static_cast<double>(t1.tv_nsec - t0.tv_nsec);
  const double n = static_cast<double>(state.iterations());
  state.counters["steps_per_s"] = sekunden > 0 ? n / sekunden : 0;
  state.counters["allocations"] = static_cast<double>(Allokationen);
  state.counters["fade_steps"] = static_cast<double>(fades);
  if (Allokationen != 0) state.SkipWithError("the signal step allocated memory");
  // Only a run long enough to measure is judged (the library first runs a
  // few iterations to size the run).
  if (sekunden >= 0.2 && n / sekunden < MINDESTENS_SCHRITTE_PRO_SEKUNDE)
    state.SkipWithError("below 100000 signal steps per second");
  firmware_zuruecksetzen();
}
BENCHMARK(BM_Signalschritt)->MinTime(1.0);

}  // namespace

void* operator new(std::size_t n) { return holen(n); }
void* operator new[](std::size_t n) { return holen(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
