/*
 * Edits an IPv4 address in four line edits that act as one field, and checks addresses for several
 * roles. A text change in an octet runs textChanged(), which strips a leading zero, may move the
 * focus on, rebuilds m_ip from the octets and stores an undo snapshot. The event filter on the
 * octets handles keys and focus: the first focus starts a history, and a focus-out that leaves the
 * editor as a whole clears it and emits signal_editFinished(). Code that writes octets with their
 * signals blocked has to call updateIp() itself. The address checks do not touch the editor's
 * state.
 */
#include <tessera/widgets/ipaddress.h>

#include "tessera/private/tlog.h"

#include <QAbstractSocket>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegExp>
#include <QRegExpValidator>
#include <QStyle>
#include <QVBoxLayout>

// The history's records name the member they come from, whatever the
// compiler's own idea of the function name is.
#define IPLOG_INFO(function, ...)                                                                  \
    ::VQ::SpdlogApplication::instance().logger()->log(::spdlog::source_loc{__FILE__, __LINE__, function}, \
                                                      ::spdlog::level::info, __VA_ARGS__)

namespace {

// The style sheet has one rule for each of these names, so renaming the frame is what switches its
// border between the two looks.
const char* const kFrameName = "frameIP";
const char* const kFrameFocusName = "frameIPFocus";
const int kMaxSnapshots = 20;

// Tells only that the text parses and is not IPv6; the callers count the four dotted parts
// themselves.
bool isIPv4(const QString& text)
{
    const QHostAddress address(text);
    return !address.isNull() && address.protocol() == QAbstractSocket::IPv4Protocol;
}

} // namespace

IPAddress::IPAddress(QWidget* parent)
    : QWidget(parent)
{
    if (m_undoEnable)
        setFocusPolicy(Qt::StrongFocus);

    for (QLabel*& dot : m_dotLabels) {
        dot = new QLabel(this);
        dot->setObjectName(QStringLiteral("QLabel_12px_96_normal"));
        dot->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        dot->setText(QStringLiteral("."));
    }

    for (int i = 0; i < 4; ++i) {
        auto* edit = new QLineEdit(this);
        // The name does double duty: the style sheet rounds the corners of txtIP1 and txtIP4 by
        // it, and the undo snapshots use it as their key.
        edit->setObjectName(QStringLiteral("txtIP%1").arg(i + 1));
        edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) { textChanged(edit, text); });
        connect(edit, &QLineEdit::editingFinished, this, [this] { takePhotos(); });
        m_lineEdits[i] = edit;
    }

    // 0 to 199 (a three-digit octet starts with 1) or 200 to 255.
    auto* validator = new QRegExpValidator(QRegExp(QStringLiteral("(2[0-5]{2}|2[0-4][0-9]|1?[0-9]{1,2})")), this);
    for (QLineEdit* edit : m_lineEdits)
        edit->setValidator(validator);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QLatin1String(kFrameName));
    // Installed once the frame exists, because the filter restyles m_frame on focus events.
    for (QLineEdit* edit : m_lineEdits)
        edit->installEventFilter(this);

    // The editor's own focus (Tab into it, a click on a dot, setFocus())
    // lands in the first octet rather than on the invisible container.
    setFocusProxy(m_lineEdits[0]);

    applyStyleSheet();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_frame);

    auto* row = new QHBoxLayout(m_frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        // Adding the octets and dots to the frame's layout makes them children of the frame, so
        // the sheet set on m_frame reaches them too.
        row->addWidget(m_lineEdits[i]);
        if (i < 3)
            row->addWidget(m_dotLabels[i]);
    }
}

IPAddress::~IPAddress()
{
    // The octets die with the base class, after this object's members: a
    // focus-out or finished edit on the way must not reach the history.
    for (QLineEdit* edit : m_lineEdits) {
        edit->removeEventFilter(this);
        edit->disconnect(this);
    }
}

QString IPAddress::text() const
{
    // This is the joined form of the octets, so an editor the user has emptied yields "..." and
    // not an empty string; isEmptyIP() looks at the octets instead.
    return m_ip;
}

void IPAddress::setText(const QString& text)
{
    if (text.isEmpty()) {
        // Each octet that had text runs textChanged(), which brings m_ip to "..." by the last one.
        for (QLineEdit* edit : m_lineEdits)
            edit->clear();
        return;
    }
    static const QRegExp pattern(QStringLiteral("((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)"));
    if (!pattern.exactMatch(text) || text == m_ip)
        return;
    m_ip = text;
    const QStringList parts = text.split(QLatin1Char('.'));
    const bool wasSetting = m_settingText;
    // Without the flag, a three-digit octet written while it holds the focus would push the focus
    // to the next one. The former value is put back afterwards, so a nested call does not end the
    // outer one's protection.
    m_settingText = true;
    for (int i = 0; i < 4; ++i)
        m_lineEdits[i]->setText(parts.at(i));
    m_settingText = wasSetting;
}

