// The help window and the manual: every page loads and is in the contents, no local link or
// picture of a page points nowhere, the search finds the pages that hold a word, Back and
// Forward go through the pages read, and F1 in the main window opens the manual.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include "MainWindowKit.h"
#include "app/Gravit.h"
#include "app/ProcessValues.h"
#include "help/HelpCommands.h"
#include "help/HelpIndex.h"
#include "help/HelpWindow.h"

using namespace kelvara;

namespace {

// The macro must expand to a string literal. It names the folder from which the tests read the
// manual's pages.
const QString kPages = QStringLiteral(KELVARA_HELP_PAGES);

QString FileOf(const QTextBrowser* browser) {
  // Only the file name of the browser's source is kept, so comparisons ignore the folder.
  return QFileInfo(browser->source().toLocalFile()).fileName();
}

QStringList ResultFiles(const QListWidget* results) {
  QStringList files;
  for (int i = 0; i < results->count(); ++i) {
    // Result rows carry their page file in Qt::UserRole, and rows without one are left out.
    const QString file = results->item(i)->data(Qt::UserRole).toString();
    if (!file.isEmpty())
      files << file;
  }
  return files;
}

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { test::UseTestSettings(); }

  void contentsListEveryPageOnce() {
    HelpIndex index;
    QVERIFY(index.Load(kPages));
    QStringList listed;
    for (const HelpTopic& topic : index.Contents()) {
      listed << topic.file;
      // A title equal to the file name counts as a page that gave no title of its own.
      QVERIFY2(topic.title != topic.file, qPrintable(topic.file + " has no title"));
    }
    // The sizes are equal only when no file is listed twice.
    QCOMPARE(listed.size(), QSet<QString>(listed.begin(), listed.end()).size());
    listed.sort();
    // For this to hold, PageFiles must come back sorted and must name exactly the listed pages.
    QCOMPARE(listed, index.PageFiles());
    QCOMPARE(index.Contents().front().file, QString::fromLatin1(HelpIndex::kDefaultTopic));

    THelpWindow window(kPages);
    int items = 0;
    // The iterator walks items at every depth, not just the top-level ones, so its count matches
    // the flat contents list.
    for (QTreeWidgetItemIterator it(window.ContentsTree()); *it != nullptr; ++it)
      ++items;
    QCOMPARE(items, index.Contents().size());
  }

  void everyPageLoads() {
    THelpWindow window(kPages);
    const QStringList files = window.Index().PageFiles();
    QVERIFY(files.size() >= 20);
    for (const QString& file : files) {
      window.ShowTopic(file);
      QCOMPARE(FileOf(window.Browser()), file);
      const QString text = window.Browser()->toPlainText();
      // A page needs more than 200 characters of plain text to count as written.
      QVERIFY2(text.size() > 200, qPrintable(file + " is nearly empty"));
      // The first line of the plain text is the page's heading, and it must match the HTML title.
      QVERIFY2(window.Browser()->documentTitle() == text.section(QLatin1Char('\n'), 0, 0),
               qPrintable(file + ": the heading is not the title"));
    }
  }

