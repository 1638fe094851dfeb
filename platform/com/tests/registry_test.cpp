#include "com/registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <random>
#include <sstream>

#include "allocation_count.h"
#include "temp_registry.h"

namespace {

using ::testing::HasSubstr;

RegistryData Sample() {
  RegistryData reg;
  reg.SetValue("CLSID\\{405A74C8-4A76-11CF-996F-444553540000}", "", "DyLevel Control");
  reg.SetValue("CLSID\\{405A74C8-4A76-11CF-996F-444553540000}\\InprocServer32", "", "/opt/nivaro.so");
  reg.SetValue("CLSID\\{405A74C8-4A76-11CF-996F-444553540000}\\InprocServer32", "ThreadingModel", "Apartment");
  reg.CreateKey("CLSID\\{405A74C8-4A76-11CF-996F-444553540000}\\Control");
  // Text that looks like syntax must survive: =, %, [, ], line breaks, Japanese.
  reg.SetValue("Odd\\[key]=%", "na=me%", "line1\nline2\r=[x]%41 プロパティ");
  return reg;
}

TEST(RegistryData, KeysAndValuesIgnoreAsciiCase) {
  RegistryData reg = Sample();
  EXPECT_EQ(reg.GetValue("clsid\\{405a74c8-4a76-11cf-996f-444553540000}\\inprocserver32", "threadingmodel"),
            "Apartment");
  EXPECT_TRUE(reg.HasKey("CLSID"));  // parents exist implicitly
  EXPECT_EQ(reg.SubKeys("CLSID\\{405A74C8-4A76-11CF-996F-444553540000}"),
            (std::vector<std::string>{"Control", "InprocServer32"}));
  EXPECT_FALSE(reg.GetValue("CLSID\\{405A74C8-4A76-11CF-996F-444553540000}\\Control"));
}

TEST(RegistryData, DeleteTreeRemovesSubkeysButNotSiblingsWithTheSamePrefix) {
  RegistryData reg;
  reg.CreateKey("A\\B\\C");
  reg.CreateKey("A-x");
  reg.CreateKey("AB");
  EXPECT_TRUE(reg.DeleteTree("a"));
  EXPECT_FALSE(reg.HasKey("A\\B\\C"));
  EXPECT_FALSE(reg.HasKey("A\\B"));
  EXPECT_TRUE(reg.HasKey("A-x"));
  EXPECT_TRUE(reg.HasKey("AB"));
  EXPECT_FALSE(reg.DeleteTree("A"));
}

TEST(RegistryData, SerializedTextParsesBackToTheSameData) {
  RegistryData reg = Sample();
  std::string text = reg.Serialize();
  EXPECT_THAT(text, HasSubstr("instruments-registry 1\n"));
  EXPECT_THAT(text, HasSubstr("ThreadingModel=Apartment\n"));
  EXPECT_EQ(RegistryData::Parse(text, "test"), reg);
  EXPECT_EQ(reg.SerializedSize(), text.size());
  EXPECT_EQ(RegistryData::Parse(RegistryData().Serialize(), "test").KeyCount(), 0u);
  EXPECT_EQ(RegistryData().SerializedSize(), RegistryData().Serialize().size());
}

// A value named like a key line or the end line reads from its escaped form
// and must be written back escaped, or the next read finds the file damaged.
TEST(RegistryData, ValueNamesThatLookLikeSyntaxSurviveAWriteAndARead) {
  const char* names[] = {"[x", "[x]", "end 1", "end x", "%5B", "=", "end", "en", "End 1", "x[", "x end 1", ""};
  for (const char* name : names) {
    RegistryData reg;
    reg.SetValue("K", name, "z");
    RegistryData again;
    ASSERT_NO_THROW(again = RegistryData::Parse(reg.Serialize(), "test")) << name << "\n" << reg.Serialize();
    EXPECT_EQ(again, reg) << name;
    EXPECT_EQ(again.Serialize(), reg.Serialize()) << name;
    EXPECT_EQ(reg.SerializedSize(), reg.Serialize().size()) << name;
  }
  // As they are stored, read, written and read again.
  const std::string stored = "instruments-registry 1\n[K]\n%65nd 1=z\n%5Bx=y\nend 1\n";
  RegistryData reg = RegistryData::Parse(stored, "test");
  EXPECT_EQ(reg.GetValue("K", "[x"), "y");
  EXPECT_EQ(reg.GetValue("K", "end 1"), "z");
  EXPECT_EQ(reg.Serialize(), stored);
}

// A registry of `classes` filler classes (two keys each) written as the file holds it.
std::string FillerRegistryText(int classes) {
  RegistryData reg;
  for (int i = 0; i < classes; ++i) {
    char key[64];
    std::snprintf(key, sizeof key, "CLSID\\{%08X-0000-4000-8000-000000000000}", static_cast<unsigned>(i));
    reg.SetValue(key, "", "Filler");
    reg.SetValue(std::string(key) + "\\InprocServer32", "", "/opt/filler.so");
  }
  return reg.Serialize();
}

// Keys are found by their case-folded form: a parse compares a bounded number
// of names per key, and a look-up a bounded number, however many keys there are.
TEST(RegistryData, ParseAndLookUpCompareAFewNamesPerKeyAtAnySize) {
  for (int classes : {1'000, 20'000}) {
    std::string text = FillerRegistryText(classes);
    uint64_t before = RegistryNameCompares();
    RegistryData reg = RegistryData::Parse(text, "test");
    const double perKey = double(RegistryNameCompares() - before) / double(reg.KeyCount());
    EXPECT_LE(perKey, 4.0) << reg.KeyCount() << " keys";

    before = RegistryNameCompares();
    EXPECT_EQ(reg.GetValue("clsid\\{000003E7-0000-4000-8000-000000000000}\\INPROCSERVER32"), "/opt/filler.so");
    EXPECT_FALSE(reg.HasKey("CLSID\\{000003E7-0000-4000-8000-000000000001}"));
    EXPECT_LE(RegistryNameCompares() - before, 6u) << reg.KeyCount() << " keys";
  }
}

// A parse takes a few blocks of memory whatever the number of keys (the
// text's copy holding every name and value, the keys, the values, the index,
// the order), and so does a copy: no block per key or per name.
TEST(RegistryData, ParseAndCopyTakeAFewBlocksOfMemoryAtAnySize) {
  for (int classes : {1'000, 20'000}) {
    const std::string text = FillerRegistryText(classes);
    uint64_t before = AllocationsOnThisThread();
    RegistryData reg = RegistryData::Parse(text, "test");
    EXPECT_LE(AllocationsOnThisThread() - before, 8u) << reg.KeyCount() << " keys parsed";
    before = AllocationsOnThisThread();
    RegistryData copy = reg;
    EXPECT_LE(AllocationsOnThisThread() - before, 8u) << reg.KeyCount() << " keys copied";
    EXPECT_EQ(copy, reg);
    EXPECT_EQ(copy.Serialize(), text);
  }
}

// A file in another order (edited by hand) reads, and writes back in order;
// a value named twice is reported at the line where it came twice, even when
// the values were out of order.
TEST(RegistryData, KeysAndValuesOutOfOrderReadAndWriteBackInOrder) {
  const std::string text = "instruments-registry 1\n[b\\y]\nz=1\nY=2\n[B]\n[a]\nq=3\n=4\nend 3\n";
  RegistryData reg = RegistryData::Parse(text, "test");
  EXPECT_EQ(reg.Serialize(), "instruments-registry 1\n[a]\n=4\nq=3\n[b]\n[b\\y]\nY=2\nz=1\nend 3\n");
  EXPECT_EQ(reg.GetValue("B\\Y", "z"), "1");
  EXPECT_EQ(reg.SubKeys("B"), (std::vector<std::string>{"y"}));
  const struct {
    std::string text;
    const char* line;
  } repeated[] = {
      {"instruments-registry 1\n[A]\nb=1\na=2\nB=3\nend 1\n", "(line 5)"},
      {"instruments-registry 1\n[A]\nc=1\nb=2\nd=3\nC=4\nB=5\n[Z]\nend 2\n", "(line 6)"},
      {"instruments-registry 1\n[A]\nx=%0A%0A\nb=1\na=2\nb=3\nend 1\n", "(line 6)"},
  };
  for (const auto& c : repeated) {
    try {
      RegistryData::Parse(c.text, "test");
      ADD_FAILURE() << c.text << " parsed";
    } catch (const RegistryError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.line)) << c.text;
      EXPECT_THAT(e.what(), HasSubstr("duplicate value")) << c.text;
    }
  }
}

