/*
 * Shows an example, loaded from a file, a link or a name, in the main window, or reports why it
 * could not be loaded and leaves the window unchanged.
 */
#include "open_example.h"

#include <QCoreApplication>
#include <QTimer>

#include "error_box.h"
#include "example_files.h"
#include "example_links.h"
#include "main_window.h"

namespace {

// The messages, translated in this context.
struct OpenExampleText {
  Q_DECLARE_TR_FUNCTIONS(OpenExampleText)
};

}  // namespace

bool ShowLoadedExample(TForm1& form, const LoadedExample& loaded) {
  if (!loaded.example) {
    ReportExampleFault(&form, loaded.error);
    return false;
  }
  form.ShowExample(*loaded.example);
  return true;
}

bool OpenExampleFile(TForm1& form, const QString& path) { return ShowLoadedExample(form, LoadExampleFile(path)); }

bool OpenExampleLink(TForm1& form, const QString& link) { return ShowLoadedExample(form, ReadLink(link)); }

void OpenExampleOnStart(TForm1& form, const QString& named) {
  const LoadedExample loaded = LoadNamedExample(named);
  if (loaded.example) {
    form.ShowExample(*loaded.example);
    return;
  }
  // The zero timer delays the message until the event loop runs. The error is copied, since loaded
  // is gone by then, and with the form as context nothing is shown if the form is destroyed first.
  QTimer::singleShot(0, &form, [&form, error = loaded.error] { ReportExampleFault(&form, error); });
}

void ReportExampleFault(QWidget* parent, const QString& error) {
  ShowError(parent, OpenExampleText::tr("%1 The window is unchanged.").arg(error));
}
