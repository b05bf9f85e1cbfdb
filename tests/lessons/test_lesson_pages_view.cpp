// Every lesson page as the program's viewer shows it: a QTextBrowser loads the page with its
// images, every entity of the page is one the viewer knows, and the back arrow is a real image.

#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QtTest>

namespace kelvara {

class LessonPagesViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void pageLoadsWithItsImages_data() {
    QTest::addColumn<QString>("page");
    QDirIterator it(QStringLiteral(KELVARA_ACTIVITIES_DIR), {QStringLiteral("*.htm")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int pages = 0;
    while (it.hasNext()) {
      const QString path = it.next();
      QTest::newRow(qPrintable(QDir(QStringLiteral(KELVARA_ACTIVITIES_DIR)).relativeFilePath(path)))
          << path;
      ++pages;
    }
    QVERIFY2(pages > 0, "no lesson pages were built");
  }

  void pageLoadsWithItsImages() {
    QFETCH(QString, page);
    QTextBrowser viewer;
    viewer.setSource(QUrl::fromLocalFile(page));
    QVERIFY(!viewer.document()->isEmpty());
    QVERIFY(!viewer.documentTitle().isEmpty());

    // An entity the viewer does not know would be shown as it is written.
    const QString text = viewer.document()->toPlainText();
    const QRegularExpressionMatch unknown =
        QRegularExpression(QStringLiteral("&#?[A-Za-z0-9]+;")).match(text);
    QVERIFY2(!unknown.hasMatch(),
             qPrintable(QStringLiteral("shown as written: ") + unknown.captured(0)));

    QStringList images;
    for (QTextBlock block = viewer.document()->begin(); block.isValid(); block = block.next()) {
      for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextCharFormat format = fragment.fragment().charFormat();
        if (format.isImageFormat())
          images << format.toImageFormat().name();
      }
    }
    QVERIFY(!images.isEmpty());
    QCOMPARE(images.last(), QStringLiteral("arrow.gif"));
    for (const QString& name : images) {
      const QVariant resource = viewer.loadResource(QTextDocument::ImageResource, QUrl(name));
      QVERIFY2(resource.isValid(), qPrintable(name));
      const QImage image = resource.value<QImage>().isNull()
                               ? QImage::fromData(resource.toByteArray())
                               : resource.value<QImage>();
      QVERIFY2(!image.isNull(), qPrintable(name + QStringLiteral(" is no image")));
    }
  }
};

}  // namespace kelvara

QTEST_MAIN(kelvara::LessonPagesViewTest)
#include "test_lesson_pages_view.moc"
