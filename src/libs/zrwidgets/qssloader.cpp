#include <zrwidgets/qssloader.h>

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QResource>

namespace {

// No style sheet comes near this; a path that holds more (a device, a
// stray data file) is not read at all.
constexpr qint64 kMaxSheetBytes = 16 * 1024 * 1024;

// The prepared text of each resource sheet read so far, with the payload it
// was read from: a resource does not change while it stays registered, so a
// sheet is read and decoded once per process and every caller shares the
// one string. Files on disk may change and are read each time.
struct Prepared {
    const uchar* payload = nullptr;
    qint64 size = 0;
    QString text;
};

struct Cache {
    QMutex mutex;
    QHash<QString, Prepared> sheets;
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

QString read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray data = file.read(kMaxSheetBytes + 1);
    if (data.size() > kMaxSheetBytes)
        return QString();
    // The sheets are saved with a byte-order mark; Qt's CSS parser does not skip it.
    static const char bom[] = "\xEF\xBB\xBF";
    if (data.startsWith(bom))
        data.remove(0, 3);
    return QString::fromUtf8(data);
}

} // namespace

QString QssLoader::load(const QString& path)
{
    if (!path.startsWith(QLatin1Char(':')))
        return read(path);

    // The payload tells a sheet apart from another one registered later
    // under the same path.
    const QResource resource(path);
    if (!resource.isValid())
        return QString();
    Cache& shared = cache();
    {
        QMutexLocker lock(&shared.mutex);
        const auto found = shared.sheets.constFind(path);
        if (found != shared.sheets.constEnd() && found->payload == resource.data()
            && found->size == resource.size())
            return found->text;
    }
    Prepared prepared{resource.data(), resource.size(), read(path)};
    const QString text = prepared.text;
    QMutexLocker lock(&shared.mutex);
    shared.sheets.insert(path, std::move(prepared));
    return text;
}