void IPAddress::setTextFinished(const QString& text)
{
    // The signal follows even when setText() ignored the text as malformed or unchanged.
    setText(text);
    emit signal_editFinished();
}

void IPAddress::clear()
{
    for (QLineEdit* edit : m_lineEdits)
        edit->clear();
    m_lineEdits[0]->setFocus(Qt::OtherFocusReason);
}

bool IPAddress::isEmptyIP() const
{
    for (const QLineEdit* edit : m_lineEdits) {
        if (!edit->text().isEmpty())
            return false;
    }
    return true;
}

bool IPAddress::isFocus() const
{
    // With the first octet as focus proxy this already covers that octet; the loop finds the
    // others.
    if (hasFocus())
        return true;
    for (const QLineEdit* edit : m_lineEdits) {
        if (edit->hasFocus())
            return true;
    }
    return false;
}

void IPAddress::setFirstSectionFocus()
{
    m_lineEdits[0]->setFocus(Qt::OtherFocusReason);
    m_lineEdits[0]->selectAll();
}

void IPAddress::setBorderColor(const QString& color)
{
    if (color == m_borderColor)
        return;
    m_borderColor = color;
    applyStyleSheet();
}

void IPAddress::setDotBackgroundColor(const QPair<QString, QString>& colors)
{
    // The first colour is used for the dots normally, the second while they are disabled.
    m_dotBackgroundColor = colors;
    applyStyleSheet();
}

void IPAddress::setLineEditBgTransparent(bool transparent)
{
    m_lineEditBgTransparent = transparent;
    applyStyleSheet();
}

void IPAddress::setBorderRadius(int radius)
{
    m_borderRadius = radius;
}

void IPAddress::setUndoEnable(bool enable)
{
    // Only undoOperation() consults the flag; snapshots are taken either way, and turning undo off
    // leaves the focus policy as it is.
    m_undoEnable = enable;
    if (enable)
        setFocusPolicy(Qt::StrongFocus);
}

QSize IPAddress::sizeHint() const
{
    return QSize(250, 20);
}

QSize IPAddress::minimumSizeHint() const
{
    return QSize(30, 10);
}

void IPAddress::applyStyleSheet()
{
    const QString radius = QString::number(m_borderRadius, 10);
    QString sheet;
    sheet += QStringLiteral("QFrame#frameIP{border:1px solid;border-radius:%1px;background-color:transparent;border-color:%2;}")
                 .arg(radius, m_borderColor);
    // Among rules of equal weight the later one wins, so the order matters: disabled and pressed
    // come after hover and override its border colour while the pointer is over the frame.
    sheet += QStringLiteral("QFrame#frameIP:hover {border-color: rgb(197, 221, 254);}");
    sheet += QStringLiteral("QFrame#frameIP:disabled {border-color: rgba(67, 67, 75, 0.3);}");
    sheet += QStringLiteral(
                 "QFrame#frameIPFocus{border:1px solid;border-radius:%1px;background-color:transparent;border-color:rgb(47, 84, 235);}")
                 .arg(radius);
    sheet += QStringLiteral("QFrame#frameIP:pressed {border-color: rgb(47, 84, 235);}");
    sheet += QStringLiteral("QLabel{min-width:8px;background-color:%1;}").arg(m_dotBackgroundColor.first);
    sheet += QStringLiteral("QLabel:disabled{background-color:%1;}").arg(m_dotBackgroundColor.second);
    sheet += m_lineEditBgTransparent ? QStringLiteral("QLineEdit{border:none;background-color:transparent;}")
                                     : QStringLiteral("QLineEdit{border:none;}");
    // Only the outer corners of the first and last octet are rounded, to follow the frame's
    // border; the inner edges stay square.
    sheet += QStringLiteral("QLineEdit#txtIP1{border-top-left-radius:%1px;border-bottom-left-radius:%1px;}").arg(radius);
    sheet += QStringLiteral("QLineEdit#txtIP4{border-top-right-radius:%1px;border-bottom-right-radius:%1px;}").arg(radius);
    m_frame->setStyleSheet(sheet);
}

void IPAddress::setFrameFocused(bool focused)
{
    const QString name = QLatin1String(focused ? kFrameFocusName : kFrameName);
    if (m_frame->objectName() == name)
        return;
    m_frame->setObjectName(name);
    // A changed object name does not by itself make the style match its rules again, so the frame
    // is unpolished and polished before repainting.
    style()->unpolish(m_frame);
    style()->polish(m_frame);
    m_frame->update();
}

int IPAddress::octetIndex(const QObject* object) const
{
    for (int i = 0; i < 4; ++i) {
        if (m_lineEdits[i] == object)
            return i;
    }
    return -1;
}

