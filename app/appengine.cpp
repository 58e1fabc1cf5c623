#include "app/appengine.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/iconsource.h"
#include "app/languageitem.h"
#include "app/memorysettings.h"
#include "app/productinfo.h"
#include "app/propertymaps.h"
#include "app/texthelpers.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/items/exptypesmodel.h"
#include "cloud/networkmanager.h"
#include "cloud/userdata.h"
#include "device/devicecontroller.h"
#include "document/fingerpropertylist.h"
#include "interpretation/analysiszoneslist.h"
#include "interpretation/chakrainformation.h"
#include "interpretation/doshainformation.h"
#include "mainwindow/compare.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QNetworkProxyFactory>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTranslator>

namespace {

const char *const languageFolder = ":/lang";

// The name of the toolkit's catalogue for a language code of the program,
// where the two differ.
QString toolkitCatalogueCode(const QString &code)
{
    static const QHash<QString, QString> names{{QStringLiteral("cn"), QStringLiteral("zh_CN")},
                                               {QStringLiteral("tw"), QStringLiteral("zh_TW")},
                                               {QStringLiteral("jp"), QStringLiteral("ja")},
                                               {QStringLiteral("se"), QStringLiteral("sv")},
                                               {QStringLiteral("pt"), QStringLiteral("pt_BR")}};
    return names.value(code, code);
}

// The locale of a language of the program: dates, numbers and names of days
// in texts that follow the default locale. English keeps the system's
// formats where the system speaks English.
QLocale localeOfLanguage(const QString &code)
{
    static const QHash<QString, QString> names{
            {QStringLiteral("cn"), QStringLiteral("zh_CN")},
            {QStringLiteral("tw"), QStringLiteral("zh_TW")},
            {QStringLiteral("jp"), QStringLiteral("ja_JP")},
            {QStringLiteral("se"), QStringLiteral("sv_SE")},
            {QStringLiteral("sr"), QStringLiteral("sr_Latn_RS")},
            {QStringLiteral("bs"), QStringLiteral("bs_Latn_BA")}};
    if (code == QLatin1String("en")) {
        const QLocale system = QLocale::system();
        return system.language() == QLocale::English ? system : QLocale(QStringLiteral("en_US"));
    }
    return QLocale(names.value(code, code));
}

// Source texts that only translation files carry: each file names its own
// language, and right-to-left languages say so (Qt reads the second one
// itself to turn the layout around).
const char *const languageNameTexts[] = {
        QT_TRANSLATE_NOOP("Language", "Langname"),
        QT_TRANSLATE_NOOP("QApplication", "QT_LAYOUT_DIRECTION"),
        QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION"),
};

// Texts that the toolkit itself shows in the program's windows: the standard
// buttons of its dialogs and message boxes, the columns of its file lists,
// its file dialog and its print dialog.
// The program's translation files carry them too, so that the one translator
// of a language covers every text of a window.
const char *const toolkitTexts[] = {
        QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults"),
        QT_TRANSLATE_NOOP("QFileSystemModel", "Name"),
        QT_TRANSLATE_NOOP("QFileSystemModel", "Size"),
        QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified"),
        // The print dialog's two-sided printing and page range, which the
        // toolkit's own catalogue of some languages (Arabic) lacks.
        QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Off"),
        QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Long side binding"),
        QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Short side binding"),
        QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Pages"),
        QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Double Sided Printing"),
        // The file dialog and its question before a file is replaced, which
        // the toolkit has no catalogue for in some languages (Bosnian, Greek,
        // Romanian, Serbian).
        QT_TRANSLATE_NOOP("QFileDialog", "Look in:"),
        QT_TRANSLATE_NOOP("QFileDialog", "File &name:"),
        QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"),
        QT_TRANSLATE_NOOP("QFileDialog", "&Save"),
        QT_TRANSLATE_NOOP("QFileDialog", "&Open"),
        QT_TRANSLATE_NOOP("QFileDialog", "Back"),
        QT_TRANSLATE_NOOP("QFileDialog", "Forward"),
        QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory"),
        QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder"),
        QT_TRANSLATE_NOOP("QFileDialog", "List View"),
        QT_TRANSLATE_NOOP("QFileDialog", "Detail View"),
        QT_TRANSLATE_NOOP("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
        QT_TRANSLATE_NOOP("QFileDialog", "New Folder"),
        QT_TRANSLATE_NOOP("QFileDialog", "&New Folder"),
        QT_TRANSLATE_NOOP("QFileDialog", "&Rename"),
        QT_TRANSLATE_NOOP("QFileDialog", "&Delete"),
        QT_TRANSLATE_NOOP("QFileDialog", "Show &hidden files"),
        QT_TRANSLATE_NOOP("QFileDialog", "Recent Places"),
        QT_TRANSLATE_NOOP("QFileDialog", "My Computer"),
        // The file list's kinds of entries and its place for the whole machine.
        QT_TRANSLATE_NOOP("QFileDialog", "%1 File"),
        QT_TRANSLATE_NOOP("QFileDialog", "File"),
        QT_TRANSLATE_NOOP("QFileSystemModel", "Computer"),
};
const char *const toolkitTypeColumn[2]
        = QT_TRANSLATE_NOOP3("QFileSystemModel", "Type", "All other platforms");
const char *const toolkitFolderType[2]
        = QT_TRANSLATE_NOOP3("QFileDialog", "Folder", "All other platforms");

} // namespace

AppEngine::AppEngine(const QStringList &arguments, QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(languageNameTexts);
    Q_UNUSED(toolkitTexts);
    Q_UNUSED(toolkitTypeColumn);
    Q_UNUSED(toolkitFolderType);

    // A file-size limit makes a save fail, reported as such, instead of
    // ending the program with the user's unsaved work.
    ignoreFileSizeLimitSignal();
    QCoreApplication::addLibraryPath(applicationDirPath() + QStringLiteral("plugins"));
    applyProgramMemorySettings();

    DebugLogger *log = DebugLogger::instance();
    log->init(QStringLiteral("logs"));
    log->write(QStringLiteral("-------------------------"));
    log->write(QStringLiteral("Start %1 (%2)!").arg(ProductInfo::name(), ProductInfo::version()));
    log->write(QStringLiteral("CPU: %1").arg(QSysInfo::currentCpuArchitecture()));
    log->write(
            QStringLiteral("Kernel: %1 %2").arg(QSysInfo::kernelType(), QSysInfo::kernelVersion()));
    log->write(QStringLiteral("OS Version: %1").arg(QSysInfo::productVersion()));

    readCommandLine(arguments);

    AppConfig::instance()->load(configFilePath());
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    ContentSourceManager::init();

    loadLanguages();
    measureDiskSpace();
    m_startYear = QDate::currentDate().year() + 10;
}

AppEngine::~AppEngine()
{
    DebugLogger::instance()->write(QStringLiteral("Exit from %1!").arg(ProductInfo::name()));

    // The process-wide services end here, in this order and nowhere else; a
    // service added later takes its place in this list. Whatever still writes
    // settings goes before the settings store (the device controller stores
    // its device choice), the content sources go before the network access
    // they download through, the lists rebuilt on a language switch follow
    // the icon source, and the log goes last, after everything that may still
    // write to it.
    Compare::release();
    DeviceController::release();
    ContentSourceManager::destroyInstance();
    NetworkManager::release();
    UserData::destroyInstance();
    AppConfig::release();
    IconSource::release();
    ExpTypesModel::destroyInstance();
    ChakraInformation::release();
    AnalysisZonesList::release();
    FingerPropertyList::release();
    // The dosha texts are not released: they live until the process ends.
    DebugLogger::release();
}

void AppEngine::addCommandLineOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(ProductInfo::name());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
            QCommandLineOption(QStringLiteral("d"), QStringLiteral("Show debug information")));
}

