#pragma once
// Opening an example in the window, the same from every place that opens
// one (the command line, the context menu, the web page): it is read and
// checked (example_files.h, example_links.h), then either shown, or its
// fault reported in one message box while the window stays as it was.

#include <QString>

struct LoadedExample;
class QWidget;
class TForm1;

// Brings the window into the state of `loaded`, or else reports its fault
// (ReportExampleFault). Returns whether the example was shown.
bool ShowLoadedExample(TForm1& form, const LoadedExample& loaded);

// The example file at `path`, read as LoadExampleFile reads it, shown or
// reported as ShowLoadedExample does.
bool OpenExampleFile(TForm1& form, const QString& path);

// The link's example, read as ReadLink reads it, shown or reported as
// ShowLoadedExample does.
bool OpenExampleLink(TForm1& form, const QString& link);

// The example named on the command line (a file, or a link: IsExampleLink
// in example_link.h) opened in a window not yet shown; a file or link that
// cannot be opened is reported over the window once it shows, and the window
// stays as it started.
void OpenExampleOnStart(TForm1& form, const QString& named);

// The one message box for an example that could not be opened: `error` as
// LoadExampleFile or ReadLink words it, and that the window is unchanged.
void ReportExampleFault(QWidget* parent, const QString& error);
