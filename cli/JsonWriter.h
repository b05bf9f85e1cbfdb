#pragma once
// A small writer of one JSON object, enough for the runner's reports: numbers with 17 significant
// digits (so that they read back exactly), strings escaped, arrays and nested objects.

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace kelvara::cli {

class JsonWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }

  /// Starts a member of the current object; the value follows.
  void Key(std::string_view key) {
    Separate();
    AppendQuoted(key);
    out_ += ": ";
    pendingValue_ = true;
  }

  void Number(double value) {
    Separate();
    if (!std::isfinite(value)) {
      out_ += "null";  // JSON has no infinities or NaN
      return;
    }
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    out_ += buffer;
  }

  void Integer(long long value) {
    Separate();
    out_ += std::to_string(value);
  }

  void Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
  }

  void String(std::string_view text) {
    Separate();
    AppendQuoted(text);
  }

  const std::string& Text() const { return out_; }

 private:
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

  void Open(char c) {
    Separate();
    out_ += c;
    first_ = true;
  }
  void Close(char c) {
    out_ += c;
    first_ = false;
  }
  // Puts a comma before every element but the first; a value right after its key needs none.
  void Separate() {
    if (pendingValue_) {
      pendingValue_ = false;
      return;
    }
    if (!first_)
      out_ += ", ";
    first_ = false;
  }

  std::string out_;
  bool first_ = true;
  bool pendingValue_ = false;
};

}  // namespace kelvara::cli