void AppEngine::setApplicationAttributes()
{
    QCoreApplication::setOrganizationName(ProductInfo::name());
    QCoreApplication::setOrganizationDomain(ProductInfo::organizationDomain());
    QCoreApplication::setApplicationVersion(ProductInfo::version());
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // Every window is painted in software. Without this the toolkit gives
    // each top-level window a surface that could also take OpenGL, and
    // creating the first one loads and sets up the display's OpenGL driver:
    // about a third of the time to the sign-in dialog, for nothing.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

bool AppEngine::asksForHelpOrVersion(const QStringList &arguments)
{
    QCommandLineParser parser;
    addCommandLineOptions(parser);
    // Unknown options are the engine's to report; only the outcome counts here.
    parser.parse(arguments);
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))
           || parser.isSet(QStringLiteral("help-all"));
}

void AppEngine::readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    addCommandLineOptions(parser);
    // Help, version and unknown options end the process here.
    parser.process(arguments);
    m_debug = parser.isSet(QStringLiteral("d"));
}

void AppEngine::measureDiskSpace()
{
    const QStorageInfo volume(dataDirPath());
    if (volume.isValid() && volume.isReady()) {
        m_freeDiskSpace = volume.bytesAvailable();
        m_totalDiskSpace = volume.bytesTotal();
        m_noFreeDiskSpace = isLowDiskSpace(m_freeDiskSpace);
    } else {
        m_freeDiskSpace = 0;
        m_totalDiskSpace = 0;
        m_noFreeDiskSpace = false;
    }
}

