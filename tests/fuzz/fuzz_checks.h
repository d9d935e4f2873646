#pragma once
// What the fuzz targets hold the program to beyond "no crash": a property
// that fails prints what failed and aborts, which libFuzzer takes as a
// crash and keeps the input of.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "example_file.h"
#include "message.h"

[[noreturn]] inline void FuzzCheckFailed(const char* file, int line, const char* condition, std::string_view detail) {
  std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, condition);
  if (!detail.empty()) std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
  std::abort();
}

#define FUZZ_CHECK_WITH(condition, detail) \
  ((condition) ? void() : FuzzCheckFailed(__FILE__, __LINE__, #condition, (detail)))
#define FUZZ_CHECK(condition) FUZZ_CHECK_WITH(condition, std::string_view())

// Whether `text` is UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF) without a control character (C0, DEL, C1).
inline bool PrintableUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char b0 = byte(0);
    if (b0 < 0x80) {
      if (b0 < 0x20 || b0 == 0x7F) return false;
      ++i;
      continue;
    }
    std::size_t length = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : 2;
    if (b0 < 0xC2 || b0 > 0xF4 || i + length > text.size()) return false;
    unsigned code = b0 & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      if ((byte(k) & 0xC0) != 0x80) return false;
      code = code << 6 | (byte(k) & 0x3F);
    }
    const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    if (code >= 0x80 && code <= 0x9F) return false;
    i += length;
  }
  return true;
}

// The one message of the example reader that quotes a key of the file as the
// file writes it, whole and with any character its escapes stand for.
// A fault of the example reader: every fixed text has the parts it names and
// uses each of them, and what is quoted from the file is short and printable,
// so that the whole reads as one line.
inline void CheckFaultParts(const Message& message) {
  if (message.text == nullptr) {
    FUZZ_CHECK_WITH(message.parts.empty(), message.value);
    FUZZ_CHECK_WITH(!message.value.empty() && message.value.size() <= 80, message.value);
    FUZZ_CHECK_WITH(PrintableUtf8(message.value), message.value);
    return;
  }
  const std::string_view text = message.text;
  FUZZ_CHECK_WITH(PrintableUtf8(text), text);
  std::size_t used = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '%' || text[i + 1] < '1' || text[i + 1] > '9') continue;
    const auto n = static_cast<std::size_t>(text[i + 1] - '0');
    FUZZ_CHECK_WITH(n <= message.parts.size(), text);
    used |= std::size_t{1} << n;
  }
  for (std::size_t n = 1; n <= message.parts.size(); ++n) FUZZ_CHECK_WITH(used & (std::size_t{1} << n), text);
  for (const Message& part : message.parts) CheckFaultParts(part);
}

// The whole fault as the program writes it in English: a sentence fragment
// without a full stop (the caller adds one), on one line.
inline void CheckFaultMessage(const Message& fault) {
  FUZZ_CHECK(fault.text != nullptr);
  CheckFaultParts(fault);
  const std::string text = Text(fault);
  FUZZ_CHECK(!text.empty());
  FUZZ_CHECK_WITH(text.back() != '.', text);
  FUZZ_CHECK_WITH(PrintableUtf8(text) && text.size() <= 400, text);
}
