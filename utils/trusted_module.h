#pragma once

#include <string>

namespace brevlin {

// Loads the shared library at `path` (an absolute path; dlopen, RTLD_NOW | RTLD_LOCAL) only when
// no one but root and the user running the program could have put its code there: the file and
// its folder belong to root or to that user, neither may be written by group or others, and the
// file is a regular file under its own name, no symbolic link. What is checked is what was
// opened, and the library is loaded from that open file, so a file put in its place after the
// check is never the one loaded. A library already loaded from the same file comes back as it is.
// The library stays loaded until the process ends. Throws Error naming the file and why:
//   "/opt/b/brevlin-plan-pdf.so: its folder /opt/b may be written by others; a module is ..."
//   "/opt/b/brevlin-plan-pdf.so: there is no such file"
void* LoadTrustedModule(const std::string& path);

}  // namespace brevlin
