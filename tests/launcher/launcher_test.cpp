/*
 * Runs the built launcher through the shell beside stub children in a temporary directory, then
 * checks its exit code and the order and arguments of the starts in stub.log. A test first places
 * its children with kind and then calls main_starten. The last test calls the launcher's loop
 * directly with a start function of its own.
 */
#include "launcher/launcher.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "support/temp_dir.h"

namespace {

// The launcher as the user starts it, with stand-in children that log how
// they were started and end with the codes a test lists.
class Launcher : public ::testing::Test {
 protected:
  TempDir dir;

  void kind(const std::string& name, const std::string& codes) {
    std::filesystem::copy_file(Z_STUB_CHILD, dir.datei(name));
    dir.schreiben(name + ".codes", codes);
  }
  int main_starten(const std::string& argumente = "") {
    std::string cmd = std::string("'") + Z_MAIN + "'" + argumente;
    int st = std::system(cmd.c_str());
    // An end without a normal exit gives -1, which no exit code from 0 to 255 can equal.
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
};

TEST_F(Launcher, RemoteMissingGives255) { EXPECT_EQ(main_starten(), 255); }

TEST_F(Launcher, ExitZeroEndsWithZeroAndRemoteGetsMainExe) {
  kind("remote.ovl", "0\n");
  EXPECT_EQ(main_starten(), 0);
  EXPECT_EQ(dir.lesen("stub.log"), "remote.ovl 1 [main.exe]\n");
}

TEST_F(Launcher, ExitTwoRunsSimulatorWithoutArgumentsThenRemoteAgain) {
  // One code is used up per start: remote ends with 2, 2 and 0, and the simulator's own 5 and 9
  // change nothing.
  kind("remote.ovl", "2\n2\n0\n");
  kind("Z7700.ovl", "5\n9\n");
  EXPECT_EQ(main_starten(" EINRICHTEN"), 0);
  EXPECT_EQ(dir.lesen("stub.log"),
            "remote.ovl 2 [main.exe] [EINRICHTEN]\n"
            "Z7700.ovl 1 []\n"
            "remote.ovl 2 [main.exe] [EINRICHTEN]\n"
            "Z7700.ovl 1 []\n"
            "remote.ovl 2 [main.exe] [EINRICHTEN]\n");
}

TEST_F(Launcher, SimulatorMissingStartsRemoteAgainAtOnce) {
  kind("remote.ovl", "2\n0\n");
  EXPECT_EQ(main_starten(), 0);
  EXPECT_EQ(dir.lesen("stub.log"), "remote.ovl 1 [main.exe]\nremote.ovl 1 [main.exe]\n");
}

TEST_F(Launcher, OtherExitCodesArePassedOn) {
  for (int code : {1, 3, 254}) {
    // copy_file without an overwrite option fails on an existing target, so the previous stub must
    // go first.
    std::filesystem::remove(dir.datei("remote.ovl"));
    kind("remote.ovl", std::to_string(code) + "\n");
    EXPECT_EQ(main_starten(), code);
  }
}

TEST_F(Launcher, OnlyTheFirstArgumentReachesRemote) {
  kind("remote.ovl", "0\n");
  EXPECT_EQ(main_starten(" SPRACHE zweites drittes"), 0);
  EXPECT_EQ(dir.lesen("stub.log"), "remote.ovl 2 [main.exe] [SPRACHE]\n");
}

TEST(LauncherLoop, StartFailureOfRemoteAfterASimulationGives255) {
  int aufruf = 0;
  auto starten = [&](const std::string& p, const std::vector<std::string>&) {
    if (p == "Z7700.ovl") return 0;
    // The first start asks for the simulator with 2, the second fails with -1.
    return ++aufruf == 1 ? 2 : -1;
  };
  EXPECT_EQ(launcher_ausfuehren(nullptr, starten), 255);
}

}  // namespace
