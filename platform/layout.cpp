// Layout strings: text, positions, fields, repeats and printf conversions.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/window_kit.h"

namespace kit {

class Layout {
 public:
  Layout(Menue& m, std::string_view s, const Arg* args, size_t anzahl) : m_(m), s_(s), args_(args), anzahl_(anzahl) {}

  void lauf() {
    while (i_ < s_.size()) {
      char c = s_[i_];
      if (c == '@' && i_ + 1 < s_.size()) {
        char n = s_[i_ + 1];
        if (n == 'p' && i_ + 2 < s_.size() && s_[i_ + 2] == '[') {
          i_ += 3;
          position();
          continue;
        }
        if (n == 'f') {
          i_ += 2;
          feld();
          continue;
        }
        if (n == '[') {
          i_ += 2;
          std::string t = wiederholung();
          for (char x : t) ausgeben(x);
          continue;
        }
      }
      if (c == '%') {
        ++i_;
        for (char x : umwandlung()) ausgeben(x, true);
        continue;
      }
      ausgeben(c);
      ++i_;
    }
  }

 private:
  [[noreturn]] void fehler(const std::string& was) const {
    throw std::invalid_argument("layout string \"" + std::string(s_) + "\": " + was);
  }

  const Arg::Wert& naechstes_arg() {
    if (a_ >= anzahl_) fehler("too few arguments");
    return args_[a_++].wert;
  }

  void ausgeben(char c, bool = false) {
    if (c == '\n') {
      ++m_.zeile_;
      m_.spalte_ = 0;
      return;
    }
    m_.setzen(m_.zeile_, m_.spalte_, static_cast<uint8_t>(c));
    ++m_.spalte_;
  }

  // A printf conversion after its '%': the formatted text.
  std::string umwandlung() {
    std::string form = "%";
    while (i_ < s_.size() && std::string_view("-+ #0").find(s_[i_]) != std::string_view::npos) form += s_[i_++];
    auto zahl_oder_stern = [&]() {
      if (i_ < s_.size() && s_[i_] == '*') {
        ++i_;
        const auto& w = naechstes_arg();
        long long v = 0;
        if (auto* p = std::get_if<long long>(&w)) v = *p;
        else if (auto* q = std::get_if<unsigned long long>(&w)) v = static_cast<long long>(*q);
        else fehler("'*' needs a number");
        form += std::to_string(v);
        return;
      }
      while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') form += s_[i_++];
    };
    zahl_oder_stern();
    if (i_ < s_.size() && s_[i_] == '.') {
      form += s_[i_++];
      zahl_oder_stern();
    }
    while (i_ < s_.size() && std::string_view("hlLqjzt").find(s_[i_]) != std::string_view::npos) ++i_;
    if (i_ >= s_.size()) return form;
    char k = s_[i_++];
    if (k == '%') return "%";
    if (std::string_view("diuxXocfeEgGs").find(k) == std::string_view::npos) return form + k;  // not a conversion
    char puffer[512];
    const Arg::Wert& w = naechstes_arg();
    auto als_zahl = [&]() -> long long {
      if (auto* p = std::get_if<long long>(&w)) return *p;
      if (auto* q = std::get_if<unsigned long long>(&w)) return static_cast<long long>(*q);
      if (auto* d = std::get_if<double>(&w)) return static_cast<long long>(*d);
      fehler(std::string("%") + k + " needs a number");
    };
    switch (k) {
      case 'd':
      case 'i':
        std::snprintf(puffer, sizeof puffer, (form + "lld").c_str(), als_zahl());
        return puffer;
      case 'u':
      case 'x':
      case 'X':
      case 'o': {
        auto v = static_cast<unsigned long long>(als_zahl());
        // A negative int shows as the unsigned int it is in C.
        if (auto* p = std::get_if<long long>(&w); p && *p < 0 && *p >= INT32_MIN) v = static_cast<uint32_t>(*p);
        std::snprintf(puffer, sizeof puffer, (form + "ll" + k).c_str(), v);
        return puffer;
      }
      case 'c':
        std::snprintf(puffer, sizeof puffer, (form + "c").c_str(), static_cast<int>(als_zahl()));
        return std::string(puffer, std::max<size_t>(1, std::char_traits<char>::length(puffer)));
      case 'f':
      case 'e':
      case 'g':
      case 'E':
      case 'G': {
        double d = 0;
        if (auto* p = std::get_if<double>(&w)) d = *p;
        else d = static_cast<double>(als_zahl());
        std::snprintf(puffer, sizeof puffer, (form + k).c_str(), d);
        return puffer;
      }
      case 's': {
        std::string text;
        if (auto* p = std::get_if<const char*>(&w)) text = *p ? *p : "";
        else if (auto* q = std::get_if<char*>(&w)) text = *q ? *q : "";
        else if (auto* r = std::get_if<std::string>(&w)) text = *r;
        else if (std::holds_alternative<std::monostate>(w)) text = "";
        else fehler("%s needs a text");
        // Width and precision by hand: the text may be long and hold anything.
        bool links = form.find('-') != std::string::npos;
        size_t breite = 0, genau = std::string::npos;
        size_t p = 1;
        while (p < form.size() && std::string_view("-+ #0").find(form[p]) != std::string_view::npos) ++p;
        size_t q = p;
        while (q < form.size() && form[q] >= '0' && form[q] <= '9') ++q;
        if (q > p) breite = std::strtoul(form.substr(p, q - p).c_str(), nullptr, 10);
        if (q < form.size() && form[q] == '.') genau = std::strtoul(form.substr(q + 1).c_str(), nullptr, 10);
        if (genau != std::string::npos && text.size() > genau) text.resize(genau);
        if (text.size() < breite) {
          if (links) text.append(breite - text.size(), ' ');
          else text.insert(0, breite - text.size(), ' ');
        }
        return text;
      }
      default:
        return form + k;
    }
  }

