#pragma once
// The files a user names, read and written the same way everywhere in the program and in
// kelvara-cli.
//
// Reading never waits: a FIFO, a device, a socket or a folder is refused at once, and no more
// than a given number of bytes is read. Writing replaces a file only when its new contents are
// complete and on the disk: the bytes go to a temporary file beside the target, which is renamed
// over it at the end; a failure leaves the old file as it was and no temporary behind.
//
// Names are std::filesystem::path: the bytes of the name as the system has them, whatever
// character set they are in.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "resources/ResourceStrings.h"

namespace kelvara {

/// The error code (errno) of a file that is neither a regular file nor a folder (a FIFO, a
/// device, a socket) where a regular file is needed.
inline constexpr int kNotARegularFile = ENOTSUP;

/// Reads at most `limit` bytes from the start of a regular file into `bytes`. Anything that is
/// not a regular file is refused without waiting for it (EISDIR for a folder, kNotARegularFile
/// for the rest). Returns false and sets errorCode (errno) on failure.
bool ReadRegularFile(const std::filesystem::path& path, size_t limit, std::vector<uint8_t>& bytes,
                     int* errorCode = nullptr);

/// Whether two names lead to the same existing file (symbolic links followed; hard links and
/// other names of the same file count).
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

/// The message of a failed write, from the system's error code (errno).
MessageId WriteErrorMessage(int errorCode);

/// A file written in full or not at all. Open resolves the target and makes the temporary file,
/// Write collects the contents, Commit puts them in place; an object destroyed before Commit
/// removes its temporary and leaves the target untouched.
///
/// The target is the end of a chain of symbolic links, so that a link stays a link; a link to a
/// file that does not exist yet creates that file; a loop of links is ELOOP. A target that
/// exists must be a regular file this user may write (else EISDIR, kNotARegularFile or EACCES);
/// it keeps its permission bits.
class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  /// Prepares to replace `path`; false with Error() set when it cannot be written.
  bool Open(const std::filesystem::path& path);
  /// Adds bytes; false with Error() set once any write has failed.
  bool Write(std::string_view bytes);
  /// Writes what is left, syncs, closes and renames the temporary over the target; false with
  /// Error() set on failure (the temporary is then removed).
  bool Commit();
  /// Gives up: the temporary is removed, the target stays as it was.
  void Discard();

  /// The first failure's error code (errno), 0 while all went well.
  int Error() const { return error_; }

 private:
  bool Fail(int errorCode);
  bool Flush();

  std::filesystem::path target_, temporary_;
  std::string pending_;
  int fd_ = -1;
  int error_ = 0;
  bool keepMode_ = false;
  unsigned mode_ = 0;
};

/// Replaces `path` with `bytes` through a ReplacingFile. Returns 0, or the error code (errno).
int ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes);

/// Why a write that replaces `path` failed, for a writer that reports only that it failed: the
/// error code (errno) that stops a ReplacingFile from being opened there, or EIO when one can be
/// opened (the write itself failed). Leaves `path` as it was.
int ReplaceFailureCause(const std::filesystem::path& path);

}  // namespace kelvara