// Values set on keys in any order, each key's values growing in turn, read back
// and write the same text as the same values set key by key in order.
TEST(RegistryData, ValuesSetInAnyOrderOnInterleavedKeys) {
  RegistryData interleaved, inOrder;
  for (const char* name : {"d", "C", "b", "A"}) {
    for (const char* key : {"K1", "K2\\Sub", "K3"}) interleaved.SetValue(key, name, std::string(key) + name);
  }
  interleaved.SetValue("k2\\sub", "c", "changed");
  for (const char* key : {"K1", "K2\\Sub", "K3"}) {
    for (const char* name : {"A", "b", "C", "d"}) inOrder.SetValue(key, name, std::string(key) + name);
  }
  inOrder.SetValue("K2\\Sub", "C", "changed");
  EXPECT_EQ(interleaved, inOrder);
  EXPECT_EQ(interleaved.Serialize(), inOrder.Serialize());
  EXPECT_EQ(interleaved.GetValue("K3", "B"), "K3b");
  EXPECT_EQ(interleaved.ValuesOf("K1").size(), 4u);
  EXPECT_EQ(RegistryData::Parse(interleaved.Serialize(), "test"), inOrder);
}

// The index changes nothing of what is written: a file reads and writes back
// byte for byte, in the order it had (ASCII case ignored, bytes compared as before).
TEST(RegistryData, WritesBackByteForByteInTheFilesOrder) {
  const std::string text =
      "instruments-registry 1\n"
      "[\xE3\x83\x97]\n=high bytes first\n"
      "[a]\n[A B]\nX=1\n[a-x]\n[AB]\n[a\\B]\n=b\n[A\\b\\C]\nname=c\nZ=z\n[b]\n[CLSID]\n[clsid\\{X}]\n"
      "end 10\n";
  RegistryData reg = RegistryData::Parse(text, "test");
  EXPECT_EQ(reg.Serialize(), text);
  // The same keys with their values, last first, are put in the same order
  // (parents spelt as the first line that names them spells them).
  std::vector<std::string> keys;  // each key's line and its values' lines
  std::istringstream lines(text.substr(0, text.rfind("end ")));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with('[')) keys.emplace_back();
    if (!keys.empty()) keys.back() += line + '\n';
  }
  std::string reversed = "instruments-registry 1\n";
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) reversed += *key;
  reversed += text.substr(text.rfind("end "));
  ASSERT_EQ(reversed.size(), text.size());
  auto folded = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  };
  EXPECT_EQ(folded(RegistryData::Parse(reversed, "test").Serialize()), folded(text));
  EXPECT_EQ(reg.GetValue("A\\B\\c", "NAME"), "c");
  EXPECT_EQ(reg.SubKeys("A"), (std::vector<std::string>{"B"}));
  EXPECT_EQ(reg.SubKeys("clsid"), (std::vector<std::string>{"{X}"}));
  // Keys made in any order and spelling are written in the same order.
  RegistryData made;
  for (const char* key : {"CLSID\\{X}", "b", "AB", "A\\b\\C", "A-x", "A B", "\xE3\x83\x97", "a\\B", "A"})
    made.CreateKey(key);
  made.SetValue("A B", "X", "1");
  made.SetValue("\xE3\x83\x97", "", "high bytes first");
  made.SetValue("a\\B", "", "b");
  made.SetValue("a\\b\\c", "name", "c");
  made.SetValue("a\\b\\c", "Z", "z");
  RegistryData copy = made;
  EXPECT_EQ(copy, made);
  EXPECT_EQ(RegistryData::Parse(copy.Serialize(), "test"), made);
  EXPECT_TRUE(made.DeleteTree("a"));
  EXPECT_EQ(made.KeyCount(), 7u);
  EXPECT_FALSE(made.HasKey("A\\B"));
  EXPECT_TRUE(made.HasKey("A-X"));
  EXPECT_TRUE(copy.HasKey("A\\B\\C")) << "a copy is its own";
}

