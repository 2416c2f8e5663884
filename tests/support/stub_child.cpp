// A stand-in for a child program in tests. Copied into a test directory under
// the name of the program it replaces (remote.ovl, Z7700.ovl, drucken.ovl...),
// it appends one line to "stub.log": its own file name, then argc, then each
// argument in brackets. It then exits with the first code listed in
// "<its file name>.codes" (one per line; the line is consumed), or 0.
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  char exe[4096] = {};
  ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  std::string name = n > 0 ? std::string(exe, static_cast<size_t>(n)) : "?";
  name = name.substr(name.find_last_of('/') + 1);

  std::ofstream log("stub.log", std::ios::app);
  log << name << ' ' << argc;
  for (int i = 0; i < argc; ++i) log << " [" << (argv[i] ? argv[i] : "") << ']';
  log << '\n';
  log.close();

  std::vector<std::string> codes;
  {
    std::ifstream f(name + ".codes");
    std::string zeile;
    while (std::getline(f, zeile))
      if (!zeile.empty()) codes.push_back(zeile);
  }
  int code = 0;
  if (!codes.empty()) {
    code = std::stoi(codes.front());
    std::ofstream f(name + ".codes", std::ios::trunc);
    for (size_t i = 1; i < codes.size(); ++i) f << codes[i] << '\n';
  }
  return code;
}
