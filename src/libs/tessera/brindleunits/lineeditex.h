#pragma once

#include <tessera/tessera_global.h>

#include <QLineEdit>
#include <QString>

// Line edit that shows a text elided to its width while keeping the complete
// text, offers the full text as tool tip when it does not fit, and announces
// when it gains the focus.
class TESSERA_EXPORT LineEditEx : public QLineEdit
{
    Q_OBJECT
public:
    explicit LineEditEx(QWidget* parent = nullptr);
    ~LineEditEx() override;

    // Keeps text as the complete text and shows it elided to the widget's
    // width less 10 px, with the full text as tool tip when it is too wide.
    void changeText(const QString& text);
    QString completeText() const;

    // Where changeText() elides; Qt::ElideLeft by default, so a long path
    // shows its end. A new mode applies from the next changeText().
    Qt::TextElideMode elideMode() const;
    void setElideMode(Qt::TextElideMode mode);

signals:
    void focusIn();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QString m_completeText;
    Qt::TextElideMode m_elideMode = Qt::ElideLeft;
};