// Keys listed in any order, some of them only as parents, are written in the
// order of their names: levels that are prefixes of each other ("a" and
// "a-"), bytes before and after the backslash ("-", "_"), either case, high bytes.
TEST(RegistryData, KeysInAnyOrderAreWrittenInOrderOfTheirNames) {
  const std::string levels[] = {"a", "A", "a-", "A b", "ab", "a_", "a\x7E", "b", "\xE3", "\xE3\x83", "-", "?"};
  std::mt19937 random(7);
  std::map<std::string, std::string, CaseInsensitiveLess> keys;  // by name: as listed
  while (keys.size() < 300) {
    std::string path = levels[random() % std::size(levels)];
    for (unsigned depth = random() % 4; depth > 0; --depth) path += "\\" + levels[random() % std::size(levels)];
    keys.emplace(path, path);
  }
  std::vector<std::string> listed;
  for (const auto& [name, path] : keys) listed.push_back(path);
  std::shuffle(listed.begin(), listed.end(), random);
  const std::string written = RegistryData::Parse(WithKeyLines("", listed), "test").Serialize();
  std::vector<std::string> names;  // as written: no byte of these needs an escape
  std::istringstream lines(written);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with('[')) names.push_back(line.substr(1, line.size() - 2));
  for (size_t i = 1; i < names.size(); ++i)
    EXPECT_TRUE(CaseInsensitiveLess()(names[i - 1], names[i])) << names[i - 1] << " before " << names[i];
  for (const auto& [name, path] : keys)
    EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name, CaseInsensitiveLess())) << name;
}

