// DOS file services on a Linux file system.
//
// The programs name their files as DOS paths: the current directory followed
// by "\modelle\...", "\DATEN\EUROPA1.SPR", "\REP\". On the host every
// backslash becomes a slash, a drive prefix "C:" is dropped, and each
// component that exists is matched without regard to case, so that
// "\DATEN\EUROPA1.SPR" finds daten/europa1.spr. Components that do not exist
// (a file about to be created) keep the spelling they were given.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// DOS file attributes as find-first takes and reports them.
constexpr uint8_t FA_RDONLY = 0x01;
constexpr uint8_t FA_HIDDEN = 0x02;
constexpr uint8_t FA_SYSTEM = 0x04;
constexpr uint8_t FA_LABEL = 0x08;
constexpr uint8_t FA_DIREC = 0x10;
constexpr uint8_t FA_ARCH = 0x20;

// The one drive the host offers: C:, the root of the host's file system.
constexpr char LAUFWERK = 'C';

// Host path for a DOS path (absolute "C:\a\b", "\a\b", or relative "a\b").
std::string host_pfad(std::string_view dos_pfad);

// The current directory in DOS form: "C:\work\main" for /work/main, "C:\" for /.
std::string aktuelles_verzeichnis();

// Changes the current directory; the path is a DOS path. Returns 0 or -1.
int verzeichnis_wechseln(std::string_view dos_pfad);

// Current drive as DOS counts it (1 = A:, 3 = C:). Always C: here.
int aktuelles_laufwerk();

// fopen on a DOS path.
std::FILE* datei_oeffnen(std::string_view dos_pfad, const char* modus);

// True when the DOS path names an existing file or directory.
bool existiert(std::string_view dos_pfad);

// Deletes / renames files named by DOS paths. Return 0 or -1, as DOS does.
int datei_loeschen(std::string_view dos_pfad);
int datei_umbenennen(std::string_view alt, std::string_view neu);

// Reads a whole file. Returns false when it cannot be opened or read.
bool datei_lesen(std::string_view dos_pfad, std::vector<uint8_t>& inhalt);

// Find-first / find-next with DOS semantics: the mask may carry a path; names
// are reported in upper case in 8.3 form ("." and ".." first for directories);
// host names that have no 8.3 form are not reported. Directories are reported
// only when FA_DIREC is asked for, plain files always.
struct ffblk {
  char ff_name[13] = {};
  uint8_t ff_attrib = 0;
  uint32_t ff_fsize = 0;
  // What is left of the search.
  std::vector<std::string> rest;
  std::vector<uint8_t> rest_attrib;
  std::vector<uint32_t> rest_size;
  size_t naechster = 0;
};
int findfirst(std::string_view dos_maske, ffblk& blk, uint8_t attrib);
int findnext(ffblk& blk);

// True when an 8.3 name matches a DOS mask ("*.KPL", "?.CIF", "*.*").
bool maske_passt(std::string_view maske, std::string_view name);

// Writes a whole file so that a failed or interrupted save leaves the old
// file whole: the data go to a temporary file beside the target, are flushed
// to the disk and then renamed over the target. Returns false (and leaves the
// old file untouched) on any failure; `fehler` then tells why.
bool datei_sicher_schreiben(std::string_view dos_pfad, std::span<const uint8_t> inhalt,
                            std::string* fehler = nullptr);

// The same for a file that is written piece by piece: everything written goes
// to the temporary file; only `abschliessen` replaces the target. A SichereDatei
// destroyed without `abschliessen` removes its temporary file and leaves the
// target as it was.
class SichereDatei {
 public:
  SichereDatei() = default;
  explicit SichereDatei(std::string_view dos_pfad) { oeffnen(dos_pfad); }
  ~SichereDatei();
  SichereDatei(const SichereDatei&) = delete;
  SichereDatei& operator=(const SichereDatei&) = delete;

  bool oeffnen(std::string_view dos_pfad);
  bool offen() const { return datei_ != nullptr; }
  bool schreiben(const void* daten, size_t laenge);
  bool schreiben(std::span<const uint8_t> daten) { return schreiben(daten.data(), daten.size()); }
  bool schreiben_text(std::string_view text) { return schreiben(text.data(), text.size()); }
  // Flushes, syncs and renames over the target. False when any write failed.
  bool abschliessen();
  // Drops the temporary file; the target stays as it was.
  void verwerfen();
  const std::string& fehler() const { return fehler_; }
  std::FILE* datei() { return datei_; }

 private:
  std::FILE* datei_ = nullptr;
  std::string ziel_;
  std::string temp_;
  std::string fehler_;
  bool fehlgeschlagen_ = false;
};

}  // namespace dos
