/*
 * Reads the system's real-time clock in local time and serves it through one shared pointer, which
 * uhr_setzen redirects and uhr follows. The pointer owns nothing, so an installed clock must stay
 * alive until another replaces it.
 */
#include "platform/clock.h"

#include <cerrno>
#include <ctime>
#include <sys/time.h>
#include <time.h>

namespace dos {
namespace {

class SystemUhr : public Uhr {
 public:
  uint32_t ms_seit_mitternacht() override {
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    std::tm lokal{};
    time_t s = ts.tv_sec;
    ::localtime_r(&s, &lokal);
    uint32_t sek = static_cast<uint32_t>(lokal.tm_hour * 3600 + lokal.tm_min * 60 + lokal.tm_sec);
    if (sek >= 86400) sek = 86399;  // a leap second
    return sek * 1000u + static_cast<uint32_t>(ts.tv_nsec / 1000000);
  }
  Datum heute() override {
    time_t s = std::time(nullptr);
    std::tm lokal{};
    ::localtime_r(&s, &lokal);
    return Datum{lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday, lokal.tm_wday};
  }
  void schlafen_ms(uint32_t ms) override {
    timespec t{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    // nanosleep stores the time still left in t, so a pause broken by a signal goes on with the
    // remainder.
    while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
  }
};

SystemUhr system_uhr;
Uhr* aktuelle = &system_uhr;

}  // namespace

Uhr& uhr() { return *aktuelle; }
void uhr_setzen(Uhr* u) { aktuelle = u ? u : &system_uhr; }

}  // namespace dos
