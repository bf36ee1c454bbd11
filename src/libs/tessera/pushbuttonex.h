#pragma once

#include <tessera/tessera_global.h>

#include <QCheckBox>
#include <QPushButton>

// Push button that keeps its full text but shows it elided at the right when
// it is wider than the button; the full text is then its tool tip. The text
// is fitted when it is set, not again on resize.
class TESSERA_EXPORT PushButtonEx : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButtonEx(QWidget* parent = nullptr);
    ~PushButtonEx() override;

    // Hides QAbstractButton::setText on purpose: call it on a PushButtonEx.
    void setText(const QString& text);
    // The full text, not the elided one shown.
    QString text() const;

protected:
    // QPushButton's own painting, with the icon size bounded to what a
    // picture may take.
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_fullText;
};

// 24 x 24 link indicator check box, drawn by the "QCheckBox#SynButton" rule of
// the global style sheet wherever the host applies it.
class TESSERA_EXPORT SynButton : public QCheckBox
{
    Q_OBJECT
public:
    explicit SynButton(QWidget* parent = nullptr);
    ~SynButton() override;

    // True only when fully checked; partially checked does not count.
    bool isEnterRatio() const;
};
