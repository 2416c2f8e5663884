/*
 * Gives each test its own scratch directory: the constructor creates one under the system's
 * temporary path and makes it current, and the destructor goes back and deletes the tree. The file
 * helpers resolve names through datei(), so they still work if a test changes directory.
 */
#include "support/temp_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir() {
  char cwd[4096];
  if (::getcwd(cwd, sizeof cwd)) vorher_ = cwd;
  std::string muster = std::filesystem::temp_directory_path().string() + "/z7700-test-XXXXXX";
  // mkdtemp replaces the six X in place, so muster holds the real path afterwards.
  if (!::mkdtemp(muster.data())) throw std::runtime_error("mkdtemp failed");
  pfad_ = muster;
  if (::chdir(pfad_.c_str()) != 0) throw std::runtime_error("chdir failed");
}

TempDir::~TempDir() {
  // Leaving comes before deleting, so the process does not stay in a removed directory.
  if (!vorher_.empty() && ::chdir(vorher_.c_str()) != 0) {
  }
  // The error_code overload reports failure without throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(pfad_, ec);
}

void TempDir::schreiben(const std::string& name, const std::string& inhalt) const {
  std::ofstream(datei(name), std::ios::binary) << inhalt;
}

void TempDir::schreiben(const std::string& name, const std::vector<uint8_t>& inhalt) const {
  std::ofstream f(datei(name), std::ios::binary);
  f.write(reinterpret_cast<const char*>(inhalt.data()), static_cast<std::streamsize>(inhalt.size()));
}

std::string TempDir::lesen(const std::string& name) const {
  std::ifstream f(datei(name), std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool TempDir::gibt_es(const std::string& name) const {
  struct stat st{};
  return ::stat(datei(name).c_str(), &st) == 0;
}

void TempDir::verzeichnis(const std::string& name) const { std::filesystem::create_directories(datei(name)); }
