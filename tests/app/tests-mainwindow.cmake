# Tests: kelvara_add_qt_test(name files...)
