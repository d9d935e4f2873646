/*
 * Sends a loaded example to one of two ends: shown in the form, or its fault put in a message box.
 * OpenExampleFile and OpenExampleLink do so at once through ShowLoadedExample, while
 * OpenExampleOnStart puts off the fault.
 */
#include "files/open_example.h"

#include <QCoreApplication>
#include <QTimer>

#include "files/error_box.h"
#include "files/example_files.h"
#include "files/example_links.h"
#include "window/main_window.h"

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
  // The timer fires once the event loop runs. The error is copied because loaded ends with this
  // call, and with form as context the report is dropped if the form is destroyed first.
  QTimer::singleShot(0, &form, [&form, error = loaded.error] { ReportExampleFault(&form, error); });
}

void ReportExampleFault(QWidget* parent, const QString& error) {
  ShowError(parent, OpenExampleText::tr("%1 The window is unchanged.").arg(error));
}