// Callers pass an index from 0 to 3, having ruled out the -1 of octetIndex() first.
void IPAddress::moveFocusFrom(int octet, bool next)
{
    // Within the editor the neighbour is known; only the last octet hands the
    // focus on along the window's chain, and only when it holds the focus, so
    // that the focus never jumps away from a widget elsewhere in the window.
    if (next && octet < 3) {
        m_lineEdits[octet + 1]->setFocus(Qt::TabFocusReason);
    } else if (!next && octet > 0) {
        m_lineEdits[octet - 1]->setFocus(Qt::BacktabFocusReason);
    } else if (octet >= 0 && m_lineEdits[octet]->hasFocus()) {
        focusNextPrevChild(next);
    }
}

void IPAddress::updateIp()
{
    // All four texts are filled in by one call, and empty octets stay empty: "10", "", "", "1"
    // gives "10...1".
    m_ip = QStringLiteral("%1.%2.%3.%4")
               .arg(m_lineEdits[0]->text(), m_lineEdits[1]->text(), m_lineEdits[2]->text(), m_lineEdits[3]->text());
}

void IPAddress::textChanged(QLineEdit* txtIP, const QString& text)
{
    // One zero is dropped per pass, so "007" becomes "07" and then "7", while a single "0" stays.
    // The nested call does the remaining work, hence the return.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('0'))) {
        // Runs this handler again with the shorter text.
        txtIP->setText(text.mid(1));
        return;
    }
    const int octet = octetIndex(txtIP);
    // A full octet moves the focus on: typing the 2 of "192" in the first octet continues in the
    // second. The last octet stays put, and so does an octet changed by the host or without the
    // focus.
    if (text.size() == 3 && octet >= 0 && octet < 3 && !m_settingText && txtIP->hasFocus()) {
        const int value = text.toInt();
        if (value >= 100 && value <= 255)
            moveFocusFrom(octet, true);
    }
    updateIp();
    // Taken after the focus moved, so the snapshot names the octet where typing continues.
    takePhotos();
}

