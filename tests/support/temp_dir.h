// A fresh temporary directory that a test works in: it becomes the current
// directory and is removed, with everything in it, at the end.
#pragma once

#include <string>
#include <vector>
#include <cstdint>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& pfad() const { return pfad_; }
  // Host path of a file inside the directory.
  std::string datei(const std::string& name) const { return pfad_ + "/" + name; }
  void schreiben(const std::string& name, const std::string& inhalt) const;
  void schreiben(const std::string& name, const std::vector<uint8_t>& inhalt) const;
  std::string lesen(const std::string& name) const;
  bool gibt_es(const std::string& name) const;
  void verzeichnis(const std::string& name) const;

 private:
  std::string pfad_;
  std::string vorher_;
};
