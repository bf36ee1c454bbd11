#pragma once

#include <tessera/tessera_global.h>

#include <QFrame>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;
class QToolButton;

// Level of a hint. Hosts pass it by number: 0, 1 and 3 are the named levels,
// every other value (2 among them) shows the success look "Right".
enum eToastHintLevel : int {
    ToastHint_Information = 0,
    ToastHint_Error = 1,
    ToastHint_Right = 2,
    ToastHint_Warning = 3
};

namespace Model {
// The host's device tag. The hint only stores and returns it, so an opaque
// declaration with the host's 8-bit base is all the library needs; the host
// declares the enumerators with the same base.
enum DeviceTipsType : unsigned char;
} // namespace Model

// Framed one- or multi-line hint strip placed beside an input area: a level
// icon, the text and an optional close button. The strip sizes itself to its
// text (wrapped into lines of m_minHeight, or cut with an ellipsis by
// updateTextV2), carries a device tag for the host and hides itself after a
// time-out. Its looks come from ":/style/hintwidget.css", which matches the
// properties "EditAreaHintFrame", "EditAreaHintIconLabel" and
// "EditAreaHintTextLabel"; the host applies that sheet.
class TESSERA_EXPORT EditAreaHint : public QFrame
{
    Q_OBJECT
public:
    explicit EditAreaHint(QWidget* parent = nullptr);
    ~EditAreaHint() override;

    void setText(const QString& text, eToastHintLevel level, bool autoHide, bool showClose);
    // Wraps the text into as many lines as the room beside icon and close
    // button needs, unless auto width is on (then the sizes stay alone).
    void updateText(const QString& text);
    void updateText();
    // With autoWidth the strip takes the text's width instead.
    void updateText(const QString& text, bool autoWidth);
    // One line: the stored text cut at the right with an ellipsis, the whole
    // text as tool tip when it does not fit.
    void updateTextV2();

    // The black look without border.
    void setNormalBackgroud();
    void setHorizontalMargin(int margin);
    void setMinHeight(int height);
    void setMinWidth(int width);
    // Used by the next auto-hide.
    void setTimerOut(int ms);
    void setAutoWidth(bool autoWidth);
    void setWordWrap(bool on);
    void setTextTip(const QString& tip);

    void setUUID(QString& uuid, Model::DeviceTipsType type);
    QString getUUID() const;
    Model::DeviceTipsType getType() const;
    eToastHintLevel getLevel() const;
    QString text() const;

signals:
    void signal_enableLanChange();
    void signal_visibleChanged(bool visible);

public slots:
    void slot_hideHintWidget();

private:
    void buildUI();
    void connectSignal();
    // Room left for the text beside margins, spacing, icon and close button.
    int availableTextWidth() const;
    int spacingTerm() const;
    int closeWidth() const;

    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QToolButton* m_closeBtn = nullptr;
    int m_minHeight = 24;
    int m_minWidth = 160;
    int m_horizontalMargin = 10;
    int m_verticalMargin = 3;
    int m_spacing = 7;
    QTimer* m_timer = nullptr;
    int m_timeout = 3000;
    bool m_autoWidth = false;
    QString m_uuid;
    Model::DeviceTipsType m_type = static_cast<Model::DeviceTipsType>(0);
    eToastHintLevel m_level = ToastHint_Information;
    QString m_text;
};

// Unframed twin of EditAreaHint with fewer sizing rules; it keeps neither
// text nor level. The sheet matches "ToolTipAreaHintIconLabel" and
// "ToolTipAreaHintLabel".
class TESSERA_EXPORT ToolTipAreaHint : public QWidget
{
    Q_OBJECT
public:
    explicit ToolTipAreaHint(QWidget* parent = nullptr);
    ~ToolTipAreaHint() override;

    void setText(const QString& text, eToastHintLevel level, bool autoHide, bool showClose);
    void updateText(const QString& text);
    void updateText();
    void updateText(const QString& text, bool fixedWidth);
    void setWordWrap(bool on);
    void setTextTip(const QString& tip);

signals:
    void signal_enableLanChange();
    void signal_visibleChanged(bool visible);

private slots:
    void slot_hideHintWidget();

private:
    void buildUI();
    void connectSignal();

    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QToolButton* m_closeBtn = nullptr;
    QTimer* m_timer = nullptr;
    int m_timeout = 3000;
    int m_spacing = 7;
};
