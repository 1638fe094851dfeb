#pragma once
// The component registry: keys named by backslash paths ("CLSID\{...}\InprocServer32"),
// each holding named string values ("" is the key's default value). Key and
// value names compare without regard to ASCII case.
//
// It persists in one per-user text file: $OCX_REGISTRY when set, else
// $XDG_DATA_HOME/instruments/registry, else ~/.local/share/instruments/registry.
// Format (UTF-8, one record per line, %XX escapes in names and data):
//   instruments-registry 1
//   [CLSID\{405A74C8-4A76-11CF-996F-444553540000}]
//   =DyLevel Control
//   [CLSID\{405A74C8-4A76-11CF-996F-444553540000}\InprocServer32]
//   =/usr/lib/nivaro.so
//   ThreadingModel=Apartment
//   end 2
// The closing "end N" (N keys) tells a complete file from a truncated one.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "com/folded_name_index.h"
#include "com/string_arena.h"

struct KeyLevel;

// A registry file that cannot be read, parsed or written (the message names
// the file), or a key path deeper than any file may hold.
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How many key or value names this thread has compared with ASCII case
// ignored: the work a parse or a look-up does, counted for tests.
uint64_t RegistryNameCompares();
// How many bytes of names this thread has compared or hashed (ASCII case
// ignored): the work of a parse grows with the text's length whatever the keys' depth.
uint64_t RegistryNameBytes();

struct CaseInsensitiveLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// Hash of a name's case-folded form.
struct CaseInsensitiveHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const;
};

// One named value of a key; both views stay valid while the RegistryData is unchanged.
struct RegistryValue {
  std::string_view name;
  std::string_view data;
};

class RegistryData {
 public:
  // No key path has more levels ("A\\B" has two): a deeper key line is damage,
  // and making a deeper key throws. No registration comes near it.
  static constexpr size_t kMaxKeyDepth = 512;

  RegistryData() = default;
  RegistryData(const RegistryData& other);
  RegistryData(RegistryData&&) noexcept = default;
  RegistryData& operator=(RegistryData other) noexcept;

  bool HasKey(std::string_view path) const;
  // Creates the key and every missing parent.
  void CreateKey(std::string_view path);
  // Removes the key with all its subkeys; false when it did not exist.
  bool DeleteTree(std::string_view path);

  std::optional<std::string> GetValue(std::string_view path, std::string_view name = "") const;
  // Creates the key when missing.
  void SetValue(std::string_view path, std::string_view name, std::string_view data);
  // The key's values in order of their names (ASCII case ignored); none when the key is missing.
  std::span<const RegistryValue> ValuesOf(std::string_view path) const;
  // Names of the direct subkeys, sorted.
  std::vector<std::string> SubKeys(std::string_view path) const;

  size_t KeyCount() const { return order_.size(); }
  // The same keys, spelt the same, with the same values.
  friend bool operator==(const RegistryData& a, const RegistryData& b);

  // Keys in order of their names with ASCII case ignored, each spelt as first made.
  std::string Serialize() const;
  // The length of Serialize()'s text, counted only until it passes atMost
  // (then a length beyond atMost): a text too long to write is found without making it.
  size_t SerializedSize(size_t atMost = SIZE_MAX) const;
  // The text comes from outside: every malformed line is an error naming
  // sourceName and the line number.
  static RegistryData Parse(std::string_view text, const std::string& sourceName);

 private:
  friend class RegistryParser;
  struct Key {
    std::string_view name;    // in arena_
    uint32_t hash = 0;        // FoldedNameIndex::Hash(name)
    uint32_t firstValue = 0;  // values_[firstValue, firstValue + valueCount), sorted by name
    uint32_t valueCount = 0;
    bool madeAsParent = false;  // while parsing: made before its own line
  };

  std::string_view NameOf(uint32_t key) const { return keys_[key].name; }
  uint32_t Find(std::string_view path) const;
  uint32_t Find(std::string_view path, uint32_t hash) const;
  // How many of the path's first `count` levels are keys, looked up from the
  // deepest (a key's parents are all keys): once for each that is missing and
  // once for the deepest key, whose number goes to `deepest`.
  size_t ExistingLevels(std::string_view path, const std::vector<KeyLevel>& levels, size_t count,
                        uint32_t& deepest) const;
  // The key (its name already in arena_) and whether it is new; a new key is not yet in order_.
  std::pair<uint32_t, bool> Add(std::string_view storedName, uint32_t hash);
  // The key, made when missing with every missing parent, in its place in
  // order_; a path deeper than kMaxKeyDepth throws RegistryError.
  uint32_t Ensure(std::string_view path);
  // Where a key of that name is or would go in order_.
  std::vector<uint32_t>::const_iterator OrderPosition(std::string_view name) const;
  std::span<const RegistryValue> ValuesOfKey(uint32_t key) const;

  // Every name and value's bytes: one block for a parse, freed at once. Bytes of
  // replaced data and deleted keys stay until the data goes (a copy leaves them behind).
  StringArena arena_;
  // Keys by number; a deleted key's record stays, out of index_ and order_.
  std::vector<Key> keys_;
  // Every key's values, each key's as one run sorted by name; a run that grows
  // where it cannot moves to the end and leaves its old place unused.
  std::vector<RegistryValue> values_;
  // Key numbers by case-folded name: a look-up is one hash, whatever the number of keys.
  FoldedNameIndex index_;
  // The live keys' numbers in file order (by name, ASCII case ignored): a key's subkeys are one range.
  std::vector<uint32_t> order_;
};

class RegistryFile {
 public:
  explicit RegistryFile(std::filesystem::path path);
  // The file named by OCX_REGISTRY, or the per-user default.
  static RegistryFile Default();
  static std::filesystem::path DefaultPath();

  const std::filesystem::path& path() const { return path_; }

  // A missing file reads as an empty registry; a damaged one throws. The
  // file is parsed once per process and reused while it is unchanged (same
  // inode, size and file times), so a look-up costs a stat, not a parse.
  std::shared_ptr<const RegistryData> Snapshot() const;
  // A copy of the snapshot, to change.
  RegistryData Read() const;
  // Under an exclusive lock (flock on "<file>.lock"): reads the current file,
  // applies change, and replaces the file atomically (temporary file, then
  // rename). Two processes updating at once both keep their changes. A
  // damaged file throws and is left as it is, and so does one that would be
  // written larger than a reader takes or out of all proportion to what was
  // read (keys listed without their parents, far more than 4 times as long).
  void Update(const std::function<void(RegistryData&)>& change) const;

 private:
  std::filesystem::path path_;
};
