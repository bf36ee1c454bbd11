/*
 * Builds a checkable title tab and keeps its underline and alarm dot in step with its state. The
 * constructor creates the child widgets first and then connects toggled() to updateStyleSheet(),
 * which stores the checked state as a property on the underline label for style sheets to select
 * on. The alarm state takes another path: setAlarm() stores a flag and requests a repaint, and
 * paintEvent() draws the dot from the flag and the underline's current position.
 */
#include <tessera/widgets/titlebutton.h>

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QStyle>
#include <QVariant>

namespace Tessera {

// The button's fixed layout: the underline label centred at the bottom
// between two stretching spacers.
struct TitleButton::Form {
    // These pointers own nothing: the button owns the layout and the label, and the layouts own
    // their spacers, so Form needs no destructor.
    QHBoxLayout* horizontalLayout = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QLabel* bottomLineLab = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;

    void setupUi(QToolButton* button)
    {
        if (button->objectName().isEmpty())
            button->setObjectName(QStringLiteral("TitleButton"));
        button->resize(176, 34);
        button->setMinimumSize(QSize(176, 34));
        button->setMaximumSize(QSize(176, 200));
        button->setWindowTitle(QStringLiteral("Form"));
        button->setCheckable(true);
        // Among buttons with the same parent, checking one unchecks the other. Both then emit
        // toggled(), so each button updates its own underline.
        button->setAutoExclusive(true);

        horizontalLayout = new QHBoxLayout(button);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        horizontalSpacer = new QSpacerItem(37, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        // The 93 px label leaves 83 px of the 176 px width, which the two expanding spacers share
        // to keep it centred.
        horizontalLayout->addItem(horizontalSpacer);

        verticalLayout = new QVBoxLayout();
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        verticalLayout->addItem(verticalSpacer);

        bottomLineLab = new QLabel(button);
        bottomLineLab->setObjectName(QStringLiteral("bottomLineLab"));
        // Equal minimum and maximum sizes stop the layout from stretching the label.
        bottomLineLab->setMinimumSize(QSize(93, 3));
        bottomLineLab->setMaximumSize(QSize(93, 3));
        bottomLineLab->setStyleSheet(QString());
        bottomLineLab->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        verticalLayout->addWidget(bottomLineLab);

        horizontalLayout->addLayout(verticalLayout);
        horizontalSpacer_2 = new QSpacerItem(38, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer_2);

        retranslateUi(button);
        QMetaObject::connectSlotsByName(button);
    }

    void retranslateUi(QToolButton* button)
    {
        button->setText(QString());
        bottomLineLab->setText(QString());
    }
};

TitleButton::TitleButton(QWidget* parent)
    : QToolButton(parent)
    , m_form(new Form)
{
    m_alarm = false;
    m_form->setupUi(this);
    setObjectName(QStringLiteral("TitleButton"));
    // Connected after setupUi(), because the slot uses the label created there.
    initConnecet();
}

// Defined here, where Form is a complete type, as unique_ptr needs that to delete it.
TitleButton::~TitleButton() = default;

void TitleButton::initConnecet()
{
    connect(this, &QAbstractButton::toggled, this, &TitleButton::updateStyleSheet);
}

void TitleButton::updateStyleSheet(bool checked)
{
    QLabel* line = m_form->bottomLineLab;
    const char* name = "TopTitleBtnChecked";
    const QVariant current = line->property(name);
    // The property is invalid until the first call, so that call is applied even when checked is
    // false. Later calls with an unchanged state skip the costly re-polish.
    if (current.isValid() && current.toBool() == checked)
        return;
    line->setProperty(name, checked);
    // A style sheet does not re-evaluate property selectors when a dynamic property changes;
    // unpolishing and polishing again makes the new value take effect.
    line->style()->unpolish(line);
    line->style()->polish(line);
}

void TitleButton::setAlarm(bool alarm)
{
    if (alarm == m_alarm)
        return;
    m_alarm = alarm;
    update();
}

bool TitleButton::isAlarm()
{
    return m_alarm;
}

void TitleButton::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the dot lies over the button's own content.
    QToolButton::paintEvent(event);
    if (!m_alarm)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::red));
    const QRect line = m_form->bottomLineLab->geometry();
    // The label is a direct child of the button, so its geometry is already in the painter's
    // coordinates. A line at x 41 has its right edge at 133, and the dot then covers about x 128
    // to 138 and y 10 to 20.
    painter.drawEllipse(QPointF(line.right(), 15), 5, 5);
}

} // namespace Tessera
