#pragma once

#include <sys/types.h>

#include <string>

namespace brevlin::test {

// While it lives, this process acts as a user without special rights, so that file modes bind:
// as root it takes the ids of "nobody" (65534), keeping root as the saved id to return to;
// as any other user it changes nothing, since the modes bind already.
class OtherUser {
 public:
  OtherUser();
  ~OtherUser();
  OtherUser(const OtherUser&) = delete;
  OtherUser& operator=(const OtherUser&) = delete;

  // Makes the file or folder belong to the user an OtherUser acts as, as the files of the user
  // running the tests do (nobody's when run as root; else nothing changes).
  static void HandOver(const std::string& path);

  // What runs a shell command as that user: "setpriv ... " as root, else nothing.
  static std::string CommandPrefix();

  // A copy of `program`, and of the modules it loads from beside itself (the .so files of its
  // folder), in `folder`, which is opened to every user: the other user may not reach the build
  // tree (a clone in a folder of mode 0700). Returns the copy's path.
  static std::string CopyProgram(const std::string& program, const std::string& folder);

 private:
  bool switched_ = false;
};

}  // namespace brevlin::test
