/*
 * Lets DOS-style paths, masks and directory searches work on a case-sensitive POSIX file system.
 * The functions that take a path pass it through host_pfad, which matches each component against
 * the disk without regard to case. A search reads the whole directory in findfirst, stores the
 * sorted hits in the caller's ffblk, and findnext hands them out one at a time. Safe writing fills
 * a temporary file beside the target and renames it over the target only after every step has
 * succeeded, so a failed write leaves the old file as it was.
 */
#include "platform/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace dos {
namespace {

bool gleich_ohne_gross_klein(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The entry of directory `dir` whose name matches `teil` without regard to
// case; the exact spelling wins. Empty when there is none.
std::string eintrag_finden(const std::string& dir, const std::string& teil) {
  // An empty dir means a relative path, so the bare name is probed; the root is handled apart to
  // avoid a double slash.
  std::string probe = dir.empty() ? teil : (dir == "/" ? "/" + teil : dir + "/" + teil);
  struct stat st{};
  // lstat does not follow links, so a symbolic link counts as an existing entry even when its
  // target is missing.
  if (::lstat(probe.c_str(), &st) == 0) return teil;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return {};
  std::string gefunden;
  while (dirent* e = ::readdir(d)) {
    if (gleich_ohne_gross_klein(e->d_name, teil)) {
      gefunden = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return gefunden;
}

std::string grossbuchstaben(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The 8.3 form of a host name, upper case; empty when it has none.
std::string name_83(const std::string& name) {
  if (name == "." || name == "..") return name;
  if (name.empty() || name[0] == '.') return {};
  auto punkt = name.find('.');
  std::string basis = name.substr(0, punkt);
  std::string ext = punkt == std::string::npos ? "" : name.substr(punkt + 1);
  // A second dot lands in ext and rules the name out, so "a.b.c" has no 8.3 form.
  if (basis.empty() || basis.size() > 8 || ext.size() > 3 || ext.find('.') != std::string::npos) return {};
  for (char c : name)
    if (c == ' ' || static_cast<unsigned char>(c) < 0x20 || std::strchr("\"*+,/:;<=>?[\\]|", c)) return {};
  return grossbuchstaben(name);
}

// Expands the name or extension part of an 8.3 mask to a fixed-width pattern.
std::string muster(std::string_view teil, size_t breite) {
  // Padding makes the width exact: with width 8, "AB*" becomes "AB" and six question marks, while
  // "AB" becomes "AB" and six blanks. Whatever follows the star is ignored.
  std::string m;
  for (char c : teil) {
    if (m.size() >= breite) break;
    if (c == '*') {
      while (m.size() < breite) m += '?';
      break;
    }
    m += c;
  }
  while (m.size() < breite) m += ' ';
  return m;
}

// Gives the eleven-character form without the dot, eight for the name and three for the extension,
// so that maske_passt can compare position by position. "*.*" turns into eleven question marks and
// therefore also matches names without an extension; "*" leaves the extension blank and matches
// only those.
std::string elf_zeichen(std::string_view name, bool als_maske) {
  if (name == "." || name == "..") {
    std::string s(name);
    s.resize(11, ' ');
    return s;
  }
  auto punkt = name.find('.');
  std::string_view basis = name.substr(0, punkt);
  std::string_view ext = punkt == std::string_view::npos ? std::string_view{} : name.substr(punkt + 1);
  if (als_maske) return muster(basis, 8) + muster(ext, 3);
  std::string b(basis.substr(0, 8)), e(ext.substr(0, 3));
  b.resize(8, ' ');
  e.resize(3, ' ');
  return b + e;
}

// Needs naechster to be below the size of the three parallel rest lists; findnext checks this
// first. The copy stops one byte short of the buffer, so the name stays zero-terminated.
void name_kopieren(ffblk& blk) {
  const std::string& n = blk.rest[blk.naechster];
  std::memset(blk.ff_name, 0, sizeof blk.ff_name);
  std::memcpy(blk.ff_name, n.data(), std::min(n.size(), sizeof blk.ff_name - 1));
  blk.ff_attrib = blk.rest_attrib[blk.naechster];
  blk.ff_fsize = blk.rest_size[blk.naechster];
  ++blk.naechster;
}

}  // namespace

// Builds the result component by component, each looked up in the directory found so far. If the
// disk holds "/daten/x.cif", "C:\DATEN\X.CIF" yields that path. The drive letter is dropped
// whichever it is, and an empty path becomes ".".
std::string host_pfad(std::string_view dos_pfad) {
  std::string p(dos_pfad);
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) {
    p.erase(0, 2);
    if (p.empty()) p = "/";
  }
  bool absolut = !p.empty() && p[0] == '/';
  std::string ergebnis = absolut ? "/" : "";
  bool vorhanden = true;  // so far every component exists
  size_t pos = absolut ? 1 : 0;
  while (pos <= p.size()) {
    size_t ende = p.find('/', pos);
    if (ende == std::string::npos) ende = p.size();
    std::string teil = p.substr(pos, ende - pos);
    pos = ende + 1;
    if (teil.empty()) {
      if (ende == p.size()) break;
      continue;
    }
    std::string gefunden;
    if (vorhanden && teil != "." && teil != "..") gefunden = eintrag_finden(ergebnis, teil);
    // Nothing on disk matches, so the caller's spelling is kept, as a file about to be created
    // needs. Later components are then taken over without a lookup, since their parent does not
    // exist.
    if (gefunden.empty()) {
      gefunden = teil;
      if (teil != "." && teil != "..") vorhanden = false;
    }
    if (!ergebnis.empty() && ergebnis.back() != '/') ergebnis += '/';
    ergebnis += gefunden;
  }
  if (ergebnis.empty()) ergebnis = ".";
  // The loop drops a trailing separator, so it is put back here.
  if (p.size() > 1 && p.back() == '/' && ergebnis.back() != '/') ergebnis += '/';
  return ergebnis;
}

std::string aktuelles_verzeichnis() {
  char buf[4096];
  if (!::getcwd(buf, sizeof buf)) return std::string(1, LAUFWERK) + ":\\";
  std::string s = std::string(1, LAUFWERK) + ":" + buf;
  std::replace(s.begin(), s.end(), '/', '\\');
  return s;
}

int verzeichnis_wechseln(std::string_view dos_pfad) {
  std::string h = host_pfad(dos_pfad);
  return ::chdir(h.c_str()) == 0 ? 0 : -1;
}

int aktuelles_laufwerk() { return LAUFWERK - 'A' + 1; }

std::FILE* datei_oeffnen(std::string_view dos_pfad, const char* modus) {
  return std::fopen(host_pfad(dos_pfad).c_str(), modus);
}

bool existiert(std::string_view dos_pfad) {
  struct stat st{};
  return ::stat(host_pfad(dos_pfad).c_str(), &st) == 0;
}

int datei_loeschen(std::string_view dos_pfad) {
  return ::unlink(host_pfad(dos_pfad).c_str()) == 0 ? 0 : -1;
}

int datei_umbenennen(std::string_view alt, std::string_view neu) {
  std::string a = host_pfad(alt), n = host_pfad(neu);
  struct stat st{};
  // DOS refuses to rename onto an existing file; keep that, it protects data.
  if (::stat(n.c_str(), &st) == 0) return -1;
  return ::rename(a.c_str(), n.c_str()) == 0 ? 0 : -1;
}

// The old content of inhalt is discarded even if the file cannot be opened. After a read error the
// result is false, but the bytes read up to then remain in inhalt.
bool datei_lesen(std::string_view dos_pfad, std::vector<uint8_t>& inhalt) {
  inhalt.clear();
  std::FILE* f = datei_oeffnen(dos_pfad, "rb");
  if (!f) return false;
  uint8_t buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) inhalt.insert(inhalt.end(), buf, buf + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool maske_passt(std::string_view maske, std::string_view name) {
  std::string m = grossbuchstaben(elf_zeichen(maske, true));
  std::string n = grossbuchstaben(elf_zeichen(name, false));
  for (size_t i = 0; i < 11; ++i)
    if (m[i] != '?' && m[i] != n[i]) return false;
  return true;
}

// Returns 0 with the first hit in blk, or -1 if the directory cannot be opened or nothing matches.
// The hits are collected up front, so files created or deleted between calls do not change the
// running search.
int findfirst(std::string_view dos_maske, ffblk& blk, uint8_t attrib) {
  blk = ffblk{};
  std::string maske(dos_maske);
  std::replace(maske.begin(), maske.end(), '/', '\\');
  std::string verzeichnis, muster_teil = maske;
  auto schnitt = maske.find_last_of("\\:");
  if (schnitt != std::string::npos) {
    verzeichnis = maske.substr(0, schnitt + 1);
    muster_teil = maske.substr(schnitt + 1);
  }
  // A path ending in a separator or colon lists the whole directory.
  if (muster_teil.empty()) muster_teil = "*.*";
  std::string host = verzeichnis.empty() ? "." : host_pfad(verzeichnis);
  DIR* d = ::opendir(host.c_str());
  if (!d) return -1;
  struct Treffer {
    std::string name;
    uint8_t attrib;
    uint32_t size;
  };
  std::vector<Treffer> punkte, andere;
  bool wurzel = host == "/";
  while (dirent* e = ::readdir(d)) {
    // Names without an 8.3 form are skipped; the others are reported in upper case, which
    // host_pfad can map back to the real spelling.
    std::string name = name_83(e->d_name);
    if (name.empty()) continue;
    if (wurzel && (name == "." || name == "..")) continue;
    std::string voll = host + (host.back() == '/' ? "" : "/") + e->d_name;
    struct stat st{};
    if (::stat(voll.c_str(), &st) != 0) continue;
    bool dir = S_ISDIR(st.st_mode);
    if (!dir && !S_ISREG(st.st_mode)) continue;
    // Directories appear only when the caller asks for them with FA_DIREC; regular files are
    // returned whatever attrib says.
    if (dir && !(attrib & FA_DIREC)) continue;
    if (!maske_passt(muster_teil, name)) continue;
    uint8_t a = dir ? FA_DIREC : FA_ARCH;
    if (!dir && ::access(voll.c_str(), W_OK) != 0) a |= FA_RDONLY;
    // Sizes beyond 32 bits are capped at the largest value the field can hold.
    uint32_t size = dir ? 0 : static_cast<uint32_t>(std::min<off_t>(st.st_size, UINT32_MAX));
    (name == "." || name == ".." ? punkte : andere).push_back({name, a, size});
  }
  ::closedir(d);
  // Sorting by length puts "." before ".."; both come ahead of the other entries, which follow by
  // name because readdir promises no order.
  std::sort(punkte.begin(), punkte.end(), [](auto& a, auto& b) { return a.name.size() < b.name.size(); });
  std::sort(andere.begin(), andere.end(), [](auto& a, auto& b) { return a.name < b.name; });
  for (auto* liste : {&punkte, &andere})
    for (auto& t : *liste) {
      blk.rest.push_back(t.name);
      blk.rest_attrib.push_back(t.attrib);
      blk.rest_size.push_back(t.size);
    }
  return findnext(blk);
}

int findnext(ffblk& blk) {
  if (blk.naechster >= blk.rest.size()) return -1;
  name_kopieren(blk);
  return 0;
}

bool datei_sicher_schreiben(std::string_view dos_pfad, std::span<const uint8_t> inhalt, std::string* fehler) {
  SichereDatei d(dos_pfad);
  // The result of schreiben can be ignored here, because a failed write is remembered and makes
  // abschliessen fail.
  if (d.offen()) d.schreiben(inhalt);
  bool ok = d.offen() && d.abschliessen();
  if (!ok && fehler) *fehler = d.fehler();
  return ok;
}

SichereDatei::~SichereDatei() { verwerfen(); }

bool SichereDatei::oeffnen(std::string_view dos_pfad) {
  verwerfen();
  ziel_ = host_pfad(dos_pfad);
  auto schnitt = ziel_.find_last_of('/');
  std::string dir = schnitt == std::string::npos ? "" : ziel_.substr(0, schnitt + 1);
  std::string name = schnitt == std::string::npos ? ziel_ : ziel_.substr(schnitt + 1);
  // The temporary file must lie in the target's directory, since rename replaces a file atomically
  // only within one file system.
  temp_ = dir + "." + name + ".tmp-XXXXXX";
  // mkstemp overwrites the six X characters in place, so it needs a writable, zero-terminated
  // copy.
  std::vector<char> muster(temp_.begin(), temp_.end());
  muster.push_back('\0');
  int fd = ::mkstemp(muster.data());
  if (fd < 0) {
    fehler_ = std::string("cannot create a file in the directory of ") + ziel_ + ": " + std::strerror(errno);
    temp_.clear();
    return false;
  }
  temp_ = muster.data();
  // Keep the permissions the old file had; a new file gets the usual ones.
  struct stat st{};
  // mkstemp creates the file for its owner alone, so the mode has to be set explicitly in both
  // branches.
  if (::stat(ziel_.c_str(), &st) == 0) {
    ::fchmod(fd, st.st_mode & 07777);
  } else {
    // The umask can only be read by setting it, hence the immediate restore.
    mode_t um = ::umask(0);
    ::umask(um);
    ::fchmod(fd, 0666 & ~um);
  }
  datei_ = ::fdopen(fd, "wb");
  if (!datei_) {
    ::close(fd);
    ::unlink(temp_.c_str());
    temp_.clear();
    fehler_ = "cannot open a temporary file";
    return false;
  }
  fehlgeschlagen_ = false;
  fehler_.clear();
  return true;
}

bool SichereDatei::schreiben(const void* daten, size_t laenge) {
  if (!datei_) return false;
  // A failure sticks: later calls return false even if their own bytes get written. A length of
  // zero writes nothing.
  if (laenge && std::fwrite(daten, 1, laenge, datei_) != laenge) {
    fehlgeschlagen_ = true;
    fehler_ = std::string("write error on ") + ziel_ + ": " + std::strerror(errno);
  }
  return !fehlgeschlagen_;
}

// The order matters: the data is flushed and synced before the rename, so that after a crash the
// target name does not stand for a half-written file. The stream is closed even after an earlier
// error.
bool SichereDatei::abschliessen() {
  if (!datei_) return false;
  bool ok = !fehlgeschlagen_;
  if (ok && std::fflush(datei_) != 0) ok = false;
  if (ok && ::fsync(::fileno(datei_)) != 0) ok = false;
  if (std::fclose(datei_) != 0) ok = false;
  datei_ = nullptr;
  if (ok && ::rename(temp_.c_str(), ziel_.c_str()) != 0) ok = false;
  if (!ok) {
    if (fehler_.empty()) fehler_ = std::string("cannot save ") + ziel_ + ": " + std::strerror(errno);
    ::unlink(temp_.c_str());
    temp_.clear();
    return false;
  }
  // The temporary name no longer exists, and clearing it keeps verwerfen from trying to delete it.
  temp_.clear();
  // Make the rename itself durable.
  auto schnitt = ziel_.find_last_of('/');
  std::string dir = schnitt == std::string::npos ? "." : (schnitt == 0 ? "/" : ziel_.substr(0, schnitt));
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

// Can be called repeatedly, as the handle and the name are reset once dealt with. After a
// successful abschliessen it does nothing; before that it drops the unfinished file and leaves the
// target alone.
void SichereDatei::verwerfen() {
  if (datei_) {
    std::fclose(datei_);
    datei_ = nullptr;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

}  // namespace dos
