// Replacing a file so that a failure never destroys the one it replaces, and the system's
// reasons in the technician's words: with the standard library alone, the same on Linux and
// on Windows.
#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace dravo {

// The reason for ERROR; FALLBACK's when ERROR is empty (a call that failed without saying why).
std::string reasonOf(const std::error_code& error, int fallback = EIO);
std::string reasonOf(int errorNumber);
// The cause a failed stream left in errno (set to 0 before the stream was used); EIO when none.
int streamErrno();

// Writes BYTES to a new hidden file beside TARGET, flushes it, gives it MODE and renames it
// over TARGET. On failure the new file is removed and TARGET is as it was. Gives the reason, or
// empty on success.
std::string replaceFile(const std::filesystem::path& target, std::string_view bytes,
                        std::filesystem::perms mode);

// Why FOLDER cannot be listed, entered or written into, or empty.
std::string folderRefusal(const std::filesystem::path& folder);

}  // namespace dravo
