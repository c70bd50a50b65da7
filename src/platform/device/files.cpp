/*
 * Reads a whole file, or writes one through a temporary file that takes its place on commit.
 */
#include "platform/device/files.h"

#include <QFile>
#include <QSaveFile>

namespace tavlora {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
  return in.readAll().toStdString();
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view content) {
  QSaveFile out(QFile::decodeName(file.c_str()));
  const auto size = static_cast<qint64>(content.size());
  // If a step fails, commit is not reached and QSaveFile drops its temporary file, leaving the old
  // content.
  return out.open(QIODevice::WriteOnly) &&
         out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
         out.write(content.data(), size) == size && out.commit();
}

}  // namespace tavlora
