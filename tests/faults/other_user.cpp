#include "tests/faults/other_user.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace brevlin::test {

namespace {
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
}  // namespace

OtherUser::OtherUser() {
  if (geteuid() != 0)
    return;
  // Group first: once the user is nobody, the group may no longer be changed.
  if (setresgid(kNoGroup, kNoGroup, 0) != 0 || setresuid(kNobody, kNobody, 0) != 0)
    throw std::runtime_error("cannot act as nobody");
  switched_ = true;
}

OtherUser::~OtherUser() {
  if (switched_ && (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0))
    std::abort();  // the rest of the tests would run with the wrong rights
}

void OtherUser::HandOver(const std::string& path) {
  if (geteuid() == 0 && lchown(path.c_str(), kNobody, kNoGroup) != 0)
    throw std::runtime_error("cannot hand " + path + " over to nobody");
}

std::string OtherUser::CommandPrefix() {
  return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

std::string OtherUser::CopyProgram(const std::string& program, const std::string& folder) {
  namespace fs = std::filesystem;
  const fs::path from(program);
  fs::copy_file(from, fs::path(folder) / from.filename(), fs::copy_options::overwrite_existing);
  for (const fs::directory_entry& entry : fs::directory_iterator(from.parent_path())) {
    if (entry.is_regular_file() && entry.path().extension() == ".so")
      fs::copy_file(entry.path(), fs::path(folder) / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    fs::permissions(entry.path(), fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  return (fs::path(folder) / from.filename()).string();
}

}  // namespace brevlin::test
