#include "platform/browser_page.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "example_file.h"

using emscripten::val;

// The page reads no more of an example named in its address, or picked in
// its file picker, than this: one byte more than an example may have is
// enough to tell that it is too large.
extern "C" EMSCRIPTEN_KEEPALIVE std::size_t tarnwick_example_read_limit() { return ExampleMaxBytes + 1; }

val PageServices() { return val::module_property("tarnwickPage"); }

namespace {

// What is to be done with the example that the user picks next.
std::function<void(const PickedFile&)>& ExamplePicked() {
  static std::function<void(const PickedFile&)> picked;
  return picked;
}

// Called by the page with the name of the file picked and its first bytes
// (a Uint8Array), or, when the browser could not read it, with null and the
// browser's reason.
void TakePickedExample(const std::string& name, val bytes, const std::string& error) {
  const std::function<void(const PickedFile&)> picked = std::exchange(ExamplePicked(), nullptr);
  if (!picked) return;
  const QString file = QString::fromStdString(name);
  if (bytes.isNull() || bytes.isUndefined()) {
    picked({file, std::nullopt, QString::fromStdString(error)});
    return;
  }
  // No more than the program reads of a file at all, whatever the page sends.
  const unsigned length = std::min(bytes["length"].as<unsigned>(), static_cast<unsigned>(ExampleMaxBytes + 1));
  QByteArray data(static_cast<qsizetype>(length), Qt::Uninitialized);
  val(emscripten::typed_memory_view(length, reinterpret_cast<unsigned char*>(data.data())))
      .call<void>("set", bytes.call<val>("subarray", 0u, length));
  picked({file, std::move(data), {}});
}

}  // namespace

EMSCRIPTEN_BINDINGS(tarnwick_page) {
  emscripten::function("tarnwickExamplePicked", &TakePickedExample);
}

void CopyTextInPage(const QString& text) { PageServices().call<void>("copyText", text.toStdString()); }

void OpenHelpPage(const QString& page, const QString& section) {
  PageServices().call<void>("openHelp", page.toStdString(), section.toStdString());
}

QString LanguageAskedInPage() { return QString::fromStdString(PageServices().call<std::string>("askedLanguage")); }

QStringList PageLanguages() {
  QStringList languages;
  for (const std::string& code : emscripten::vecFromJSArray<std::string>(PageServices().call<val>("languages")))
    languages << QString::fromStdString(code);
  return languages;
}

void PickExampleInPage(std::function<void(const PickedFile&)> picked) {
  ExamplePicked() = std::move(picked);
  PageServices().call<void>("pickExample", "." + std::string(ExampleSuffix));
}

QString PageAddressInPage() {
  return QString::fromStdString(val::global("location")["href"].as<std::string>());
}
