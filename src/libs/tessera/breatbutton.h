#pragma once

#include <tessera/tessera_global.h>

#include <QColor>
#include <QPushButton>

class QParallelAnimationGroup;
class QPainter;

// Checkable text button that "breathes" while it is checked: a looping
// animation pulls its fill between a bright and a dark blue and lets its text
// fade and come back, one breath a second. Unchecked or disabled, it paints
// as a plain push button.
class TESSERA_EXPORT BreatButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor background READ background WRITE setBackground)
    Q_PROPERTY(double textOpacity READ textOpacity WRITE setTextOpacity)
public:
    explicit BreatButton(QWidget* parent = nullptr);
    BreatButton(const QString& text, QWidget* parent);
    ~BreatButton() override;

    // Starts or stops breathing and checks the button to match, without
    // emitting clicked().
    void setBreath(bool on);

    QSize sizeHint() const override;

signals:
    void signal_pressed();
    void signal_released();

protected:
    QColor background() const;
    void setBackground(const QColor& color);
    double textOpacity() const;
    void setTextOpacity(double opacity);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void init();
    void startBreathing();
    void paintPlain();

    QColor m_background;          // invalid until the animation first runs
    double m_textOpacity = 1.0;
    bool m_breath = false;
    QParallelAnimationGroup* m_animationGroup = nullptr;
};

// Icon button that toggles an "open" state on each click and breathes while
// open; idle and hovered it paints in the theme's control fills. Only the
// icon is painted, never the text.
class TESSERA_EXPORT CutBreatButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor background READ background WRITE setBackground)
    Q_PROPERTY(double textOpacity READ textOpacity WRITE setTextOpacity)
public:
    explicit CutBreatButton(QWidget* parent = nullptr);
    CutBreatButton(const QString& text, QWidget* parent);
    ~CutBreatButton() override;

    // Sets the open state from the host; emits nothing.
    void setIsOpenBreath(bool open);
    bool isOpenBreath() const;

signals:
    void signal_pressed();
    void signal_released();
    void signal_clicked(bool isopen);

protected:
    QColor background() const;
    void setBackground(const QColor& color);
    double textOpacity() const;
    void setTextOpacity(double opacity);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void init();
    void startBreathing();
    void paintPlain();
    void paintIcon(QPainter& painter);

    QColor m_background;
    double m_textOpacity = 1.0;
    bool m_open = false;
    bool m_hovered = false;
    QParallelAnimationGroup* m_animationGroup = nullptr;
};
