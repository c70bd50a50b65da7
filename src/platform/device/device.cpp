/*
 * Keeps the current device, which the static calls reach through Present, and carries out what
 * they ask on a Linux desktop. Construction prepares the data folder, then reads or makes the id
 * and sets up the settings store there, and only then sets present_. Present throws while there is
 * no device. Vibrate and OpenUrl emit Used before they check for a real device, so a simulated one
 * reports them without doing them.
 */
#include "platform/device/device.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>
#include <array>
#include <stdexcept>

#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/device/share_sheet.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "platform/engine/screen.h"

namespace tavlora {
namespace {

namespace fs = std::filesystem;

fs::path Prepared(const fs::path& folder) {
  std::error_code error;
  // create_directories is true only for a folder it has just made, so one that was there keeps its
  // permissions.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (!error) fs::create_directory(folder / "cache", error);
  if (error) throw std::runtime_error("cannot use " + folder.string() + ": " + error.message());
  return fs::absolute(folder);
}

std::string LoadOrMakeId(const fs::path& file) {
  if (const auto kept = ReadFile(file); kept && !kept->empty()) return *kept;
  // Eight 32-bit numbers are 32 bytes, which give an id of 64 hex digits.
  std::array<quint32, 8> secret;
  QRandomGenerator::system()->fillRange(secret.data(), secret.size());
  const std::string id =
      QByteArray(reinterpret_cast<const char*>(secret.data()), sizeof secret).toHex().toStdString();
  // An id that was not kept would be a different one at the next start.
  if (!ReplaceFile(file, id)) throw std::runtime_error("cannot write " + file.string());
  return id;
}

}  // namespace

// Members are built in the order the class declares them, and the id and the settings need
// data_folder_ first.
Device::Device(Kind kind, const fs::path& data_folder)
    : kind_(kind),
      data_folder_(Prepared(data_folder)),
      unique_id_(LoadOrMakeId(data_folder_ / "device-id")),
      settings_(data_folder_ / "settings.json") {
  present_ = this;
  // An app in the background may be ended without notice.
  Engine::FocusChanged.Connect(scope_, [](bool in_front) {
    if (!in_front) SettingsStore::Save();
  });
}

Device::~Device() { present_ = nullptr; }

Device& Device::Present() {
  if (!present_) throw std::logic_error("there is no device");
  return *present_;
}

fs::path Device::DefaultDataFolder() {
  const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return fs::path(shared.toStdString()) / "tavlora";
}

void Device::Vibrate() {
  Used.Emit("vibrate", "");
  if (IsReal()) Screen::Shake();
}

void Device::KeepScreenAwake() {
  // Only the first call on a device gets past this, so at most one request is sent.
  if (std::exchange(Present().kept_awake_, true) || !IsReal()) return;
  if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
  // The desktop lifts this by itself when the process ends.
  auto inhibit = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/ScreenSaver",
                                                "org.freedesktop.ScreenSaver", "Inhibit");
  QDBusConnection::sessionBus().send(inhibit << "Tavlora"
                                             << "A game is on");
}

void Device::OpenUrl(const std::string& url) {
  const QUrl address(QString::fromStdString(url));
  // QUrl gives the scheme in lower case, so an address that starts with HTTPS passes too.
  if (address.scheme() != "http" && address.scheme() != "https") {
    return Log::Warning("not a web address: " + url);
  }
  Used.Emit("open", url);
  if (IsReal()) QDesktopServices::openUrl(address);
}

void Device::Share(const SharedContent& content) {
  Used.Emit("share", content.text);
  Scenes::Sheets().Instantiate("ShareSheet").Add<ShareSheet>(content);
}

}  // namespace tavlora
