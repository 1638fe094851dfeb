#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "base/regular_file.h"
#include "base/replace_file.h"
#include "com/registry.h"

namespace fs = std::filesystem;

namespace {

// A registry larger than this is not one we wrote, and none is written.
constexpr off_t kMaxFileSize = 64 << 20;

// What a file read becomes written back grows by no more than this (times
// its size, and a little more for a small one). A file we wrote writes back
// to itself; one edited by hand grows by its escapes and by the lines of the
// parents it leaves out, each of which holds the parent's whole path: out of
// all proportion for deep keys listed alone.
constexpr size_t kMaxReadBackGrowth = 4;
constexpr size_t kReadBackAllowance = 64 << 10;

[[noreturn]] void FailIo(const fs::path& file, const std::string& what) {
  throw RegistryError("component registry " + file.string() + ": " + what + ": " + std::strerror(errno));
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// The registry file opened for reading; nullopt when there is no file. Only
// a regular file is read: a FIFO or a device would never end the read.
std::optional<RegularFile> OpenForReading(const fs::path& file) {
  RegularFile opened = RegularFile::Open(file.string());
  switch (opened.status()) {
    case RegularFile::Status::kOpen: break;
    case RegularFile::Status::kMissing: return std::nullopt;
    case RegularFile::Status::kError: errno = opened.error(); FailIo(file, "cannot open");
    default: throw RegistryError("component registry " + file.string() + " " + opened.Problem());
  }
  if (opened.info().st_size > kMaxFileSize)
    throw RegistryError("component registry " + file.string() + " is too large");
  return opened;
}

RegistryData ReadAndParse(RegularFile& opened, const fs::path& file) {
  std::string text;
  if (!opened.ReadAll(text, kMaxFileSize)) {
    if (errno == EFBIG) throw RegistryError("component registry " + file.string() + " is too large");
    FailIo(file, "cannot read");
  }
  return RegistryData::Parse(text, file.string());
}

// What tells one version of the file from another: a replaced file is a new
// inode, a rewritten one has a new size or change time.
struct FileVersion {
  dev_t device;
  ino_t inode;
  off_t size;
  int64_t modifiedNs, changedNs;
  bool operator==(const FileVersion&) const = default;
};

FileVersion VersionOf(const struct stat& st) {
  auto ns = [](const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
  return FileVersion{st.st_dev, st.st_ino, st.st_size, ns(st.st_mtim), ns(st.st_ctim)};
}

// Each registry file parsed once per process and kept while it is unchanged.
struct ParsedRegistries {
  std::mutex mutex;
  std::map<std::string, std::pair<FileVersion, std::shared_ptr<const RegistryData>>> byPath;
};

ParsedRegistries& Parsed() {
  static auto* parsed = new ParsedRegistries;  // lives until exit: modules may read it while the process ends
  return *parsed;
}

// The file a registry path names: a symbolic link (or a chain of them) is
// followed to its target, so that replacing the file keeps the link a link.
fs::path FollowLinks(fs::path file) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file, ec))) return file;
    fs::path target = fs::read_symlink(file, ec);
    if (ec) return file;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  throw RegistryError("component registry " + file.string() + ": too many levels of symbolic links");
}

// Temporary files of writers that died before their rename. Every writer
// holds the lock while its temporary file exists, so under the lock any
// such file left is stale.
void RemoveStaleTempFiles(const fs::path& file) {
  const std::string prefix = ReplacementPrefix(file.filename().string());
  std::error_code ec;
  fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().starts_with(prefix)) ::unlink(it->path().c_str());
}

}  // namespace

RegistryFile::RegistryFile(fs::path path) : path_(std::move(path)) {}

fs::path RegistryFile::DefaultPath() {
  if (const char* explicitFile = std::getenv("OCX_REGISTRY"); explicitFile && *explicitFile) return explicitFile;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return fs::path(data) / "instruments" / "registry";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : "/tmp") / ".local" / "share" / "instruments" / "registry";
}

RegistryFile RegistryFile::Default() { return RegistryFile(DefaultPath()); }

RegistryData RegistryFile::Read() const { return *Snapshot(); }

std::shared_ptr<const RegistryData> RegistryFile::Snapshot() const {
  static const auto empty = std::make_shared<const RegistryData>();
  auto opened = OpenForReading(path_);
  if (!opened) return empty;
  FileVersion version = VersionOf(opened->info());
  ParsedRegistries& parsed = Parsed();
  {
    std::lock_guard lock(parsed.mutex);
    auto it = parsed.byPath.find(path_.string());
    if (it != parsed.byPath.end() && it->second.first == version) return it->second.second;
  }
  auto data = std::make_shared<const RegistryData>(ReadAndParse(*opened, path_));
  std::lock_guard lock(parsed.mutex);
  parsed.byPath[path_.string()] = {version, data};
  return data;
}

void RegistryFile::Update(const std::function<void(RegistryData&)>& change) const {
  fs::path target = FollowLinks(path_);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  fs::path lockPath = target;
  lockPath += ".lock";
  FileDescriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
  if (lock.get() < 0) FailIo(lockPath, "cannot open lock file");
  while (::flock(lock.get(), LOCK_EX) != 0)
    if (errno != EINTR) FailIo(lockPath, "cannot lock");
  RemoveStaleTempFiles(target);
  // Read again under the lock, from the file itself: another process may
  // have written meanwhile, within the same tick of the file times.
  auto opened = OpenForReading(target);
  RegistryData data = opened ? ReadAndParse(*opened, target) : RegistryData();
  // Whatever is refused is refused before the file is replaced: it stays as it is.
  auto refuse = [&target](const std::string& why) {
    throw RegistryError("component registry " + target.string() + " " + why + "; it is left as it is");
  };
  const size_t read = opened ? static_cast<size_t>(opened->info().st_size) : 0;
  const size_t readBackLimit = kMaxReadBackGrowth * read + kReadBackAllowance;
  if (data.SerializedSize(readBackLimit) > readBackLimit)
    refuse("would grow from " + std::to_string(read) + " bytes to more than " + std::to_string(readBackLimit) +
           " written back (keys listed without their parent keys)");
  try {
    change(data);
  } catch (const RegistryError& e) {
    refuse(std::string("cannot take the change: ") + e.what());
  }
  if (data.SerializedSize(kMaxFileSize) > kMaxFileSize)
    refuse("would be too large to read: more than " + std::to_string(kMaxFileSize) + " bytes");
  // Written beside the target and renamed over it, keeping its permissions:
  // a reader sees the old registry or the new one, never half of one.
  if (std::string why; !ReplaceFile(target.string(), data.Serialize(), &why))
    throw RegistryError("component registry " + why);
  // The lock goes with the descriptor.
}
