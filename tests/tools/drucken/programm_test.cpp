// drucken as remote starts it: the print target, the model file named by a
// DOS path, the exit codes, "Print.txt" and the printer.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/fixtures.h"
#include "model/structures.h"
#include "platform/clock.h"
#include "platform/dos_files.h"
#include "platform/process.h"
#include "support/temp_dir.h"
#include "tools/drucken/drucken.h"

namespace {

using bytes_t = std::vector<uint8_t>;

// Model state, clock and the printer variable belong to the whole process, so SetUp and TearDown
// both reset them and no test sees what another one left.
class DruckenProgramm : public ::testing::Test {
 protected:
  TempDir dir;
  // uhr_setzen keeps a pointer to this member. TearDown therefore sets nullptr before the fixture
  // is destroyed.
  dos::TestUhr uhr;
  void SetUp() override {
    modellzustand_zuruecksetzen();
    uhr.datum = {1997, 12, 24, 3};
    dos::uhr_setzen(&uhr);
    ::unsetenv("Z7700_DRUCKER");
    dir.verzeichnis("modelle");
    dir.schreiben("modelle/3.cif", fixtur::voll().b);
  }
  void TearDown() override {
    ::unsetenv("Z7700_DRUCKER");
    dos::uhr_setzen(nullptr);
    modellzustand_zuruecksetzen();
  }
  int starten(std::vector<std::string> argumente) {
    // The pointers refer to the strings in `argumente`, which live until drucken_main returns. The
    // closing nullptr is not counted in argc.
    std::vector<const char*> argv;
    for (const auto& a : argumente) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    return drucken::drucken_main(static_cast<int>(argumente.size()), argv.data());
  }
  // The DOS path remote passes: the current directory, then \modelle\.
  std::string modellpfad(const std::string& name) { return dos::aktuelles_verzeichnis() + "\\MODELLE\\" + name; }
  // The report with the line ends of `ret`.
  std::string bericht_mit(const std::string& ret) {
    // Prints the fixture model in this process and rewrites the line ends, so "a\nb" becomes
    // "a\r\nb" for "\r\n". The tests that use it check delivery and line ends, not the wording of
    // the report. It resets the tool's state, so it is called after starten.
    drucken::drucken_zuruecksetzen();
    drucken::kernel_druck_cif(fixtur::voll().b);
    std::string r;
    for (char c : drucken::Fdruck) r += c == '\n' ? ret : std::string(1, c);
    return r;
  }
};

TEST_F(DruckenProgramm, TargetOneWritesPrintTxtWithCrLf) {
  // The file on disk is modelle/3.cif, so the path has to be resolved without regard to case, in
  // the directory as well as in the name.
  EXPECT_EQ(starten({"remote.ovl", "1", modellpfad("3.CIF")}), drucken::ENDE_OK);
  std::string soll = bericht_mit("\r\n");
  EXPECT_EQ(dir.lesen("Print.txt"), soll);
  // A second report replaces the first.
  dir.schreiben("modelle/4.cif", fixtur::alt().b);
  EXPECT_EQ(starten({"remote.ovl", "1", modellpfad("4.cif")}), drucken::ENDE_OK);
  std::string zweiter = dir.lesen("Print.txt");
  EXPECT_NE(zweiter, soll);
  EXPECT_NE(zweiter.find("ALTMODELL"), std::string::npos);
}

TEST_F(DruckenProgramm, PrinterFileGetsLfCrAndCollectsTheReports) {
  ::setenv("Z7700_DRUCKER", dir.datei("drucker.prn").c_str(), 1);
  EXPECT_EQ(starten({"remote.ovl", "2", modellpfad("3.cif")}), drucken::ENDE_OK);
  std::string eins = bericht_mit("\n\r");
  EXPECT_EQ(dir.lesen("drucker.prn"), eins);
  EXPECT_EQ(starten({"remote.ovl", "2", modellpfad("3.cif")}), drucken::ENDE_OK);
  // The second run appends to the printer file, whereas Print.txt is replaced by each report.
  EXPECT_EQ(dir.lesen("drucker.prn"), eins + eins);
  EXPECT_FALSE(dir.gibt_es("Print.txt"));
}

TEST_F(DruckenProgramm, PrinterCommandGetsTheReportOnItsInput) {
  ::setenv("Z7700_DRUCKER", ("|cat > '" + dir.datei("aus.txt") + "'").c_str(), 1);
  // Target 7 goes to the printer just as target 2 does.
  EXPECT_EQ(starten({"remote.ovl", "7", modellpfad("3.cif")}), drucken::ENDE_OK);
  EXPECT_EQ(dir.lesen("aus.txt"), bericht_mit("\n\r"));
}

TEST_F(DruckenProgramm, FailingPrinterIsReported) {
  // A command that exits with an error, an empty command, and a shell that kills itself ($$ is its
  // own process number) and so leaves no exit status.
  for (const char* ziel : {"|exit 3", "|", "|kill -9 $$"}) {
    ::setenv("Z7700_DRUCKER", ziel, 1);
    EXPECT_EQ(starten({"remote.ovl", "2", modellpfad("3.cif")}), drucken::ENDE_SCHREIBFEHLER) << ziel;
  }
  ::setenv("Z7700_DRUCKER", dir.pfad().c_str(), 1);  // a directory
  EXPECT_EQ(starten({"remote.ovl", "2", modellpfad("3.cif")}), drucken::ENDE_SCHREIBFEHLER);
}

TEST_F(DruckenProgramm, DefaultPrinterIsLprOrTheFilePrnTxt) {
  const char* pfad = std::getenv("PATH");
  // Copied, because setenv may invalidate the pointer getenv returned. The checks below are
  // EXPECTs, so a failed one still reaches the line that puts PATH back.
  std::string alt = pfad ? pfad : "";
  ::setenv("PATH", dir.pfad().c_str(), 1);
  // PATH now holds only the temporary directory, which has no lpr yet, so the choice falls back to
  // the file.
  drucken::druckziel z = drucken::drucker_ermitteln();
  EXPECT_FALSE(z.befehl);
  EXPECT_EQ(z.ziel, "PRN.txt");
  dir.schreiben("lpr", std::string("#!/bin/sh\ncat >/dev/null\n"));
  // owner_all includes the execute bit, without which the script could not be run as a command.
  std::filesystem::permissions(dir.datei("lpr"), std::filesystem::perms::owner_all);
  z = drucken::drucker_ermitteln();
  EXPECT_TRUE(z.befehl);
  EXPECT_EQ(z.ziel, "lpr");
  ::setenv("Z7700_DRUCKER", "|lp -d office", 1);
  z = drucken::drucker_ermitteln();
  EXPECT_TRUE(z.befehl);
  EXPECT_EQ(z.ziel, "lp -d office");
  ::setenv("PATH", alt.c_str(), 1);
}

TEST_F(DruckenProgramm, ExitCodes) {
  bytes_t voll = fixtur::voll().b;
  dir.schreiben("modelle/kurz.cif", bytes_t(voll.begin(), voll.begin() + 300));
  dir.schreiben("Print.txt", std::string("the report of another model\r\n"));
  struct fall {
    std::vector<std::string> argv;
    int code;
    // A complete call empties Print.txt even when the model cannot be read, so the report of
    // another model is not taken for this one. A call with too few arguments leaves the file
    // alone.
    bool print_txt_leer;
  } faelle[] = {
      {{"remote.ovl", "1", "C:\\GIBT\\ES\\NICHT.CIF"}, drucken::ENDE_NICHT_LESBAR, true},
      {{"remote.ovl", "1", "modelle\\kurz.cif"}, drucken::ENDE_BESCHAEDIGT, true},
      {{"remote.ovl", "1", "modelle"}, drucken::ENDE_NICHT_LESBAR, true},
      {{"remote.ovl", "1"}, drucken::ENDE_AUFRUF, false},
      {{"remote.ovl"}, drucken::ENDE_AUFRUF, false},
  };
  for (const fall& f : faelle) {
    // Written anew for each case: the first three leave the file empty, and the last two could not
    // show that they spare it.
    dir.schreiben("Print.txt", std::string("the report of another model\r\n"));
    EXPECT_EQ(starten(f.argv), f.code) << f.argv.size();
    EXPECT_EQ(dir.lesen("Print.txt").empty(), f.print_txt_leer) << f.code;
  }
}

TEST_F(DruckenProgramm, PrintTxtThatCannotBeWrittenIsReportedAndTheOldOneStays) {
  dir.schreiben("Print.txt", std::string("old\r\n"));
  std::filesystem::copy_file(Z_DRUCKEN, dir.datei("drucken.ovl"));
  // Files cannot grow here: the report cannot be written.
  std::string cmd = "trap '' XFSZ; ulimit -f 0; exec ./drucken.ovl 1 modelle/3.cif 2>/dev/null";
  // An ignored signal stays ignored across exec, so writing beyond the limit returns an error to
  // the program instead of killing it.
  int st = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), drucken::ENDE_SCHREIBFEHLER);
  EXPECT_EQ(dir.lesen("Print.txt"), "old\r\n");
}

TEST_F(DruckenProgramm, RunsAsRemoteStartsIt) {
  std::filesystem::copy_file(Z_DRUCKEN, dir.datei("drucken.ovl"));
  int code = dos::programm_ausfuehren("drucken.ovl", {"remote.ovl", "1", modellpfad("3.cif")});
  EXPECT_EQ(code, 0);
  std::string r = dir.lesen("Print.txt");
  // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
  // rest of the title line open.
  EXPECT_EQ(r.rfind("------------------------------------------------------------------------\r\n"
                    "VELTRANIX Z7700 Print routine  ",
                    0),
            0u);
  // SetUp writes only 3.cif, so 9.cif is missing and the caller sees the failure as 255.
  EXPECT_EQ(dos::programm_ausfuehren("drucken.ovl", {"remote.ovl", "1", modellpfad("9.cif")}), 255);
}

}  // namespace
