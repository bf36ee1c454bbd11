#pragma once

// Helpers for the tests of widgets that paint icons at host-given sizes.

#include <QFile>
#include <QIcon>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

// Counts the painter warnings (a paint into a picture that could not be
// allocated) while it lives.
class PainterWarnings
{
public:
    PainterWarnings()
    {
        count() = 0;
        m_previous = qInstallMessageHandler(&PainterWarnings::handle);
    }
    ~PainterWarnings() { qInstallMessageHandler(m_previous); }
    static int& count()
    {
        static int n = 0;
        return n;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (message.startsWith(QLatin1String("QPainter")))
            ++count();
    }
    QtMessageHandler m_previous;
};

// Writes a 16 x 16 red SVG into the folder and returns its path: a picture
// that renders at whatever size it is asked for.
inline QString writeSvg(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("icon.svg"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
               "<rect width=\"16\" height=\"16\" fill=\"red\"/></svg>");
    return path;
}

inline QIcon svgIcon(const QTemporaryDir& dir)
{
    return QIcon(writeSvg(dir));
}
