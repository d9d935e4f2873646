#pragma once
// An example as a link: the page's address with the example after its #,
// in a short form that a person can read and edit:
//
//   https://school.example/tarnwick.html#v=1&gene=B&a=40,12&d=65,30&p=20,71&res=7&scale=6&show=B:A1A2&pop=17
//
//   v      the version of the form, 1 (ExampleFormatVersion)
//   gene   the current gene, A or B
//   a d p  the positions of the gene's three bars, Gene A's and Gene B's
//   res    the position of the residual variance bar
//   scale  the position of the histogram's scale bar
//   show   the histogram's filter: All, or the gene and genotype, A:A2A2
//   pop    the population shown, counted from program start
//
// It holds everything an example file holds (example_file.h) but the
// generator state, which is a function of the population
// (GeneratorStateBefore) and is only a check in the file: a link whose
// population is edited by hand stays a link. The part after # is never
// sent to a server; the page reads it in the browser.
//
// A link is as untrusted as a file: its reader takes every key exactly once
// and no other, each value in the range of its bar, and says what is wrong
// with the same messages as the file's reader (example_checks.h).

#include <string>
#include <string_view>

#include "example_file.h"

// The part after #: "v=1&gene=A&…", plain ASCII, nothing to escape.
std::string ExampleLinkFragment(const Example& example);

// `page` (its own fragment, if any, left out) with the example after #.
std::string ExampleLink(std::string_view page, const Example& example);

// Whether `argument`, given where a file's name is expected, is a link:
// an http or https address with a #. (A file's name of that shape, with
// "://" in it, would be a path that names a folder "https:" followed by an
// empty one, which no one writes.)
bool IsExampleLink(std::string_view argument);

// Reads the example in `address`: a whole address with its #, or the part
// from # on, with white space around it (as it comes from a clipboard)
// left out. No more than ExampleMaxBytes are read; %-escapes are decoded
// in each key and value; faults are said as by ReadExample.
ExampleReading ReadExampleLink(std::string_view address);
