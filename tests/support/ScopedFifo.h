#pragma once
// A FIFO for tests of code that must not wait on one. Should the code wait anyway, a watchdog
// frees it after a while (it closes the writer the test holds and opens and closes the writing
// end for a reader waiting in open), and Rescued() tells the test so: the test fails instead
// of hanging.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace kelvara::test {

class ScopedFifo {
 public:
  /// Makes the FIFO at `path`; with `holdWriter` the test keeps a writer open on it, so that a
  /// reader finds no end of file.
  ScopedFifo(std::string path, bool holdWriter,
             std::chrono::milliseconds patience = std::chrono::seconds(3))
      : path_(std::move(path)), holdsWriterWanted_(holdWriter) {
    made_ = ::mkfifo(path_.c_str(), 0600) == 0;
    if (made_ && holdWriter)
      writer_ = ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);  // never waits
    watchdog_ = std::thread([this, patience] { Watch(patience); });
  }
  ~ScopedFifo() {
    Rescued();
    if (writer_ >= 0)
      ::close(writer_);
    ::unlink(path_.c_str());
  }
  ScopedFifo(const ScopedFifo&) = delete;
  ScopedFifo& operator=(const ScopedFifo&) = delete;

  const std::string& Path() const { return path_; }
  /// Whether the FIFO (and the writer, when asked for) could be made.
  bool Made() const { return made_ && (writer_ >= 0 || !holdsWriterWanted_); }

  /// Stops the watchdog; true when it had to free a waiting reader.
  bool Rescued() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    if (watchdog_.joinable())
      watchdog_.join();
    return rescued_;
  }

 private:
  void Watch(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    if (wake_.wait_for(lock, patience, [this] { return done_; }))
      return;
    rescued_ = true;
    if (writer_ >= 0) {
      ::close(writer_);
      writer_ = -1;
    }
    while (!done_) {
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0)
        ::close(fd);
      wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return done_; });
    }
  }

  std::string path_;
  bool made_ = false;
  bool holdsWriterWanted_ = false;
  int writer_ = -1;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::atomic<bool> rescued_{false};
  std::thread watchdog_;
};

}  // namespace kelvara::test
