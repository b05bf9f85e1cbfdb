#include "setup/FileAccess.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>

namespace kelvara {
namespace {

namespace fs = std::filesystem;

constexpr size_t kChunk = 64 * 1024;  ///< bytes read or written at a time
constexpr int kMaxLinkHops = 40;      ///< as the system itself follows links
constexpr int kTemporaryAttempts = 100;

/// The error code of a file of the wrong kind.
int KindError(mode_t mode) {
  return S_ISDIR(mode) ? EISDIR : kNotARegularFile;
}

/// Writes all of a buffer to a descriptor; false with errno set on failure.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

/// The file that a write to `path` replaces: symbolic links are followed to the end of their
/// chain; a name that does not exist (also a link's target) is itself the target. False with
/// errno set on failure (ELOOP for a loop).
bool ResolveLinks(const fs::path& path, fs::path& target) {
  fs::path current = path;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno != ENOENT)
        return false;
      target = current;  // a new file; a missing folder shows when the temporary is made
      return true;
    }
    if (!S_ISLNK(info.st_mode)) {
      target = current;
      return true;
    }
    char link[PATH_MAX];
    const ssize_t length = ::readlink(current.c_str(), link, sizeof link);
    if (length < 0)
      return false;
    if (static_cast<size_t>(length) >= sizeof link) {
      errno = ENAMETOOLONG;
      return false;
    }
    const fs::path next(std::string(link, static_cast<size_t>(length)));
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  errno = ELOOP;
  return false;
}

/// Creates a new file with a short, random name (".kv" and six characters) in the folder of
/// `target`, so that even a target name at the length limit has room for it. -1 with errno set
/// on failure.
int CreateTemporaryBeside(const fs::path& target, fs::path& temporary) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 random{std::random_device{}() ^
                                      (static_cast<uint64_t>(::getpid()) << 32)};
  std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
  const fs::path folder = target.parent_path();
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    std::string name = ".kv";
    for (int i = 0; i < 6; ++i)
      name += kLetters[pick(random)];
    temporary = folder / name;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  errno = EEXIST;
  return -1;
}

/// Makes a completed rename durable; a folder that cannot be synced is not an error.
void SyncFolderOf(const fs::path& path) {
  const fs::path parent = path.parent_path();
  const fs::path folder = parent.empty() ? fs::path(".") : parent;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

bool ReadRegularFile(const fs::path& path, size_t limit, std::vector<uint8_t>& bytes,
                     int* errorCode) {
  bytes.clear();
  const auto fail = [errorCode](int error) {
    if (errorCode != nullptr)
      *errorCode = error;
    return false;
  };
  // What the name shows to be no regular file is not even opened (opening some devices does
  // something); the descriptor's own kind below settles it.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return fail(errno);
  if (!S_ISREG(info.st_mode))
    return fail(KindError(info.st_mode));
  // Without O_NONBLOCK, a FIFO put in the file's place meanwhile would wait for a writer here.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0)
    return fail(errno);
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail(KindError(info.st_mode));
  }
  bytes.reserve(std::min(limit, static_cast<size_t>(std::max<off_t>(info.st_size, 0))));
  size_t got = 0;
  while (got < limit) {
    bytes.resize(got + std::min(kChunk, limit - got));
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      const int error = errno;
      ::close(fd);
      bytes.clear();
      return fail(error);
    }
    if (n == 0)
      break;
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  ::close(fd);
  if (errorCode != nullptr)
    *errorCode = 0;
  return true;
}

bool SameFile(const fs::path& a, const fs::path& b) {
  struct stat first {
  }, second{};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

MessageId WriteErrorMessage(int errorCode) {
  switch (errorCode) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case EISDIR:
    case ELOOP:
      return MessageId::InvalidFilename;
    case EACCES:
    case EPERM:
    case kNotARegularFile:
      return MessageId::NoWriteAccess;
    case EROFS:
      return MessageId::DiskWriteProtected;
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return MessageId::InsufficientDiskSpace;
    case ENODEV:
    case ENXIO:
      return MessageId::DiskNotReady;
    default:
      return MessageId::UnknownWriteError;
  }
}

ReplacingFile::~ReplacingFile() {
  Discard();
}

bool ReplacingFile::Fail(int errorCode) {
  if (error_ == 0)
    error_ = errorCode != 0 ? errorCode : EIO;
  return false;
}

bool ReplacingFile::Open(const fs::path& path) {
  Discard();
  error_ = 0;
  keepMode_ = false;
  if (!ResolveLinks(path, target_))
    return Fail(errno);

  // An existing file of another kind, or one this user may not write, stays as it is.
  struct stat existing {};
  if (::stat(target_.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode))
      return Fail(KindError(existing.st_mode));
    if (::access(target_.c_str(), W_OK) != 0)
      return Fail(errno);
    keepMode_ = true;
    mode_ = existing.st_mode & 07777;
  } else if (errno != ENOENT) {
    return Fail(errno);
  }

  fd_ = CreateTemporaryBeside(target_, temporary_);
  if (fd_ < 0) {
    temporary_.clear();
    return Fail(errno);
  }
  return true;
}

bool ReplacingFile::Flush() {
  if (error_ != 0)
    return false;
  if (fd_ < 0)
    return Fail(EBADF);
  const bool ok = WriteAll(fd_, pending_.data(), pending_.size());
  pending_.clear();
  return ok || Fail(errno);
}

bool ReplacingFile::Write(std::string_view bytes) {
  if (error_ != 0 || fd_ < 0)
    return Fail(EBADF);
  pending_.append(bytes);
  return pending_.size() < kChunk || Flush();
}

bool ReplacingFile::Commit() {
  bool ok = Flush();
  if (ok && keepMode_ && ::fchmod(fd_, static_cast<mode_t>(mode_)) != 0)
    ok = Fail(errno);
  if (ok && ::fsync(fd_) != 0)
    ok = Fail(errno);
  if (fd_ >= 0) {
    if (::close(fd_) != 0 && ok)
      ok = Fail(errno);
    fd_ = -1;
  }
  if (ok && ::rename(temporary_.c_str(), target_.c_str()) != 0)
    ok = Fail(errno);
  if (!ok) {
    Discard();
    return false;
  }
  temporary_.clear();
  SyncFolderOf(target_);
  return true;
}

void ReplacingFile::Discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
  pending_.clear();
}

int ReplaceFileContents(const fs::path& path, std::string_view bytes) {
  ReplacingFile file;
  if (file.Open(path) && file.Write(bytes) && file.Commit())
    return 0;
  return file.Error();
}

int ReplaceFailureCause(const fs::path& path) {
  ReplacingFile probe;
  if (!probe.Open(path))
    return probe.Error() != 0 ? probe.Error() : EIO;
  probe.Discard();
  return EIO;
}

}  // namespace kelvara
