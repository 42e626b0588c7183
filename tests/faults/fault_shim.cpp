// Preloaded into a program (LD_PRELOAD) to make the system fail under it the way a full disk or
// a crash would, chosen by the environment:
//   BREVLIN_FAULT=full-disk     write(), writev() and pwrite() to a regular file fail with ENOSPC
//   BREVLIN_FAULT=sync-fails    fsync() and fdatasync() fail with EIO
//   BREVLIN_FAULT=crash-rename  the process is killed (SIGKILL) in rename(), before it happens
// Pipes and terminals are left alone, so the program can still report what happened.

#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool FaultIs(const char* name) {
  const char* fault = std::getenv("BREVLIN_FAULT");
  return fault != nullptr && std::strcmp(fault, name) == 0;
}

bool IsRegularFile(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

bool DiskIsFull(int fd) {
  if (FaultIs("full-disk") && IsRegularFile(fd)) {
    errno = ENOSPC;
    return true;
  }
  return false;
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* buffer, size_t count) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  return DiskIsFull(fd) ? -1 : next(fd, buffer, count);
}

ssize_t writev(int fd, const struct iovec* iov, int count) {
  static const auto next = Next<ssize_t (*)(int, const struct iovec*, int)>("writev");
  return DiskIsFull(fd) ? -1 : next(fd, iov, count);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  return DiskIsFull(fd) ? -1 : next(fd, buffer, count, offset);
}

int fsync(int fd) {
  static const auto next = Next<int (*)(int)>("fsync");
  if (FaultIs("sync-fails")) {
    errno = EIO;
    return -1;
  }
  return next(fd);
}

int fdatasync(int fd) {
  static const auto next = Next<int (*)(int)>("fdatasync");
  if (FaultIs("sync-fails")) {
    errno = EIO;
    return -1;
  }
  return next(fd);
}

int rename(const char* from, const char* to) {
  static const auto next = Next<int (*)(const char*, const char*)>("rename");
  if (FaultIs("crash-rename"))
    raise(SIGKILL);
  return next(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
  if (FaultIs("crash-rename"))
    raise(SIGKILL);
  return next(fromDir, from, toDir, to);
}

}  // extern "C"
