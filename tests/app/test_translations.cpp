// The program in Norwegian Bokmål: with the translators installed as the program's start
// installs them, the menus, the dialogs and the messages come in the translated texts. And the
// translation itself: every text of the program translated, with its placeholders and lines.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QWizardPage>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>
#include <memory>

#include "MainWindowKit.h"
#include "ScopedLocale.h"
#include "app/BodyGrid.h"
#include "app/Gravit.h"
#include "app/OmBoks.h"
#include "app/ParametersPage.h"
#include "app/PresetStrip.h"
#include "app/SimData.h"
#include "app/SimulationView.h"
#include "dialogs/ChangeCol.h"
#include "dialogs/EditP.h"
#include "dialogs/GForm.h"
#include "dialogs/InterMedPos.h"
#include "dialogs/dt.h"
#include "help/HelpIndex.h"
#include "help/HelpWindow.h"
#include "help/UpdateWizard.h"
#include "resources/ActivityStrings.h"
#include "resources/CommonStrings.h"
#include "resources/DialogStrings.h"
#include "resources/HelpStrings.h"
#include "resources/OutputStrings.h"
#include "resources/ParameterPageStrings.h"
#include "setup/ParameterPage.h"
#include "widgets/Msgdlg.h"
#include "widgets/Translations.h"

using namespace kelvara;

namespace {

/// One entry of a .ts file.
struct TsEntry {
  QString context;
  QString source;
  QString translation;
  QString type;  ///< the translation's type: empty when finished
};

/// Reads the entries of a .ts file; empty when it cannot be read.
QList<TsEntry> ReadTs(const QString& path) {
  QFile file(path);
  QList<TsEntry> entries;
  if (!file.open(QIODevice::ReadOnly))
    return entries;
  QXmlStreamReader xml(&file);
  QString context;
  TsEntry entry;
  // lupdate writes a carriage return of a text as <byte value="xd"/>.
  QString* text = nullptr;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("name")) {
        context = xml.readElementText();
      } else if (name == QLatin1String("message")) {
        entry = TsEntry{context, {}, {}, {}};
      } else if (name == QLatin1String("source")) {
        text = &entry.source;
      } else if (name == QLatin1String("translation")) {
        entry.type = xml.attributes().value(QLatin1String("type")).toString();
        text = &entry.translation;
      } else if (name == QLatin1String("byte") && text != nullptr) {
        *text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16));
      }
    } else if (xml.isCharacters() && text != nullptr) {
      *text += xml.text();
    } else if (xml.isEndElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("source") || name == QLatin1String("translation"))
        text = nullptr;
      else if (name == QLatin1String("message"))
        entries << entry;
    }
  }
  return xml.hasError() ? QList<TsEntry>{} : entries;
}

/// The texts in which a translation may stay as the English: symbols, units, names, and the
/// articles that only turn the English text of a ready-made body into its picture's name.
const QStringList kSameInNorwegian = {
    // Symbols and units.
    "v", "vx", "vy", "vz", "x", "y", "z", "xy", "xz", "yz", "3D",
    "G:", "vx (m/s):", "vy(m/s):", "vz (m/s):", "0 s", "0 s ", " - ", "%1 - %2", "Total Ek",
    "JPEG (*.jpg)",
    // Words that are the same in Norwegian.
    "OK", "&Start", "Start", "&Zoom", "cyan", "Mars.", "Jupiter.", "Saturn.", "Uranus.", "Pluto.",
    // Names.
    "Kelvara", "Kelvara 2.2", "kelvara-cli",
    // Never shown: they turn the English text of a ready-made body into its picture's name.
    "the", "a"};

