// The gallery: a host window with a page list down the left and one page per
// widget family. Run with --help for the options.

#include "gallerypage.h"

#include <applicationtheme/uapplicationtheme.h>
#include <tessera/brindleunits/vcombobox.h>
#include <vqspdlog/spdlogapplication.h>
#include <zrwidgets/qssloader.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>

namespace {

const char kProgram[] = "tessera_gallery";
// Long enough for layouts to settle and animations to take a few steps.
const int kSettleMs = 300;
const int kSidePanelWidth = 240;
// The side panel takes 240 of the 1200 pixels and the layout has no margins or spacing, which
// leaves 960 for the page area.
const QSize kWindowSize(1200, 660);

// --- console -------------------------------------------------------------

QtMessageHandler previousHandler = nullptr;

// Platform plugins report what they cannot do (the offscreen one cannot raise
// a window or grab the keyboard), and Qt notes a session without a runtime
// folder; neither says anything about the gallery. Every other message passes.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Critical and fatal messages pass even when their text starts with one of the two prefixes.
    if (type != QtCriticalMsg && type != QtFatalMsg
        && (message.startsWith(QLatin1String("This plugin does not support "))
            || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))))
        return;
    previousHandler(type, context, message);
}

void printOut(const QString& text)
{
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
    // Flushing after each line keeps the output in order with stderr when both go to the same pipe
    // or file.
    std::fflush(stdout);
}

void printErr(const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, text.toLocal8Bit().constData());
}

// Matches the name exactly, case included, with "warning" and "error" accepted as second spellings
// of "warn" and "err". On an unknown name it returns false and leaves *level untouched.
bool parseLogLevel(const QString& name, spdlog::level::level_enum* level)
{
    const struct {
        const char* name;
        spdlog::level::level_enum level;
    } levels[] = {{"trace", spdlog::level::trace}, {"debug", spdlog::level::debug},
                  {"info", spdlog::level::info},   {"warn", spdlog::level::warn},
                  {"warning", spdlog::level::warn}, {"err", spdlog::level::err},
                  {"error", spdlog::level::err},   {"critical", spdlog::level::critical},
                  {"off", spdlog::level::off}};
    for (const auto& entry : levels) {
        if (name == QLatin1String(entry.name)) {
            *level = entry.level;
            return true;
        }
    }
    return false;
}

// --- display -------------------------------------------------------------

bool argumentGiven(int argc, char** argv, const char* option)
{
    // Works on the raw argv because the platform has to be settled before QApplication exists, and
    // so before the command line parser can be used. Both the bare option and the form with a
    // value match: "--screenshots" has 13 characters, so "--screenshots=out" matches through the
    // '=' at index 13, while "--screenshotsX" does not.
    const size_t length = std::strlen(option);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0
            || (std::strncmp(argv[i], option, length) == 0 && argv[i][length] == '='))
            return true;
    }
    return false;
}

// The host chose a platform plugin itself.
bool platformChosen(int argc, char** argv)
{
    // A QT_QPA_PLATFORM that is set but empty counts as no choice.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || argumentGiven(argc, argv, "-platform")
        || argumentGiven(argc, argv, "--platform");
}

bool hasDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // On these systems the session announces its X11 or Wayland server through the environment;
    // one non-empty variable is enough. Other systems are taken to have a display.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// --- look ----------------------------------------------------------------

QString css(const QColor& colour)
{
    // Alpha is written on the 0 to 255 scale that QColor uses and Qt style sheets accept, so a 30
    // % white comes out as "rgba(255, 255, 255, 77)".
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

// The host's dark look, in the library theme's colours: its dark fill behind
// every window, its primary text, its control fill, its accent; disabled
// texts at the 30 % white the library's sheets use for disabled states.
QPalette galleryPalette()
{
    const UApplicationTheme* theme = UApplicationTheme::instance();
    const QColor text = theme->color(108);
    // 77 of 255 is about 0.30.
    const QColor disabledText(255, 255, 255, 77);
    QPalette palette;
    palette.setColor(QPalette::Window, Gallery::background());
    palette.setColor(QPalette::Base, Gallery::background());
    palette.setColor(QPalette::AlternateBase, theme->color(103));
    palette.setColor(QPalette::Button, theme->color(103));
    palette.setColor(QPalette::Highlight, theme->color(12));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, theme->color(103));
    palette.setColor(QPalette::ToolTipText, text);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, text);
        // Has to follow the line above, because setColor() without a group sets the role for the
        // disabled group too and would overwrite this colour.
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    palette.setColor(QPalette::PlaceholderText, theme->color(107));
    return palette;
}

