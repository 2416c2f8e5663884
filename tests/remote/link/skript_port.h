// A scripted serial line for exact tests of the link: it records what the PC
// sends and delivers each reply in the receive call the test chose, counting
// receive calls instead of time.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/serial.h"

class SkriptPort : public dos::SeriellerPort {
 public:
  std::vector<uint8_t> gesendet;  // every byte the PC sent
  // How each byte went out: 'P' paced (after an empty transmit register,
  // with the pause after it), 'R' raw after an empty transmit register, 'D'
  // directly, without either.
  std::string arten;
  int empfangsaufrufe = 0;        // receive calls made
  bool ist_offen = true;
  // Called for each byte the PC sends; queues the replies.
  std::function<void(uint8_t)> bei_senden;
  // When >= 0, every receive call brings this byte (a line that never stops).
  int dauernd = -1;

  // A byte that arrives in the `aufruf`-th receive call from now (1 = the
  // next call), counted after the bytes queued before it.
  void kommt(uint8_t b, int aufruf = 1) { warteschlange.push_back({b, aufruf}); }
  void kommen(std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) kommt(b);
  }

  bool offen() const override { return ist_offen; }
  bool sendebereit() override {
    bereit_gefragt = ist_offen;
    return ist_offen;
  }
  bool schreiben(uint8_t b) override {
    if (!ist_offen) return false;
    gesendet.push_back(b);
    arten.push_back(bereit_gefragt ? 'R' : 'D');
    bereit_gefragt = false;
    if (bei_senden) bei_senden(b);
    return true;
  }
  void sendepause() override {
    if (!arten.empty() && arten.back() == 'R') arten.back() = 'P';
  }
  bool empfangen(uint8_t& b) override {
    if (!ist_offen) return false;
    ++empfangsaufrufe;
    if (dauernd >= 0) {
      b = static_cast<uint8_t>(dauernd);
      return true;
    }
    if (warteschlange.empty()) return false;
    auto& f = warteschlange.front();
    if (f.aufruf > 1) {
      --f.aufruf;
      return false;
    }
    b = f.byte;
    warteschlange.pop_front();
    return true;
  }
  bool zeichen_wartet() override {
    return ist_offen && (dauernd >= 0 || (!warteschlange.empty() && warteschlange.front().aufruf <= 1));
  }

 private:
  struct Eintrag {
    uint8_t byte;
    int aufruf;
  };
  std::deque<Eintrag> warteschlange;
  bool bereit_gefragt = false;
};