  void noBrokenLocalLinks() {
    // This pattern captures the double-quoted value of every href or src attribute, in any letter
    // case. Single-quoted or unquoted values are not matched.
    const QRegularExpression link(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""),
                                  QRegularExpression::CaseInsensitiveOption);
    const QDir dir(kPages);
    QStringList linkedTo;
    for (const QString& file : dir.entryList({"*.html"})) {
      QFile page(dir.filePath(file));
      QVERIFY(page.open(QIODevice::ReadOnly));
      const QString html = QString::fromUtf8(page.readAll());
      for (auto it = link.globalMatch(html); it.hasNext();) {
        const QString target = it.next().captured(1);
        // Both http and https start with "http", so all web links and mail links are skipped.
        if (target.startsWith(QLatin1String("http")) || target.startsWith(QLatin1String("mailto:")))
          continue;
        // The part after '#' names a place within a page and is dropped. A link made only of '#…'
        // leaves an empty path and fails.
        const QString path = target.section(QLatin1Char('#'), 0, 0);
        QVERIFY2(!path.isEmpty() && dir.exists(path),
                 qPrintable(file + " links to a missing " + target));
        linkedTo << path;
      }
    }
    // Every page can be reached by a link, not only through the contents.
    for (const QString& file : dir.entryList({"*.html"}))
      QVERIFY2(file == QLatin1String("index.html") || linkedTo.contains(file),
               qPrintable(file + " is linked from no page"));
  }

  void searchFindsPages_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("mustFind");
    QTest::addColumn<QString>("best");
    QTest::newRow("one word") << "checksum" << QStringList{"dialog-update.html"}
                              << "dialog-update.html";
    // This row checks that letter case is ignored and that a query word can match the beginning of
    // a longer word on a page.
    QTest::newRow("case and a prefix")
        << "INTERMEDIATE stamp" << QStringList{"dialog-intermediate-positions.html"}
        << "dialog-intermediate-positions.html";
    QTest::newRow("all words must occur")
        << "render PNG" << QStringList{"kelvara-cli.html"} << "kelvara-cli.html";
    QTest::newRow("a page's subject comes first")
        << "gravitational constant"
        << QStringList{"dialog-gravitational-constant.html", "dialogs.html"}
        << "dialog-gravitational-constant.html";
    QTest::newRow("nowhere") << "xylophone" << QStringList{} << "";
    // The query has only spaces and punctuation, so no words remain and nothing is found.
    QTest::newRow("no words") << " ,;  " << QStringList{} << "";
  }
  void searchFindsPages() {
    QFETCH(QString, query);
    QFETCH(QStringList, mustFind);
    QFETCH(QString, best);
    THelpWindow window(kPages);
    window.SearchField()->setText(query);
    // Pressing Return in the field starts the search.
    QTest::keyClick(window.SearchField(), Qt::Key_Return);
    const QStringList found = ResultFiles(window.Results());
    for (const QString& file : mustFind)
      QVERIFY2(found.contains(file), qPrintable(found.join(' ')));
    if (best.isEmpty()) {
      QVERIFY(found.isEmpty());
      return;
    }
    // The best-ranked page comes first in the results.
    QCOMPARE(found.front(), best);
    // Every page listed holds every word.
    for (const QString& file : found) {
      QFile page(QDir(kPages).filePath(file));
      QVERIFY(page.open(QIODevice::ReadOnly));
      QString title, text;
      HelpIndex::ReadPage(QString::fromUtf8(page.readAll()), &title, &text);
      // The page's words are joined with spaces and searched as text, so a query word matches any
      // page word it forms part of, prefixes included.
      for (const QString& word : HelpIndex::Words(query))
        QVERIFY2(HelpIndex::Words(title + ' ' + text).join(' ').contains(word),
                 qPrintable(file + " lacks " + word));
    }
    // A click on a result shows its page.
    window.Results()->itemClicked(window.Results()->item(0));
    // The itemClicked signal above is emitted directly, which reaches the same handler that a
    // mouse click would.
    QCOMPARE(FileOf(window.Browser()), best);
  }

  // A click on the Search tab leaves the keyboard in its field: the words typed next are
  // searched for.
  void theSearchTabTakesTheTypedWords() {
    THelpWindow window(kPages);
    window.show();
    auto* tabs = window.findChild<QTabWidget*>();
    QVERIFY(tabs != nullptr);
    QVERIFY(window.focusWidget() != window.SearchField());
    // Index 1 is the Search tab, and the window moves the keyboard focus to its field when the tab
    // changes.
    tabs->setCurrentIndex(1);
    QCOMPARE(window.focusWidget(), window.SearchField());
    QTest::keyClicks(window.focusWidget(), QStringLiteral("gravitational"));
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    QVERIFY(ResultFiles(window.Results()).contains("dialog-gravitational-constant.html"));
  }

  void theFindKeyLeadsToTheSearch() {
    THelpWindow window(kPages);
    window.show();
    // Ctrl+F reaches the window's shortcut only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* tabs = window.findChild<QTabWidget*>();
    QVERIFY(tabs != nullptr);
    QCOMPARE(tabs->currentIndex(), 0);
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(window.focusWidget(), window.SearchField());
    QTest::keyClicks(window.focusWidget(), QStringLiteral("gravitational"));
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    QVERIFY(ResultFiles(window.Results()).contains("dialog-gravitational-constant.html"));
  }

  void backAndForwardGoThroughThePagesRead() {
    THelpWindow window(kPages);
    window.ShowTopic(QStringLiteral("index.html"));
    // Only one page has been shown, so there is nothing to go back to.
    QVERIFY(!window.BackButton()->isEnabled());
    // A link followed on the page, then a page chosen in the contents.
    Q_EMIT window.Browser()->anchorClicked(QUrl(QStringLiteral("getting-started.html")));
    // The anchorClicked signal is emitted directly, as it would be for a followed link.
    QCOMPARE(FileOf(window.Browser()), QStringLiteral("getting-started.html"));
    QTreeWidgetItem* cli = nullptr;
    // The contents entry is found by its visible text, and the last match wins if several entries
    // share that text.
    for (QTreeWidgetItemIterator it(window.ContentsTree()); *it != nullptr; ++it)
      if ((*it)->text(0) == QLatin1String("kelvara-cli"))
        cli = *it;
    QVERIFY(cli != nullptr);
    Q_EMIT window.ContentsTree()->itemClicked(cli, 0);
    QCOMPARE(FileOf(window.Browser()), QStringLiteral("kelvara-cli.html"));
    // Choosing a page through the contents also makes that entry the tree's current item.
    QCOMPARE(window.ContentsTree()->currentItem(), cli);

    QVERIFY(window.BackButton()->isEnabled());
    window.BackButton()->click();
    QCOMPARE(FileOf(window.Browser()), QStringLiteral("getting-started.html"));
    window.BackButton()->click();
    QCOMPARE(FileOf(window.Browser()), QStringLiteral("index.html"));
    // After two steps back the first page is reached, so Back turns off and Forward turns on.
    QVERIFY(!window.BackButton()->isEnabled());
    QVERIFY(window.ForwardButton()->isEnabled());
    window.ForwardButton()->click();
    QCOMPARE(FileOf(window.Browser()), QStringLiteral("getting-started.html"));
  }

  void missingManualIsSaid() {
    QTemporaryDir empty;
    THelpWindow window(empty.path());
    // With no manual in the folder, the browser names the folder it looked in, written with the
    // platform's separators.
    QVERIFY(window.Browser()->toPlainText().contains(QDir::toNativeSeparators(empty.path())));
    QCOMPARE(window.ContentsTree()->topLevelItemCount(), 0);
  }

  void f1OpensTheManualAtItsDefaultTopic() {
    test::MainWindowKit kit;
    QVERIFY(kit.Open());
    // The help file is looked up under Help/index.html in the program's folder.
    QCOMPARE(kit.window->HelpFile(), Process().programFolder + QStringLiteral("Help/index.html"));
    QCOMPARE(kit.window->Contents1()->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(kit.window->Contents1()->text(), QStringLiteral("Kelvara &Help"));
    kit.window->activateWindow();
    // The window is activated first so that F1 reaches its shortcut.
    QTest::keyClick(kit.window.get(), Qt::Key_F1);
    auto* help = kit.window->findChild<THelpWindow*>();
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Kelvara Help"));
    // The help window reads its index from the folder that holds the main window's help file.
    QCOMPARE(help->Index().Folder(), QFileInfo(kit.window->HelpFile()).absolutePath());
    // A second F1 reuses the window.
    kit.window->Contents1()->trigger();
    // Triggering the action again finds the window made by the first F1 instead of making a second
    // one.
    QCOMPARE(kit.window->findChildren<THelpWindow*>().size(), 1);
    kit.Close();

    // Over the real manual, the default topic is shown.
    QWidget owner;
    // ShowHelpContents returns the window it shows, here pointed at the start page of the real
    // manual.
    THelpWindow* shown = ShowHelpContents(&owner, QDir(kPages).filePath("index.html"));
    QCOMPARE(FileOf(shown->Browser()), QStringLiteral("index.html"));
    QCOMPARE(shown->Browser()->documentTitle(), QStringLiteral("Kelvara Help"));
  }
};

QTEST_MAIN(HelpTest)
#include "test_help.moc"