  // The text of a bracket up to its ']', with conversions expanded.
  std::string klammer() {
    std::string t;
    while (i_ < s_.size() && s_[i_] != ']') {
      if (s_[i_] == '%') {
        ++i_;
        t += umwandlung();
      } else {
        t += s_[i_++];
      }
    }
    if (i_ >= s_.size()) fehler("missing ']'");
    ++i_;
    return t;
  }

  void position() {
    std::string t = klammer();
    auto komma = t.find(',');
    if (komma == std::string::npos) fehler("@p needs a row and a column");
    m_.zeile_ = std::atoi(t.substr(0, komma).c_str());
    m_.spalte_ = std::atoi(t.substr(komma + 1).c_str());
    if (m_.zeile_ < 0 || m_.spalte_ < 0 || m_.zeile_ > 10000 || m_.spalte_ > 1000) fehler("position out of range");
  }

  // "@[" already read: count ',' text ']'. The repeated text is returned as
  // it stands (its '#' are value positions inside a mask).
  std::string wiederholung(std::vector<bool>* literal = nullptr) {
    std::string zahl;
    while (i_ < s_.size() && s_[i_] != ',') {
      if (s_[i_] == '%') {
        ++i_;
        zahl += umwandlung();
      } else {
        zahl += s_[i_++];
      }
    }
    if (i_ >= s_.size()) fehler("@[ needs a count and a text");
    ++i_;
    std::string text;
    while (i_ < s_.size() && s_[i_] != ']') text += s_[i_++];
    if (i_ >= s_.size()) fehler("missing ']' after @[");
    ++i_;
    int n = std::atoi(zahl.c_str());
    if (n < 0 || n > 10000) fehler("repeat count out of range");
    std::string t;
    for (int k = 0; k < n; ++k) t += text;
    if (literal) literal->assign(t.size(), false);
    return t;
  }

