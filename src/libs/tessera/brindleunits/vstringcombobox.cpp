#include <tessera/brindleunits/vstringcombobox.h>

#include "tessera/brindleunits/vcombobox_p.h"
#include "tessera/brindleunits/vstringcombobox_p.h"
#include <tessera/brindleunits/lineeditex.h>
#include <tessera/brindleunits/vcomboboxdelegate.h>

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

namespace {

// A name is accepted while its UTF-8 form is shorter than this.
constexpr int kNameByteLimit = 16;

const char* const kLineEditSheet = "QLineEdit#VStringComboBox{background-color: transparent; border: none;} "
                                   "\t\t\t\t\t\t\t\t  "
                                   "QLineEdit#VStringComboBox:disabled{background-color: transparent; border: none;}";

const char* const kComboSheet = "QComboBox:disabled{color:rgba(255, 255, 255, 0.96);}"
                                "\t\t\t\t   "
                                "QComboBox:hover{border:none;}";

int utf8Length(uint codePoint)
{
    if (codePoint < 0x80)
        return 1;
    if (codePoint < 0x800)
        return 2;
    if (codePoint < 0x10000)
        return 3;
    return 4;
}

} // namespace

// ---------------------------------------------------------------------------
// VStringComboBoxModel

VStringComboBoxModel::VStringComboBoxModel(QObject* parent)
    : QStandardItemModel(parent)
{
}

int VStringComboBoxModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return 1;
}

QVariant VStringComboBoxModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::ToolTipRole)
        return QStandardItemModel::data(index, role);

    return VComboInternal::rowToolTip(qobject_cast<const VStringComboBox*>(QObject::parent()), index);
}

// ---------------------------------------------------------------------------
// VStringComboBox

VStringComboBox::VStringComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_customText(tr("Mixed"))
{
    setFocusPolicy(Qt::StrongFocus);
    setModel(new VStringComboBoxModel(this));
    setView(new QListView);
    // The combo's sheet goes on before its parts exist, so that each part
    // takes the combo's style when it is made and is styled once, when it
    // is first shown, instead of again when the sheet arrives.
    setStyleSheet(QString::fromUtf8(kComboSheet));

    m_lineEdit = new LineEditEx(this);
    m_lineEdit->setElideMode(Qt::ElideRight);
    m_lineEdit->setObjectName(QStringLiteral("VStringComboBox"));
    m_lineEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_lineEdit->installEventFilter(this);
    m_lineEdit->setFrame(false);
    m_lineEdit->setStyleSheet(QString::fromUtf8(kLineEditSheet));

    m_separator = new QLabel(QStringLiteral("|"), this);
    m_separator->setStyleSheet(QStringLiteral("background-color: transparent; color:#5E5E71;"));
    m_separator->setMargin(0);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_lineEdit);
    layout->addWidget(m_separator);
    // The drop-down arrow's room.
    layout->addSpacing(20);

    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VStringComboBox::slot_valueChanged);
    connect(m_lineEdit, &QLineEdit::editingFinished, this, [this] {
        // Blocked: clearing the focus would finish the edit a second time.
        QPointer<LineEditEx> edit = m_lineEdit;
        const bool wasBlocked = edit->blockSignals(true);
        edit->clearFocus();
        if (edit->text().isEmpty())
            edit->setText(m_currentName);
        emit editingNameChange(edit->text());
        // A host slot may have deleted the combo, and the edit with it.
        if (edit)
            edit->blockSignals(wasBlocked);
    });
    connect(m_lineEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_showsElidedFace = false;
        setLineEditAstrict(text);
    });
    connect(m_lineEdit, &LineEditEx::focusIn, this, [this] {
        // Editing starts from the whole name, not its elided form.
        showSilently(m_currentName, false);
        m_lastName = m_currentName;
    });
}

VStringComboBox::~VStringComboBox()
{
    // The base destructor hides the combo, which takes the focus from a
    // name being edited; what the edit reports then must not reach this
    // half-destroyed combo.
    m_lineEdit->removeEventFilter(this);
    disconnect(m_lineEdit, nullptr, this, nullptr);
}

void VStringComboBox::setCustomEditText(const QString& text)
{
    if (text.isEmpty())
        return;
    showSilently(text, true);
}

void VStringComboBox::setLineVisible(bool visible)
{
    m_separator->setVisible(visible);
}

void VStringComboBox::setCustomText(const QString& text)
{
    if (text == m_customText)
        return;
    m_customText = text;
    if (m_isShowCustomText)
        showSilently(m_customText, true);
}

bool VStringComboBox::isShowCustomText() const
{
    return m_isShowCustomText;
}

