#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include "app/SingleInstance.h"
#include "base/AppFolder.h"
#include "support/TestAppFolder.h"

using namespace sibylon;

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  // A second start of the real program hands over to the running one and ends with code 0.
  void ASecondStartHandsOverAndExitsZero() {
    test::TestAppFolder app;
    const QString executable = app.Path("sibylon");
    QVERIFY(QFile::copy(QStringLiteral(SIBYLON_EXECUTABLE), executable));
    const QString root = QString::fromStdString(
        AppFolder(QFileInfo(app.Path("")).canonicalFilePath().toStdString()).Root());

    SingleInstance running(root);
    running.Listen();
    QSignalSpy activations(&running, &SingleInstance::ActivationRequested);

    QProcess second;
    second.start(executable, {});
    QVERIFY(second.waitForStarted());
    QVERIFY(activations.wait(10000));
    if (!second.waitForFinished(10000)) {
      second.kill();
      QFAIL("the second start did not end");
    }
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(activations.count(), 1);
  }

  // Two starts at the same moment: the one that took the lock is not listening yet when the other
  // looks for it. The other waits for its socket and hands over, and what it handed over waits
  // until the first one delivers it.
  void AStartBeforeTheRunningOneListensWaitsForIt() {
    test::TestAppFolder app;
    const QString executable = app.Path("sibylon");
    QVERIFY(QFile::copy(QStringLiteral(SIBYLON_EXECUTABLE), executable));
    const QString root = QString::fromStdString(
        AppFolder(QFileInfo(app.Path("")).canonicalFilePath().toStdString()).Root());

    SingleInstance running(root);
    QVERIFY(!running.HandOverToRunning());  // the lock is this one's
    QSignalSpy activations(&running, &SingleInstance::ActivationRequested);
    QProcess second;
    second.start(executable, {});
    QVERIFY(second.waitForStarted());
    // The time itself is what is tested: the second start looks while nothing listens, and
    // nothing outside it shows that it has looked.
    QTest::qWait(800);
    QCOMPARE(second.state(), QProcess::Running);
    running.HoldRequests();
    running.Listen();
    // (The event loop runs meanwhile: this one answers the hand-over.)
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 10000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(activations.count(), 0);  // held
    running.DeliverRequests();
    QCOMPARE(activations.count(), 1);
  }

  // A lock left by a program that died does not keep the next start from running.
  void ALockLeftByADeadProgramIsTakenOver() {
    const QString root = QStringLiteral("/opt/dead-%1/").arg(QCoreApplication::applicationPid());
    QProcess gone;  // a shell that tells its process id and ends
    gone.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    QVERIFY(gone.waitForFinished());
    const QByteArray dead_pid = gone.readAllStandardOutput().trimmed();
    QVERIFY(!dead_pid.isEmpty());
    // The lock file as that dead program left it.
    const QString lock_path = SingleInstance(root).LockPath();
    QVERIFY(!QFile::exists(lock_path));
    QFile lock(lock_path);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(dead_pid + "\nsibylon\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    SingleInstance next(root);
    QVERIFY(!next.HandOverToRunning({}, 2000));
    QVERIFY(QFile::exists(lock_path));
  }

  void TwoInstallationsDoNotBlockEachOther() {
    SingleInstance first(QStringLiteral("/opt/one/"));
    SingleInstance second(QStringLiteral("/opt/two/"));
    QVERIFY(first.ServerName() != second.ServerName());
    first.Listen();
    QVERIFY(!second.HandOverToRunning());
  }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
