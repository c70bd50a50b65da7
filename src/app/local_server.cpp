#include "app/local_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>

#include "platform/device/log.h"

namespace tavlora {
namespace {

constexpr int kPatienceMs = 500;
constexpr int kPauseMs = 2;

bool Answers(unsigned short port) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  return socket.waitForConnected(kPatienceMs);
}

bool Launch(unsigned short port, const std::filesystem::path& data_folder) {
  QProcess server;
  server.setProgram(QCoreApplication::applicationDirPath() + "/tavlora-server");
  server.setArguments({"--port", QString::number(port), "--data",
                       QString::fromStdString(data_folder), "--beside",
                       QString::number(QCoreApplication::applicationPid())});
  // It outlives the game, and must not keep a pipe open on which somebody waits for the game's end.
  server.setStandardInputFile(QProcess::nullDevice());
  server.setStandardOutputFile(QProcess::nullDevice());
  server.setStandardErrorFile(QString::fromStdString(data_folder / "server.log"));
  return server.startDetached();
}

}  // namespace

void StartLocalServerIfNone(unsigned short port, const std::filesystem::path& data_folder) {
  if (Answers(port)) return;
  std::error_code error;
  std::filesystem::create_directories(data_folder, error);
  if (error || !Launch(port, data_folder)) return Log::Warning("tavlora-server cannot be started.");
  // It listens within milliseconds, whereas a failed first request is tried again only after 5 s.
  for (const QDeadlineTimer patience(kPatienceMs); !patience.hasExpired() && !Answers(port);) {
    QThread::msleep(kPauseMs);
  }
}

}  // namespace tavlora
