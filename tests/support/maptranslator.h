#pragma once

#include <QHash>
#include <QTranslator>

// A translator filled in code, so tests need no compiled .qm files.
// Install it with QCoreApplication::installTranslator; Qt then sends
// QEvent::LanguageChange to every widget.
class MapTranslator : public QTranslator
{
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    void add(const QString& context, const QString& source, const QString& translation)
    {
        m_texts.insert(context + QChar(0x1F) + source, translation);
    }
    // A translation for `source` in every context.
    void addAny(const QString& source, const QString& translation) { m_any.insert(source, translation); }

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QString source = QString::fromUtf8(sourceText);
        const auto it = m_texts.constFind(QString::fromUtf8(context) + QChar(0x1F) + source);
        if (it != m_texts.constEnd())
            return *it;
        return m_any.value(source);
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_texts;
    QHash<QString, QString> m_any;
};