/// The placeholders (%1, %2, ...) of a text, sorted.
QStringList Placeholders(const QString& text) {
  QStringList found;
  for (const auto& m : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
    found << m.captured();
  found.sort();
  return found;
}

/// Every caption a window shows: its title, the titles of its groups and wizard pages, the texts
/// of its labels and buttons, and the tab captions.
QStringList CaptionsOf(const QWidget* window) {
  QStringList texts{window->windowTitle()};
  for (const QLabel* label : window->findChildren<QLabel*>())
    texts << label->text();
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
    texts << button->text();
  for (const QGroupBox* group : window->findChildren<QGroupBox*>())
    texts << group->title();
  for (const QWizardPage* page : window->findChildren<QWizardPage*>())
    texts << page->title();
  for (const QTabWidget* tabs : window->findChildren<QTabWidget*>())
    for (int k = 0; k < tabs->count(); ++k)
      texts << tabs->tabText(k);
  return texts;
}

/// The Sun and the Earth, ready for OK.
ParameterPage SunAndEarth() {
  ParameterPage page;
  page.bodyCount = 2;
  const char* rows[2][9] = {{"Sun", "1.989E30", "696000", "0", "0", "0", "0", "0", "0"},
                            {"Earth", "5.97E24", "6371", "1.496E8", "0", "0", "0", "29780", "0"}};
  for (int row = 1; row <= 2; ++row)
    for (int c = kColName; c <= kColVz; ++c)
      page.grid[static_cast<size_t>(row)][static_cast<size_t>(c)] = rows[row - 1][c - kColName];
  return page;
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() {
    test::UseTestSettings();
    // A language without a translation keeps the English texts and installs nothing.
    QVERIFY(!InstallTranslators(QLocale(QLocale::Swahili, QLocale::Kenya),
                                QStringLiteral(KELVARA_TRANSLATIONS)));
    QVERIFY(InstallTranslators(QLocale(QLocale::NorwegianBokmal, QLocale::Norway),
                               QStringLiteral(KELVARA_TRANSLATIONS)));
  }
  void init() { QVERIFY(kit_.Open()); }
  void cleanup() { kit_.Close(); }

  void menusAndMessagesInNorwegian() {
    QStringList titles;
    for (QAction* a : kit_.window->menuBar()->actions())
      titles << a->text();
    QCOMPARE(titles, (QStringList{QStringLiteral("&Fil"), QStringLiteral("&Hjelp")}));
    QCOMPARE(kit_.window->Action(ActionId::FileNew1)->text(), QStringLiteral("&Ny..."));

    // A new window's page holds no bodies: OK refuses the mass of 0, in Norwegian.
    kit_.window->FileNew1Execute();
    TSimDataForm* form = kit_.window->ActiveSimWindow();
    QCOMPARE(form->windowTitle(), QStringLiteral("Uten navn"));
    form->Parameters()->OkButton()->click();
    QVERIFY(!kit_.recorder->Messages().empty());
    QCOMPARE(kit_.recorder->Messages().front().text,
             QStringLiteral("Massen må være større enn null."));
  }

  // In every menu, the underlined letters of the translated items differ.
  void acceleratorsUniqueInEveryMenu() {
    kit_.window->FileNew1Execute();
    const QList<QMenu*> menus = kit_.window->findChildren<QMenu*>();
    QVERIFY(menus.size() >= 8);
    for (const QMenu* menu : menus) {
      QStringList letters;
      for (const QAction* action : menu->actions()) {
        const QString text = action->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < text.size())
          letters << text.at(amp + 1).toLower();
      }
      const qsizetype all = letters.size();
      letters.removeDuplicates();
      QVERIFY2(letters.size() == all, qPrintable(menu->objectName()));
    }
  }

  // One caption of each dialog, window and wizard, in Norwegian.
  void dialogCaptions_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("time step") << "dt" << QStringList{"Endre tidssteget dt", "Angi dt", "Manuelt"};
    QTest::newRow("gravitational constant")
        << "G" << QStringList{"Gravitasjonskonstant", "Standard"};
    QTest::newRow("track colours") << "colours" << QStringList{"Endre banefarger"};
    QTest::newRow("edit parameters")
        << "edit" << QStringList{"Rediger parametere", "Vis hastigheten til ", "i forhold til"};
    QTest::newRow("intermediate positions")
        << "positions" << QStringList{"Mellomposisjoner", "Tidsintervall: ", "Forbindelseslinjer:"};
    QTest::newRow("about") << "about" << QStringList{"Om Kelvara", "Laget av Brellum"};
    QTest::newRow("help") << "help" << QStringList{"Kelvara-hjelp", "Innhold", "Søk", "Finn"};
    QTest::newRow("update") << "update"
                            << QStringList{"Oppdater Kelvara", "Ny versjon: 9.0", "Hva er nytt:"};
  }
  void dialogCaptions() {
    QFETCH(QString, window);
    QFETCH(QStringList, captions);
    kit_.window->FileNew1Execute();
    TSimDataForm* form = kit_.window->ActiveSimWindow();
    form->Parameters()->WritePage(SunAndEarth());
    QVERIFY(form->OKBtnClick());

    QNetworkAccessManager network;
    const std::map<QString, std::function<QWidget*()>> open = {
        {"dt",
         [&] {
           kit_.window->dtForm()->SetWindow(form);
           return kit_.window->dtForm();
         }},
        {"G",
         [&] {
           kit_.window->ChangeGForm()->SetWindow(form);
           return kit_.window->ChangeGForm();
         }},
        {"colours", [&] { return Own(new TChangeColForm(*form)); }},
        {"edit",
         [&]() -> QWidget* {
           TEditPForm* dialog = kit_.window->EditPForm();
           return dialog->Prepare(*form, 2) ? dialog : nullptr;
         }},
        {"positions", [&] { return Own(new TIMPosForm(*form)); }},
        {"about", [&] { return Own(new TOmBoks); }},
        {"help", [&] { return Own(new THelpWindow(QStringLiteral(KELVARA_HELP_PAGES))); }},
        {"update",
         [&] {
           ReleaseInfo release;
           release.version = QStringLiteral("9.0");
           return Own(new TUpdateWizard(network, release, UpdateTarget{}));
         }},
    };
    QWidget* dialog = open.at(window)();
    QVERIFY(dialog != nullptr);
    dialog->show();
    const QStringList shown = CaptionsOf(dialog);
    for (const QString& caption : captions)
      QVERIFY2(shown.contains(caption), qPrintable(caption + " in " + shown.join(" | ")));
    dialog->hide();
    owned_.clear();
    QVERIFY(form->WaitForPausePoint());
  }

  // A message of each of the program's areas, in Norwegian.
  void messagesOfEachArea() {
    const QList<std::pair<QString, QString>> messages = {
        {DialogWindowText(DialogText::ImPosTooSmall), "Den angitte tiden er for liten."},
        {DialogWindowText(DialogText::EditClickTooFast),
         "Du har nådd fartsgrensen på 10 % av lysfarten.\nFarten kan ikke økes mer enn dette."},
        {ActivityText(ActivityTextId::CopyFailed), "Kunne ikke kopiere aktivitetsfilene"},
        {HelpString(HelpText::NothingFound),
         "Ingen side i håndboken inneholder alle disse ordene."},
        {HelpString(HelpText::LatestRelease), "Du bruker den nyeste versjonen."},
        {HelpString(HelpText::RestartNow).arg("9.0"),
         "Kelvara 9.0 er installert.\rVil du starte Kelvara på nytt nå for å bruke den?"},
        {OutputText(OutputTextId::NoPrinter), "Fant ingen standardskriver"},
    };
    for (const auto& [shown, expected] : messages)
      QCOMPARE(shown, expected);
  }

  // The manual stays English; its contents are shown in Norwegian, every page's title among
  // the translated ones.
  void helpContentsInNorwegian() {
    THelpWindow help(QStringLiteral(KELVARA_HELP_PAGES));
    const QTreeWidget* tree = help.ContentsTree();
    QVERIFY(tree->topLevelItemCount() > 5);
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Kom i gang"));

    HelpIndex index;
    QVERIFY(index.Load(QStringLiteral(KELVARA_HELP_PAGES)));
    const QStringList titles = HelpPageTitles();
    for (const HelpTopic& topic : index.Contents())
      QVERIFY2(titles.contains(topic.title), qPrintable(topic.title));
  }

  // The name a ready-made body gets is its picture's file name, in Norwegian too; its hint and
  // its numbers and the grid's captions are Norwegian.
  void readyMadeBodyOnTheNorwegianPage() {
    const test::ScopedLocale norwegian(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    kit_.window->FileNew1Execute();
    ParametersPage* page = kit_.window->ActiveSimWindow()->Parameters();
    page->StringGrid1DragDrop(40, 28, 5);
    QCOMPARE(page->StringGrid1()->CellText(kColName, 1), QStringLiteral("Moon"));
    QCOMPARE(page->StringGrid1()->CellText(kColMass, 1), QStringLiteral("7,35E22"));
    // The grid's "No" is the number, the box's "No" the answer.
    QCOMPARE(page->StringGrid1()->CellText(kColNumber, 0), QStringLiteral("Nr."));
    QCOMPARE(strings::NoCaption(), QStringLiteral("Nei"));
    QCOMPARE(PresetHint(5),
             QStringLiteral("Klikk på et legeme og dra det til et navnefelt. Dette er Månen."));
  }

  // The time read-out counts years and days in Norwegian.
  void timeReadOutInNorwegian() {
    kit_.window->FileNew1Execute();
    TSimDataForm* form = kit_.window->ActiveSimWindow();
    form->Parameters()->WritePage(SunAndEarth());
    QVERIFY(form->OKBtnClick());
    form->SetTimeInSeconds(false);
    QCOMPARE(form->View()->StaticText3()->text(), QStringLiteral("0 år 0 d "));
    QVERIFY(form->WaitForPausePoint());
  }

  // The longer Norwegian captions of the page's switches are shown whole, side by side.
  void switchCaptionsFitOnTheNorwegianPage() {
    kit_.window->FileNew1Execute();
    const auto* group =
        kit_.window->ActiveSimWindow()->Parameters()->findChild<QGroupBox*>("GroupBox1");
    QVERIFY(group != nullptr);
    QRect before;
    for (const char* name : {"CheckBox1", "CheckBox4", "CheckBox3", "CheckBox2"}) {
      const auto* box = group->findChild<QCheckBox*>(name);
      QVERIFY(box != nullptr);
      QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
      QVERIFY2(box->x() > before.right(), qPrintable(box->text()));
      QVERIFY2(box->geometry().right() < group->width(), qPrintable(box->text()));
      before = box->geometry();
    }
  }

  // Every text of the translation is finished and keeps its source's placeholders and lines;
  // it differs from the English except where the English is right in Norwegian too.
  void everyTextTranslated() {
    const QList<TsEntry> entries = ReadTs(QStringLiteral(KELVARA_TS_FILE));
    QVERIFY(entries.size() > 300);
    for (const TsEntry& e : entries) {
      const QByteArray where = (e.context + ": " + e.source).toUtf8();
      QVERIFY2(e.type.isEmpty(), where.constData());
      QVERIFY2(!e.translation.isEmpty(), where.constData());
      QVERIFY2(e.translation != e.source || kSameInNorwegian.contains(e.source), where.constData());
      QVERIFY2(Placeholders(e.translation) == Placeholders(e.source), where.constData());
      QVERIFY2(e.translation.count('\n') == e.source.count('\n'), where.constData());
      QVERIFY2(e.translation.count('\r') == e.source.count('\r'), where.constData());
    }
  }

 private:
  QWidget* Own(QWidget* widget) {
    owned_.emplace_back(widget);
    return widget;
  }

  test::MainWindowKit kit_;
  std::vector<std::unique_ptr<QWidget>> owned_;
};

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