TEST(RegistryData, DamagedTextIsAnErrorNamingTheSourceAndLine) {
  const std::string good = Sample().Serialize();
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"empty", "", "missing header"},
      {"other header", "instruments-registry 2\nend 0\n", "missing header"},
      {"cut before end", good.substr(0, good.rfind("end ")), "no end line"},
      {"cut inside a line", good.substr(0, good.size() - 3), "no line break"},
      {"wrong count", "instruments-registry 1\n[A]\nend 2\n", "does not match"},
      {"bad escape", "instruments-registry 1\n[A]\nx=%G1\nend 1\n", "bad escape"},
      {"escape cut short", "instruments-registry 1\n[A]\nx=%4\nend 1\n", "bad escape"},
      {"value outside key", "instruments-registry 1\nx=1\nend 0\n", "outside a key"},
      {"no equals", "instruments-registry 1\n[A]\nnonsense\nend 1\n", "name=data"},
      {"empty key", "instruments-registry 1\n[]\nend 1\n", "malformed key path"},
      {"empty component", "instruments-registry 1\n[A\\\\B]\nend 1\n", "malformed key path"},
      {"duplicate key", "instruments-registry 1\n[A]\n[a]\nend 2\n", "duplicate key"},
      {"duplicate value", "instruments-registry 1\n[A]\nx=1\nX=2\nend 1\n", "duplicate value"},
      {"unterminated key", "instruments-registry 1\n[A\nend 1\n", "unterminated key"},
      {"trailing data", "instruments-registry 1\nend 0\nmore\n", "after the end line"},
      {"bad count", "instruments-registry 1\nend -1\n", "malformed end line"},
  };
  for (const auto& c : cases) {
    try {
      RegistryData::Parse(c.text, "/some/registry");
      ADD_FAILURE() << c.what << " parsed";
    } catch (const RegistryError& e) {
      EXPECT_THAT(e.what(), HasSubstr("/some/registry")) << c.what;
      EXPECT_THAT(e.what(), HasSubstr(c.reason)) << c.what;
    }
  }
}

constexpr size_t kMaxDepth = RegistryData::kMaxKeyDepth;

TEST(RegistryData, KeyAtTheDepthLimitReadsWritesBackAndIsMadeAlike) {
  const std::string path = DeepKeyPath(kMaxDepth);
  RegistryData reg = RegistryData::Parse(WithKeyLines("", {path}), "test");
  EXPECT_EQ(reg.KeyCount(), kMaxDepth) << "the key and every parent";
  EXPECT_TRUE(reg.HasKey(DeepKeyPath(kMaxDepth - 1, "A")));
  EXPECT_EQ(RegistryData::Parse(reg.Serialize(), "written"), reg);
  RegistryData made;
  made.CreateKey(path);
  EXPECT_EQ(made, reg);
}