// Styles the side panel and its children by object name, so the names set in GalleryWindow's
// constructor must stay equal to the selectors here. The single arg() call fills the six markers
// in one pass; %3 and %4 occur several times and get the same colour each time. darker(125)
// divides the colour's brightness by 1.25, which sets the panel off from the page area.
QString sidePanelSheet()
{
    const UApplicationTheme* theme = UApplicationTheme::instance();
    return QStringLiteral(
               "QFrame#GallerySidePanel { background: %1; border: none; border-right: 1px solid %2; }"
               "QLabel#GalleryTitle { color: %3; font-size: 16px; font-weight: 600; }"
               "QLabel#GalleryCaption { color: %4; font-size: 12px; }"
               "QListWidget#GalleryPageList { background: transparent; border: none; outline: 0; color: %4; font-size: 13px; }"
               "QListWidget#GalleryPageList::item { height: 24px; padding-left: 10px; border: none; }"
               "QListWidget#GalleryPageList::item:hover { background: %5; color: %3; }"
               "QListWidget#GalleryPageList::item:selected { background: %6; color: %3; }")
        .arg(css(Gallery::background().darker(125)), css(theme->color(111)), css(theme->color(108)),
             css(theme->color(107)), css(theme->color(103)), css(theme->color(12)));
}

