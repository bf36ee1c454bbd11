#include <zrwidgets/qssloader.h>

#include <QFile>

QString QssLoader::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray data = file.readAll();
    // The sheets are saved with a byte-order mark; Qt's CSS parser does not skip it.
    static const char bom[] = "\xEF\xBB\xBF";
    if (data.startsWith(bom))
        data.remove(0, 3);
    return QString::fromUtf8(data);
}
