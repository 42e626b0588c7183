#include "fuzz/memory_file_system.h"

#include <cerrno>
#include <system_error>

namespace brevlin::fuzz {

std::optional<std::string> MemoryFileSystem::ReadFile(const std::string& path) {
  const auto it = files.find(path);
  if (it == files.end())
    return std::nullopt;
  return it->second;
}

std::optional<FileAttributes> MemoryFileSystem::AttributesOf(const std::string& path) {
  if (files.count(path) == 0)
    return std::nullopt;
  return FileAttributes{0644, 0, 0};
}

int MemoryFileSystem::CreateTemporaryBeside(const std::string& target, mode_t,
                                            std::string& temporaryPath) {
  const int fd = nextFd_++;
  temporaryPath = target + ".tmp" + std::to_string(fd);
  files[temporaryPath].clear();
  open_[fd] = temporaryPath;
  return fd;
}

std::string& MemoryFileSystem::OpenFile(int fd) {
  const auto it = open_.find(fd);
  if (it == open_.end())
    throw std::system_error(EBADF, std::generic_category(), "write");
  return files[it->second];
}

void MemoryFileSystem::WriteAll(int fd, std::string_view data) {
  OpenFile(fd).append(data);
}

void MemoryFileSystem::Close(int fd) {
  if (open_.erase(fd) == 0)
    throw std::system_error(EBADF, std::generic_category(), "close");
}

void MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  const auto it = files.find(from);
  if (it == files.end())
    throw std::system_error(ENOENT, std::generic_category(), "rename");
  std::string content = std::move(it->second);
  files.erase(it);
  files[to] = std::move(content);
}

void MemoryFileSystem::CloseQuietly(int fd) noexcept {
  open_.erase(fd);
}

void MemoryFileSystem::RemoveQuietly(const std::string& path) noexcept {
  files.erase(path);
}

}  // namespace brevlin::fuzz