// The line buttons shrink to nothing and the page areas lose their background, so only the handle
// is seen. Its 30 px minimum keeps it large enough to grab on a long page.
QString scrollBarSheet()
{
    const UApplicationTheme* theme = UApplicationTheme::instance();
    return QStringLiteral(
               "QScrollBar { background: transparent; border: none; margin: 0px; }"
               "QScrollBar:vertical { width: 10px; } QScrollBar:horizontal { height: 10px; }"
               "QScrollBar::handle { background: %1; border-radius: 4px; margin: 1px; }"
               "QScrollBar::handle:hover { background: %2; }"
               "QScrollBar::handle:vertical { min-height: 30px; } QScrollBar::handle:horizontal { min-width: 30px; }"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
        .arg(css(theme->color(103)), css(theme->color(104)));
}

// --- tool tips -----------------------------------------------------------

// Pages put widgets into their hover look by sending them the events a mouse
// would. Some of those widgets then open their own tool-tip windows after a
// delay, which no pointer asked for; the gallery closes such windows while the
// real pointer is not over their owner.
class StrayTooltipFilter : public QObject
{
public:
    // The window becomes the parent, so the filter is deleted with it and Qt then drops it from
    // the application's filter list.
    explicit StrayTooltipFilter(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Installed on the application, the filter sees the events of every object in the GUI
        // thread; the isWidgetType() test is what makes the cast below valid.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            QWidget* owner = widget->parentWidget();
            // isAncestorOf() holds only for an owner inside the gallery window itself, so tool
            // tips of separate dialogs are left alone. An owner really under the pointer keeps its
            // tip.
            if (widget->windowType() == Qt::ToolTip && owner && m_window && m_window->isAncestorOf(owner)
                && !owner->underMouse()) {
                // The widget is still in the middle of being shown here, so hiding waits for the
                // next turn of the event loop. The guarded pointer becomes null if the tip is
                // deleted before then, and using the filter as context drops the call if the
                // filter goes first.
                QPointer<QWidget> stray(widget);
                QTimer::singleShot(0, this, [stray] {
                    if (stray)
                        stray->hide();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Becomes null once the window is destroyed, which eventFilter() tests before using it.
    QPointer<QWidget> m_window;
};

// QToolTip::hideText() reaches only Qt's own shared tip. Tips that widgets open as windows of
// their own are found by their window type among the top-level widgets.
void hideTooltips()
{
    QToolTip::hideText();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* widget : windows) {
        if (widget->isVisible() && widget->windowType() == Qt::ToolTip)
            widget->hide();
    }
}

// Runs a nested event loop for the given time, so layouts, paints, timers and animations go on
// meanwhile; a plain sleep would freeze them. Slots and timers can therefore run while the caller
// waits.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// --- language ------------------------------------------------------------

// The library's English catalogue, built beside the library: lib/tessera/
// translations/ under the build folder and under the install prefix alike.
class LibraryLanguage
{
public:
    // The path is taken from the program's folder, not the working directory, so an application
    // object must already exist. A program in build/bin looks in build/lib/tessera/translations.
    LibraryLanguage()
        : m_file(QDir(QCoreApplication::applicationDirPath())
                     .filePath(QStringLiteral("../lib/tessera/translations/tessera_en.qm")))
    {
    }

    // Takes an installed catalogue out of the application while the translator is still whole.
    // Passing false never loads the file.
    ~LibraryLanguage() { setEnglish(false); }

    bool available() const { return QFileInfo::exists(m_file); }

    // Installs or removes the catalogue; every widget then re-applies its
    // texts on the language change Qt sends.
    bool setEnglish(bool english)
    {
        // The file is read on the first switch to English and kept for later ones. After a failed
        // load m_loaded stays false, so the next call tries again.
        if (english && !m_loaded)
            m_loaded = m_translator.load(m_file);
        // Leaves before the install state is touched, so a failed switch keeps the texts as they
        // were.
        if (english && !m_loaded)
            return false;
        // Installing the same translator twice would enter it twice in Qt's list, and one removal
        // would not undo that; the flag makes repeated calls harmless.
        if (english != m_installed) {
            if (english)
                QCoreApplication::installTranslator(&m_translator);
            else
                QCoreApplication::removeTranslator(&m_translator);
            m_installed = english;
        }
        return true;
    }

private:
    QString m_file;
    QTranslator m_translator;
    // Stays true after the catalogue is removed, so switching back to English needs no second
    // read.
    bool m_loaded = false;
    bool m_installed = false;
};

// --- window --------------------------------------------------------------

class GalleryWindow : public QWidget
{
public:
    // Builds the side panel and one empty scroll area per page; the pages themselves are created
    // in showPage(). Row i of the list, index i of the stack and m_pages[i] must stand for the
    // same page, so the three are filled in the same order. The language object is held by a raw
    // pointer in a connection and must outlive the window.
    GalleryWindow(const QVector<GalleryPage>& pages, LibraryLanguage* language)
        : m_pages(pages)
    {
        setWindowTitle(QStringLiteral("tessera gallery"));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);

        auto* panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("GallerySidePanel"));
        panel->setFixedWidth(kSidePanelWidth);
        panel->setStyleSheet(sidePanelSheet());
        auto* panelLayout = new QVBoxLayout(panel);
        // The right margin of 1 keeps the list off the 1 px border that the sheet draws on the
        // panel's right edge.
        panelLayout->setContentsMargins(0, 14, 1, 14);
        panelLayout->setSpacing(8);
        auto* title = new QLabel(QStringLiteral("tessera gallery"), panel);
        title->setObjectName(QStringLiteral("GalleryTitle"));
        title->setContentsMargins(12, 0, 12, 4);
        panelLayout->addWidget(title);

        m_list = new QListWidget(panel);
        m_list->setObjectName(QStringLiteral("GalleryPageList"));
        m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_list->verticalScrollBar()->setStyleSheet(scrollBarSheet());
        m_list->setFocusPolicy(Qt::NoFocus);
        for (const GalleryPage& page : m_pages) {
            // Giving the list as parent appends the item. The panel has a fixed width and the list
            // no horizontal scroll bar, so a long title may be cut off; the tool tip carries it in
            // full.
            auto* item = new QListWidgetItem(page.title, m_list);
            item->setToolTip(page.title);
        }
        panelLayout->addWidget(m_list, 1);

        auto* caption = new QLabel(QStringLiteral("Library texts"), panel);
        caption->setObjectName(QStringLiteral("GalleryCaption"));
        caption->setContentsMargins(12, 0, 12, 0);
        panelLayout->addWidget(caption);
        m_language = new VComboBox(panel, false, false);
        // The order matters: index 1 means English both in the connection below and in
        // setEnglish().
        m_language->addItems({QStringLiteral("Source texts"), QStringLiteral("English")});
        m_language->setFixedHeight(26);
        auto* languageRow = new QHBoxLayout;
        languageRow->setContentsMargins(12, 0, 12, 0);
        languageRow->addWidget(m_language);
        panelLayout->addLayout(languageRow);
        // The box stays visible but disabled, and both it and its caption explain why in a tool
        // tip.
        if (!language->available()) {
            const QString why = QStringLiteral("The English catalogue (tessera_en.qm in lib/tessera/translations) "
                                               "is not built, so only the source texts can be shown.");
            m_language->setEnabled(false);
            m_language->setToolTip(why);
            caption->setToolTip(why);
        }
        // Connected after the items are added, because filling an empty combo box already changes
        // its current index.
        QObject::connect(m_language, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                         [language](int index) { language->setEnglish(index == 1); });
        layout->addWidget(panel);

        m_stack = new QStackedWidget(this);
        for (int i = 0; i < m_pages.size(); ++i) {
            auto* area = new QScrollArea(m_stack);
            area->setFrameShape(QFrame::NoFrame);
            area->setWidgetResizable(true);
            // Without its own fill the viewport lets the window's background show behind the page.
            area->viewport()->setAutoFillBackground(false);
            area->verticalScrollBar()->setStyleSheet(scrollBarSheet());
            area->horizontalScrollBar()->setStyleSheet(scrollBarSheet());
            m_stack->addWidget(area);
        }
        layout->addWidget(m_stack, 1);

        QObject::connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) { showPage(row); });
        resize(kWindowSize);
    }

    // Opens a page, building it the first time it is shown.
    void showPage(int index)
    {
        // Covers row -1, which the list reports when nothing is current, and also index 0 when no
        // pages are registered.
        if (index < 0 || index >= m_pages.size())
            return;
        // The cast holds because the constructor puts nothing but scroll areas into the stack.
        auto* area = static_cast<QScrollArea*>(m_stack->widget(index));
        // The scroll area's widget doubles as the "already built" mark. A page without a create
        // function, or one that returns null, leaves the area empty and is tried again on the next
        // visit. setWidget() hands the page over to the area, which deletes it.
        if (!area->widget() && m_pages[index].create) {
            QWidget* page = m_pages[index].create();
            if (page)
                area->setWidget(page);
        }
        m_stack->setCurrentIndex(index);
        // Needed when the call comes from code and not from the list. Setting the row emits
        // currentRowChanged, which enters showPage() again; that inner call finds the page built
        // and the row already equal, so the recursion ends there.
        if (m_list->currentRow() != index)
            m_list->setCurrentRow(index);
        setWindowTitle(QStringLiteral("tessera gallery: %1").arg(m_pages[index].title));
    }

    // Goes through the combo box so that the box and the installed catalogue agree; its index
    // signal does the actual switch. Setting the index it already has emits nothing.
    void setEnglish(bool english) { m_language->setCurrentIndex(english ? 1 : 0); }

    // The page area in the window's coordinates.
    QRect pageArea() const { return m_stack->geometry(); }

private:
    // An own copy, because the create functions are called long after the constructor has
    // returned.
    QVector<GalleryPage> m_pages;
    QListWidget* m_list = nullptr;
    QStackedWidget* m_stack = nullptr;
    VComboBox* m_language = nullptr;
};