  void feld() {
    Feld f;
    int extra = 0;
    for (;;) {
      if (i_ >= s_.size()) fehler("field without a mask");
      char c = s_[i_];
      if (c == 'p') {
        f.geschuetzt = true;
        ++i_;
      } else if (c == 'd' && i_ + 1 < s_.size() && s_[i_ + 1] >= '0' && s_[i_ + 1] <= '9') {
        extra = s_[i_ + 1] - '0';
        i_ += 2;
      } else if (c == '{') {
        auto ende = s_.find('}', i_);
        if (ende == std::string_view::npos) fehler("field name without '}'");
        f.name = std::string(s_.substr(i_ + 1, ende - i_ - 1));
        i_ = ende + 1;
      } else if (c == '[') {
        ++i_;
        break;
      } else {
        fehler(std::string("unknown field option '") + c + "'");
      }
    }
    // The field's own arguments come first: variable, kind, then prompt and range.
    const Arg::Wert& var = naechstes_arg();
    const Arg::Wert& art = naechstes_arg();
    auto* a = std::get_if<Feldart>(&art);
    if (!a) fehler("a field needs its kind after its variable");
    f.art = *a;
    variable_setzen(f, var);
    for (int k = 0; k < extra; ++k) {
      const Arg::Wert& w = naechstes_arg();
      std::string t;
      if (auto* p = std::get_if<const char*>(&w)) t = *p ? *p : "";
      else if (auto* q = std::get_if<char*>(&w)) t = *q ? *q : "";
      else if (auto* r = std::get_if<std::string>(&w)) t = *r;
      else if (!std::holds_alternative<std::monostate>(w)) fehler("prompt and range must be texts");
      if (k == 0) f.prompt = t;
      if (k == 1) f.bereich = bereich_lesen(t);
    }
    // The mask.
    while (i_ < s_.size() && s_[i_] != ']') {
      char c = s_[i_];
      if (c == '@' && i_ + 1 < s_.size() && s_[i_ + 1] == '[') {
        i_ += 2;
        std::string t = wiederholung();
        for (char x : t) {
          f.maske += x;
          f.position.push_back(x == '#');
        }
      } else if (c == '%') {
        ++i_;
        for (char x : umwandlung()) {
          f.maske += x;
          f.position.push_back(false);  // put in by a conversion: always literal
        }
      } else {
        f.maske += c;
        f.position.push_back(c == '#');
        ++i_;
      }
    }
    if (i_ >= s_.size()) fehler("mask without ']'");
    ++i_;
    if (f.art == Feldart::MENUE) f.position.assign(f.maske.size(), false);
    f.zeile = m_.zeile_;
    f.spalte = m_.spalte_;
    m_.spalte_ += static_cast<int>(f.maske.size());
    m_.felder_.push_back(std::move(f));
  }

  static std::optional<std::pair<double, double>> bereich_lesen(const std::string& t) {
    auto auf = t.find('('), komma = t.find(','), zu = t.find(')');
    if (auf == std::string::npos || komma == std::string::npos || zu == std::string::npos || !(auf < komma && komma < zu))
      return std::nullopt;
    char* ende = nullptr;
    std::string a = t.substr(auf + 1, komma - auf - 1), b = t.substr(komma + 1, zu - komma - 1);
    double lo = std::strtod(a.c_str(), &ende);
    if (ende == a.c_str()) return std::nullopt;
    double hi = std::strtod(b.c_str(), &ende);
    if (ende == b.c_str()) return std::nullopt;
    return std::make_pair(lo, hi);
  }

