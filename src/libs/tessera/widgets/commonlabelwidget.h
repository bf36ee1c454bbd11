#pragma once

#include <tessera/tessera_global.h>

#include <QFrame>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

class NClickLabel;
class QBoxLayout;
class QHBoxLayout;
class QPaintEvent;
class QVBoxLayout;

// Caption block of clickable labels: a title, an icon and a text, stacked
// vertically (centred horizontally) or side by side (centred vertically).
// The constructor builds no label: the host calls buildUI() once, then fills
// in texts and icons. Until then the setters that address a label do nothing.
class TESSERA_EXPORT CommonLabelWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CommonLabelWidget(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Vertical);
    ~CommonLabelWidget() override;

    // Fixes the icon's size; the icon keeps its natural size until a size
    // other than the initial 20x20 is given. A size given before buildUI()
    // applies when the icon is built.
    virtual void setIconSize(const QSize& size);
    virtual void setSpacing(int spacing);
    virtual void setLabelMouseTracking(bool enable);
    // Builds the labels and installs the layout; later calls do nothing.
    virtual void buildUI();

    void setTitleText(const QString& text);
    void setText(const QString& text);
    void setIcon(const QString& path);
    void setIcon(const QVector<QString>& paths);
    void setBackUp(bool backUp);
    bool isBackUp() const;
    void setTitleVisible(bool visible);
    void setTextVisible(bool visible);

    NClickLabel* titleLabel();
    NClickLabel* textLabel();

protected:
    // Installs the main layout once the labels exist.
    void installMainLayout();

    Qt::Alignment m_itemAlignment;
    NClickLabel* m_titleLabel = nullptr;
    NClickLabel* m_iconLabel = nullptr;
    NClickLabel* m_textLabel = nullptr;
    QSize m_iconSize{20, 20};
    QBoxLayout* m_mainLayout = nullptr;
    bool m_built = false;
};

// The caption block for a pair of items: a title, two group icons side by
// side (the second marked with the corner triangle) and a text, joined by a
// thin rounded frame around the icons whose top edge is broken by the title
// and whose bottom edge is broken by the text. It has no single icon:
// setIcon, setBackUp and isBackUp of the base do nothing here.
class TESSERA_EXPORT CommonBackUpLabelWidget : public CommonLabelWidget
{
    Q_OBJECT
public:
    explicit CommonBackUpLabelWidget(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Vertical);
    ~CommonBackUpLabelWidget() override;

    void setIconSize(const QSize& size) override;
    void setSpacing(int spacing) override;
    void setLabelMouseTracking(bool enable) override;
    void buildUI() override;

    void setGroupIcon(const QString& first, const QString& second);
    // Spacing between the two group icons.
    void setPortSpacing(int spacing);
    // Hides the title for good; the frame then closes over the icons.
    void cancleTitleLabel();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NClickLabel* m_firstGroupIconLabel = nullptr;
    NClickLabel* m_secondGroupIconLabel = nullptr;
    QHBoxLayout* m_iconRowLayout = nullptr;
    bool m_titleShown = true;
};

// One bold, near-black tip text, vertically centred, on the yellow frame
// that the library's global style sheet gives "CommonTipsWidget".
class TESSERA_EXPORT CommonTipsWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CommonTipsWidget(QWidget* parent = nullptr);
    ~CommonTipsWidget() override;

    // Run by the constructor; later calls do nothing.
    void buildUI();
    void setTipsText(const QString& text);

private:
    NClickLabel* m_tipsLabel = nullptr;
    QVBoxLayout* m_layout = nullptr;
};
