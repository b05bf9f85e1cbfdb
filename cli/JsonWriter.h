#pragma once
// A small writer of one JSON object, enough for the runner's reports and for `info`: numbers as
// the shortest text that reads back as the same value (std::to_chars, never a locale's comma),
// strings escaped, arrays and nested objects. Objects put each member on a line of its own,
// indented; arrays stay on one line unless they are opened as multi-line (arrays of objects).

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kelvara::cli {

/// The shortest text that reads back as `value`, also as JSON ("nan", "inf" and "-inf" for the
/// values that JSON has no number for).
template <typename Float>
std::string ShortestText(Float value) {
  if (!std::isfinite(value))
    return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  if (value == 0 && std::signbit(value))
    return "-0.0";  // "-0" would read back as the whole number 0
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

class JsonWriter {
 public:
  void BeginObject() { Open('{', true); }
  void EndObject() { Close('}'); }
  void BeginArray(bool multiline = false) { Open('[', multiline); }
  void EndArray() { Close(']'); }

  /// Starts a member of the current object; the value follows.
  void Key(std::string_view key) {
    Separate();
    AppendQuoted(key);
    out_ += ": ";
    pendingValue_ = true;
  }

  /// A number; JSON has no infinities or NaN, so those are written as null.
  void Number(double value) { Finite(std::isfinite(value), ShortestText(value)); }
  /// An extended value, with all the digits that tell it apart from its neighbours.
  void Number(long double value) { Finite(std::isfinite(value), ShortestText(value)); }

  void Integer(long long value) {
    Separate();
    out_ += std::to_string(value);
  }

  void Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
  }

  void Null() {
    Separate();
    out_ += "null";
  }

  void String(std::string_view text) {
    Separate();
    AppendQuoted(text);
  }

  /// The text written so far; complete once every object and array is closed.
  const std::string& Text() const { return out_; }

 private:
  struct Level {
    bool multiline;
    bool empty = true;
  };

  void Finite(bool finite, const std::string& text) {
    Separate();
    out_ += finite ? text : "null";
  }

  void AppendQuoted(std::string_view text) {
    out_ += '"';
    for (const char c : text) {
      switch (c) {
        case '"':
          out_ += "\\\"";
          break;
        case '\\':
          out_ += "\\\\";
          break;
        case '\n':
          out_ += "\\n";
          break;
        case '\r':
          out_ += "\\r";
          break;
        case '\t':
          out_ += "\\t";
          break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned char>(c));
            out_ += buffer;
          } else {
            out_ += c;
          }
      }
    }
    out_ += '"';
  }

  void NewLine() {
    out_ += '\n';
    out_.append(2 * levels_.size(), ' ');
  }

  void Open(char c, bool multiline) {
    Separate();
    out_ += c;
    levels_.push_back({multiline});
  }

  void Close(char c) {
    const Level level = levels_.back();
    levels_.pop_back();
    if (level.multiline && !level.empty)
      NewLine();
    out_ += c;
  }

  // Puts a comma before every element but the first, and the line break of a multi-line level;
  // a value right after its key needs neither.
  void Separate() {
    if (pendingValue_) {
      pendingValue_ = false;
      return;
    }
    if (levels_.empty())
      return;
    Level& level = levels_.back();
    if (!level.empty)
      out_ += level.multiline ? "," : ", ";
    level.empty = false;
    if (level.multiline)
      NewLine();
  }

  std::string out_;
  std::vector<Level> levels_;
  bool pendingValue_ = false;
};

}  // namespace kelvara::cli
