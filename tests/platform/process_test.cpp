/*
 * Starts real child processes from a temporary current directory and checks program lookup,
 * arguments and exit codes. A stub program is copied in under the wanted name. It takes its exit
 * code from a file named after it with .codes added, and records its name, argument count and
 * arguments in stub.log.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace {

void stub_anlegen(const TempDir& dir, const std::string& name) {
  std::filesystem::copy_file(Z_STUB_CHILD, dir.datei(name), std::filesystem::copy_options::overwrite_existing);
}

TEST(Process, RunsProgramOfCurrentDirectoryWithExactArgvAndReturnsExitCode) {
  TempDir dir;
  stub_anlegen(dir, "remote.ovl");
  dir.schreiben("remote.ovl.codes", "7\n");
  EXPECT_EQ(dos::programm_ausfuehren("remote.ovl", {"main.exe", "SPRACHE"}), 7);
  EXPECT_EQ(dir.lesen("stub.log"), "remote.ovl 2 [main.exe] [SPRACHE]\n");
}

TEST(Process, FindsProgramFileWithoutRegardToCase) {
  TempDir dir;
  stub_anlegen(dir, "z7700.ovl");
  EXPECT_EQ(dos::programm_ausfuehren("Z7700.ovl", {}), 0);
  // No argv at all: the child sees no arguments.
  EXPECT_EQ(dir.lesen("stub.log"), "z7700.ovl 1 []\n");
}

// 255 is the highest exit code a POSIX child can report, so START_FEHLER has to lie outside 0 to
// 255.
TEST(Process, CouldNotStartIsToldApartFromEveryExitCode) {
  TempDir dir;
  EXPECT_EQ(dos::programm_ausfuehren("remote.ovl", {"main.exe"}), dos::START_FEHLER);
  dir.schreiben("drucken.ovl", "not a program");  // not executable
  EXPECT_EQ(dos::programm_ausfuehren("drucken.ovl", {"remote.ovl"}), dos::START_FEHLER);
  stub_anlegen(dir, "umbau.ovl");
  dir.schreiben("umbau.ovl.codes", "255\n");
  EXPECT_EQ(dos::programm_ausfuehren("umbau.ovl", {"remote.ovl"}), 255);
}

TEST(Process, DoesNotSearchThePath) {
  TempDir dir;
  // A command called true is normally found through PATH, but the temporary directory holds none,
  // so the start must fail.
  EXPECT_EQ(dos::programm_ausfuehren("true", {"true"}), dos::START_FEHLER);
}

}  // namespace