bool IPAddress::eventFilter(QObject* watched, QEvent* event)
{
    const int octet = octetIndex(watched);
    if (octet >= 0) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Moving the focus out of the editor finishes the edit, and a
            // host may delete the editor from that signal.
            const QPointer<IPAddress> alive(this);
            // The dot acts as a jump to the next octet. The key still goes on to the line edit,
            // whose validator refuses the character.
            if (key->text() == QLatin1String(".")) {
                // A Backspace in an empty octet goes back one; with text in it, the key deletes as
                // usual.
                moveFocusFrom(octet, true);
            } else if (key->key() == Qt::Key_Backspace && octet > 0 && m_lineEdits[octet]->text().isEmpty()) {
                moveFocusFrom(octet, false);
            }
            if (!alive)
                return true;
            // Consumed even when undo is off or has nothing to restore, so the line edit's own
            // single-octet undo never runs on this key.
            if ((key->modifiers() & Qt::ControlModifier) && key->key() == Qt::Key_Z) {
                undoOperation();
                return true;
            }
            if (key->key() == Qt::Key_Enter) {
                // If the focus moves to a neighbouring octet, its FocusIn turns the focused look
                // back on; from the last octet the focus leaves and the plain look remains.
                setFrameFocused(false);
                focusOut();
                if (alive)
                    moveFocusFrom(octet, true);
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
            if (isEnabled())
                setFrameFocused(true);
            // True for the first focus after the editor was left; moves between octets find it
            // false and keep the history.
            if (m_isFirstFocus) {
                m_isFirstFocus = false;
                // The history starts here: whatever the octets went through
                // before the editing began (texts set by the host) is no
                // state the user can step back to.
                m_undoStack.clear();
                takePhotos();
            }
            break;
        case QEvent::FocusOut: {
            setFrameFocused(false);
            // A host may delete the editor from signal_editFinished(); the
            // octet, its child, is gone then and must not get the event.
            const QPointer<IPAddress> alive(this);
            focusOut();
            if (!alive)
                return true;
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void IPAddress::focusOut()
{
    // Another octet holding the focus means it only moved inside the editor, so the edit goes on
    // and nothing is reported.
    for (const QLineEdit* edit : m_lineEdits) {
        if (edit->hasFocus())
            return;
    }
    m_undoStack.clear();
    // Set before the signal, since a slot may delete the editor.
    m_isFirstFocus = true;
    emit signal_editFinished();
}

// ---- address checks ----

bool IPAddress::isValidIp(const QString& ip, IPValidateRuleType type)
{
    switch (type) {
    case IPValidateVideoDst:
        return isValidVideoDstIP(ip);
    case IPValidateVideoSrc:
        return isValidVideoSrcIP(ip);
    case IPValidateGeneral:
    default:
        return isValidGeneralIP(ip);
    }
}

bool IPAddress::isValidGeneralIP(const QString& ip)
{
    const QStringList parts = ip.split(QLatin1Char('.'));
    return parts.size() == 4 && parts.at(0).toInt() >= 1 && isIPv4(ip);
}

bool IPAddress::isValidVideoDstIP(const QString& ip)
{
    const QStringList parts = ip.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    const int first = parts.at(0).toInt();
    // 224 to 239 is the IPv4 multicast range.
    return first >= 224 && first < 240 && isIPv4(ip);
}

bool IPAddress::isValidVideoSrcIP(const QString& ip)
{
    // An editor with four empty octets is accepted as no source given; it needs its own test
    // because it does not parse as an address.
    if (ip == QLatin1String("..."))
        return true;
    const QStringList parts = ip.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    const int first = parts.at(0).toInt();
    // The opposite of the destination check: any IPv4 address outside the multicast range.
    return !(first >= 224 && first <= 239) && isIPv4(ip);
}

bool IPAddress::isValidSubnetMask(const QString& mask)
{
    // Tested apart because its inverse is all ones, and adding one wraps to zero, which would pass
    // the bit test below.
    if (mask == QLatin1String("0.0.0.0"))
        return false;
    if (mask.split(QLatin1Char('.')).size() != 4 || !isIPv4(mask))
        return false;
    const quint32 value = QHostAddress(mask).toIPv4Address();
    // Ones from the top, then only zeros: the inverted mask plus one is a
    // power of two (or zero for 255.255.255.255).
    const quint32 inverted = ~value;
    return (inverted & (inverted + 1u)) == 0u;
}

bool IPAddress::isValidDefaultGateway(const QString& ip, const QString& mask, const QString& gateway)
{
    if (!isValidGeneralIP(gateway) || !isValidSubnetMask(mask))
        return false;
    const quint32 maskValue = QHostAddress(mask).toIPv4Address();
    return (QHostAddress(ip).toIPv4Address() & maskValue) == (QHostAddress(gateway).toIPv4Address() & maskValue);
}

// ---- undo history ----

void IPAddress::takePhotos()
{
    Snapshot snapshot;
    for (const QLineEdit* edit : m_lineEdits) {
        snapshot.texts.insert(edit->objectName(), edit->text());
        if (edit->hasFocus())
            snapshot.focus = edit->objectName();
    }
    // Only texts are compared, so a mere focus move adds no undo step. This also absorbs the
    // repeated calls from textChanged and editingFinished.
    if (!m_undoStack.isEmpty() && m_undoStack.constLast().texts == snapshot.texts) {
        IPLOG_INFO("IPAddress::takePhotos", "Consistent snapshots are not added.");
        return;
    }
    // At the limit the oldest state goes, so at most 20 are kept and the newest stay reachable.
    if (m_undoStack.size() >= kMaxSnapshots)
        m_undoStack.removeFirst();
    m_undoStack.append(snapshot);
}

void IPAddress::undoOperation()
{
    if (!m_undoEnable)
        return;
    // The top entry is the state on screen, so a step back needs a second one below it.
    if (m_undoStack.size() < 2) {
        IPLOG_INFO("IPAddress::undoOperation", "The undo stack is currently empty.");
        return;
    }
    // With A, B, C stored and C shown, C is dropped and B is restored while staying on the stack
    // as the current state.
    m_undoStack.removeLast();
    const Snapshot snapshot = m_undoStack.constLast();
    const int count = m_undoStack.size();
    IPLOG_INFO("IPAddress::undoOperation", "undoSize:{}", count);

    // Otherwise each restored octet would run textChanged(), store half-restored states as new
    // snapshots and possibly move the focus.
    setAllLineEditBlocksignals(true);
    for (QLineEdit* edit : m_lineEdits) {
        const auto it = snapshot.texts.constFind(edit->objectName());
        if (it == snapshot.texts.constEnd())
            continue;
        edit->setText(it.value());
        IPLOG_INFO("IPAddress::undoOperation", "undoSize:{}, value:{}, focusObj:{}", count, it.value(), edit->objectName());
    }
    // Focus is restored after all texts, in the octet that held it when the snapshot was taken; a
    // snapshot taken without focus leaves it where it is.
    for (QLineEdit* edit : m_lineEdits) {
        if (!snapshot.focus.isEmpty() && edit->objectName() == snapshot.focus) {
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
        }
    }
    setAllLineEditBlocksignals(false);
    // The octets changed without their handler: the address follows them
    // here, so text() never reports a state the editor no longer shows.
    updateIp();
}

void IPAddress::setAllLineEditBlocksignals(bool block)
{
    // This silences textChanged and editingFinished but not focus events, which the event filter
    // still sees. Passing false unblocks outright, so calls do not nest.
    for (QLineEdit* edit : m_lineEdits)
        edit->blockSignals(block);
}
