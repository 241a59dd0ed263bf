// Values between the history's records and Qt SQL's bindings.
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <string>

namespace dravo::sql {

inline QString q(const std::string& s) { return QString::fromStdString(s); }
inline std::string s(const QVariant& v) { return v.toString().toStdString(); }
// An empty key is no key: NULL, which never meets another row's.
inline QVariant idOrNull(const std::optional<std::int64_t>& id) {
  return id ? QVariant(qlonglong{*id}) : QVariant(QMetaType::fromType<qlonglong>());
}
inline QVariant uidOrNull(const std::string& uid) {
  return uid.empty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(q(uid));
}

}  // namespace dravo::sql
