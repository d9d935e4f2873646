#pragma once
// Links to a window: the page's address with the window's example after
// its # (example_link.h). In the browser the page is the program's own; on
// the desktop it is the address given by --page-address, or else the
// setting pageAddress in the file that PageAddressSettingsFile names, the
// one setting the program reads (and it writes none).

#include <QString>

#include "files/example_files.h"

class TForm1;

// The page that links open, as --page-address gives it; empty for none.
void UsePageAddress(const QString& address);

// Whether `address` can be a page's address: http or https, with a host.
bool IsPageAddress(const QString& address);

// The page that links open, without a fragment; empty where none is known.
QString PageAddress();

// Where the desktop's program reads the setting pageAddress.
QString PageAddressSettingsFile();

// The link that opens the window as it is now; empty where no page is
// known.
QString WindowLink(const TForm1& form);

// The example of a link (example_link.h), or else one sentence that says
// what is wrong with it.
LoadedExample ReadLink(const QString& link);

// What a command line names: a link to a window (IsExampleLink), read as
// ReadLink reads it, or else an example file, read as LoadExampleFile does.
LoadedExample LoadNamedExample(const QString& named);
