#include "help/HelpCommands.h"

#include <QAction>
#include <QFileInfo>

#include "app/Gravit.h"
#include "help/HelpWindow.h"

namespace kelvara {

void ConnectHelpCommands(THovedVindu& main) {
  QObject::connect(main.Contents1(), &QAction::triggered, &main,
                   [&main] { ShowHelpContents(&main, main.HelpFile()); });
}

THelpWindow* ShowHelpContents(QWidget* owner, const QString& helpFile) {
  const QFileInfo file(helpFile);
  auto* window = owner != nullptr
                     ? owner->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly)
                     : nullptr;
  if (window == nullptr)
    window = new THelpWindow(file.absolutePath(), owner);
  window->ShowTopic(file.fileName());
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace kelvara
