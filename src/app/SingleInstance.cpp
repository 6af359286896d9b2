#include "app/SingleInstance.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <utility>

namespace sibylon {
namespace {

// The hand-over: one line "open <absolute path>" per file (UTF-8), then "activate".
constexpr char kActivate[] = "activate\n";
constexpr char kOpen[] = "open ";
constexpr int kTimeoutMs = 1000;
constexpr int kRetryMs = 50;  // between two looks at a program that starts up

// The lock beside the socket: in the user's runtime folder, else in the temporary one (the
// server's name holds the user's id).
QString LockFilePath(const QString& server_name) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return QDir(folder).filePath(server_name + QStringLiteral(".lock"));
}

}  // namespace

SingleInstance::SingleInstance(const QString& app_folder, QObject* parent) : QObject(parent) {
  const QByteArray hash =
      QCryptographicHash::hash(app_folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  server_name_ = QStringLiteral("sibylon-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
  lock_ = std::make_unique<QLockFile>(LockFilePath(server_name_));
  // Taken over only from a program that is gone (QLockFile asks whether its process lives).
  lock_->setStaleLockTime(0);
}

bool SingleInstance::HandOverToRunning(const QStringList& files, int wait_ms) {
  // The one holding the lock listens once it is that far; until then a second start waits here
  // (before any window of its own).
  const QDeadlineTimer deadline(wait_ms);
  for (;;) {
    if (lock_->isLocked() || lock_->tryLock(0)) return false;
    // No lock to be had here at all (a folder not writable): the socket alone decides, as it did.
    if (lock_->error() != QLockFile::LockFailedError) return SendTo(files);
    if (SendTo(files)) return true;
    if (deadline.hasExpired()) {
      qWarning("sibylon: the program already running on this folder does not answer");
      return true;
    }
    QThread::msleep(kRetryMs);
  }
}

bool SingleInstance::SendTo(const QStringList& files) {
  QLocalSocket socket;
  socket.connectToServer(server_name_);
  if (!socket.waitForConnected(kTimeoutMs)) return false;
  for (const QString& file : files) {
    // A line break cannot be part of the line; such a path is not handed over.
    if (file.contains(QLatin1Char('\n'))) continue;
    socket.write(kOpen + file.toUtf8() + '\n');
  }
  socket.write(kActivate);
  socket.flush();
  socket.waitForBytesWritten(kTimeoutMs);
  // Wait for the running instance to take the message before this one disappears.
  socket.waitForReadyRead(kTimeoutMs);
  socket.disconnectFromServer();
  return true;
}

void SingleInstance::Listen() {
  if (!lock_->isLocked()) lock_->tryLock(0);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(server_name_)) {
    // A socket file left behind by a program that crashed: nobody answered it above, and the
    // lock is this program's.
    QLocalServer::removeServer(server_name_);
    server_->listen(server_name_);
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* client = server_->nextPendingConnection()) {
      connect(client, &QLocalSocket::readyRead, this, [this, client] {
        // Whole lines only; the rest waits for the next read.
        while (client->canReadLine()) {
          QByteArray line = client->readLine();
          line.chop(1);
          if (line.startsWith(kOpen)) {
            const QString file = QString::fromUtf8(line.mid(int(sizeof kOpen) - 1));
            if (held_) {
              held_files_ << file;
            } else {
              emit OpenRequested(file);
            }
          } else if (line == "activate") {
            client->write("ok\n");
            client->flush();
            if (held_) {
              held_activation_ = true;
            } else {
              emit ActivationRequested();
            }
          }
        }
      });
      connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    }
  });
}

void SingleInstance::DeliverRequests() {
  held_ = false;
  const QStringList files = std::exchange(held_files_, {});
  for (const QString& file : files) emit OpenRequested(file);
  if (std::exchange(held_activation_, false)) emit ActivationRequested();
}

}  // namespace sibylon
