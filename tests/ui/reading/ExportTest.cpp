// Taking a reading away: "Save as PDF", "Export Page" and the print preview's PDF file, read back
// as a user's other programs would read them.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <QtTest>

#include "app/MainWindow.h"
#include "reading/SelfContainedPage.h"
#include "srml/SectionReader.h"
#include "support/Controls.h"
#include "support/Pdf.h"
#include "support/SharedWindow.h"
#include "support/TestAppFolder.h"
#include "ui/htmlview/HtmlView.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/StatusConfirmation.h"

using namespace sibylon;
using test::Click;
using test::Find;

namespace {

// Every picture of the deck with a size of its own, so that the PDF's pictures tell which card
// each one is.
QSize PictureSize(const std::string& orientation, int card) {
  return {40 + card, orientation == "normal" ? 60 : orientation == "reversed" ? 61 : 62};
}

void WriteDeck(const test::TestAppFolder& app) {
  for (const char* orientation : {"normal", "reversed", "blank"}) {
    for (int card = orientation == std::string("blank") ? 0 : 1;
         card <= (orientation == std::string("blank") ? 0 : 78); ++card) {
      QImage picture(PictureSize(orientation, card), QImage::Format_RGB32);
      picture.fill(QColor::fromHsv(card * 4, 200, 200));
      const QString path =
          app.Path(QStringLiteral("cards/TestDeck/%1/%2.jpg").arg(orientation).arg(card));
      QDir().mkpath(QFileInfo(path).path());
      QVERIFY(picture.save(path, "JPEG"));
    }
  }
}

// The window with a reading of three cards, reversed and blank cards among what may fall, dealt
// now.
struct Dealt {
  explicit Dealt(test::SharedWindow& shared) : app(shared.App()), window(shared.Window()) {
    Find<QCheckBox>(window, "CheckBoxReversedCards")->setChecked(true);
    Find<QCheckBox>(window, "CheckBox1")->setChecked(true);
    auto* view = Find<QWidget>(window, "CppWebBrowser1");
    QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));
    Click(window, "Button2");
    loaded_ = loaded.wait(20000);
  }
  // Each dealt card's title and the size of its picture.
  QStringList Titles() const {
    QStringList titles;
    for (const std::string& card : SectionReader(window.HeldReading(), "FORTUNE")) {
      titles << QString::fromStdString(window.Titles()[std::stoul(card)]);
    }
    return titles;
  }
  QList<QSize> Pictures() const {
    const Lines fortune = SectionReader(window.HeldReading(), "FORTUNE");
    const Lines mirrors = SectionReader(window.HeldReading(), "MIRRORS");
    QList<QSize> sizes;
    for (std::size_t i = 0; i < fortune.size(); ++i) {
      sizes << PictureSize(mirrors[i], std::stoi(fortune[i]));
    }
    return sizes;
  }

  const test::TestAppFolder& app;
  MainWindow& window;
  bool loaded_ = false;
};

}  // namespace

class ExportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { MessageBox::SetTestMode(true); }
  void cleanupTestCase() { shared_.Release(); }
  void init() { shared_.Reset(); }
  void cleanup() {
    QCOMPARE(MessageBox::TakeShownErrors(), QStringList());
    QLocale::setDefault(QLocale::c());
  }

  // The PDF holds its text as text: the spread, every card's title, every picture, on the pages
  // of the user's locale.
  void SaveAsPdfKeepsTextAndPictures_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("page");
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << "(A4)";
    QTest::newRow("United States")
        << QLocale(QLocale::English, QLocale::UnitedStates) << "(letter)";
  }
  void SaveAsPdfKeepsTextAndPictures() {
    QFETCH(QLocale, locale);
    QFETCH(QString, page);
    QLocale::setDefault(locale);
    Dealt dealt(shared_);
    QVERIFY(dealt.loaded_);
    const QString pdf = dealt.app.Path("out/reading.pdf");
    QDir().mkpath(QFileInfo(pdf).path());
    // The reading's name, in the folder a reading's PDF went to last (the documents folder the
    // first time).
    const QString suggested = FileDialog::InLastFolder(
        FileKind::kReadingPdf, Find<QLineEdit>(dealt.window, "Edit2")->text() + ".pdf");
    FileDialog::SetNextFileName(pdf);
    Click(dealt.window, "ButtonSavePdf");
    // The engine prints from the event loop; meanwhile the page's buttons wait.
    QVERIFY(!Find<QPushButton>(dealt.window, "ButtonSavePdf")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(Find<QPushButton>(dealt.window, "ButtonSavePdf")->isEnabled(), 60000);
    QCOMPARE(FileDialog::LastSuggested(), suggested);
    QCOMPARE(FileDialog::InLastFolder(FileKind::kReadingPdf, "x.pdf"),
             QFileInfo(pdf).dir().filePath("x.pdf"));
    auto* confirmation = Find<StatusConfirmation>(dealt.window, "StatusConfirmation");
    QCOMPARE(confirmation->Text(), QStringLiteral("Saved the reading as %1.").arg(pdf));
    QCOMPARE(confirmation->Written(), pdf);

    QVERIFY2(test::PdfInfo(pdf, "Page size").endsWith(page),
             qPrintable(test::PdfInfo(pdf, "Page size")));
    const QString text = test::PdfText(pdf);
    QVERIFY2(text.contains("THREE CARDS"), qPrintable(text));  // the heading is in capitals
    for (const QString& title : dealt.Titles()) {
      QVERIFY2(text.contains(title), qPrintable(title + " in:\n" + text));
    }
    const QList<QSize> pictures = test::PdfPictures(pdf);
    for (const QSize& picture : dealt.Pictures()) {
      QVERIFY2(pictures.contains(picture), qPrintable(QStringLiteral("%1 x %2 of %3 pictures")
                                                          .arg(picture.width())
                                                          .arg(picture.height())
                                                          .arg(pictures.size())));
    }
  }

  void SaveAsPdfToAPlaceThatCannotBeWrittenSaysWhy() {
    Dealt dealt(shared_);
    const QString pdf = dealt.app.Path("no folder/reading.pdf");
    FileDialog::SetNextFileName(pdf);
    Click(dealt.window, "ButtonSavePdf");
    QTRY_VERIFY_WITH_TIMEOUT(Find<QPushButton>(dealt.window, "ButtonSavePdf")->isEnabled(), 60000);
    const QStringList errors = MessageBox::TakeShownErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith("Cannot create file \"" + pdf + "\". "),
             qPrintable(errors.first()));
    QVERIFY(Find<StatusConfirmation>(dealt.window, "StatusConfirmation")->isHidden());
    FileDialog::SetNextFileName(QString());  // cancelled: nothing written, nothing said
    Click(dealt.window, "ButtonSavePdf");
    QTRY_VERIFY_WITH_TIMEOUT(Find<QPushButton>(dealt.window, "ButtonSavePdf")->isEnabled(), 60000);
    QVERIFY(!QFileInfo::exists(pdf));
  }

  // The exported page names no file outside itself, shows its pictures where the deck is gone,
  // and the page the program shows stays as it was. A window of its own: the test removes the
  // deck's folder.
  void ExportPageNeedsNothingBesideIt() {
    test::SharedWindow own(QStringLiteral("basic"), WriteDeck);
    Dealt dealt(own);
    const QByteArray shown = dealt.app.Read("xfiles/newSpread-0001.html");
    const QString exported = dealt.app.Path("away/reading.html");
    QDir().mkpath(QFileInfo(exported).path());
    FileDialog::SetNextFileName(exported);
    Click(dealt.window, "ButtonExportPage");
    QCOMPARE(dealt.app.Read("xfiles/newSpread-0001.html"), shown);
    QVERIFY(FileDialog::LastSuggested().endsWith(Find<QLineEdit>(dealt.window, "Edit2")->text() +
                                                 ".html"));

    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray page = file.readAll();
    QVERIFY(!page.contains(dealt.app.Path("").toUtf8()));
    static const QRegularExpression kReference("(src|href|background)\\s*=\\s*[\"']?([^\"' >]*)");
    for (auto match = kReference.globalMatch(QString::fromUtf8(page)); match.hasNext();) {
      const auto reference = match.next();
      const QString value = reference.captured(2);
      QVERIFY2(value.startsWith("data:") || value.startsWith('#'),
               qPrintable(reference.captured(0).left(80)));
    }
    dealt.app.Remove("cards");
    HtmlView view;
    view.resize(800, 600);
    view.show();
    QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
    view.Navigate(exported.toStdString());
    QVERIFY(loaded.wait(20000));
    QVariantList widths;
    bool done = false;
    view.page()->runJavaScript(
        "Array.from(document.images).map(function (i) { return i.naturalWidth; })",
        QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
          widths = value.toList();
          done = true;
        });
    QTRY_VERIFY(done);
    QCOMPARE(widths.size(), 2 * dealt.Pictures().size());  // in the table and in the reading
    for (int i = 0; i < widths.size(); ++i) {
      QCOMPARE(widths[i].toInt(), dealt.Pictures()[i % dealt.Pictures().size()].width());
    }
  }

  // A question written to take things away (scripts, handlers, a refresh, frames, SVG, style
  // imports and escapes, a local file named as a picture): its exported page holds no byte of the
  // file, and opened in the browser engine with JavaScript on and every local and remote access
  // allowed, it runs nothing and asks for nothing but itself.
  void AnExportedPageRunsAndFetchesNothing() {
    Dealt dealt(shared_);
    dealt.app.Write("home/.ssh/id_ed25519", "SECRET-KEY-MATERIAL");
    const QString secret = dealt.app.Path("home/.ssh/id_ed25519");
    const QString ran = QStringLiteral("document.title='ran'");
    Find<QCheckBox>(dealt.window, "CheckBox12")->setChecked(true);
    Find<QPlainTextEdit>(dealt.window, "Memo3")
        ->setPlainText(QStringList{
            "Will it <b>work</b>?", "<script>" + ran + "</script><img src=\"" + secret + "\" />",
            "<img src=\"http://example.org/a.jpg\" onerror=\"" + ran + "\" />",
            "<!--><img src=x onerror=\"" + ran + "\">-->",
            "<meta http-equiv=\"refresh\" content=\"0; url=http://example.org/\" />",
            "<iframe srcdoc=\"<script>parent." + ran + "</script>\"></iframe>",
            "<svg onload=\"" + ran + "\"><image href=\"http://example.org/s.png\" /></svg>",
            "<style>@import url(http://example.org/a.css); body {background: "
            "url(http://example.org/b.png)} p {background-image: image-set(\"http://example.org/"
            "c.png\" 1x)} div {background: \\75 rl(http://example.org/d.png)}</style>",
            "<link rel=\"stylesheet\" href=\"http://example.org/e.css\" />",
            "<img src=\"file://" + secret + "\" srcset=\"http://example.org/f.png 2x\" />",
            "<object data=\"http://example.org/g.swf\"></object><video poster=\"" + secret +
                "\"></video>",
            "<table background=\"" + secret + "\"><tr><td>cell</td></tr></table>"}
                           .join('\n'));
    auto* shown = Find<QWidget>(dealt.window, "CppWebBrowser1");
    QSignalSpy shown_loaded(shown, SIGNAL(loadFinished(bool)));
    Click(dealt.window, "Button2");
    QVERIFY(shown_loaded.wait(20000));
    const QString exported = dealt.app.Path("away/hostile.html");
    QDir().mkpath(QFileInfo(exported).path());
    FileDialog::SetNextFileName(exported);
    Click(dealt.window, "ButtonExportPage");
    const QByteArray page = dealt.app.Read("away/hostile.html");
    QVERIFY(page.contains("Will it <b>work</b>?"));
    QVERIFY(!page.contains("SECRET-KEY-MATERIAL"));
    QVERIFY(!page.contains(QByteArray("SECRET-KEY-MATERIAL").toBase64().left(16)));
    QVERIFY(!page.contains("id_ed25519"));

    // Every request the page makes is recorded (and stopped).
    struct Requests : QWebEngineUrlRequestInterceptor {
      void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        urls << info.requestUrl();
        if (info.requestUrl() != page) info.block(true);
      }
      QUrl page;
      QList<QUrl> urls;
    } requests;
    requests.page = QUrl::fromLocalFile(exported);
    QWebEngineProfile profile;
    profile.setUrlRequestInterceptor(&requests);
    QWebEnginePage engine(&profile);
    for (const auto attribute :
         {QWebEngineSettings::JavascriptEnabled, QWebEngineSettings::AutoLoadImages,
          QWebEngineSettings::LocalContentCanAccessRemoteUrls,
          QWebEngineSettings::LocalContentCanAccessFileUrls}) {
      engine.settings()->setAttribute(attribute, true);
    }
    QWebEngineView view;
    view.setPage(&engine);
    view.resize(800, 600);
    view.show();
    QSignalSpy loaded(&engine, &QWebEnginePage::loadFinished);
    engine.load(requests.page);
    QVERIFY(loaded.wait(20000));
    // No request may follow the page's own; nothing marks the end of one that never comes, so
    // this waits the time a refresh, a timer or a late picture would ask within.
    QTest::qWait(1500);
    QCOMPARE(requests.urls, QList<QUrl>{requests.page});
    QVERIFY2(engine.title() != QStringLiteral("ran"), "a script of the page ran");
    QVariantList pictures;
    bool done = false;
    engine.runJavaScript(
        QStringLiteral("Array.from(document.images).map(function (i) { return i.naturalWidth; })"),
        QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
          pictures = value.toList();
          done = true;
        });
    QTRY_VERIFY(done);
    QVERIFY(pictures.size() >= 2 * dealt.Pictures().size());
    for (int i = 0; i < dealt.Pictures().size(); ++i) {
      QVERIFY(pictures.contains(QVariant(dealt.Pictures()[i].width())));
    }
    view.setPage(nullptr);
  }

  // The print preview shows its pages, and printed to a PDF file from there the page keeps its
  // text.
  void PrintPreviewPrintsToAPdfFileWithText() {
    Dealt dealt(shared_);
    Click(dealt.window, "Button5");
    QPrintPreviewDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = dealt.window.findChild<QPrintPreviewDialog*>()) != nullptr);
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    QTRY_VERIFY(preview->pageCount() > 0);
    const QString pdf = dealt.app.Path("printed.pdf");
    dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog->printer()->setOutputFileName(pdf);
    preview->print();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pdf), 60000);  // written whole, in one rename
    const QString text = test::PdfText(pdf);
    for (const QString& title : dealt.Titles()) {
      QVERIFY2(text.contains(title), qPrintable(title + " in:\n" + text));
    }
    auto* confirmation = Find<StatusConfirmation>(dealt.window, "StatusConfirmation");
    QCOMPARE(confirmation->Text(), QStringLiteral("Saved the reading as %1.").arg(pdf));
    QCOMPARE(confirmation->Written(), pdf);
    dialog->reject();
  }

 private:
  test::SharedWindow shared_{QStringLiteral("basic"), WriteDeck};
};

QTEST_MAIN(ExportTest)
#include "ExportTest.moc"
