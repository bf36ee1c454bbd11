#pragma once

#include <QApplication>
#include <QLocale>
#include <QtTest>

// QTEST_MAIN with the house settings: C locale so numbers and texts compare
// the same on every machine.
#define TESSERA_TEST_MAIN(TestClass)                                   \
    int main(int argc, char** argv)                                    \
    {                                                                  \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() \
                    ? QByteArray("offscreen")                          \
                    : qgetenv("QT_QPA_PLATFORM"));                     \
        QLocale::setDefault(QLocale::c());                             \
        QApplication app(argc, argv);                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                       \
        TestClass tc;                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                     \
        return QTest::qExec(&tc, argc, argv);                          \
    }