// ---- languages ---------------------------------------------------------------

QString AppEngine::languageCodeOfLocaleName(const QString &localeName)
{
    const QString lower = localeName.toLower();
    const int underscore = lower.indexOf(QLatin1Char('_'));
    return underscore >= 0 ? lower.left(underscore) : lower;
}

void AppEngine::loadLanguages()
{
    const QStringList files = QDir(QLatin1String(languageFolder))
                                      .entryList(QStringList{QStringLiteral("velmora_*.qm")},
                                                 QDir::Files, QDir::Name);

    qDeleteAll(m_languageItems);
    m_languageItems.clear();

    QString wanted = AppConfig::instance()->stringValue(QStringLiteral("lang/sellang"));
    if (wanted.isEmpty())
        wanted = languageCodeOfLocaleName(QLocale::system().name());

    m_currentLangIndex = -1;
    for (QTranslator *translator : qAsConst(m_translators))
        QCoreApplication::removeTranslator(translator);
    qDeleteAll(m_translators);
    m_translators.clear();

    m_languageItems.append(new LanguageItem(QStringLiteral("English"), QStringLiteral("en"), this));

    for (const QString &file : files) {
        auto *translator = new QTranslator(this);
        if (!translator->load(file, QLatin1String(languageFolder))) {
            delete translator;
            continue;
        }
        QString code = file.mid(file.indexOf(QLatin1Char('_')) + 1);
        code = code.left(code.lastIndexOf(QLatin1Char('.')));

        m_translators.append(translator);
        const QString name = translator->translate("Language", "Langname");
        m_languageItems.append(new LanguageItem(name, code, this));
        if (code == wanted)
            setCurrentLangIndex(m_languageItems.size() - 1);
    }

    if (m_currentLangIndex == -1)
        setCurrentLangIndex(0);
}