// A deeper key line is damage like any other, found before its parents are
// made; a deeper key is never made, so nothing written is refused when read.
TEST(RegistryData, KeyDeeperThanTheLimitIsDamageAtItsLine) {
  const std::string sample = Sample().Serialize();
  const std::string sampleLines = std::to_string(std::count(sample.begin(), sample.end(), '\n'));
  const struct {
    const char* what;
    std::string text;
    std::string line;
  } cases[] = {
      {"one level too deep", WithKeyLines("", {"A", DeepKeyPath(kMaxDepth + 1)}), "(line 3)"},
      {"50,000 levels after a good registry", WithKeyLines(sample, {DeepKeyPath(50'000)}),
       "(line " + sampleLines + ")"},
      {"levels parted by escaped backslashes", WithKeyLines("", {"b", "a", DeepKeyPath(kMaxDepth, "a%5Ca")}),
       "(line 4)"},
  };
  for (const auto& c : cases) {
    try {
      RegistryData::Parse(c.text, "/some/registry");
      ADD_FAILURE() << c.what << " parsed";
    } catch (const RegistryError& e) {
      EXPECT_THAT(e.what(), HasSubstr("/some/registry is damaged " + c.line)) << c.what;
      EXPECT_THAT(e.what(), HasSubstr("key path deeper than 512 levels")) << c.what;
    }
  }
  RegistryData reg = Sample();
  EXPECT_THROW(reg.CreateKey(DeepKeyPath(kMaxDepth + 1)), RegistryError);
  EXPECT_THROW(reg.SetValue(DeepKeyPath(kMaxDepth + 1), "v", "1"), RegistryError);
  EXPECT_EQ(reg, Sample());
}

// A deep key's parents are views into its own path, however it was made, and
// so are they in a copy: memory in proportion to the path, not to the sum of
// every parent's path.
TEST(RegistryData, DeepKeyTakesMemoryInProportionToItsPath) {
  const std::string path = DeepKeyPath(kMaxDepth, "level");
  uint64_t before = BytesAllocatedOnThisThread();
  RegistryData parsed = RegistryData::Parse(WithKeyLines("", {path}), "test");
  EXPECT_LE(BytesAllocatedOnThisThread() - before, 64 * path.size()) << "parsed";
  before = BytesAllocatedOnThisThread();
  RegistryData copy = parsed;
  EXPECT_LE(BytesAllocatedOnThisThread() - before, 64 * path.size()) << "copied";
  before = BytesAllocatedOnThisThread();
  RegistryData made;
  made.CreateKey(path);
  EXPECT_LE(BytesAllocatedOnThisThread() - before, 64 * path.size()) << "made";
  EXPECT_EQ(copy, parsed);
  EXPECT_EQ(made, parsed);
}

// Each key line costs work in proportion to its length, however deep: its
// parents are found and made in one pass over it, and put in order without
// comparing their whole paths with each other. The work is counted as the
// bytes of names compared or hashed.
TEST(RegistryData, ParseWorkGrowsWithTheTextWhateverTheDepth) {
  std::vector<std::string> sharingAPrefix;  // out of order, all sharing their first half
  for (int i = 40; i > 0; --i)
    sharingAPrefix.push_back(DeepKeyPath(kMaxDepth / 2) + "\\" + std::to_string(i) + "\\" +
                             DeepKeyPath(kMaxDepth / 2 - 2, "b"));
  std::vector<std::string> outOfOrder = {"z"};  // first in the file, last in order
  for (size_t depth = kMaxDepth; depth > 8; depth -= 8) outOfOrder.push_back(DeepKeyPath(depth, "Ab"));
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"a key 64 levels deep", WithKeyLines("", {DeepKeyPath(64)})},
      {"a key at the depth limit", WithKeyLines("", {DeepKeyPath(kMaxDepth)})},
      {"the same written back with every parent",
       RegistryData::Parse(WithKeyLines("", {DeepKeyPath(kMaxDepth)}), "").Serialize()},
      {"deep keys from the deepest up, out of order", WithKeyLines("", outOfOrder)},
      {"deep keys sharing a deep prefix, out of order", WithKeyLines("", sharingAPrefix)},
      {"a good registry and a deep key, out of order", WithKeyLines(Sample().Serialize(), {DeepKeyPath(kMaxDepth)})},
  };
  for (const auto& c : cases) {
    const uint64_t before = RegistryNameBytes();
    RegistryData reg = RegistryData::Parse(c.text, "test");
    const double perByte = double(RegistryNameBytes() - before) / double(c.text.size());
    EXPECT_LE(perByte, 6.0) << c.what;
    EXPECT_EQ(RegistryData::Parse(reg.Serialize(), "written"), reg) << c.what;
  }
  // A value set on a deep key that exists looks the key up once.
  const std::string path = DeepKeyPath(kMaxDepth);
  RegistryData reg = RegistryData::Parse(WithKeyLines("", {path}), "test");
  const uint64_t before = RegistryNameBytes();
  reg.SetValue(path, "v", "1");
  EXPECT_LE(RegistryNameBytes() - before, 4 * path.size());
}

TEST(RegistryFile, MissingFileReadsEmptyAndUpdateCreatesIt) {
  TempRegistry temp;
  RegistryFile file = RegistryFile::Default();
  EXPECT_EQ(file.path(), temp.file());
  EXPECT_EQ(file.Read().KeyCount(), 0u);
  file.Update([](RegistryData& reg) { reg.SetValue("K", "v", "1"); });
  EXPECT_EQ(file.Read().GetValue("K", "v"), "1");
  EXPECT_EQ(RegistryData::Parse(ReadFile(temp.file()), "x").GetValue("K", "v"), "1");
}

TEST(RegistryFile, DamagedFileIsReportedByNameAndNeverReplaced) {
  TempRegistry temp;
  std::string truncated = Sample().Serialize();
  truncated.resize(truncated.size() / 2);
  WriteFile(temp.file(), truncated);
  RegistryFile file(temp.file());
  EXPECT_THROW(file.Read(), RegistryError);
  try {
    file.Update([](RegistryData& reg) { reg.SetValue("K", "", "lost"); });
    ADD_FAILURE() << "update of a damaged registry succeeded";
  } catch (const RegistryError& e) {
    EXPECT_THAT(e.what(), HasSubstr(temp.file().string()));
  }
  EXPECT_EQ(ReadFile(temp.file()), truncated);
}

// An update never writes a file that a reader refuses (too large, a key too
// deep) nor one out of all proportion to what it read (deep keys listed
// without their parents, each written back with its whole path): it throws
// before the file is replaced and leaves it byte for byte as it was.
TEST(RegistryFile, UpdateNeverWritesWhatAReaderRefusesNorGrowsWhatItReadOutOfProportion) {
  std::vector<std::string> deepChains;
  for (int i = 0; i < 40; ++i) deepChains.push_back(DeepKeyPath(kMaxDepth, "k" + std::to_string(i)));
  const std::string sample = Sample().Serialize();
  const struct {
    const char* what;
    std::string file;
    std::function<void(RegistryData&)> change;
    std::string reason;
  } cases[] = {
      {"keys at the depth limit listed without their parents", WithKeyLines(sample, deepChains),
       [](RegistryData& reg) { reg.SetValue("K", "", "x"); }, "would grow from "},
      {"a value larger than a reader takes", sample,
       [](RegistryData& reg) { reg.SetValue("K", "", std::string((64 << 20) + 1, 'x')); },
       "would be too large to read"},
      {"a key deeper than the limit", sample, [](RegistryData& reg) { reg.CreateKey(DeepKeyPath(kMaxDepth + 1)); },
       "deeper than 512 levels"},
  };
  for (const auto& c : cases) {
    TempRegistry temp;
    WriteFile(temp.file(), c.file);
    try {
      RegistryFile(temp.file()).Update(c.change);
      ADD_FAILURE() << c.what << ": written";
    } catch (const RegistryError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.reason)) << c.what;
    }
    EXPECT_TRUE(ReadFile(temp.file()) == c.file) << c.what << ": the file changed";
    for (const auto& entry : std::filesystem::directory_iterator(temp.dir()))
      EXPECT_THAT(entry.path().filename().string(), ::testing::Not(HasSubstr(".tmp"))) << c.what;
  }
  // Keys listed without their few parents, as a hand may write them, are written back whole.
  TempRegistry temp;
  WriteFile(temp.file(), WithKeyLines("", {"CLSID\\{X}\\InprocServer32", "CLSID\\{Y}\\Control"}));
  RegistryFile(temp.file()).Update([](RegistryData& reg) { reg.SetValue("K", "", "x"); });
  EXPECT_EQ(RegistryFile(temp.file()).Read().KeyCount(), 6u);
}

