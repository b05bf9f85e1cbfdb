// Prints "1" when the program's printer test finds a printer, "0" otherwise. The printing tests
// run it with CUPS_SERVER pointing at a scheduler of their own: the CUPS client reads that
// variable once per process.

#include <QApplication>
#include <cstdio>

#include "widgets/UserDialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::puts(kelvara::Dialogs().PrinterExists() ? "1" : "0");
  return 0;
}
