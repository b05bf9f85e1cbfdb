// The program in Norwegian Bokmål: with the translators installed as the program's start
// installs them, the menus and the messages come in the translated texts.

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "MainWindowKit.h"
#include "app/Gravit.h"
#include "app/ParametersPage.h"
#include "app/SimData.h"
#include "widgets/Msgdlg.h"
#include "widgets/Translations.h"

using namespace kelvara;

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

  void menusAndMessagesInNorwegian() {
    test::MainWindowKit kit;
    QVERIFY(kit.Open());
    QStringList titles;
    for (QAction* a : kit.window->menuBar()->actions())
      titles << a->text();
    QCOMPARE(titles, (QStringList{QStringLiteral("&Fil"), QStringLiteral("&Hjelp")}));
    QCOMPARE(kit.window->Action(ActionId::FileNew1)->text(), QStringLiteral("&Ny..."));

    // A new window's page holds no bodies: OK refuses the mass of 0, in Norwegian.
    kit.window->FileNew1Execute();
    TSimDataForm* form = kit.window->ActiveSimWindow();
    QCOMPARE(form->windowTitle(), QStringLiteral("Uten navn"));
    form->Parameters()->OkButton()->click();
    QVERIFY(!kit.recorder->Messages().empty());
    QCOMPARE(kit.recorder->Messages().front().text,
             QStringLiteral("Massen må være større enn null."));
    kit.Close();
  }
};

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
