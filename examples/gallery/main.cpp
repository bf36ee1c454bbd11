// The gallery: a host window with one page per widget family.
//   tessera_gallery                   shows the window
//   tessera_gallery --screenshots DIR renders every page to DIR/<page>.png and exits

#include "gallerypage.h"

#include <zrwidgets/qssloader.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    // Without a display the gallery can still take its screenshots.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessera gallery"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption shots(QStringLiteral("screenshots"), QStringLiteral("Write one PNG per page into <dir> and exit."),
                             QStringLiteral("dir"));
    parser.addOption(shots);
    parser.process(app);

    // The host's dark look: the library's global sheet plus a dark window.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(30, 30, 34));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    palette.setColor(QPalette::Base, QColor(38, 38, 43));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    palette.setColor(QPalette::Button, QColor(47, 47, 50));
    palette.setColor(QPalette::ButtonText, QColor(234, 234, 234));
    app.setPalette(palette);
    app.setStyleSheet(QssLoader::load(QStringLiteral(":/style/global_style.css")));

    QTabWidget window;
    window.setWindowTitle(QStringLiteral("tessera gallery"));
    const QVector<GalleryPage> pages = GalleryRegistry::pages();
    for (const GalleryPage& page : pages)
        window.addTab(page.create(), page.title);
    window.resize(960, 640);

    if (!parser.isSet(shots)) {
        window.show();
        return app.exec();
    }

    const QString dir = parser.value(shots);
    QDir().mkpath(dir);
    window.show();
    int failures = 0;
    for (int i = 0; i < pages.size(); ++i) {
        window.setCurrentIndex(i);
        // Let layouts settle and animations take a few steps.
        QTimer settle;
        settle.setSingleShot(true);
        QEventLoop loop;
        QObject::connect(&settle, &QTimer::timeout, &loop, &QEventLoop::quit);
        settle.start(300);
        loop.exec();
        QWidget* pageWidget = window.widget(i);
        if (!Gallery::saveShot(pageWidget, dir, pages[i].name + QStringLiteral(".png")))
            ++failures;
        if (pages[i].extraShots)
            pages[i].extraShots(dir);
        std::printf("%s/%s.png\n", qPrintable(dir), qPrintable(pages[i].name));
    }
    return failures == 0 ? 0 : 1;
}