TEST(RegistryFile, DefaultPathFollowsTheEnvironment) {
  ::unsetenv("OCX_REGISTRY");
  ::setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(RegistryFile::DefaultPath(), "/data/home/instruments/registry");
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(RegistryFile::DefaultPath(), "/home/someone/.local/share/instruments/registry");
  ::setenv("OCX_REGISTRY", "/tmp/elsewhere", 1);
  EXPECT_EQ(RegistryFile::DefaultPath(), "/tmp/elsewhere");
  ::unsetenv("OCX_REGISTRY");
}

TEST(RegistryFile, TwoProcessesUpdatingAtOnceLoseNothing) {
  TempRegistry temp;
  constexpr int kWritesEach = 100;
  pid_t children[2];
  for (int child = 0; child < 2; ++child) {
    children[child] = ::fork();
    ASSERT_GE(children[child], 0);
    if (children[child] == 0) {
      int failures = 0;
      for (int i = 0; i < kWritesEach; ++i) {
        try {
          RegistryFile(temp.file()).Update([&](RegistryData& reg) {
            reg.SetValue("P" + std::to_string(child) + "\\K" + std::to_string(i), "", "x");
          });
        } catch (...) {
          ++failures;
        }
      }
      ::_exit(failures == 0 ? 0 : 1);
    }
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  RegistryData reg = RegistryFile(temp.file()).Read();
  EXPECT_EQ(reg.SubKeys("P0").size(), size_t{kWritesEach});
  EXPECT_EQ(reg.SubKeys("P1").size(), size_t{kWritesEach});
}

}  // namespace

