/*
 * Fills a sheet with the shared text and, if its file can be decoded, a picture, then answers the
 * buttons. Awake settles whether there is a picture, and SavePicture relies on it, since its
 * button is shown only then. Both actions report in Outcome, and a dismissal destroys the sheet's
 * object.
 */
#include "platform/device/share_sheet.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QStandardPaths>

#include "platform/device/files.h"

namespace tavlora {
namespace {

std::filesystem::path PicturesFolder() {
  if (!Device::IsReal()) return Device::DataFolder();
  return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString();
}

}  // namespace

ShareSheet::ShareSheet(Object object, Device::SharedContent content)
    : Component(std::move(object)), content_(std::move(content)) {}

void ShareSheet::Awake() {
  // Without a subject, the label keeps the text it already has.
  if (!content_.subject.empty()) Subject.Set(content_.subject);
  Message.Set(content_.text);
  const auto bytes = content_.picture.empty() ? std::nullopt : ReadFile(content_.picture);
  const auto picture = Picture::Decode(bytes.value_or(""));
  SharedPicture.SetPicture(picture.value_or(Picture()));
  SharedPicture.SetActive(picture.has_value());
  ButtonSave.SetActive(picture.has_value());

  ButtonCopy.OnClick(*this, [this] { CopyText(); });
  ButtonSave.OnClick(*this, [this] { SavePicture(); });
  object().On("dismissed", *this, [this] { object().Destroy(); });
}

void ShareSheet::CopyText() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(content_.text));
  Outcome.Set("The text is on your clipboard.");
}

void ShareSheet::SavePicture() {
  // The stamp ends at the second, so a second save within the same second replaces the first.
  const std::string stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
  const std::filesystem::path file = PicturesFolder() / ("tavlora-" + stamp + ".png");
  std::error_code error;
  // The copy sets the error anew and fails by itself when the folder is missing, so one check at
  // the end is enough.
  std::filesystem::create_directories(file.parent_path(), error);
  std::filesystem::copy_file(content_.picture, file,
                             std::filesystem::copy_options::overwrite_existing, error);
  Outcome.Set(error ? "It could not be saved: " + error.message() : "Saved as " + file.string());
}

}  // namespace tavlora
