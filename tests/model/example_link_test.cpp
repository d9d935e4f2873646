/*
 * Checks the text form of an example in both directions: ExampleLinkFragment and ExampleLink write
 * it, ReadExampleLink reads it back, and IsExampleLink tells such a link from other text. Sample()
 * and SampleFragment are a pair, the same settings once as a value and once as text, so a change
 * to one needs the matching change in the other. The tests of damaged links start from a good link
 * and alter or extend it, then compare the whole fault text, so rewording a message in the reader
 * breaks them.
 */
#include "example_link.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "example_file.h"
#include "histogram.h"

namespace {

// The bars and settings all differ from one another, so a writer or reader that swaps two genes,
// two parameters or two settings cannot pass by chance.
Example Sample() {
  Example e;
  e.currentGene = 2;
  e.bars[1] = {40, 65, 20};
  e.bars[2] = {12, 30, 71};
  e.residualVarianceBar = 7;
  e.scaleBar = 6;
  e.genoFilter = 5;
  e.population = 17;
  // The fragment carries no generator state, only pop=17. The reader has to work the state out
  // from the population, and comparing with Sample() succeeds only if both sides use the same
  // rule.
  e.generatorState = GeneratorStateBefore(17);
  return e;
}

// Values are grouped by parameter, not by gene: a=40,12 is the first bar of bars[1] followed by
// the first bar of bars[2]. currentGene 2 is written as B, and genoFilter 5 as B:A1A2, the fifth
// choice when All counts as 0.
const std::string SampleFragment = "v=1&gene=B&a=40,12&d=65,30&p=20,71&res=7&scale=6&show=B:A1A2&pop=17";

// `text` with the first `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // Replacing at npos would throw, so the text comes back unchanged; the failed expectation above
  // has already marked the test as failed. ASSERT_NE cannot be used here because it needs a
  // function returning void.
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(ExampleLink, IsTheDocumentedShortForm) {
  EXPECT_EQ(ExampleLinkFragment(Sample()), SampleFragment);
  // The query before the # is kept, while the old fragment is replaced, not extended.
  EXPECT_EQ(ExampleLink("https://school.example/tarnwick.html?example=x#old", Sample()),
            "https://school.example/tarnwick.html?example=x#" + SampleFragment);
}

TEST(ExampleLink, EveryExampleReadsBackWithItsGeneratorState) {
  // Each filter is tried with both ends of the other settings: the low pass uses bars 0, residual
  // 0 and scale 1, the high pass 100, 20 and 10. An off-by-one in a range check of the reader
  // would refuse one of them.
  for (std::int32_t filter = 0; filter < GenotypeFilters; ++filter)
    for (const auto& [low, population] : {std::pair{true, FirstPopulationShown}, std::pair{false, LastPopulation}}) {
      Example e = Sample();
      e.currentGene = low ? 1 : 2;
      e.bars[1] = e.bars[2] = low ? ParameterBars{0, 0, 0} : ParameterBars{100, 100, 100};
      e.residualVarianceBar = low ? 0 : 20;
      e.scaleBar = low ? 1 : 10;
      e.genoFilter = filter;
      e.population = population;
      // Has to follow the population of this pass; the state left by Sample() belongs to
      // population 17 and would make the comparison fail.
      e.generatorState = GeneratorStateBefore(population);
      const std::string link = ExampleLink("http://localhost/tarnwick.html", e);
      const ExampleReading reading = ReadExampleLink(link);
      // ASSERT, because the next line dereferences the optional, which is undefined when it is
      // empty.
      ASSERT_TRUE(reading.example) << Text(reading.fault) << "\n" << link;
      EXPECT_EQ(*reading.example, e) << link;
    }
}

TEST(ExampleLink, ReadsWhatPeopleAndBrowsersWrite) {
  // Every address must read as exactly Sample(). White space around the address is ignored, the
  // keys may come in any order, and escapes are decoded in keys as well as values: %67ene=%42 is
  // gene=B. Hexadecimal digits count in either case, so %3A and %3a are both a colon.
  for (const std::string& address : std::vector<std::string>{
           "#" + SampleFragment,
           std::string("  https://school.example/tarnwick.html#").append(SampleFragment).append("\r\n"),  // copied
           "#pop=17&show=B:A1A2&scale=6&res=7&p=20,71&d=65,30&a=40,12&gene=B&v=1",  // any order
           std::string("#").append(Replaced(SampleFragment, "show=B:A1A2", "show=B%3AA1A2")),  // escaped by a browser
           std::string("#").append(Replaced(SampleFragment, "gene=B", "%67ene=%42")),
           std::string("#").append(Replaced(SampleFragment, "show=B:A1A2", "show=B%3aA1A2")),  // typed by hand
           std::string("\thttps://school.example/tarnwick.html#").append(SampleFragment).append("\t"),
       }) {
    const ExampleReading reading = ReadExampleLink(address);
    ASSERT_TRUE(reading.example) << Text(reading.fault) << "\n" << address;
    EXPECT_EQ(*reading.example, Sample()) << address;
  }
}

TEST(ExampleLink, DamagedAndHostileLinksSayWhatIsWrong) {
  const std::string good = "https://school.example/tarnwick.html#" + SampleFragment;
  // Only the first match in the whole address is changed, so `from` must not also occur earlier,
  // for instance in the host or page name.
  const auto edited = [&good](const std::string& from, const std::string& to) { return Replaced(good, from, to); };
  struct Case {
    std::string address, fault;
  };
  // Keys are compared after decoding, so p%6F%70 counts as a second pop. A pair is split at its
  // first comma, which is why 65,30,1 blames Gene B for "30,1". Whole numbers out of range are
  // shown bare, even one too large for 64 bits, while other text is quoted and cut after 24
  // characters.
  const Case cases[] = {
      {"", "it is empty"},
      {" \n", "it is empty"},
      {"https://school.example/tarnwick.html", "it holds no example: an example follows a # in the address"},
      {"https://school.example/tarnwick.html#", "it holds no example: nothing follows the # in the address"},
      {edited("&res=7", ""), "the key \"res\" is missing"},
      {edited("v=1&", ""), "the key \"v\" is missing"},
      {good + "&pop=18", "the key \"pop\" appears twice"},
      {good + "&p%6F%70=3", "the key \"pop\" appears twice"},
      {good + "&state=2232900704", "the key \"state\" is unknown"},
      {good + "&", "the part \"\" is not of the form key=value"},
      {edited("&res=7", "&res"), "the part \"res\" is not of the form key=value"},
      {edited("v=1", "v=2"), "it is an example of version 2, written by a newer Tarnwick; this one reads version 1"},
      {edited("v=1", "v=0"), "\"v\" is 0, but must be 1"},
      {edited("gene=B", "gene=C"), "\"gene\" must be A or B, not \"C\""},
      {edited("gene=B", "gene=b"), "\"gene\" must be A or B, not \"b\""},
      {edited("p=20,71", "p=20,101"), "\"p\" of Gene B is 101, but must be a whole number from 0 to 100"},
      {edited("a=40,12", "a=-1,12"), "\"a\" of Gene A is -1, but must be a whole number from 0 to 100"},
      {edited("d=65,30", "d=65"), "\"d\" must be two whole numbers from 0 to 100 with a comma between them, "
                                  "Gene A's and Gene B's, not \"65\""},
      {edited("d=65,30", "d=65,30,1"), "\"d\" of Gene B is \"30,1\", but must be a whole number from 0 to 100"},
      {edited("d=65,30", "d=+65,30"), "\"d\" of Gene A is \"+65\", but must be a whole number from 0 to 100"},
      {edited("res=7", "res=21"), "\"res\" is 21, but must be a whole number from 0 to 20"},
      {edited("scale=6", "scale=0"), "\"scale\" is 0, but must be a whole number from 1 to 10"},
      {edited("scale=6", "scale=6.0"), "\"scale\" is \"6.0\", but must be a whole number from 1 to 10"},
      {edited("show=B:A1A2", "show=all"),
       "\"show\" must be All, A:A2A2, A:A1A2, A:A1A1, B:A2A2, B:A1A2 or B:A1A1, not \"all\""},
      {edited("pop=17", "pop=1"), "\"pop\" is 1, but must be a whole number from 2 to 9007199254740991"},
      {edited("pop=17", "pop=99999999999999999999"),
       "\"pop\" is 99999999999999999999, but must be a whole number from 2 to 9007199254740991"},
      {edited("scale=6", "scale=%6"), "\"scale=%6\" has a % that is not followed by two hexadecimal digits"},
      {edited("scale=6", "scale=%zz"), "\"scale=%zz\" has a % that is not followed by two hexadecimal digits"},
      // Markup and control characters are shown cleaned and shortened, as
      // the file's values are; the window shows them as plain text.
      {edited("gene=B", "gene=%3Cb%3Ebold%3C/b%3E%0A%1Bx"), "\"gene\" must be A or B, not \"<b>bold</b>  x\""},
      {good + "&%3Cscript%3Ealert(1)%3C/script%3E=1", "the key \"<script>alert(1)</script…\" is unknown"},
      {edited("show=B:A1A2", "show=" + std::string(500, 'x')),
       "\"show\" must be All, A:A2A2, A:A1A2, A:A1A1, B:A2A2, B:A1A2 or B:A1A1, not \"" + std::string(24, 'x') +
           "…\""},
      {good + "&x=" + std::string(ExampleMaxBytes, 'x'), "it is larger than 64 KiB, far more than an example takes"},
  };
  for (const Case& c : cases) {
    // Cut to 200 characters because the last address is longer than ExampleMaxBytes and would
    // swamp the failure output.
    SCOPED_TRACE(c.address.substr(0, 200));
    const ExampleReading reading = ReadExampleLink(c.address);
    EXPECT_FALSE(reading.example);
    EXPECT_EQ(Text(reading.fault), c.fault);
  }
}

TEST(ExampleLink, OnlyWebAddressesWithAnExampleAreLinks) {
  EXPECT_TRUE(IsExampleLink("https://school.example/tarnwick.html#v=1"));
  // The scheme may be in capitals, and a bare # is enough here, although ReadExampleLink reports
  // that nothing follows it. This test is only about the shape of the address, not about whether
  // it can be read.
  EXPECT_TRUE(IsExampleLink("HTTP://localhost:8000/#"));
  EXPECT_FALSE(IsExampleLink("https://school.example/tarnwick.html"));  // no example
  EXPECT_FALSE(IsExampleLink("lesson#1.tarnwick"));                     // a file
  EXPECT_FALSE(IsExampleLink("file:///home/t/tarnwick.html#v=1"));
  // A web scheme and a # do not suffice without a host between them.
  EXPECT_FALSE(IsExampleLink("https:#"));
}

}  // namespace
