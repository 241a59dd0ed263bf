/*
 * Finds or creates the user's working folder and, when it has just been created, writes the
 * example settings into it. Failures are reported as text in the result, whose path is set in
 * every case.
 */
#include "core/settings/user_folder.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "core/settings/settings_messages.h"
#include "core/settings/system_errors.h"

namespace dravo {

namespace {
std::string failed(const std::filesystem::path& what, const std::error_code& ec) {
  return message(SettingsMsg::DataFolderFailed, {what.string(), systemErrorText(ec.value())});
}
}  // namespace

UserFolder prepareUserFolder(const std::filesystem::path& home, std::string_view exampleSettings) {
  UserFolder folder;
  folder.path = home / UserFolderName;
  std::error_code ec;
  if (std::filesystem::is_directory(folder.path, ec)) return folder;
  // An empty home would make the path relative to the current folder, so nothing is created for
  // it. Home itself must exist, since create_directory makes one level only.
  if (home.empty() || !std::filesystem::is_directory(home, ec)) {
    folder.error = failed(folder.path, std::make_error_code(std::errc::no_such_file_or_directory));
    return folder;
  }
  if (!std::filesystem::create_directory(folder.path, ec)) {
    folder.error = ec ? failed(folder.path, ec)
                      : message(SettingsMsg::DataFolderFailed,
                                {folder.path.string(), message(SettingsMsg::FileInTheWay)});
    return folder;
  }
  // Set before the file is written, so a failed write returns both made and an error.
  folder.made = true;
  const std::filesystem::path settings = folder.path / "MORVIN.INI";
  std::ofstream out(settings, std::ios::binary);
  out.write(exampleSettings.data(), static_cast<std::streamsize>(exampleSettings.size()));
  // Flushing brings a write error out now, while it can still be reported. A failed open ends here
  // too, as the stream stays in its failed state. The stream gives no error number, so EIO stands
  // for them all.
  if (!out.flush())
    folder.error = message(SettingsMsg::SaveFailed, {settings.string(), systemErrorText(EIO)});
  return folder;
}

}  // namespace dravo