void AppEngine::setCurrentLangIndex(int value)
{
    if (value == m_currentLangIndex || value < 0 || value >= m_languageItems.size())
        return;
    m_currentLangIndex = value;

    for (QTranslator *translator : qAsConst(m_translators))
        QCoreApplication::removeTranslator(translator);
    delete m_toolkitTranslator;
    m_toolkitTranslator = nullptr;
    if (value > 0) {
        // The toolkit's catalogue goes in first, so that the program's own
        // translations of the toolkit's texts win where both have one.
        // Some languages have only the older catalogue of the whole toolkit.
        auto *toolkit = new QTranslator(this);
        const QString code = toolkitCatalogueCode(m_languageItems.at(value)->locale());
        const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        if (toolkit->load(QStringLiteral("qtbase_") + code, folder)
            || toolkit->load(QStringLiteral("qt_") + code, folder)) {
            m_toolkitTranslator = toolkit;
            QCoreApplication::installTranslator(toolkit);
        } else {
            delete toolkit;
        }
        QCoreApplication::installTranslator(m_translators.at(value - 1));
    }

    AppConfig::instance()->setValue(QStringLiteral("lang/sellang"),
                                    m_languageItems.at(value)->locale());
    QLocale::setDefault(localeOfLanguage(m_languageItems.at(value)->locale()));

    // Each process-wide list whose texts come from the translations is told
    // to rebuild its items at this point, in the fixed order, before the
    // change is announced.
    ExpTypesModel::instance()->loadItems();
    ChakraInformation::instance()->loadItems();
    AnalysisZonesList::instance()->loadItems();
    FingerPropertyList::instance()->loadItems();
    DoshaInformation::instance()->loadItems();

    emit currentLangIndexChanged();
}

QVariant AppEngine::languages() const
{
    QVariantList list;
    const QStringList exclude{QStringLiteral("objectName"), QStringLiteral("values")};
    for (const LanguageItem *item : m_languageItems)
        list.append(objectToVariantMap(item, exclude));
    return list;
}

QString AppEngine::currentLanguage() const
{
    if (m_currentLangIndex < 0 || m_currentLangIndex >= m_languageItems.size())
        return QString();
    return m_languageItems.at(m_currentLangIndex)->name();
}

QString AppEngine::currentLanguageLocale() const
{
    if (m_currentLangIndex < 0 || m_currentLangIndex >= m_languageItems.size())
        return QString();
    return m_languageItems.at(m_currentLangIndex)->locale();
}

bool AppEngine::rtl() const
{
    return QCoreApplication::translate("QApplication", "QT_LAYOUT_DIRECTION")
           == QLatin1String("RTL");
}

// ---- fixed facts and date helpers --------------------------------------------

QString AppEngine::vmDeviceName() const
{
    return ProductInfo::productWord();
}

QString AppEngine::remoteHostUrlAccountsAjax() const
{
    return NetworkManager::instance()->accountsUrl();
}

QString AppEngine::capitalize(const QString &str) const
{
    if (str.isEmpty())
        return str;
    QString result = str.toLower();
    result[0] = result.at(0).toUpper();
    return result;
}

QStringList AppEngine::getDaysList(bool withempty) const
{
    QStringList list;
    if (withempty)
        list.append(tr("DD"));
    for (int day = 1; day <= 31; ++day)
        list.append(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
    return list;
}

QString AppEngine::getMonthShortName(int month) const
{
    return monthName(month);
}

int AppEngine::getWeekNumber(const QDate &date) const
{
    return date.weekNumber();
}

QStringList AppEngine::getMonthList(bool withempty) const
{
    QStringList list;
    if (withempty)
        list.append(tr("MM"));
    for (int month = 0; month < 12; ++month)
        list.append(monthName(month));
    return list;
}

QStringList AppEngine::getYearList(bool withempty) const
{
    QStringList list;
    if (withempty)
        list.append(tr("YYYY"));
    const int lastYear = QDate::currentDate().year() - 100;
    for (int year = m_startYear; year >= lastYear; --year)
        list.append(QString::number(year));
    return list;
}

int AppEngine::daysInMonth(int year, int month) const
{
    return QDate(year, month, 1).daysInMonth();
}

int AppEngine::currentTimeStamp() const
{
    return int(quint32(QDateTime::currentSecsSinceEpoch()));
}
