/*
 * Builds the help window around a HelpIndex: a tool bar, a tab widget holding the contents tree
 * and a search page, and a text browser that shows the pages. Every way to a page (a contents
 * item, a search hit, Home, a link inside a page) ends in setting the browser's source. The
 * browser's sourceChanged signal then selects the matching contents item, so the tree follows
 * navigation of any kind. Tree and list items keep their page's file name under kFileRole, and
 * ShowTopic resolves that name against the manual's folder.
 */
#include "help/HelpWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "resources/HelpStrings.h"

namespace kelvara {
namespace {

// The item data slot that holds a page's file name, in column 0 of tree items and in list items
// alike; Qt::UserRole is the first role left free for the program's own data.
constexpr int kFileRole = Qt::UserRole;

// The button is parented to `owner`, so it is deleted with the window, and its icon comes from the
// owner's current style.
QToolButton* MakeButton(QWidget* owner, const char* name, HelpText text,
                        QStyle::StandardPixmap icon) {
  auto* button = new QToolButton(owner);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(HelpString(text));
  button->setIcon(owner->style()->standardIcon(icon));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

THelpWindow::THelpWindow(const QString& folder, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(HelpString(HelpText::HelpCaption));
  resize(900, 640);

  back_ = MakeButton(this, "Back", HelpText::Back, QStyle::SP_ArrowBack);
  forward_ = MakeButton(this, "Forward", HelpText::Forward, QStyle::SP_ArrowForward);
  home_ = MakeButton(this, "Home", HelpText::Home, QStyle::SP_DirHomeIcon);
  auto* bar = new QHBoxLayout;
  bar->addWidget(back_);
  bar->addWidget(forward_);
  bar->addWidget(home_);
  bar->addStretch();

  contents_ = new QTreeWidget(this);
  contents_->setObjectName(QStringLiteral("Contents"));
  contents_->setHeaderHidden(true);
  contents_->setColumnCount(1);

  auto* searchPage = new QWidget(this);
  searchField_ = new QLineEdit(searchPage);
  searchField_->setObjectName(QStringLiteral("SearchField"));
  searchField_->setPlaceholderText(HelpString(HelpText::SearchHint));
  searchField_->setClearButtonEnabled(true);
  auto* find = new QPushButton(HelpString(HelpText::Find), searchPage);
  find->setObjectName(QStringLiteral("Find"));
  results_ = new QListWidget(searchPage);
  results_->setObjectName(QStringLiteral("Results"));
  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(searchField_);
  searchRow->addWidget(find);
  auto* searchLayout = new QVBoxLayout(searchPage);
  searchLayout->setContentsMargins(4, 4, 4, 4);
  searchLayout->addLayout(searchRow);
  searchLayout->addWidget(results_);

  tabs_ = new QTabWidget(this);
  tabs_->addTab(contents_, HelpString(HelpText::ContentsTab));
  tabs_->addTab(searchPage, HelpString(HelpText::SearchTab));

  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("Page"));
  // With link opening off, a click only emits anchorClicked, so LinkClicked decides where every
  // link goes.
  browser_->setOpenLinks(false);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  // Only the page side grows when the window is resized; the 240 and 660 starting widths split the
  // 900 set above.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({240, 660});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(bar);
  layout->addWidget(splitter);

  // The browser has no history yet; from here on, the backwardAvailable and forwardAvailable
  // connections keep both buttons in step.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(home_, &QToolButton::clicked, this,
          [this] { ShowTopic(QString::fromLatin1(HelpIndex::kDefaultTopic)); });
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::anchorClicked, this, &THelpWindow::LinkClicked);
  connect(browser_, &QTextBrowser::sourceChanged, this, &THelpWindow::SourceChanged);
  connect(contents_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { ShowTopic(item->data(0, kFileRole).toString()); });
  // Handling itemClicked as well makes one click enough to open a page; itemActivated covers the
  // keyboard.
  connect(contents_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { ShowTopic(item->data(0, kFileRole).toString()); });
  // Choosing the Search tab puts the cursor into its field, ready for the words.
  connect(tabs_, &QTabWidget::currentChanged, this, [this, searchPage](int index) {
    if (tabs_->widget(index) == searchPage)
      searchField_->setFocus(Qt::TabFocusReason);
  });
  // Ctrl+F (the platform's Find key) is the keyboard's way to the search, from anywhere in the
  // window: the Search tab, and the field with its words selected for new ones.
  auto* findKey = new QShortcut(QKeySequence::Find, this);
  connect(findKey, &QShortcut::activated, this, [this, searchPage] {
    tabs_->setCurrentWidget(searchPage);
    searchField_->setFocus(Qt::ShortcutFocusReason);
    searchField_->selectAll();
  });
  connect(searchField_, &QLineEdit::returnPressed, this, &THelpWindow::RunSearch);
  connect(find, &QPushButton::clicked, this, &THelpWindow::RunSearch);
  connect(results_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ShowTopic(item->data(kFileRole).toString()); });
  connect(results_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ShowTopic(item->data(kFileRole).toString()); });

  // The search path lets the browser find what pages refer to by relative name, such as images, in
  // the manual's folder.
  if (index_.Load(folder)) {
    browser_->setSearchPaths({index_.Folder()});
    FillContents();
  } else {
    // The %1 of the message gets the folder in the platform's separators, and carriage returns
    // become newlines for the plain text view.
    browser_->setPlainText(HelpString(HelpText::HelpMissing)
                               .arg(QDir::toNativeSeparators(folder))
                               .replace(QLatin1Char('\r'), QLatin1Char('\n')));
  }
}

