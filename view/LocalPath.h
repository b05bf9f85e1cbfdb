#pragma once
// File names between Qt's text and the system's bytes. A name whose bytes are not valid text
// keeps its bytes as a std::filesystem::path; QString is only for showing it.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>

namespace kelvara {

/// The bytes of a file name held as text.
inline std::filesystem::path LocalPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

/// A file name as text for the user (bytes that are not valid text become replacement
/// characters).
inline QString DisplayName(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

}  // namespace kelvara