  void variable_setzen(Feld& f, const Arg::Wert& v) {
    auto passt = [&](bool ok) {
      if (!ok) fehler("the variable does not suit the field's kind");
    };
    if (std::holds_alternative<std::monostate>(v) ||
        (std::holds_alternative<long long>(v) && std::get<long long>(v) == 0)) {
      passt(f.art == Feldart::MENUE);
      return;
    }
    switch (f.art) {
      case Feldart::MENUE:
        passt(false);
        return;
      case Feldart::TEXT:
      case Feldart::TEXT_NATIONAL:
      case Feldart::VERDECKT:
        if (auto* p = std::get_if<char*>(&v)) f.variable = *p;
        else if (auto* q = std::get_if<const char*>(&v)) f.variable = *q;
        else passt(false);
        return;
      case Feldart::ZEICHEN:
        if (auto* p = std::get_if<char*>(&v)) f.variable = *p;
        else if (auto* q = std::get_if<const char*>(&v)) f.variable = *q;
        else if (auto* r = std::get_if<uint8_t*>(&v)) f.variable = *r;
        else passt(false);
        return;
      case Feldart::GANZZAHL:
      case Feldart::KONTROLLKASTEN:
        passt(std::holds_alternative<int16_t*>(v));
        f.variable = std::get<int16_t*>(v);
        return;
      case Feldart::LANGZAHL:
        passt(std::holds_alternative<int32_t*>(v));
        f.variable = std::get<int32_t*>(v);
        return;
      case Feldart::DEZIMAL:
        passt(std::holds_alternative<float*>(v));
        f.variable = std::get<float*>(v);
        return;
      case Feldart::DOPPELT:
        passt(std::holds_alternative<double*>(v));
        f.variable = std::get<double*>(v);
        return;
      case Feldart::DATUM:
      case Feldart::ZEIT:
        passt(std::holds_alternative<Datumsatz*>(v));
        f.variable = std::get<Datumsatz*>(v);
        return;
    }
  }

  Menue& m_;
  std::string_view s_;
  const Arg* args_;
  size_t anzahl_;
  size_t i_ = 0;
  size_t a_ = 0;
};

Menue& Menue::drucken(std::string_view layout, std::initializer_list<Arg> args) {
  Layout(*this, layout, args.begin(), args.size()).lauf();
  return *this;
}

Menue& Menue::drucken(std::string_view layout, const std::vector<Arg>& args) {
  Layout(*this, layout, args.data(), args.size()).lauf();
  return *this;
}

Menue& Menue::text(std::string_view t) {
  for (char c : t) {
    if (c == '\n') {
      ++zeile_;
      spalte_ = 0;
    } else {
      setzen(zeile_, spalte_++, static_cast<uint8_t>(c));
    }
  }
  return *this;
}

void Menue::setzen(int zeile, int spalte, uint8_t c) {
  if (zeile < 0 || spalte < 0) return;
  if (static_cast<size_t>(zeile) >= text_.size()) text_.resize(static_cast<size_t>(zeile) + 1);
  std::string& z = text_[static_cast<size_t>(zeile)];
  if (static_cast<size_t>(spalte) >= z.size()) z.resize(static_cast<size_t>(spalte) + 1, ' ');
  z[static_cast<size_t>(spalte)] = static_cast<char>(c);
}

uint8_t Menue::zeichen(int zeile, int spalte) const {
  if (zeile < 0 || spalte < 0 || static_cast<size_t>(zeile) >= text_.size()) return ' ';
  const std::string& z = text_[static_cast<size_t>(zeile)];
  if (static_cast<size_t>(spalte) >= z.size()) return ' ';
  return static_cast<uint8_t>(z[static_cast<size_t>(spalte)]);
}

int Menue::zeilen() const {
  int n = static_cast<int>(text_.size());
  for (const Feld& f : felder_) n = std::max(n, f.zeile + 1);
  return n;
}

int Menue::spalten() const {
  int n = 0;
  for (const std::string& z : text_) n = std::max(n, static_cast<int>(z.size()));
  for (const Feld& f : felder_) n = std::max(n, f.spalte + static_cast<int>(f.maske.size()));
  return n;
}

}  // namespace kit