namespace {

// Look-ups share one parse of the file while it is unchanged; any change by
// anyone (this process, another one, an editor writing in place, removal)
// is seen by the next look-up.
TEST(RegistryFile, ParsedOnceAndReadAgainOnlyWhenTheFileChanges) {
  TempRegistry temp;
  RegistryFile file(temp.file());
  EXPECT_EQ(file.Snapshot()->KeyCount(), 0u);  // no file yet
  file.Update([](RegistryData& reg) { reg.SetValue("A.Thing.1", "", "one"); });
  auto first = file.Snapshot();
  EXPECT_EQ(first->GetValue("A.Thing.1"), "one");
  EXPECT_EQ(file.Snapshot(), first) << "parsed again although unchanged";
  EXPECT_EQ(RegistryFile(temp.file()).Snapshot(), first) << "each RegistryFile parsed on its own";

  struct Change {
    const char* what;
    std::function<void()> apply;
    std::optional<std::string> expected;  // A.Thing.1 afterwards
  };
  const Change changes[] = {
      {"another process updates",
       [&] {
         pid_t child = ::fork();
         if (child == 0) {
           RegistryFile(temp.file()).Update([](RegistryData& reg) { reg.SetValue("A.Thing.1", "", "two"); });
           ::_exit(0);
         }
         ::waitpid(child, nullptr, 0);
       },
       "two"},
      {"rewritten in place, longer",
       [&] {
         RegistryData reg = file.Read();
         reg.SetValue("A.Thing.1", "", "three!");
         WriteFile(temp.file(), reg.Serialize());
       },
       "three!"},
      {"removed", [&] { std::filesystem::remove(temp.file()); }, std::nullopt},
  };
  for (const Change& c : changes) {
    c.apply();
    EXPECT_EQ(file.Snapshot()->GetValue("A.Thing.1"), c.expected) << c.what;
  }
  WriteFile(temp.file(), "instruments-registry 1\n[A.Thing.1]\n=four\nend 1\n");
  EXPECT_EQ(file.Snapshot()->GetValue("A.Thing.1"), "four");
  WriteFile(temp.file(), "instruments-registry 1\n[A.Thing.1]\n=four\n");  // truncated now
  EXPECT_THROW(file.Snapshot(), RegistryError);
}

}  // namespace