// Turns the flat, level-tagged list into a tree. `parents` holds the last item of each level so
// far, and a level is clamped to its size, so an entry more than one level deeper than the one
// before hangs under the deepest item. Levels 0, 1, 3 go: A on top, parents [A]; B under A,
// parents [A, B]; the 3 becomes min(3, 2) = 2, so C goes under B. Cutting `parents` to the level
// before the push drops deeper levels, so an entry at level 0 afterwards starts over at the top.
void THelpWindow::FillContents() {
  contents_->clear();
  std::vector<QTreeWidgetItem*> parents;  // the last item of each level
  for (const HelpTopic& topic : index_.Contents()) {
    const auto level =
        static_cast<size_t>(std::min<int>(topic.level, static_cast<int>(parents.size())));
    auto* item =
        level == 0 ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents[level - 1]);
    item->setText(0, HelpPageTitle(topic.title));
    item->setData(0, kFileRole, topic.file);
    parents.resize(level);
    parents.push_back(item);
  }
  contents_->expandAll();
}

void THelpWindow::ShowTopic(const QString& file) {
  // Nothing is shown while the index has no contents entries, and an item without a file name
  // opens nothing.
  if (index_.Contents().isEmpty() || file.isEmpty())
    return;
  const QUrl target = QUrl::fromLocalFile(index_.Folder() + QLatin1Char('/')).resolved(QUrl(file));
  browser_->setSource(target);
}

void THelpWindow::LinkClicked(const QUrl& url) {
  // The "http" prefix covers both http and https. Any other link is resolved against the page
  // shown, so relative names and "#anchor" links stay inside the manual.
  if (url.scheme().startsWith(QLatin1String("http")) || url.scheme() == QLatin1String("mailto")) {
    QDesktopServices::openUrl(url);
    return;
  }
  browser_->setSource(browser_->source().resolved(url));
}

void THelpWindow::SourceChanged(const QUrl& url) {
  // The contents follow the page shown.
  const QString file = QDir(index_.Folder()).relativeFilePath(url.toLocalFile());
  for (QTreeWidgetItemIterator it(contents_); *it != nullptr; ++it) {
    if ((*it)->data(0, kFileRole).toString() == file) {
      contents_->setCurrentItem(*it);
      break;
    }
  }
}

void THelpWindow::RunSearch() {
  results_->clear();
  const QList<HelpHit> hits = index_.Search(searchField_->text());
  for (const HelpHit& hit : hits) {
    auto* item = new QListWidgetItem(HelpPageTitle(hit.title), results_);
    item->setData(kFileRole, hit.file);
  }
  // Search returns nothing for a query without words, and that case leaves the list blank; the
  // notice appears only for real words that no page holds, and with no flags it cannot be selected
  // or activated.
  if (hits.isEmpty() && !HelpIndex::Words(searchField_->text()).isEmpty()) {
    auto* item = new QListWidgetItem(HelpString(HelpText::NothingFound), results_);
    item->setFlags(Qt::NoItemFlags);
  }
  // Index 1 is the Search tab, added second; when it was not current, the currentChanged handler
  // also puts the cursor into the field.
  tabs_->setCurrentIndex(1);
}

}  // namespace kelvara
