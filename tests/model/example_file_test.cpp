/*
 * Holds the reader and the writer of example files to each other and to fixed texts. An Example is
 * written by ExampleText and read by ReadExample, which gives back either an example or a fault;
 * accepted examples are compared whole, faults by the words that Text makes of them. Bad inputs
 * are mostly made from the sample's own text by Replaced, so these cases depend on the exact
 * spelling that one test here pins. An example built by hand needs its population set before its
 * generator state, as the state is worked out from the population and the reader refuses a pair
 * that does not match.
 */
#include "example_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "model_test_support.h"
#include "sample_example.h"

namespace {

// `text` with the first `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  // Without this check a passage that is no longer in the text would leave the input undamaged,
  // and the case would test something other than its name says. EXPECT lets the test go on, so the
  // next line must still handle a passage not found.
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(ExampleFile, GeneratorStateBeforeEachPopulation) {
  EXPECT_EQ(GeneratorStateBefore(1), 0u);
  // Each population takes 4000 draws and population 1 starts from state 0, so population 3 starts
  // after 2 * 4000 = 8000 draws.
  EXPECT_EQ(GeneratorStateBefore(2), StateAfter(0, 4000));
  EXPECT_EQ(GeneratorStateBefore(3), StateAfter(0, 8000));
  // The sequence repeats after 2^32 draws, 2^32 / 4000 populations being no
  // whole number: population 1 + 2^32 starts where population 1 did.
  EXPECT_EQ(GeneratorStateBefore(1 + (std::int64_t{1} << 32)), 0u);
}

TEST(ExampleFile, TextReadsBackToTheSameExample) {
  Example low;  // every value at the low end of its range
  // Only the bars, the population and the state are set here; the other fields stay as a default
  // Example has them.
  low.bars[1] = low.bars[2] = {0, 0, 0};
  low.population = FirstPopulationShown;
  // Must follow the line that sets the population: a state that belongs to another population
  // makes ReadExample refuse the text.
  low.generatorState = GeneratorStateBefore(low.population);
  Example high = SampleExample();  // and at the high end
  high.bars[1] = high.bars[2] = {100, 100, 100};
  high.residualVarianceBar = 20;
  high.scaleBar = 10;
  high.genoFilter = 6;
  high.population = LastPopulation;
  high.generatorState = GeneratorStateBefore(high.population);
  for (const Example& e : {SampleExample(), low, high}) {
    const std::string text = ExampleText(e);
    const ExampleReading reading = ReadExample(text);
    // ASSERT, not EXPECT, because the next line dereferences the example.
    ASSERT_TRUE(reading.example) << Text(reading.fault) << "\n" << text;
    EXPECT_TRUE(*reading.example == e) << text;
  }
}

TEST(ExampleFile, TextIsTheDocumentedJson) {
  // Compared byte for byte: key order, indentation, the space after each colon, the groups on one
  // line and the final line feed. A change of layout fails here and also upsets the Replaced calls
  // in EveryFaultIsNamed, which search for these spellings. Only the generator state is computed
  // rather than written out.
  EXPECT_EQ(ExampleText(SampleExample()),
            "{\n"
            "  \"format\": \"tarnwick-example\",\n"
            "  \"version\": 1,\n"
            "  \"current_gene\": \"Gene B\",\n"
            "  \"gene_a\": {\"a_bar\": 40, \"d_bar\": 65, \"p_bar\": 20},\n"
            "  \"gene_b\": {\"a_bar\": 0, \"d_bar\": 50, \"p_bar\": 100},\n"
            "  \"residual_variance_bar\": 7,\n"
            "  \"scale_bar\": 3,\n"
            "  \"histogram_shows\": \"Gene B: A1A2\",\n"
            "  \"population\": 17,\n"
            "  \"generator_state\": " + std::to_string(GeneratorStateBefore(17)) + "\n"
            "}\n");
}

// Written by hand or by another tool: any spacing, any key order, escapes,
// a byte order mark.
TEST(ExampleFile, AcceptsAnyValidJsonSpelling) {
  const std::string state = std::to_string(GeneratorStateBefore(17));
  const std::string text =
      "\xEF\xBB\xBF{\"generator_state\":" + state +
      ",\"population\":17,\r\n\t\"histogram_shows\":\"Gene B: A1A\\u0032\",\"scale_bar\":3,"
      "\"residual_variance_bar\":7,\"gene_b\":{\"p_bar\":100,\"d_bar\":50,\"a_bar\":0},"
      "\"gene_a\":{\"a_bar\":40,\"d_bar\":65,\"p_bar\":20},\"current_gene\":\"Gene\\u0020B\","
      "\"version\":1,\"format\":\"tarnwick\\u002dexample\"}";
  const ExampleReading reading = ReadExample(text);
  ASSERT_TRUE(reading.example) << Text(reading.fault);
  EXPECT_TRUE(*reading.example == SampleExample());
}

TEST(ExampleFile, EveryFaultIsNamed) {
  // The two genes of the sample have different bar values, which lets a replacement aim at one of
  // them: "p_bar": 20} occurs only in gene_a and "d_bar": 50 only in gene_b. Changing the sample's
  // values means changing these passages too.
  const std::string good = ExampleText(SampleExample());
  // All 40 brackets are closed again, so the text is still valid JSON. The depth must be reported,
  // not the wrong type of "version".
  const std::string nested = Replaced(good, "\"version\": 1", "\"version\": " + std::string(40, '[') + std::string(40, ']'));
  // Serves as the number quoted in an expected message and as the passage to replace by
  // 4294967296, which is 2^32 and so one more than 32 bits hold.
  const std::string state = std::to_string(GeneratorStateBefore(17));
  const struct {
    const char* what;
    std::string text;
    // The start of the expected message; an entry may stop before the message ends.
    std::string fault;
  } cases[] = {
      {"empty", "", "it is empty"},
      {"blank", " \n\t\n", "it is empty"},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "it is not a text file (it holds a zero byte at line 3, column 1)"},
      {"not UTF-8", Replaced(good, "Gene B", "Gene \xE9"), "it is not UTF-8 text (at line 4, column 25)"},
      {"not JSON", "current_gene = Gene A\n", "it is not valid JSON: a value was expected at line 1, column 1"},
      {"truncated", good.substr(0, good.size() / 2), "it ends in the middle of the example, at line 6"},
      {"truncated in a string", good.substr(0, good.find("Gene B") + 3), "it ends in the middle of the example"},
      {"garbage after the end", good + "}\n", "there is more text after the end of the example, at line 13, column 1"},
      {"missing comma", Replaced(good, "\"version\": 1,", "\"version\": 1"), "it is not valid JSON: \",\" or \"}\" was expected at line 4, column 3"},
      {"a list", "[1, 2, 3]", "it is not a Tarnwick example: it does not begin with \"format\": \"tarnwick-example\""},
      {"another format", Replaced(good, "tarnwick-example", "tarnwick-sample"), "it is not a Tarnwick example"},
      {"no format", Replaced(good, "\"format\"", "\"formats\""), "it is not a Tarnwick example"},
      {"newer version", Replaced(good, "\"version\": 1", "\"version\": 2"), "it is an example of version 2, written by a newer Tarnwick; this one reads version 1"},
      {"version 0", Replaced(good, "\"version\": 1", "\"version\": 0"), "\"version\" is 0, but must be 1"},
      {"version as text", Replaced(good, "\"version\": 1", "\"version\": \"1\""), "\"version\" must be 1, not a text"},
      {"missing key", Replaced(good, "  \"scale_bar\": 3,\n", ""), "the key \"scale_bar\" is missing"},
      {"missing nested key", Replaced(good, ", \"d_bar\": 50", ""), "the key \"gene_b.d_bar\" is missing"},
      {"unknown key", Replaced(good, "\"version\": 1,", "\"version\": 1, \"seed\": 5,"), "the key \"seed\" is unknown"},
      {"unknown nested key", Replaced(good, "\"p_bar\": 20}", "\"p_bar\": 20, \"q_bar\": 80}"), "the key \"gene_a.q_bar\" is unknown"},
      // A key that the program does not know is quoted as a value is: short, on one line, each control character
      // (ESC, U+0085 as it stands, BEL) a space; markup is the window's to show as text.
      {"unknown key with markup and control characters",
       Replaced(good, "\"version\": 1,", "\"version\": 1, \"<b>\\u001b[31m\u0085red</b>\\u0007 and a long tail\": 5,"),
       "the key \"<b> [31m red</b>  and a \u2026\" is unknown"},
      // U+009F, the last control character of the C1 block, is a space too; U+00A0 after it is a character.
      {"unknown key with the edges of the C1 controls",
       Replaced(good, "\"version\": 1,", "\"version\": 1, \"a\\u009fb\\u00a0c\": 5,"),
       "the key \"a b\u00a0c\" is unknown"},
      {"long unknown nested key", Replaced(good, "\"p_bar\": 20}", "\"p_bar\": 20, \"q_bar_and_much_more_text\": 80}"),
       "the key \"gene_a.q_bar_and_much_mo\u2026\" is unknown"},
      {"value with control characters", Replaced(good, "\"current_gene\": \"Gene B\"", "\"current_gene\": \"\\u001bGene\\u007f\""),
       "\"current_gene\" must be \"Gene A\" or \"Gene B\", not \" Gene \""},
      {"key twice", Replaced(good, "\"scale_bar\": 3,", "\"scale_bar\": 3, \"scale_bar\": 4,"), "the key \"scale_bar\" appears twice"},
      {"bar above its range", Replaced(good, "\"a_bar\": 40", "\"a_bar\": 101"), "\"gene_a.a_bar\" is 101, but must be a whole number from 0 to 100"},
      {"bar below its range", Replaced(good, "\"p_bar\": 100", "\"p_bar\": -1"), "\"gene_b.p_bar\" is -1, but must be a whole number from 0 to 100"},
      {"residual variance", Replaced(good, "\"residual_variance_bar\": 7", "\"residual_variance_bar\": 21"), "\"residual_variance_bar\" is 21, but must be a whole number from 0 to 20"},
      {"scale 0", Replaced(good, "\"scale_bar\": 3", "\"scale_bar\": 0"), "\"scale_bar\" is 0, but must be a whole number from 1 to 10"},
      {"fraction", Replaced(good, "\"scale_bar\": 3", "\"scale_bar\": 3.5"), "\"scale_bar\" is 3.5, but must be a whole number from 1 to 10"},
      {"exponent", Replaced(good, "\"scale_bar\": 3", "\"scale_bar\": 3e0"), "\"scale_bar\" is 3e0, but must be a whole number"},
      {"huge number", Replaced(good, "\"scale_bar\": 3", "\"scale_bar\": 99999999999999999999999"), "\"scale_bar\" is 99999999999999999999999, but must be"},
      {"text for a number", Replaced(good, "\"scale_bar\": 3", "\"scale_bar\": \"3\""), "\"scale_bar\" must be a whole number from 1 to 10, not a text"},
      {"true for a number", Replaced(good, "\"scale_bar\": 3", "\"scale_bar\": true"), "\"scale_bar\" must be a whole number from 1 to 10, not true or false"},
      {"number for a group", Replaced(good, "{\"a_bar\": 40, \"d_bar\": 65, \"p_bar\": 20}", "40"), "\"gene_a\" must be a group of keys in braces, not a number"},
      {"unknown gene", Replaced(good, "\"current_gene\": \"Gene B\"", "\"current_gene\": \"Gene C\""), "\"current_gene\" must be \"Gene A\" or \"Gene B\", not \"Gene C\""},
      {"gene as number", Replaced(good, "\"current_gene\": \"Gene B\"", "\"current_gene\": 2"), "\"current_gene\" must be \"Gene A\" or \"Gene B\", not a number"},
      {"value that looks like a part", Replaced(good, "\"current_gene\": \"Gene B\"", "\"current_gene\": \"%3%1\""), "\"current_gene\" must be \"Gene A\" or \"Gene B\", not \"%3%1\""},
      {"unknown filter", Replaced(good, "Gene B: A1A2", "A1A2"), "\"histogram_shows\" must be \"All\", \"Gene A: A2A2\", "},
      {"population 1", Replaced(good, "\"population\": 17", "\"population\": 1"), "\"population\" is 1, but must be a whole number from 2 to 9007199254740991"},
      {"state of another population", Replaced(good, "\"population\": 17", "\"population\": 18"), "\"generator_state\" is " + state + ", but population 18 is drawn from state " + std::to_string(GeneratorStateBefore(18)) + ": the two do not belong together"},
      {"state above 32 bits", Replaced(good, state, "4294967296"), "\"generator_state\" is 4294967296, but must be a whole number from 0 to 4294967295"},
      {"too deep", nested, "it nests deeper than an example does"},
      {"lone half of a character", Replaced(good, "Gene B: A1A2", "\\ud800"), "it is not valid JSON: the second half of a character was expected"},
      {"bad escape", Replaced(good, "Gene B: A1A2", "\\x41"), "it is not valid JSON: an escape was expected at line 9"},
      {"line break in a string", Replaced(good, "Gene B: A1A2", "Gene B:\nA1A2"), "it is not valid JSON: a closing double quote on the same line was expected"},
      {"too large", good + std::string(ExampleMaxBytes, ' '), "it is larger than 64 KiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ExampleReading reading = ReadExample(c.text);
    EXPECT_FALSE(reading.example);
    // Cuts the message to the length of the expected start, so an empty expectation would match
    // any message. The whole message is printed when the two differ.
    EXPECT_EQ(Text(reading.fault).substr(0, c.fault.size()), c.fault) << Text(reading.fault);
  }
}

// An example of exactly 64 KiB is read, one byte more is not.
TEST(ExampleFile, ReadsUpTo64KiB) {
  std::string text = ExampleText(SampleExample());
  // White space after the closing brace is allowed, so the padding changes nothing but the size.
  // The limit is written out as 65536 bytes, so a change of ExampleMaxBytes shows up here.
  text.resize(64 * 1024, ' ');
  const ExampleReading reading = ReadExample(text);
  ASSERT_TRUE(reading.example) << Text(reading.fault);
  EXPECT_TRUE(*reading.example == SampleExample());
  // At 65537 bytes the text is refused, and here the message is compared to its end.
  EXPECT_EQ(Text(ReadExample(text + ' ').fault), "it is larger than 64 KiB, far more than an example takes");
}

// Thousands of damaged copies of a good example: cut short, bytes changed,
// inserted, removed or swapped. The reader takes each calmly: it either
// names a fault or returns an example that is one, with every value in its
// range, and that it writes back as it reads it.
TEST(ExampleFile, DamagedTextsAreRejectedOrValid) {
  const std::string good = ExampleText(SampleExample());
  // Mostly characters that mean something in JSON, with some bytes of multi-byte UTF-8 characters.
  // The picks below use sizeof alphabet - 1, which leaves out the terminator but not the zero byte
  // in the middle.
  const char alphabet[] = "{}[]\":,.-+eE0123456789 \n\\u\xC3\xA9\xF0\x80\x00tfnal_";
  // The fixed seed makes a run repeatable with the same standard library; another library's
  // distribution may turn the same generator output into other damage.
  std::mt19937 rng(13);
  // Gives 0 to n - 1. n must be at least 1, since n - 1 would wrap round for 0.
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  int accepted = 0;
  for (int round = 0; round < 5000; ++round) {
    std::string text = good;
    // One to four damages, each applied to the result of the one before.
    for (int damage = 1 + static_cast<int>(pick(4)); damage > 0; --damage) {
      // The position may equal the size, which lets case 2 append. The cases that change or remove
      // a byte check for it first.
      const std::size_t at = pick(text.size() + 1);
      switch (pick(5)) {
        case 0: text.resize(at); break;
        case 1: if (at < text.size()) text[at] = alphabet[pick(sizeof alphabet - 1)]; break;
        case 2: text.insert(at, 1, alphabet[pick(sizeof alphabet - 1)]); break;
        // Takes out one to eight bytes, fewer when the text ends sooner.
        case 3: if (at < text.size()) text.erase(at, 1 + pick(8)); break;
        default: if (at < text.size()) text[at] = static_cast<char>(pick(256)); break;
      }
      // Leaves the damage loop, not just the switch. The empty text still goes to the reader as a
      // case of its own.
      if (text.empty()) break;
    }
    SCOPED_TRACE(text);
    // In a buffer of exactly its size, so that the sanitizer build sees any
    // read past its end.
    const auto buffer = std::make_unique<char[]>(text.size());
    std::copy(text.begin(), text.end(), buffer.get());
    // The view covers a buffer without a terminating zero, so the reader has to go by the size
    // alone.
    const ExampleReading reading = ReadExample(std::string_view(buffer.get(), text.size()));
    if (!reading.example) {
      // A rejected text must give a reason that is not empty; which one depends on the damage and
      // is not checked.
      ASSERT_FALSE(Text(reading.fault).empty());
      continue;
    }
    ++accepted;
    const Example& e = *reading.example;
    ASSERT_TRUE(e.currentGene == 1 || e.currentGene == 2);
    for (Locus L : {1, 2})
      for (int position : {e.bars[L].a, e.bars[L].d, e.bars[L].p}) ASSERT_TRUE(position >= 0 && position <= 100);
    ASSERT_TRUE(e.residualVarianceBar >= 0 && e.residualVarianceBar <= 20);
    ASSERT_TRUE(e.scaleBar >= 1 && e.scaleBar <= 10);
    ASSERT_TRUE(e.genoFilter >= 0 && e.genoFilter <= 6);
    // Damage to the population or the state is accepted only where the two still agree.
    ASSERT_EQ(e.generatorState, GeneratorStateBefore(e.population));
    // Starts from the example, not from the damaged text, whose spacing may differ from what
    // ExampleText writes.
    const ExampleReading again = ReadExample(ExampleText(e));
    ASSERT_TRUE(again.example && *again.example == e);
  }
  // Some damage leaves a valid example (a changed digit, a space), so the
  // accepting path was taken too.
  EXPECT_GT(accepted, 0);
}

}  // namespace
