#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QLocalServer;

namespace sibylon {

// One running program per AppFolder: a later start hands over to the running one through a local
// socket named after the AppFolder (and the user), so two installations do not block each other.
// A lock file beside the socket says who runs: of two starts at the same moment one takes it and
// listens, the other waits for that one's socket (a lock whose program died is taken over).
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  explicit SingleInstance(const QString& app_folder, QObject* parent = nullptr);

  // True when a running instance took the hand-over; this one should then end. `files` (absolute
  // paths) go with it, for the running instance to open. False once this one holds the lock: it
  // is the one that runs. A program that holds the lock but does not answer within `wait_ms`
  // (stopped, hung) still runs: this one ends all the same, never a second window on the folder.
  bool HandOverToRunning(const QStringList& files = {}, int wait_ms = 20000);

  // Starts answering later starts (taking the lock where it was not taken yet); each one emits
  // ActivationRequested, and OpenRequested for each file it hands over.
  void Listen();

  // While held, what later starts hand over is kept (they are answered at once), and told when
  // delivered: the start of this program takes it once its window can.
  void HoldRequests() { held_ = true; }
  void DeliverRequests();

  const QString& ServerName() const { return server_name_; }
  QString LockPath() const { return lock_->fileName(); }

 signals:
  void ActivationRequested();
  void OpenRequested(const QString& path);

 private:
  bool SendTo(const QStringList& files);

  QString server_name_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* server_ = nullptr;
  bool held_ = false;
  QStringList held_files_;
  bool held_activation_ = false;
};

}  // namespace sibylon
