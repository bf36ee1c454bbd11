#include <tessera/tessera.h>
#include <applicationtheme/uapplicationtheme.h>
#include <vqspdlog/spdlogapplication.h>
#include <zrwidgets/qssloader.h>

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The bundle is there as soon as the library is loaded.
    if (!QFile::exists(QStringLiteral(":/style/global_style.css"))) {
        std::fprintf(stderr, "bundle missing\n");
        return 1;
    }
    NStyleButton button(QStringLiteral("OK"), nullptr);
    button.setClassicStyle(NStyleButton::Style_Primary);
    PushButtonEx pushButton;
    pushButton.setText(QStringLiteral("Cancel"));
    BaseDialog dialog;
    // The three suite layers link through the package as well.
    if (pushButton.text() != QLatin1String("Cancel") || !UApplicationTheme::instance()->color(12).isValid()
        || QssLoader::load(QStringLiteral(":/style/hintwidget.css")).isEmpty()
        || !VQ::SpdlogApplication::instance().logger()) {
        std::fprintf(stderr, "unexpected state\n");
        return 1;
    }
    // The installed English catalogue loads, and a widget built under it speaks English.
    QTranslator english;
    if (!english.load(QStringLiteral("tessera_en"), QStringLiteral(TESSERA_TRANSLATIONS_DIR))
        || !QCoreApplication::installTranslator(&english)) {
        std::fprintf(stderr, "catalogue does not load\n");
        return 1;
    }
    TemperatureWidget temperature;
    if (temperature.getTemperature() != QLatin1String("No data")) {
        std::fprintf(stderr, "catalogue does not translate\n");
        return 1;
    }
    std::printf("consumer ok\n");
    return 0;
}