// Shoots the live window once per page, then the page's own extra shots.
int takeScreenshots(GalleryWindow* window, const QVector<GalleryPage>& pages, const QVector<int>& selection,
                    const QString& dir)
{
    // Stops before the first shot if the folder cannot be made; saveImage() also creates it but
    // does not look at the result.
    if (!QDir().mkpath(dir)) {
        printErr(QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(dir)));
        return 1;
    }
    window->show();
    // The indexes must be valid for this list, and the list must have the order the window was
    // built with, since the same index picks the page in both.
    for (int index : selection) {
        const GalleryPage& page = pages[index];
        window->showPage(index);
        // A page may just have been built, so it gets time for layout and animation before it is
        // grabbed. Tips that opened during the wait are closed after it.
        settle(kSettleMs);
        hideTooltips();
        const QImage shot = window->grab().toImage();
        // The page area is tested by itself: the side panel puts text and several colours into the
        // whole shot, so the test in saveImage() would not notice an empty page.
        if (Gallery::isBlank(shot.copy(window->pageArea())))
            Gallery::noteProblem(QStringLiteral("page %1 is blank (its area shows only one colour)").arg(page.name));
        // The result can be dropped because a failed save has already been noted as a problem; the
        // loop goes on with the next page.
        Gallery::saveImage(shot, dir, page.name + QStringLiteral(".png"));
        if (page.extraShots)
            page.extraShots(dir);
    }
    const int shots = Gallery::shotsWritten();
    printOut(QStringLiteral("Wrote %1 %2 to %3")
                 .arg(shots)
                 .arg(shots == 1 ? QStringLiteral("screenshot") : QStringLiteral("screenshots"))
                 .arg(QDir::toNativeSeparators(dir)));
    const QStringList problems = Gallery::shotProblems();
    for (const QString& problem : problems)
        printErr(problem);
    // One noted problem is enough for exit status 1, even though the other shots have been
    // written.
    return problems.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Installed ahead of QApplication, whose constructor loads the platform plugin and can already
    // produce the messages to be filtered.
    previousHandler = qInstallMessageHandler(quietMessages);

    // Screenshots come out the same on every machine when they are taken
    // offscreen; without a display nothing else can run, and the options are
    // checked before the gallery says so.
    bool displayless = false;
    // Qt reads QT_QPA_PLATFORM while QApplication is constructed, so it must be set before that.
    // An explicit choice is left alone; "--screenshots" selects offscreen even on a desktop. With
    // neither a choice nor a display, offscreen lets the program start far enough to handle its
    // options: "--list" still prints the names and returns 0, while a plain start ends at the
    // displayless check further down.
    if (!platformChosen(argc, argv)) {
        if (argumentGiven(argc, argv, "--screenshots")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        } else if (!hasDisplay()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            displayless = true;
        }
    }

    // The constructor takes the options Qt handles itself, such as -platform, out of the
    // arguments, so the parser below does not reject them as unknown.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kProgram));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The tessera widget gallery: one page per widget family, listed down the left of the window.\n"
        "\n"
        "Without a display (neither DISPLAY nor WAYLAND_DISPLAY set) the window cannot be shown;\n"
        "take screenshots instead:  tessera_gallery --screenshots DIR [--page NAME]\n"
        "Screenshots are taken offscreen unless QT_QPA_PLATFORM or -platform names a platform."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption listOption(QStringLiteral("list"),
                                        QStringLiteral("Print the page names, one a line, and exit."));
    const QCommandLineOption pageOption(
        QStringLiteral("page"),
        QStringLiteral("Open the page <name> (see --list). With --screenshots, shoot only that page and its dialogs."),
        QStringLiteral("name"));
    const QCommandLineOption shotsOption(
        QStringLiteral("screenshots"),
        QStringLiteral("Write what the window shows, page list included, as <dir>/<page>.png for every page, plus the "
                       "pages' dialog shots as <dir>/<page>-<what>.png, and exit. Exits with 1 and names the shot "
                       "when a page or dialog comes out blank."),
        QStringLiteral("dir"));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("Library texts: 'source' (as written, the default) or 'en' (the English catalogue). The "
                       "switch in the window does the same."),
        QStringLiteral("lang"), QStringLiteral("source"));
    const QCommandLineOption logOption(
        QStringLiteral("log-level"),
        QStringLiteral("The lowest level of the library's log records that are printed: trace, debug, info, warn, "
                       "err, critical or off (default: err)."),
        QStringLiteral("level"), QStringLiteral("err"));
    parser.addOptions({listOption, pageOption, shotsOption, languageOption, logOption});

    // parse() only reports failure, whereas process() would print and exit by itself. That leaves
    // the message format and the exit status to this function: 2 for a wrong command line, and
    // help printed by hand.
    if (!parser.parse(QCoreApplication::arguments())) {
        printErr(parser.errorText());
        printErr(QStringLiteral("see --help"));
        return 2;
    }
    if (parser.isSet(helpOption)) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        printErr(QStringLiteral("unexpected argument '%1'; see --help").arg(parser.positionalArguments().first()));
        return 2;
    }

    // The pages registered themselves during static initialisation, before main() began, so the
    // list is complete here.
    const QVector<GalleryPage> pages = GalleryRegistry::pages();
    // Handled before the values of the other options are checked, so a wrong log level or page
    // name does not stop the listing.
    if (parser.isSet(listOption)) {
        for (const GalleryPage& page : pages)
            printOut(page.name);
        return 0;
    }

    spdlog::level::level_enum level = spdlog::level::err;
    if (!parseLogLevel(parser.value(logOption), &level)) {
        printErr(QStringLiteral("unknown log level '%1'; one of trace, debug, info, warn, err, critical, off")
                     .arg(parser.value(logOption)));
        return 2;
    }
    // The gallery is the host: it decides how much of the library's log it shows.
    VQ::SpdlogApplication::instance().logger()->set_level(level);

    // -1 stands for "no page asked for". The search runs through to the end, so if two pages
    // shared a name the later one in sorted order would be taken.
    int pageIndex = -1;
    if (parser.isSet(pageOption)) {
        const QString name = parser.value(pageOption);
        for (int i = 0; i < pages.size(); ++i) {
            if (pages[i].name == name)
                pageIndex = i;
        }
        if (pageIndex < 0) {
            printErr(QStringLiteral("no page named '%1'; the pages are:").arg(name));
            for (const GalleryPage& page : pages)
                std::fprintf(stderr, "  %s\n", page.name.toLocal8Bit().constData());
            return 2;
        }
    }

    const QString languageName = parser.value(languageOption);
    if (languageName != QLatin1String("source") && languageName != QLatin1String("en")) {
        printErr(QStringLiteral("unknown language '%1'; 'source' or 'en'").arg(languageName));
        return 2;
    }
    // Must come after the application object, which supplies the program's folder, and before the
    // window. Locals are destroyed in reverse order, so the window and the connection that uses
    // this object go first.
    LibraryLanguage language;
    const bool english = languageName == QLatin1String("en");
    // Only an explicit request for English is an error here; without it the window opens with its
    // language box disabled.
    if (english && !language.available()) {
        printErr(QStringLiteral("the English catalogue (tessera_en.qm in lib/tessera/translations beside the "
                                "program's folder) is not built"));
        return 2;
    }

    // Placed after the option checks, so a mistyped option is reported as such with status 2 and
    // the absent display, with status 1, comes last.
    if (displayless && !parser.isSet(shotsOption)) {
        printErr(QStringLiteral("no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot be "
                                "shown.\nTake screenshots of the pages instead:\n"
                                "  %1 --screenshots DIR              every page, into DIR\n"
                                "  %1 --screenshots DIR --page NAME  one page (names: --list)")
                     .arg(QString::fromLatin1(kProgram)));
        return 1;
    }

    // Palette and style sheet are set before any widget is created, so the window and its pages
    // start out with them.
    app.setPalette(galleryPalette());
    app.setStyleSheet(QssLoader::load(QStringLiteral(":/style/global_style.css")));

    GalleryWindow window(pages, &language);
    // The window owns the filter and is destroyed before the application, so the filter never
    // outlives what it is installed on.
    app.installEventFilter(new StrayTooltipFilter(&window));
    // No page has been built yet, so pages created from here on find the catalogue already
    // installed.
    if (english)
        window.setEnglish(true);

    if (parser.isSet(shotsOption)) {
        // Holds indexes into the sorted list: one entry with --page, otherwise all of them, so
        // three pages give 0, 1, 2.
        QVector<int> selection;
        if (pageIndex >= 0) {
            selection.append(pageIndex);
        } else {
            for (int i = 0; i < pages.size(); ++i)
                selection.append(i);
        }
        return takeScreenshots(&window, pages, selection, parser.value(shotsOption));
    }

    // Falls back to the first page in sorted order; with an empty list showPage() returns without
    // doing anything.
    window.showPage(pageIndex >= 0 ? pageIndex : 0);
    window.show();
    // Runs once the event loop has started, to close tips that opened while the first page was
    // being built and shown.
    QTimer::singleShot(0, &window, hideTooltips);
    return app.exec();
}
