// The terminal back end for real: the demo program in a tmux pane, keys sent
// as a terminal sends them, the pane read back. Skipped where tmux is missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

class Terminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    socket_ = "zscreens-" + std::to_string(::getpid());
    ASSERT_TRUE(tmux(std::string("new-session -d -x 80 -y 25 -s t ") + Z_SCREENS_DEMO));
  }
  void TearDown() override {
    if (!socket_.empty()) tmux("kill-server");
  }

  bool tmux(const std::string& befehl, std::string* ausgabe = nullptr) {
    std::string voll = "tmux -L " + socket_ + " " + befehl + " 2>/dev/null";
    FILE* p = ::popen(voll.c_str(), "r");
    if (!p) return false;
    char puffer[4096];
    std::string text;
    size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) text.append(puffer, n);
    bool ok = ::pclose(p) == 0;
    if (ausgabe) *ausgabe = text;
    return ok;
  }
  std::string bild(bool farben = false) {
    std::string s;
    tmux(std::string("capture-pane -t t -p") + (farben ? " -e" : ""), &s);
    return s;
  }
  void tasten(const std::string& k) { ASSERT_TRUE(tmux("send-keys -t t " + k)); }
  // Waits until the pane shows `text` (at most five seconds).
  bool zeigt(const std::string& text, bool farben = false) {
    for (int i = 0; i < 250; ++i) {
      if (bild(farben).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  std::string socket_;
};

TEST_F(Terminal, BoxesFramesShadowsAndTheKeyMapping) {
  ASSERT_TRUE(zeigt("Screen kit demo")) << bild();
  // F10, and Esc then 0 for F10.
  tasten("F10");
  ASSERT_TRUE(zeigt("F10 sent 255: 1")) << bild();
  tasten("Escape 0");
  ASSERT_TRUE(zeigt("F10 sent 255: 2")) << bild();
  // F12 is Alt: the menu opens. Enter: the success box with its frame, its
  // colours (bright yellow on green) and its dark shadow.
  tasten("F12");
  ASSERT_TRUE(zeigt("\u2551 Message box")) << bild();
  tasten("Enter");
  ASSERT_TRUE(zeigt("\u2551   Modelle werden      \u2551")) << bild();
  std::string farbig = bild(true);
  EXPECT_NE(farbig.find("\x1b[93m\x1b[42m\u2554\u2550"), std::string::npos) << farbig;
  EXPECT_NE(farbig.find("\u2551\x1b[90m\x1b[40m "), std::string::npos) << farbig;
  tasten("Escape");
  // An Alt chord opens the menu as well; the link-error box stands for a second.
  tasten("M-m");
  ASSERT_TRUE(zeigt("\u2551 Link error box")) << bild();
  tasten("Down Down Enter");
  ASSERT_TRUE(zeigt("ist gest\u00F6rt !!!")) << bild();
  // F10 in a screen that carries the handler: sent, the screen stays.
  tasten("F12");
  ASSERT_TRUE(zeigt("\u2551 Notice")) << bild();
  tasten("F10");
  ASSERT_TRUE(zeigt("F10 sent 255: 3")) << bild();
  EXPECT_NE(bild().find("\u2551 Notice"), std::string::npos);
  // The file-name dialog, typed into, then left with Esc.
  tasten("Down Down Down Down Down Enter");
  ASSERT_TRUE(zeigt("\u2502 Filename    :")) << bild();
  tasten("a b c");
  ASSERT_TRUE(zeigt(" Filename    : abc     .kpl")) << bild();
  tasten("Escape");
  ASSERT_TRUE(zeigt(" cancelled ")) << bild();
  tasten("Enter q");
}

}  // namespace
