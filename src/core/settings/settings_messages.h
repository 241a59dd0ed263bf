// The texts of files and folders (safe saving, the data folder, ~/Dravo) and of the languages.
// Looked up and formatted through core/settings/messages.h, in the catalogues' context "Msg".
#pragma once

#include "core/settings/messages.h"

namespace dravo {

enum class SettingsMsg {
  DataFolderFailed,  // %1 folder, %2 reason
  FileInTheWay,
  DanglingLink,
  SaveFailed,  // %1 file, %2 reason
  OpenFailed,  // %1 file, %2 reason
  FileReadOnly,
  FileNotRegular,   // %1 file
  LanguageUnknown,  // %1 the value given
  LanguageLater,
  LanguageSource,
  UserFolderMade,  // %1 folder
};

std::span<const MessageEntry<SettingsMsg>> messageTable(SettingsMsg);

}  // namespace dravo