void VStringComboBox::updateLanguage()
{
    setCustomText(tr("Mixed"));
}

void VStringComboBox::updateUI()
{
    if (m_isShowCustomText)
        setCustomText(tr("Mixed"));
}

void VStringComboBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        updateLanguage();
    QComboBox::changeEvent(event);
}

void VStringComboBox::setCurrentIndex(int index)
{
    const QPointer<VStringComboBox> alive(this);
    QComboBox::setCurrentIndex(index);
    // A host slot on the index change may have deleted the combo.
    if (alive)
        slot_valueChanged(index);
}

void VStringComboBox::setCurrentText(const QString& text)
{
    const QPointer<VStringComboBox> alive(this);
    QComboBox::setCurrentText(text);
    if (alive)
        slot_valueChanged(currentIndex());
}

void VStringComboBox::showSilently(const QString& text, bool elided)
{
    const QSignalBlocker blocker(m_lineEdit);
    if (elided)
        m_lineEdit->changeText(text);
    else
        m_lineEdit->setText(text);
    m_showsElidedFace = elided;
}

void VStringComboBox::slot_valueChanged(int index)
{
    const bool editable = itemData(index, EditableRole).toBool();
    m_currentName = itemText(index);
    showSilently(m_currentName, true);
    if (!editable && m_lineEdit->hasFocus()) {
        // The new item's name has replaced the one being typed, so that edit
        // is abandoned and reports nothing. Reporting it would happen inside
        // Qt's focus change, which runs on after a host slot deletes the combo.
        const QSignalBlocker blocker(m_lineEdit);
        m_lineEdit->setEnabled(false);
        return;
    }
    m_lineEdit->setEnabled(editable);
}

void VStringComboBox::slot_activatedChanged()
{
    disconnect(this, &QComboBox::currentTextChanged, this, &VStringComboBox::slot_activatedChanged);
}

void VStringComboBox::setLineEditAstrict(QString text)
{
    // Walk whole characters, so a cut never splits a surrogate pair.
    int bytes = 0;
    int fits = 0;
    for (int i = 0; i < text.size();) {
        uint codePoint = text.at(i).unicode();
        int units = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            units = 2;
        }
        bytes += utf8Length(codePoint);
        if (bytes >= kNameByteLimit)
            break;
        i += units;
        fits = i;
    }
    if (fits == text.size()) {
        m_lastName = text;
        return;
    }
    // Too long: back to the last name that fitted (or, when there is none,
    // to the part of this text that does). That name fits, so the change it
    // causes ends here.
    if (m_lastName.isEmpty())
        m_lastName = text.left(fits);
    m_lineEdit->setText(m_lastName);
}

bool VStringComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lineEdit) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_isHighlighted = true;
            update();
            break;
        case QEvent::FocusOut:
            // The next repaint drops the blue border.
            m_isHighlighted = false;
            break;
        case QEvent::FocusIn:
            // After the click that gave the focus has placed its cursor.
            QTimer::singleShot(0, m_lineEdit, &QLineEdit::selectAll);
            break;
        case QEvent::Resize:
            // A name shown before the combo was laid out was elided to the
            // edit's first width; it follows the width it has now. Text the
            // user typed is left alone.
            if (m_showsElidedFace && !m_lineEdit->hasFocus())
                showSilently(m_lineEdit->completeText(), true);
            break;
        default:
            break;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void VStringComboBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void VStringComboBox::wheelEvent(QWheelEvent* event)
{
    // The wheel scrolls whatever holds the combo, never the names.
    event->ignore();
}

void VStringComboBox::keyPressEvent(QKeyEvent* event)
{
    if (VComboInternal::swallowNavigationKey(event))
        return;
    QComboBox::keyPressEvent(event);
}

void VStringComboBox::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    // Nothing shows at an empty size, and the style would paint into a
    // null cache pixmap.
    if (rect().isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);

    QPen border;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (option.state & QStyle::State_Enabled) {
        if (option.state & QStyle::State_MouseOver)
            border = QPen(QColor(197, 221, 254, 255), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        // Open or being edited wins over hover.
        if (m_isHighlighted)
            border = QPen(QColor(QStringLiteral("#255FDE")), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 2.0, 2.0, Qt::AbsoluteSize);
    painter.setClipPath(path);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(border);
    painter.drawPath(path);
}

void VStringComboBox::showPopup()
{
    m_isHighlighted = true;
    QComboBox::showPopup();
}

void VStringComboBox::hidePopup()
{
    m_isHighlighted = false;
    QComboBox::hidePopup();
    update();
}
