// Writes what the window shows over a fixed run of random user actions from
// program start, one line per action: the texts of all boxes, a hash of the
// population's CSV and a hash of the window's picture (values, plot and
// histogram). Two builds whose records are the same show the same windows:
// `make test-soft` compares the build with the x87's Extended and the build
// with the software one.
//   chain_record ACTIONS > record.txt
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "population_csv.h"
#include "user_actions.h"
#include "window/fixed_style.h"
#include "window/main_window.h"

namespace {

std::uint64_t Fnv1a(const void* data, std::size_t size) {
  std::uint64_t hash = 0xCBF29CE484222325u;
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3u;
  return hash;
}

void Record(TForm1& form, int step) {
  QList<QLineEdit*> boxes = form.findChildren<QLineEdit*>();
  std::sort(boxes.begin(), boxes.end(),
            [](const QLineEdit* a, const QLineEdit* b) { return a->objectName() < b->objectName(); });
  std::string line = std::to_string(step);
  for (const QLineEdit* box : boxes) line += ' ' + box->objectName().toStdString() + '=' + box->text().toStdString();
  const std::string csv = PopulationCsv(form.PopulationsDrawn());
  const QImage picture = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
  char hashes[80];
  std::snprintf(hashes, sizeof hashes, " population=%016llx picture=%016llx",
                static_cast<unsigned long long>(Fnv1a(csv.data(), csv.size())),
                static_cast<unsigned long long>(Fnv1a(picture.constBits(), static_cast<std::size_t>(picture.sizeInBytes()))));
  std::printf("%s%s\n", line.c_str(), hashes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ACTIONS\n", argv[0]);
    return 2;
  }
  const int actions = std::atoi(argv[1]);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  UseFixedStyle();
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QApplication::processEvents();

  int step = 0;
  Record(form, step);
  for (const UserAction& action : RandomUserActions(actions, 20261215)) {
    Play(form, action);
    Record(form, ++step);
  }
  return 0;
}
